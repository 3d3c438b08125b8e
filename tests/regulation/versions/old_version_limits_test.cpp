// The limit tables of regulation versions 15 to 24, their no-value markers and their names.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "regulation/versions/bbr16.h"
#include "regulation/versions/bbr19.h"
#include "regulation/versions/bbr22.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

// Asks three regulation versions for their limits by building code and zone, and compares the
// answers with table figures and negative markers. Ask turns a Limit value into a call through the
// base class and Make picks the version object, so one list of rows can mix functions and
// versions. The other tests create version objects directly to check overflow, code building,
// names, excess amounts and cloning. The tests share no objects, so they can run in any order.
enum class Limit { Energy, U, Power, Area, Dvut, Flow, Leakage };

Single Ask(OldBBRVersion& v, Limit f, Integer code, Integer zone) {
  switch (f) {
    case Limit::Energy: return v.MaxSpecifikaEnergianvändning(code, zone);
    case Limit::U: return v.U_medel(code, zone);
    case Limit::Power: return v.MaxInstalleradEffekt(code, zone);
    case Limit::Area: return v.TilläggFörStorArea(code, zone);
    case Limit::Dvut: return v.TilläggFörHögtLuftflöde_DVUT(code, zone);
    case Limit::Flow: return v.TilläggFörHögtLuftflöde(code, zone);
    case Limit::Leakage: return v.Luftläckage(code, zone);
  }
  // Reached only by a value outside the enum. Since 0 is also a genuine answer (no addition), a
  // new Limit value needs its own case above.
  return 0;
}

// Any number other than 16 or 19 gives version 22, so a mistyped version in a row is checked
// against that table instead of being rejected.
std::unique_ptr<OldBBRVersion> Make(int version) {
  switch (version) {
    case 16: return std::make_unique<BBR16>();
    case 19: return std::make_unique<BBR19>();
    default: return std::make_unique<BBR22>();
  }
}

struct LimitCase {
  int version;
  Limit f;
  Integer code;
  Integer zone;
  Single expected;
};

TEST(OldVersionLimits, TablesAndMarkersAnswerEachCase) {
  using L = Limit;
  // In versions 16 and 19 the marker offset rises by 100 in the order of Limit, from Energy 100 to
  // Flow 600: U for code 5 in zone 2 is 50 + 200 + 2, answered as -252. A zone outside the table
  // gives a marker too, and a negative code keeps its sign in the sum: -50 + 100 + 1 = 51,
  // answered as -51. In version 22 U and Power share an offset, so their markers are equal.
  const LimitCase cases[] = {
      // Version 16: code 211 (premises, electrically heated) in zone II.
      {16, L::Energy, 211, 2, 75.0f}, {16, L::U, 211, 2, 0.6f}, {16, L::Power, 211, 2, 5.0f},
      {16, L::Area, 211, 2, 0.030f}, {16, L::Dvut, 211, 2, 0.026f}, {16, L::Flow, 211, 2, 55.0f},
      {16, L::Energy, 110, 3, 110.0f}, {16, L::U, 110, 3, 0.5f},
      // The size digit changes nothing; hundreds digit 0 reads as a dwelling, 3 as premises.
      {16, L::Energy, 100, 1, 150.0f}, {16, L::Energy, 110, 1, 150.0f}, {16, L::Energy, 0, 1, 150.0f},
      {16, L::Energy, 311, 1, 95.0f}, {16, L::Flow, 300, 3, 70.0f},
      // Dwellings get no air-flow additions.
      {16, L::Flow, 111, 1, 0.0f}, {16, L::Dvut, 110, 2, 0.0f},
      // Markers: -(10 code + 100..600 + zone).
      {16, L::Energy, 5, 2, -152.0f}, {16, L::Energy, 110, 4, -1204.0f}, {16, L::U, 5, 2, -252.0f},
      {16, L::Power, 5, 2, -352.0f}, {16, L::Area, 5, 2, -452.0f}, {16, L::Dvut, 5, 2, -552.0f},
      {16, L::Flow, 5, 2, -652.0f}, {16, L::Energy, 400, 1, -4101.0f}, {16, L::U, 110, 0, -1300.0f},
      {16, L::Energy, -5, 1, -51.0f},
      {16, L::Leakage, 110, 1, -9999.0f}, {16, L::Leakage, 5000, 9, -9999.0f},
      // Version 19: one-family and multi-dwelling houses alike.
      {19, L::Energy, 300, 1, 120.0f}, {19, L::U, 300, 1, 0.6f}, {19, L::Flow, 300, 1, 110.0f},
      {19, L::Energy, 201, 1, 95.0f}, {19, L::U, 201, 1, 0.4f},
      {19, L::Energy, 110, 2, 110.0f}, {19, L::Energy, 210, 2, 110.0f}, {19, L::Dvut, 311, 3, 0.022f},
      {19, L::Energy, 400, 1, -4101.0f}, {19, L::Power, 110, 4, -1404.0f}, {19, L::Leakage, 300, 1, -9999.0f},
      // Version 22: size told apart, a fourth zone, the air-leakage limits.
      {22, L::Energy, 211, 4, 45.0f}, {22, L::U, 211, 4, 0.4f}, {22, L::Power, 211, 4, 4.5f},
      {22, L::Leakage, 211, 4, 9.25f}, {22, L::Leakage, 200, 1, 0.6f}, {22, L::Leakage, 201, 1, 9.25f},
      {22, L::Energy, 100, 2, 9999.0f}, {22, L::Power, 101, 3, 9999.0f}, {22, L::Area, 100, 1, 0.0f},
      {22, L::U, 100, 1, 0.33f}, {22, L::Energy, 310, 1, 105.0f}, {22, L::U, 310, 1, 0.6f},
      {22, L::Flow, 310, 4, 70.0f}, {22, L::Dvut, 301, 2, 0.026f}, {22, L::Flow, 210, 1, 0.0f},
      {22, L::Area, 111, 2, 0.030f},
      // Markers: offset 1000 for energy, 2000 for the others.
      {22, L::U, 110, 5, -3105.0f}, {22, L::Power, 110, 5, -3105.0f}, {22, L::Energy, 110, 5, -2105.0f},
      {22, L::Leakage, 120, 1, -3201.0f}, {22, L::Energy, 400, 1, -5001.0f}, {22, L::Flow, 10, 1, -2101.0f},
  };
  for (const LimitCase& c : cases) {
    auto v = Make(c.version);
    // The comparison is exact, so an expected figure must be the very float the table returns. The
    // message names the row, because all rows fail on this same line.
    EXPECT_EQ(Ask(*v, c.f, c.code, c.zone), c.expected)
        << "version " << c.version << " function " << static_cast<int>(c.f) << " code " << c.code << " zone "
        << c.zone;
  }
}

