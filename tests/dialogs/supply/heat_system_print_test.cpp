// The print page of the supply and return temperature curves.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/supply/heat_system_print.h"
#include "model/supply/heat_supply.h"
#include "platform/form_access.h"

namespace qn7 {
namespace {

MapFormAccess HsPrintPage() {
  MapFormAccess page(kHeatSystemPrintForm);
  for (int r = 0; r < 20; ++r)
    for (const char* name : {"OutDTemp", "FramTemp", "ReturTemp", "FrLeLabel"}) page.Add(name, "Label", r);
  for (int s = 0; s <= 60; ++s) page.Add("Sort", "Label", s);
  for (int b = 0; b < 2; ++b) {
    page.Add("FramLedningsBryt", "Label", b);
    for (const char* name : {"ReturShow", "LowConst", "HighConst"}) page.Add(name, "CheckBox", b);
  }
  page.Add("FramWater", "Label");
  return page;
}

TEST(HeatSystemPrint, BreakPointRowsFollowThePagesOrder) {
  // Rows 0 min, 1 first break point, 2 max, 3..9 further; the lower block mirrored from 10.
  const int upper[8] = {1, 3, 4, 5, 6, 7, 8, 9};
  const int lower[8] = {11, 13, 14, 15, 16, 17, 18, 19};
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(HeatSystemPrintBreakRow(0, k), upper[k - 1]);
    EXPECT_EQ(HeatSystemPrintBreakRow(1, k), lower[k - 1]);
  }
}

TEST(HeatSystemPrint, PageShowsBothCircuitsAndTheHotWaterLine) {
  MapFormAccess page = HsPrintPage();
  Primärenergi supply;  // ventilation ends (-18, 70, 60) and (20, 20, 20), no break point
  supply.FrRadCurvFrBryt = 2;
  supply.FrRadCurvReturShow = 1;
  supply.FrWaterFram = 55.0f;
  Primärenergi::Curve curve{};
  // The curve panel's table: ends (-20, 55, 45) and (15, 25, 22), break points 1 and 2.
  const float points[4][4] = {{0, -20, 55, 45}, {-1, 15, 25, 22}, {1, -5, 40, 33}, {2, 5, 32, 28}};
  for (const auto& p : points)
    for (int c = 1; c <= 3; ++c) curve.at(c, static_cast<Integer>(p[0])) = p[c];
  Systemprint_PrintIt(page, supply, curve);
  EXPECT_EQ(page.Caption({"OutDTemp", 0}), "-20");
  EXPECT_EQ(page.Caption({"ReturTemp", 2}), "22");
  EXPECT_EQ(page.Caption({"FramTemp", 1}), "40");
  EXPECT_EQ(page.Caption({"OutDTemp", 3}), "5");
  EXPECT_EQ(page.Caption({"FrLeLabel", 3}), "Brytpunkt 2");
  EXPECT_TRUE(page.Visible({"Sort", 3 * 3 + 2}));
  EXPECT_FALSE(page.Visible({"OutDTemp", 4}));
  EXPECT_FALSE(page.Visible({"Sort", 3 * 9}));
  EXPECT_EQ(page.Value({"ReturShow", 0}), 1);
  EXPECT_EQ(page.Caption({"FramLedningsBryt", 0}), "2");
  // Lower block: the working supply's ventilation curve.
  EXPECT_EQ(page.Caption({"OutDTemp", 12}), "-18");
  EXPECT_EQ(page.Caption({"FramTemp", 12}), "70");
  EXPECT_EQ(page.Caption({"OutDTemp", 10}), "20");
  EXPECT_FALSE(page.Visible({"OutDTemp", 11}));
  EXPECT_EQ(page.Caption({"FramLedningsBryt", 1}), "0");
  EXPECT_EQ(page.Caption("FramWater"), "55");
  // More than eight break points show the first eight.
  supply.FrRadCurvFrBryt = 12;
  Systemprint_PrintIt(page, supply, curve);
  EXPECT_TRUE(page.Visible({"OutDTemp", 9}));
  EXPECT_EQ(page.Caption({"FramLedningsBryt", 0}), "12");
}

}  // namespace
}  // namespace qn7
