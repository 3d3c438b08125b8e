// The regulation version of 2020 on: its limits and markers, its factors per energy carrier
// (standard and own), its additions with their reasons, and the check it writes into its owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/codepage.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/pe_faktorer_class.h"
#include "model/supply/fuel_record.h"
#include "platform/message_box.h"
#include "regulation/versions/bbr29.h"
#include "support/error_number.h"
#include "support/file_bytes.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace bbr29_test {

using test::ErrorNumberOf;

// Versions below 29 get a null object from this link. From 29 on the number is passed along,
// though the object made reports 29 whichever number it was given.
std::unique_ptr<BBRVersionData> MakeFrom29(Integer version) {
  return version >= 29 ? MakeBBR29(version) : nullptr;
}

// A check whose version objects from 29 on are BBR29's; the link is restored afterwards.
class BBR29Test : public test::StateTest {
 protected:
  // The link has to be in place before SetVersion asks for an object. Version is set beside it so
  // that the check and its object agree on the number.
  void SetUp() override {
    test::StateTest::SetUp();
    saved_ = regulationVersionLinks();
    regulationVersionLinks().Create = &MakeFrom29;
    check_ = std::make_unique<BBR_Class>();
    check_->Version = 29;
    check_->SetVersion(29);
    v_ = dynamic_cast<BBR29*>(check_->VERSIONSDATA());
    ASSERT_NE(v_, nullptr);
  }
  // The check is destroyed before the link and the shared state go back, so nothing it refers to
  // is reset under it.
  void TearDown() override {
    check_.reset();
    regulationVersionLinks() = saved_;
    test::StateTest::TearDown();
  }

  // A multi-dwelling building of normal size, not electrically heated, at Fgeo 1.
  BBR_Class& MultiDwelling(Single atemp) {
    // Returns the fixture's own check and not a new one. Fields not set here, the air flows among
    // them, keep what an earlier call or loop round left in them.
    BBR_Class& m = *check_;
    // Read the code by digits: 2 for multi-dwelling, 1 for normal size, 0 for not electrically
    // heated.
    m.Byggnads_Kod = 210;
    m.zon = 0;
    m.Primärenergifaktor_Ort = 1.0f;
    // 30 m² is below the 35 m² at which flats become too large for the air-flow addition, so the
    // tests get that addition unless they change something else.
    m.Atemp_LägenhetMax = 30.0f;
    // The floor area is shared building input, not a field of the check. Calc takes Atemp from
    // there.
    Bv().Bv_Totalyta = atemp;
    return m;
  }

  RegulationVersionLinks saved_;
  std::unique_ptr<BBR_Class> check_;
  // Points at the object behind check_ and is not owned here; it is of no use after the check has
  // been reset.
  BBR29* v_ = nullptr;
};

// ---- The object ------------------------------------------------------------------------------

TEST_F(BBR29Test, EveryObjectIsTheVersion29ClassWithItsNamesAndNoZones) {
  // Whatever number is asked for, the object answers version 29 and the same name, so code that
  // needs the year asked for must take it from the check and not from here.
  for (Integer version : {29, 30, 31, 33}) {
    const auto object = MakeBBR29(version);
    EXPECT_EQ(object->Namn, "SVERIGE BBR 29(2020)") << version;
    EXPECT_EQ(object->Version, 29) << version;
    EXPECT_EQ(object->MinZon, 0);
    EXPECT_EQ(object->MaxZon, 0);
    EXPECT_TRUE(object->BBRTEXTEXIST);
  }
  // The version has no zones, so the range is 0 to 0 and even a meaningless name gives a number.
  // Numbers without a name of their own get a fallback text with the number in it.
  EXPECT_EQ(v_->ZonNr("whatever"), 4);
  EXPECT_EQ(v_->ZonNamn(3), "III");
  EXPECT_EQ(v_->ZonNamn(5), "klimatzon:5");
  EXPECT_EQ(v_->BuildNr(), 3);
  // Building names count from 1 here, whereas Byggnads_Index in the check counts from 0. Passing
  // the index on without adding 1 would give the name of the type before, or the fallback text for
  // 0.
  EXPECT_EQ(v_->BuildNamn(1), "Småhus");
  EXPECT_EQ(v_->BuildNamn(2), "Flerbostadshus");
  EXPECT_EQ(v_->BuildNamn(3), "Lokal");
  EXPECT_EQ(v_->BuildNamn(0), "Byggnadstyp:0");
}

// Creating an object used to set the user's own factor of electricity to 1.8; own values stay.
TEST_F(BBR29Test, CreatingAnObjectLeavesTheUsersOwnFactorsAlone) {
  // The user's own factors are shared by the whole program. Both ways of making an object are
  // tried, directly and through SetVersion, and neither may write to that table.
  PE_Faktorer_Class& own = PrimaryEnergyFactors();
  own.TAL(1) = 1.23f;
  own.Vikt(1) = 0.5f;
  const auto direct = MakeBBR29(29);
  check_->SetVersion(30);
  check_->SetVersion(31);
  EXPECT_EQ(own.TAL(1), 1.23f);
  EXPECT_EQ(own.Vikt(1), 0.5f);
}

// The original is changed after the copy was taken. The copy must keep 2.0 and 50, which a clone
// that shared its factor table or its records with the original would not.
TEST_F(BBR29Test, ACloneHasTablesAndRecordsOfItsOwn) {
  v_->SetPrimärenergifaktor("El", 2.0f);
  v_->Begräns_Flöde_Energi_Atemp = 50.0f;
  const auto copy = v_->Clone();
  v_->SetPrimärenergifaktor("El", 3.0f);
  v_->Begräns_Flöde_Energi_Atemp = 0.0f;
  // The second argument 1 asks for the version's own table whatever the user has chosen. The name
  // is written as El and read as EL, since case does not count.
  EXPECT_EQ(copy->Primärenergifaktor("EL", 1), 2.0f);
  EXPECT_EQ(copy->Begräns_Flöde_Energi_Atemp, 50.0f);
  EXPECT_EQ(copy->BBRTEXT(5, 0), "Flerbostadshus");
}

