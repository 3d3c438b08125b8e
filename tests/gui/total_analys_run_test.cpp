// The measures window after real runs of the office: the run panel's columns as the program fills
// them (the forms collection the program uses is installed), the rows shown again, the stepping
// order, the rate limits, fixed places and the heating measure a combination may not hold.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <filesystem>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "support/measure_rows.h"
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
  // 1000 and 3000 kr under "Kostnad [kkr]", to a tenth.
  EXPECT_EQ(RunPanelLines(window_->Resultatlista[3])[0], "1.0");
  EXPECT_EQ(RunPanelLines(window_->Resultatlista[3])[1], "3.0");
  // Each row's heat saving under "Besparing [kkr/år]" is its saving in kr a year over 1000, to a
  // tenth.
  const std::vector<std::string> saved = RunPanelLines(window_->Resultatlista[11]);
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[1].find('.'), saved[1].size() - 2);
  EXPECT_NEAR(RowNumber(saved[1]), Besparing(a, 2, 2) / 1000.0, 0.05);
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
  EXPECT_EQ(sheet.Value(2, 4), Variant("ORIGINAL"));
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

// The present-value factor and the rate that makes `saving` a year for `life` years worth
// `cost`, by bisection here, not by the code under test (% a year).
double Pvf(double r, double n) { return r == 0.0 ? n : (1.0 - std::pow(1.0 + r, -n)) / r; }
double RateByBisection(double cost, double saving, double life) {
  double lo = -0.99, hi = 100.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (saving * Pvf(mid, life) > cost ? lo : hi) = mid;
  }
  return 50.0 * (lo + hi);
}

// A new analysis of the office, stepping: five candidates of the kinds an owner weighs (kr,
// life class 1 15 years, 2 30, 3 40), priced so that each criterion has its own first choice,
// each by some 3 %. At step 1 the office saves some 327 kr (348 kWh) a year with the roof, 305 kr
// (321 kWh) with the heat recovery, 498 kr (493 kWh) with the lighting: per krona the lighting
// saves the most money (498 / 6600 = 0.0754 against 305 / 4150 = 0.0735 and 327 / 4650 = 0.0703),
// the heat recovery the most energy (321 / 4150 = 0.0773 kWh against 0.0749 and 0.0747: heat is
// the cheaper energy), and the roof, over 40 years, repays at the highest rate (4650 / 327 = 14.2
// years' savings: about 6.5 % against 6.1 % over 30 years and 1.6 % over 15). The facade and the
// windows lose.
TotalAnalysClass OfficeCandidates() {
  TotalAnalysClass a;
  a.SetCatalogueAndDefaults();
  for (int m = a.AntalÅtgärder; m >= 1; --m) a.Deldata(m);
  const test::MeasureRow rows[] = {
      {"Fasad", 2, 3, {"0.13", "10"}, 100000.0f, 3}, {"Tak", 4, 3, {"0.09", "10"}, 4650.0f, 3},
      {"Fönster", 3, 1, {"1", "0.3", "100"}, 90000.0f, 3}, {"FTX 85%", 6, 2, {"85", "*"}, 4150.0f, 2},
      {"Belysning", 7, 4, {"1", "50"}, 6600.0f, 1},
  };
  for (int m = 1; m <= 5; ++m) test::PutMeasure(a, m, rows[m - 1]);
  a.AntalÅtgärder = 5;
  return a;
}

// A new analysis ranks by rate of return, and the window says so; each option ranks by its own
// criterion and is stored. The candidates' first-step figures come from a run whose limit (100 %)
// no rate reaches, so every candidate is tried and none taken; by hand from them: the rate that
// repays the cost over the life (bisection), the saving per krona and the energy saved per krona.
// A free run then takes first the candidate best by the chosen criterion.
TEST_F(GuiTotalAnalysRun, ANewAnalysisRanksByRateAndEachOptionByItsOwnCriterion) {
  ASSERT_NE(Open(OfficeCandidates()), nullptr);
  EXPECT_EQ(Work().ValKod, 2);
  EXPECT_TRUE(window_->ValKod[2]->isChecked());
  EXPECT_FALSE(window_->ValKod[0]->isChecked());
  EXPECT_FALSE(window_->ValKod[1]->isChecked());
  EXPECT_EQ(window_->ValKod[2]->text(), QString::fromUtf8("Prioritera hög internränta"));
  window_->Combine[0]->setChecked(true);
  Limit(0, 100.0);
  Run();
  ASSERT_EQ(Work().AntalImplementeringar, 0);
  EXPECT_EQ(Work().ValKod, 2);  // storing the shown options changed nothing
  int best[3] = {0, 0, 0};  // by energy per krona, money per krona, rate
  double value[3] = {-1e30, -1e30, -1e30};
  for (int m = 1; m <= 5; ++m) {
    const TotalAnalysClass::Trial& t = Work().Försök(m);
    SCOPED_TRACE(Work().Åtgärd(m).Namn);
    ASSERT_TRUE(t.tried);
    const double cost = Work().Åtgärd(m).kostnad, life = Work().BrukstidsTid(Work().Åtgärd(m).Brukstid);
    const double rate = t.saving > 0.0f ? RateByBisection(cost, t.saving, life) : -100.0;
    EXPECT_NEAR(t.rate, rate, 0.0005);
    const double by[3] = {t.energySaving[0] / cost, t.saving / cost, rate};
    for (int k = 0; k < 3; ++k)
      if (by[k] > value[k]) value[k] = by[k], best[k] = m;
  }
  // Each criterion's own first choice: the heat recovery, the lighting, the roof.
  ASSERT_EQ(best[0], 4);
  ASSERT_EQ(best[1], 5);
  ASSERT_EQ(best[2], 2);
  window_->LowestRentAct[0]->setChecked(false);
  for (int k : {1, 0, 2}) {
    SCOPED_TRACE(k);
    window_->ValKod[k]->click();
    Run();
    EXPECT_EQ(Work().ValKod, k);
    ASSERT_GE(Work().AntalImplementeringar, 1);
    EXPECT_EQ(Work().ValdÅtgärd(1), best[k]) << Work().Åtgärd(best[k]).Namn;
    TotalAnalysResultat::Unload();
  }
  window_->ValKod[1]->click();
  window_->ok->click();
  EXPECT_EQ(ProjectTotalAnalys().ValKod, 1);
}

