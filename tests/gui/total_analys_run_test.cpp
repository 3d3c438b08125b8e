// The measures window after real runs of the office: the run panel's columns as the program fills
// them (the forms collection the program uses is installed), the rows shown again, the stepping
// order, the rate limits, fixed places and the heating measure a combination may not hold.
#include <QApplication>
#include <filesystem>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "dialogs/economy/total_analys_links.h"
#include "economy/measures/analysis_results.h"
#include "economy/measures/energy_results.h"
#include "gui/economy/total_analys.h"
#include "gui/economy/total_analys_export.h"
#include "gui/economy/total_analys_result.h"
#include "gui/total_analys_pdf_fixture.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "gui/test_window_entry.h"
#include "model/economy/total_analys_class.h"
#include "model/supply/heat_supply.h"
#include "model/supply/heat_supply_file.h"
#include "platform/form_access.h"
#include "platform/shell.h"
#include "platform/xlsx_workbook.h"
#include "runtime/format.h"
#include "settings/settings_startup.h"
#include "support/two_roof_measures.h"

namespace qn7::gui {
namespace {

using namespace analysis;

std::vector<std::string> RunPanelLines(const QListWidget* list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
  return lines;
}

// A row's number in the system's number format.
double RowNumber(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return std::stod(text);
}

class GuiTotalAnalysRun : public test::TotalAnalysPdfTest {
 protected:
  // The measures window on `analysis` from the main menu, found by name as the program finds it.
  TotalAnalys* Open(TotalAnalysClass analysis) {
    ProjectTotalAnalys().CopyOf(analysis);
    EXPECT_TRUE(RunMenuCommand("MNU_Total"));
    window_ = TotalAnalys::Loaded();
    if (window_ != nullptr) WindowRegistry::Instance().Register(window_);
    return window_;
  }
  // "Analysera": the run under way fills the run panel through the forms collection.
  void Run() { window_->AutoAnalyse[0]->click(); }
  // A limit box of the options ticked and filled in the system's number format.
  void Limit(int i, double percent) {
    window_->LowestRentAct[i]->setChecked(true);
    window_->LowestRent[i]->setText(QString::fromStdString(Format(percent, "0.00")));
  }
  // The two roofs at 2 kr/kWh of heat: the first halving saves some 420 kWh, 840 kr a year
  // (16 % on 1000 kr over 10 years at 0.5 kr/kWh), so the dearer second roof, saving half as
  // much, 420 kr a year for 3000 kr, pays too (about 6.6 %): both steps pass the 0 % limits.
  static TotalAnalysClass Roofs() {
    TotalAnalysClass two;
    test::TwoRoofMeasures(two);
    two.PrisVärme = 2.0f;
    return two;
  }

  QtFormsCollection forms_;
  ScopedForms formsScope_{forms_};
};

// After a real run the run panel holds what the analysis found: the base row, one accepted row
// per step named by its measure, money in kkr as the headings say, and each row's own Um, which
// falls as the roof's U-value is halved twice. The window keeps the stepping it ran with and
// "Visa senaste" shows the same rows again once the panel is hidden.
TEST_F(GuiTotalAnalysRun, ThePanelShowsTheStepsOfTheRunAndShowsThemAgain) {
  ASSERT_NE(Open(Roofs()), nullptr);
  EXPECT_FALSE(window_->ShowLatest->isEnabled());  // nothing run yet: nothing to show
  const int widthBefore = window_->width();
  window_->Combine[0]->setChecked(true);
  Run();
  TotalAnalysClass& a = Work();
  ASSERT_EQ(a.AntalImplementeringar, 2);
  const std::vector<std::string> names = RunPanelLines(window_->Resultatlista[1]);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "Tak billig");
  EXPECT_EQ(names[1], "Tak dyr");
  // 1000 and 3000 kr under "Kostnad [kkr]".
  EXPECT_EQ(RunPanelLines(window_->Resultatlista[3])[0], "1");
  EXPECT_EQ(RunPanelLines(window_->Resultatlista[3])[1], "3");
  // Each row's heat saving under "Besparing [kkr/år]" is its saving in kr a year over 1000.
  const std::vector<std::string> saved = RunPanelLines(window_->Resultatlista[11]);
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[1], Format(Besparing(a, 2, 2) / 1000.0, "0"));
  // Um per row: lower after each roof than before it.
  const std::vector<std::string> um = RunPanelLines(window_->Resultatlista[21]);
  ASSERT_EQ(um.size(), 2u);
  const double u0 = EnergiResult(a, kCarrierMeanU, 0), u1 = RowNumber(um[0]), u2 = RowNumber(um[1]);
  EXPECT_GT(u0, u1);
  EXPECT_GT(u1, u2);
  // The second roof halves what the first left of the roof's U A: Um falls by half as much again
  // (to the third decimal of the rows).
  EXPECT_NEAR(u1 - u2, (u0 - u1) / 2, 0.0015);
  // The dearer roof's trial rows, stored after the accepted rows of their time, are labelled by
  // their outcome: tried at step 1 and again at step 2, where it was no "Ingen vinst".
  EXPECT_EQ(a.ResultatListText(2, 0, 0), "2 - S1");
  EXPECT_EQ(a.ResultatListText(2, 1, 0), "2 - S2");
  // The stepping stays chosen after the run.
  EXPECT_TRUE(window_->Combine[0]->isChecked());
  EXPECT_FALSE(window_->Combine[1]->isChecked());

