// The power of an extra electricity user by its kind of input, cut to thousandths toward minus
// infinity, and its yearly energy.
#include "model/loads/extra_electricity_users.h"

#include <gtest/gtest.h>

#include <optional>

namespace qn7 {
namespace {

ExtraElRecord User(Integer kind, Single antal, Single d1, Single d2 = 0, Single d3 = 0) {
  ExtraElRecord u = NewExtraElUser();
  u.typ = kind;
  u.Antal = antal;
  u.Data_1 = d1;
  u.Data_2 = d2;
  u.Data_3 = d3;
  return u;
}

TEST(ExtraElectricityUsers, PowerByKindOfInput) {
  struct Case {
    const char* what;
    ExtraElRecord user;
    Single power;
  };
  const Case cases[] = {
      // 1.23456 kW a unit: 1234.56 thousandths cut to 1234.
      {"kind 0 cut down", User(0, 1, 1.23456f), 1.234f},
      // Toward minus infinity: -1234.56 becomes -1235.
      {"kind 0 negative", User(0, 1, -1.23456f), -1.235f},
      // 0.75 kW x 4 units.
      {"kind 0 count", User(0, 4, 0.75f), 3.0f},
      // 2 kW x factor 0.5 x 3 units.
      {"kind 1", User(1, 3, 2.0f, 0.5f), 3.0f},
      // 100 Pa x 1 m3/s / 50 % / 10 x 2 units = 0.4 kW.
      {"kind 2", User(2, 2, 100.0f, 1.0f, 50.0f), 0.4f},
      // An efficiency of 0, or within 1e-6 of it, gives 0 instead of a division by zero.
      {"kind 2 efficiency 0", User(2, 2, 100.0f, 1.0f, 0.0f), 0.0f},
      {"kind 2 efficiency 1e-6", User(2, 1, 100.0f, 1.0f, 1e-6f), 0.0f},
      {"kind 2 efficiency -1e-6", User(2, 1, 100.0f, 1.0f, -1e-6f), 0.0f},
      // Just beyond the limit it divides: 100 x 1 / 0.001 / 10 = 10000 kW.
      {"kind 2 efficiency 0.001", User(2, 1, 100.0f, 1.0f, 0.001f), 10000.0f},
  };
  for (const Case& c : cases) {
    const std::optional<Single> p = ExtraElPower(c.user);
    ASSERT_TRUE(p.has_value()) << c.what;
    EXPECT_FLOAT_EQ(*p, c.power) << c.what;
  }
  // A kind the dialog does not know has no power of its own.
  EXPECT_FALSE(ExtraElPower(User(3, 1, 5.0f)).has_value());
  EXPECT_FALSE(ExtraElPower(User(-1, 1, 5.0f)).has_value());
}

// A power that is a whole number of watts is stored as typed: the cut to thousandths of a Single
// (0.32 kW is 0.3199999928 as a Single) keeps 320 W, where a cut after widening kept 319 W. The
// year's energy follows the stored power: 0.32 kW x 8760 h / 1000 = 2.8032 MWh.
TEST(ExtraElectricityUsers, AWholeNumberOfWattsIsStoredAsTyped) {
  struct Case {
    const char* what;
    ExtraElRecord user;
    Single power;
  };
  const Case cases[] = {
      {"0.32 kW", User(0, 1, 0.32f), 0.32f},
      {"0.70 kW", User(0, 1, 0.70f), 0.70f},
      {"1.15 kW", User(0, 1, 1.15f), 1.15f},
      {"-0.32 kW", User(0, 1, -0.32f), -0.32f},
      // 1.15 kW x factor 1 x 1 unit.
      {"kind 1 1.15 kW", User(1, 1, 1.15f, 1.0f), 1.15f},
      // 57 Pa x 1 m3/s / 10 % / 10 = 0.57 kW.
      {"kind 2 0.57 kW", User(2, 1, 57.0f, 1.0f, 10.0f), 0.57f},
  };
  for (const Case& c : cases) {
    const std::optional<Single> p = ExtraElPower(c.user);
    ASSERT_TRUE(p.has_value()) << c.what;
    EXPECT_EQ(*p, c.power) << c.what;
  }
  ExtraElRecord u = User(0, 1, 0.32f);
  u.Effekt = *ExtraElPower(u);
  EXPECT_FLOAT_EQ(ExtraElYearEnergy(u), 2.8032f);
}

TEST(ExtraElectricityUsers, NewUserAndYearlyEnergy) {
  const ExtraElRecord u = NewExtraElUser();
  EXPECT_EQ(u.Beskriv, "");
  EXPECT_EQ(u.Antal, 1.0f);
  EXPECT_EQ(u.Drifttid, 8760.0f);
  EXPECT_EQ(u.typ, 0);
  EXPECT_EQ(u.Data_1, 0.0f);
  EXPECT_EQ(u.Effekt, 0.0f);
  ExtraElRecord fan = User(2, 2, 100.0f, 1.0f, 50.0f);
  fan.Effekt = 0.4f;
  // 0.4 kW over 8760 hours: 3504 kWh, 3.504 MWh.
  EXPECT_NEAR(ExtraElYearEnergy(fan), 3.504f, 1e-6f);
  fan.Drifttid = 2000;
  EXPECT_NEAR(ExtraElYearEnergy(fan), 0.8f, 1e-6f);

  ExtraElRecord other = fan;
  EXPECT_TRUE(SameExtraElUser(fan, other));
  other.Beskriv = "Fläkt";
  EXPECT_FALSE(SameExtraElUser(fan, other));
  other = fan;
  other.Data_3 = 51;
  EXPECT_FALSE(SameExtraElUser(fan, other));
}

}  // namespace
}  // namespace qn7
