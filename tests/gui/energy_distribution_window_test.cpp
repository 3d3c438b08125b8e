// The energy distribution window on the office type building after a real run, from the main
// window's item MNUEnergyDistribution: its shares against the result's losses worked out here, the
// views it switches between, the rows a picked series marks; screenshots in Swedish and English.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <sstream>
#include <vector>
#include <string>

#include "app/result_output_link_install.h"
#include "gui/shots.h"
#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "gui/app/grunden.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/window_registry.h"
#include "gui/results/charts/energy_distribution_window.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "printing/energy_distribution_pages.h"
#include "printing/energy_distribution_print.h"
#include "gui/platform/qt_form_access.h"
#include "gui/printed_pdf.h"
#include "results/output/result_output_links.h"
#include "platform/shell.h"
#include "settings/settings_startup.h"
#include "support/sheet_number_cells.h"
#include "support/user_locale.h"
#include "support/zip_entry.h"
#include "support/workbook_notes.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/std_lang_class.h"

namespace qn7::gui {
namespace energy_distribution_window_test {

class GuiEnergyDistribution : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    UseLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    RegisterWindowMenuCommands();
    runDriverHook() = nullptr;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  }
  void TearDown() override {
    // The window's menus are top-level widgets too and go with it.
    std::vector<QPointer<QWidget>> open;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "EnergyDistribution") open.emplace_back(w);
    for (const QPointer<QWidget>& w : open) delete w.data();
    InstallResultOutputLinks();  // the wiring of the start
    SetCurrentPrinter(nullptr);
    OfficeWindowTest::TearDown();
  }
  static void UseLanguage(const char* language) {
    LoadLanguage(language);
    popt().Language().DefinedLanguage = language[0] == 's' ? "Svenska" : "English";
    StdLang().reset();
  }
  // The window opened by its menu command and settled; nothing (a failure recorded) when it
  // does not open.
  EnergyDistribution* OpenSettledWindow() {
    if (!RunMenuCommand("MNUEnergyDistribution")) {
      ADD_FAILURE() << "the menu command did not run";
      return nullptr;
    }
    auto* w = OpenWindow<EnergyDistribution>("EnergyDistribution");
    if (w != nullptr) Settle(w);
    return w;
  }
};

