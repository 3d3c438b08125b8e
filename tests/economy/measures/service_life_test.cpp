// The service-life classes as the measures window's panel and add dialog edit them: the count
// box's limits, repeated years removed with the measures following their class, and the rate of
// a measure over its class's life worked out by hand.
#include "economy/measures/service_life.h"

#include <gtest/gtest.h>

#include "economy/measures/measure_apply.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ServiceLives : public test::StateTest {};

TEST_F(ServiceLives, TheCountBoxHoldsItsRowsToOneAndTwentyFive) {
  const struct {
    const char* text;
    std::optional<Integer> rows;
  } cases[] = {{"", std::nullopt}, {"0", 1},  {"-4", 1},   {"3", 3},     {"25", 25},
               {"26", 25},         {"30", 25}, {"12,5", 12}, {"13.5", 14}, {"1e9", 25},
               // no number: the count stays as it was
               {"abc", std::nullopt}, {"3x", std::nullopt}, {"-", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(LifeRowCount(c.text), c.rows) << c.text;
}

TEST_F(ServiceLives, RepeatedYearsGoAndEveryMeasureKeepsItsLife) {
  TotalAnalysClass a;
  LifeYearRows years{};
  LifeColourRows colours{};
  const Single typed[] = {10.0f, 20.0f, 10.0f, 30.0f, 20.0f};
  for (int r = 1; r <= 5; ++r) {
    years[static_cast<std::size_t>(r)] = typed[r - 1];
    colours[static_cast<std::size_t>(r)] = 100 + r;
  }
  // Measure k lies in class k: classes 3 and 5 repeat classes 1 and 2, class 4 moves up to 3.
  for (int m = 1; m <= 5; ++m) a.Åtgärd(m).Brukstid = static_cast<Integer>(m);
  a.Åtgärd(6).Brukstid = 0;  // no class: left alone
  StoreServiceLives(a, years, colours, 5, 1, 0);
  EXPECT_EQ(a.AntalBrukstider, 3);
  const struct {
    Single years;
    Long colour;
  } classes[] = {{10.0f, 101}, {20.0f, 102}, {30.0f, 104}};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(a.BrukstidsTid(i), classes[i - 1].years) << i;
    EXPECT_EQ(a.BrukstidsFärg(i), classes[i - 1].colour) << i;
  }
  const Integer expected[] = {1, 2, 1, 3, 2, 0};
  for (int m = 1; m <= 6; ++m) EXPECT_EQ(a.Åtgärd(m).Brukstid, expected[m - 1]) << m;
  EXPECT_EQ(a.AnvändBrukstidsfärg, 1);
  EXPECT_EQ(a.DrawBruksLines, 0);
  // The rate of a measure saving a tenth of its cost each year over its life n solves
  // (1 − (1 + r)^−n) / r = 10: 20 years 7.755 %, 30 years 9.307 %, 10 years 0 %. The rate search
  // stops once the annuity is within 0.001 of 0.1, about 0.1 % of rate here.
  const struct {
    int measure;
    double rate;
  } rates[] = {{5, 7.755}, {4, 9.307}, {3, 0.0}};
  for (const auto& c : rates) {
    const Single life = a.BrukstidsTid(a.Åtgärd(c.measure).Brukstid);
    EXPECT_NEAR(GetRent(0.1f, life), c.rate, 0.15) << c.measure;
  }
}

TEST_F(ServiceLives, OneRowOfRepeatsKeepsOneClass) {
  LifeYearRows years{};
  LifeColourRows colours{};
  for (int r = 1; r <= 4; ++r) years[static_cast<std::size_t>(r)] = 15.0f;
  Integer count = 4;
  const auto owner = RemoveRepeatedLives(years, colours, count);
  EXPECT_EQ(count, 1);
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(owner[static_cast<std::size_t>(r)], 1) << r;
}

TEST_F(ServiceLives, TheAddDialogRefusesYearsAClassHasAndAClassBeyondTwentyFive) {
  TotalAnalysClass a;
  a.AntalBrukstider = 3;
  const Single lives[] = {15.0f, 30.0f, 40.0f};
  for (int i = 1; i <= 3; ++i) a.BrukstidsTid(i) = lives[i - 1];
  EXPECT_EQ(AddServiceLife(a, 15.0f, 255), LifeAdded::Exists);
  EXPECT_EQ(a.AntalBrukstider, 3);
  EXPECT_EQ(AddServiceLife(a, 25.0f, 255), LifeAdded::Added);
  EXPECT_EQ(a.AntalBrukstider, 4);
  EXPECT_EQ(a.BrukstidsTid(4), 25.0f);
  EXPECT_EQ(a.BrukstidsFärg(4), 255);
  for (int y = 50; a.AntalBrukstider < 25; ++y) ASSERT_EQ(AddServiceLife(a, static_cast<Single>(y), 0), LifeAdded::Added);
  EXPECT_EQ(AddServiceLife(a, 99.0f, 0), LifeAdded::Full);
  EXPECT_EQ(a.AntalBrukstider, 25);
}

}  // namespace
}  // namespace qn7
