// The measures analysis's results as a user meets them after a real run of the office type
// building with two roof measures, started from "Totalanalys": the result window's tables and
// diagrams, its printed page, the report and the chart copies, the export preview, the
// workbook and the measure-tool file; pictures in both languages.
#include <clocale>
#include <cstdlib>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QLayout>
#include <QStyle>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "app/result_output_link_install.h"
#include "dialogs/economy/total_analys_links.h"
#include "economy/measures/analysis_report.h"
#include "economy/measures/analysis_results.h"
#include "gui/app/grunden.h"
#include "gui/economy/total_analys.h"
#include "gui/economy/total_analys_calcyl.h"
#include "gui/economy/total_analys_export.h"
#include "gui/economy/total_analys_result.h"
#include "gui/english_printout_check.h"
#include "gui/pdf_print_fixture.h"
#include "gui/total_analys_pdf_fixture.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/screen_fit.h"
#include "gui/platform/window_registry.h"
#include "gui/test_window_entry.h"
#include "gui/sheet_readback.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "platform/clipboard.h"
#include "platform/shell.h"
#include "platform/system_values.h"
#include "platform/xlsx_workbook.h"
#include "printing/print_target.h"
#include "results/output/result_output_links.h"
#include "runtime/locale_signs.h"
#include "settings/settings_startup.h"
#include "support/file_bytes.h"
#include "support/openpyxl_cells.h"
#include "support/two_roof_measures.h"
#include "support/zip_entry.h"
#include "support/workbook_notes.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;
using namespace analysis;

std::vector<std::string> ListLines(const QListWidget* list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
  return lines;
}

class GuiTotalAnalysResult : public test::TotalAnalysPdfTest {
 protected:
  void SetUp() override {
    TotalAnalysPdfTest::SetUp();
    // Both halve the roof's U-value; the cheaper is taken first. On the office the dearer one
    // does not repay its 3000 kr in 10 years (its rate is negative): limits of -100 % take it all
    // the same, so that the window shows two steps.
    TotalAnalysClass two;
    test::TwoRoofMeasures(two);
    two.LägstaLönsamhetInd = -100.0f;
    two.LägstaLönsamhet = -100.0f;
    ProjectTotalAnalys().CopyOf(two);
  }
  // "Totalanalys" from the main menu, its "Analysera" pressed: the result window after the run.
  TotalAnalysResultat* RunFromTheMeasuresWindow() {
    EXPECT_TRUE(RunMenuCommand("MNU_Total"));
    window_ = TotalAnalys::Loaded();
    if (window_ == nullptr) return nullptr;
    window_->AutoAnalyse[0]->click();
    return TotalAnalysResultat::Loaded();
  }
  QAction* Item(const char* name) { return window_->findChild<QAction*>(name); }
  // The report with all its pages printed to the PDF `name`; the page choice is put back.
  fs::path PrintWholeReport(const std::string& name) {
    const fs::path pdf = Pdf(name);
    const Integer allPages = printState().AllsidesValue;
    printState().AllsidesValue = 1;
    Item("MNU_Print_Report")->trigger();
    printState().AllsidesValue = allPages;
    return pdf;
  }
  static double Number(const std::string& text) { return std::stod(text); }
  // The run's workbook in `language`, written under a comma and a point locale and read back: its
  // first sheet's heads as the preview shows them, every figure of the preview a number cell of
  // its value, every text in the program's language.
  void CheckTheWorkbookIn(const char* language);
};

void GuiTotalAnalysResult::CheckTheWorkbookIn(const char* language) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  ASSERT_TRUE(test::ToolAvailable("hunspell")) << "hunspell is missing: run scripts/install-deps";
  const bool english = language[0] == 'e';
  LoadLanguage(language);
  ASSERT_NE(RunFromTheMeasuresWindow(), nullptr);
  TotalAnalysResultat::Unload();
  auto* out = window_->findChild<TotalAnalysExportCommands*>("TotalAnalysExportCommands");
  ASSERT_NE(out, nullptr);
  out->ToExcel[0]->click();
  for (const char* locale : test::kSheetLocales) {
    SCOPED_TRACE(locale);
    test::ScopedUserMachine machine(locale);
    if (!machine.Active()) GTEST_SKIP() << locale << " cannot be made here";
    const test::SheetCells cells = test::ExportedSheet([&] { out->ToExcel[1]->click(); },
                                                       english ? "Measures analysis.xlsx" : "Åtgärdsanalys.xlsx");
    ASSERT_TRUE(cells.read);
    const auto text = [&cells](const std::string& ref) {
      const auto found = cells.texts.find(ref);
      return found == cells.texts.end() ? std::string() : found->second;
    };
    int figures = 0;
    for (int i = 1; i < TotalAnalysExportCommands::kColumns; ++i) {
      EXPECT_EQ(text(test::CellReference(i, 3)), out->Header[0][static_cast<std::size_t>(i)]->text().toStdString()) << i;
      // Row j of the preview is position j - 1 (the building as it was first), column D on.
      for (int j = 1; j <= TotalAnalysExportCommands::kRows; ++j) {
        const std::string shown = out->Object_PreView_ExcelLabel(j, i)->text().toStdString();
        if (shown.empty()) continue;
        const std::string ref = test::CellReference(i, 3 + j);
        if (i <= 2) {
          EXPECT_EQ(i == 1 ? (cells.numbers.count(ref) ? std::to_string(static_cast<int>(cells.numbers.at(ref))) : text(ref))
                           : text(ref),
                    shown)
              << ref;
          continue;
        }
        const std::optional<double> figure = test::ShownFigure(shown);
        ASSERT_TRUE(figure.has_value()) << ref << " " << shown;
        ASSERT_TRUE(cells.numbers.count(ref)) << ref << " " << shown;
        EXPECT_NEAR(cells.numbers.at(ref), *figure, 1e-6 * std::abs(*figure) + 1e-9) << ref << " " << shown;
        ++figures;
      }
    }
    // Three positions (as it was and two roofs) of 18 figures each.
    EXPECT_GE(figures, 3 * 18);
    EXPECT_EQ(text("D2"), "ORIGINAL");
    // The project head opens the workbook, as every workbook of the project's results does: the
    // project's file and when its input was last changed.
    const std::string project = english ? "Project: " : "Projekt: ";
    const std::string changed = english ? "Changed: " : "Ändrad: ";
    EXPECT_EQ(text("A1").rfind(project, 0), 0u) << text("A1");
    EXPECT_GT(text("A1").size(), project.size()) << text("A1");
    EXPECT_EQ(text("B1").rfind(changed, 0), 0u) << text("B1");
    EXPECT_GT(text("B1").size(), changed.size()) << text("B1");
    const std::string checked =
        test::CheckSheetTexts(cells, english, fs::path(dir_.path().toStdString()) / "analysis.lines", {"Tak billig", "Tak dyr"});
    EXPECT_NE(checked.find("exit 0"), std::string::npos) << checked;
  }
  EXPECT_TRUE(test::OnlyWorkbookNotes(boxes, std::size(test::kSheetLocales)));
}

TEST_F(GuiTotalAnalysResult, TheWorkbookInSwedishHoldsThePreviewsFiguresAsNumbers) { CheckTheWorkbookIn("svenska"); }

TEST_F(GuiTotalAnalysResult, TheWorkbookInEnglishHoldsThePreviewsFiguresAsNumbersAndNoSwedishWord) {
  CheckTheWorkbookIn("english");
}