TEST_F(GuiEnergyDistribution, TheMenuItemShowsTheSharesOfTheYearsLosses) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    auto* w = OpenSettledWindow();
    ASSERT_NE(w, nullptr);
    // Sub-part 1 at start: the heat lost through each path.
    EXPECT_EQ(w->TypeD->currentIndex(), 1);
    EXPECT_EQ(w->TypeData, 1);
    ResultatClass& r = YearResult();
    const double all = static_cast<double>(r.Transmission(1, 0).Ene(0)) + r.OfriVent(1).Ene(0) + r.Vent(1).Ene(0) +
                       r.HeatWaterWaist().Ene(0);
    ASSERT_GT(all, 0.0);
    const double walls = 100.0 * r.Transmission(1, 6).Ene(0) / all;
    EXPECT_EQ(w->Totvarde[0]->text().toStdString(), Format(walls, walls > 0.1 ? "0.0" : "0.00") + "%");
    // The shown shares of the four groups make the whole loss, to their rounding.
    double shown = 0;
    for (int row : {4, 5, 6, 29}) shown += w->Totvarde[static_cast<std::size_t>(row)]->text().replace(',', '.').remove('%').toDouble();
    EXPECT_NEAR(shown, 100.0, 0.2);
    EXPECT_EQ(w->Chart->RowCount(), 1);
    EXPECT_EQ(w->Chart->ColumnCount(), 7);
    // The pie: transmission, ventilation, leakage and waste water, turned by the leakage.
    EXPECT_EQ(w->Chart2->ChartType(), chart_type::Pie2d);
    EXPECT_EQ(w->Chart2->ColumnCount(), 4);
    const double leakShare = 100.0 * r.OfriVent(1).Ene(0) / all;
    EXPECT_NEAR(w->Chart2->PieStartAngle(), -180 - 1.8 * leakShare, 1e-3);
    w->Chart2_SeriesSelected(2);
    EXPECT_TRUE(w->Marked(6)) << "the ventilation slice";
    // The text copy: the table as shown, tab-separated, CR LF.
    MemoryClipboard board;
    {
      ScopedClipboard scoped(board);
      w->copytext->click();
    }
    const std::string text = board.GetText();
    const std::string first = w->Benamning[0]->text().toStdString() + "\t" + w->Totvarde[0]->text().toStdString() + "\t[%]\r\n";
    EXPECT_EQ(text.substr(0, first.size()), first);
    EXPECT_NE(text.find("\r\n\r\n" + w->Benamning[6]->text().toStdString() + "\t"), std::string::npos);
    // The pages of the print button are installed at the start.
    EXPECT_TRUE(w->Printme->isEnabled());
    EXPECT_NE(w->Printme->toolTip().toStdString(), popt().Language().Strings(9780));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("EnergyDistribution_%1.png").arg(language))));

    // Day and night, then the detailed view: three bars, eight components.
    w->DayP->click();
    EXPECT_EQ(w->Chart->RowCount(), 3);
    EXPECT_TRUE(w->Dagvarde[0]->isVisible());
    w->Detail->click();
    EXPECT_EQ(w->Chart->ColumnCount(), 8);
    EXPECT_TRUE(w->Showdetal->isVisible());
    QApplication::processEvents();  // the chart redraws once the drawing's calls are over
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("EnergyDistribution_detail_%1.png").arg(language))));
    // Series 6 of the detailed chart marks the doors alone; a new pick clears it first.
    w->Chart_SeriesSelected(6);
    EXPECT_TRUE(w->Marked(23));
    EXPECT_FALSE(w->Marked(1));
    w->Chart_SeriesSelected(2);
    EXPECT_FALSE(w->Marked(23));
    EXPECT_TRUE(w->Marked(7));

    QPointer<EnergyDistribution> gone(w);
    w->Ok->click();
    EXPECT_TRUE(Gone(gone));
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(GuiEnergyDistribution, TheExportRerunsTheCalculationWithARowPerClass) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  settingsStartupState().Ps_TempFolder = folder_.path().string();
  RecordingShell shell;
  ScopedShellService scoped(shell);
  ASSERT_TRUE(RunMenuCommand("MNUEnergyDistribution"));
  auto* w = OpenWindow<EnergyDistribution>("EnergyDistribution");
  ASSERT_NE(w, nullptr);
  w->excel->click();
  EXPECT_EQ(runTables().Ps_SheetExportActive, 0) << "lowered after the run";
  EXPECT_EQ(runTables().Pl_ExportSheet, nullptr);
  ASSERT_EQ(shell.Calls().size(), 1u);
  const std::filesystem::path file = shell.Calls()[0].target;
  const auto strings = test::ZipMember(file, "xl/sharedStrings.xml");
  const auto sheet = test::ZipMember(file, "xl/worksheets/sheet1.xml");
  ASSERT_TRUE(strings && sheet);
  // The Swedish program heads its columns in Swedish.
  EXPECT_NE(strings->find(">Dämpad utetemperatur [°C]<"), std::string::npos);
  EXPECT_NE(strings->find(">Varaktighet [h]<"), std::string::npos);
  // Row 4 is the lowest class in use, its temperature in column A; the last row the highest.
  const BalanceTables& b = balanceTables();
  const int rows = b.Kv_HighestUsedClass.at(0) - b.Kv_LowestUsedClass.at(0) + 1;
  const std::string lastRow = "<row r=\"" + std::to_string(rows + 3) + "\"";
  EXPECT_NE(sheet->find(lastRow), std::string::npos);
  EXPECT_EQ(sheet->find("<row r=\"" + std::to_string(rows + 4) + "\""), std::string::npos);
  std::ostringstream first;
  first << "<c r=\"A4\"><v>" << b.Kv_LowestUsedClass.at(0) / 2.0 << "</v>";
  EXPECT_NE(sheet->find(first.str()), std::string::npos) << first.str();
  // A later run writes nothing more into it.
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  EXPECT_EQ(runTables().Ps_SheetExportActive, 0);
  EXPECT_TRUE(test::OnlyWorkbookNotes(boxes, 1));
}