// ---- Limits ----------------------------------------------------------------------------------

TEST_F(BBR29Test, LimitsByBuildingCaseCode) {
  // Zone and Fgeo are inputs that few rows depend on: Fgeo moves the power limit alone, and the
  // zone shows up in the markers alone.
  struct Case {
    Integer code, zone;
    Single fgeo;
    Single energy, power, u, leakage;
  };
  // 9999 means no requirement. Zone 2 beside code 111 changes none of its limits, while code 400
  // with zone 3 gives -(4000 + 2000 + 3) = -6003. The negative sign lets a marker be told from a
  // real limit.
  const Case cases[] = {
      {100, 0, 1.0f, 9999.0f, 9999.0f, 0.3f, 0.6f},
      {101, 0, 1.0f, 9999.0f, 9999.0f, 0.3f, 0.6f},
      {110, 0, 1.0f, 90.0f, 4.5f, 0.3f, 0.6f},
      {111, 2, 1.5f, 90.0f, 5.35f, 0.3f, 0.6f},   // 4.5 + 1.7 × 0.5
      {200, 0, 1.0f, 75.0f, 4.5f, 0.4f, 0.6f},    // 200 and 201 differ in leakage only
      {201, 0, 1.0f, 75.0f, 4.5f, 0.4f, 9.25f},
      {210, 0, 0.9f, 75.0f, 4.5f, 0.4f, 9.25f},   // Fgeo below 1 counts as 1
      {211, 0, 2.0f, 75.0f, 6.2f, 0.4f, 9.25f},   // 4.5 + 1.7
      {300, 0, 1.0f, 9999.0f, 9999.0f, 0.4f, 0.6f},
      {301, 0, 1.0f, 9999.0f, 9999.0f, 0.4f, 0.6f},
      {310, 0, 1.0f, 70.0f, 4.5f, 0.5f, 9.25f},
      {311, 0, 1.0f, 70.0f, 4.5f, 0.5f, 9.25f},
      // Markers: -(code + 1000) without the zone; -(10 × code + 2000 + zone); power 0.
      {400, 3, 1.0f, -1400.0f, 0.0f, -6003.0f, -6003.0f},
      {0, 0, 1.0f, -1000.0f, 0.0f, -2000.0f, -2000.0f},
      {112, 1, 1.0f, -1112.0f, 0.0f, -3121.0f, -3121.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BBR29::GetMaxPrimärenergital(c.code), c.energy) << c.code;
    // The power limit is calculated from Fgeo, so it is compared with a float tolerance. The other
    // three are table values or whole-number markers and must match exactly.
    EXPECT_FLOAT_EQ(BBR29::GetMaxInstalleradEffekt(c.code, c.fgeo), c.power) << c.code;
    EXPECT_EQ(v_->U_medel(c.code, c.zone), c.u) << c.code;
    EXPECT_EQ(BBR29::Luftläckage(c.code, c.zone), c.leakage) << c.code;
  }
  EXPECT_EQ(v_->U_medel(310, 0), 0.5f);
  EXPECT_EQ(v_->U_medel(201, 1), 0.4f);
}

TEST_F(BBR29Test, MarkersAreFormedIn16BitsAndOverflowAtTheEdge) {
  // Integer has 16 bits and ends at 32767, which this sum just reaches. One zone more gives 32768,
  // and that must raise error 6 and not wrap round to a number that looks like something else.
  EXPECT_EQ(v_->U_medel(3076, 7), -32767.0f);  // 30760 + 2000 + 7
  EXPECT_EQ(ErrorNumberOf([&] { v_->U_medel(3076, 8); }), 6);
  EXPECT_EQ(ErrorNumberOf([&] { BBR29::Luftläckage(3277, 0); }), 6);  // 10 × 3277 alone overflows
  // The energy marker adds 1000 to the code, so its last valid code is 31767: 31767 + 1000 =
  // 32767.
  EXPECT_EQ(BBR29::GetMaxPrimärenergital(31767), -32767.0f);
  EXPECT_EQ(ErrorNumberOf([&] { BBR29::GetMaxPrimärenergital(31768); }), 6);
}

// ---- Factors per carrier ---------------------------------------------------------------------

TEST_F(BBR29Test, StandardFactorsByCarrierNameWithUnknownNamesOnCarrierZero) {
  // With the standard chosen, calls without a second argument read the version's tables and not
  // the user's.
  PrimaryEnergyFactors().UseStandard = 1;
  struct Case {
    const char* name;
    Single primary, weight;
  };
  // A primary factor of 1.0 does not prove that a name was recognised: Gasol and the unknown
  // Stenkolstjära both have it, and the weights of 1.8 and 0 tell them apart. The empty name is
  // treated as unknown too.
  const Case cases[] = {
      {"El", 1.8f, 1.8f},
      {"fjärrvärme", 0.7f, 0.7f},  // compared upper-cased, Swedish letters too
      {"Fjärrkyla", 0.3f, 0.6f},
      {"BIOBRÄNSLE", 1.1f, 0.6f},
      {"Olja", 1.1f, 1.8f},
      {"Gas", 1.1f, 1.8f},
      {"Gasol", 1.0f, 1.8f},
      {"Pellets (lufttorkad, 1ton=1,5m³)", 1.0f, 1.8f},
      {"Flis, stjälpt mått färsk (50*2)", 1.0f, 1.8f},
      {"Kärnbränsle", 1.0f, 1.8f},
      {"Eldningsolja (E3)", 1.0f, 1.8f},
      {"Ved", 1.0f, 1.8f},
      {"Värme", 1.0f, 0.0f},
      {"Inget bränsle", 1.0f, 0.0f},
      {"Stenkolstjära", 1.0f, 0.0f},
      {"", 1.0f, 0.0f},
  };
  // Both lookups get the same spelling, so the name matching is tried once for the primary factors
  // and once for the weights.
  for (const Case& c : cases) {
    EXPECT_EQ(v_->Primärenergifaktor(c.name), c.primary) << c.name;
    EXPECT_EQ(v_->Viktningsfaktor(c.name), c.weight) << c.name;
  }
}

