// The print-selection window after a real run of the office type building: opened from the
// print menu, each tab in Swedish and English, a job printed to the PDF printer and read back by
// pdfinfo and pdftotext, Cancel, and the standard printout from its menu item.
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "gui/geometry_step_watch.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "dialogs/printing/print_view.h"
#include "gui/dialogs/building/horizon_window_links.h"
#include "gui/dialogs/building/horizontal_shading_w1.h"
#include "gui/english_printout_check.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_printer.h"
#include "gui/printed_pdf.h"
#include "gui/printing/pre_print_window.h"
#include "gui/printing/printview.h"
#include "gui/printing/printview2.h"
#include "dialogs/printing/pre_print_form.h"
#include "dialogs/printing/print_view2.h"
#include "printing/print_job.h"
#include "results/output/result_printing.h"
#include "model/input/bv_input.h"
#include "model/results/resultat_class.h"
#include "model/supply/heat_supply.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "printing/diagram_routines.h"
#include "printing/diagrams/install_diagram_routines.h"
#include "printing/print_target.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/two_stored_runs.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

class GuiPrintView : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    runDriverHook() = nullptr;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    InstallDiagramRoutines();
    InstallQtPrinting();
    SetCurrentPrinter(std::make_unique<QtPrinter>());
    CurrentPrinter().SelectDevice(PdfPrinterName());
    ASSERT_TRUE(dir_.isValid());
    scope_ = std::make_unique<ScopedCommonDialogs>(dialogs_);
    InstallPrintViewCommands();
  }
  void TearDown() override {
    if (printview* w = printview::Loaded()) delete w;
    delete PrePrintForm::Loaded();
    delete printview2::Loaded();
    UnloadPrintView();
    scope_.reset();
    diagramRoutineHooks() = hooks_;
    SetDefaultFontMetrics(nullptr);
    SetFontListProvider(nullptr);
    SetPrinterListProvider(nullptr);
    SetPrinterFactory(nullptr);
    SetCurrentPrinter(nullptr);
    OfficeWindowTest::TearDown();
  }
  fs::path Pdf(const std::string& name) {
    const fs::path pdf = fs::path(dir_.path().toStdString()) / name;
    dialogs_.QueueSave(pdf);
    return pdf;
  }
  static std::string PdfText(const fs::path& pdf) {
    return test::RunTool("pdftotext -enc UTF-8 '" + pdf.string() + "' - 2>&1");
  }
  static std::size_t Pictures(const fs::path& pdf, const std::string& prefix) {
    const fs::path shots = fs::path(Shots().path().toStdString()) / "printing";
    return test::RenderPdfPages(pdf, shots, prefix).size();
  }
  static std::string T(Integer n) { return popt().Language().Strings(n); }
  static printview* Opened() {
    EXPECT_TRUE(RunMenuCommand("MNUPrint"));
    printview* w = printview::Loaded();
    EXPECT_NE(w, nullptr);
    if (w != nullptr) Settle(w);
    return w;
  }
  static QCheckBox* Box(printview* w, const char* name, int index) {
    return qobject_cast<QCheckBox*>(w->Control(name, index));
  }
  static void Click(QWidget* button) { static_cast<QAbstractButton*>(button)->click(); }

  DiagramRoutineHooks hooks_ = diagramRoutineHooks();
  QTemporaryDir dir_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<ScopedCommonDialogs> scope_;
};