TEST_F(GuiTotalAnalysResult, ARunOpensTheResultWithTheEnginesStepsAndThreeDiagrams) {
  // The window in the language in use; the measures keep the names the user gave them.
  const struct Shown {
    const char* language;
    const char* title;
    const char* rows[4];  // without measures, the two steps, all measures
    const char* energyTab;
  } shownIn[] = {
      {"svenska", "Resultat av totalanalys",
       {"Utan åtgärder", "Åtgärd nr 1 Tak billig", "Åtgärd nr 2 Tak dyr", "Med alla åtgärder (1 och 2)"},
       "Före-efter energi diagram"},
      {"english", "Result of the total analysis",
       {"Without measures", "Measure no. 1 Tak billig", "Measure no. 2 Tak dyr", "With all measures (1 and 2)"},
       "Energy before and after"},
  };
  for (const Shown& in : shownIn) {
    const char* language = in.language;
    SCOPED_TRACE(language);
    LoadLanguage(language);
    TotalAnalysResultat* r = RunFromTheMeasuresWindow();
    ASSERT_NE(r, nullptr);
    TotalAnalysClass& a = Work();
    ASSERT_EQ(a.AntalImplementeringar, 2);
    EXPECT_EQ(r->windowTitle().toStdString(), in.title);
    EXPECT_EQ(a.AntalSimulationPoints, 2);
    const std::vector<std::string> rows = ListLines(r->CList[0]);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], in.rows[0]);
    EXPECT_EQ(rows[1], in.rows[1]);
    EXPECT_EQ(rows[2], in.rows[2]);
    EXPECT_EQ(rows[4], in.rows[3]);
    // The step's heat saving as the engine found it; the second roof halves what the first left.
    const double first = EnergiBesparing(a, 2, 1), second = EnergiBesparing(a, 2, 2);
    EXPECT_GT(first, 0.0);
    EXPECT_NEAR(second, first / 2, 0.05 * first);
    const std::vector<std::string> heat = ListLines(r->CList[5]);
    ASSERT_GE(heat.size(), 5u);
    EXPECT_NEAR(Number(heat[1]), first, 0.01 * first + 10);
    EXPECT_NEAR(Number(heat[4]), first + second, 0.01 * (first + second) + 10);
    // 1 000 and 3 000 kr invested, 4 000 in all.
    EXPECT_EQ(ListLines(r->CList[1])[1], "1.00");
    EXPECT_EQ(ListLines(r->CList[1])[4], "4.00");
    EXPECT_EQ(r->CList[14]->count(), 0);
    EXPECT_EQ(r->Label1->text().toStdString(),
              std::to_string(a.AntalSimulations) + " - 2");
    ASSERT_EQ(r->SSTab->count(), 3);
    EXPECT_EQ(r->SSTab->tabText(1).toStdString(), in.energyTab);
    for (CanvasWidget* box : {r->GD, r->GL, r->GLE}) EXPECT_GT(box->canvas().Ops().size(), 20u);
    EXPECT_TRUE(r->Print->isEnabled());
    const QDir shots = Shots();
    const QString suffix = QString::fromUtf8(language);
    for (int tab = 0; tab < 3; ++tab) {
      r->SSTab->setCurrentIndex(tab);
      EXPECT_TRUE(SaveShot(r->grab(), shots.filePath(QString("TotalAnalysResultat_%1_%2.png").arg(tab).arg(suffix))));
    }
    TotalAnalysResultat::Unload();
    delete TotalAnalys::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(GuiTotalAnalysResult, TheResultGoesWithTheMeasuresWindowWhoseCopyItShows) {
  QPointer<TotalAnalysResultat> r = RunFromTheMeasuresWindow();
  ASSERT_FALSE(r.isNull());
  EXPECT_EQ(r->parentWidget(), window_);
  // "Visa resultat" shows a fresh one in its place; the old one leaves the screen and the open
  // windows at once and is deleted when the event loop comes back.
  window_->ShowResult->click();
  QPointer<TotalAnalysResultat> again = TotalAnalysResultat::Loaded();
  ASSERT_FALSE(again.isNull());
  EXPECT_NE(again, r);
  if (!r.isNull()) {
    EXPECT_FALSE(r->isVisible());
  }
  EXPECT_EQ(OpenWindow<TotalAnalysResultat>(kTotalAnalysResultatName), again.data());
  EXPECT_TRUE(Gone(r));
  delete TotalAnalys::Loaded();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(again.isNull());
  EXPECT_EQ(TotalAnalysResultat::Loaded(), nullptr);
}

// With the result in front, the measures window brought forward again (a click or Alt+Tab): the
// result stays open beside it, so the two can be compared, and it keeps showing the run it was
// opened on while the measures are changed; the unsaved measures stay.
TEST_F(GuiTotalAnalysResult, BringingTheMeasuresWindowForwardKeepsTheResultBesideIt) {
  QPointer<TotalAnalysResultat> r = RunFromTheMeasuresWindow();
  ASSERT_FALSE(r.isNull());
  QPointer<TotalAnalys> measures = window_;
  const std::vector<std::string> rows = ListLines(r->CList[0]);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    QApplication::setActiveWindow(r);
    ASSERT_EQ(QApplication::activeWindow(), r.data());
    QApplication::setActiveWindow(measures);
    EXPECT_EQ(QApplication::activeWindow(), measures.data());
    ASSERT_FALSE(r.isNull());
    EXPECT_EQ(TotalAnalysResultat::Loaded(), r.data());
    EXPECT_EQ(OpenWindow<TotalAnalysResultat>(kTotalAnalysResultatName), r.data());
    EXPECT_TRUE(r->isVisible());
    ASSERT_FALSE(measures.isNull());
  }
  // The second roof taken off the list: the result still shows both steps of its run, and its
  // page prints them.
  boxes.QueueAnswer(vbYes);
  ASSERT_TRUE(measures->Session().Delete(2));
  measures->SetData();
  EXPECT_EQ(Work().AntalÅtgärder, 1);
  QApplication::setActiveWindow(measures);
  ASSERT_FALSE(r.isNull());
  EXPECT_EQ(ListLines(r->CList[0]), rows);
  const fs::path pdf = Pdf("nach.pdf");
  r->Print->click();
  EXPECT_NE(PdfText(pdf).find("Åtgärd nr 2 Tak dyr"), std::string::npos);
  EXPECT_EQ(Work().AntalImplementeringar, 2);
}

