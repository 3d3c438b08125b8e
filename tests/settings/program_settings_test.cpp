/*
 * Checks what a freshly built ProgramSettings holds, what NewSets puts back, and how the indexed
 * tables treat their bounds. One table of field cases drives two tests: the construction test asks
 * whether each listed field is at its default, and the NewSets test spoils the same fields, calls
 * NewSets and asks again. Tables, texts and sub-objects that do not fit a single comparison have
 * tests of their own. Where a test needs fake parts or another locale, it installs them before
 * building the settings object, because the constructor already uses them.
 */
#include "settings/program_settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/runtime_error.h"
#include "settings/settings_fixture.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;
using test::SettingsTest;

// One public field: how to spoil it and whether it holds its default again.
struct FieldCase {
  // Printed with a failed check. The checks run in loops, so without it a failure would not tell
  // which field was wrong.
  const char* name;
  // True where NewSets must restore the default, false where it must leave a changed value alone.
  // Both directions are checked, so a wrong flag fails the test either way.
  bool resetByNewSets;
  // Plain function pointers suffice because the lambdas made by FIELD capture nothing. A lambda
  // with a capture would not convert to this type.
  void (*spoil)(ProgramSettings&);
  bool (*isDefault)(const ProgramSettings&);
};

// A macro is needed because the field name serves both as text (#field) and as a member access
// (p.field). FIELD(Timbas, 5, 1, true) gives the name "Timbas", a spoil that stores 1 and a check
// for 5. The value for other must differ from def, or the field is never really spoilt.
#define FIELD(field, def, other, n) \
  FieldCase { #field, n, [](ProgramSettings& p) { p.field = other; }, [](const ProgramSettings& p) { return p.field == def; } }

// A public field with a fixed default gets both its construction check and its NewSets check from
// one row here. A field without a row is covered only if a test names it.
std::vector<FieldCase> FieldCases() {
  return {
      FIELD(CustomCimate_Source, 0, 3, false),
      FIELD(CustomCimate_fileName, "", "x.clm", false),
      FIELD(ExcelExportVersion, 0, 2, false),
      FIELD(NumericalPresentation, 0, 1, false),
      FIELD(FileVersion, 0, 201705, false),
      FIELD(Wait1, 0, 1, false),
      FIELD(Wsx, "", "/w", false),
      FIELD(WorkingMode, 0, 1, false),
      FIELD(AutoSetData_Enabled, false, true, false),
      FIELD(AutotNrC_Text, "", "t", false),
      FIELD(Name, "", "n", false),
      FIELD(AnserLogical, 0, 1, false),
      FIELD(DontUseReg, 0, 1, false),
      FIELD(ProgramVersion, 200701, 1, true),
      FIELD(Pl_BalMem, 0, 1, false),
      FIELD(GetBBRZone, 0, 2, false),
      FIELD(PrimEnergySort, 2, 5, true),
      FIELD(TypeStart1, "", "t1", false),
      FIELD(StartString, "", "s", false),
      FIELD(FirstDate, "", "2001/01/01", false),
      FIELD(LatestDate, "", "2001/01/01", false),
      FIELD(ProjectFileMemoryNrAct, 0, 4, true),
      FIELD(Precentation_Mode_G, 1, 3, false),
      FIELD(Precentation_Mode_D, 1, 3, false),
      FIELD(Precentation_Mode_PE, 1, 3, false),
      FIELD(Precentation_Mode_Select, 0, 2, true),
      FIELD(Indata_Mode, 0, 2, true),
      FIELD(StaplesPropEMax, 100.0f, 5.0f, true),
      FIELD(StaplesPropEMin, 0.0f, 5.0f, true),
      FIELD(StaplesPropENrSi, 1, 5, true),
      FIELD(StaplesPropPMax, 100.0f, 5.0f, true),
      FIELD(StaplesPropPTic, 20, 5, true),
      FIELD(StaplesPropELab, 10, 5, true),
      FIELD(StaplesPropETic, 20, 5, true),
      FIELD(StaplesPropPLab, 10, 5, true),
      FIELD(StaplesPropPMin, 0, 5, true),
      FIELD(StaplesPropPNrSi, 1, 5, true),
      FIELD(StaplesPropEAuto, 1, 0, true),
      FIELD(StaplesPropPAuto, 1, 0, true),
      FIELD(StaplesPropESort, 1, 3, true),
      FIELD(StaplesPropPSort, 0, 3, true),
      FIELD(StaplesPropESortX1, 0, 3, false),
      FIELD(StaplesPropPSortX2, 0, 3, false),
      FIELD(UseEnergyCost, 0, 1, true),
      FIELD(UsePowerCost, 0, 1, true),
      FIELD(EnergyCostHeat, 1.0f, 2.0f, true),
      FIELD(EnergyCostHeatOwn, 0, 1, true),
      FIELD(PowerCostHeat, 1.0f, 2.0f, true),
      FIELD(EnergyCostElectr, 1.0f, 2.0f, true),
      FIELD(PowerCostElectr, 1.0f, 2.0f, true),
      FIELD(EnergyCostCool, 1.0f, 2.0f, true),
      FIELD(PowerCostCool, 1.0f, 2.0f, true),
      FIELD(StaplesPropMaxCol, 12, 3, true),
      FIELD(StaplesPropNrOfCol, 1, 3, true),
      FIELD(StaplesPropAutoStore, 1, 0, true),
      FIELD(StaplesPropAutoStoreInCol, 1, 2, true),
      FIELD(StaplesPropShowInternalElec, 1, 0, true),
      FIELD(StaplesPropCompare, 0, 1, true),
      FIELD(CostSame, 0, 1, true),
      FIELD(UseEnergyCostTable, 1, 0, true),
      FIELD(UsePowerCostTable, 1, 0, true),
      FIELD(StaplesPropESortText, "kW", "MW", true),
      FIELD(StaplesPropPSortText, "kW", "MW", true),
      FIELD(StaplesNrOfDecimals, 1, 3, true),
      FIELD(StaplesDigs, 3, 5, true),
      FIELD(StaplesPropStacking, false, true, true),
      FIELD(stapleSizeDataNrOf, 3, 7, true),
      FIELD(StaplesPropBW, false, true, true),
      FIELD(StaplesPropCool, true, false, true),
      FIELD(VarakPropType, 0, 2, true),
      FIELD(VarakPropTypeX1, 0.0f, 2.0f, false),
      FIELD(VarakPropFontName, "MS Sans Serif", "Arial", true),
      FIELD(VarakPropFontBold, false, true, true),
      FIELD(VarakPropFontsize, 12.0f, 8.0f, true),
      FIELD(VarakPropFontitalic, false, true, false),
      FIELD(Pver, 0, 3, false),
      FIELD(Timbas, 5, 1, true),
      FIELD(Tidskonstant, 250, 1, true),
      FIELD(toolbar, 0, -1, true),
      FIELD(AutoCalc, -1, 0, true),
      FIELD(AutoView, -1, 0, true),
      FIELD(CheckChange, -1, 0, true),
      FIELD(ColorMeny, -1, 0, true),
      FIELD(Raster, -1, 0, true),
      FIELD(SelHoleCoke, 0, 1, true),
      FIELD(ManuelScale, 0, 1, true),
      FIELD(MScale, 40, 1, true),
      FIELD(ResPer_m2, -1, 1, true),
      FIELD(ResPer_m2Co, 0, 1, false),
      FIELD(ResDecimals, 0, 2, false),
      FIELD(ResPrefix, 0, 2, false),
      FIELD(ResTArea, 0, 2, false),
      FIELD(Temptyp, 2, 1, true),
      FIELD(FixTyp, 0, 1, true),
      FIELD(NewStart, -1, 0, true),
      FIELD(Grunden_Top, 100, 5, true),
      FIELD(Grunden_Left, 100, 5, true),
      FIELD(Grunden_Height, 7000, 5, true),
      FIELD(Grunden_Width, 10000, 5, true),
      FIELD(Grunden_WindowState, 0, 2, true),
      FIELD(Grunden_WindowStateOld, 0, 2, false),
      FIELD(OptionTap, 0, 2, false),
      FIELD(HourScale, true, false, true),
      FIELD(SelectedPrinter, 0, 1, false),
      FIELD(Batch_minne, true, false, true),
      FIELD(Batch_andel_0, 5.0f, 1.0f, true),
      FIELD(Batch_andel_1, 2.0f, 1.0f, true),
      FIELD(Batch_file_0, "", "b0", true),
      FIELD(Batch_file_1, "", "b1", true),
      FIELD(EkonomiMode, 0, 1, false),
      FIELD(EkonomiFärg, 0, 1, false),
      FIELD(isa, 0, 1, false),
      FIELD(ClimatInputMode, 0, 1, true),
      FIELD(MenyLanguageNr, 0, 1, false),
      FIELD(SortIndex_max, 0, 1, false),
      FIELD(TotalAnalys_Fav_Ant, 7, 3, false),
      FIELD(CheckVersionStatus, 1, 0, false),
  };
}

#undef FIELD

class SettingsConstruction : public SettingsTest {};

TEST_F(SettingsConstruction, EveryFieldStartsAtItsDefault) {
  ProgramSettings ps;
  for (const FieldCase& c : FieldCases()) EXPECT_TRUE(c.isDefault(ps)) << c.name;
  // EnergyCostSort has no row in the case table because its reset value is whatever SCURRENCY
  // holds, not a constant. The NewSets test therefore compares it with SCURRENCY.
  EXPECT_EQ(ps.EnergyCostSort, "kr");
  EXPECT_EQ(ps.PowerCostSort, "kr");
  EXPECT_EQ(ps.SCURRENCY, "kr");
  // Start-up text 52 of the user's language.
  EXPECT_EQ(ps.StaplesPropAutoStoreName, "Senaste simulering");
  EXPECT_EQ(YearWord(), "Year");
}

TEST_F(SettingsConstruction, StoredTablesHoldTheirDefaults) {
  ProgramSettings ps;
  EXPECT_EQ(ps.ProjectFileMemoryNrMax(), 5);
  // The bounds are inclusive because these tables run from 0 to 40. Index 41 is already a
  // subscript error, as the table tests below show.
  for (int i = 0; i <= 40; ++i) {
    EXPECT_EQ(ps.StdPr1(i), 0) << i;
    EXPECT_EQ(ps.StdPr2a(i), i <= 16 ? 1 : 0) << i;
  }
  // Entries 0 to 20 start at 100 and the rest at zero. The same edge limits NewSets, which resets
  // entry 20 and keeps entry 21.
  for (int i = 0; i <= 255; ++i) EXPECT_EQ(ps.Count_Form_Max(i), i <= 20 ? 100 : 0) << i;
  const Integer diag[] = {-1, 0, 0, -1, 0, -1, 0, -1, 0, 0, 0};
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(ps.DiagOption_m2(i), diag[i]) << i;
  const float limits1[] = {28, 27, 26, 25, 24};
  const float limits2[] = {1, 6, 24, 48, 96};
  // LimitValue counts its entries from 1 while the arrays here count from 0, hence i - 1. For i =
  // 3 and kind 2 the expected value is limits2[2], which is 24.
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(ps.LimitValue(i, 1), limits1[i - 1]);
    EXPECT_EQ(ps.LimitValue(i, 2), limits2[i - 1]);
  }
  EXPECT_EQ(ps.LineColor(3, 1), 0xFF0000);
  EXPECT_EQ(ps.LineColor(3, 2), 0x0000FF);
  EXPECT_EQ(ps.LineColor(2, 1), 0xFF0000);
  EXPECT_EQ(ps.LineColor(2, 2), 0x00FF00);
  EXPECT_EQ(ps.LineColor(1, 1), 0);
  // Every stored pair is reached through the property, kind 0 too.
  EXPECT_EQ(ps.LineColor(3, 0), 0xFFFFFF);
  EXPECT_EQ(ps.LineColor(3, 4), 0x00FF00);
  // The property answers a pair outside the store with 0. LineColorStore raises a subscript error
  // for the same pair, so the two are not interchangeable at the edges.
  EXPECT_EQ(ps.LineColor(11, 0), 0);
  EXPECT_EQ(ps.LineColorStore(3, 0), 0xFFFFFF);
  EXPECT_EQ(ps.LineColorStore(3, 4), 0x00FF00);
  EXPECT_EQ(ps.LineColorStore(2, 0), 0x0000FF);
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(ps.Flowsort(i), 0);
}

