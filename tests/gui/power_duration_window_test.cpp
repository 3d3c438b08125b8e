// The power-duration window on the office type building after a real run, from the main window's
// item MNU_DurationOfPower: the first opening's choices, the curve of the run's heating powers,
// the unit switch, OK storing the choices and Cancel not; screenshots in Swedish and English.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRectF>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <filesystem>
#include <memory>
#include <variant>
#include <vector>
#include <string>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "dialogs/supply/power_duration_chart.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/supply/power_duration_window.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "runtime/format.h"
#include "model/run/balance_tables.h"
#include "gui/printed_pdf.h"
#include "gui/platform/qt_printer.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "model/input/pv_input.h"
#include "model/loads/duration_of_power.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/canvas.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/shipped_program_folder.h"
#include "gui/sheet_readback.h"
#include "platform/shell.h"
#include "support/zip_entry.h"
#include "support/workbook_notes.h"

namespace qn7::gui {
namespace power_duration_window_test {

class GuiPowerDuration : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    RegisterWindowMenuCommands();
    resetDurationOfPowerSettings();
    runDriverHook() = nullptr;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "DurationOfPower") delete w;
    resetDurationOfPowerSettings();
    SetCurrentPrinter(nullptr);
    OfficeWindowTest::TearDown();
  }
  static PowerDurationWindow* Open() {
    EXPECT_TRUE(RunMenuCommand("MNU_DurationOfPower"));
    return OpenWindow<PowerDurationWindow>("DurationOfPower");
  }
};

