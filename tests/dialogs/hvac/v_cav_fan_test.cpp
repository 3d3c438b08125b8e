// The air-chain temperatures the constant-air-volume dialog's "Se temp" shows from the last run:
// the class of the typed outdoor temperature, the captions of both chains and their steps, the
// shares of the fans' temperature rise, and the day part "Natt" reads.
#include "dialogs/hvac/v_cav_fan.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "model/run/run_tables.h"

namespace qn7 {
namespace {
namespace v_cav_fan_test {

class VCavChainView : public ::testing::Test {
 protected:
  // Every class shows its own outdoor temperature (class / 2) in Intemp(0).
  void SetUp() override {
    for (int c = -100; c <= 100; ++c) run->Kv_DayPartTemp.at(1, c) = 0.5f * c;
  }
  // Class 24 (12 °C) of user day 2, day part d.
  void Chain(int d, std::array<Single, 5> supply, std::array<Single, 4> exhaust, Single rise) {
    run->Kv_DayPartTemp.at(d, 24) = supply[0];
    run->InAirTemp_1.at(2, d, 24) = supply[1];
    run->InAirTemp_2.at(2, d, 24) = supply[2];
    run->InAirTemp_3.at(2, d, 24) = supply[3];
    run->Lv_SupplyAirTemp.at(2, d, 24) = supply[4];
    run->Lv_ClassIndoorTemp.at(2, d, 24) = exhaust[0];
    run->ReturnTemp_1.at(2, d, 24) = exhaust[1];
    run->ReturnTemp_2.at(2, d, 24) = exhaust[2];
    run->ReturnTemp_3.at(2, d, 24) = exhaust[3];
    run->Lv_FanTempRiseClass.at(d, 24) = rise;
  }
  std::unique_ptr<RunTables> run = std::make_unique<RunTables>();
};

// The class is Int(2T) held within -100..100; an unreadable text is 0 °C.
TEST_F(VCavChainView, TheTypedTemperaturePicksItsClassRoundingDown) {
  struct Case {
    const char* typed;
    const char* outdoor;
  } const cases[] = {
      {"12.3", "12.00"},     // 24.6 -> class 24
      {"-12.3", "-12.50"},   // -24.6 -> class -25
      {"12,3", "12.00"},     // either decimal sign
      {"", "0.00"},          {"abc", "0.00"},
      {"75", "50.00"},       {"-80", "-50.00"},  // beyond the end classes
      {"1E+300", "50.00"},   {"-1E+300", "-50.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(CavChainTemperatures(*run, 1, 1, c.typed).intemp[0], c.outdoor) << c.typed;
}

TEST_F(VCavChainView, BothChainsTheirStepsAndTheFanRiseShares) {
  Chain(1, {12.0f, 14.5f, 18.25f, 18.5f, 17.0f}, {22.0f, 22.75f, 15.0f, 14.5f}, 2.0f);
  const CavChainTexts t = CavChainTemperatures(*run, 2, 1, "12.3");
  // Steps 14.5 - 12, 18.25 - 14.5, 18.5 - 18.25, 17 - 18.5: they add up to 17 - 12.
  const std::array<std::string, 14> intemp{"12.00", "14.50", "18.25", "18.50", "17.00", "0.00", "0.00",
                                           "0.00",  "0.00",  "0.00",  "2.50",  "3.75",  "0.25", "-1.50"};
  EXPECT_EQ(t.intemp, intemp);
  const std::array<std::string, 7> uttemp{"22.00", "22.75", "15.00", "14.50", "0.75", "-7.75", "-0.50"};
  EXPECT_EQ(t.uttemp, uttemp);
  // 1, 5, 10 and 25 % of a 2 K rise.
  const std::array<std::string, 4> chtemp{"1%=0.02", "5%=0.10", "10%=0.20", "25%=0.50"};
  EXPECT_EQ(t.chtemp, chtemp);
  // User day 1 holds nothing at that class.
  EXPECT_EQ(CavChainTemperatures(*run, 1, 1, "12.3").intemp[1], "0.00");
}

// "Natt" reads the night part of every table, not the day's once more.
TEST_F(VCavChainView, NightShowsDayPartTwo) {
  Chain(1, {12.0f, 14.5f, 18.25f, 18.5f, 17.0f}, {22.0f, 22.75f, 15.0f, 14.5f}, 2.0f);
  Chain(2, {8.0f, 15.0f, 16.0f, 16.0f, 16.0f}, {20.0f, 20.5f, 11.0f, 10.0f}, 4.0f);
  const CavChainTexts night = CavChainTemperatures(*run, 2, 2, "12.3");
  EXPECT_EQ(night.intemp[0], "8.00");
  EXPECT_EQ(night.intemp[1], "15.00");
  EXPECT_EQ(night.intemp[10], "7.00");
  EXPECT_EQ(night.uttemp[0], "20.00");
  EXPECT_EQ(night.uttemp[5], "-9.50");
  EXPECT_EQ(night.chtemp[3], "25%=1.00");
  EXPECT_EQ(CavChainTemperatures(*run, 2, 1, "12.3").intemp[0], "12.00");
}

TEST_F(VCavChainView, BeforeAnyRunEveryValueShowsZero) {
  const auto fresh = std::make_unique<RunTables>();
  const CavChainTexts t = CavChainTemperatures(*fresh, 1, 1, "5");
  for (const std::string& s : t.intemp) EXPECT_EQ(s, "0.00");
  for (const std::string& s : t.uttemp) EXPECT_EQ(s, "0.00");
  EXPECT_EQ(t.chtemp[0], "1%=0.00");
}

}  // namespace v_cav_fan_test
}  // namespace
}  // namespace qn7