TEST_F(SettingsConstruction, FavouritesStartAsTheStandardOnes) {
  ProgramSettings ps;
  EXPECT_EQ(ps.TotalAnalys_StdFav_Ant(), 7);
  EXPECT_EQ(ps.TotalAnalys_Fav_Name(0), "Standardanalys nybyggda bostäder");
  EXPECT_EQ(ps.TotalAnalys_Fav_File(0), "¤SBN");
  EXPECT_EQ(ps.TotalAnalys_Fav_Name(6), "5 Bergvärmepumpar");
  EXPECT_EQ(ps.TotalAnalys_Fav_File(6), "¤Värmepumpar");
  // The seven standard favourites fill indexes 0 to 6. Index 7 still lies inside the table of 256
  // names, so it gives an empty text and no error.
  EXPECT_EQ(ps.TotalAnalys_Fav_Name(7), "");
  // The standard list answers an index outside 0 to 6 with "Unset". The editable list differs: it
  // gives empty text for an unused entry and raises an error outside its table.
  EXPECT_EQ(ps.TotalAnalys_StdFav_Name(7), "Unset");
  EXPECT_EQ(ps.TotalAnalys_StdFav_File(-1), "Unset");
  EXPECT_EQ(ps.TotalAnalys_StdFav_File(3), "¤SKA");
}