// Eleven roof measures, all taken (limits of -100 %): the printed page, read back by pdftotext,
// holds every step's row, the summary of all eleven, and figures rounded to the nearest: the last
// measure's 61 380 kr is 61.38 kkr, printed 61.4 (cut, it read 61.3). In both languages.
TEST_F(GuiTotalAnalysResult, ThePrintedPageHoldsEveryMeasureWithItsFiguresRounded) {
  TotalAnalysClass eleven;
  test::TwoRoofMeasures(eleven);
  eleven.LägstaLönsamhetInd = -100.0f;
  eleven.LägstaLönsamhet = -100.0f;
  const std::string letters = "ABCDEFGHIJK";
  for (int m = 1; m <= 11; ++m) {
    TotalAnalysÅtgärdClass& roof = eleven.Åtgärd(m);
    roof.CopyOf(eleven.Åtgärd(1));
    roof.Namn = std::string("Tak ") + letters[static_cast<std::size_t>(m - 1)];
    roof.Data(1, "0,9");
    roof.kostnad = m == 11 ? 61380.0f : 1000.0f * static_cast<Single>(m);
  }
  eleven.AntalÅtgärder = 11;
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    ProjectTotalAnalys().CopyOf(eleven);
    TotalAnalysResultat* r = RunFromTheMeasuresWindow();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(Work().AntalImplementeringar, 11);
    const fs::path pdf = Pdf(std::string("elva_") + language + ".pdf");
    r->Print->click();
    EXPECT_EQ(test::ReadPdfInfo(pdf).pages, 1);
    const std::string text = PdfText(pdf);
    const std::string row = std::string(language) == "svenska" ? "Åtgärd nr " : "Measure no. ";
    for (int m = 1; m <= 11; ++m) {
      const std::string shown = row + std::to_string(m) + " Tak " + letters[static_cast<std::size_t>(m - 1)];
      EXPECT_NE(text.find(shown), std::string::npos) << shown;
    }
    EXPECT_NE(text.find(std::string(language) == "svenska" ? "Med alla åtgärder (" : "With all measures ("),
              std::string::npos);
    // The last step's row, as the page lays it out: its cost column holds 61.4.
    const std::string laidOut = test::PdfTextOf(pdf, 0, 0, true);
    const std::size_t at = laidOut.find(row + "11 Tak K");
    ASSERT_NE(at, std::string::npos);
    const std::string line = laidOut.substr(at, laidOut.find('\n', at) - at);
    EXPECT_NE(line.find(" 61.4 "), std::string::npos) << line;
    EXPECT_EQ(line.find("61.3"), std::string::npos) << line;
    TotalAnalysResultat::Unload();
    delete TotalAnalys::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// On a screen smaller than the window, as a laptop's: the window fits the screen and its parts
// stay apart, each heading above its list, the print command under the charts, nothing over
// the charts.
TEST_F(GuiTotalAnalysResult, OnASmallScreenThePartsStayApart) {
  for (const QRect screen : {QRect(0, 0, 1280, 720), QRect(0, 0, 1024, 600)}) {
    SCOPED_TRACE(screen.width());
    SetScreenAreaOverride(screen);
    TotalAnalysResultat* r = RunFromTheMeasuresWindow();
    ASSERT_NE(r, nullptr);
    QApplication::sendPostedEvents();
    EXPECT_LE(r->frameGeometry().width(), screen.width());
    EXPECT_LE(r->frameGeometry().height(), screen.height());
    EXPECT_TRUE(SaveShot(r->grab(), Shots().filePath(QString("TotalAnalysResultat_small_%1.png").arg(screen.width()))));
    const auto at = [r](QWidget* w) { return QRect(w->mapTo(r, QPoint(0, 0)), w->size()); };
    const QRect tabs = at(r->SSTab);
    EXPECT_GE(at(r->Print).top(), tabs.bottom());
    for (QLabel* heading : r->findChildren<QLabel*>()) {
      if (!heading->isVisibleTo(r) || heading->text().isEmpty()) continue;
      EXPECT_FALSE(at(heading).intersects(tabs)) << heading->text().toStdString();
    }
    for (int c = 0; c < TotalAnalysResultTables::kColumns; ++c) {
      const QRect list = at(r->CList[static_cast<std::size_t>(c)]);
      EXPECT_FALSE(list.intersects(tabs)) << c;
      if (QLabel* sub = r->Label3[static_cast<std::size_t>(c)]) {
        EXPECT_LE(at(sub).bottom(), list.top()) << c;
      }
    }
    SetScreenAreaOverride(QRect(0, 0, 8000, 6000));  // the ample screen of the other tests
    TotalAnalysResultat::Unload();
    delete TotalAnalys::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A step's money saving is followed by the saving of all steps up to it and the step's number
// ("1.23 (1.23:1)"): the column's head says so, and every figure column is as wide as its rows
// and heads in both languages, on a full-HD screen and at the smallest size the window takes, so
// no figure is cut.
TEST_F(GuiTotalAnalysResult, EveryFigureFitsItsColumnAndTheSavingsBracketIsNamed) {
  SetScreenAreaOverride(QRect(0, 0, 1920, 1080));
  // A user's larger system font, as a desktop with a higher resolution gives: the figures grow,
  // the window's fixed parts do not.
  const QFont usual = QApplication::font();
  QFont large = usual;
  large.setPointSizeF(usual.pointSizeF() * 1.5);
  QApplication::setFont(large);
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    TotalAnalysResultat* r = RunFromTheMeasuresWindow();
    ASSERT_NE(r, nullptr);
    QApplication::sendPostedEvents();
    QLabel* saving = r->Label3[11];
    ASSERT_NE(saving, nullptr);
    EXPECT_EQ(saving->text().toStdString(), language[0] == 'e' ? "Saving (so far:step)" : "Besparing (hittills:steg)");
    // Step 1's own saving, then the saving so far, which after the first step is the same.
    const std::string step = ListLines(r->CList[11])[1];
    const std::string own = step.substr(0, step.find(' '));
    EXPECT_EQ(step, own + " (" + own + ":1)");
    for (const bool smallest : {false, true}) {
      SCOPED_TRACE(std::string(language) + (smallest ? " at the smallest size" : " on 1920 x 1080"));
      if (smallest) r->resize(r->minimumSize().expandedTo(r->minimumSizeHint()));
      r->layout()->activate();
      EXPECT_LE(r->frameGeometry().width(), 1920);
      for (int c = 1; c < TotalAnalysResultTables::kColumns; ++c) {
        if (c == 14) continue;
        QListWidget* list = r->CList[static_cast<std::size_t>(c)];
        // The item's text stands inside the style's focus margin on each side.
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        const int room = list->viewport()->width() - 2 * margin;
        for (int i = 0; i < list->count(); ++i) {
          const QString text = list->item(i)->text();
          EXPECT_LE(list->fontMetrics().horizontalAdvance(text), room) << c << " \"" << text.toStdString() << "\"";
        }
        if (QLabel* sub = r->Label3[static_cast<std::size_t>(c)]) {
          EXPECT_LE(sub->fontMetrics().horizontalAdvance(sub->text()), sub->contentsRect().width()) << sub->text().toStdString();
        }
      }
    }
    TotalAnalysResultat::Unload();
    delete TotalAnalys::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QApplication::setFont(usual);
  SetScreenAreaOverride(QRect(0, 0, 8000, 6000));  // the ample screen of the other tests
}

TEST_F(GuiTotalAnalysResult, ScrollingTheStepsKeepsTheColumnsInLine) {
  TotalAnalysResultat* r = RunFromTheMeasuresWindow();
  ASSERT_NE(r, nullptr);
  r->CList[0]->verticalScrollBar()->setMaximum(4);
  r->CList[0]->verticalScrollBar()->setValue(4);
  // The summary row at the top of every column, empty rows below it.
  const std::vector<std::string> cost = ListLines(r->CList[1]);
  ASSERT_EQ(cost.size(), 12u);
  EXPECT_EQ(cost[0], "4.00");
  EXPECT_EQ(cost[1], "");
}

TEST_F(GuiTotalAnalysResult, PrintingPrintsOnePageWithTheTablesAndTheDiagramOfTheTab) {
  TotalAnalysResultat* r = RunFromTheMeasuresWindow();
  ASSERT_NE(r, nullptr);
  struct Case {
    int tab;
    Integer title;  // a text only that diagram draws
  };
  const Case cases[] = {{0, 9946}, {1, 9948}, {2, 9949}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    r->SSTab->setCurrentIndex(c.tab);
    const fs::path pdf = Pdf("resultat" + std::to_string(c.tab) + ".pdf");
    r->Print->click();
    EXPECT_TRUE(boxes.Prompts().empty());
    const test::PdfFacts facts = test::ReadPdfInfo(pdf);
    EXPECT_EQ(facts.pages, 1);
    EXPECT_GT(facts.widthPt, facts.heightPt);  // landscape
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Resultat av totalanalys"), std::string::npos);
    EXPECT_NE(text.find("Utan åtgärder"), std::string::npos);
    EXPECT_NE(text.find("Åtgärd nr 1 Tak billig"), std::string::npos);
    EXPECT_NE(text.find("Åtgärdskostnad [kkr]"), std::string::npos);
    EXPECT_NE(text.find(T(c.title).substr(0, 8)), std::string::npos) << T(c.title);
    EXPECT_EQ(Pictures(pdf, "totalanalys_resultat_" + std::to_string(c.tab)), 1u);
    // The sheet's header names the project and the page.
    EXPECT_NE(text.find("Åtgärdsanalys: Kontor"), std::string::npos);
    EXPECT_NE(text.find("sida 1 (1)"), std::string::npos);
    // The tables' text is of a size a reader reads (over 7 pt high on paper), and each figure
    // stands under its heading: the base case's electricity use under the electricity column's
    // "Förbruk.", its heat use under the heat column's.
    const test::PdfLayout layout = test::ReadPdfLayout(pdf);
    std::vector<const test::PdfWord*> uses, figures;
    const test::PdfWord* base = nullptr;
    for (const test::PdfWord& w : layout.words) {
      if (w.text == "Förbruk.") uses.push_back(&w);
      if (w.text == "Utan") base = &w;
    }
    ASSERT_NE(base, nullptr);
    EXPECT_GT(base->yMax - base->yMin, 7.0);
    for (const test::PdfWord& w : layout.words)
      if (std::fabs(w.yMin - base->yMin) < 1 && w.xMin > base->xMax + 50) figures.push_back(&w);
    std::sort(uses.begin(), uses.end(), [](auto* a, auto* b) { return a->xMin < b->xMin; });
    std::sort(figures.begin(), figures.end(), [](auto* a, auto* b) { return a->xMin < b->xMin; });
    // The base row: "-" (cost), then use and "-" for electricity, heat, cooling, energy, cost...
    ASSERT_GE(uses.size(), 2u);
    ASSERT_GE(figures.size(), 5u);
    const auto centre = [](const test::PdfWord* w) { return (w->xMin + w->xMax) / 2; };
    EXPECT_NEAR(centre(figures[1]), centre(uses[0]), 6.0) << figures[1]->text;
    EXPECT_NEAR(centre(figures[3]), centre(uses[1]), 6.0) << figures[3]->text;
  }
  // The printer is held upright again for the next printout.
  EXPECT_EQ(CurrentPrinter().Orientation(), page_orientation::Portrait);
}

TEST_F(GuiTotalAnalysResult, TheReportListsTheMeasuresAndPrintsTheChartsOnAPageOfTheirOwn) {
  ASSERT_NE(RunFromTheMeasuresWindow(), nullptr);
  TotalAnalysResultat::Unload();
  QAction* report = Item("MNU_Print_Report");
  ASSERT_NE(report, nullptr);
  EXPECT_TRUE(report->isEnabled());
  const fs::path pdf = Pdf("rapport.pdf");
  const Integer allPages = printState().AllsidesValue;
  printState().AllsidesValue = 1;
  report->trigger();
  printState().AllsidesValue = allPages;
  EXPECT_TRUE(boxes.Prompts().empty());
  EXPECT_EQ(test::ReadPdfInfo(pdf).pages, 2);
  const std::string text = PdfText(pdf);
  const std::size_t cheap = text.find("Tak billig"), dear = text.find("Tak dyr");
  const std::size_t figure = text.find("Figur: Totalanalys");
  ASSERT_NE(cheap, std::string::npos);
  ASSERT_NE(dear, std::string::npos);
  ASSERT_NE(figure, std::string::npos);
  EXPECT_LT(cheap, dear);
  EXPECT_LT(dear, figure);
  EXPECT_NE(text.find("Figur: Före & Efter diagram Energiförbrukning"), std::string::npos);
  EXPECT_NE(text.find("Figur: Före & Efter diagram Driftkostnader"), std::string::npos);
  EXPECT_EQ(Pictures(pdf, "totalanalys_rapport"), 2u);
}

// The result's page of each tab and the report, printed in English: no word of them is Swedish but
// the names the user gave the measures.
TEST_F(GuiTotalAnalysResult, ThePagesAndTheReportPrintedInEnglishHoldNoSwedishWord) {
  ASSERT_TRUE(test::ToolAvailable("hunspell")) << "hunspell is missing: run scripts/install-deps";
  LoadLanguage("english");
  TotalAnalysResultat* r = RunFromTheMeasuresWindow();
  ASSERT_NE(r, nullptr);
  std::vector<std::string> names = test::ProjectGivenNames();
  names.insert(names.end(), {"Tak billig", "Tak dyr"});
  const fs::path lines = fs::path(dir_.path().toStdString()) / "english_words.txt";
  std::ofstream out(lines);
  for (int tab = 0; tab < 3; ++tab) {
    r->SSTab->setCurrentIndex(tab);
    const fs::path pdf = Pdf("result_english_" + std::to_string(tab) + ".pdf");
    r->Print->click();
    ASSERT_TRUE(fs::exists(pdf));
    test::WriteLinesToCheck(out, "result" + std::to_string(tab), PdfText(pdf), names);
  }
  TotalAnalysResultat::Unload();
  const fs::path report = PrintWholeReport("report_english.pdf");
  ASSERT_TRUE(fs::exists(report));
  test::WriteLinesToCheck(out, "report", PdfText(report), names);
  out.close();
  EXPECT_TRUE(boxes.Prompts().empty());
  const std::string check = test::CheckEnglishLines(lines);
  EXPECT_NE(check.find("exit 0"), std::string::npos) << check;
}

// A measure's name longer than its column ends at the column's edge on the printed page, clear of
// the cost beside it; the report's pages carry "page n (N)" as the print selection's do. Both
// languages, read back word by word.
TEST_F(GuiTotalAnalysResult, ALongNameWrapsInItsColumnAndTheReportsPagesAreNumbered) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    ProjectTotalAnalys().Åtgärd(1).Namn = "Tak billig med tilläggsisolering av hela vindsbjälklaget i tre lager";
    TotalAnalysResultat* r = RunFromTheMeasuresWindow();
    ASSERT_NE(r, nullptr);
    r->SSTab->setCurrentIndex(0);
    const fs::path page = Pdf(std::string("long_name_") + language + ".pdf");
    r->Print->click();
    ASSERT_TRUE(fs::exists(page));
    const test::PdfLayout printed = test::ReadPdfLayout(page);
    EXPECT_EQ(test::OverlappingWords(printed), std::vector<std::string>{});
    // The table's row has the name's start beside the step's figures and the rest of the name on
    // the lines under it, in its own column: the whole name, no word cut, no ellipsis.
    const std::string text = test::PdfTextOf(page, 0, 0, true);
    EXPECT_EQ(text.find("\u2026"), std::string::npos) << text;
    const std::string row = std::string(language[0] == 's' ? "Åtgärd nr 1 " : "Measure no. 1 ") + "Tak billig med";
    const std::size_t at = text.find(row);
    ASSERT_NE(at, std::string::npos) << text;
    const std::size_t end = text.find('\n', at), start = text.rfind('\n', at) + 1;
    const std::string line = text.substr(at, end - at);
    EXPECT_NE(line.find(" 1.00 "), std::string::npos) << line;  // the step's 1000 kr beside its name
    // The lines under it, as far as the next step's, hold the name's other words at its start.
    const std::size_t next = text.find(language[0] == 's' ? "Åtgärd nr 2" : "Measure no. 2", end);
    ASSERT_NE(next, std::string::npos) << text;
    std::string name = text.substr(at, text.find("  ", at) - at);
    std::size_t from = end + 1;
    while (from < next) {
      const std::size_t to = text.find('\n', from);
      const std::string below = text.substr(from, to - from);
      if (below.size() > at - start) {
        const std::string words = below.substr(at - start, below.find("  ", at - start) - (at - start));
        if (!words.empty() && words[0] != ' ') name += " " + words;
      }
      from = to + 1;
    }
    EXPECT_EQ(name, std::string(language[0] == 's' ? "Åtgärd nr 1 " : "Measure no. 1 ") +
                        "Tak billig med tilläggsisolering av hela vindsbjälklaget i tre lager")
        << text;
    Pictures(page, std::string("totalanalys_long_name_") + language);
    TotalAnalysResultat::Unload();
    const fs::path report = PrintWholeReport(std::string("report_numbered_") + language + ".pdf");
    ASSERT_TRUE(fs::exists(report));
    const test::PdfLayout pages = test::ReadPdfLayout(report);
    ASSERT_GE(pages.pages.size(), 2u);
    EXPECT_EQ(test::MisnumberedPages(pages, static_cast<int>(pages.pages.size())), std::vector<std::string>{});
    EXPECT_EQ(test::OverlappingWords(pages), std::vector<std::string>{});
    Pictures(report, std::string("totalanalys_report_numbered_") + language);
    delete TotalAnalys::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(boxes.Prompts().empty());
}

// A step that costs nothing, in a package of such steps, says "no investment" once on the printed
// page, over its two narrow rate columns, as pdftotext reads it in both languages: no two texts
// printed over each other.
TEST_F(GuiTotalAnalysResult, AFreeStepSaysNoInvestmentOnceOnThePrintedPage) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    ProjectTotalAnalys().Åtgärd(1).kostnad = 0.0f;
    TotalAnalysResultat* r = RunFromTheMeasuresWindow();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(Work().AntalImplementeringar, 2);
    r->SSTab->setCurrentIndex(0);
    const fs::path page = Pdf(std::string("free_step_") + language + ".pdf");
    r->Print->click();
    ASSERT_TRUE(fs::exists(page));
    EXPECT_EQ(test::OverlappingWords(test::ReadPdfLayout(page)), std::vector<std::string>{});
    const std::string text = test::PdfTextOf(page, 0, 0, true);
    const std::string words = language[0] == 's' ? "ingen investering" : "no investment";
    const std::size_t at = text.find(language[0] == 's' ? "Åtgärd nr 1 " : "Measure no. 1 ");
    ASSERT_NE(at, std::string::npos) << text;
    const std::string line = text.substr(at, text.find('\n', at) - at);
    const std::size_t first = line.find(words);
    ASSERT_NE(first, std::string::npos) << line;
    EXPECT_EQ(line.find(words, first + 1), std::string::npos) << line;
    EXPECT_EQ(text.find(words + words.substr(0, 4)), std::string::npos) << text;
    TotalAnalysResultat::Unload();
    delete TotalAnalys::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(boxes.Prompts().empty());
}

// The report of an analysis of two combinations, the roofs' 1+2 taken at step 1 and the windows'
// 3+4 left out: each combination's members described together under the group's title, each
// under its own name with its own cost; the step names the group and each member with its own
// cost; the combination left out is listed once. Read back with pdftotext in both languages.
TEST_F(GuiTotalAnalysResult, ACombinationsMembersArePrintedEachUnderItsOwnNameBelowTheGroupsTitle) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    const bool english = language[0] == 'e';
    LoadLanguage(language);
    ASSERT_TRUE(RunMenuCommand("MNU_Total"));
    window_ = TotalAnalys::Loaded();
    ASSERT_NE(window_, nullptr);
    TotalAnalysClass& a = Work();
    test::TwoRoofMeasures(a);
    const char* names[] = {"", "Tak billig", "Tak dyr", "Fönster A", "Fönster B"};
    for (int m = 3; m <= 4; ++m) {
      TotalAnalysÅtgärdClass& w = a.Åtgärd(m);
      w.typ = a.Åtgärd(1).typ;
      w.UnderTyp = a.Åtgärd(1).UnderTyp;
      w.Data(1, "0,5");
      w.KostnadSort = 0;
      w.Brukstid = 1;
    }
    a.Åtgärd(3).kostnad = 5000;
    a.Åtgärd(4).kostnad = 7000;
    for (int m = 1; m <= 4; ++m) {
      a.Åtgärd(m).Namn = names[m];
      a.Åtgärd(m).nr = static_cast<Integer>(m);
    }
    a.AntalÅtgärder = 4;
    a.Combine = 1;
    a.Åtgärd(1).KombinationsIndex = a.Åtgärd(2).KombinationsIndex = 4;
    a.Åtgärd(3).KombinationsIndex = a.Åtgärd(4).KombinationsIndex = 5;
    a.Gruppnamn(2, 4) = "Takpaket";
    a.Gruppnamn(2, 5) = "Fönsterpaket";
    // Step 1 takes 1+2 for 4000 kr; 3+4 were tried with it and saved 500 kr a year on 12 000 kr.
    a.ValdÅtgärd(1) = 1;
    a.AntalImplementeringar = 1;
    a.AntalÅtgärderValda = 1;
    a.Entry(TotalAnalysClass::kostnad, 1) = 4000;
    a.Carrier(TotalAnalysClass::EnergiBesparing, 0, 1) = 2000;
    a.Carrier(TotalAnalysClass::Besparing, 0, 1) = 1000;
    a.Entry(TotalAnalysClass::IntRänta, 1) = 20;
    for (const int m : {3, 4}) a.Försök(m) = {true, {1000.0f, 0, 0, 0}, 500.0f, -2.0f, 12000.0f};

    const fs::path pdf = PrintWholeReport(std::string("combination_") + language + ".pdf");
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = PdfText(pdf);
    const auto at = [&text](const std::string& part) { return text.find(part); };
    const auto count = [&text](const std::string& part) {
      std::size_t n = 0;
      for (std::size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
      return n;
    };
    const std::string group = english ? "Combination group " : "Kombinationsgrupp ";
    const std::string no = english ? "Measure no. " : "Åtgärd nr ";
    const std::string costOf = english ? "The cost of the measure = " : "Kostnaden för åtgärden = ";
    // The descriptions: the title, then its members, each with the cost it was given.
    const std::vector<std::string> order = {group + "4: Takpaket", no + "1 : Tak billig", costOf + "1000 kr",
                                            no + "2 : Tak dyr",    costOf + "3000 kr",   group + "5: Fönsterpaket",
                                            no + "3 : Fönster A",  costOf + "5000 kr",   no + "4 : Fönster B",
                                            costOf + "7000 kr"};
    std::size_t last = 0;
    for (const std::string& part : order) {
      const std::size_t found = text.find(part, last);
      ASSERT_NE(found, std::string::npos) << part << "\n" << text;
      last = found;
    }
    // The outcome: the step under the group's title, its members with their own costs; the
    // combination left out once, under its group's name.
    const std::string ownCost = english ? "own cost " : "egen kostnad ";
    const std::size_t step = at((english ? "Step 1: " : "Steg 1: ") + group + "4: Takpaket");
    ASSERT_NE(step, std::string::npos) << text;
    // The page's decimal sign is the user's.
    for (const char* member : {"1 Tak billig; ", "2 Tak dyr; "}) {
      const std::string kkr = member[0] == '1' ? "1" : "3";
      std::smatch found;
      const std::regex line(std::regex_replace(no, std::regex("\\."), "\\.") + member + ownCost + kkr + "[.,]0 kkr");
      ASSERT_TRUE(std::regex_search(text, found, line)) << member << "\n" << text;
      EXPECT_GT(static_cast<std::size_t>(found.position(0)), step) << member;
    }
    EXPECT_EQ(count(no + "3 Fönsterpaket"), 1u) << text;
    EXPECT_EQ(count("Fönsterpaket"), 2u) << text;  // the descriptions' title and the line left out
    EXPECT_EQ(count(no + "4 Fönsterpaket"), 0u) << text;
    delete TotalAnalys::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(boxes.Prompts().empty());
}

// With the measure's own rate required above 0 % the dearer roof, which does not repay on the
// office, is tried at step 2 and left out. The workbook, read by openpyxl, has its column beside
// the one step, with the figures and the outcome of the trial row the run panel shows for it, in
// both languages under a comma and a point locale.
TEST_F(GuiTotalAnalysResult, TheWorkbooksColumnOfTheMeasureLeftOutHoldsItsTrialRowsFigures) {
  // The run writes its rows into the window it finds by name.
  QtFormsCollection forms;
  ScopedForms formsScope(forms);
  // Each round's workbook, kept and read by openpyxl with the others at the end, one start of it.
  struct Round {
    std::string trace;
    bool english;
    std::vector<std::string> row;
    fs::path book;
  };
  std::vector<Round> rounds;
  int round = 0;
  test::ForEachSheetLocaleAndLanguage([&](const char* language, bool english) {
    LoadLanguage(language);
    ProjectTotalAnalys().LägstaLönsamhetInd = 0.0f;
    ASSERT_NE(RunFromTheMeasuresWindow(), nullptr);
    TotalAnalysResultat::Unload();
    ASSERT_EQ(Work().AntalImplementeringar, 1);
    ASSERT_EQ(Work().ValdÅtgärd(1), 1);
    // The run panel's trial row of measure 2, the last of the step that left it out.
    std::vector<std::string> row;
    for (QListWidget* list : window_->Resultatlistap) {
      const std::vector<std::string> lines = ListLines(list);
      ASSERT_FALSE(lines.empty()) << row.size();
      row.push_back(lines.back());
    }
    EXPECT_EQ(row[0], english ? "2 - No gain" : "2 - Ingen vinst");
    EXPECT_EQ(row[1], "Tak dyr");
    auto* out = window_->findChild<TotalAnalysExportCommands*>("TotalAnalysExportCommands");
    ASSERT_NE(out, nullptr);
    RecordingShell shell;
    ScopedShellService scoped(shell);
    out->ToExcel[1]->click();
    ASSERT_EQ(shell.Calls().size(), 1u);
    // Kept under a name of the round's own: the next round's workbook takes the same name.
    const fs::path made = shell.Calls()[0].target;
    const fs::path book = made.parent_path() / ("round" + std::to_string(++round) + "-" + made.filename().string());
    fs::rename(made, book);
    rounds.push_back({std::string(language) + " " + std::setlocale(LC_NUMERIC, nullptr), english, row, book});
    delete TotalAnalys::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  });
  EXPECT_EQ(rounds.size(), std::size(test::kSheetLocales) * std::size(test::kSheetLanguages));
  std::vector<fs::path> books;
  for (const Round& r : rounds) books.push_back(r.book);
  const std::vector<test::OpenpyxlBook> readBooks = test::ReadAllWithOpenpyxl(books);
  // A round's failed assertion ends its checks only, as it ended its round.
  const auto checkRound = [&](std::size_t b) {
    const Round& r = rounds[b];
    SCOPED_TRACE(r.trace);
    const bool english = r.english;
    const std::vector<std::string>& row = r.row;
    const test::OpenpyxlBook& read = readBooks[b];
    ASSERT_TRUE(read.read) << read.why;
    const std::string energy = english ? "Profitability order" : "Lönsamhetsordning";
    const auto cell = [&](const std::string& ref) {
      const test::OpenpyxlCell* c = read.At(energy, ref);
      return c == nullptr ? test::OpenpyxlCell{false, 0, "(none)"} : *c;
    };
    const auto number = [&](const std::string& ref) {
      const test::OpenpyxlCell c = cell(ref);
      EXPECT_TRUE(c.number) << ref << " " << c.text;
      return c.value;
    };
    const auto shown = [&](std::size_t k) {
      const std::optional<double> v = test::ShownFigure(row[k]);
      EXPECT_TRUE(v.has_value()) << k << " " << row[k];
      return v.value_or(-1e9);
    };
    // D the building, E step 1, F the dearer roof left out.
    EXPECT_EQ(number("E1"), 1);
    EXPECT_EQ(number("F1"), 2);
    EXPECT_EQ(cell("F2").text, "Tak dyr");
    EXPECT_EQ(cell("F22").text, row[0]);
    EXPECT_EQ(cell("E22").text, english ? "Chosen" : "Vald");
    // Its life, its cost in kr where the row shows kkr to a tenth, its own rate and the
    // package's with it where the row shows two decimals, its kWh saved of the heat the row
    // shows as bought district heating.
    EXPECT_NEAR(number("F3"), shown(2), 0.005);
    EXPECT_NEAR(number("F4"), shown(3) * 1000, 50);
    EXPECT_NEAR(number("F17"), shown(18), 0.005);
    EXPECT_NEAR(number("F18"), shown(19), 0.005);
    for (int r = 3; r <= 21; ++r) number("F" + std::to_string(r));
    EXPECT_EQ(cell("G1").text, "(none)");
  };
  for (std::size_t b = 0; b < rounds.size(); ++b) checkRound(b);
  for (const fs::path& book : books) fs::remove(book);
  EXPECT_TRUE(test::OnlyWorkbookNotes(boxes, std::size(test::kSheetLocales) * std::size(test::kSheetLanguages)));
}

TEST_F(GuiTotalAnalysResult, WithoutPrintingTheReportAndThePrintCommandWaitAndSaySo) {
  resultOutputLinks().PreparePrinter = nullptr;
  ASSERT_NE(RunFromTheMeasuresWindow(), nullptr);
  TotalAnalysResultat* r = TotalAnalysResultat::Loaded();
  EXPECT_FALSE(r->Print->isEnabled());
  EXPECT_EQ(r->Print->toolTip().toStdString(), T(9780));
  // The window was built while the printing was missing as well.
  delete TotalAnalys::Loaded();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(RunMenuCommand("MNU_Total"));
  window_ = TotalAnalys::Loaded();
  QAction* report = Item("MNU_Print_Report");
  ASSERT_NE(report, nullptr);
  EXPECT_FALSE(report->isEnabled());
  EXPECT_EQ(report->toolTip().toStdString(), T(9780));
  InstallResultOutputLinks();
}

TEST_F(GuiTotalAnalysResult, EachCopyPutsOneChartPictureOfTheBoxSizeOnTheClipboard) {
  ASSERT_NE(RunFromTheMeasuresWindow(), nullptr);
  MemoryClipboard memory;
  Clipboard* previous = setClipboard(&memory);
  for (const char* name : {"MNU_Copy_Total", "MNU_Copy_BA_Energy", "MNU_Copy_BA_Costs"}) {
    SCOPED_TRACE(name);
    memory.SetText("kvar");
    QAction* copy = Item(name);
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    const std::optional<ImageData> image = memory.GetImage();
    ASSERT_TRUE(image.has_value());
    // 17115 x 7155 twips at 15 twips a pixel.
    EXPECT_EQ(image->width, 1141);
    EXPECT_EQ(image->height, 477);
    EXPECT_FALSE(memory.HasText());
    EXPECT_TRUE(SaveShot(ToQImage(*image), Shots().filePath(QString("TotalAnalys_%1.png").arg(name))));
  }
  setClipboard(previous);
}

// The rate r at which a yearly saving s over n years pays back the investment c,
// s (1 - (1 + r)^-n) / r = c, by halving the interval: in percent.
double HandRate(double c, double s, double n) {
  const auto worth = [&](double r) { return std::fabs(r) < 1e-12 ? s * n : s * (1.0 - std::pow(1.0 + r, -n)) / r; };
  double lo = -0.99, hi = 10.0;
  for (int k = 0; k < 200; ++k) {
    const double mid = (lo + hi) / 2.0;
    (worth(mid) > c ? lo : hi) = mid;
  }
  return 100.0 * (lo + hi) / 2.0;
}

double Figure(const QLabel* label) { return std::stod(label->text().toStdString()); }
double Figure(const QLineEdit* box) { return std::stod(box->text().toStdString()); }

const QLabel* Total(const TotalAnalysCalcyl* c, int k) {
  for (const QLabel* l : c->findChildren<QLabel*>(QStringLiteral("Totals")))
    if (l->property("Index").toInt() == k) return l;
  return nullptr;
}

// "Investeringskalkyl" of the result window: the two steps of the run with the analysis's
// investments, lives and savings, their rates against rates worked by hand (and the result
// window's), the package's rate so far and the totals; each diagram drawn; a life out of range
// refused by its row and column, a changed saving recalculated; the window goes with the result.
TEST_F(GuiTotalAnalysResult, TheInvestmentCalculationShowsTheStepsOfTheRunWithTheirRatesInBothLanguages) {
  const struct Case {
    const char* language;
    const char* button;
    const char* title;
    const char* refusal;
  } shownIn[] = {
      {"svenska", "Investeringskalkyl", "Investeringskalkyl",
       "Livslängd [år], rad 1:\n0 ligger utanför det tillåtna.\nTillåtet: från 1 till 100 år.\nInget har ändrats i "
       "projektet."},
      {"english", "Investment calculation", "Investment calculation",
       "Life [years], row 1:\n0 is outside the allowed range.\nAllowed: from 1 to 100 years.\nNothing has been changed in "
       "the project."},
  };
  for (const Case& in : shownIn) {
    SCOPED_TRACE(in.language);
    LoadLanguage(in.language);
    TotalAnalysResultat* r = RunFromTheMeasuresWindow();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->Calcyl, nullptr);
    EXPECT_EQ(r->Calcyl->text().toStdString(), in.button);
    ASSERT_TRUE(r->Calcyl->isEnabled());
    r->Calcyl->click();
    QPointer<TotalAnalysCalcyl> c = TotalAnalysCalcyl::Loaded();
    ASSERT_FALSE(c.isNull());
    EXPECT_EQ(c->windowTitle().toStdString(), in.title);
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->parentWidget(), r);
    TotalAnalysClass& a = Work();
    ASSERT_EQ(a.AntalImplementeringar, 2);
    ASSERT_EQ(c->MeasureCount(), 2);
    EXPECT_EQ(c->MeasuresLeftOut(), 0);
    EXPECT_EQ(c->MyName[0]->text().toStdString(), "Tak billig");
    EXPECT_EQ(c->MyName[1]->text().toStdString(), "Tak dyr");
    EXPECT_FALSE(c->MyName[2]->isVisible());
    const double costs[] = {1000.0, 3000.0};
    double savings[2] = {};
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      EXPECT_DOUBLE_EQ(Figure(c->MyKostp[i]) * 1000.0, costs[i]);
      EXPECT_DOUBLE_EQ(Figure(c->MyBruk[i]), 10.0);
      // The energy the step saves, and its yearly saving in money, as the analysis found them.
      const double heat = EnergiBesparing(a, 2, i + 1);
      EXPECT_NEAR(Figure(c->MyVBespkWh[i]), heat, 1.0);
      EXPECT_NEAR(Figure(c->MyEBespkWh[i]), EnergiBesparing(a, 1, i + 1), 1.0);
      savings[i] = Figure(c->MyBesp[i]) * 1000.0;
      EXPECT_NEAR(savings[i], Besparing(a, 0, i + 1), 0.05);
      EXPECT_GT(savings[i], 0.0);
      // The rate worked by hand, and the one the result window shows for the step.
      const double rate = Figure(c->LV[i]);
      EXPECT_NEAR(rate, HandRate(costs[i], savings[i], 10.0), 0.01);
      EXPECT_NEAR(rate, IntRänta(a, i + 1), 0.01);
      // Over a period as long as the life: the investment once, nothing left at the end.
      EXPECT_NEAR(Figure(c->NuKost[i]), costs[i], 0.5);
    }
    EXPECT_GT(Figure(c->LV[0]), 0.0);
    EXPECT_LT(Figure(c->LV[1]), 0.0);  // the dearer roof does not repay itself
    // The rate of the package so far: the first step alone, then both on 4 000 kr.
    EXPECT_NEAR(Figure(c->LVX[0]), HandRate(1000.0, savings[0], 10.0), 0.01);
    const double package = HandRate(4000.0, savings[0] + savings[1], 10.0);
    EXPECT_NEAR(Figure(c->LVX[1]), package, 0.01);
    EXPECT_NEAR(Figure(c->LVX[1]), IntRäntaTot(a, 2), 0.01);
    ASSERT_NE(Total(c, 1), nullptr);
    EXPECT_DOUBLE_EQ(Figure(Total(c, 1)), 4.0);
    EXPECT_NEAR(Figure(Total(c, 7)), (savings[0] + savings[1]) / 1000.0, 0.01);
    EXPECT_NEAR(Figure(Total(c, 9)), package, 0.01);
    EXPECT_DOUBLE_EQ(Figure(c->MeanLifeTime), 10.0);

    // Every diagram of the list draws the package, each as a picture.
    const QDir shots = Shots();
    for (int k = 0; k < TotalAnalysCalcyl::kDiagrams; ++k) {
      SCOPED_TRACE(k);
      c->DiagramChoice->setCurrentIndex(k);
      ASSERT_TRUE(c->Calculate_Click());
      EXPECT_GT(c->Picture->canvas().Ops().size(), 10u);
      QWidget* shown = k == 0 ? static_cast<QWidget*>(c.data()) : c->Picture;
      EXPECT_TRUE(SaveShot(shown->grab(), shots.filePath(QString("TotalAnalysCalcyl_%1_%2.png").arg(k).arg(in.language))));
    }
    MemoryClipboard memory;
    Clipboard* previous = setClipboard(&memory);
    c->CopyButton->click();
    const std::optional<ImageData> image = memory.GetImage();
    setClipboard(previous);
    ASSERT_TRUE(image.has_value());
    // 9240 x 5980 twips at 15 twips a pixel.
    EXPECT_EQ(image->width, 616);
    EXPECT_EQ(image->height, 399);

    // A life of 0 years is refused by its column and row, and nothing is calculated again.
    const QString rate = c->LV[0]->text();
    c->MyBruk[0]->setText(QStringLiteral("0"));
    c->MyBesp[0]->setText(QString::number(2.0 * savings[0] / 1000.0));
    boxes.Clear();
    c->Calculate->click();
    EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{in.refusal}));
    EXPECT_EQ(c->LV[0]->text(), rate);
    // The life put back: the doubled saving's rate.
    c->MyBruk[0]->setText(QStringLiteral("10"));
    c->Calculate->click();
    EXPECT_NEAR(Figure(c->LV[0]), HandRate(1000.0, 2.0 * savings[0], 10.0), 0.01);

    // The calculation goes with the result it was opened from.
    TotalAnalysResultat::Unload();
    delete TotalAnalys::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(c.isNull());
    EXPECT_EQ(TotalAnalysCalcyl::Loaded(), nullptr);
  }
}