// Energifördelning.xlsx written on a Swedish or an English machine: every number cell is a number
// of the file format; A4 is the lowest class in use, half a degree a class.
TEST_F(GuiEnergyDistribution, TheWorkbooksNumbersAreFileNumbersUnderEveryUserLocale) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  settingsStartupState().Ps_TempFolder = folder_.path().string();
  for (const char* name : test::kUserLocales) {
    SCOPED_TRACE(name);
    test::ScopedUserLocale locale(name);
    if (!locale.Active()) GTEST_SKIP() << name << " cannot be made here";
    RecordingShell shell;
    ScopedShellService scoped(shell);
    ASSERT_TRUE(RunMenuCommand("MNUEnergyDistribution"));
    auto* w = OpenWindow<EnergyDistribution>("EnergyDistribution");
    ASSERT_NE(w, nullptr);
    w->excel->click();
    ASSERT_EQ(shell.Calls().size(), 1u);
    const auto sheet = test::ZipMember(shell.Calls()[0].target, "xl/worksheets/sheet1.xml");
    ASSERT_TRUE(sheet);
    const test::SheetNumbers numbers = test::NumberCells(*sheet);
    EXPECT_TRUE(numbers.refused.empty()) << numbers.refused.size() << " cells, first " << numbers.refused.front();
    EXPECT_GT(numbers.cells.size(), 100u);
    EXPECT_DOUBLE_EQ(numbers.cells.at("A4"), balanceTables().Kv_LowestUsedClass.at(0) / 2.0);
    std::filesystem::remove(shell.Calls()[0].target);
  }
  EXPECT_TRUE(test::OnlyWorkbookNotes(boxes, std::size(test::kUserLocales)));
}

// The year's loss by the walls as a share of the whole loss, worked from the result.
double WallShare() {
  ResultatClass& r = YearResult();
  const double all = static_cast<double>(r.Transmission(1, 0).Ene(0)) + r.OfriVent(1).Ene(0) + r.Vent(1).Ene(0) +
                     r.HeatWaterWaist().Ene(0);
  return 100.0 * r.Transmission(1, 6).Ene(0) / all;
}

// Whether a row of the picture holds a dark pixel.
bool DarkRow(const QImage& image, int y) {
  for (int x = 0; x < image.width(); ++x)
    if (qGray(image.pixel(x, y)) < 96) return true;
  return false;
}