  TotalAnalysResultat::Unload();
  window_->RunIndikator->hide();
  ASSERT_TRUE(window_->ShowLatest->isEnabled());
  window_->ShowLatest->click();
  EXPECT_TRUE(window_->RunIndikator->isVisible());
  EXPECT_EQ(RunPanelLines(window_->Resultatlista[1]), names);
  // The panel grows the window to what its 22 columns need at their least (72 px each, with
  // their spacing and margins about 1650 px), not to the lists' own hints of some 256 px each
  // (22 x 256 = 5632 px).
  EXPECT_GE(window_->width(), 22 * 72);
  EXPECT_LE(window_->width(), std::max(widthBefore, 2200));
}

// The workbook of a real run, read back, holds what the run found: the building before any
// measure in column D and each step in its own column, so the district heat bought falls from
// column to column, the second roof saving half of what the first saved (it halves what is left
// of the roof's U A), each step's saving is the fall from the column before, and Um falls too.
TEST_F(GuiTotalAnalysRun, TheWorkbookHoldsTheBaseCaseAndEveryStepInItsOwnColumn) {
  ASSERT_NE(Open(Roofs()), nullptr);
  window_->Combine[0]->setChecked(true);
  Run();
  ASSERT_EQ(Work().AntalImplementeringar, 2);
  TotalAnalysResultat::Unload();
  auto* out = window_->findChild<TotalAnalysExportCommands*>("TotalAnalysExportCommands");
  ASSERT_NE(out, nullptr);
  RecordingShell shell;
  ScopedShellService scoped(shell);
  out->ToExcel[1]->click();
  ASSERT_EQ(shell.Calls().size(), 1u);
  const Workbook read = ReadWorkbookFromXlsx(std::filesystem::path(shell.Calls()[0].target));
  ASSERT_EQ(read.SheetCount(), 4u);
  const MemoryWorksheet& sheet = read.Sheet(1);
  EXPECT_EQ(sheet.Value(2, 4), Variant("ORGINAL"));
  EXPECT_EQ(sheet.Value(2, 5), Variant("Tak billig"));
  EXPECT_EQ(sheet.Value(2, 6), Variant("Tak dyr"));
  const double d = sheet.Value(5, 4).ToDouble(), e = sheet.Value(5, 5).ToDouble(), f = sheet.Value(5, 6).ToDouble();
  ASSERT_GT(d, e);
  ASSERT_GT(e, f);
  EXPECT_NEAR(e - f, (d - e) / 2, 0.05 * (d - e));
  EXPECT_NEAR(sheet.Value(6, 5).ToDouble(), d - e, 0.5);
  EXPECT_NEAR(sheet.Value(6, 6).ToDouble(), e - f, 0.5);
  EXPECT_GT(sheet.Value(19, 4).ToDouble(), sheet.Value(19, 5).ToDouble());
  EXPECT_GT(sheet.Value(19, 5).ToDouble(), sheet.Value(19, 6).ToDouble());
}

// Each ranking option stores the criterion it names: energy saved (0), running cost saved (1).
TEST_F(GuiTotalAnalysRun, EachRankingOptionRanksByWhatItSays) {
  ASSERT_NE(Open(Roofs()), nullptr);
  EXPECT_TRUE(window_->ValKod[0]->isChecked());  // a new analysis's 2 shows as low energy use
  Run();
  EXPECT_EQ(Work().ValKod, 0);
  window_->ValKod[1]->setChecked(true);
  Run();
  EXPECT_EQ(Work().ValKod, 1);
  EXPECT_EQ(Work().AntalImplementeringar, 2);
}

