// Three measures analyses in a row on the office, as a consultant runs them: its own five
// measures, then with a measure of the user's added, then with one removed. After each run the
// run panel's chosen rows, the result window's rows, the workbook and the printed report hold
// that run's figures, named by that run's measures, in Swedish and in English. The figures are
// checked against ordinary runs of the office made here (the building before a step and with
// it) and against internal rates worked out here from each row's own cost and saving.
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "economy/measures/energy_results.h"
#include "economy/measures/measure_apply.h"
#include "export/total_export.h"
#include "gui/economy/total_analys.h"
#include "gui/economy/total_analys_export.h"
#include "gui/economy/total_analys_result.h"
#include "gui/total_analys_pdf_fixture.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "platform/form_access.h"
#include "platform/shell.h"
#include "platform/xlsx_workbook.h"
#include "printing/print_job.h"
#include "support/workbook_notes.h"

namespace qn7::gui {
namespace three_runs {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const QListWidget* list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
  return lines;
}

// A figure as the rows write it, with either decimal sign; the first number of the text.
double Number(const std::string& text) {
  static const std::regex number(R"(-?\d+(?:[.,]\d+)?)");
  std::smatch m;
  if (!std::regex_search(text, m, number)) return std::nan("");
  std::string s = m.str();
  std::replace(s.begin(), s.end(), ',', '.');
  return std::stod(s);
}

// The internal rate in % at which `saving` kr a year for `years` years pays back `cost` kr:
// cost = saving x (1 - (1 + r)^-n) / r, found by halving the interval; -100 when it never does.
double RateByHand(double cost, double saving, double years) {
  if (saving <= 0 || years <= 0) return -100.0;
  const auto worth = [&](double r) {
    return std::fabs(r) < 1e-9 ? saving * years : saving * (1 - std::pow(1 + r, -years)) / r;
  };
  double lo = -0.99, hi = 10.0;
  if (worth(lo) < cost) return -100.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (worth(mid) > cost ? lo : hi) = mid;
  }
  return 100.0 * (lo + hi) / 2;
}

// The words of the rows and the report in each language.
struct Words {
  const char* language;
  const char* measureNo;  // "Åtgärd nr "
  const char* step;       // "Steg "
  const char* title;      // the report's page title before the project's name
  const char* interest;   // "internränta "
  const char* saving;     // "Besparing "
  const char* cost;       // "kostnad "
  const char* package;    // "Paketet ("
  const char* summary;    // the summary line's start, "Totalt antal åtgärder "
};
constexpr Words kWords[] = {
    {"svenska", "Åtgärd nr ", "Steg ", "Åtgärdsanalys: ", "internränta ", "Besparing ", "kostnad ", "Paketet (", "Totalt antal åtgärder "},
    {"english", "Measure no. ", "Step ", "Measures analysis: ", "internal rate ", "Saving ", "cost ", "The package (", "Total number of measures "},
};

class GuiTotalAnalysThreeRuns : public test::TotalAnalysPdfTest {
 protected:
  // The office as it starts, calculated.
  void FreshOffice() {
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  }
  // An ordinary run of the office with measures `taken` of the window's list carried out: the
  // yearly energy of the carriers 0 (all), 1 electricity, 2 heat, 3 district cooling, kWh. A
  // measure of values entered by hand (type 1) changes no input: what it states is taken off the
  // run's energies instead, as the measure editor describes its boxes (per carrier a kind, 0 a
  // per cent of the energy, 1 MWh a year, 2 kWh/m² a year, and an amount), never below nothing.
  std::array<double, 4> OrdinaryRun(const std::vector<Integer>& taken) {
    FreshOffice();
    TotalAnalysClass scratch = Work();
    for (Integer m : taken) {
      if (scratch.Åtgärd(m).typ == 1) continue;
      CalcArea(scratch.Åtgärd(m), -99.0f);
      EXPECT_TRUE(SetTotalAnalysFaktorer(scratch, m)) << m;
    }
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    SetEnergiResultat(scratch, 0, 0);
    std::array<double, 4> e{};
    for (int c = 1; c < 4; ++c) e[static_cast<std::size_t>(c)] = analysis::EnergiResult(scratch, c, 0);
    const double area = Bv().Bv_Totalyta;
    for (Integer m : taken) {
      TotalAnalysÅtgärdClass& hand = scratch.Åtgärd(m);
      if (hand.typ != 1) continue;
      // Electricity: kind in box 6, amount in box 2; heat: 5 and 1; district cooling: 7 and 3.
      const int boxes[3][3] = {{1, 6, 2}, {2, 5, 1}, {3, 7, 3}};
      for (const auto& b : boxes) {
        const std::string kind = hand.Data(b[1]);
        const double x = Number(hand.Data(b[2]));
        double& v = e[static_cast<std::size_t>(b[0])];
        if (kind == "0") v *= 1 - x / 100;
        if (kind == "1") v -= 1000 * x;
        if (kind == "2") v -= x * area;
        v = std::max(0.0, v);
      }
    }
    e[0] = e[1] + e[2] + e[3];
    FreshOffice();
    return e;
  }
  // Measure m and the other members of its combination, as a step takes them.
  std::vector<Integer> WithGroup(Integer m) {
    std::vector<Integer> members{m};
    const Integer g = Work().Åtgärd(m).KombinationsIndex;
    for (Integer j = 1; g != 0 && j <= Work().AntalÅtgärder; ++j)
      if (j != m && Work().Åtgärd(j).KombinationsIndex == g) members.push_back(j);
    return members;
  }
  double Life(Integer m) { return Work().BrukstidsTid(Work().Åtgärd(m).Brukstid); }
  // The name a row gives measure m: its combination's when it has one.
  std::string Shown(Integer m) {
    TotalAnalysÅtgärdClass& measure = Work().Åtgärd(m);
    return measure.KombinationsIndex == 1 ? "Fasad & fönsterbyte" : measure.Namn;
  }