// Own weights are Vikt, not TAL: the two differ here on purpose.
TEST_F(BBR29Test, OwnFactorsAnswerUnlessTheStandardIsChosenOrAskedFor) {
  // Carriers 0, 2 and 22 get values that differ from the standard and from each other, so each
  // answer below shows which table and which carrier it came from.
  PE_Faktorer_Class& own = PrimaryEnergyFactors();
  own.TAL(2) = 0.9f;
  own.Vikt(2) = 1.1f;
  own.TAL(0) = 0.5f;
  own.Vikt(0) = 0.25f;
  own.TAL(22) = 3.0f;
  own.Vikt(22) = 4.0f;

  // With UseStandard at 0 the user's table answers, unless the call itself asks for the standard.
  // Fjärrvärme gives 0.9 as it stands and 0.7 with the argument 1. An unknown name reads carrier 0
  // in the user's table as well.
  own.UseStandard = 0;
  EXPECT_EQ(v_->Primärenergifaktor("Fjärrvärme"), 0.9f);
  EXPECT_EQ(v_->Viktningsfaktor("Fjärrvärme"), 1.1f);
  EXPECT_EQ(v_->Primärenergifaktor("Fjärrvärme", 1), 0.7f);
  EXPECT_EQ(v_->Viktningsfaktor("Fjärrvärme", 1), 0.7f);
  EXPECT_EQ(v_->Primärenergifaktor("okänt"), 0.5f);
  EXPECT_EQ(v_->Viktningsfaktor("okänt"), 0.25f);
  EXPECT_EQ(v_->PrimärenergifaktorNr(2, 0), 0.9f);
  EXPECT_EQ(v_->PrimärenergifaktorNr(2, 1), 0.7f);
  EXPECT_EQ(v_->ViktningsfaktorNr(2), 1.1f);
  EXPECT_EQ(v_->ViktningsfaktorNr(2, true), 0.7f);
  EXPECT_EQ(v_->PrimärenergifaktorNr(22, 0), 3.0f);
  EXPECT_EQ(v_->ViktningsfaktorNr(22), 4.0f);

  // The setting outranks the argument in this direction: with UseStandard at 1 even a call that
  // passes 0 gets the standard, so carrier 22 gives 1.0 and not 3.0.
  own.UseStandard = 1;
  EXPECT_EQ(v_->Primärenergifaktor("Fjärrvärme"), 0.7f);
  EXPECT_EQ(v_->ViktningsfaktorNr(2), 0.7f);
  EXPECT_EQ(v_->PrimärenergifaktorNr(22, 0), 1.0f);
  EXPECT_EQ(v_->ViktningsfaktorNr(22), 1.8f);
  own.UseStandard = 2;  // only 1 chooses the standard
  EXPECT_EQ(v_->ViktningsfaktorNr(2), 1.1f);
}

// The named carriers are numbers 1 to 22. Asking for number 0 gives 0.0, although an unknown name,
// which is filed under carrier 0, gives 1.0 from the standard table. Lookup by number and lookup
// by name are therefore not interchangeable for that carrier.
TEST_F(BBR29Test, CarrierNumbersOutsideTheNamedOnesGiveZero) {
  // The variable is used twice, as the user's setting and as the argument of the call, so both
  // tables are tried with each number.
  for (Integer own : {0, 1}) {
    PrimaryEnergyFactors().UseStandard = own;
    for (Integer n : {-1, 0, 23, 30, 31}) {
      EXPECT_EQ(v_->PrimärenergifaktorNr(n, own), 0.0f) << n;
      EXPECT_EQ(v_->ViktningsfaktorNr(n, own != 0), 0.0f) << n;
    }
  }
}

TEST_F(BBR29Test, WritesGoToTheVersionsTablesAndNoFuelWritesNothing) {
  // Written by name in lower case and read back by number: gasol is carrier 7. The 1 makes the
  // read go to the version's table, where the write went.
  v_->SetPrimärenergifaktor("gasol", 2.5f);
  EXPECT_EQ(v_->PrimärenergifaktorNr(7, 1), 2.5f);

  // The name for no fuel reads carrier 0 but must not write it. Otherwise the 9.0 would become the
  // factor of every unknown fuel.
  v_->SetPrimärenergifaktor("Inget bränsle", 9.0f);
  EXPECT_EQ(v_->Primärenergifaktor("okänt", 1), 1.0f);
  EXPECT_EQ(v_->Viktningsfaktor("okänt", 1), 0.0f);

  // Any other unknown name writes carrier 0, which every unknown name reads.
  v_->SetPrimärenergifaktor("Torv", 3.0f);
  EXPECT_EQ(v_->Primärenergifaktor("Halm", 1), 3.0f);
  EXPECT_EQ(v_->Primärenergifaktor("Inget bränsle", 1), 3.0f);
}