// Each tab in both languages: the design texts become the language's, the page total starts at 0
// with OK disabled and the first tick counts the pages.
TEST_F(GuiPrintView, ThePrintMenuOpensTheWindowOnEveryTabInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    printview* w = Opened();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle().toStdString(), T(2761) + CurrentPrinter().DeviceName());
    EXPECT_EQ(static_cast<QLabel*>(w->Control("ToBeWr"))->text(), "0");
    EXPECT_FALSE(w->Control("Ok_button")->isEnabled());
    EXPECT_EQ(static_cast<QAbstractButton*>(w->Control("Qption", 0))->text().toStdString(), T(821));
    EXPECT_EQ(static_cast<QAbstractButton*>(w->Control("Qption", 16))->text().toStdString(), T(9221));
    auto* tabs = qobject_cast<QTabWidget*>(w->Control("SSTab1"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 4);
    for (int t = 0; t < tabs->count(); ++t) {
      tabs->setCurrentIndex(t);
      QApplication::processEvents();
      const QString file = Shots().path() + "/printing/printview_" + QString::fromUtf8(language) + "_" + QString::number(t) + ".png";
      QDir().mkpath(Shots().path() + "/printing");
      EXPECT_TRUE(SaveShot(w->grab(), file));
    }
    // The duration grid's column heads are whole and stand apart, in either language.
    tabs->setCurrentIndex(2);
    QApplication::processEvents();
    using Head = std::pair<const char*, int>;
    const std::vector<std::vector<Head>> columns = {{{"Label3", 0}},
                                                    {{"Label_Balanstemperatur", 1}},
                                                    {{"Label10", 0}, {"Label11", 2}},
                                                    {{"Label12", 0}, {"Label12", 1}}};
    int rightOfLast = -1;
    for (const std::vector<Head>& column : columns) {
      int left = 1 << 20, right = -1;
      std::string shown;
      for (const auto& [name, index] : column) {
        auto* head = static_cast<QLabel*>(w->Control(name, index));
        ASSERT_NE(head, nullptr) << name;
        const int width = head->fontMetrics().horizontalAdvance(head->text());
        EXPECT_GE(head->width(), width) << head->text().toStdString();
        left = std::min(left, head->mapTo(w, QPoint(0, 0)).x());
        right = std::max(right, head->mapTo(w, QPoint(0, 0)).x() + width);
        shown += head->text().toStdString() + " ";
      }
      EXPECT_GE(left - rightOfLast, 8) << shown << "runs into the head before it";
      rightOfLast = right;
    }
    Click(Box(w, "DurationCheck", 2));
    EXPECT_EQ(static_cast<QLabel*>(w->Control("ToBeWr"))->text(), "1");
    EXPECT_TRUE(w->Control("Ok_button")->isEnabled());
    QPointer<printview> closed(w);
    Click(w->Control("Chancel_button"));
    EXPECT_TRUE(Gone(closed));
  }
}

// OK prints the ticked diagram, the construction page and the result table as one document of
// three pages in the job's order; the window closes. Cancel prints nothing.
TEST_F(GuiPrintView, OkPrintsTheTickedPagesAsOneDocumentAndCancelPrintsNothing) {
  printview* w = Opened();
  ASSERT_NE(w, nullptr);
  Click(Box(w, "DurationCheck", 2));  // power demand, day and night: two diagrams on one page
  Click(Box(w, "Qption", 0));
  Click(Box(w, "Qption", 4));
  if (!Box(w, "Allsides", -1)->isChecked()) Click(Box(w, "Allsides", -1));
  EXPECT_EQ(static_cast<QLabel*>(w->Control("ToBeWr"))->text(), "3");
  const fs::path pdf = Pdf("urval.pdf");
  QPointer<printview> closed(w);
  Click(w->Control("Ok_button"));
  EXPECT_TRUE(boxes.Prompts().empty()) << (boxes.Prompts().empty() ? "" : boxes.Prompts()[0]);
  EXPECT_TRUE(Gone(closed));
  const test::PdfFacts facts = test::ReadPdfInfo(pdf);
  EXPECT_EQ(facts.pages, 3);
  EXPECT_NEAR(facts.widthPt, 595.3, 1.0);
  const std::string text = PdfText(pdf);
  const std::size_t diagram = text.find(T(2766));
  const std::size_t construction = text.find(T(821));
  const std::size_t result = text.find("Resultat", construction == std::string::npos ? 0 : construction);
  ASSERT_NE(diagram, std::string::npos);
  ASSERT_NE(construction, std::string::npos);
  ASSERT_NE(result, std::string::npos);
  EXPECT_LT(diagram, construction);
  EXPECT_LT(construction, result);
  EXPECT_EQ(Pictures(pdf, "printview_job"), 3u);

  printview* again = Opened();
  ASSERT_NE(again, nullptr);
  Click(Box(again, "Qption", 0));
  const fs::path none = Pdf("avbrutet.pdf");
  QPointer<printview> cancelled(again);
  Click(again->Control("Chancel_button"));
  EXPECT_TRUE(Gone(cancelled));
  EXPECT_FALSE(fs::exists(none));
}

