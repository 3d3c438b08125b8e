#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_printer.h"
#include "gui/printed_pdf.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/system_values.h"
#include "printing/form_sheet.h"
#include "printing/printer_preparation.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

fs::path PrintingShots() {
  const fs::path shots = fs::path(QCoreApplication::applicationDirPath().toStdString()) / "screenshots" / "printing";
  fs::create_directories(shots);
  return shots;
}

// Dark pixels of a rendered page: the page frame's black lines and texts.
int DarkPixels(const fs::path& png) {
  const QImage image(QString::fromStdString(png.string()));
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
  return dark;
}

class GuiPdfPrinting : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    InstallQtPrinting();
    SetCurrentPrinter(std::make_unique<QtPrinter>());
    CurrentPrinter().SelectDevice(PdfPrinterName());
    ASSERT_TRUE(dir_.isValid());
  }
  void TearDown() override {
    SetDefaultFontMetrics(nullptr);
    SetFontListProvider(nullptr);
    SetPrinterListProvider(nullptr);
    SetPrinterFactory(nullptr);
    SetCurrentPrinter(nullptr);
    StateTest::TearDown();
  }
  fs::path In(const std::string& name) const { return fs::path(dir_.path().toStdString()) / name; }
  // One job: the frame on two pages as one document, then a second document of one page.
  static void PrintJob() {
    ASSERT_TRUE(PreparePrinter(0, 0xE0E0E0, 0, 0xFFFFFF));
    PrintBlankett("Månadsdrifttider", 1, std::string(), false);
    CurrentPrinter().NewPage();
    PrintBlankett("Sida två", 1, std::string(), false);
    CurrentPrinter().EndDoc();
    PrintBlankett("Nästa dokument", 1, std::string(), false);
    CurrentPrinter().EndDoc();
  }

  QTemporaryDir dir_;
  ScriptedDialogs dialogs_;
  ScopedCommonDialogs scope_{dialogs_};
};

TEST_F(GuiPdfPrinting, ThePdfPrinterEndsTheListOfPrinters) {
  const PrinterListing listing = QtPrinterList().List();
  ASSERT_FALSE(listing.names.empty());
  EXPECT_EQ(listing.names.back(), PdfPrinterName());
  EXPECT_FALSE(listing.defaultName.empty());  // the PDF printer when the system has none
}

TEST_F(GuiPdfPrinting, AJobAsksForItsFileOnceAndNamesItsLaterDocuments) {
  dialogs_.QueueSave(In("jobb.pdf"));
  PrintJob();
  ASSERT_EQ(dialogs_.Records().size(), 1u);  // one save dialog for the whole job
  const test::PdfFacts first = test::ReadPdfInfo(In("jobb.pdf"));
  EXPECT_EQ(first.pages, 2);
  EXPECT_NEAR(first.widthPt, 595.3, 1.0);  // A4: 210 x 297 mm
  EXPECT_NEAR(first.heightPt, 841.9, 1.0);
  EXPECT_EQ(test::ReadPdfInfo(In("jobb-2.pdf")).pages, 1);
  const auto pngs = test::RenderPdfPages(In("jobb.pdf"), PrintingShots(), "form_sheet");
  ASSERT_EQ(pngs.size(), 2u);
  // The frame round the printable area and the header cells are drawn in black.
  EXPECT_GT(DarkPixels(pngs[0]), 500);
}

TEST_F(GuiPdfPrinting, ACancelledSaveDropsTheJobsDocumentsAndTheNextJobAsksAgain) {
  dialogs_.QueueCancel(ScriptedDialogs::Kind::Save);
  PrintJob();
  EXPECT_EQ(dialogs_.Records().size(), 1u);
  EXPECT_TRUE(fs::is_empty(fs::path(dir_.path().toStdString())));
  dialogs_.QueueSave(In("igen.pdf"));
  PrintJob();
  EXPECT_EQ(dialogs_.Records().size(), 2u);
  EXPECT_EQ(test::ReadPdfInfo(In("igen.pdf")).pages, 2);
}


// The save dialog of a PDF starts beside a project the user keeps, and among the user's
// documents for a new project or one of the program's shipped buildings; never in the program's
// own folder.
TEST_F(GuiPdfPrinting, ThePdfsSaveDialogStartsBesideTheProjectOrAmongTheDocuments) {
  const fs::path documents = In("Dokument"), projects = In("Projekt"), program = In("Program");
  for (const fs::path& f : {documents, projects, program}) fs::create_directories(f);
  SystemFolders folders;
  folders.documents = documents;
  SetSystemFolders(folders);
  struct Restore {
    ~Restore() { ResetSystemFolders(); }
  } restore;
  popt().SROOTDIR = program.string();
  struct Case {
    const char* what;
    std::string project;
    fs::path start;
  };
  const std::vector<Case> cases = {
      {"a project of the user's", (projects / "Kontor.QN7").string(), projects},
      {"a new project", "", documents},
      {"a shipped building", (program / "TypicalBuildings" / "Kontor" / "Typkontor.qn7").string(), documents},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::create_directories(fs::u8path(c.project.empty() ? program.string() : c.project).parent_path());
    appState().Ps_AktuelProjectFile = c.project;
    const std::size_t before = dialogs_.Records().size();
    dialogs_.QueueSave(In(std::string("start") + std::to_string(before) + ".pdf"));
    PrintJob();
    ASSERT_EQ(dialogs_.Records().size(), before + 1);
    EXPECT_EQ(fs::weakly_canonical(dialogs_.Records().back().file.initialFolder), fs::weakly_canonical(c.start));
  }
  appState().Ps_AktuelProjectFile.clear();
}

TEST_F(GuiPdfPrinting, AFileChosenInThePrinterDialogTakesTheJob) {
  popt().SelectedPrinter = 1;
  PrintDialogResult chosen;
  chosen.cancelled = false;
  chosen.printerName = PdfPrinterName();
  chosen.outputFile = In("valt.pdf");
  dialogs_.QueuePrint(chosen);
  PrintJob();
  ASSERT_EQ(dialogs_.Records().size(), 1u);  // the printer dialog alone: no save dialog after it
  EXPECT_EQ(test::ReadPdfInfo(In("valt.pdf")).pages, 2);
  EXPECT_EQ(test::ReadPdfInfo(In("valt-2.pdf")).pages, 1);
}

}  // namespace
}  // namespace qn7::gui