TEST_F(GuiEnergyDistribution, TheCopyViewCopiesTheBarChartAsABitmapAPictureOrAFile) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    auto* w = OpenSettledWindow();
    ASSERT_NE(w, nullptr);
    const QSize normal = w->size();
    EXPECT_TRUE(w->CopyGraph->isEnabled());
    // The Edit menu's "kopiera graf" opens the copy view.
    w->MNUCopyGraph->trigger();
    EXPECT_EQ(w->ViewMode, 1);
    EXPECT_TRUE(w->CopyHolder->isVisible());
    EXPECT_FALSE(w->NormalView->isVisible());
    EXPECT_TRUE(w->MNUCopy->isVisible());
    EXPECT_FALSE(w->MnuEdit->menuAction()->isVisible());
    // The copy chart shows the table's figures: the walls' share is the one worked from the result.
    const ChartGrid data = w->Chart3->ChartData();
    ASSERT_EQ(data.Cols(), 8);
    EXPECT_NEAR(data.At(1, 7).ToDouble(), WallShare(), 1e-3);
    EXPECT_EQ(data.At(0, 7).ToString(), w->Benamning[0]->text().toStdString());
    EXPECT_TRUE(w->Chart3->ShowLegend());
    EXPECT_EQ(w->Chart3->LegendFont().size, 10);
    QApplication::processEvents();
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("EnergyDistribution_copy_%1.png").arg(language))));

    // A font size that is no size is refused and the box shows the kept one; 14 reaches the chart.
    w->CopyGraphOption->click();
    EXPECT_TRUE(w->OptionScreen->isVisible());
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("EnergyDistribution_copy_options_%1.png").arg(language))));
    w->FontSizes->setText(QStringLiteral("tio"));
    w->Command1->click();
    EXPECT_EQ(boxes.MsgBoxCount(), 1u);
    EXPECT_EQ(w->FontSizes->text(), QStringLiteral("10"));
    w->FontSizes->setText(QStringLiteral("14"));
    w->Command1->click();
    EXPECT_FALSE(w->OptionScreen->isVisible());
    EXPECT_EQ(w->Chart3->LegendFont().size, 14);
    EXPECT_EQ(w->Chart3->AxisLabelFont(1).size, 14);
    boxes.Clear();

    // A bitmap on the clipboard: the chart's size, no frame, the bars without outlines; then the
    // normal view at its size again.
    MemoryClipboard board;
    {
      ScopedClipboard scoped(board);
      w->CopyGraphOk->click();
    }
    const std::optional<ImageData> copied = board.GetImage();
    ASSERT_TRUE(copied && copied->Valid());
    EXPECT_EQ(copied->width, w->Chart3->width());
    EXPECT_EQ(copied->height, w->Chart3->height());
    EXPECT_EQ(w->Chart3->Look(7).edgeStyle, pen_style::Null);
    EXPECT_EQ(w->ViewMode, 2);
    EXPECT_FALSE(w->CopyHolder->isVisible());
    EXPECT_TRUE(w->MnuEdit->menuAction()->isVisible());
    EXPECT_FALSE(w->MNUCopy->isVisible());
    EXPECT_EQ(w->size(), normal);
    QImage clip(copied->bytes.data(), copied->width, copied->height, copied->stride, QImage::Format_RGBA8888);
    EXPECT_FALSE(DarkRow(clip, 0)) << "no frame on the clipboard's bitmap";

    // A bitmap file, asked for with a request of its own, read back by the toolkit's reader.
    ScriptedDialogs dialogs;
    ScopedCommonDialogs scopedDialogs(dialogs);
    const std::filesystem::path file = folder_.path() / (std::string("graf_") + language + ".bmp");
    dialogs.QueueSave(file);
    w->CopyGraph->click();
    w->CopyOption[2]->setChecked(true);
    w->MNUCopy->trigger();
    ASSERT_EQ(dialogs.Records().size(), 1u);
    EXPECT_EQ(dialogs.Records()[0].file.defaultExt, "bmp");
    EXPECT_EQ(dialogs.Records()[0].file.filter, popt().Language().Strings(9917));
    EXPECT_NE(dialogs.Records()[0].file.flags & cdlOFNOverwritePrompt, 0);
    QImage saved;
    ASSERT_TRUE(saved.load(QString::fromStdString(file.string()), "BMP"));
    EXPECT_EQ(saved.width(), w->Chart3->width());
    EXPECT_EQ(saved.depth(), 32) << "read as 24-bit colour";
    EXPECT_TRUE(DarkRow(saved, 0) || DarkRow(saved, 1)) << "a single-line frame in the file";
    EXPECT_EQ(popt().Adress().Project().Dir, folder_.path().string());
    // Cancelled: nothing written, the view left all the same.
    std::filesystem::remove(file);
    dialogs.QueueCancel(ScriptedDialogs::Kind::Save);
    w->CopyGraph->click();
    w->CopyGraphOk->click();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(w->ViewMode, 2);

    // The picture object leaves the copy chart's look as it is.
    w->CopyGraph->click();
    w->CopyOption[1]->setChecked(true);
    SeriesLook look = w->Chart3->Look(2);
    look.edgeStyle = pen_style::Solid;
    w->Chart3->SetLook(2, look);
    {
      ScopedClipboard scoped(board);
      board.Clear();
      w->CopyGraphOk->click();
    }
    EXPECT_TRUE(board.GetImage().has_value());
    EXPECT_EQ(w->Chart3->Look(2).edgeStyle, pen_style::Solid);
    QPointer<EnergyDistribution> gone(w);
    w->Ok->click();
    EXPECT_TRUE(Gone(gone));
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// Runs a program of the system and tells whether it ended well.
bool RanWell(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForStarted()) return false;
  process.waitForFinished(-1);
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