TEST_F(SettingsConstruction, SetsTheCurrentUserDayAndMakesItsParts) {
  // Starts from a value other than the expected 1, so the check below proves that construction
  // wrote it.
  runTables().USERDAY_I = 2;
  // Has to come before the settings object, since the calls counted below are made while it is
  // being built.
  InstallFakeParts();
  ProgramSettings ps;
  EXPECT_EQ(runTables().USERDAY_I, 1);
  EXPECT_TRUE(ps.HasLanguage());
  EXPECT_TRUE(ps.HasAdress());
  // The directory table is set up with the program folder, once at creation and once by the
  // defaults.
  ASSERT_EQ(parts.adressResets.size(), 2u);
  EXPECT_EQ(parts.adressResets[0], ps.SROOTDIR);
  EXPECT_EQ(parts.adressResets[1], ps.SROOTDIR);
  // The language part points back to its settings through Parent. Going out through Parent and in
  // again must reach the same object, not a second one.
  EXPECT_EQ(&ps.Language().Parent->Language(), &ps.Language());
  EXPECT_EQ(parts.printsInits, 1);
  EXPECT_EQ(parts.scheduleInitI, 1);
  EXPECT_EQ(parts.scheduleInitStd, 1);
  EXPECT_EQ(ps.stapleSizeDataNrOf, 3);
  // Entries 1 to 3 exist from the start, in step with stapleSizeDataNrOf. Indexes 0 and 4 are
  // legal to ask about but hold nothing, whereas -1 would be a subscript error.
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(ps.StapleSizeDataIs(i)) << i;
  EXPECT_FALSE(ps.StapleSizeDataIs(0));
  EXPECT_FALSE(ps.StapleSizeDataIs(4));
  EXPECT_NO_THROW(ps.LagerMaterial_T(12));
}