// The office's heat unit was set up by the Swedish program: its fuel is stored as "Fjärrvärme",
// "Fjv". The heat-generation pages read back by pdftotext name it in the language printed, as the
// shipped catalogues do ("District heating", "DH" in English), and the project keeps its texts.
TEST_F(GuiPrintView, TheHeatGenerationPagesNameTheCataloguesFuelInTheLanguagePrinted) {
  const PrimärEnergiUnits& unit = MyPrimEnergy()->Unit(1);
  ASSERT_EQ(unit.FuelNr, 2);
  ASSERT_EQ(unit.Fuel.NameShort, "Fjv");
  // The unit itself is named as the Swedish catalogue names its kind: the English pages name it
  // "District heating" too, and nowhere "Fjärrvärme".
  ASSERT_EQ(unit.Name, "Fjärrvärme");
  ASSERT_EQ(unit.Heater_Nr, 2);
  const struct {
    const char* language;
    const char *name, *priceUnit, *other, *otherName;
  } cases[] = {{"svenska", "Fjärrvärme", "[kr/kWh Fjv]", "DH]", "District heating"},
               {"english", "District heating", "[kr/kWh DH]", "Fjv", "Fjärrvärme"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    LoadLanguage(c.language);
    // The window of the last printout goes, as the program unloads it.
    delete printview::Loaded();
    UnloadPrintView();
    printview* w = Opened();
    ASSERT_NE(w, nullptr);
    Click(Box(w, "Qption", 9));
    Click(Box(w, "Qption", 10));
    if (!Box(w, "Allsides", -1)->isChecked()) Click(Box(w, "Allsides", -1));
    const fs::path pdf = Pdf(std::string("heat_generation_") + c.language + ".pdf");
    Click(w->Control("Ok_button"));
    EXPECT_TRUE(boxes.Prompts().empty()) << (boxes.Prompts().empty() ? "" : boxes.Prompts()[0]);
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find(T(3611)), std::string::npos) << text;
    EXPECT_NE(text.find(c.name), std::string::npos) << text;
    EXPECT_NE(text.find(c.priceUnit), std::string::npos) << text;
    EXPECT_EQ(text.find(c.other), std::string::npos) << text;
    EXPECT_EQ(text.find(c.otherName), std::string::npos) << text;
    EXPECT_EQ(MyPrimEnergy()->Unit(1).Name, "Fjärrvärme");
    EXPECT_EQ(MyPrimEnergy()->Unit(1).Fuel.NameShort, "Fjv");
    EXPECT_EQ(MyPrimEnergy()->Unit(1).Fuel.Name, "Fjärrvärme");
  }
}

// The standard printout stored in the window prints from its menu item without a window.
TEST_F(GuiPrintView, TheStandardPrintoutMenuPrintsTheStoredSelection) {
  printview* w = Opened();
  ASSERT_NE(w, nullptr);
  Click(Box(w, "Qption", 0));
  boxes.QueueAnswer(vbYes);
  Click(w->Control("Standardutskrift", 1));
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  QPointer<printview> closed(w);
  Click(w->Control("Chancel_button"));
  EXPECT_TRUE(Gone(closed));
  const fs::path pdf = Pdf("standard.pdf");
  EXPECT_TRUE(RunMenuCommand("mnuStandardPrint"));
  EXPECT_EQ(printview::Loaded(), nullptr);
  EXPECT_EQ(test::ReadPdfInfo(pdf).pages, 1);
  EXPECT_NE(PdfText(pdf).find(T(821)), std::string::npos);
}

// The result window's print button prints result table 0 through the window's run chooser,
// without showing the window: one page, one document, for Allsides ticked or not.
TEST_F(GuiPrintView, TheResultWindowsPrintButtonPrintsTheFirstResultTable) {
  for (Integer together : {1, 0}) {
    printState().AllsidesValue = together;
    const fs::path pdf = Pdf(together ? "resultat1.pdf" : "resultat0.pdf");
    qn7::Print_Click();
    EXPECT_TRUE(boxes.Prompts().empty()) << (boxes.Prompts().empty() ? "" : boxes.Prompts()[0]);
    EXPECT_EQ(printview::Loaded(), nullptr);
    EXPECT_EQ(test::ReadPdfInfo(pdf).pages, 1) << together;
    EXPECT_NE(PdfText(pdf).find("Resultat"), std::string::npos);
  }
}

