// The regulation versions 25 to 28: limits, additions and their markers, carrier factors, names,
// and the check written into the regulation-check object.
#include "regulation/versions/bbr25_28.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "runtime/codepage.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/pe_faktorer_class.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7::test {
namespace bbr25_28_test {

// Tests that loop over these expect the same answer from all four, or single out 26 by an explicit
// comparison.
constexpr Integer kVersions[] = {25, 26, 27, 28};

class Bbr25To28Test : public StateTest {};

// ---- The energy air-flow addition, the case that differs between versions ----------------------

struct EnergyFlowCase {
  Integer version;
  Integer code;
  // Arguments of the call: air flow, heated area and flat size. To get an addition, the flow must
  // be above 0.35 and the area above 50; for the codes 210 and 211 the flat must also be below 35.
  Single flow, area, flat;
  Single addition;
  // Zero means that the condition did not block. Otherwise the marker holds 1 for a category
  // without this addition, or the bound that was missed: 50, 0.35 or -35.
  Single hustyp, atemp, flöde, lägenhet;  // markers after the call
};

TEST_F(Bbr25To28Test, EnergyAirFlowAdditionPerVersionAndCode) {
  // The addition is 70 times the counted flow above 0.35. The conditions are tested independently,
  // not up to the first failure: flow 0.2, area 40 and flat 40 leave 50, 0.35 and -35 together.
  // Values exactly on a bound block as well.
  const EnergyFlowCase cases[] = {
      // 70 × (0.9 - 0.35) = 38.5 in 25, 27, 28; 26 counts at most 0.25: 70 × 0.25 = 17.5.
      {25, 210, 0.9f, 200, 30, 38.5f, 0, 0, 0, 0},
      {26, 210, 0.9f, 200, 30, 17.5f, 0, 0, 0, 0},
      {27, 210, 0.9f, 200, 30, 38.5f, 0, 0, 0, 0},
      {28, 211, 0.9f, 200, 30, 38.5f, 0, 0, 0, 0},
      // Small flats: as 210 but in 26, which has no such addition.
      {25, 200, 0.9f, 200, 30, 38.5f, 0, 0, 0, 0},
      {26, 200, 0.9f, 200, 30, 0.0f, 1, 0, 0, 0},
      {26, 201, 0.9f, 200, 30, 0.0f, 1, 0, 0, 0},
      {28, 201, 0.9f, 200, 30, 38.5f, 0, 0, 0, 0},
      // Premises: the flow counts up to 1.0: 70 × 0.65 = 45.5; 70 × 0.15 = 10.5 (26 too).
      {28, 310, 1.2f, 200, 30, 45.5f, 0, 0, 0, 0},
      {26, 311, 1.2f, 200, 30, 45.5f, 0, 0, 0, 0},
      {25, 310, 0.5f, 200, 30, 10.5f, 0, 0, 0, 0},
      // Every blocking condition on its boundary.
      {28, 210, 0.9f, 50, 30, 0.0f, 0, 50, 0, 0},
      {28, 210, 0.35f, 200, 30, 0.0f, 0, 0, 0.35f, 0},
      {28, 210, 0.9f, 200, 35, 0.0f, 0, 0, 0, -35},
      {28, 210, 0.2f, 40, 40, 0.0f, 0, 50, 0.35f, -35},
      {28, 310, 0.35f, 200, 30, 0.0f, 0, 0, 0.35f, 0},
      // One-family houses have none.
      {28, 110, 0.9f, 200, 30, 0.0f, 1, 0, 0, 0},
  };
  for (const EnergyFlowCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "version " << c.version << " code " << c.code << " flow " << c.flow);
    BBR25_28 v(c.version);
    // The markers are fields of the object that describe the latest call, so this call has to come
    // before the checks below.
    EXPECT_NEAR(v.Get_TillLägg_Flöde_Energi(c.code, c.flow, c.area, c.flat), c.addition, 1e-4);
    EXPECT_EQ(v.Begräns_Flöde_Energi_Hustyp, c.hustyp);
    EXPECT_EQ(v.Begräns_Flöde_Energi_Atemp, c.atemp);
    EXPECT_FLOAT_EQ(v.Begräns_Flöde_Energi_Flöde, c.flöde);
    EXPECT_EQ(v.Begräns_Flöde_Energi_Lägenhet, c.lägenhet);
    // The arguments are recorded whether or not an addition was given, also for code 110, which
    // has none.
    EXPECT_EQ(v.Begräns_Flöde_Energi_Value_Byggnads_Kod, c.code);
    EXPECT_EQ(v.Begräns_Flöde_Energi_Value_Flöde, c.flow);
    EXPECT_EQ(v.Begräns_Flöde_Energi_Value_ATemp, c.area);
    EXPECT_EQ(v.Begräns_Flöde_Energi_Value_Lägenhet, c.flat);
  }
}

// ---- Power limit and power additions (the same in all four) ------------------------------------