TEST(OldVersionLimits, AMarkerBeyondTheIntegerRangeIsAnOverflow) {
  BBR16 v16;
  BBR22 v22;
  // 10 x 3277 = 32770 does not fit; 10 x 3176 + 1000 + 1 = 32761 does, + 8 does not.
  EXPECT_EQ(test::ErrorNumberOf([&] { v16.MaxSpecifikaEnergianvändning(3277, 1); }), 6);
  // The product -32770 is already below -32768. Adding 100 + 1 would bring it back into range at
  // -32669, so the error shows that the product is checked on its own.
  EXPECT_EQ(test::ErrorNumberOf([&] { v16.MaxSpecifikaEnergianvändning(-3277, 1); }), 6);
  EXPECT_EQ(v22.MaxSpecifikaEnergianvändning(3176, 1), -32761.0f);
  // 31760 + 1000 + 8 = 32768 is one too many, although -32768 itself would fit: the sum is formed
  // as a positive number and negated afterwards.
  EXPECT_EQ(test::ErrorNumberOf([&] { v22.MaxSpecifikaEnergianvändning(3176, 8); }), 6);
  // 31000 + 2000.
  EXPECT_EQ(test::ErrorNumberOf([&] { v22.U_medel(3100, 1); }), 6);
  // Version 16 and 19 have no leakage table and so no marker to overflow.
  EXPECT_EQ(v16.Luftläckage(32767, 32767), -9999.0f);
}

TEST(OldVersionLimits, Version22HelpersBuildTheCodeFromItsParts) {
  BBR22 v;
  // Multi-dwelling (index 1), normal size, electrically heated: code 211.
  EXPECT_EQ(v.MaxSpecifikaEnergianvändning_X(1, 1, 4, 1), 45.0f);
  // Small one-family house: code 100.
  EXPECT_EQ(v.MaxSpecifikaEnergianvändning_X(0, 0, 1, 0), 9999.0f);
  // The first argument counts building types from 0, so index 1 gives hundreds digit 2. Index 400
  // leads to a code of at least 40000, beyond the largest Integer, 32767.
  EXPECT_EQ(test::ErrorNumberOf([&] { v.MaxSpecifikaEnergianvändning_X(400, 0, 1, 0); }), 6);
  // The mean U-value limits of codes 311 and 100; code 10 is none of the table's.
  EXPECT_EQ(v.U_medel(311, 1), 0.6f);
  EXPECT_EQ(v.U_medel(100, 1), 0.33f);
  EXPECT_EQ(v.U_medel(10, 1), -2101.0f);
}