// The fuel names of the shipped heat-plant catalogues, as the standard tables read them: only
// names that are carriers' names count; every other fuel reads carrier 0 (weight 0).
TEST_F(BBR29Test, EveryShippedFuelNameReadsItsCarrierOrCarrierZero) {
  PrimaryEnergyFactors().UseStandard = 1;
  std::vector<std::string> names;
  for (const char* file : {"Data [Svenska].QN7HPData", "Data [English].QN7HPData"}) {
    // The catalogues are stored in code page 1252. Without the conversion a name such as
    // Fjärrvärme would not equal the UTF-8 text it is compared with below.
    const std::string text =
        Cp1252ToUtf8(test::ReadFile(std::string(QN7_SOURCE_DIR) + "/data/HeatPlants/" + file));
    ASSERT_FALSE(text.empty()) << file;
    std::size_t pos = 0;
    // The leading line break ties the match to the start of a row, so the same word further along
    // a line is not taken for a fuel.
    while ((pos = text.find("\nFUEL*,", pos)) != std::string::npos) {
      // Seven characters are matched: the line break, the five of the row mark and its comma.
      // Moving past them also keeps the next search from finding the same row again.
      pos += 7;
      const std::size_t nameStart = text.find(',', pos) + 2;  // after the number and its blank
      std::size_t nameEnd;
      std::string name;
      // A quoted name may have commas inside it, so it is read to the closing quote and not to the
      // next comma. With the opening quote at 10 and the closing one at 15, the length is 15 - 10
      // - 1 = 4, positions 11 to 14.
      if (text[nameStart] == '"') {
        nameEnd = text.find('"', nameStart + 1);
        name = text.substr(nameStart + 1, nameEnd - nameStart - 1);
      } else {
        nameEnd = text.find(',', nameStart);
        name = text.substr(nameStart, nameEnd - nameStart);
      }
      names.push_back(name);
    }
  }
  // The count covers both files together. It guards the loop below, which would pass without
  // testing anything if the reading above found no rows.
  ASSERT_EQ(names.size(), 40u);
  int matched = 0;
  // The catalogue name is looked up as it stands, without the step through RegulationCarrier that
  // the next test takes. That is why most fuels end on carrier 0 here.
  for (const std::string& name : names) {
    const Single weight = v_->Viktningsfaktor(name);
    const Single primary = v_->Primärenergifaktor(name);
    if (name == "Fjärrvärme") {
      EXPECT_EQ(weight, 0.7f);
      EXPECT_EQ(primary, 0.7f);
      ++matched;
    } else if (name == "Gasol" || name == "Naturgas") {
      EXPECT_EQ(weight, 1.8f) << name;
      EXPECT_EQ(primary, 1.0f) << name;
      ++matched;
    } else {
      EXPECT_EQ(BBR29::CarrierOf(name), 0) << name;
      EXPECT_EQ(weight, 0.0f) << name;
      EXPECT_EQ(primary, 1.0f) << name;
    }
  }
  // Without this count the test could pass with the known names missing from the files or spelt
  // differently, since the last branch would then take every row.
  EXPECT_EQ(matched, 3);
}

// What each shipped fuel is, by its row: the carrier the regulation gives that kind of fuel,
// and so its weight under this version. A renewable fuel on a gas or oil row, or a name that
// is a fossil carrier's, would weigh a biofuel as fossil (1.8 in place of 0.6).
TEST_F(BBR29Test, EveryShippedFuelCountsAsTheCarrierOfWhatItIs) {
  PrimaryEnergyFactors().UseStandard = 1;
  // Fuels with a carrier of their own name keep it (Naturgas is NATURGAS, Natural gas is GAS):
  // the weight is what must follow the kind of fuel.
  struct Expected {
    // The row number in the catalogue. It is searched for in the file and also handed to
    // RegulationCarrier with the name.
    Integer nr;
    Single weight;  // 0.6 renewable, 0.7 district heating, 1.8 electricity and fossil
  };
  const Expected expected[] = {
      {2, 0.7f},  {3, 1.8f},  {4, 1.8f},  {5, 1.8f},  {6, 0.6f},  {7, 1.8f},  {8, 1.8f},  {9, 0.6f},  {10, 0.6f},
      {11, 0.6f}, {12, 1.8f}, {13, 1.8f}, {14, 1.8f}, {15, 1.8f}, {16, 1.8f}, {17, 1.8f}, {18, 0.6f},
  };
  for (const char* file : {"Data [Svenska].QN7HPData", "Data [English].QN7HPData"}) {
    const std::string text = Cp1252ToUtf8(test::ReadFile(std::string(QN7_SOURCE_DIR) + "/data/HeatPlants/" + file));
    for (const Expected& e : expected) {
      // The comma after the number is part of the search, as 1 would otherwise match the rows from
      // 10 on as well.
      const std::string row = "\nFUEL*, " + std::to_string(e.nr) + ", ";
      const std::size_t at = text.find(row);
      ASSERT_NE(at, std::string::npos) << file << " " << e.nr;
      const std::size_t start = at + row.size();
      const bool quoted = text[start] == '"';
      // Both ends depend on the quote: a quoted name starts one character later and ends at the
      // closing quote, which is why the length below loses one.
      const std::size_t end = quoted ? text.find('"', start + 1) : text.find(',', start);
      PrimEnergyDataFuel fuel;
      fuel.nr = e.nr;
      fuel.Name = text.substr(quoted ? start + 1 : start, end - start - (quoted ? 1 : 0));
      // The fuel record is first turned into a carrier name, and the weight is then looked up by
      // that name. A wrong weight can thus come from either step, so the message prints the fuel
      // and the carrier.
      const std::string carrier = BBR_Class::RegulationCarrier(fuel);
      EXPECT_EQ(v_->Viktningsfaktor(carrier), e.weight) << file << " " << fuel.Name << " " << carrier;
      // Fjärrkyla also weighs 0.6, so the weight alone would not show that a renewable fuel landed
      // on the right carrier. Its name is compared too.
      if (e.weight == 0.6f) {
        EXPECT_EQ(carrier, "BIOBRÄNSLE") << file << " " << fuel.Name;
      }
    }
  }
}

// ---- Additions -------------------------------------------------------------------------------