TEST_F(Bbr25To28Test, PowerLimitAndAdditions) {
  for (Integer version : kVersions) {
    SCOPED_TRACE(version);
    BBR25_28 v(version);
    // 4.5 + 1.7 × 0.3 = 5.01; a factor below 1 counts as 1.
    EXPECT_NEAR(BBR25_28::GetMaxInstalleradEffekt(110, 1.3f), 5.01f, 1e-5);
    // Without the lower bound of 1 the factor 0.8 would give 4.5 - 1.7 × 0.2 = 4.16.
    EXPECT_FLOAT_EQ(BBR25_28::GetMaxInstalleradEffekt(311, 0.8f), 4.5f);
    // 9999 stands for no requirement and does not vary with the factor. An unknown code gives 0
    // here, not a negative marker as the energy limit does.
    EXPECT_EQ(BBR25_28::GetMaxInstalleradEffekt(101, 1.3f), 9999.0f);
    EXPECT_EQ(BBR25_28::GetMaxInstalleradEffekt(999, 1.3f), 0.0f);

    // The additions read the factor stored in the object, while the power limit above takes it as
    // an argument. It must therefore be set before the calls below.
    v.SetFgeo(1.3f);
    // The marker is -130 while the area is too small. 130 itself still counts as too small, and an
    // area above it clears the marker to 0.
    EXPECT_EQ(v.Get_TillLägg_Area_Effekt(110, 120), 0.0f);
    EXPECT_EQ(v.Begräns_Area_Effekt_Atemp, -130.0f);
    EXPECT_EQ(v.Get_TillLägg_Area_Effekt(110, 130), 0.0f);
    EXPECT_EQ(v.Begräns_Area_Effekt_Atemp, -130.0f);
    // (0.025 + 0.02 × 0.3) × 70 = 2.17
    EXPECT_NEAR(v.Get_TillLägg_Area_Effekt(110, 200), 2.17f, 1e-5);
    EXPECT_EQ(v.Begräns_Area_Effekt_Atemp, 0.0f);
    EXPECT_EQ(v.Begräns_Area_Effekt_Value_ATemp, 200.0f);
    // With factor 1 the geographic term vanishes, leaving 0.025 for each square metre above 130.
    v.SetFgeo(1.0f);
    // 0.025 × 200 = 5.0
    EXPECT_NEAR(v.Get_TillLägg_Area_Effekt(110, 330), 5.0f, 1e-5);

    // (0.022 + 0.02 × 0.2) × (0.85 - 0.35) × 1000 = 13.0; the flow is not capped here.
    v.SetFgeo(1.2f);
    // The flow addition is taken over the whole area, not over the part above 130 as the area
    // addition is. For the premises code 310 below, a flat size of 99 does not block.
    EXPECT_NEAR(v.Get_TillLägg_Flöde_Effekt(211, 0.85f, 1000, 30), 13.0f, 1e-4);
    EXPECT_EQ(v.Begräns_Flöde_Effekt_Hustyp, 0.0f);
    // 0.026 × 1.65 × 100 = 4.29
    EXPECT_NEAR(v.Get_TillLägg_Flöde_Effekt(310, 2.0f, 100, 99), 4.29f, 1e-4);
    // Area and flat are both on their bounds and both leave a marker, while the flow of 0.85 is
    // sufficient and its marker stays 0.
    EXPECT_EQ(v.Get_TillLägg_Flöde_Effekt(210, 0.85f, 50, 35), 0.0f);
    EXPECT_EQ(v.Begräns_Flöde_Effekt_Atemp, 50.0f);
    EXPECT_EQ(v.Begräns_Flöde_Effekt_Lägenhet, -35.0f);
    EXPECT_EQ(v.Begräns_Flöde_Effekt_Flöde, 0.0f);
    EXPECT_EQ(v.Get_TillLägg_Flöde_Effekt(311, 0.35f, 500, 30), 0.0f);
    EXPECT_FLOAT_EQ(v.Begräns_Flöde_Effekt_Flöde, 0.35f);
    EXPECT_EQ(v.Get_TillLägg_Flöde_Effekt(101, 0.85f, 500, 30), 0.0f);
    EXPECT_EQ(v.Begräns_Flöde_Effekt_Hustyp, 1.0f);
    // The flow is recorded although code 101 has no such addition.
    EXPECT_EQ(v.Begräns_Flöde_Effekt_Value_Flöde, 0.85f);
  }
}

// ---- Base limits and markers --------------------------------------------------------------------