TEST_F(GuiTotalAnalysResult, ThePreviewTheWorkbookAndTheMeasureToolFileShowTheRun) {
  ASSERT_NE(RunFromTheMeasuresWindow(), nullptr);
  TotalAnalysResultat::Unload();
  auto* out = window_->findChild<TotalAnalysExportCommands*>("TotalAnalysExportCommands");
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->Object_PreView_ExcelLabel(0, 3), nullptr);
  EXPECT_EQ(out->Object_PreView_ExcelLabel(11, 3), nullptr);
  EXPECT_EQ(out->Object_PreView_ExcelLabel(10, 21), out->Cells[0][9][21]);
  out->ToExcel[0]->click();
  ASSERT_TRUE(out->PreView_Excel->isVisibleTo(window_));
  EXPECT_EQ(out->Header[0][1]->text().toStdString(), "Åtgärd nr");
  EXPECT_EQ(out->Header[0][4]->text().toStdString(), "Investering [kr]");
  // Step s in row s + 1: the first roof's number and its 1000 kr.
  EXPECT_EQ(out->Object_PreView_ExcelLabel(2, 1)->text().toStdString(), "1");
  EXPECT_EQ(out->Object_PreView_ExcelLabel(2, 4)->text().toStdString(), "1000");
  EXPECT_EQ(out->Object_PreView_ExcelLabel(3, 4)->text().toStdString(), "3000");
  EXPECT_TRUE(SaveShot(out->PreView_Excel->grab(), Shots().filePath("TotalAnalys_PreView_Excel.png")));
  const auto click = [](QWidget* w) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
  };
  click(out->Object_PreView_ExcelLabel(6, 2));
  EXPECT_TRUE(out->PreView_Excel->isVisibleTo(window_));
  click(out->Object_PreView_ExcelLabel(7, 2));
  EXPECT_FALSE(out->PreView_Excel->isVisibleTo(window_));

  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  RecordingShell shell;
  ScopedShellService scoped(shell);
  // The program's temporary folder inside, the exports' folder the scratch folder itself.
  fs::create_directories(folder_ / "tmp");
  settingsStartupState().Ps_TempFolder = (folder_.path() / "tmp").string();
  popt().Adress().Project().Dir = folder_.path().string();
  out->ToExcel[1]->click();
  ASSERT_EQ(shell.Calls().size(), 1u);
  const fs::path book = shell.Calls()[0].target;
  EXPECT_EQ(book.parent_path(), folder_.path());
  EXPECT_TRUE(fs::is_empty(folder_ / "tmp")) << "nothing the user keeps goes into the temporary folder";
  const Workbook read = ReadWorkbookFromXlsx(book);
  ASSERT_EQ(read.SheetCount(), 4u);
  EXPECT_EQ(read.Sheet(1).Name(), "Lönsamhetsordning");
  // Investments in row 4 from column E on, one column per step.
  EXPECT_EQ(read.Sheet(1).Value(4, 5).ToDouble(), 1000.0);
  EXPECT_EQ(read.Sheet(1).Value(4, 6).ToDouble(), 3000.0);

  out->ToBelok->click();
  EXPECT_TRUE(test::OnlyWorkbookNotes(boxes, 1));
  const std::string belok = test::ReadFile(UserDataFolder() / "Qn7_to_belok.txt");
  EXPECT_EQ(belok.rfind("<SpecialMulti><Special_Multiplicator_class>", 0), 0u);
  // Each step's investment in kkr (1000 and 3000 kr) with its 10-year life; the lines end in a
  // carriage return alone, the file in one line end.
  const std::string investment = "<Investment><CostValue><Name>-</><IndexMode>2</><NoDec>2</><Result>";
  const std::size_t first = belok.find(investment + "1</>");
  const std::size_t second = belok.find(investment + "3</>");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  EXPECT_LT(first, second);
  EXPECT_NE(belok.find("<LifeTime>10</>", first), std::string::npos);
  EXPECT_EQ(belok.find('\n'), belok.size() - 1);
  EXPECT_EQ(belok.substr(belok.size() - 3), "\r\r\n");
}