TEST(OldVersionLimits, NamesListsAndConstants) {
  BBR16 v16;
  BBR19 v19;
  BBR22 v22;
  EXPECT_EQ(v16.Namn, "SVERIGE BBR 16(2015)");
  EXPECT_EQ(v19.Namn, "SVERIGE BBR 19(2015)");
  EXPECT_EQ(v22.Namn, "SVERIGE BBR 22(2015)");
  EXPECT_EQ(v16.Version, 16);
  EXPECT_EQ(v19.Version, 19);
  EXPECT_EQ(v22.Version, 22);
  EXPECT_EQ(v16.MaxZon, 3);
  EXPECT_EQ(v19.MaxZon, 3);
  EXPECT_EQ(v22.MaxZon, 4);
  EXPECT_EQ(v22.MinZon, 1);
  EXPECT_FALSE(v22.BBRTEXTEXIST);

  EXPECT_EQ(v16.ZonNr(""), 3);
  EXPECT_EQ(v22.ZonNr(""), 4);
  EXPECT_EQ(v22.ZonNamn(4), "IV");
  EXPECT_EQ(v16.ZonNamn(5), "klimatzon:5");
  EXPECT_EQ(v16.ZonNamn(0), "klimatzon:0");
  EXPECT_EQ(v16.BuildNr(), 2);
  // Building numbers belong to their version: 2 is premises here but multi-dwelling houses in
  // version 19. A number past the last type gives a general text with the number in it, as zone
  // numbers 0 and 5 do above.
  EXPECT_EQ(v16.BuildNamn(2), "Lokal");
  EXPECT_EQ(v16.BuildNamn(3), "Byggnadstyp:3");
  EXPECT_EQ(v19.BuildNr(), 3);
  EXPECT_EQ(v19.BuildNamn(2), "Flerbostadshus");
  EXPECT_EQ(v22.BuildNamn(1), "Småhus");

  EXPECT_EQ(v16.Primärenergifaktor("El"), 1.0f);
  EXPECT_EQ(v22.Primärenergifaktor("FJÄRRVÄRME", 1), 1.0f);
  // Members these versions lack.
  EXPECT_EQ(test::ErrorNumberOf([&] { v19.Viktningsfaktor("El"); }), 438);
}

TEST(OldVersionLimits, ExcessAreaAndFlow) {
  BBR19 v19;
  BBR22 v22;
  EXPECT_EQ(v19.Get_ÖverLuftflöde(0.35f), 0.0f);
  // Only flow above 0.35 counts, and the result stops growing at 1.0 - 0.35 = 0.65; without that
  // cap 1.5 would give 1.15.
  EXPECT_EQ(v19.Get_ÖverLuftflöde(1.5f), 0.65f);
  // The float difference 0.5 - 0.35 need not be the float nearest to 0.15, hence the tolerant
  // comparison.
  EXPECT_FLOAT_EQ(v22.Get_ÖverLuftflöde(0.5f), 0.15f);
  EXPECT_EQ(v22.Get_ÖverArea(130.0f), 0.0f);
  EXPECT_EQ(v22.Get_ÖverArea(200.0f), 70.0f);
}

TEST(OldVersionLimits, ACloneIsAnIndependentObjectOfTheSameVersion) {
  BBR22 v;
  v.Begräns_Area_Effekt_Atemp = 3.0f;
  std::unique_ptr<BBRVersionData> copy = v.Clone();
  // The cast shows that the copy kept its derived type behind the base pointer. It is an ASSERT
  // because the next lines dereference the copy.
  ASSERT_NE(dynamic_cast<BBR22*>(copy.get()), nullptr);
  EXPECT_EQ(copy->Begräns_Area_Effekt_Atemp, 3.0f);
  copy->Begräns_Area_Effekt_Atemp = 4.0f;
  EXPECT_EQ(v.Begräns_Area_Effekt_Atemp, 3.0f);
  EXPECT_EQ(MakeBBR16()->Version, 16);
  EXPECT_EQ(MakeBBR19()->Version, 19);
  EXPECT_EQ(MakeBBR22()->Version, 22);
}

}  // namespace
}  // namespace qn7