TEST_F(Bbr25To28Test, BaseLimitsPerBuildingCode) {
  struct Limits {
    Integer code;
    Single energy, meanU, leakage;
  };
  // The leakage figure does not follow the other two: 200 and 201 share energy and U-value limits,
  // yet 200 has 0.6 and 201 has 9.25. An energy figure of 9999 means no requirement.
  const Limits table[] = {
      {100, 9999, 0.33f, 0.6f}, {101, 9999, 0.33f, 0.6f}, {110, 90, 0.4f, 0.6f},  {111, 90, 0.4f, 0.6f},
      {200, 85, 0.4f, 0.6f},    {201, 85, 0.4f, 9.25f},   {210, 85, 0.4f, 9.25f}, {211, 85, 0.4f, 9.25f},
      {300, 9999, 0.4f, 0.6f},  {301, 9999, 0.4f, 0.6f},  {310, 80, 0.6f, 9.25f}, {311, 80, 0.6f, 9.25f},
  };
  for (Integer version : kVersions) {
    BBR25_28 v(version);
    for (const Limits& l : table) {
      SCOPED_TRACE(testing::Message() << "version " << version << " code " << l.code);
      // The energy limit is asked without object or zone, so it cannot differ between versions.
      // The other two are asked in zone 3 and must agree in all four.
      EXPECT_EQ(BBR25_28::GetMaxPrimärenergital(l.code), l.energy);
      EXPECT_EQ(v.U_medel(l.code, 3), l.meanU);
      EXPECT_EQ(v.Luftläckage(l.code, 3), l.leakage);
    }
    // The mean U-value limits do not change with the zone.
    EXPECT_EQ(v.U_medel(311, 2), 0.6f);
    EXPECT_EQ(v.U_medel(100, 2), 0.33f);
  }
}

TEST_F(Bbr25To28Test, CodesOutsideTheTableGiveMarkersThatOverflowIn16Bits) {
  // -(999 + 1000)
  EXPECT_EQ(BBR25_28::GetMaxPrimärenergital(999), -1999.0f);
  // 32000 + 1000 = 33000 exceeds 32767, the largest 16-bit integer, which raises error 6,
  // overflow.
  EXPECT_EQ(ErrorNumberOf([] { BBR25_28::GetMaxPrimärenergital(32000); }), 6);
  // -(10 × 999 + 2000 + zone): 25 forces zone 1 in U_medel, 25..27 in Luftläckage.
  EXPECT_EQ(BBR25_28(25).U_medel(999, 0), -11991.0f);
  EXPECT_EQ(BBR25_28(26).U_medel(999, 0), -11990.0f);
  EXPECT_EQ(BBR25_28(27).U_medel(999, 0), -11990.0f);
  EXPECT_EQ(BBR25_28(28).U_medel(999, 0), -11990.0f);
  // Zone 3 adds to the marker here, 9990 + 2000 + 3 = 11993, because version 28 uses the zone it
  // is given.
  EXPECT_EQ(BBR25_28(28).U_medel(999, 3), -11993.0f);
  EXPECT_EQ(BBR25_28(25).Luftläckage(999, 3), -11991.0f);
  EXPECT_EQ(BBR25_28(27).Luftläckage(999, 3), -11991.0f);
  EXPECT_EQ(BBR25_28(28).Luftläckage(999, 3), -11993.0f);
  // 10 × 3277 does not fit 16 bits; 10 × 3076 + 2000 = 32760 does, + 8 does not.
  BBR25_28 v(28);
  // 10 × 3277 = 32770 is already too large, so the product overflows before 2000 or the zone is
  // added.
  EXPECT_EQ(ErrorNumberOf([&] { v.U_medel(3277, 0); }), 6);
  // 32760 + 7 = 32767 just fits, and so does its negative, which makes 7 the last zone that works
  // for this code.
  EXPECT_EQ(v.U_medel(3076, 7), -32767.0f);
  EXPECT_EQ(ErrorNumberOf([&] { v.U_medel(3076, 8); }), 6);
}

// The second argument of the flow function chooses whether the flow is cut at 1.0 first: with 1
// the excess is 1.0 - 0.35 = 0.65, with -1 it is 1.2 - 0.35 = 0.85. Both functions return zero on
// the threshold itself, 0.35 for flow and 130 for area.
TEST_F(Bbr25To28Test, FlowAndAreaExcess) {
  EXPECT_FLOAT_EQ(BBR25_28::Get_ÖverLuftflöde(1.2f, 1), 0.65f);
  EXPECT_FLOAT_EQ(BBR25_28::Get_ÖverLuftflöde(1.2f, -1), 0.85f);
  EXPECT_EQ(BBR25_28::Get_ÖverLuftflöde(0.35f, 1), 0.0f);
  EXPECT_EQ(BBR25_28::Get_ÖverArea(130), 0.0f);
  EXPECT_EQ(BBR25_28::Get_ÖverArea(131), 1.0f);
}

// ---- Names ---------------------------------------------------------------------------------------