TEST_F(GuiTotalAnalysResult, AFileThatCannotBeWrittenIsReportedAndNothingIsOpened) {
  ASSERT_NE(RunFromTheMeasuresWindow(), nullptr);
  TotalAnalysResultat::Unload();
  auto* out = window_->findChild<TotalAnalysExportCommands*>("TotalAnalysExportCommands");
  ASSERT_NE(out, nullptr);
  // A folder where the measure-tool file goes, and no folder for the workbook.
  fs::remove(UserDataFolder() / "Qn7_to_belok.txt");
  fs::create_directories(UserDataFolder() / "Qn7_to_belok.txt");
  test::WriteFile(folder_ / "afile", "");
  popt().Adress().Project().Dir = (folder_.path() / "saknas").string();
  ::setenv("XDG_DOCUMENTS_DIR", (folder_.path() / "afile" / "Dokument").c_str(), 1);
  RecordingShell shell;
  ScopedShellService scoped(shell);
  const std::size_t before = boxes.Prompts().size();
  out->ToBelok->click();
  out->ToExcel[1]->click();
  ::unsetenv("XDG_DOCUMENTS_DIR");
  fs::remove(UserDataFolder() / "Qn7_to_belok.txt");
  EXPECT_TRUE(shell.Calls().empty());
  ASSERT_EQ(boxes.Prompts().size(), before + 2);
  EXPECT_EQ(boxes.Prompts()[before].rfind(T(9036), 0), 0u) << boxes.Prompts()[before];
  EXPECT_EQ(boxes.Prompts()[before + 1].rfind(T(9037), 0), 0u) << boxes.Prompts()[before + 1];
}