TEST_F(GuiPowerDuration, TheFirstOpeningShowsTheYearsHeatingCurve) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    Grunden main;
    QtFormAccess mainForm(&main);
    auto* item = qobject_cast<QAction*>(mainForm.FindControl("MNU_DurationOfPower"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    PowerDurationWindow* w = OpenWindow<PowerDurationWindow>("DurationOfPower");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->TypeOfPower->currentText().toStdString(),
              language[0] == 's' ? "Värmeeffekt totalt" : "Heating power total");
    EXPECT_EQ(w->SortToShow->currentText().toStdString(), "W/m²");
    EXPECT_EQ(w->YearPeriod->currentIndex(), 0);
    EXPECT_TRUE(w->ShowEndPart->isChecked());
    EXPECT_FALSE(w->FixTimescale->isChecked());
    EXPECT_FALSE(w->Timescale->isEnabled());
    EXPECT_TRUE(w->PrintTable->isEnabled());  // printing is linked at the start
    const PowerDurationCurve& c = w->Curve();
    ASSERT_GT(c.CurvePoints, 0);
    // The curve's last point sums the year's hours of every class that needs heat.
    double hours = 0;
    for (int t = kDurationClassMin; t <= kDurationClassMax; ++t)
      if (w->Series().Total(t) > 0) hours += runTables().Kv_EffectiveHours.at(0, t);
    EXPECT_NEAR(c.points[static_cast<std::size_t>(c.CurvePoints)].hours, hours, 0.5);
    for (int k = 2; k <= c.CurvePoints; ++k) EXPECT_GE(c.points[k].power, c.points[k - 1].power) << k;
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("DurationOfPower_%1.png").arg(language))));
    w->Cancel->click();
    QApplication::processEvents();
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// The axes are labelled in the program's language's numbers, whatever the host's signs: a fixed
// value scale of a half gives labels a quarter apart, 0, 0.25 and 0.5 ("0,25" in Swedish).
TEST_F(GuiPowerDuration, TheAxesAreLabelledWithTheLanguagesDecimalSign) {
  const struct {
    const char* language;
    const char* typed;
    std::vector<std::string> labels;
  } cases[] = {{"svenska", "0,5", {"0", "0,25", "0,5"}}, {"english", "0.5", {"0", "0.25", "0.5"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    LoadLanguage(c.language);
    PowerDurationWindow* w = Open();
    ASSERT_NE(w, nullptr);
    w->Valuescale->setText(QString::fromUtf8(c.typed));
    if (!w->FixValuescale->isChecked()) w->FixValuescale->click();
    std::vector<std::string> texts;
    for (const CanvasOp& op : w->MyCurve->canvas().Ops())
      if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(t->text);
    for (const std::string& label : c.labels)
      EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
    for (const std::string& text : texts) EXPECT_EQ(text.find(c.language[0] == 's' ? "0." : "0,"), std::string::npos) << text;
    w->Cancel->click();
    QApplication::processEvents();
  }
}

// Every text of the chart stands whole inside the picture, as the screen's font measures it, and
// the chosen parts' line and the note under it stand clear of the other texts: in both languages,
// for the first choices and the longest ones (a specified power, a month, night, workdays), at the
// window's size and at the least size its layout allows. The parts' line ran past the picture's
// right edge and the note overprinted its foot; at the least size the time axis' name and the
// power's kind ran past the edge and the time labels below the foot.
TEST_F(GuiPowerDuration, TheChartsTextsStandWholeAndApartInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    PowerDurationWindow* w = Open();
    ASSERT_NE(w, nullptr);
    const QSize opened = w->size(), least = w->minimumSizeHint();
    const std::string partsLabel = language[0] == 's' ? "Del av år" : "Part of year", note = DurationDesignNote();
    for (const bool longest : {false, true}) {
      if (longest) {
        w->TypeOfPower->setCurrentIndex(1);
        w->YearPeriod->setCurrentIndex(1);
        w->DayPeriod->setCurrentIndex(2);
        w->WeekPeriod->setCurrentIndex(1);
      }
      for (const QSize& size : {opened, least}) {
        SCOPED_TRACE(testing::Message() << (longest ? "longest " : "first ") << size.width() << "x" << size.height());
        w->resize(size);
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        const RecordingCanvas& canvas = w->MyCurve->canvas();
        const QRectF picture(0, 0, canvas.WidthTwips(), canvas.HeightTwips());
        std::vector<std::pair<QRectF, std::string>> texts;
        for (const CanvasOp& op : canvas.Ops())
          if (const auto* t = std::get_if<TextOp>(&op))
            texts.emplace_back(QRectF(t->at.x, t->at.y, canvas.FontMetrics().LineWidthTwips(t->font, t->text),
                                      canvas.FontMetrics().LineHeightTwips(t->font)),
                               t->text);
        ASSERT_GT(texts.size(), 10u);
        int apart = 0;
        for (const auto& [box, text] : texts) {
          EXPECT_TRUE(picture.contains(box)) << text << ": " << box.left() << ".." << box.right() << " of " << picture.width()
                                             << ", " << box.top() << ".." << box.bottom() << " of " << picture.height();
          if (text.rfind(partsLabel, 0) != 0 && text != note) continue;
          ++apart;
          for (const auto& [other, otherText] : texts) {
            if (otherText != text) {
              EXPECT_FALSE(box.intersects(other)) << text << " over " << otherText;
            }
          }
        }
        EXPECT_EQ(apart, 2);
      }
    }
    w->Cancel->click();
    QApplication::processEvents();
  }
}

TEST_F(GuiPowerDuration, TheUnitSwitchScalesByTheFloorAreaAndOkStores) {
  PowerDurationWindow* w = Open();
  ASSERT_NE(w, nullptr);
  const double perArea = w->Curve().maxPower;
  ASSERT_GT(perArea, 0.0);
  w->SortToShow->setCurrentIndex(1);
  EXPECT_EQ(w->Valuesort->text().toStdString(), "kW");
  EXPECT_NEAR(w->Curve().maxPower, perArea * Bv().Bv_Totalyta / 1000, 0.001);
  w->YearPeriod->setCurrentIndex(1);
  w->Cancel->click();
  QApplication::processEvents();
  EXPECT_EQ(durationOfPowerSettings().Sort, 0);

  w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->SortToShow->currentIndex(), 0);
  w->SortToShow->setCurrentIndex(1);
  w->TypeOfPower->setCurrentIndex(1);
  w->FixTimescale->click();
  // A fixed scale that is no number above 0 is refused at OK, named, and the window stays.
  for (const char* typed : {"abc", "0", "-5", "1e30", ""}) {
    SCOPED_TRACE(typed);
    const std::size_t prompts = boxes.Prompts().size();
    w->Timescale->setText(typed);
    w->ok->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->focusWidget(), w->Timescale);
    ASSERT_EQ(boxes.Prompts().size(), prompts + 1);
    EXPECT_NE(boxes.Prompts().back().find(AllowedRangeText(RangeOf(RangedField::ChartScale))), std::string::npos);
    EXPECT_EQ(durationOfPowerSettings().fix_timescale, 0);
  }
  w->Timescale->setText("1000");
  w->ok->click();
  QApplication::processEvents();
  const DurationOfPower_Class& set = durationOfPowerSettings();
  EXPECT_EQ(set.Sort, 1);
  EXPECT_EQ(set.type_of_power, 1);
  EXPECT_EQ(set.fix_timescale, 1);
  EXPECT_FLOAT_EQ(set.Timescale, 1000.0f);
  w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->TypeOfPower->currentIndex(), 1);
  EXPECT_TRUE(w->Timescale->isEnabled());
  EXPECT_EQ(w->Timescale->text().toStdString(), "1000");
}

