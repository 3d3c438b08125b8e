/*
 * Pins down how BBR_Class answers before any calculation has run: which version object is active,
 * what its name tables say, and how its shares and air flows come out. Cases build a check, set
 * public fields or fill the shared result, run and balance tables, then call one method and
 * compare. The Version field and the active version object are separate state, and several cases
 * depend on the two being able to differ. Failures are expected either as a message box prompt or
 * as an error number, depending on the method.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/file_io.h"
#include "runtime/locale_signs.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/fuel_record.h"
#include "model/supply/heat_catalogue.h"
#include "platform/message_box.h"
#include "support/error_number.h"
#include "support/fake_regulation_version.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;
using test::FakeRegulationVersion;
using test::FakeVersionLink;

// Googletest builds a new fixture for each test, so links, recorded prompts and base state begin
// afresh every time. Prompts land in boxes_, which lets a test demand an exact list, including an
// empty one.
class CheckObjectTest : public test::StateTest {
 protected:
  FakeVersionLink link_;
  ScriptedMessageBoxes boxes_;
};

// ---- Creation and the choice of the version object ----

TEST_F(CheckObjectTest, ANewObjectReports26WhileTheVersion28ObjectIsActive) {
  BBR_Class check;
  // The field says 26 while the active object is the one for StartVersion, 28. Code that needs the
  // rules in force must therefore ask VERSIONSDATA() and not read Version.
  EXPECT_EQ(check.Version, 26);
  EXPECT_EQ(check.StartVersion, 28);
  ASSERT_NE(check.VERSIONSDATA(), nullptr);
  EXPECT_EQ(check.VERSIONSDATA()->Version, 28);
  EXPECT_EQ(check.StartVersionObject(), check.VERSIONSDATA());
  // Mother is the object's way back to its check, so it has to point at the check that owns the
  // selection.
  EXPECT_EQ(check.VERSIONSDATA()->Mother, &check);
  EXPECT_EQ(check.Primärenergifaktor_Ort, 1.0001f);
  EXPECT_EQ(check.Byggnads_Index, 1);
  EXPECT_EQ(check.zon, 1);
  EXPECT_EQ(check.Byggnad(), 0);
  for (Integer flag : {check.Zon_Auto, check.ElUppvärmt_Auto, check.NormalStorlek_Auto,
                       check.Effekt_MaxInstallerad_Auto, check.Luftflöde_Auto, check.Luftflöde_DVUT_Auto})
    EXPECT_EQ(flag, 1);
  EXPECT_EQ(check.Fastighetsel_Sort, 0);
  EXPECT_EQ(check.SpecifikEnergi_ÄrVärde, 0.0f);
  EXPECT_FALSE(check.Energi_Ok);
  EXPECT_EQ(check.TillLägg_Area_Effekt, 0.0f);
  EXPECT_EQ(check.Solceller_ÄrVärde, 0.0f);
}

TEST_F(CheckObjectTest, SetVersionChoosesTheObjectOfTheVersionsClass) {
  BBR_Class check;
  struct Case {
    Integer version;
    Integer objectVersion;
  };
  // One object can serve several versions: 16 to 18 share the first, 19 to 21 the next, 22 to 24
  // the next, 25 to 30 have one each, and 31 to 33 share the last. Version 15 also falls to the
  // object of 16.
  const Case cases[] = {{15, 16}, {18, 16}, {19, 19}, {21, 19}, {22, 22}, {24, 22}, {25, 25}, {26, 26},
                        {27, 27}, {28, 28}, {29, 29}, {30, 30}, {31, 31}, {32, 31}, {33, 31}};
  for (const Case& c : cases) {
    check.SetVersion(c.version);
    ASSERT_NE(check.VERSIONSDATA(), nullptr);
    EXPECT_EQ(check.VERSIONSDATA()->Version, c.objectVersion) << c.version;
    // Pointers are compared, not versions: asking again for the same version must give the same
    // object and not a new one.
    EXPECT_EQ(check.VERSIONSDATA(), check.VersionObject(c.version)) << c.version;
  }
  EXPECT_EQ(check.Version, 26);  // the member leaves the field alone

  check.SetVersion(31);
  BBRVersionData* v31 = check.VERSIONSDATA();
  check.SetVersion(32);
  EXPECT_EQ(check.VERSIONSDATA(), v31);
  check.SetVersion(33);
  EXPECT_EQ(check.VERSIONSDATA(), v31);
  EXPECT_EQ(check.BBR31(), v31);
  EXPECT_NE(check.BBR30(), v31);
  EXPECT_EQ(check.BBR25()->Version, 25);
  EXPECT_EQ(check.BBR29()->Version, 29);

  // Above 33: said so, and the active object stays.
  check.VERSIONSDATA()->Mother = nullptr;
  // Mother was cleared just above, so the last check of this test shows that even a refused
  // version links the active object back to its check.
  check.SetVersion(34);
  // The list covers the whole test, so it also proves that none of the accepted versions, 15
  // included, raised a prompt.
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Cant use version : 34"});
  EXPECT_EQ(check.VERSIONSDATA(), v31);
  EXPECT_EQ(v31->Mother, &check);
}

TEST_F(CheckObjectTest, VersionFromTextTakesTheFirstNumberBetweenBlanks) {
  struct Case {
    const char* text;
    Integer version;
  };
  // A number counts only with a blank on both sides, and 24 is the answer when none is found.
  // "First" means first in the search order, not in the text: "BBR 28 och BBR 16 " gives 16
  // although 28 stands earlier.
  const Case cases[] = {
      {"SVERIGE BBR 29(2020)", 24},  // no blank after the number
      {"BBR 16 och BBR 28 ", 16},     // 16 is searched before 28
      {"BBR 28 och BBR 16 ", 16},
      {"BBR 33 ", 33},
      {"BBR 34 ", 24},
      {" 15 ", 15},
      {"", 24},
  };
  for (const Case& c : cases) EXPECT_EQ(BBR_Class::Get_BBR_VersionfromText(c.text), c.version) << c.text;

  BBR_Class check;
  // Unlike SetVersion, this call changes the Version field and the active object together. The
  // blank before the bracket is what lets 30 be found.
  check.SET_BBR_VersionfromText("SVERIGE BBR 30 (2021)");
  EXPECT_EQ(check.Version, 30);
  EXPECT_EQ(check.VERSIONSDATA()->Version, 30);
}

// ---- Names ----

TEST_F(CheckObjectTest, NamesOfVersionsBuildingsZonesAndTypes) {
  BBR_Class check;
  const std::pair<Integer, const char*> versions[] = {
      {15, ""}, {16, "SVERIGE BBR 16(2010)"}, {24, "SVERIGE BBR 24(2016)"}, {27, "SVERIGE BBR 27(2019)"},
      {28, "SVERIGE BBR 28(2019)"}, {33, "SVERIGE BBR 33(2024)"}, {23, "Okänd version"}, {34, "Okänd version"}};
  // The name follows the Version field alone; no SetVersion is needed between the cases.
  for (const auto& [v, name] : versions) {
    check.Version = v;
    EXPECT_EQ(check.VersionsNamn(), name) << v;
  }
  // A last digit of 1 adds "Eluppvärmt" in these codes: 310 is "Lokal", 311 "Lokal, Eluppvärmt". A
  // code without a name is shown as its number.
  const std::pair<Integer, const char*> buildings[] = {{100, "Hus mindre än 50m²"},
                                                       {111, "Småhus, Eluppvärmt"},
                                                       {201, "Flerbostadshus med små lägenheter, Eluppvärmt"},
                                                       {300, "Lokal"},
                                                       {310, "Lokal"},
                                                       {311, "Lokal, Eluppvärmt"},
                                                       {400, "Byggnadstyp:400"}};
  for (const auto& [code, name] : buildings) EXPECT_EQ(BBR_Class::ByggnadsNamn(code), name) << code;

  check.zon = 3;
  // The index counts from zero but the name from one, so index 0 reads "typ 1".
  check.Byggnads_Index = 0;
  EXPECT_EQ(check.ZonNamnet(), "zon 3");
  EXPECT_EQ(check.ByggnadsNamnet(), "typ 1");
  EXPECT_EQ(check.BuildNr(), 3);
}

TEST_F(CheckObjectTest, FuelNamesAndTheirGroups) {
  const char* const names[23] = {"INGET BRÄNSLE",
                                 "EL",
                                 "FJÄRRVÄRME",
                                 "FJÄRRKYLA",
                                 "BIOBRÄNSLE",
                                 "OLJA",
                                 "GAS",
                                 "GASOL",
                                 "NATURGAS",
                                 "STADSGAS",
                                 "PELLETS (LUFTTORKAD, 1TON=1,5M³)",
                                 "FLIS, STJÄLPT MÅTT LUFTTORKAT (30*2)",
                                 "FLIS, STJÄLPT MÅTT FÄRSK (50*2)",
                                 "TORV, FUKTHALT 50*2 (LUFTTORKAT)",
                                 "KÄRNBRÄNSLE",
                                 "ELDNINGSOLJA (E1)",
                                 "ELDNINGSOLJA (E2)",
                                 "ELDNINGSOLJA (E3)",
                                 "ELDNINGSOLJA (E4)",
                                 "ELDNINGSOLJA (E5)",
                                 "STENKOL",
                                 "KOKS",
                                 "VED"};
  // Runs parallel to names, by fuel number. Each group is itself the name of one of the numbers 0
  // to 6, which the catalogue test below relies on to compare groups by name.
  const char* const groups[23] = {"INGET BRÄNSLE", "EL",         "FJÄRRVÄRME", "FJÄRRKYLA",  "BIOBRÄNSLE", "OLJA",
                                  "GAS",           "GAS",        "GAS",        "GAS",        "BIOBRÄNSLE", "BIOBRÄNSLE",
                                  "BIOBRÄNSLE",    "BIOBRÄNSLE", "EL",         "OLJA",       "OLJA",       "OLJA",
                                  "OLJA",          "OLJA",       "OLJA",       "OLJA",       "BIOBRÄNSLE"};
  for (Integer n = 0; n <= 22; ++n) {
    // Get_FuelName takes its argument by reference and may change it, so it gets a copy of the
    // loop variable.
    Integer arg = n;
    EXPECT_EQ(BBR_Class::Get_FuelName(arg), names[n]) << n;
    EXPECT_EQ(arg, n);
    EXPECT_EQ(BBR_Class::Get_Fuel_BBR(n), groups[n]) << n;
  }
  for (Integer bad : {Integer{23}, Integer{-1}}) {
    Integer arg = bad;
    EXPECT_EQ(BBR_Class::Get_FuelName(arg), "Bränsle " + std::to_string(bad) + " är ej giltligt!");
    // An invalid number is set to 0 in the caller's variable, the number of "INGET BRÄNSLE", while
    // the returned text still quotes the bad one.
    EXPECT_EQ(arg, 0);
    // The call above zeroed arg, so the bad number is put back. Get_Fuel_BBR gives the same
    // message but leaves its argument alone.
    arg = bad;
    EXPECT_EQ(BBR_Class::Get_Fuel_BBR(arg), "Bränsle " + std::to_string(bad) + " är ej giltligt!");
    EXPECT_EQ(arg, bad);
  }
}

// A fuel's carrier is its own name when that is a carrier's, in any case, else its group's.
TEST_F(CheckObjectTest, RegulationCarrierOfAFuel) {
  struct Case {
    Integer nr;
    const char* name;
    const char* carrier;
  };
  // nr follows the catalogue's numbering, not that of Get_FuelName: 3 leads to EL here but is
  // FJÄRRKYLA there. "koks" matches a carrier and wins over number 0, while "Egen olja" matches
  // none and falls back to the group of 0. The match must also fold letters such as ä.
  const Case cases[] = {
      {3, "El", "EL"},
      {2, "fjärrvärme", "FJÄRRVÄRME"},
      {0, "koks", "KOKS"},  // an own fuel named as a carrier
      {0, "Pellets (lufttorkad, 1ton=1,5m³)", "PELLETS (LUFTTORKAD, 1TON=1,5M³)"},
      {3, "El, nordisk elmix", "EL"},
      {0, "Värme", "INGET BRÄNSLE"},  // a new unit's fuel
      {0, "Egen olja", "INGET BRÄNSLE"},
      {4, "Eldningsolja 1", "OLJA"},
  };
  for (const Case& c : cases) {
    PrimEnergyDataFuel fuel;
    fuel.nr = c.nr;
    fuel.Name = c.name;
    EXPECT_EQ(BBR_Class::RegulationCarrier(fuel), c.carrier) << c.name;
  }
  PrimEnergyDataFuel invalid;
  // One past 18, the last fuel index of the shipped catalogues. The name is no carrier's, so the
  // number has to decide, and it has no group.
  invalid.nr = 19;
  invalid.Name = "Okänt";
  EXPECT_EQ(ErrorNumberOf([&] { BBR_Class::RegulationCarrier(invalid); }), 5);
}

// Every fuel of the catalogues we ship reaches a carrier of its own regulation group, the same
// group in both languages; electricity is EL, district heating FJÄRRVÄRME. Firewood is a
// biofuel in both: a Swedish name equal to the carrier VED would weigh it as fossil from 2020.
TEST_F(CheckObjectTest, EveryShippedFuelHasACarrierOfItsGroup) {
  const std::vector<std::string> swedish = {
      "INGET BRÄNSLE", "INGET BRÄNSLE", "INGET BRÄNSLE", "FJÄRRVÄRME", "EL",   "OLJA",       "NATURGAS",
      "BIOBRÄNSLE",    "GASOL",         "GAS",           "BIOBRÄNSLE", "BIOBRÄNSLE", "BIOBRÄNSLE", "EL",
      "OLJA",          "OLJA",          "OLJA",          "OLJA",       "OLJA",       "BIOBRÄNSLE"};
  // Differs from the Swedish list at fuels 5 and 7 only: the Swedish names match NATURGAS and
  // GASOL, while the English ones fall back to the group GAS.
  const std::vector<std::string> english = {
      "INGET BRÄNSLE", "INGET BRÄNSLE", "INGET BRÄNSLE", "FJÄRRVÄRME", "EL",   "OLJA",       "GAS",
      "BIOBRÄNSLE",    "GAS",           "GAS",           "BIOBRÄNSLE", "BIOBRÄNSLE", "BIOBRÄNSLE", "EL",
      "OLJA",          "OLJA",          "OLJA",          "OLJA",       "OLJA",       "BIOBRÄNSLE"};
  ScopedLocaleSigns signs(swedishLocaleSigns());
  for (const auto& [language, expected] :
       {std::pair{"Svenska", &swedish}, std::pair{"English", &english}}) {
    SCOPED_TRACE(language);
    PrimEnergyData catalogue;
    const auto path =
        std::filesystem::path(QN7_DATA_DIR) / "HeatPlants" / (std::string("Data [") + language + "].QN7HPData");
    Integer fn = static_cast<Integer>(FreeFile());
    Open(path.string(), OpenMode::Input, fn);
    catalogue.ReadData(fn);
    // The expected lists hold 20 entries for the indexes -1 to 18 and are read at i + 1. Other
    // bounds would read outside them, so the test stops here instead of going on.
    ASSERT_EQ(catalogue.Fuels.IndexStart, -1);
    ASSERT_EQ(catalogue.Fuels.IndexStop, 18);
    for (Integer i = catalogue.Fuels.IndexStart; i <= catalogue.Fuels.IndexStop; ++i) {
      PrimEnergyDataFuel fuel;
      fuel.nr = i;
      fuel.Name = catalogue.Fuels.Unit(i).Name;
      const std::string carrier = BBR_Class::RegulationCarrier(fuel);
      EXPECT_EQ(carrier, (*expected)[static_cast<std::size_t>(i + 1)]) << i << " " << fuel.Name;
      // The carrier's group is the fuel's.
      Integer number = 0;
      while (number <= 22 && BBR_Class::Get_FuelName(number) != carrier) ++number;
      // The search above tests the bound before it calls Get_FuelName, because that call resets 23
      // to 0 and the loop would then never end. A carrier that is not found leaves 23 here.
      ASSERT_LE(number, 22) << carrier;
      Integer group = fuel.BBR_I();
      // For the Swedish fuel 5 the carrier NATURGAS is number 8, whose group is GAS, so BBR_I must
      // give 6, the number named GAS.
      EXPECT_EQ(BBR_Class::Get_Fuel_BBR(number), BBR_Class::Get_FuelName(group)) << i << " " << fuel.Name;
    }
  }
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{});
}

// ---- Property-electricity shares ----

TEST_F(CheckObjectTest, PropertyElectricitySharesByPerCentOrEnteredValue) {
  BBR_Class check;
  ResultatClass& r = YearResult();
  r.LightPart().SetEne(0, 20000.0);  // Wh per m²: 20 kWh per m²
  r.AuxPart().SetEne(0, 0.0);
  r.ExtraEl().SetEne(0, 4000.0);
  // Fastighetsel_Sort is 0 in a new check, so these entered values in kWh per m² are used and
  // divided by the run's energy in Wh per m².
  check.Fastighetsel_Belysning = 5.0f;
  check.Fastighetsel_Maskiner = 5.0f;
  check.Fastighetsel_Extra = 6.0f;
  EXPECT_FLOAT_EQ(check.Fastighetsel_Belysning_Andelskvot(), 0.25f);  // 5 * 1000 / 20000
  // Zero energy gives the share 0 and no division by zero.
  EXPECT_EQ(check.Fastighetsel_Maskiner_Andelskvot(), 0.0f);           // no appliance energy
  EXPECT_EQ(check.Fastighetsel_Extra_Andelskvot(), 1.0f);              // 6 > 4, capped

  check.Fastighetsel_Sort = 1;
  check.Fastighetsel_Belysning_Andel = 40.0f;
  check.Fastighetsel_Maskiner_Andel = 150.0f;  // the per cent is not capped
  check.Fastighetsel_Extra_Andel = 0.0f;
  EXPECT_FLOAT_EQ(check.Fastighetsel_Belysning_Andelskvot(), 0.4f);
  // The appliance energy is still 0, yet the share is 1.5: with sort 1 the per cent is divided by
  // 100 and the run's energy plays no part.
  EXPECT_FLOAT_EQ(check.Fastighetsel_Maskiner_Andelskvot(), 1.5f);
  EXPECT_EQ(check.Fastighetsel_Extra_Andelskvot(), 0.0f);
}

// ---- Air flows ----

TEST_F(CheckObjectTest, AirFlowLimitsAndTheRunsFlows) {
  struct Over {
    Single flow;
    Integer cap;
    Single expected;
  };
  // The result is the flow above 0.35, with the flow first held to 1.0 unless cap is 0: 1.2 gives
  // 1.0 - 0.35 = 0.65, or 1.2 - 0.35 = 0.85 uncapped. Flows at or below 0.35 give 0, never a
  // negative value.
  const Over overs[] = {{1.2f, -1, 0.65f}, {1.2f, 1, 0.65f}, {1.2f, 0, 0.85f}, {0.35f, 1, 0.0f}, {0.2f, 0, 0.0f}};
  for (const Over& o : overs) EXPECT_NEAR(BBR_Class::Get_ÖverLuftflöde(o.flow, o.cap), o.expected, 1e-6f) << o.flow;
  EXPECT_EQ(BBR_Class::Get_A_Temp_ÖverGräns(130.0f), 0.0f);
  // Only the area above 130 counts: 200 - 130 = 70.
  EXPECT_EQ(BBR_Class::Get_A_Temp_ÖverGräns(200.0f), 70.0f);

  BBR_Class check;
  RunTables& rt = runTables();
  // Kinds 0, 1 and 2 read every third entry, 0, 3 and 6. Kind 3 takes the entered flow, and the
  // other kinds tried give 0 without an error.
  rt.BBRMeanFlows.at(0) = 0.5f;
  rt.BBRMeanFlows.at(3) = 0.6f;
  rt.BBRMeanFlows.at(6) = 0.7f;
  rt.BBRMeanFlows.at(1) = 9.0f;  // not a set's mean flow
  check.Luftflöde_Eget = 0.8f;
  const std::pair<Integer, Single> kinds[] = {{0, 0.5f}, {1, 0.6f}, {2, 0.7f}, {3, 0.8f}, {4, 0.0f}, {-1, 0.0f}};
  for (const auto& [kind, flow] : kinds) EXPECT_EQ(check.GetLuftflöde(kind), flow) << kind;

  // At the design outdoor temperature: the larger of the day and night flow of the first user
  // day in the coldest class in use.
  BalanceTables& bt = balanceTables();
  bt.Kv_LowestUsedClass.at(0) = -40;
  bt.Lv_SupplyAirFlow.at(1, 1, -40) = 0.9f;
  bt.Lv_SupplyAirFlow.at(1, 2, -40) = 1.1f;
  bt.Lv_SupplyAirFlow.at(2, 2, -40) = 5.0f;  // the second user day is not read
  // A larger flow in the next class up, which must not win: only the lowest class in use is read.
  bt.Lv_SupplyAirFlow.at(1, 2, -39) = 5.0f;
  EXPECT_EQ(check.GetLuftflöde_DVUT(), 1.1f);
  bt.Lv_SupplyAirFlow.at(1, 1, -40) = 1.3f;
  EXPECT_EQ(check.GetLuftflöde_DVUT(), 1.3f);
  // With the automatic choice off, the entered flow is the answer, although the tables still hold
  // 1.3.
  check.Luftflöde_DVUT_Auto = 0;
  check.Luftflöde_DVUT_Eget = 0.45f;
  EXPECT_EQ(check.GetLuftflöde_DVUT(), 0.45f);
  check.Luftflöde_DVUT_Auto = 1;
  // Automatic is on again so that the table is read, and class 101 lies outside it: the method
  // raises error 9 and returns no flow.
  bt.Kv_LowestUsedClass.at(0) = 101;
  EXPECT_EQ(ErrorNumberOf([&] { check.GetLuftflöde_DVUT(); }), 9);
}

TEST_F(CheckObjectTest, HeatUseTablesAreBoundedByUseAndGroup) {
  BBR_Class check;
  EXPECT_EQ(check.Andelar(4, 6), 0.0f);
  EXPECT_EQ(check.AndelarPart(0, 0), 0.0f);
  // Each failing call steps over one bound only: use 5 when 4 is accepted, group 7 with a valid
  // use, and factor 5 in a table that ends at 4.
  EXPECT_EQ(ErrorNumberOf([&] { check.Andelar(5, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { check.AndelarPart(0, 7); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { check.Primärenergifaktor_Värme_PE(5); }), 9);
}

}  // namespace
}  // namespace qn7