// The printed page's package row holds the package's internal rate the window shows beside it, in
// both languages (the page left it out).
TEST_F(GuiTotalAnalysResult, ThePrintedPageShowsThePackagesInternalRate) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    TotalAnalysResultat* r = RunFromTheMeasuresWindow();
    ASSERT_NE(r, nullptr);
    // The window's rows: the case without measures, the two steps, the stars, the package.
    const std::vector<std::string> rates = ListLines(r->CList[13]);
    ASSERT_GE(rates.size(), 5u);
    const std::string rate = rates[4];
    ASSERT_NE(rate.find_first_of("0123456789"), std::string::npos) << rate;
    r->SSTab->setCurrentIndex(0);
    const fs::path pdf = Pdf(std::string("package_rate_") + language + ".pdf");
    r->Print->click();
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = test::PdfTextOf(pdf, 0, 0, true);
    const std::size_t at = text.find(language[0] == 's' ? "Med alla åtgärder" : "With all measures");
    ASSERT_NE(at, std::string::npos) << text;
    const std::string row = text.substr(at, text.find('\n', at) - at);
    EXPECT_TRUE(row.ends_with(" " + rate)) << row << " against " << rate;
    // Its saving is the window's: the package's, which is the saving so far of the last step.
    const std::vector<std::string> savings = ListLines(r->CList[11]);
    ASSERT_GE(savings.size(), 5u);
    const std::string soFar = savings[2].substr(savings[2].find('(') + 1, savings[2].find(':') - savings[2].find('(') - 1);
    EXPECT_EQ(savings[4], soFar);
    EXPECT_NE(row.find(" " + soFar + " "), std::string::npos) << row << " against " << soFar;
    TotalAnalysResultat::Unload();
    delete TotalAnalys::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(boxes.Prompts().empty());
}