TEST_F(BBR29Test, ExcessAreaAndFlow) {
  // The excess area counts from 130 m² and is 0 at the boundary itself: 200 - 130 = 70.
  EXPECT_EQ(BBR29::Get_ÖverArea(130.0f), 0.0f);
  EXPECT_EQ(BBR29::Get_ÖverArea(200.0f), 70.0f);
  // The excess flow counts from 0.35. The flag 1 first limits the flow to 1.0, so 1.2 gives 1.0 -
  // 0.35 = 0.65, and without the cap 1.2 - 0.35 = 0.85.
  EXPECT_EQ(BBR29::Get_ÖverLuftflöde(0.35f, 1), 0.0f);
  EXPECT_FLOAT_EQ(BBR29::Get_ÖverLuftflöde(1.2f, 1), 0.65f);
  EXPECT_FLOAT_EQ(BBR29::Get_ÖverLuftflöde(1.2f, 0), 0.85f);
  EXPECT_FLOAT_EQ(BBR29::Get_ÖverLuftflöde(1.2f, -1), 0.85f);  // only the flag 1 caps
}

TEST_F(BBR29Test, AreaAdditionToThePowerLimitGrowsWithFgeo) {
  // The reason is 0 when the addition is granted and -130 when the area is not above 130 m².
  struct Case {
    Single fgeo, atemp, addition, reason;
  };
  const Case cases[] = {
      {1.0f, 130.0f, 0.0f, -130.0f},
      {1.0f, 230.0f, 2.5f, 0.0f},   // 0.025 × 100
      {1.5f, 230.0f, 3.5f, 0.0f},   // (0.025 + 0.02 × 0.5) × 100
      {0.8f, 230.0f, 2.5f, 0.0f},   // below 1 counts as 1
  };
  for (const Case& c : cases) {
    // Fgeo is not an argument of the addition. The version object takes it from its owner during
    // Calc, so Calc has to run after the factor is changed and before the direct call.
    check_->Primärenergifaktor_Ort = c.fgeo;
    Bv().Bv_Totalyta = c.atemp;
    check_->Byggnads_Kod = 110;
    v_->Calc();
    // Code 300 has no power requirement, and still the addition is worked out when asked for
    // directly. Leaving it out for such buildings is the business of Calc.
    EXPECT_FLOAT_EQ(v_->Get_TillLägg_Area_Effekt(300, c.atemp), c.addition) << c.fgeo << " " << c.atemp;
    EXPECT_EQ(v_->Begräns_Area_Effekt_Atemp, c.reason);
    // The version object records the inputs of the latest call beside the reason. 300 and not 110
    // shows that the direct call overwrote what Calc had left.
    EXPECT_EQ(v_->Begräns_Area_Effekt_Value_ATemp, c.atemp);
    EXPECT_EQ(v_->Begräns_Area_Effekt_Value_Byggnads_Kod, 300.0f);
  }
  // Even 400 m² gives no addition to the energy limit, but the inputs are recorded as for the
  // other additions.
  EXPECT_EQ(v_->Get_TillLägg_Area_Energi(210, 5.0f, 400.0f), 0.0f);
  EXPECT_EQ(v_->Begräns_Area_Energi_Value_ATemp, 400.0f);
  EXPECT_EQ(v_->Begräns_Area_Energi_Value_Byggnads_Kod, 210.0f);
}