TEST_F(GuiEnergyDistribution, PrintGraphPrintsTheWindowsPageWithItsFiguresAndCharts) {
  std::vector<std::string> frames, expectedFrames;
  resultOutputLinks().PreparePrinter = [](Integer, Long, Integer, Long) { CurrentPrinter().SetScaleMode(scale_mode::Centimetres); };
  resultOutputLinks().PrintBlankett = [&](const std::string& title, Integer kind, const std::string&, Integer) {
    frames.push_back(title + " " + std::to_string(kind));
  };
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    auto* w = OpenSettledWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->mnuPrintgraph->isEnabled());
    for (int page = 0; page < 2; ++page) expectedFrames.push_back(popt().Language().Strings(7300) + " 1");
    for (const bool detailed : {false, true}) {
      SCOPED_TRACE(detailed ? "detailed" : "simple");
      if (detailed) w->Detail->click();
      w->DayP->setChecked(detailed);
      w->DrawAll();
      QApplication::processEvents();
      auto owned = std::make_unique<RecordingPrinter>();
      RecordingPrinter* printer = owned.get();
      SetCurrentPrinter(std::move(owned));
      w->mnuPrintgraph->trigger();
      ASSERT_EQ(&CurrentPrinter(), printer);
      ASSERT_EQ(printer->Documents().size(), 1u);
      const CanvasDocument& document = printer->Documents().back();
      ASSERT_EQ(document.pages.size(), 1u);
      constexpr double twipsPerCm = 1440 / 2.54;
      // The walls' share as worked from the result, where the page puts it.
      const std::string walls = Format(WallShare(), WallShare() > 0.1 ? "0.0" : "0.00") + "%";
      const int row = detailed ? 13 : 0;  // the walls' total row of the view
      bool found = false;
      std::size_t pictures = 0;
      for (const CanvasOp& op : document.pages[0].ops) {
        if (const auto* p = std::get_if<PictureOp>(&op)) {
          if (pictures++ == 0) {
            EXPECT_NEAR(p->at.x / twipsPerCm, 12, 1e-6);
            EXPECT_NEAR(p->at.y / twipsPerCm, 9, 1e-6);
            // 7.5 cm wide, 3.9 cm high above the pie or 13 cm along the detailed table (to a pixel).
            EXPECT_NEAR(p->widthTwips / twipsPerCm, 7.5, 0.01);
            EXPECT_NEAR(p->heightTwips / twipsPerCm, detailed ? 13 : 3.9, 0.01);
          } else {
            EXPECT_NEAR(p->at.y / twipsPerCm, 13, 1e-6) << "the pie below the bars";
          }
        }
        const auto* t = std::get_if<TextOp>(&op);
        if (t == nullptr || t->text != w->Totvarde[static_cast<std::size_t>(row)]->text().toStdString()) continue;
        found = true;
        EXPECT_NEAR(t->at.x / twipsPerCm, detailed ? 11 : 10, 1e-6);
        EXPECT_NEAR(t->at.y / twipsPerCm, detailed ? 11.1 : 9, 1e-5);
      }
      EXPECT_TRUE(found);
      EXPECT_EQ(pictures, detailed ? 1u : 2u);
      if (!detailed) {
        EXPECT_EQ(w->Totvarde[0]->text().toStdString(), walls);
      }
      // The page as a PDF, and as a picture for a reader made from it by poppler.
      const QString name = QString("EnergyDistribution_page_%1_%2").arg(detailed ? "detail" : "simple", language);
      const std::filesystem::path pdf = Shots().filePath(name + ".pdf").toStdString();
      SaveDocumentPdf(document, pdf);
      EXPECT_TRUE(RanWell(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                                                       QStringLiteral("-singlefile"), QString::fromStdString(pdf.string()),
                                                       Shots().filePath(name)}));
      EXPECT_TRUE(QFile::exists(Shots().filePath(name + ".png")));
      QProcess text;
      text.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf.string()), QStringLiteral("-")});
      ASSERT_TRUE(text.waitForFinished(-1));
      EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(w->Benamning[detailed ? 8 : 5]->text()))
          << "the leakage row on the page";
    }
    QPointer<EnergyDistribution> gone(w);
    w->Ok->click();
    EXPECT_TRUE(Gone(gone));
  }
  EXPECT_EQ(frames, expectedFrames) << "the page frame titled with the window's caption, page kind 1";
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// What the picture of a printed chart holds: pixels drawn (neither white nor see-through).
int DrawnPixels(const Picture& picture) {
  int drawn = 0;
  for (int y = 0; y < picture.image.height; ++y)
    for (int x = 0; x < picture.image.width; ++x) {
      const std::uint32_t rgba = picture.image.Pixel(x, y);
      drawn += (rgba & 0xFFu) != 0 && (rgba >> 8) != 0xFFFFFFu ? 1 : 0;
    }
  return drawn;
}