TEST_F(GuiPowerDuration, ExportPutsTheListOnTheClipboardWhenTheSettingsAskForIt) {
  popt().ExcelExportToClipboard = 1;
  clipboard().Clear();
  PowerDurationWindow* w = Open();
  ASSERT_NE(w, nullptr);
  w->Export->click();
  const std::string text = clipboard().GetText();
  // The project's head, the kind of power, then the column heads in row 6 and one row per class
  // with hours.
  EXPECT_EQ(text.rfind("Projekt: ", 0), 0u) << text.substr(0, 80);
  EXPECT_NE(text.find("\tÄndrad: "), std::string::npos) << text.substr(0, 80);
  EXPECT_NE(text.find("\nVärmeeffekt totalt"), std::string::npos) << text.substr(0, 80);
  EXPECT_NE(text.find("Radiatorer"), std::string::npos);
  EXPECT_NE(text.find("°C"), std::string::npos);
  EXPECT_GE(static_cast<int>(std::count(text.begin(), text.end(), '\n')), 7 + 1);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  popt().ExcelExportToClipboard = 0;
}

// The exported workbook read back in each language under a comma and a point locale: the heads
// as the window names them (its kind of power, its legend), every figure a number cell, each row
// one class of the run: its hours added up in the running hours, within the year, the totals
// falling from the first (under the window's value scale), the temperatures whole half degrees.
TEST_F(GuiPowerDuration, TheWorkbookHoldsTheRunsClassesAsNumbersAndTextsInTheProgramsLanguage) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  ASSERT_TRUE(test::ToolAvailable("hunspell")) << "hunspell is missing: run scripts/install-deps";
  test::SheetTextChecks texts(folder_.path());
  test::ForEachSheetLocaleAndLanguage([&](const char* language, bool english) {
    LoadLanguage(language);
    std::unique_ptr<PowerDurationWindow> w(Open());
    ASSERT_NE(w, nullptr);
    const test::SheetCells cells = test::ExportedSheet([&] { w->Export->click(); },
                                                       english ? "Duration of power.xlsx" : "Varaktighet av effekt.xlsx");
    ASSERT_TRUE(cells.read);
    // Below the project's head (row 1).
    EXPECT_EQ(test::TextCell(cells, "A2"), w->TypeOfPower->currentText().toStdString());
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(test::TextCell(cells, test::CellReference(6, 3 + k)), w->Legend[k]->text().toStdString());
    const std::optional<double> scale = test::ShownFigure(w->Valuescale->text().toStdString());
    ASSERT_TRUE(scale.has_value()) << w->Valuescale->text().toStdString();
    double running = 0, previousTotal = 0;
    int rows = 0;
    for (long r = 8; cells.numbers.count(test::CellReference(r, 1)); ++r, ++rows) {
      SCOPED_TRACE(r);
      double value[8] = {};
      for (long c = 1; c <= 7; ++c) {
        ASSERT_TRUE(cells.numbers.count(test::CellReference(r, c))) << test::CellReference(r, c);
        value[c] = cells.numbers.at(test::CellReference(r, c));
      }
      running += value[2];
      EXPECT_NEAR(value[1], running, 1e-3 * running);
      EXPECT_GT(value[2], 0.0);
      if (rows > 0) { EXPECT_LE(value[6], previousTotal); }
      if (rows == 0) { EXPECT_LE(value[6], *scale); }
      previousTotal = value[6];
      EXPECT_EQ(value[7] * 2, std::round(value[7] * 2)) << value[7];
    }
    EXPECT_GT(rows, 10);
    EXPECT_LE(running, 8760.5);
    texts.Add(cells, english, {});
  });
  texts.ExpectPassed();
  EXPECT_TRUE(test::OnlyWorkbookNotes(boxes, std::size(test::kSheetLocales) * std::size(test::kSheetLanguages)));
}