TEST_F(BBR29Test, FlowAdditionToTheEnergyLimitAndItsReasons) {
  // After the expected addition come four reasons. 0 means that the condition did not stand in the
  // way; otherwise the field holds 1 for the building type, or the bound that was not met.
  struct Case {
    Integer code;
    Single q, area, flat;
    Single addition, type, areaReason, flowReason, flatReason;
  };
  // The bounds themselves do not qualify: an area of 50, a flow of 0.35 and flats of 35 m² each
  // give a reason. All conditions are examined and not just the first, so 211 reports area, flow
  // and flats together. Premises skip area and flats: 310 gets 6 with 10 m² and flats of 99.
  const Case cases[] = {
      {210, 0.6f, 200.0f, 30.0f, 10.0f, 0, 0, 0, 0},           // 40 × 0.25
      {201, 1.4f, 200.0f, 30.0f, 26.0f, 0, 0, 0, 0},           // counted as 1.0: 40 × 0.65
      {210, 0.6f, 50.0f, 30.0f, 0.0f, 0, 50.0f, 0, 0},         // area at most 50
      {200, 0.3f, 200.0f, 35.0f, 0.0f, 0, 0, 0.35f, -35.0f},   // no excess, flats too large
      {211, 0.35f, 40.0f, 40.0f, 0.0f, 0, 50.0f, 0.35f, -35.0f},
      {310, 0.5f, 10.0f, 99.0f, 6.0f, 0, 0, 0, 0},             // premises: flow only, 40 × 0.15
      {311, 0.2f, 500.0f, 10.0f, 0.0f, 0, 0, 0.35f, 0},
      {110, 0.9f, 200.0f, 30.0f, 0.0f, 1.0f, 0, 0, 0},         // no air-flow addition for the type
      {300, 0.9f, 200.0f, 30.0f, 0.0f, 1.0f, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(v_->Get_TillLägg_Flöde_Energi(c.code, c.q, c.area, c.flat), c.addition, 1e-5) << c.code << " " << c.q;
    EXPECT_EQ(v_->Begräns_Flöde_Energi_Hustyp, c.type) << c.code;
    EXPECT_EQ(v_->Begräns_Flöde_Energi_Atemp, c.areaReason) << c.code;
    EXPECT_EQ(v_->Begräns_Flöde_Energi_Flöde, c.flowReason) << c.code;
    EXPECT_EQ(v_->Begräns_Flöde_Energi_Lägenhet, c.flatReason) << c.code;
    // The four inputs are kept as given. The flow of 1.4 is recorded as 1.4 although the addition
    // counts it as 1.0.
    EXPECT_EQ(v_->Begräns_Flöde_Energi_Value_Byggnads_Kod, static_cast<Single>(c.code));
    EXPECT_EQ(v_->Begräns_Flöde_Energi_Value_Flöde, c.q);
    EXPECT_EQ(v_->Begräns_Flöde_Energi_Value_ATemp, c.area);
    EXPECT_EQ(v_->Begräns_Flöde_Energi_Value_Lägenhet, c.flat);
  }
}

TEST_F(BBR29Test, FlowAdditionToThePowerLimitUsesTheWholeFlowAndFgeo) {
  struct Case {
    Single fgeo;
    Integer code;
    Single q, atemp, flat;
    Single addition, type, areaReason, flowReason, flatReason;
  };
  // Unlike the energy addition this one is multiplied by the area, and its coefficient grows with
  // Fgeo, from 0.022 at 1.0 to 0.032 at 1.5. Premises are again judged on flow alone: 311 gets its
  // addition with just 20 m².
  const Case cases[] = {
      {1.0f, 210, 1.4f, 200.0f, 30.0f, 4.62f, 0, 0, 0, 0},    // 0.022 × 1.05 × 200, not capped
      {1.5f, 210, 1.4f, 200.0f, 30.0f, 6.72f, 0, 0, 0, 0},    // 0.032 × 1.05 × 200
      {1.0f, 200, 0.6f, 40.0f, 35.0f, 0.0f, 0, 50.0f, 0, -35.0f},
      {1.0f, 310, 0.35f, 400.0f, 0.0f, 0.0f, 0, 0, 0.35f, 0},
      {1.0f, 311, 0.45f, 20.0f, 99.0f, 0.044f, 0, 0, 0, 0},   // 0.022 × 0.1 × 20
      {1.0f, 100, 2.0f, 400.0f, 10.0f, 0.0f, 1.0f, 0, 0, 0},
  };
  for (const Case& c : cases) {
    check_->Primärenergifaktor_Ort = c.fgeo;
    v_->Calc();  // takes Fgeo from the owner
    EXPECT_NEAR(v_->Get_TillLägg_Flöde_Effekt(c.code, c.q, c.atemp, c.flat), c.addition, 1e-5) << c.code;
    EXPECT_EQ(v_->Begräns_Flöde_Effekt_Hustyp, c.type) << c.code;
    EXPECT_EQ(v_->Begräns_Flöde_Effekt_Atemp, c.areaReason) << c.code;
    EXPECT_EQ(v_->Begräns_Flöde_Effekt_Flöde, c.flowReason) << c.code;
    EXPECT_EQ(v_->Begräns_Flöde_Effekt_Lägenhet, c.flatReason) << c.code;
    EXPECT_EQ(v_->Begräns_Flöde_Effekt_Value_Byggnads_Kod, static_cast<Single>(c.code));
    EXPECT_EQ(v_->Begräns_Flöde_Effekt_Value_Flöde, c.q);
    EXPECT_EQ(v_->Begräns_Flöde_Effekt_Value_ATemp, c.atemp);
    EXPECT_EQ(v_->Begräns_Flöde_Effekt_Value_Lägenhet, c.flat);
  }
}

// ---- The check -------------------------------------------------------------------------------

// Atemp 150 m² (20 above 130), mean flow 0.6 and 0.6 at the design temperature, flats of 30 m².
TEST_F(BBR29Test, CalcWritesLimitsAdditionsAndVerdictsIntoTheOwner) {
  BBR_Class& m = MultiDwelling(150.0f);
  // The two flows feed different limits: the mean flow goes to the energy addition, and the flow
  // at the design temperature goes to the power addition.
  m.Luftflöde_ÄrVärde = 0.6f;
  m.Luftflöde_DVUT_ÄrVärde = 0.6f;
  m.UM_Ärvärde = 0.4f;
  m.SpecifikEnergi_ÄrVärde = 85.0f;
  v_->Calc();

  // The limits without additions are kept in fields of their own, so the base of 75 can still be
  // read after SpecifikEnergi_Max has been raised.
  EXPECT_EQ(m.SpecifikEnergi_Max_UtanTillägg, 75.0f);
  EXPECT_EQ(m.UM_Max, 0.4f);
  EXPECT_TRUE(m.UM_Godkänd);  // equal passes
  EXPECT_EQ(m.Effekt_MaxInstallerad_UtanTillägg, 4.5f);
  EXPECT_EQ(m.Luftläckage_Max, 9.25f);
  EXPECT_EQ(m.A_Temp_ÖverGräns, 20.0f);
  EXPECT_FLOAT_EQ(m.Luftflöde_Övergräns, 0.25f);
  EXPECT_FLOAT_EQ(m.Luftflöde_DVUT_Övergräns, 0.25f);
  // The energy addition's area condition is on Atemp (150), not on the 20 m² above 130.
  EXPECT_NEAR(m.TillLägg_Flöde_Energi, 10.0f, 1e-5);
  EXPECT_EQ(v_->Begräns_Flöde_Energi_Value_ATemp, 150.0f);
  EXPECT_EQ(v_->Begräns_Flöde_Energi_Atemp, 0.0f);
  EXPECT_EQ(m.TillLägg_Area_Energi, 0.0f);
  EXPECT_NEAR(m.TillLägg_Flöde_Effekt, 0.825f, 1e-5);  // 0.022 × 0.25 × 150
  EXPECT_NEAR(m.TillLägg_Area_Effekt, 0.5f, 1e-5);     // 0.025 × 20
  // The owner holds each flow addition in two places, and both must carry the same figure after a
  // check.
  EXPECT_NEAR(m.Luftflöde_Tillskott, 10.0f, 1e-5);
  EXPECT_NEAR(m.Luftflöde_DVUT_tillskott, 0.825f, 1e-5);
  // Base, flow and area add up: 4.5 + 0.825 + 0.5 = 5.825. The energy limit is 75 + 10 = 85, with
  // nothing for the area.
  EXPECT_NEAR(m.Effekt_MaxInstallerad, 5.825f, 1e-5);
  EXPECT_NEAR(m.SpecifikEnergi_Max, 85.0f, 1e-5);
  EXPECT_EQ(m.Kylmultiplikator_Eluppvärmd, 1.0f);
  EXPECT_EQ(m.Kylmultiplikator_EjEluppvärmd, 1.875f);
  EXPECT_EQ(v_->Fgeo(), 1.0f);
}

// Only the mean flow's excess is capped at 0.65; the energy addition counts the flow up to 1.0.
TEST_F(BBR29Test, TheExcessOfTheMeanFlowIsCappedAndTheDesignFlowsIsNot) {
  BBR_Class& m = MultiDwelling(200.0f);
  // Both flows get the same 1.4, so the cap is the one thing that can make the two excesses
  // differ: 1.0 - 0.35 against 1.4 - 0.35.
  m.Luftflöde_ÄrVärde = 1.4f;
  m.Luftflöde_DVUT_ÄrVärde = 1.4f;
  v_->Calc();
  EXPECT_FLOAT_EQ(m.Luftflöde_Övergräns, 0.65f);
  EXPECT_FLOAT_EQ(m.Luftflöde_DVUT_Övergräns, 1.05f);
  EXPECT_NEAR(m.TillLägg_Flöde_Energi, 26.0f, 1e-5);   // 40 × 0.65
  EXPECT_NEAR(m.TillLägg_Flöde_Effekt, 4.62f, 1e-5);   // 0.022 × 1.05 × 200
}

TEST_F(BBR29Test, CalcVerdictsLetEqualityPass) {
  BBR_Class& m = MultiDwelling(100.0f);
  // Replaces the 210 that the helper has just set. The order matters, since the helper would write
  // 210 over it.
  m.Byggnads_Kod = 310;  // 70 kWh/m², 4.5 kW, 0.5 W/m²K; no additions at 100 m² and no flow
  struct Case {
    Single energy, power, u;
    bool energyOk;
    // The power verdict is a number and not a bool in the owner: -1 for passed and 0 for failed.
    // Code that compares it with 1 would miss a pass.
    Single powerOk;
    bool uOk;
  };
  // On the limit, just above it and just below. The three limits 70, 4.5 and 0.5 are exact in
  // binary, so equality is not left to rounding. The last case follows a failure and shows that
  // the verdicts are set again each time.
  const Case cases[] = {
      {70.0f, 4.5f, 0.5f, true, -1.0f, true},
      {70.01f, 4.51f, 0.51f, false, 0.0f, false},
      {69.99f, 4.49f, 0.49f, true, -1.0f, true},
  };
  for (const Case& c : cases) {
    m.SpecifikEnergi_ÄrVärde = c.energy;
    m.Effekt_ÄrVärde = c.power;
    m.UM_Ärvärde = c.u;
    v_->Calc();
    EXPECT_EQ(m.Energi_Ok, c.energyOk) << c.energy;
    EXPECT_EQ(m.Effekt_MaxInstallerad_Godkänd, c.powerOk) << c.power;
    EXPECT_EQ(m.UM_Godkänd, c.uOk) << c.u;
  }
}

// The owner's flow additions used to be multiplied by their stored values on every check.
TEST_F(BBR29Test, RepeatedChecksGiveTheSameFlowAdditions) {
  BBR_Class& m = MultiDwelling(200.0f);
  m.Luftflöde_ÄrVärde = 0.6f;
  m.Luftflöde_DVUT_ÄrVärde = 0.85f;
  // Calc has to assign these fields and not build on them. Multiplied by the stale 3, the addition
  // of 10 would come out as 30 in the first round and grow in the next.
  m.Luftflöde_Tillskott = 3.0f;  // a stale value from elsewhere
  m.Luftflöde_DVUT_tillskott = 7.0f;
  for (int i = 0; i < 3; ++i) {
    v_->Calc();
    EXPECT_NEAR(m.Luftflöde_Tillskott, 10.0f, 1e-5) << i;       // 40 × 0.25
    EXPECT_NEAR(m.Luftflöde_DVUT_tillskott, 2.2f, 1e-5) << i;   // 0.022 × 0.5 × 200
    // The limit is built anew from its base each time, 75 + 10, so repeated checks do not pile
    // additions on top of each other.
    EXPECT_NEAR(m.SpecifikEnergi_Max, 85.0f, 1e-5) << i;
  }
}

// A limit of 9999 is no requirement: nothing is added to it, the area addition included.
TEST_F(BBR29Test, NoRequirementGetsNoAdditions) {
  // The codes with no energy or power requirement. At 300 m² the area is 170 above the bound, so
  // an area addition that was not held back would show up as 0.025 × 170 = 4.25 on top of 9999.
  for (Integer code : {100, 101, 300, 301}) {
    BBR_Class& m = MultiDwelling(300.0f);
    m.Byggnads_Kod = code;
    m.Luftflöde_ÄrVärde = 0.9f;
    m.Luftflöde_DVUT_ÄrVärde = 0.9f;
    v_->Calc();
    EXPECT_EQ(m.SpecifikEnergi_Max, 9999.0f) << code;
    EXPECT_EQ(m.Effekt_MaxInstallerad, 9999.0f) << code;
    EXPECT_EQ(m.TillLägg_Area_Effekt, 0.0f) << code;
    EXPECT_EQ(m.TillLägg_Flöde_Effekt, 0.0f) << code;
    EXPECT_EQ(m.Luftflöde_DVUT_tillskott, 0.0f) << code;
    EXPECT_EQ(m.TillLägg_Flöde_Energi, 0.0f) << code;
  }
  // A house with a requirement still gets the area addition: 4.5 + 0.025 × 170.
  BBR_Class& m = MultiDwelling(300.0f);
  // The flows of 0.9 from the loop are still in the check, but a house gets no air-flow addition,
  // so the area part alone raises the limit.
  m.Byggnads_Kod = 110;
  v_->Calc();
  EXPECT_NEAR(m.Effekt_MaxInstallerad, 8.75f, 1e-5);
}

TEST_F(BBR29Test, FgeoRaisesThePowerLimitAndItsAdditionsOnlyAboveOne) {
  struct Case {
    Single fgeo, limit;
  };
  const Case cases[] = {
      {0.8f, 7.0f},    // 4.5 + 0.025 × 100
      {1.0f, 7.0f},
      {1.5f, 8.85f},   // 4.5 + 0.85 + (0.025 + 0.01) × 100
      {2.0f, 10.7f},   // 4.5 + 1.7 + (0.025 + 0.02) × 100
  };
  for (const Case& c : cases) {
    // 230 m² is 100 above the bound, which makes the area part easy to read: at Fgeo 1.5 it is
    // 0.035 × 100 = 3.5, and 4.5 + 0.85 + 3.5 = 8.85.
    BBR_Class& m = MultiDwelling(230.0f);
    m.Byggnads_Kod = 111;
    m.Primärenergifaktor_Ort = c.fgeo;
    v_->Calc();
    // Fgeo is stored as given, 0.8 included. Raising it to at least 1 happens where the limit and
    // the additions are calculated, so a reader of Fgeo() can see a value below 1.
    EXPECT_EQ(v_->Fgeo(), c.fgeo);
    EXPECT_NEAR(m.Effekt_MaxInstallerad, c.limit, 1e-5) << c.fgeo;
    EXPECT_EQ(m.SpecifikEnergi_Max, 90.0f) << c.fgeo;  // the energy limit does not move
  }
}

TEST_F(BBR29Test, TheCodeOutsideTheTablesKeepsItsMarkers) {
  BBR_Class& m = MultiDwelling(100.0f);
  m.Byggnads_Kod = 400;
  m.zon = 3;
  v_->Calc();
  // The marker must come out the same with and without additions. Anything added to it would make
  // a different number, and the code could no longer be read back from it.
  EXPECT_EQ(m.SpecifikEnergi_Max_UtanTillägg, -1400.0f);
  EXPECT_EQ(m.SpecifikEnergi_Max, -1400.0f);
  EXPECT_EQ(m.Effekt_MaxInstallerad_UtanTillägg, 0.0f);
  EXPECT_EQ(m.UM_Max, -6003.0f);
  EXPECT_EQ(m.Luftläckage_Max, -6003.0f);
}

TEST_F(BBR29Test, AutomaticRulesActOnTheNextCheck) {
  SVEBY16_DataClass& sites = MyClimate().D();
  // The 3 is the zone of this site, and the automatic rule is expected to copy it into the check.
  sites.SetData(1, "Zon tre", 60.f, 15.f, "Län", 3, 1.2f, 0, "unset", "unset");
  projectInput().SVEBY16 = sites.NrOfSite;

  BBR_Class& m = MultiDwelling(50.0f);
  m.Effekt_ÄrVärde = 0.5f;
  m.zon = 0;
  // Calc takes its limits first and applies the automatic rules afterwards, so what these set
  // comes into play at the next check.
  v_->Calc();
  EXPECT_EQ(m.ElUppvärmt, 0);     // 0.5 kW / 50 m² = 10 W/m², not above 10
  EXPECT_EQ(m.NormalStorlek, 0);  // 50 m² is small
  EXPECT_EQ(m.zon, 3);
  EXPECT_EQ(m.Byggnads_Kod, 210);  // the limits of this check were taken with the old code

  // 0.02 kW is above 0.01 kW but 0.4 W/m²: the rule is per m² Atemp.
  m.Effekt_ÄrVärde = 0.02f;
  // Half a square metre above the 50 that counted as small is enough to make the building
  // normal-sized again.
  Bv().Bv_Totalyta = 50.5f;
  v_->Calc();
  EXPECT_EQ(m.ElUppvärmt, 0);
  EXPECT_EQ(m.NormalStorlek, 1);
  m.Effekt_ÄrVärde = 0.51f;  // 0.51 / 50.5 = 10.1 W/m²
  v_->Calc();
  EXPECT_EQ(m.ElUppvärmt, 1);

  // With the three switches off, the next check must leave the values alone. 0 kW and 10 m² would
  // otherwise turn both flags to 0, and the site would move zone 1 back to 3.
  m.ElUppvärmt_Auto = 0;
  m.NormalStorlek_Auto = 0;
  m.Zon_Auto = 0;
  m.Effekt_ÄrVärde = 0.0f;
  Bv().Bv_Totalyta = 10.0f;
  m.zon = 1;
  v_->Calc();
  EXPECT_EQ(m.ElUppvärmt, 1);
  EXPECT_EQ(m.NormalStorlek, 1);
  EXPECT_EQ(m.zon, 1);

  // Without a standard site the zone stays.
  m.Zon_Auto = 1;
  // 0 selects no site. The zone rule is on again, so the zone stays at 1 for lack of a site and
  // not because of the switch.
  projectInput().SVEBY16 = 0;
  v_->Calc();
  EXPECT_EQ(m.zon, 1);
}

TEST_F(BBR29Test, WithoutAnOwnerTheCheckSaysSoAndDoesNothing) {
  // Must exist before Calc runs, so that the message is recorded here and no real box waits for an
  // answer.
  ScriptedMessageBoxes boxes;
  BBR29 orphan;
  orphan.Calc();
  ASSERT_EQ(boxes.Prompts(), std::vector<std::string>{"I have no parent!"});
  EXPECT_EQ(boxes.Records()[0].buttons, vbOKOnly);
  // Fgeo still has its starting value, which shows that the check stopped before it took anything
  // from an owner.
  EXPECT_EQ(orphan.Fgeo(), 0.0f);
}

TEST_F(BBR29Test, AnOverflowingAdditionRaisesTheOverflowError) {
  // The largest Single is about 3.4e38. The area itself still fits, but the power addition comes
  // to roughly 6.6e38 and must raise error 6, not pass infinity on into the limit.
  BBR_Class& m = MultiDwelling(3.0e38f);
  m.Luftflöde_DVUT_ÄrVärde = 100.0f;  // 0.022 × 99.65 × 3e38 is beyond a Single
  EXPECT_EQ(ErrorNumberOf([&] { v_->Calc(); }), 6);
}

}  // namespace bbr29_test
}  // namespace qn7