TEST_F(Bbr25To28Test, VersionIdentityAndNames) {
  struct Identity {
    Integer version;
    const char* namn;
    // False for 26 alone, yet the text table of 26 still answers, as the requirement table test
    // shows.
    bool text;
    // Only 28 says that it has no zones; the older three build a name from the number.
    const char* zone0;
  };
  const Identity ids[] = {
      {25, "SVERIGE BBR 25(2017)", true, "klimatzon:0"},
      {26, "SVERIGE BBR 26(2018)", false, "klimatzon:0"},
      {27, "SVERIGE BBR 27(2018)", true, "klimatzon:0"},
      {28, "SVERIGE BBR 28(2019)", true, "Inga zoner i denna bbr!"},
  };
  for (const Identity& id : ids) {
    SCOPED_TRACE(id.version);
    BBR25_28 v(id.version);
    EXPECT_EQ(v.Namn, id.namn);
    EXPECT_EQ(v.Version, id.version);
    EXPECT_EQ(v.BBRTEXTEXIST, id.text);
    EXPECT_EQ(v.MinZon, 0);
    EXPECT_EQ(v.MaxZon, 0);
    EXPECT_EQ(v.ZonNamn(0), id.zone0);
    // A known zone has a Roman numeral. Numbers beyond the known ones do not fail but fall back to
    // a label with the number, and building types do the same.
    EXPECT_EQ(v.ZonNamn(4), "IV");
    EXPECT_EQ(v.ZonNamn(5), "klimatzon:5");
    EXPECT_EQ(v.BuildNr(), 3);
    EXPECT_EQ(v.BuildNamn(1), "Småhus");
    EXPECT_EQ(v.BuildNamn(3), "Lokal");
    EXPECT_EQ(v.BuildNamn(4), "Byggnadstyp:4");
  }
  // Only 28 reads zone names; the others answer 4.
  BBR25_28 v28(28);
  // Zone names are read without regard to case. "MAX" gives 0, the same as the MaxZon checked
  // above.
  EXPECT_EQ(v28.ZonNr("iv"), 4);
  EXPECT_EQ(v28.ZonNr("I"), 1);
  EXPECT_EQ(v28.ZonNr("MAX"), 0);
  EXPECT_EQ(BBR25_28(27).ZonNr("I"), 4);
  // The factory raises error 5 for a version it does not know. A creation link that should answer
  // null instead must test the range before calling it, as the links in these tests do.
  EXPECT_EQ(ErrorNumberOf([] { MakeBBR25_28(29); }), 5);
}

