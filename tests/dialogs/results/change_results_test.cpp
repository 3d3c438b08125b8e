// The change-results dialog's figures: shown per m² and for the house with the dialog's factors,
// typed texts stored back as per-m² values, the area of an OK kept with a co-run cell or marking
// the project changed, and "Save as" writing a project file or a template while the project keeps
// its own name, path and save question.
#include "dialogs/results/change_results.h"

#include <gtest/gtest.h>

#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/results/fysikal_class.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/project_save.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// The tests work on program-wide state reached through Bv(), Pv(), appState() and popt(), so each
// one sets the values it relies on before calling the dialog's functions.
class ChangeResultsFigures : public test::StateTest {};

TEST_F(ChangeResultsFigures, TheCellsShowTheRecordWithTheDialogsFactors) {
  FysikalClass q;
  q.SetEne(1, 1234.5678);  // Wh/m² by day
  q.SetEne(2, 500);
  // Index 0 is deliberately not the sum of indexes 1 and 2, so the third cell proves that the
  // figure is read from the record and not added up. The texts come in the order 1, 2, 0.
  q.SetEne(0, 50000);
  q.SetMaxEff(1, 12.5);  // W/m²
  q.SetMaxEff(2, 3);
  q.SetMaxEff(0, 20);
  const struct {
    ChangeResultsMode mode;
    double area;
    ChangeResultsRowTexts expected;
  } cases[] = {
      {ChangeResultsMode::PerSquareMetre, 1000, {{"1.235", "0.500", "50.000"}, {"12.500", "3.000", "20.000"}, "kWh/m2", "W/m2"}},
      // 50000 Wh/m² × 1000 m² = 50 MWh; 20 W/m² × 1000 m² = 20 kW.
      {ChangeResultsMode::WholeHouse, 1000, {{"1.235", "0.500", "50.000"}, {"12.500", "3.000", "20.000"}, "MWh", "kW"}},
      {ChangeResultsMode::WholeHouse, 250, {{"0.309", "0.125", "12.500"}, {"3.125", "0.750", "5.000"}, "MWh", "kW"}},
      {ChangeResultsMode::WholeHouse, 0, {{"0.000", "0.000", "0.000"}, {"0.000", "0.000", "0.000"}, "MWh", "kW"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.area);
    // For the house the area enters before rounding: 1234.5678 Wh/m² × 250 m² / 1E6 gives 0.309
    // MWh, and 12.5 W/m² × 250 m² / 1000 gives 3.125 kW. At 1000 m² the digits equal the per-m²
    // ones, so only the units tell those two cases apart.
    const ChangeResultsRowTexts t = ChangeResultsFill(q, c.mode, c.area);
    EXPECT_EQ(t.energy, c.expected.energy);
    EXPECT_EQ(t.power, c.expected.power);
    EXPECT_EQ(t.energyUnit, c.expected.energyUnit);
    EXPECT_EQ(t.powerUnit, c.expected.powerUnit);
  }
  // The first argument picks the form: 5 gives a placeholder instead of the number, 4 gives three
  // decimals.
  EXPECT_EQ(ChangeResultsText(5, 1), "XXX");
  EXPECT_EQ(ChangeResultsText(4, 1.5), "1.500");
}

TEST_F(ChangeResultsFigures, TypedTextsAreStoredPerSquareMetre) {
  FysikalClass q;
  ChangeResultsRowTexts typed;
  typed.energy = {"2", "1,5", ""};
  typed.power = {"7.25", "abc", "1e3"};
  // No mode or area is passed, so the texts count as kWh/m² and W/m²: "2" becomes 2000 Wh/m²,
  // while a power is kept unscaled. Comma and point both work as decimal sign, and an empty or
  // unreadable text stores 0.
  ChangeResultsStore(q, typed);
  EXPECT_FLOAT_EQ(q.Ene(1), 2000);
  EXPECT_FLOAT_EQ(q.Ene(2), 1500);
  EXPECT_FLOAT_EQ(q.Ene(0), 0);
  EXPECT_FLOAT_EQ(q.MaxEff(1), 7.25);
  EXPECT_FLOAT_EQ(q.MaxEff(2), 0);
  EXPECT_FLOAT_EQ(q.MaxEff(0), 1000);
  // Shown and stored again unchanged, a value keeps its three shown decimals.
  FysikalClass r;
  r.SetEne(1, 1234.5678);
  // 1234.5678 is shown as "1.235" and comes back as 1235. The area of 0 has no effect in per-m²
  // mode.
  ChangeResultsStore(r, ChangeResultsFill(r, ChangeResultsMode::PerSquareMetre, 0));
  EXPECT_FLOAT_EQ(r.Ene(1), 1235);
  // Beyond the record's cap an energy is stored as 1E12.
  typed.energy = {"2e12", "0", "0"};
  ChangeResultsStore(q, typed);
  EXPECT_FLOAT_EQ(q.Ene(1), 1e12f);
}

TEST_F(ChangeResultsFigures, AnOksAreaGoesToTheCoRunCellOrMarksTheProjectChanged) {
  Bv().Bv_Totalyta = 1000;
  Bv().Bv_BatchFiler(2, 3).TotArea = 500;
  // Equal times are the starting point, so a later change of Pv_ChangeTime shows that the project
  // was marked.
  appState().Pv_SavedChangeTime = Pv().Pv_ChangeTime = 1;
  // A cell index other than 0, 0 sends the area to that co-run cell. The result is true only when
  // the project's own area changed.
  EXPECT_FALSE(ChangeResultsStoreArea(750, 2, 3));
  EXPECT_FLOAT_EQ(Bv().Bv_BatchFiler(2, 3).TotArea, 750);
  EXPECT_FLOAT_EQ(Bv().Bv_Totalyta, 1000) << "the co-run keeps off the project's area";
  EXPECT_EQ(Pv().Pv_ChangeTime, 1);
  EXPECT_FALSE(ChangeResultsStoreArea(1000, 0, 0)) << "the same area changes nothing";
  EXPECT_EQ(Pv().Pv_ChangeTime, 1);
  EXPECT_TRUE(ChangeResultsStoreArea(1200, 0, 0));
  EXPECT_FLOAT_EQ(Bv().Bv_Totalyta, 1200);
  EXPECT_NE(Pv().Pv_ChangeTime, 1) << "the project is marked changed";
}

TEST_F(ChangeResultsFigures, SaveAsWritesAProjectFileOrATemplateAndTheProjectKeepsItsName) {
  AppState& s = appState();
  s.Ps_ProjectFileTitle = "eget.qn7";
  s.Ps_ProjectFileName = s.Ps_AktuelProjectFile = "/projekt/eget.qn7";
  // The hooks capture a local vector by reference, so they must be cleared even when an ASSERT
  // leaves the test early.
  struct HooksBack {
    ~HooksBack() { projectSaveHooks() = {}; }
  } hooksBack;
  std::vector<std::string> written;
  // The hooks note the path and title in force during the save, which the checks after the call
  // can no longer see.
  projectSaveHooks().SaveProject = [&] { written.push_back("project " + appState().Ps_AktuelProjectFile + " " + appState().Ps_ProjectFileTitle); };
  projectSaveHooks().SaveTemplate = [&] { written.push_back("template " + appState().Ps_AktuelProjectFile); };
  const struct {
    std::string file, title, expected;
  } cases[] = {
      {"/ny/kopia.qn7", "kopia.qn7", "project /ny/kopia.qn7 kopia.qn7"},
      {"/ny/KOPIA.Qn7", "KOPIA.Qn7", "project /ny/KOPIA.Qn7 KOPIA.Qn7"},
      {"/mall/x.dat", "x.dat", "template /mall/x.dat"},
      {"/mall/qn7", "qn7", "project /mall/qn7 qn7"},
  };
  // The ending alone decides, in either letter case and even without a dot: "/mall/qn7" is a
  // project, "x.dat" a template.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    written.clear();
    // Recognisable values that a normal save could overwrite; both must survive the call.
    s.Pv_SavedChangeTime = 5;
    s.Pl_InputChanged = true;
    EXPECT_TRUE(ChangeResultsSaveAs(c.file, c.title));
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], c.expected);
    EXPECT_EQ(s.Ps_ProjectFileTitle, "eget.qn7");
    EXPECT_EQ(s.Ps_ProjectFileName, "/projekt/eget.qn7");
    EXPECT_EQ(s.Ps_AktuelProjectFile, "/projekt/eget.qn7");
    EXPECT_EQ(s.Pv_SavedChangeTime, 5) << "the project's own file is still unsaved";
    EXPECT_TRUE(s.Pl_InputChanged);
  }
  // Unlike the name and path, the remembered project folder follows the save, here to that of the
  // last case. Comparing five characters leaves a trailing separator out of it.
  EXPECT_EQ(popt().Adress().Project().Dir.substr(0, 5), "/mall");
}

}  // namespace
}  // namespace qn7