// Construction succeeds without these parts, and error 91 comes only when one is asked for. The
// lambdas delay each access until ErrorNumberOf is ready to catch it.
TEST_F(SettingsConstruction, SubObjectsNeverMadeAreReportedAsNotSet) {
  ProgramSettings ps;
  EXPECT_EQ(ErrorNumberOf([&] { ps.GS(); }), 91);
  EXPECT_EQ(ErrorNumberOf([&] { ps.prints(); }), 91);
  EXPECT_EQ(ErrorNumberOf([&] { ps.UvalBase(); }), 91);
}

TEST_F(SettingsConstruction, TheAutomaticBarNameFollowsTheUsersLanguage) {
  // The locale must be set before construction, because the language and the bar name are settled
  // there. Of "English (United Kingdom)" only "English" is expected to remain in SLANGUAGE.
  SetLocaleSigns(".", ",", "English (United Kingdom)");
  ProgramSettings ps;
  EXPECT_EQ(ps.SLANGUAGE, "English");
  EXPECT_EQ(ps.StaplesPropAutoStoreName, "Precent simulation");
  EXPECT_EQ(ps.DefinedLanguage(), "English");
}

// The folder is chosen during construction, so each stage builds a new object after changing the
// disk. With neither folder present the home folder itself is used.
TEST_F(SettingsConstruction, OwnClimateFolderPrefersDocuments) {
  {
    ProgramSettings ps;
    EXPECT_EQ(ps.CustomCimate_Dir, (Root() / "home").string());
  }
  std::filesystem::create_directories(Root() / "home" / "My Documents");
  {
    ProgramSettings ps;
    EXPECT_EQ(ps.CustomCimate_Dir, (Root() / "home" / "My Documents").string());
  }
  // My Documents still exists at this point, so the last check shows that Documents wins when both
  // are there.
  std::filesystem::create_directories(Root() / "home" / "Documents");
  ProgramSettings ps;
  EXPECT_EQ(ps.CustomCimate_Dir, (Root() / "home" / "Documents").string());
}