// The report says once per measure what it does, and a parameter typed with a point ("0.5") in
// the user's decimal sign, in both languages.
TEST_F(GuiTotalAnalysResult, TheReportDescribesEachMeasureOnceWithTheUsersDecimalSign) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    const bool english = language[0] == 'e';
    LoadLanguage(language);
    for (int m = 1; m <= 2; ++m) ProjectTotalAnalys().Åtgärd(m).Data(1, "0.5");
    ASSERT_NE(RunFromTheMeasuresWindow(), nullptr);
    TotalAnalysResultat::Unload();
    const fs::path pdf = PrintWholeReport(std::string("report_once_") + language + ".pdf");
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = PdfText(pdf);
    const std::string sentence = english ? "changes by a factor of " : "ändras med en faktor ";
    std::size_t n = 0;
    for (std::size_t p = text.find(sentence); p != std::string::npos; p = text.find(sentence, p + 1)) {
      ++n;
      EXPECT_EQ(text.compare(p + sentence.size(), 3, "0,5"), 0) << text.substr(p, sentence.size() + 8);
    }
    EXPECT_EQ(n, 2u) << text;  // Tak billig and Tak dyr
    delete TotalAnalys::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(boxes.Prompts().empty());
}

}  // namespace
}  // namespace qn7::gui