// The print preview item opens the second selection; OK prints the chosen sheets as one
// document with numbered pages in sheet order; a preview button shows its sheet, whose printed
// page is the page shown.
TEST_F(GuiPrintView, ThePreviewItemsSelectionPrintsOneDocumentAndItsPreviewPrintsThePageShown) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    ASSERT_TRUE(RunMenuCommand("MNUPrintPreview"));
    printview2* w = printview2::Loaded();
    ASSERT_NE(w, nullptr);
    Settle(w);
    EXPECT_EQ(static_cast<QLabel*>(w->Control("ToBeWr"))->text(), "0");
    EXPECT_FALSE(w->Control("Ok_button")->isEnabled());
    QDir().mkpath(Shots().path() + "/printing");
    EXPECT_TRUE(SaveShot(w->grab(), Shots().path() + "/printing/printview2_" + QString::fromUtf8(language) + ".png"));
    QPointer<printview2> closed(w);
    Click(w->Control("Chancel_button"));
    EXPECT_TRUE(Gone(closed));
  }
  LoadLanguage("svenska");
  ASSERT_TRUE(RunMenuCommand("MNUPrintPreview"));
  printview2* w = printview2::Loaded();
  ASSERT_NE(w, nullptr);
  Settle(w);
  for (int n : {20, 14}) static_cast<QAbstractButton*>(w->Control("Selections", n))->click();
  EXPECT_EQ(static_cast<QLabel*>(w->Control("ToBeWr"))->text(), "2");
  const fs::path pdf = Pdf("urval2.pdf");
  QPointer<printview2> closed(w);
  Click(w->Control("Ok_button"));
  EXPECT_TRUE(Gone(closed));
  for (int n = 0; n < kPrintSheetCount; ++n) EXPECT_EQ(printState().SheetSelected[static_cast<size_t>(n)], n == 14 || n == 20 ? 1 : 0) << n;
  EXPECT_EQ(test::ReadPdfInfo(pdf).pages, 2);
  const std::string text = PdfText(pdf);
  ASSERT_NE(text.find(T(821)), std::string::npos);
  EXPECT_LT(text.find(T(821)), text.find("Resultat"));
  EXPECT_NE(text.find("(2)"), std::string::npos);  // numbered by their place in the job

  ASSERT_TRUE(RunMenuCommand("MNUPrintPreview"));
  printview2* again = printview2::Loaded();
  ASSERT_NE(again, nullptr);
  Settle(again);
  Click(again->Control("Look", 14));
  PrePrintForm* preview = PrePrintForm::Loaded();
  ASSERT_NE(preview, nullptr);
  Settle(preview);
  EXPECT_TRUE(preview->isVisible());
  const QRect page = preview->Page()->geometry();
  EXPECT_NEAR(static_cast<double>(page.width()) / page.height(), 211.0 / 294.0, 0.01);
  EXPECT_TRUE(SaveShot(preview->grab(), Shots().path() + "/printing/preprint_construction.png"));
  const std::size_t shownOps = qn7::PrePrintForm::ShownPage().ops.size();
  EXPECT_GT(shownOps, 50u);
  const fs::path printed = Pdf("forhandsgranskad.pdf");
  QPointer<PrePrintForm> gone(preview);
  Click(preview->findChild<QPushButton*>(QStringLiteral("Ok")));
  EXPECT_TRUE(Gone(gone));
  EXPECT_EQ(test::ReadPdfInfo(printed).pages, 1);
  EXPECT_NE(PdfText(printed).find(T(821)), std::string::npos);
  EXPECT_EQ(Pictures(printed, "preprint_construction"), 1u);
}