class SettingsNewSets : public SettingsTest {};

TEST_F(SettingsNewSets, ResetsExactlyTheFieldsItOwns) {
  ProgramSettings ps;
  const auto cases = FieldCases();
  // All fields are spoilt before the single NewSets call, so one call has to restore every field
  // marked for reset without touching the others.
  for (const FieldCase& c : cases) c.spoil(ps);
  ps.EnergyCostSort = "EUR";
  // Guards the table itself. If a row's other value equalled its default, a field marked for reset
  // would pass without NewSets doing anything, and a field marked as kept would fail for the wrong
  // reason.
  for (const FieldCase& c : cases) ASSERT_FALSE(c.isDefault(ps)) << c.name << " was not spoilt";
  ps.NewSets(Prog());
  for (const FieldCase& c : cases) {
    if (c.resetByNewSets)
      EXPECT_TRUE(c.isDefault(ps)) << c.name << " should be reset";
    else
      EXPECT_FALSE(c.isDefault(ps)) << c.name << " should be kept";
  }
  EXPECT_EQ(ps.EnergyCostSort, ps.SCURRENCY);
}

TEST_F(SettingsNewSets, ResetsItsTablesAndKeepsTheOthers) {
  ProgramSettings ps;
  // The value must be one the setter accepts, or the check for 5 below would prove nothing. Twelve
  // is taken, while 0 and 16 are ignored.
  ps.SetProjectFileMemoryNrMax(12);
  ps.SetLimitValue(3, 2, 99);
  ps.DiagOption_m2(0) = 5;
  ps.SetLineColor(3, 1, 7);
  ps.SetLineColor(1, 1, 7);  // not among the default colours
  // Entries 20 and 21 lie on either side of the last one NewSets restores, so a loop running one
  // step too far or too short would show.
  ps.Count_Form_Max(20) = 1;
  ps.Count_Form_Max(21) = 1;
  ps.StdPr1(0) = 4;
  ps.Flowsort(2) = 4;
  ps.TotalAnalys_Fav_Name(0) = "mine";
  ps.NewSets(Prog());
  EXPECT_EQ(ps.ProjectFileMemoryNrMax(), 5);
  EXPECT_EQ(ps.LimitValue(3, 2), 24);
  EXPECT_EQ(ps.DiagOption_m2(0), -1);
  EXPECT_EQ(ps.LineColor(3, 1), 0xFF0000);
  EXPECT_EQ(ps.LineColor(1, 1), 7);
  EXPECT_EQ(ps.Count_Form_Max(20), 100);
  EXPECT_EQ(ps.Count_Form_Max(21), 1);
  // From here on the values set above must survive: NewSets leaves the standard tables, the flow
  // sorting and the user's own favourites alone.
  EXPECT_EQ(ps.StdPr1(0), 4);
  EXPECT_EQ(ps.Flowsort(2), 4);
  EXPECT_EQ(ps.TotalAnalys_Fav_Name(0), "mine");
}

TEST_F(SettingsNewSets, ResetsTheDirectoryTableWithTheFolderGiven) {
  InstallFakeParts();
  ProgramSettings ps;
  // Construction has already recorded two resets. Clearing them leaves only the one made by
  // NewSets, which must carry the folder passed in and not SROOTDIR.
  parts.adressResets.clear();
  ps.NewSets("/some/where");
  ASSERT_EQ(parts.adressResets.size(), 1u);
  EXPECT_EQ(parts.adressResets[0], "/some/where");
}

class SettingsTables : public SettingsTest {};