TEST_F(GuiPowerDuration, ThePrintButtonsPrintTheFramedTableAndGraphAndACancelPrintsNothing) {
  PowerDurationWindow* w = Open();
  ASSERT_NE(w, nullptr);
  constexpr double cm = 1440 / 2.54;
  const std::string title = w->windowTitle().toStdString();
  const auto print = [](QPushButton* button) {
    auto owned = std::make_unique<RecordingPrinter>();
    RecordingPrinter* printer = owned.get();
    SetCurrentPrinter(std::move(owned));
    button->click();
    return printer;
  };
  const auto titles = [&title](const CanvasPage& page) {
    return std::count_if(page.ops.begin(), page.ops.end(), [&title](const CanvasOp& op) {
      const auto* t = std::get_if<TextOp>(&op);
      return t != nullptr && t->text == title;
    });
  };
  {
    const RecordingPrinter* printer = print(w->PrintTable);
    ASSERT_EQ(printer->Documents().size(), 1u);
    ASSERT_EQ(printer->Documents()[0].pages.size(), 1u);
    const CanvasPage& page = printer->Documents()[0].pages[0];
    EXPECT_EQ(titles(page), 1);
    // The kind of power heads the table at 3 cm across, 5 cm down, in the page's centimetres.
    const std::string kind = w->TypeOfPower->currentText().toStdString();
    const auto head = std::find_if(page.ops.begin(), page.ops.end(), [&kind](const CanvasOp& op) {
      const auto* t = std::get_if<TextOp>(&op);
      return t != nullptr && t->text == kind;
    });
    ASSERT_NE(head, page.ops.end());
    EXPECT_NEAR(std::get<TextOp>(*head).at.x, 3 * cm, 1e-6);
    EXPECT_NEAR(std::get<TextOp>(*head).at.y, 5 * cm, 1e-6);
  }
  {
    const RecordingPrinter* printer = print(w->PrintGraph);
    ASSERT_EQ(printer->Documents().size(), 1u);
    ASSERT_EQ(printer->Documents()[0].pages.size(), 1u);
    const CanvasPage& page = printer->Documents()[0].pages[0];
    EXPECT_EQ(titles(page), 1);
    std::vector<const PictureOp*> pictures;
    for (const CanvasOp& op : page.ops)
      if (const auto* p = std::get_if<PictureOp>(&op)) pictures.push_back(p);
    // The graph at 2 cm, 5 cm at its drawn size, 9375 x 4335 twips, all at the prepared scale.
    ASSERT_EQ(pictures.size(), 1u);
    const double sx = popt().prints().Scale_X1;
    const double sy = popt().prints().Scale_Y1;
    EXPECT_NEAR(pictures[0]->at.x, 2 * cm * sx, 1e-3);
    EXPECT_NEAR(pictures[0]->at.y, 5 * cm * sy, 1e-3);
    EXPECT_NEAR(pictures[0]->widthTwips, 9375 * sx, 1);
    EXPECT_NEAR(pictures[0]->heightTwips, 4335 * sy, 1);
  }
  ScriptedDialogs dialogs;
  CommonDialogs* previous = setCommonDialogs(&dialogs);
  popt().SelectedPrinter = 1;
  for (QPushButton* button : {w->PrintTable, w->PrintGraph}) {
    dialogs.QueueCancel(ScriptedDialogs::Kind::Print);
    EXPECT_TRUE(print(button)->Documents().empty()) << button->objectName().toStdString();
  }
  popt().SelectedPrinter = 0;
  setCommonDialogs(previous);
  EXPECT_EQ(dialogs.Records().size(), 2u);
  SetCurrentPrinter(nullptr);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  w->Cancel->click();
  QApplication::processEvents();
}

// The printed graph's "Max power" is what one hour of the year draws: the radiators', the secondary
// heat's and the coil's powers of one user day and day part added, the largest over the classes
// with hours (the office's radiators peak at night, its coil by day). Read back by pdftotext in
// both languages, each with its decimal sign.
TEST_F(GuiPowerDuration, ThePrintedMaxPowerIsTheLargestHoursPartsInBothLanguages) {
  const BalanceTables& bt = balanceTables();
  const int days = runTables().Bl_TwoUserDays ? 2 : 1;
  double hour = 0;
  for (int c = kDurationClassMin; c <= kDurationClassMax; ++c) {
    if (!(runTables().Kv_EffectiveHours.at(0, c) > 0.0f)) continue;
    for (int u = 1; u <= days; ++u)
      for (int p = 1; p <= 2; ++p)
        hour = std::max(hour, static_cast<double>(bt.HeatPowerByClass.at(u, 3, p, c)) + bt.HeatPowerByClass.at(u, 2, p, c) +
                                  bt.HeatPowerByClass.at(u, 1, p, c));
  }
  ASSERT_GT(hour, 5.0);
  InstallQtPrinting();
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    PowerDurationWindow* w = Open();
    ASSERT_NE(w, nullptr);
    SetCurrentPrinter(std::make_unique<QtPrinter>());
    CurrentPrinter().SelectDevice(PdfPrinterName());
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    ScopedCommonDialogs scope(dialogs);
    const std::filesystem::path pdf = std::filesystem::path(dir.path().toStdString()) / "duration.pdf";
    dialogs.QueueSave(pdf);
    w->PrintGraph->click();
    std::string figure = Format(hour, "0.00");
    if (language[0] == 's') std::replace(figure.begin(), figure.end(), '.', ',');
    const std::string text = test::PdfTextOf(pdf);
    const std::string expected = std::string(language[0] == 's' ? "Max effekt = " : "Max power = ") + figure;
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    SetCurrentPrinter(nullptr);
    w->Cancel->click();
    QApplication::processEvents();
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

}  // namespace power_duration_window_test
}  // namespace qn7::gui