TEST_F(Bbr25To28Test, RequirementTable) {
  BBR25_28 v25(25), v26(26);
  // Rows run from 1 to 7 but columns from 0 to 4, so column 0 is a valid cell while row 0 raises
  // error 9 below.
  EXPECT_EQ(v25.BBRTEXT(1, 0), "");
  EXPECT_EQ(v25.BBRTEXT(2, 0), "");
  EXPECT_EQ(v25.BBRTEXT(1, 2), "Installerad eleffekt för uppvärmning    ");
  EXPECT_EQ(v25.BBRTEXT(4, 1), "Inget krav");
  EXPECT_EQ(v25.BBRTEXT(7, 3), "0,4");  // the small premises' limit the check applies
  EXPECT_EQ(v25.BBRTEXT(3, 2).substr(0, 25), "4,5 + 1,7 * (Fgeo - 1)\r\rT");
  // The sentence only 26 has. It agrees with the energy addition, where 26 counts at most 0.6 -
  // 0.35 = 0.25 of excess flow.
  const std::string cap = " Max 0.6l/s.m2 kan tillgodoräknas";
  EXPECT_EQ(v26.BBRTEXT(5, 2), v25.BBRTEXT(5, 2) + cap);
  EXPECT_EQ(v25.BBRTEXT(5, 2).find("tillgodoräknas"), std::string::npos);
  EXPECT_NE(v25.BBRTEXT(6, 2).find("installerad eleffekt. (3)\r\rTillägg"), std::string::npos);
  // Apart from the one cell compared above, the tables of 25 and 26 must be identical, so a text
  // changed for one has to be changed for the other.
  for (int row = 1; row <= 7; ++row)
    for (int column = 0; column <= 4; ++column) {
      if (row != 5 || column != 2) {
        EXPECT_EQ(v26.BBRTEXT(row, column), v25.BBRTEXT(row, column));
      }
    }
  EXPECT_EQ(ErrorNumberOf([&] { v25.BBRTEXT(0, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { v25.BBRTEXT(7, 5); }), 9);
}

// ---- Carrier factors -----------------------------------------------------------------------------

TEST_F(Bbr25To28Test, CarrierFactorsOwnAndUsers) {
  BBR25_28 v(27);
  // Names are matched without regard to case, including the Swedish letters.
  EXPECT_FLOAT_EQ(v.Primärenergifaktor("el"), 1.6f);
  EXPECT_FLOAT_EQ(v.Primärenergifaktor("VÄRME"), 1.0f);
  EXPECT_FLOAT_EQ(v.Primärenergifaktor("Inget bränsle"), 1.0f);
  // Carriers are numbered 1 to 22; the numbers on either side give 0 rather than an error.
  EXPECT_EQ(v.PrimärenergifaktorNr(0, 1), 0.0f);
  EXPECT_EQ(v.PrimärenergifaktorNr(22, 1), 1.0f);
  EXPECT_EQ(v.PrimärenergifaktorNr(23, 1), 0.0f);
  // The second argument 0 allows the user's factors, but the standard tables are still chosen
  // here, so the version's own 1.6 answers.
  EXPECT_EQ(v.PrimärenergifaktorNr(1, 0), 1.6f);

  // The user's factors answer while the standard tables are not chosen, unless own is asked.
  PE_Faktorer_Class& user = PrimaryEnergyFactors();
  user.UseStandard = 0;
  user.TAL(1) = 2.5f;
  user.TAL(2) = 0.7f;
  // Entry 0 answers for a name that matches no carrier, as "okänt" shows below.
  user.TAL(0) = 0.3f;
  EXPECT_EQ(v.Primärenergifaktor("El"), 2.5f);
  EXPECT_EQ(v.Primärenergifaktor("fjärrvärme"), 0.7f);
  EXPECT_EQ(v.Primärenergifaktor("okänt"), 0.3f);
  EXPECT_EQ(v.PrimärenergifaktorNr(2, 0), 0.7f);
  // With 1 the version's own table is read even though the user's factors are in force.
  EXPECT_EQ(v.Primärenergifaktor("El", 1), 1.6f);
  EXPECT_EQ(v.PrimärenergifaktorNr(1, 1), 1.6f);
}

TEST_F(Bbr25To28Test, PelletsFactorIsWrittenUnderItsNameWithAPoint) {
  BBR25_28 v(28);
  // Written with the comma, the name does not reach carrier 10, which stays 1.0. The value goes to
  // the general heat factor, which therefore reads 2.0.
  v.SetPrimärenergifaktor("PELLETS (LUFTTORKAD, 1TON=1,5M³)", 2.0f);
  EXPECT_EQ(v.PrimärenergifaktorNr(10, 1), 1.0f);
  EXPECT_EQ(v.Primärenergifaktor("Värme", 1), 2.0f);
  // With the point, and in lower case, the write does reach carrier 10.
  v.SetPrimärenergifaktor("pellets (lufttorkad, 1ton=1.5m³)", 3.0f);
  EXPECT_EQ(v.PrimärenergifaktorNr(10, 1), 3.0f);
  // Read back by the name with the comma.
  EXPECT_EQ(v.Primärenergifaktor("Pellets (lufttorkad, 1ton=1,5m³)", 1), 3.0f);
  // Writing under this name leaves the heat factor at 2.0.
  v.SetPrimärenergifaktor("Inget bränsle", 5.0f);
  EXPECT_EQ(v.Primärenergifaktor("VÄRME", 1), 2.0f);
  v.SetPrimärenergifaktor("Kärnbränsle", 0.5f);
  EXPECT_EQ(v.PrimärenergifaktorNr(14, 1), 0.5f);
  // A copy carries its own table.
  std::unique_ptr<BBRVersionData> copy = v.Clone();
  // Changed after the copy was made. The copy must keep 1.6 for electricity, together with the 0.5
  // that was set before copying.
  v.SetPrimärenergifaktor("EL", 9.0f);
  EXPECT_EQ(copy->PrimärenergifaktorNr(14, 1), 0.5f);
  EXPECT_EQ(copy->PrimärenergifaktorNr(1, 1), 1.6f);
  EXPECT_EQ(copy->Version, 28);
}

TEST_F(Bbr25To28Test, EveryCarrierNameByNumber) {
  const char* names[] = {"El", "Fjärrvärme", "Fjärrkyla", "Biobränsle", "Olja", "Gas", "Gasol", "Naturgas",
                         "Stadsgas", "Pellets (lufttorkad, 1ton=1,5m³)", "Flis, stjälpt mått lufttorkat (30*2)",
                         "Flis, stjälpt mått färsk (50*2)", "Torv, fukthalt 50*2 (lufttorkat)", "Kärnbränsle",
                         "Eldningsolja (E1)", "Eldningsolja (E2)", "Eldningsolja (E3)", "Eldningsolja (E4)",
                         "Eldningsolja (E5)", "Stenkol", "Koks", "Ved"};
  PE_Faktorer_Class& user = PrimaryEnergyFactors();
  user.UseStandard = 0;
  // Different factors per number make the answer reveal which carrier was found; in the version's
  // own table several carriers share 1.0 and could not be told apart.
  for (int n = 0; n <= 30; ++n) user.TAL(n) = 100.0f + static_cast<Single>(n);
  BBR25_28 v(25);
  // Carrier numbers start at 1 and the array at 0, hence names[n - 1]: "El" must give 101 and
  // "Ved" 122.
  for (int n = 1; n <= 22; ++n) {
    SCOPED_TRACE(names[n - 1]);
    EXPECT_EQ(v.Primärenergifaktor(names[n - 1]), 100.0f + static_cast<Single>(n));
  }
}

// ---- The check written into its owner ------------------------------------------------------------

class Bbr25To28CalcTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // 200 m² is 70 above the threshold of 130 and also above the 50 that the flow additions need,
    // so both kinds of addition apply to code 210.
    Bv().Bv_Totalyta = 200.0f;
    check.Byggnads_Kod = 210;
    check.zon = 0;
    check.Primärenergifaktor_Ort = 1.2f;
    check.Luftflöde_ÄrVärde = 0.9f;
    check.Luftflöde_DVUT_ÄrVärde = 0.85f;
    check.Atemp_LägenhetMax = 30.0f;
    // Arbitrary values, there to reveal whether the calculation overwrites these two fields.
    check.Luftflöde_Tillskott = 7.0f;
    check.Luftflöde_DVUT_tillskott = 8.0f;
  }
  BBR_Class check;
};