// The second selection's result sheet prints the run its chooser chose. Two stored runs whose
// heating powers differ (917 and 643 W/m² day, night and year): the chosen run's figure is in the
// PDF's text and the other's is not; "all" prints both, a page each.
TEST_F(GuiPrintView, TheSecondSelectionsResultSheetPrintsTheRunItsChooserChose) {
  test::StoreTwoRunsOfDifferentHeating();
  ProgramSettings& ps = popt();
  ps.Precentation_Mode_G = 1;
  const auto has = [](const std::string& text, const char* figure) {
    return std::regex_search(text, std::regex(std::string("(^|[^0-9])") + figure + "([^0-9]|$)"));
  };
  struct Case {
    int entry;
    int pages;
    std::vector<const char*> shown, absent;
  };
  const Case cases[] = {{2, 1, {"643"}, {"917"}}, {1, 1, {"917"}, {"643"}}, {0, 2, {"917", "643"}, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    ASSERT_TRUE(RunMenuCommand("MNUPrintPreview"));
    printview2* w = printview2::Loaded();
    ASSERT_NE(w, nullptr);
    Settle(w);
    auto* chooser = qobject_cast<QComboBox*>(w->Control("SelectUnit", 0));
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(chooser->isVisible());
    ASSERT_EQ(chooser->count(), 3);
    chooser->setCurrentIndex(c.entry);
    Click(w->Control("Selections", 20));
    EXPECT_EQ(static_cast<QLabel*>(w->Control("ToBeWr"))->text().toStdString(), std::to_string(c.pages));
    const fs::path pdf = Pdf("resultat_val" + std::to_string(c.entry) + ".pdf");
    QPointer<printview2> closed(w);
    Click(w->Control("Ok_button"));
    EXPECT_TRUE(Gone(closed));
    EXPECT_EQ(test::ReadPdfInfo(pdf).pages, c.pages);
    const std::string text = PdfText(pdf);
    for (const char* figure : c.shown) EXPECT_TRUE(has(text, figure)) << figure;
    for (const char* figure : c.absent) EXPECT_FALSE(has(text, figure)) << figure;
    if (c.pages == 2) {
      EXPECT_LT(text.find("917"), text.find("643"));
    }
  }
}

// A job with horizon pages is one document under one name: the construction page, both horizon
// pages and the result table come out as one PDF of four pages with the file asked for once; one
// document per page asks once too and numbers the files.
TEST_F(GuiPrintView, AJobWithHorizonPagesIsOneDocumentUnderOneName) {
  const HorizonWindowLinks links = horizonWindowLinks();
  InstallHorizonW1Links();
  const auto saves = [this] {
    std::size_t n = 0;
    for (const auto& r : dialogs_.Records()) n += r.kind == ScriptedDialogs::Kind::Save ? 1 : 0;
    return n;
  };
  for (Integer together : {1, 0}) {
    SCOPED_TRACE(together);
    printview* w = Opened();
    ASSERT_NE(w, nullptr);
    for (int n : {0, 4, 21, 22}) Click(Box(w, "Qption", n));
    for (int n : {21, 22})
      if (Box(w, "AutoPrint", n)->isChecked()) Click(Box(w, "AutoPrint", n));
    if (Box(w, "Allsides", -1)->isChecked() != (together != 0)) Click(Box(w, "Allsides", -1));
    const std::size_t asked = saves();
    const fs::path pdf = Pdf(together ? "horisont_ett.pdf" : "horisont_sidor.pdf");
    QPointer<printview> closed(w);
    Click(w->Control("Ok_button"));
    EXPECT_TRUE(boxes.Prompts().empty()) << (boxes.Prompts().empty() ? "" : boxes.Prompts()[0]);
    EXPECT_TRUE(Gone(closed));
    EXPECT_EQ(saves(), asked + 1);
    std::string text;
    if (together) {
      EXPECT_EQ(test::ReadPdfInfo(pdf).pages, 4);
      text = PdfText(pdf);
    } else {
      for (int k = 1; k <= 4; ++k) {
        const fs::path file = k == 1 ? pdf : pdf.parent_path() / ("horisont_sidor-" + std::to_string(k) + ".pdf");
        ASSERT_TRUE(fs::exists(file)) << file;
        EXPECT_EQ(test::ReadPdfInfo(file).pages, 1) << file;
        text += PdfText(file);
      }
    }
    for (const char* title : {"Horisont för byggnad", "Horisont för solfångare", "Resultat"})
      EXPECT_NE(text.find(title), std::string::npos) << title;
    EXPECT_NE(text.find(T(821)), std::string::npos);
  }
  horizonWindowLinks() = links;
}

// Every page the window offers, ticked with Auto off, printed in English and read back by
// pdftotext: no page holds a Swedish word but the names the project gives its parts and the
// names the job gives the two horizons (stored with them). The U-value summary, the ventilation
// loss, the horizons and the heat generation print only from here.
TEST_F(GuiPrintView, EveryPageOfTheSelectionPrintedInEnglishHoldsNoSwedishWord) {
  ASSERT_TRUE(test::ToolAvailable("hunspell")) << "hunspell is missing: run scripts/install-deps";
  const HorizonWindowLinks links = horizonWindowLinks();
  InstallHorizonW1Links();
  LoadLanguage("english");
  // The standard project header and the result parts in the language, as a new installation and
  // the main window's activation give them.
  popt().ResetBlanket();
  YearResult().Rename();
  printview* w = Opened();
  ASSERT_NE(w, nullptr);
  Click(w->Control("SetAll"));
  for (int n = 0; n < kPrintViewSheetBoxes; ++n)
    if (QCheckBox* automatic = Box(w, "AutoPrint", n); automatic != nullptr && automatic->isChecked()) Click(automatic);
  if (!Box(w, "Allsides", -1)->isChecked()) Click(Box(w, "Allsides", -1));
  const fs::path pdf = Pdf("every_page_english.pdf");
  Click(w->Control("Ok_button"));
  EXPECT_TRUE(boxes.Prompts().empty()) << (boxes.Prompts().empty() ? "" : boxes.Prompts()[0]);
  ASSERT_TRUE(fs::exists(pdf));
  const std::string text = test::PdfTextOf(pdf);
  // The heat unit's page, the U-value summary, the ventilation loss and both horizons among them.
  for (const std::string& page : {T(3611), T(3614), T(7335), std::string("Horisont för byggnad"),
                                  std::string("Horisont för solfångare")})
    EXPECT_NE(text.find(page), std::string::npos) << page;
  std::vector<std::string> names = test::ProjectGivenNames();
  names.insert(names.end(), {"Horisont för byggnad", "Horisont för solfångare"});
  const std::string check =
      test::CheckEnglishText(fs::path(dir_.path().toStdString()) / "every_page_english.txt", "selection", text, names);
  EXPECT_NE(check.find("exit 0"), std::string::npos) << check;
  horizonWindowLinks() = links;
}

// Every preview button opens the preview of its sheet without a message, and Cancel closes it.
// The preview prepares its page when it is first sized: the event loop waits until Qt has placed it.
TEST_F(GuiPrintView, EveryPreviewButtonShowsItsSheet) {
  GeometryStepWatch watch;
  mainWindowServices().DoEvents = [] { PumpEvents(); };
  struct Unset {
    ~Unset() { mainWindowServices().DoEvents = nullptr; }
  } unset;
  ASSERT_TRUE(RunMenuCommand("MNUPrintPreview"));
  printview2* w = printview2::Loaded();
  ASSERT_NE(w, nullptr);
  Settle(w);
  for (int n = 0; n < kPrintView2Sheets; ++n) {
    if (!HasLookButton(n)) continue;
    SCOPED_TRACE(n);
    QWidget* look = w->Control("Look", n);
    ASSERT_NE(look, nullptr);
    ASSERT_TRUE(look->isEnabled());
    Click(look);
    PrePrintForm* preview = PrePrintForm::Loaded();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(qn7::PrePrintFormLogic().PageNr, n);
    EXPECT_TRUE(boxes.Prompts().empty()) << (boxes.Prompts().empty() ? "" : boxes.Prompts()[0]);
    boxes.Clear();
    QPointer<PrePrintForm> gone(preview);
    Click(preview->findChild<QPushButton*>(QStringLiteral("Cancel")));
    EXPECT_TRUE(Gone(gone));
  }
  EXPECT_EQ(watch.LoopsInsideASteps(), 0);
}

}  // namespace
}  // namespace qn7::gui