TEST_F(SettingsTables, IndexOutsideATableIsASubscriptError) {
  ProgramSettings ps;
  // Each call is wrapped so that it can run alone inside the try block below, and its text names
  // it in a failure. The lambdas hold ps by reference and must not outlive it. The indexes lie
  // just outside their tables: LimitValueStore, for instance, keeps 2 kinds of 5 values, so 9 is
  // its last index and 10 fails.
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"Fav_Name(256)", [&] { ps.TotalAnalys_Fav_Name(256); }},
      {"Fav_File(-1)", [&] { ps.TotalAnalys_Fav_File(-1); }},
      {"StdPr1(41)", [&] { ps.StdPr1(41); }},
      {"StdPr2(-1)", [&] { ps.StdPr2(-1) = 1; }},
      {"StdPr2a(41)", [&] { ps.StdPr2a(41); }},
      {"StdPr3(41)", [&] { ps.StdPr3(41); }},
      {"StaplesprintX(3)", [&] { ps.StaplesprintX(3); }},
      {"SortIndexExcValue(13)", [&] { ps.SortIndexExcValue(13); }},
      {"SetSortIndexExc(-1)", [&] { ps.SetSortIndexExc(-1, "1"); }},
      {"StapleSizeDataNew(101)", [&] { ps.StapleSizeDataNew(101); }},
      {"StapleSizeDataIs(-1)", [&] { ps.StapleSizeDataIs(-1); }},
      {"StapleSizeData(-1)", [&] { ps.StapleSizeData(-1); }},
      {"Flowsort(6)", [&] { ps.Flowsort(6); }},
      {"BlanketHeader(30)", [&] { ps.BlanketHeader(30); }},
      {"BlanketHeaderVisible(30)", [&] { ps.BlanketHeaderVisible(30); }},
      {"BlanketHeaderIndex(0,3)", [&] { ps.BlanketHeaderIndex(0, 3); }},
      {"BlanketHeaderIndex(30,0)", [&] { ps.BlanketHeaderIndex(30, 0); }},
      {"BlanketHeaderMLine(-1)", [&] { ps.BlanketHeaderMLine(-1); }},
      {"BlanketOriginal(22)", [&] { ps.BlanketOriginal(22); }},
      {"BlanketOriginalLog(22)", [&] { ps.BlanketOriginalLog(22); }},
      {"Count_Form_Max(256)", [&] { ps.Count_Form_Max(256) = 1; }},
      {"LagerMaterial(13)", [&] { ps.LagerMaterial(13); }},
      {"LagerMaterial_T(-2)", [&] { ps.LagerMaterial_T(-2); }},
      {"Partdesk(6)", [&] { ps.Partdesk(6); }},
      {"DiagOption_m2(11)", [&] { ps.DiagOption_m2(11); }},
      {"ProjectFileMemoryStore(16)", [&] { ps.ProjectFileMemoryStore(16); }},
      {"LimitValueStore(10)", [&] { ps.LimitValueStore(10); }},
      {"LineColorStore(11,0)", [&] { ps.LineColorStore(11, 0); }},
  };
  for (const auto& [name, call] : calls) {
    try {
      call();
      // Reached only when the call returned normally. ADD_FAILURE does not stop the test, so the
      // remaining tables are still tried.
      ADD_FAILURE() << name << " did not fail";
    } catch (const RuntimeError& e) {
      // Number 9 is the runtime's "subscript out of range". Checking the number as well as the
      // type keeps some other runtime error from passing as a bounds check.
      EXPECT_EQ(e.Number(), 9) << name;
    }
  }
  // The valid ends of the same tables.
  EXPECT_NO_THROW(ps.TotalAnalys_Fav_Name(255));
  EXPECT_NO_THROW(ps.StdPr3(40));
  EXPECT_NO_THROW(ps.BlanketHeaderIndex(29, 2));
  EXPECT_NO_THROW(ps.BlanketOriginalLog(21));
  EXPECT_NO_THROW(ps.DiagOption_m2(10));
}

TEST_F(SettingsTables, SortIndexExcIsWrittenAsText) {
  ProgramSettings ps;
  ps.SetSortIndexExc(2, "7");
  EXPECT_EQ(ps.SortIndexExcValue(2), 7);
  // The text is converted before anything is stored: a failed conversion raises error 13, type
  // mismatch, and the 7 written earlier must still be there afterwards.
  try {
    ps.SetSortIndexExc(2, "sju");
    ADD_FAILURE() << "a text that is no number was taken";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 13);
  }
  EXPECT_EQ(ps.SortIndexExcValue(2), 7);
}