// A package saved with each criterion, and one with each rate limit, loaded into the open window
// whose options show something else: the window shows what the package holds, and the run ranks
// and limits by it, not by what the window showed before. The office's candidates' first choices
// by criterion (by hand, above): the heat recovery by energy per krona, the lighting by money per
// krona, the roof by rate; no candidate reaches 100 %.
TEST_F(GuiTotalAnalysRun, ALoadedPackageRanksTheRunByItsOwnCriterionAndLimits) {
  ASSERT_NE(Open(OfficeCandidates()), nullptr);
  window_->Combine[0]->setChecked(true);
  QAction* load = window_->findChild<QAction*>("mnuLoad");
  QAction* saveAs = window_->findChild<QAction*>("MnusaveAs");
  ASSERT_NE(load, nullptr);
  ASSERT_NE(saveAs, nullptr);
  const auto untick = [this] {
    for (int i = 0; i < 4; ++i) window_->LowestRentAct[i]->setChecked(false);
  };
  const auto save = [&](const std::string& name) {
    window_->OptionOk->click();
    const std::string path = (folder_.path() / name).string();
    dialogs_.QueueSave(path);
    saveAs->trigger();
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
    return path;
  };
  const auto loadAndRun = [&](const std::string& path, Integer otherCriterion) {
    // The window shows another criterion and no limits, stored, before the package comes in.
    untick();
    window_->ValKod[otherCriterion]->click();
    window_->OptionOk->click();
    dialogs_.QueueOpen(path);
    load->trigger();
    Run();
  };

  const Integer best[3] = {4, 5, 2};
  for (Integer k = 0; k <= 2; ++k) {
    SCOPED_TRACE(k);
    untick();
    window_->ValKod[k]->click();
    const std::string path = save("kriterium" + std::to_string(k) + ".tot");
    loadAndRun(path, static_cast<Integer>((k + 1) % 3));
    EXPECT_TRUE(window_->ValKod[k]->isChecked());
    EXPECT_EQ(Work().ValKod, k);
    ASSERT_GE(Work().AntalImplementeringar, 1);
    EXPECT_EQ(Work().ValdÅtgärd(1), best[k]) << Work().Åtgärd(best[k]).Namn;
    TotalAnalysResultat::Unload();
  }

  // Each limit at 100 %: the measure's own rate and the package's refuse every candidate; the
  // heat measures' limits, shown with the heat measures last, stay as saved through the run.
  window_->SplitHeat->setChecked(true);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    untick();
    window_->ValKod[2]->click();
    Limit(i, 100.0);
    const std::string path = save("grans" + std::to_string(i) + ".tot");
    loadAndRun(path, 0);
    EXPECT_TRUE(window_->LowestRentAct[i]->isChecked());
    EXPECT_EQ(window_->LowestRent[i]->text(), QStringLiteral("100"));
    EXPECT_EQ(Work().ValKod, 2);
    EXPECT_EQ(window_->Session().Limit(i), 100.0f);
    for (int j = 0; j < 4; ++j) {
      if (j != i) {
        EXPECT_EQ(window_->Session().Limit(j), 0.0f) << j;
      }
    }
    if (i < 2) {
      EXPECT_EQ(Work().AntalImplementeringar, 0);
    } else {
      ASSERT_GE(Work().AntalImplementeringar, 1);
      EXPECT_EQ(Work().ValdÅtgärd(1), best[2]);
    }
    TotalAnalysResultat::Unload();
  }
}

// Criteria as older analyses hold them: each shows as its own option, and storing the options
// (their OK, a run) keeps every one the user did not change, also one no option stands for.
TEST_F(GuiTotalAnalysRun, StoringTheOptionsKeepsACriterionTheUserDidNotChoose) {
  for (Integer stored : {0, 1, 2, 7}) {
    SCOPED_TRACE(stored);
    ProjectTotalAnalys().ValKod = stored;  // the copy of the measures leaves the criterion alone
    ASSERT_NE(Open(Roofs()), nullptr);
    for (Integer k = 0; k <= 2; ++k) EXPECT_EQ(window_->ValKod[k]->isChecked(), k == stored) << k;
    window_->OptionOk->click();
    EXPECT_EQ(Work().ValKod, stored);
    TotalAnalysResultat::Unload();
    delete TotalAnalys::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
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
    // The step's accepted row says in words that it took the measure.
    EXPECT_EQ(rows.back(), c.taken == 1 ? "1 - Vald" : "2 - Vald");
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
