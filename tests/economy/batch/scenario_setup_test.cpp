// The scenario's set-up arithmetic: counts read as typed, the duration and large-number texts, the
// estimate, which variant panel a count opens, the standard values, the energy-generation panel's
// layout and the building-stock table, each against worked numbers.
#include "economy/batch/scenario_setup.h"

#include <gtest/gtest.h>

#include <string>

namespace qn7 {
namespace {

TEST(ScenarioSetup, CountsDurationsAndLargeNumbersReadAndWriteAsWorkedOut) {
  const struct {
    const char* text;
    double count;
  } counts[] = {{"5", 5}, {"2,5", 2}, {"2.5", 2.5}, {" 3", 3}, {"abc", 0}, {"", 0}, {"7x", 7}, {"-2", -2}, {".", 0}};
  for (const auto& c : counts) EXPECT_DOUBLE_EQ(ScenarioCount(c.text), c.count) << c.text;

  // d = t div 86400, h, m, s; the first case with a non-zero part writes it.
  const struct {
    Single t;
    const char* text;
  } durations[] = {
      {90061.0f, "1 dag och 01 timme"},      // 86400 + 3600 + 61
      {3725.0f, "1 timme 02 minuter"},          // 3600 + 125
      {125.0f, "2 minuter 05 sekunder"},
      {42.0f, "42 sekunder"},
      {0.7f, "1 sekund"},                     // rounded
      {59.6f, "60 sekunder"},                   // rounding shows 60
      {3599.6f, "59 minuter 60 sekunder"},
      {-5.0f, "-5 sekunder"},
  };
  for (const auto& d : durations) EXPECT_EQ(TimSTr(d.t), d.text) << d.t;

  const struct {
    double x;
    const char* text;
  } large[] = {{50, "50"},
               {12345, "12 345"},
               {1234567, "1 234 567"},
               {1234567890, "1 234 567 890"},
               {-123, "- 123"},
               {1000000000000.0, "1000 000 000 000"}};
  for (const auto& l : large) EXPECT_EQ(LargeStr(l.x), l.text) << l.x;
}

TEST(ScenarioSetup, EstimateOfTheStartCountsAndPanelsThatCountsOpen) {
  std::array<double, kScenarioCountRows> counts{};
  for (int i = 0; i < kScenarioCountRows; ++i) counts[static_cast<std::size_t>(i)] = ScenarioCount(kScenarioCountInitial[static_cast<std::size_t>(i)]);
  // 5 calculations a type building (0.7 s), 5 × 5 × 2 = 50 for the whole (7 s).
  const ScenarioEstimate e = ScenarioEstimateTexts(counts);
  EXPECT_EQ(e.perBuilding, "För varje typbyggnad behövs 5 st beräkningar. Detta tar ca 1 sekund");
  EXPECT_EQ(e.whole, "För hela scenariot behövs 50 st beräkningar. Detta tar ca 7 sekunder");
  // Three facade areas: 15 a building, 150 in all (2.1 s and 21 s).
  counts[5] = 3;
  const ScenarioEstimate e3 = ScenarioEstimateTexts(counts);
  EXPECT_EQ(e3.perBuilding, "För varje typbyggnad behövs 15 st beräkningar. Detta tar ca 2 sekunder");
  EXPECT_EQ(e3.whole, "För hela scenariot behövs 150 st beräkningar. Detta tar ca 21 sekunder");

  EXPECT_FALSE(ScenarioVariantButtonVisible(1));
  EXPECT_TRUE(ScenarioVariantButtonVisible(1.5));
  const struct {
    double n;
    std::optional<int> panel;
    bool fill, wait;
  } panels[] = {{0, 0, false, false}, {1, 1, false, false}, {1.4, 1, false, true}, {2, 2, true, false},
                {2.5, 2, false, true}, {3, 3, true, false},  {5, 5, true, false},   {6, std::nullopt, false, true},
                {-1, std::nullopt, false, true}};
  for (const auto& p : panels) {
    const ScenarioPanelOpening o = ScenarioPanelFor(p.n);
    EXPECT_EQ(o.panel, p.panel) << p.n;
    EXPECT_EQ(o.fill, p.fill) << p.n;
    EXPECT_EQ(o.waitMessage, p.wait) << p.n;
  }
  // Panel k holds fields k(k-1)/2 .. k(k-1)/2 + k - 1.
  EXPECT_EQ(ScenarioPanelField(1, 1), 0);
  EXPECT_EQ(ScenarioPanelField(3, 1), 3);
  EXPECT_EQ(ScenarioPanelField(5, 5), 14);
  EXPECT_TRUE(ScenarioStandardValues(1).empty());
  const auto three = ScenarioStandardValues(3);
  ASSERT_EQ(three.size(), 3u);
  EXPECT_STREQ(three[1][0], "0.4");
  EXPECT_STREQ(three[2][1], "1.1");
  EXPECT_EQ(ScenarioStandardValues(5).size(), 5u);
}

TEST(ScenarioSetup, EnergyGenerationPanelAndStockTableFollowTheCounts) {
  // Three columns in the design width: pitch (10335 - 2760) / 3 = 2525, fields 2272.5 wide.
  const ScenarioEgLayout three = ScenarioEgPanelLayout(3, 14000);
  EXPECT_DOUBLE_EQ(three.panelWidth, 10335);
  EXPECT_DOUBLE_EQ(three.panelLeft, (14000 - 10335) / 2.0);
  EXPECT_DOUBLE_EQ(three.fieldWidth, 2272.5);
  ASSERT_EQ(three.columnLeft.size(), 3u);
  EXPECT_DOUBLE_EQ(three.columnLeft[0], 2760);
  EXPECT_DOUBLE_EQ(three.columnLeft[1], 5285);
  EXPECT_DOUBLE_EQ(three.columnLeft[2], 7810);
  // Six: as wide as the window from its left edge; pitch (14000 - 2760) / 6 = 1873.33.
  const ScenarioEgLayout six = ScenarioEgPanelLayout(6, 14000);
  EXPECT_DOUBLE_EQ(six.panelLeft, 0);
  EXPECT_DOUBLE_EQ(six.panelWidth, 14000);
  EXPECT_NEAR(six.columnLeft[5], 2760 + 5 * 11240 / 6.0, 1e-9);
  // The panel has 21 columns; none for 0.
  EXPECT_EQ(ScenarioEgPanelLayout(30, 14000).columnLeft.size(), 21u);
  EXPECT_TRUE(ScenarioEgPanelLayout(0, 14000).columnLeft.empty());

  const auto stock = ScenarioStockTable(3, 2);
  ASSERT_EQ(stock.size(), 3u);
  ASSERT_EQ(stock[0].size(), 4u);
  EXPECT_EQ(stock[0][1], "1Climate ");
  EXPECT_EQ(stock[0][3], "3Climate ");
  EXPECT_EQ(stock[2][3], "6");  // 3 × 2
  EXPECT_EQ(stock[1][2], "2");
  EXPECT_EQ(stock[2][0], "2Buildingtype");
}

}  // namespace
}  // namespace qn7