  void CheckRun(const Words& w, int run);

  QtFormsCollection forms_;
  ScopedForms formsScope_{forms_};
};

void GuiTotalAnalysThreeRuns::CheckRun(const Words& w, int run) {
  TotalAnalysClass& a = Work();
  const Integer N = a.AntalImplementeringar;
  const Integer n = a.AntalÅtgärder;
  ASSERT_GE(N, 1);
  const std::size_t asked = test::WithoutWorkbookNotes(boxes).size();
  std::vector<Integer> steps;
  for (Integer k = 1; k <= N; ++k) steps.push_back(a.ValdÅtgärd(k));

  // The run panel: one chosen row per step of this run, named by its measure.
  const std::vector<std::string> chosen = Lines(window_->Resultatlista[1]);
  ASSERT_EQ(chosen.size(), static_cast<std::size_t>(N));
  ASSERT_EQ(Lines(window_->Resultatlista[0]).size(), static_cast<std::size_t>(N));
  EXPECT_EQ(window_->ResCoop->text().toStdString().find(std::string(w.summary) + std::to_string(N)), 0u);

  // Ordinary runs: the building before any step, and after each step.
  std::vector<std::array<double, 4>> after{OrdinaryRun({})};
  std::vector<Integer> taken;
  for (Integer m : steps) {
    for (Integer j : WithGroup(m)) taken.push_back(j);
    after.push_back(OrdinaryRun(taken));
  }

  TotalAnalysResultat* r = TotalAnalysResultat::Loaded();
  ASSERT_NE(r, nullptr);
  const std::vector<std::string> rows = Lines(r->CList[0]);
  ASSERT_GE(rows.size(), static_cast<std::size_t>(N + 1));
  std::vector<char> included(static_cast<std::size_t>(n) + 1, 0);
  std::vector<double> stepSaved(static_cast<std::size_t>(N) + 1, 0.0);
  for (Integer k = 1; k <= N; ++k) {
    SCOPED_TRACE("step " + std::to_string(k));
    const Integer m = steps[static_cast<std::size_t>(k - 1)];
    for (Integer j : WithGroup(m)) included[static_cast<std::size_t>(j)] = 1;
    EXPECT_EQ(chosen[static_cast<std::size_t>(k - 1)], Shown(m));
    // The panel's total saving after step k is the fall of all energy from the base run.
    const double total = after[0][0] - after[static_cast<std::size_t>(k)][0];
    EXPECT_NEAR(Number(Lines(window_->Resultatlista[20])[static_cast<std::size_t>(k - 1)]), total, 1.5);
    // The window's step row: its measure, the fall of all energy from the step before, and a
    // rate that its own cost and saving give over the measure's life.
    EXPECT_EQ(rows[static_cast<std::size_t>(k)], w.measureNo + std::to_string(m) + " " + Shown(m));
    const double saved = after[static_cast<std::size_t>(k - 1)][0] - after[static_cast<std::size_t>(k)][0];
    stepSaved[static_cast<std::size_t>(k)] = saved;
    const std::string cell = r->Tables().Cell(9, k);
    EXPECT_NEAR(Number(cell), saved, 0.01 * std::fabs(saved) + 10) << cell;
    const double cost = Number(r->Tables().Cell(1, k)) * 1000, money = Number(r->Tables().Cell(11, k)) * 1000;
    EXPECT_NEAR(Number(r->Tables().Cell(12, k)), RateByHand(cost, money, Life(m)), 0.2);
  }
  // The measures left out, each once by its number in this run's list, none of the chosen: each
  // tried with every step in place, its saving that of an ordinary run with it added, its rate
  // that of the cost it was tried at (its combination's).
  std::vector<std::string> leftOut;
  for (int row = 0; row < r->Tables().SecondCount; ++row) leftOut.push_back(r->Tables().Cell(14, row));
  // A combination left out is tried as one and listed once, by its first member's number.
  std::vector<std::string> expected;
  std::set<Integer> groupsListed;
  for (Integer i = 1; i <= n; ++i) {
    if (included[static_cast<std::size_t>(i)]) continue;
    const Integer g = a.Combine != 0 ? a.Åtgärd(i).KombinationsIndex : Integer{0};
    if (g != 0 && !groupsListed.insert(g).second) continue;
    expected.push_back(w.measureNo + std::to_string(i) + " " + Shown(i));
  }
  ASSERT_EQ(leftOut.size(), expected.size());
  for (std::size_t row = 0; row < leftOut.size(); ++row) {
    SCOPED_TRACE(expected[row]);
    EXPECT_EQ(leftOut[row].rfind(expected[row], 0), 0u) << leftOut[row];
    const Integer i = static_cast<Integer>(Number(expected[row].substr(std::string(w.measureNo).size())));
    std::vector<Integer> with = taken;
    double groupCost = 0;
    for (Integer j : WithGroup(i)) {
      with.push_back(j);
      groupCost += a.Åtgärd(j).kostnad * 1000.0;  // the office's costs are in kkr
    }
    const std::array<double, 4> tried = OrdinaryRun(with);
    const double saved = (after.back()[1] + after.back()[2] + after.back()[3]) - (tried[1] + tried[2] + tried[3]);
    const int rr = static_cast<int>(row);
    EXPECT_NEAR(Number(r->Tables().Cell(19, rr)), saved, 0.01 * std::fabs(saved) + 10);
    EXPECT_NEAR(Number(r->Tables().Cell(15, rr)) * 1000, groupCost, 0.01 * groupCost);
    EXPECT_NEAR(Number(r->Tables().Cell(21, rr)),
                RateByHand(groupCost, Number(r->Tables().Cell(20, rr)) * 1000, Life(i)), 0.3);
  }

  // The workbook: the building before, then one column per step, named by its measure, with the
  // step's investment; nothing of an earlier run beyond.
  auto* out = window_->findChild<TotalAnalysExportCommands*>("TotalAnalysExportCommands");
  ASSERT_NE(out, nullptr);
  {
    RecordingShell shell;
    ScopedShellService scoped(shell);
    out->ToExcel[1]->click();
    ASSERT_EQ(shell.Calls().size(), 1u);
    const Workbook book = ReadWorkbookFromXlsx(fs::path(shell.Calls()[0].target));
    const MemoryWorksheet& sheet = book.Sheet(1);
    for (Integer k = 1; k <= N; ++k) {
      const Integer m = steps[static_cast<std::size_t>(k - 1)];
      // The profitability order: step k in column 4 + k.
      const Long column = static_cast<Long>(4 + k);
      EXPECT_EQ(sheet.Value(1, column).ToString(), std::to_string(m));
      EXPECT_EQ(sheet.Value(2, column).ToString(), a.Åtgärd(m).Namn);
      EXPECT_NEAR(sheet.Value(4, column).ToDouble(), Number(r->Tables().Cell(1, k)) * 1000, 100);
    }
    // Beside the steps only this run's measures left out, each with its trial's outcome; then
    // nothing.
    std::set<std::string> leftOutNames;
    for (Integer i = 1; i <= n; ++i) {
      if (included[static_cast<std::size_t>(i)]) continue;
      leftOutNames.insert(a.Åtgärd(i).Namn);
      leftOutNames.insert(Shown(i));
    }
    Long column = 5 + N;
    for (; !sheet.Value(2, column).IsEmpty(); ++column) {
      const std::string name = sheet.Value(2, column).ToString();
      EXPECT_EQ(leftOutNames.count(name), 1u) << name;
      EXPECT_NE(sheet.Value(Total_Export_Class::kOutcomeRow, column).ToString().find(" - "), std::string::npos) << name;
    }
    EXPECT_LE(column - (5 + N), static_cast<Long>(expected.size()));
  }

  // The printed report, read back: the project's name on every page, every measure under its
  // number in this run's list, each step with its measure and a rate its figures give, and the
  // package.
  QAction* report = window_->findChild<QAction*>("MNU_Print_Report");
  ASSERT_NE(report, nullptr);
  const fs::path pdf = Pdf("rapport_" + std::string(w.language) + std::to_string(run) + ".pdf");
  const Integer allPages = printState().AllsidesValue;
  printState().AllsidesValue = 1;
  report->trigger();
  printState().AllsidesValue = allPages;
  const std::string text = PdfText(pdf);
  const int pages = test::ReadPdfInfo(pdf).pages;
  const std::string title = std::string(w.title) + "Kontor";
  int titled = 0;
  for (std::size_t at = text.find(title); at != std::string::npos; at = text.find(title, at + 1)) ++titled;
  EXPECT_EQ(titled, pages);
  EXPECT_EQ(text.find("Zizevizavaru"), std::string::npos);
  for (Integer i = 1; i <= n; ++i)
    EXPECT_NE(text.find(w.measureNo + std::to_string(i) + " : " + a.Åtgärd(i).Namn), std::string::npos) << i;
  for (Integer k = 1; k <= N; ++k) {
    const Integer m = steps[static_cast<std::size_t>(k - 1)];
    const std::string head = w.step + std::to_string(k) + ": " + w.measureNo + std::to_string(m) + " " + Shown(m);
    const std::size_t at = text.find(head);
    ASSERT_NE(at, std::string::npos) << head;
    const auto figureAfter = [&](const char* word) {
      const std::size_t found = text.find(word, at);
      return found == std::string::npos ? std::nan("") : Number(text.substr(found + std::string(word).size()));
    };
    // The step's saving as the ordinary runs give it, its cost and its rate as the window shows.
    const double saved = stepSaved[static_cast<std::size_t>(k)];
    EXPECT_NEAR(figureAfter(w.saving), saved, 0.01 * std::fabs(saved) + 10);
    EXPECT_NEAR(figureAfter(w.cost) * 1000, Number(r->Tables().Cell(1, k)) * 1000, 60);
    EXPECT_NEAR(figureAfter(w.interest), Number(r->Tables().Cell(12, k)), 0.011);
  }
  // The package: its steps, all they save together against the building before, its rate.
  const std::size_t package = text.find(w.package + std::to_string(N));
  ASSERT_NE(package, std::string::npos);
  const std::size_t saving = text.find(w.saving, package), rate = text.find(w.interest, package);
  ASSERT_NE(saving, std::string::npos);
  ASSERT_NE(rate, std::string::npos);
  const double all = after[0][0] - after.back()[0];
  EXPECT_NEAR(Number(text.substr(saving + std::string(w.saving).size())), all, 0.01 * std::fabs(all) + 10);
  const double packageRate = Number(r->Tables().Cell(13, N >= 2 ? r->Tables().MainLast : 1));
  EXPECT_NEAR(Number(text.substr(rate + std::string(w.interest).size())), packageRate, N >= 2 ? 0.011 : 0.051);
  // Nothing was asked nor refused on the way.
  EXPECT_EQ(test::WithoutWorkbookNotes(boxes).size(), asked);
}

