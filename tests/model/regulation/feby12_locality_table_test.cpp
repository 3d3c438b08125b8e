// The FEBY12 locality table: the 12-day design temperatures of every row, rows whose values
// repeat, and rows that share coordinates but keep their own values.
#include <gtest/gtest.h>

#include "model/regulation/feby12_class.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using Feby12LocalityTableTest = test::StateTest;

struct Row {
  Integer n;
  const char* name;
  Single oneDay;
  Single twelveDays;
};

TEST_F(Feby12LocalityTableTest, EveryRowHasItsNameAndItsOneAndTwelveDayTemperature) {
  const Row rows[] = {
      {1, "Kiruna Flygplats", -30.3f, -24.3f},   {2, "Jokkmokk", -34.8f, -28.1f},
      {3, "Luleå", -27.7f, -22.4f},              {4, "Lycksele", -30.0f, -25.0f},
      {5, "Umeå Flygplats", -24.5f, -19.5f},     {6, "Östersund/Frösön", -25.3f, -19.0f},
      {7, "Sundsvalls Flygplats", -24.4f, -19.6f}, {8, "Sveg", -29.3f, -22.9f},
      {9, "Malung", -26.9f, -20.8f},             {10, "Falun", -23.0f, -18.6f},
      {11, "Uppsala", -18.9f, -14.4f},           {12, "Stockholm Bromma", -17.1f, -12.7f},
      {13, "Södertälje", -16.2f, -11.8f},        {14, "Örebro", -19.0f, -13.6f},
      {15, "Karlstad", -19.1f, -14.3f},          {16, "Norrköping", -16.6f, -12.0f},
      {17, "Linköping", -17.6f, -11.9f},         {18, "Såtenäs", -15.5f, -11.3f},
      {19, "Säve", -14.6f, -10.6f},              {20, "Jönköpings Flygplats", -17.5f, -12.8f},
      {21, "Visby", -10.5f, -8.2f},              {22, "Västervik", -15.1f, -10.9f},
      {23, "Växjö", -14.4f, -10.6f},             {24, "Kalmar", -13.3f, -10.0f},
      {25, "Ronneby/Bredåkra", -12.7f, -9.2f},   {26, "Lund", -11.6f, -7.9f},
  };
  const FEBY12_class f;
  ASSERT_EQ(f.DUT_Antal, 26);
  for (const Row& r : rows) {
    EXPECT_EQ(f.DUT_ORT(r.n), r.name) << r.n;
    EXPECT_EQ(f.DUT_DUT(r.n, 1), r.oneDay) << r.n;
    EXPECT_EQ(f.DUT_DUT(r.n, 12), r.twelveDays) << r.n;
    EXPECT_EQ(FEBY12_class::BuiltInDUT(r.n, 12), r.twelveDays) << r.n;
  }
}

TEST_F(Feby12LocalityTableTest, ValuesThatRepeatWithinARowAreEachInTheirOwnColumn) {
  // Luleå 6 and 7 days, Östersund 8 and 9, Visby 9 and 10 and 11 and 12, Ronneby 3 and 4; the
  // neighbouring columns differ, so a shifted column would show.
  struct Case {
    Integer n;
    Integer days;
    Single dut;
  };
  const Case cases[] = {
      {3, 5, -25.0f},  {3, 6, -24.4f},  {3, 7, -24.4f},  {3, 8, -23.7f},
      {6, 7, -20.7f},  {6, 8, -20.1f},  {6, 9, -20.1f},  {6, 10, -19.3f},
      {21, 8, -8.5f},  {21, 9, -8.4f},  {21, 10, -8.4f}, {21, 11, -8.2f}, {21, 12, -8.2f},
      {25, 2, -11.8f}, {25, 3, -11.3f}, {25, 4, -11.3f}, {25, 5, -10.9f},
      // Bromma is colder at 9 days than at 8.
      {12, 8, -13.7f}, {12, 9, -13.8f},
  };
  const FEBY12_class f;
  for (const Case& c : cases) EXPECT_EQ(f.DUT_DUT(c.n, c.days), c.dut) << c.n << " " << c.days;
}

TEST_F(Feby12LocalityTableTest, RowsThatShareCoordinatesKeepTheirOwnValues) {
  // Linköping, Västervik and Växjö share one position; Luleå and Lycksele another.
  const FEBY12_class f;
  EXPECT_EQ(f.DUT_DUT(17, 12), -11.9f);
  EXPECT_EQ(f.DUT_DUT(22, 12), -10.9f);
  EXPECT_EQ(f.DUT_DUT(23, 12), -10.6f);
  EXPECT_EQ(f.DUT_DUT(3, 12), -22.4f);
  EXPECT_EQ(f.DUT_DUT(4, 12), -25.0f);
  EXPECT_EQ(FEBY12_class::BuiltInDUT(22, 12), -10.9f);
}

}  // namespace
}  // namespace qn7