TEST_F(Bbr25To28CalcTest, LimitsAdditionsAndVerdicts) {
  for (Integer version : kVersions) {
    SCOPED_TRACE(version);
    BBR25_28 v(version);
    // Calc reads its inputs from the owner and writes the results back into it, so the link must
    // be set first.
    v.Mother = &check;
    // The actual values exactly on their limits: the requirements are maxima.
    check.SpecifikEnergi_ÄrVärde = version == 26 ? 102.5f : 123.5f;
    check.UM_Ärvärde = 0.4f;
    // Far above the limit of 9.47, so this verdict must fail while the U-value meets its limit.
    check.Effekt_ÄrVärde = 100.0f;
    v.Calc();
    // Calc copies the owner's geographic factor into the version object before the power additions
    // use it, so no SetFgeo is needed here.
    EXPECT_FLOAT_EQ(v.Fgeo(), 1.2f);
    EXPECT_EQ(check.SpecifikEnergi_Max_UtanTillägg, 85.0f);
    EXPECT_NEAR(check.TillLägg_Flöde_Energi, version == 26 ? 17.5f : 38.5f, 1e-4);
    EXPECT_EQ(check.TillLägg_Area_Energi, 0.0f);
    // Base limit plus additions: 85 + 38.5 = 123.5, or 85 + 17.5 = 102.5 in version 26.
    EXPECT_NEAR(check.SpecifikEnergi_Max, version == 26 ? 102.5f : 123.5f, 1e-4);
    EXPECT_EQ(check.UM_Max, 0.4f);
    EXPECT_TRUE(check.UM_Godkänd);
    // 4.5 + 1.7 × 0.2 = 4.84; area (0.025 + 0.004) × 70 = 2.03; flow 0.026 × 0.5 × 200 = 2.6.
    EXPECT_NEAR(check.Effekt_MaxInstallerad_UtanTillägg, 4.84f, 1e-5);
    EXPECT_NEAR(check.TillLägg_Area_Effekt, 2.03f, 1e-5);
    EXPECT_NEAR(check.TillLägg_Flöde_Effekt, 2.6f, 1e-5);
    // 4.84 + 2.03 + 2.6 = 9.47. The flow part uses the second flow, 0.85, whereas the energy
    // addition uses 0.9.
    EXPECT_NEAR(check.Effekt_MaxInstallerad, 9.47f, 1e-5);
    EXPECT_EQ(check.Effekt_MaxInstallerad_Godkänd, 0.0f);
    EXPECT_EQ(check.Luftläckage_Max, 9.25f);
    EXPECT_EQ(check.A_Temp_ÖverGräns, 70.0f);
    EXPECT_FLOAT_EQ(check.Luftflöde_Övergräns, 0.55f);
    EXPECT_FLOAT_EQ(check.Luftflöde_DVUT_Övergräns, 0.5f);
    // The stored flow additions stay the user's.
    EXPECT_EQ(check.Luftflöde_Tillskott, 7.0f);
    EXPECT_EQ(check.Luftflöde_DVUT_tillskott, 8.0f);
    EXPECT_EQ(check.Kylmultiplikator_Eluppvärmd, 1.0f);
    EXPECT_EQ(check.Kylmultiplikator_EjEluppvärmd, 1.875f);
  }
}

TEST_F(Bbr25To28CalcTest, EqualityMeetsTheLimitAndAnythingAboveFails) {
  BBR25_28 v(28);
  v.Mother = &check;
  // No flow, 100 m² and factor 1 remove the additions and the geographic term, so the limits are
  // the bare 85, 4.5 and 0.4 and equality can be tested exactly.
  check.Luftflöde_ÄrVärde = 0.0f;
  check.Luftflöde_DVUT_ÄrVärde = 0.0f;
  Bv().Bv_Totalyta = 100.0f;
  check.Primärenergifaktor_Ort = 1.0f;
  check.SpecifikEnergi_ÄrVärde = 85.0f;
  check.Effekt_ÄrVärde = 4.5f;
  check.UM_Ärvärde = 0.4f;
  v.Calc();
  EXPECT_TRUE(check.Energi_Ok);
  // This verdict is stored as a number: -1 for met and 0 for not met, unlike the two boolean ones
  // beside it.
  EXPECT_EQ(check.Effekt_MaxInstallerad_Godkänd, -1.0f);
  EXPECT_TRUE(check.UM_Godkänd);
  check.SpecifikEnergi_ÄrVärde = 85.01f;
  check.Effekt_ÄrVärde = 4.51f;
  check.UM_Ärvärde = 0.41f;
  // Run on the same objects, so the verdicts met before must be replaced, not just set once.
  v.Calc();
  EXPECT_FALSE(check.Energi_Ok);
  EXPECT_EQ(check.Effekt_MaxInstallerad_Godkänd, 0.0f);
  EXPECT_FALSE(check.UM_Godkänd);
}