TEST_F(SettingsTables, OutOfRangeLimitsColoursAndRecentFilesGiveZeroAndIgnoreWrites) {
  ProgramSettings ps;
  EXPECT_EQ(ps.LimitValue(6, 1), 0);
  // Ignoring this write matters because the values lie in one flat row. Entry 6 of kind 1 would
  // fall on index 5, which belongs to entry 1 of kind 2.
  ps.SetLimitValue(6, 1, 5);
  ps.SetLimitValue(1, 0, 5);
  EXPECT_EQ(ps.LimitValueStore(0), 28);
  EXPECT_EQ(ps.LimitValue(3, 2), 24);
  // The position is (kind - 1) * 5 + (entry - 1). Entry 3 of kind 2 gives 5 + 2 = 7, the same
  // value LimitValue(3, 2) returns.
  EXPECT_EQ(ps.LimitValueStore(2 + 5), 24);  // kind-major storage

  // Every pair the settings file keeps takes a colour; one outside 0..10 is ignored.
  ps.SetLineColor(3, 0, 5);
  EXPECT_EQ(ps.LineColorStore(3, 0), 5);
  ps.SetLineColor(11, 0, 5);
  ps.SetLineColor(3, -1, 5);
  EXPECT_EQ(ps.LineColor(11, 0), 0);
  EXPECT_EQ(ps.LineColor(3, -1), 0);
  ps.SetLineColor(5, 2, 5);
  EXPECT_EQ(ps.LineColor(5, 2), 5);

  // Recent files count from 1, so index 0 reads as empty text.
  EXPECT_EQ(ps.ProjectFileMemory(0), "");
  ps.SetProjectFileMemory(6, "/p/six.qn7");  // above the maximum of 5
  EXPECT_EQ(ps.ProjectFileMemoryStore(6), "");
  // Writing entry 2 while the list is empty also raises the count in use to 2.
  ps.SetProjectFileMemory(2, "/p/two.qn7");
  EXPECT_EQ(ps.ProjectFileMemory(2), "/p/two.qn7");
  EXPECT_EQ(ps.ProjectFileMemoryNrAct, 2);
  // Both values fall outside what the setter accepts, so the maximum stays at 5. The store ends at
  // index 15, and a maximum of 16 would point past it.
  ps.SetProjectFileMemoryNrMax(16);
  ps.SetProjectFileMemoryNrMax(0);
  EXPECT_EQ(ps.ProjectFileMemoryNrMax(), 5);
}

TEST_F(SettingsTables, SavedGraphSizesAreMadeOnDemandAndClosedUpOnDelete) {
  // Construction uses this maker for the first three sizes, and StapleSizeData uses it later when
  // it fills a gap, so it must be in place before the object exists.
  settingsPartMakers().copySize = [] { return test::StandIn<CopySizeClass>(); };
  ProgramSettings ps;
  ASSERT_EQ(ps.stapleSizeDataNrOf, 3);
  // Kept to compare addresses later: a delete must move this very object down, not replace it with
  // a new one.
  CopySizeClass* third = ps.StapleSizeData(3);
  ASSERT_NE(third, nullptr);

  // Index 5 lies above the count of 3, so reading gives null and creates nothing.
  EXPECT_EQ(ps.StapleSizeData(5), nullptr);
  EXPECT_FALSE(ps.StapleSizeDataIs(5));
  // Raises the count from 3 to 5 but makes only entry 5. Entry 4 stays a gap until it is read, and
  // being within the count it is then made on demand.
  ps.StapleSizeDataNew(5);
  EXPECT_EQ(ps.stapleSizeDataNrOf, 5);
  EXPECT_FALSE(ps.StapleSizeDataIs(4));
  EXPECT_NE(ps.StapleSizeData(4), nullptr);
  EXPECT_TRUE(ps.StapleSizeDataIs(4));

  // Deleting from the top takes the count from 5 to 4 to 3, back to the starting state, before a
  // delete in the middle is tried.
  ps.StapleSizeDataDelete(5);
  ps.StapleSizeDataDelete(4);
  ASSERT_EQ(ps.stapleSizeDataNrOf, 3);
  // Entry 3 moves down into place 2, so the count drops to 2 and place 3 becomes empty.
  ps.StapleSizeDataDelete(2);
  EXPECT_EQ(ps.stapleSizeDataNrOf, 2);
  EXPECT_EQ(ps.StapleSizeData(2), third);
  EXPECT_FALSE(ps.StapleSizeDataIs(3));

  auto replacement = test::StandIn<CopySizeClass>();
  // The address must be taken before the move below, which leaves replacement empty and hands
  // ownership to the settings. Storing at 7 also lifts the count from 2 to 7.
  CopySizeClass* given = replacement.get();
  ps.SetStapleSizeData(7, std::move(replacement));
  EXPECT_EQ(ps.stapleSizeDataNrOf, 7);
  EXPECT_EQ(ps.StapleSizeData(7), given);
}

}  // namespace
}  // namespace qn7