TEST_F(GuiEnergyDistribution, PrintmePrintsTheSummaryOrTheDetailedPageWithTheYearsShares) {
  // The page forms' charts draw, as the program's printing installs them.
  printedPageCharts() = [] { return std::unique_ptr<ChartControl>(std::make_unique<QtChartControl>()); };
  const std::filesystem::path shots = std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "screenshots" / "printing";
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    auto* w = OpenSettledWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Printme->isEnabled());
    for (const bool detailed : {false, true}) {
      SCOPED_TRACE(detailed ? "detailed" : "summary");
      if (detailed != w->Detail->isChecked()) w->Detail->click();
      if (detailed != w->DayP->isChecked()) w->DayP->click();
      auto owned = std::make_unique<RecordingPrinter>();
      RecordingPrinter* printer = owned.get();
      SetCurrentPrinter(std::move(owned));
      w->Printme->click();
      ASSERT_EQ(printer->Documents().size(), 1u) << "the window ends the document";
      const CanvasDocument& document = printer->Documents().back();
      ASSERT_EQ(document.pages.size(), 1u);
      // Framed with the page's own title.
      const std::string title = popt().Language().Strings(detailed ? 7361 : 7355);
      bool titled = false;
      std::vector<const PictureOp*> pictures;
      for (const CanvasOp& op : document.pages[0].ops) {
        if (const auto* t = std::get_if<TextOp>(&op)) titled |= t->text == title;
        if (const auto* p = std::get_if<PictureOp>(&op)) pictures.push_back(p);
      }
      EXPECT_TRUE(titled) << title;
      ASSERT_EQ(pictures.size(), detailed ? 2u : 3u) << "the panel, (the pie,) the bars";
      EXPECT_GT(DrawnPixels(*pictures.back()->picture), 2000) << "the bar chart drawn";
      // The walls' share of the year's losses worked from the result, as the page and the window show it.
      DistributionPageForm& page = detailed ? static_cast<DistributionPageForm&>(EnergyDistributionDetailPage())
                                            : static_cast<DistributionPageForm&>(EnergyDistributionSummaryPage());
      const int wallsRow = detailed ? 13 : 0;
      const std::string pageWalls = page.Form().Caption(ControlId("Totvarde", wallsRow));
      EXPECT_EQ(pageWalls, DistributionPageShare(WallShare()));
      EXPECT_NEAR(QString::fromStdString(pageWalls).replace(',', '.').remove('%').toDouble(),
                  w->Totvarde[static_cast<std::size_t>(wallsRow)]->text().replace(',', '.').remove('%').toDouble(), 0.5)
          << "the window's figure";
      // Energy in = energy out: the stacked total bar holds every loss once (the parts add up to the
      // run's transmission total to its single precision).
      const ChartGrid& bars = page.GraphValues;
      const int totalRow = bars.Rows() - 1;
      double whole = 0;
      for (int c = 1; c < bars.Cols(); ++c)
        if (!bars.At(totalRow, c).IsEmpty()) whole += bars.At(totalRow, c).ToDouble();
      EXPECT_NEAR(whole, 100, 1e-4);
      // To a PDF that poppler reads: one A4 page with the table's texts.
      std::filesystem::create_directories(shots);
      const std::string name = std::string("EnergyDistribution_") + (detailed ? "detail" : "summary") + "_page_" + language;
      const std::filesystem::path pdf = shots / (name + ".pdf");
      SaveDocumentPdf(document, pdf);
      const test::PdfFacts facts = test::ReadPdfInfo(pdf);
      EXPECT_EQ(facts.pages, 1);
      EXPECT_NEAR(facts.heightPt, 841.9, 1.0);
      QProcess text;
      text.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf.string()), QStringLiteral("-")});
      ASSERT_TRUE(text.waitForFinished(-1));
      const QString printed = QString::fromUtf8(text.readAllStandardOutput());
      EXPECT_TRUE(printed.contains(QString::fromStdString(popt().Language().Strings(7308)))) << "the leakage row";
      // The waste-water row in the printout's language.
      EXPECT_TRUE(printed.contains(QString::fromStdString(popt().Language().Strings(9792)))) << "the waste-water row";
      EXPECT_TRUE(printed.contains(QString::fromStdString(pageWalls))) << "the walls' share";
      EXPECT_EQ(test::RenderPdfPages(pdf, shots, name).size(), 1u);
    }
    QPointer<EnergyDistribution> gone(w);
    w->Ok->click();
    EXPECT_TRUE(Gone(gone));
  }
  printedPageCharts() = nullptr;
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// With the window's figures in Wh/m² a year the printed summary shows them so too, with the unit
// the window names, not the shares of the losses; read back by pdftotext in both languages.
TEST_F(GuiEnergyDistribution, PrintmePrintsTheWindowsAbsoluteFiguresWithTheirUnit) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    auto* w = OpenSettledWindow();
    ASSERT_NE(w, nullptr);
    // The page reads the window through the open forms, as in the program.
    QtFormsCollection forms;
    ScopedForms open(forms);
    WindowRegistry::Instance().Register(w);
    if (w->Detail->isChecked()) w->Detail->click();
    if (w->DayP->isChecked()) w->DayP->click();
    if (!w->ABS_CH->isChecked()) w->ABS_CH->click();
    auto owned = std::make_unique<RecordingPrinter>();
    RecordingPrinter* printer = owned.get();
    SetCurrentPrinter(std::move(owned));
    w->Printme->click();
    ASSERT_EQ(printer->Documents().size(), 1u);
    // The walls' heat of the year per m² (the result's own figure), whole, with the window's mark.
    const double walls = YearResult().Transmission(1, 6).Ene(0);
    ASSERT_GT(walls, 100.0);
    const std::string pageWalls = EnergyDistributionSummaryPage().Form().Caption(ControlId("Totvarde", 0));
    EXPECT_EQ(pageWalls, w->Totvarde[0]->text().toStdString());
    EXPECT_NEAR(std::stod(pageWalls), walls, 0.5) << pageWalls;
    EXPECT_EQ(pageWalls.find('%'), std::string::npos) << pageWalls;
    const std::filesystem::path pdf =
        folder_.path() / (std::string("absolute_") + language + ".pdf");
    SaveDocumentPdf(printer->Documents().back(), pdf);
    const std::string printed = test::PdfTextOf(pdf);
    EXPECT_NE(printed.find(language[0] == 's' ? "* = Wh/m²,år" : "* = Wh/m²,year"), std::string::npos) << printed;
    EXPECT_NE(printed.find(pageWalls), std::string::npos) << printed;
    QPointer<EnergyDistribution> gone(w);
    w->Ok->click();
    EXPECT_TRUE(Gone(gone));
  }
  // The window closed, the page drawn without it shows shares again: the walls' share of the
  // year's losses, and a total bar whose parts add up to 100 %.
  SetCurrentPrinter(std::make_unique<RecordingPrinter>());
  PrintEnergyDistrub1& page = EnergyDistributionSummaryPage();
  Integer vent = 1, dayParts = 0, typeData = 1;
  page.SelfPrint(vent, dayParts, typeData);
  EXPECT_EQ(page.Form().Caption(ControlId("Totvarde", 0)), DistributionPageShare(WallShare()));
  double whole = 0;
  const int totalRow = page.GraphValues.Rows() - 1;
  for (int c = 1; c < page.GraphValues.Cols(); ++c)
    if (!page.GraphValues.At(totalRow, c).IsEmpty()) whole += page.GraphValues.At(totalRow, c).ToDouble();
  EXPECT_NEAR(whole, 100, 1e-4);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

}  // namespace energy_distribution_window_test
}  // namespace qn7::gui