TEST_F(Bbr25To28CalcTest, ACategoryWithoutRequirementGetsNoAdditions) {
  // A small size class set by hand on 300 m²: the area addition would be 0.025 × 170 = 4.25 kW on
  // top of "no requirement".
  BBR25_28 v(28);
  v.Mother = &check;
  Bv().Bv_Totalyta = 300.0f;
  check.Primärenergifaktor_Ort = 1.0f;
  check.NormalStorlek_Auto = 0;
  for (Integer code : {100, 101, 300, 301}) {
    SCOPED_TRACE(code);
    check.Byggnads_Kod = code;
    // Above 9999 on purpose: the stored verdict compares with that number as with an ordinary
    // limit, so it comes out as 0.
    check.Effekt_ÄrVärde = 20000.0f;
    v.Calc();
    EXPECT_EQ(check.Effekt_MaxInstallerad, 9999.0f);
    EXPECT_EQ(check.TillLägg_Area_Effekt, 0.0f);
    EXPECT_EQ(check.TillLägg_Flöde_Effekt, 0.0f);
    EXPECT_EQ(check.SpecifikEnergi_Max, 9999.0f);
    // Flow, area and flat from SetUp would satisfy the flow conditions; only the category keeps
    // the addition at zero.
    EXPECT_EQ(check.TillLägg_Flöde_Energi, 0.0f);
    // The markers still record the area, so the texts can say why nothing was added.
    EXPECT_EQ(v.Begräns_Area_Effekt_Value_ATemp, 300.0f);
    EXPECT_EQ(check.Effekt_MaxInstallerad_Godkänd, 0.0f);
  }
  // A category with a requirement keeps its area addition.
  check.Byggnads_Kod = 110;
  v.Calc();
  // 0.025 × 170 = 4.25 on top of 4.5 gives 8.75. Code 110 gets no flow addition, although a flow
  // of 0.85 is set.
  EXPECT_NEAR(check.TillLägg_Area_Effekt, 4.25f, 1e-5);
  EXPECT_NEAR(check.Effekt_MaxInstallerad, 8.75f, 1e-5);
}

TEST_F(Bbr25To28CalcTest, AutomaticInputsFollowTheRun) {
  BBR25_28 v(26);
  v.Mother = &check;
  struct Case {
    Single power, area;
    // Expected results: electrically heated, and normal size, which becomes 1 only above 50 m²:
    // 50.0 gives 0 and 50.5 gives 1.
    Integer el, normal;
  };
  // Electrically heated above 10 W/m² Atemp: 0.5 kW / 50 m² = 10 W/m² is not, 0.02 kW is above
  // 0.01 kW but 0.4 W/m², 0.51 kW / 50.5 m² = 10.1 W/m² is.
  const Case cases[] = {{0.5f, 50.0f, 0, 0}, {0.02f, 50.5f, 0, 1}, {0.51f, 50.5f, 1, 1}};
  for (const Case& c : cases) {
    check.Effekt_ÄrVärde = c.power;
    Bv().Bv_Totalyta = c.area;
    v.Calc();
    EXPECT_EQ(check.ElUppvärmt, c.el);
    EXPECT_EQ(check.NormalStorlek, c.normal);
  }
  // Switched off, the inputs stay.
  check.ElUppvärmt_Auto = 0;
  check.NormalStorlek_Auto = 0;
  // Both are set opposite to what the automatic rules would give for no power and 50.5 m², namely
  // 0 and 1, so a value changed by Calc would be noticed.
  check.ElUppvärmt = 1;
  check.NormalStorlek = 0;
  check.Effekt_ÄrVärde = 0.0f;
  v.Calc();
  EXPECT_EQ(check.ElUppvärmt, 1);
  EXPECT_EQ(check.NormalStorlek, 0);
}

TEST_F(Bbr25To28CalcTest, ZoneOfAStandardSite) {
  BBR25_28 v(28);
  v.Mother = &check;
  // Site 2 (Adelsö) lies in zone 3.
  projectInput().SVEBY16 = 2;
  check.Zon_Auto = 1;
  v.Calc();
  EXPECT_EQ(check.zon, 3);
  // Reset so that a lookup would show: site 2 is still chosen, and only the automatic switch keeps
  // zone 3 from coming back.
  check.zon = 0;
  check.Zon_Auto = 0;
  v.Calc();
  EXPECT_EQ(check.zon, 0);
  // Without a chosen site the automatic lookup leaves the zone at 0.
  projectInput().SVEBY16 = 0;
  check.Zon_Auto = 1;
  v.Calc();
  EXPECT_EQ(check.zon, 0);
}

TEST_F(Bbr25To28CalcTest, WithoutOwnerNothingIsComputed) {
  BBR25_28 v(28);
  // Error 91 is the runtime's number for an object reference that is not set, here the owner.
  EXPECT_EQ(ErrorNumberOf([&] { v.Calc(); }), 91);
}