TEST_F(GuiTotalAnalysThreeRuns, EachRunsRowsWorkbookAndReportHoldThatRunsFiguresNamedByItsMeasures) {
  for (const Words& w : kWords) {
    SCOPED_TRACE(w.language);
    LoadLanguage(w.language);
    ASSERT_NO_FATAL_FAILURE(FreshOffice());
    ASSERT_TRUE(RunMenuCommand("MNU_Total"));
    window_ = TotalAnalys::Loaded();
    ASSERT_NE(window_, nullptr);
    WindowRegistry::Instance().Register(window_);
    ASSERT_EQ(Work().AntalÅtgärder, 5);  // the office's own list
    for (int run = 0; run < 3; ++run) {
      SCOPED_TRACE("run " + std::to_string(run));
      if (run == 1) {
        // The user's measure: the air flow lowered as the fourth measure does, for 2 kkr.
        TotalAnalysClass& a = Work();
        const Integer n = static_cast<Integer>(a.AntalÅtgärder + 1);
        TotalAnalysÅtgärdClass& own = a.Åtgärd(n);
        own.CopyOf(a.Åtgärd(4));
        own.Namn = "Eget luftflöde";
        own.kostnad = 2.0f;
        own.nr = n;
        window_->SetData();
      }
      if (run == 2) {
        // The hot-water measure taken off the list: the later ones move up a number.
        window_->MeasureList->setCurrentRow(2);
        boxes.QueueAnswer(vbYes);
        window_->Delete->click();
        ASSERT_EQ(Work().AntalÅtgärder, 5);
        ASSERT_EQ(Work().Åtgärd(5).Namn, "Eget luftflöde");
      }
      window_->AutoAnalyse[0]->click();
      ASSERT_NO_FATAL_FAILURE(CheckRun(w, run));
    }
    TotalAnalysResultat::Unload();
    delete TotalAnalys::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace three_runs
}  // namespace qn7::gui