// The rate limits: a measure's own rate under its limit (code 3) or the package's under its
// limit (code 4) ends the stepping before that step: the refused measure is no chosen one, and
// its trial row gives the reason; with
// "Lägg till alla åtgärder" both roofs are taken whatever the limits. The limits are set just
// above the second step's rates as a free run finds them (the first step's are far higher), so
// the first step passes and the second does not.
TEST_F(GuiTotalAnalysRun, TheRateLimitsStopTheSteppingUnlessEveryMeasureIsUsed) {
  ASSERT_NE(Open(Roofs()), nullptr);
  Run();
  ASSERT_EQ(Work().AntalImplementeringar, 2);
  const double own = IntRänta(Work(), 2), package = IntRäntaTot(Work(), 2);
  ASSERT_GT(IntRänta(Work(), 1), own + 1.0);
  ASSERT_GT(IntRäntaTot(Work(), 1), package + 1.0);
  ASSERT_LT(package, 99.0);
  struct Case {
    int box;
    double limit;
    bool useAll;
    Integer taken;
  };
  const Case cases[] = {
      {0, own + 0.01, false, 1},      // the second roof's own rate below its demand
      {1, package + 0.01, false, 1},  // the package's rate with it below its demand
      {0, own - 0.01, false, 2},      // just below the rate: it passes
      {0, own + 0.01, true, 2},       // every measure used: no limit applies
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.box) + " " + std::to_string(c.limit));
    for (int i = 0; i < 4; ++i) window_->LowestRentAct[i]->setChecked(false);
    Limit(c.box, c.limit);
    window_->UseAllMeasures->setChecked(c.useAll);
    Work().UseAllMeasure = c.useAll ? 1 : 0;
    Run();
    EXPECT_EQ(Work().AntalImplementeringar, c.taken);
    // This run's steps alone, each a measure taken.
    const std::vector<std::string> rows = RunPanelLines(window_->Resultatlista[0]);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.taken));
    EXPECT_EQ(rows.back(), c.taken == 1 ? "1 - S5" : "2 - S5");
    if (c.taken == 1) {
      const std::vector<std::string> tried = RunPanelLines(window_->Resultatlistap[0]);
      ASSERT_FALSE(tried.empty());
      EXPECT_EQ(tried.back(), "2 - Internränta är mindre än kravet");
    }
    TotalAnalysResultat::Unload();
  }
}

// A fixed last place: the cheaper roof, which a free run takes first, comes last.
TEST_F(GuiTotalAnalysRun, AMeasureFixedLastIsTakenLast) {
  TotalAnalysClass roofs = Roofs();
  roofs.Åtgärd(1).prioritet = 2.0f;  // "last"
  ASSERT_NE(Open(roofs), nullptr);
  Run();
  TotalAnalysClass& a = Work();
  ASSERT_EQ(a.AntalImplementeringar, 2);
  EXPECT_EQ(a.ValdÅtgärd(1), 2);
  EXPECT_EQ(a.ValdÅtgärd(2), 1);
  EXPECT_EQ(RunPanelLines(window_->Resultatlista[1]).back(), "Tak billig");
}

// With the heating measures last, the heating measure (the office's own supply read back from
// a unit-list file, free) is tried only once the other measures are placed: it is step 3, in the
// heat phase, after both roofs, every measure used.
TEST_F(GuiTotalAnalysRun, TheHeatingMeasureComesInTheHeatPhaseAfterTheOthers) {
  const std::filesystem::path supply = std::filesystem::path(folder_.path()) / "egen.hsu";
  ASSERT_TRUE(SaveUnitListFile(supply, *MyPrimEnergy()));
  TotalAnalysClass roofs = Roofs();
  TotalAnalysÅtgärdClass& heating = roofs.Åtgärd(3);
  heating.Namn = "Värme";
  heating.typ = 8;
  heating.UnderTyp = 1;
  heating.Data(1, supply.string());
  heating.kostnad = 0.0f;
  heating.KostnadSort = 0;
  heating.Brukstid = 1;
  roofs.AntalÅtgärder = 3;
  roofs.UseAllMeasure = 1;
  ASSERT_NE(Open(roofs), nullptr);
  window_->UseAllMeasures->setChecked(true);
  window_->SplitHeat->setChecked(true);
  Run();
  TotalAnalysClass& a = Work();
  ASSERT_EQ(a.AntalImplementeringar, 3);
  EXPECT_EQ(a.ValdÅtgärd(1), 1);
  EXPECT_EQ(a.ValdÅtgärd(2), 2);
  EXPECT_EQ(a.ValdÅtgärd(3), 3);
  EXPECT_EQ(a.CalcPart(1), 1);
  EXPECT_EQ(a.CalcPart(2), 1);
  EXPECT_EQ(a.CalcPart(3), 2);
  EXPECT_EQ(RunPanelLines(window_->Resultatlista[1]).back(), "Värme");
}

// A heating measure in a combination while the heating measures come last is refused with its
// message, and the combination is not taken.
TEST_F(GuiTotalAnalysRun, AHeatingMeasureInACombinationIsRefusedWhenHeatingComesLast) {
  TotalAnalysClass roofs = Roofs();
  roofs.Gruppnamn(2, 1) = "Paket";
  roofs.Åtgärd(1).KombinationsIndex = 1;
  roofs.Åtgärd(2).KombinationsIndex = 1;
  roofs.Åtgärd(2).typ = 8;
  ASSERT_NE(Open(roofs), nullptr);
  window_->SplitHeat->setChecked(true);
  Run();
  const std::string refusal =
      "Du kan inte ha en uppvärmningsåtgärd i en kombination samtidigt som du har valt att ha "
      "uppvärmningsenheterna sist.";
  const std::vector<std::string> prompts = boxes.Prompts();
  EXPECT_NE(std::find(prompts.begin(), prompts.end(), refusal), prompts.end());
  EXPECT_EQ(Work().AntalImplementeringar, 0);
  EXPECT_EQ(Work().ValdÅtgärd(1), 0);
}

}  // namespace
}  // namespace qn7::gui