TEST_F(Bbr25To28CalcTest, TheCheckChoosesTheseVersionsThroughItsLink) {
  // Taken before the replacement, because the link is shared by the whole program and has to be
  // restored at the end.
  RegulationVersionLinks saved = regulationVersionLinks();
  regulationVersionLinks().Create = [](Integer version) -> std::unique_ptr<BBRVersionData> {
    return version >= 25 && version <= 28 ? MakeBBR25_28(version) : nullptr;
  };
  // Created after the link is in place. A check that has not been given a version answers with 28.
  BBR_Class owner;
  EXPECT_EQ(owner.VERSIONSDATA()->Version, 28);
  owner.SetVersion(26);
  BBRVersionData* v = owner.VERSIONSDATA();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Namn, "SVERIGE BBR 26(2018)");
  // The check sets itself as owner of the object it hands out, so Calc works here without
  // assigning Mother by hand.
  EXPECT_EQ(v->Mother, &owner);
  Bv().Bv_Totalyta = 200.0f;
  owner.Byggnads_Kod = 210;
  owner.Luftflöde_ÄrVärde = 0.9f;
  owner.Atemp_LägenhetMax = 30.0f;
  v->Calc();
  EXPECT_NEAR(owner.SpecifikEnergi_Max, 102.5f, 1e-4);
  // A copied check works on copies of its version objects.
  BBR_Class copy = owner;
  EXPECT_NE(copy.VERSIONSDATA(), v);
  // The copied version object must point to the copied check; if it kept the old owner, a
  // calculation on the copy would write its results into the original.
  EXPECT_EQ(copy.VERSIONSDATA()->Mother, &copy);
  EXPECT_EQ(copy.VERSIONSDATA()->Version, 26);
  EXPECT_EQ(MakeBBR25_28(25)->Version, 25);
  EXPECT_EQ(MakeBBR25_28(27)->Version, 27);
  EXPECT_EQ(MakeBBR25_28(28)->Version, 28);
  regulationVersionLinks() = saved;
}

}  // namespace bbr25_28_test
}  // namespace qn7::test

// ---- The shipped fuels ------------------------------------------------------------------------------

namespace qn7::test {
namespace bbr25_28_test {

// The names of the FUEL rows of a shipped heat-plant catalogue, in the file's order.
std::vector<std::string> ShippedFuelNames(const std::string& file) {
  // Read as raw bytes, since the text is converted from its code page only once a name has been
  // cut out. A file that cannot be opened yields an empty list, which the size check in the test
  // below reports.
  std::ifstream in(std::string(QN7_SOURCE_DIR) + "/data/HeatPlants/" + file, std::ios::binary);
  std::vector<std::string> names;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("FUEL*,", 0) != 0) continue;
    // The prefix is six characters long, so the search starts at the row number and finds the
    // comma that ends it.
    std::size_t at = line.find(',', 6);  // after the row number
    at = line.find_first_not_of(' ', at + 1);
    // A quoted name can contain commas, as the pellets name does, so it ends at the closing quote
    // and an unquoted one at the next comma.
    const bool quoted = line[at] == '"';
    if (quoted) ++at;
    const std::size_t end = line.find(quoted ? '"' : ',', at);
    // The file is in Windows-1252 while the carrier names are compared as UTF-8; without the
    // conversion names with å, ä or ö would not match.
    names.push_back(Cp1252ToUtf8(line.substr(at, end - at)));
  }
  return names;
}

TEST_F(Bbr25To28Test, ShippedFuelsReadTheCarrierOfTheirName) {
  // The user's factor n is 100 + n, so the answer shows the carrier a name reads.
  PE_Faktorer_Class& user = PrimaryEnergyFactors();
  user.UseStandard = 0;
  for (int n = 0; n <= 30; ++n) user.TAL(n) = 100.0f + static_cast<Single>(n);
  BBR25_28 v(28);
  struct Expected {
    const char* file;
    // Position i belongs to the i-th FUEL row. In the Swedish file rows 3, 6 and 8, counted from
    // 0, read carriers 2, 8 and 7. In the English file no name is a carrier's name, so all 20 read
    // carrier 0.
    std::vector<int> carriers;  // per FUEL row, from "no fuel" on
  };
  // Only the names that are carriers' names weigh as those carriers; every other fuel, the two
  // electricity mixes among them, reads carrier 0.
  const Expected shipped[] = {
      {"Data [Svenska].QN7HPData", {0, 0, 0, 2, 0, 0, 8, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"Data [English].QN7HPData", std::vector<int>(20, 0)},
  };
  for (const Expected& e : shipped) {
    SCOPED_TRACE(e.file);
    const std::vector<std::string> names = ShippedFuelNames(e.file);
    // Must stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(names.size(), e.carriers.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      SCOPED_TRACE(names[i]);
      // A fuel that is no carrier gives 100, the user's entry 0, so a name that began to match a
      // carrier by accident would show up as 101 or more.
      EXPECT_EQ(v.Primärenergifaktor(names[i]), 100.0f + static_cast<Single>(e.carriers[i]));
    }
  }
}

}  // namespace bbr25_28_test
}  // namespace qn7::test
