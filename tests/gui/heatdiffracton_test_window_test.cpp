// The heat-production distribution in the test window's role, opened from its entry
// "Heatdiffracton_17" after a real run of the office: the table and the chart against the heat
// supply's stored sums, the four table layouts, the split bars and their legend, the colour boxes
// through the colour dialog, the program's initial choices and the workbook read back; with one
// unit and with three; screenshots of both tabs in Swedish and English.
#include <cstdlib>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "calc/run_driver.h"
#include "gui/shots.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/window_registry.h"
#include "gui/results/heatproduction/heatdiffracton.h"
#include "gui/test_window_entry.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "results/heatproduction/distribution_export.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "settings/std_lang_class.h"
#include "support/supply_units.h"
#include "support/zip_entry.h"
#include "support/file_bytes.h"
#include "support/workbook_notes.h"

namespace qn7::gui {
namespace heatdiffracton_test_window_test {

constexpr int kEntry = 39;

class GuiHeatdiffracton17 : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    UseLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    RegisterWindowMenuCommands();
    runDriverHook() = nullptr;
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "Heatdiffracton_17" || w->objectName() == "TestFunctionForm") delete w;
    OfficeWindowTest::TearDown();
  }
  void RunWithUnits(int units) {
    if (units != 1) test::GiveSupplyUnits(*MyPrimEnergy(), units);
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    ASSERT_EQ(MyPrimEnergy()->NrOfUnits, units);
  }
  static void UseLanguage(const char* language) {
    LoadLanguage(language);
    popt().Language().DefinedLanguage = language[0] == 's' ? "Svenska" : "English";
    StdLang().reset();
  }
  // The window as the test window's entry opens it.
  Heatdiffracton* Open() {
    EXPECT_TRUE(test::ClickTestWindowEntry(kEntry, "Heatdiffracton_17"));
    auto* w = OpenWindow<Heatdiffracton>("Heatdiffracton_17");
    EXPECT_NE(w, nullptr);
    if (w != nullptr) {
      EXPECT_EQ(w->Role(), DistributionRole::TestWindow);
      Settle(w);
    }
    return w;
  }
  static double Shown(const QLabel* label) { return label->text().replace(',', '.').toDouble(); }
  static Long Colour(const QWidget* box) {
    const QColor c = box->palette().color(QPalette::Window);
    return static_cast<Long>(c.red() | (c.green() << 8) | (c.blue() << 16));
  }
  // The colours the chart fills its boxes with.
  static std::set<Long> Fills(Heatdiffracton* w) {
    std::set<Long> fills;
    for (const CanvasOp& op : w->Curve->canvas().Ops())
      if (const auto* r = std::get_if<RectOp>(&op); r && r->brush.style != fill_style::Transparent) fills.insert(r->brush.colour);
    return fills;
  }
  static void Click(QWidget* box) {
    const QPointF at(3, 3);
    QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, box->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box, &release);
  }
};

TEST_F(GuiHeatdiffracton17, OneUnitShowsWhatTheSupplyStoredInEveryLayout) {
  ASSERT_NO_FATAL_FAILURE(RunWithUnits(1));
  const Primärenergi& supply = *MyPrimEnergy();
  const double delivered = supply.Energy(0, 0, 2, 1);
  ASSERT_GT(delivered, 1000.0);
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    const bool english = std::string(language) == "english";
    Heatdiffracton* w = Open();
    ASSERT_NE(w, nullptr);
    // The chart's tab first; one unit: no unit list, the unit legend's first row only.
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    EXPECT_FALSE(w->SelectUnit->isVisible());
    EXPECT_FALSE(w->SelectUnit_Label->isVisible());
    EXPECT_TRUE(w->Curve->isVisible());
    EXPECT_TRUE(w->NameOfUnit[0]->isVisible());
    // The unit is named as the Swedish catalogue names district heating: in English the English name.
    ASSERT_EQ(supply.Unit(1).Name, "Fjärrvärme");
    EXPECT_EQ(w->NameOfUnit[0]->text().toStdString(), english ? "District heating" : "Fjärrvärme");
    EXPECT_FALSE(w->UnitShapeBack[1]->isVisibleTo(w));
    EXPECT_EQ(w->EnergyType->itemText(0).toStdString(), popt().Language().Strings(7493));
    // The year row is the heat the unit delivered, shown in whole kWh; then the energy used.
    EXPECT_NEAR(Shown(w->TableValue[0][0][0]), delivered, 1.0);
    EXPECT_EQ(w->UnitColumnLeft(), kTestOneColumnLayout);
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("Heatdiffracton_17_%1.png").arg(language))));
    w->EnergyType->setCurrentIndex(1);
    EXPECT_NEAR(Shown(w->TableValue[0][0][0]), supply.Energy(0, 0, 3, 1), 1.0);
    w->EnergyType->setCurrentIndex(0);

    // The four layouts: the unit column and which heads stand.
    struct Layout {
      bool week, day;
      int unitColumn;
      bool groupHeads, dayHead, nightHead, thirdGroup;
    };
    w->SSTab1->setCurrentIndex(1);
    for (const Layout& l : {Layout{true, false, kTestThreeColumnLayout, true, false, false, false},
                            Layout{false, true, kTestThreeColumnLayout, false, true, true, false},
                            Layout{true, true, kTestNineColumnLayout, true, true, true, true},
                            Layout{false, false, kTestOneColumnLayout, false, true, false, false}}) {
      SCOPED_TRACE(std::to_string(l.week) + std::to_string(l.day));
      w->WeekDaySplit->setChecked(l.week);
      w->DayAndNightSplit->setChecked(l.day);
      EXPECT_EQ(w->UnitColumnLeft(), l.unitColumn);
      EXPECT_EQ(w->TableHead_1[0]->isVisible(), l.groupHeads);
      EXPECT_EQ(w->TableHead_21[0]->isVisible(), l.dayHead);
      EXPECT_EQ(w->TableHead_22[0]->isVisible(), l.nightHead);
      EXPECT_EQ(w->TableHead_23[2]->isVisible(), l.thirdGroup);
      EXPECT_EQ(w->TableValue[2][2][0]->isVisible(), l.week && l.day);
      EXPECT_EQ(w->TableValue[0][1][0]->isVisible(), l.week || l.day);
    }
    // Both splits: workdays and weekends, each by day and night, make the year the unit delivered.
    w->WeekDaySplit->setChecked(true);
    w->DayAndNightSplit->setChecked(true);
    const auto cell = [&](int g, int c) { return Shown(w->TableValue[static_cast<std::size_t>(g)][static_cast<std::size_t>(c)][0]); };
    EXPECT_NEAR(cell(0, 0) + cell(0, 1) + cell(1, 0) + cell(1, 1), delivered, 4.0);
    EXPECT_NEAR(cell(0, 2) + cell(1, 2), cell(2, 2), 2.0);
    EXPECT_NEAR(cell(2, 2), delivered, 1.0);
    Settle(w);
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("Heatdiffracton_17_table_%1.png").arg(language))));
    // The split bars in the unit's colour and its three shades, named in the split legend.
    w->SSTab1->setCurrentIndex(0);
    Settle(w);
    EXPECT_EQ(Fills(w), (std::set<Long>{0x0000FF, 0x0000DF, 0x0000BF, 0x00009F}));
    EXPECT_EQ(w->UnitShapLabel[3]->text(), english ? "Holiday - Night" : "Helg - Natt");
    EXPECT_TRUE(w->UnitShapLabel[3]->isVisible());
    EXPECT_TRUE(w->UnitShap[3][0]->isVisible());
    EXPECT_FALSE(w->UnitShap[3][1]->isVisible());
    EXPECT_EQ(Colour(w->UnitShap[1][0]), 0x0000DF);
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("Heatdiffracton_17_split_%1.png").arg(language))));
    // Hot water alone: one box a month, falling hatch in the unit's colour, the legend kept.
    w->SelectConsumer->setCurrentIndex(3);
    EXPECT_EQ(Fills(w), (std::set<Long>{0x0000FF}));
    EXPECT_EQ(w->UnitShapLabel[3]->text(), english ? "Holiday - Night" : "Helg - Natt");
    EXPECT_NEAR(cell(2, 2), supply.Energy(0, 3, 2, 1), 1.0);
    w->close();
    QApplication::processEvents();
  }
}

// The colour dialog starts from the box's colour; a chosen colour fills the bars, a cancel keeps
// the colour; the program's choices are not written back.
TEST_F(GuiHeatdiffracton17, TheColourBoxesRecolourTheBars) {
  ASSERT_NO_FATAL_FAILURE(RunWithUnits(1));
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scoped(dialogs);
  Heatdiffracton* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Colour(w->UnitShapeBack[0]), 0x0000FF);
  EXPECT_EQ(Colour(w->UnitShapeFore[3]), 0xFFFFFF);
  EXPECT_EQ(Fills(w), (std::set<Long>{0x0000FF}));
  constexpr Long kGreen = 0x00C000;
  dialogs.QueueColor(kGreen);
  Click(w->UnitShapeBack[0]);
  ASSERT_EQ(dialogs.Records().size(), 1u);
  EXPECT_EQ(dialogs.Records()[0].color.color, 0x0000FF);
  EXPECT_EQ(Colour(w->UnitShapeBack[0]), kGreen);
  EXPECT_EQ(Fills(w), (std::set<Long>{kGreen}));
  dialogs.QueueCancel(ScriptedDialogs::Kind::Color);
  Click(w->UnitShapeBack[0]);
  EXPECT_EQ(dialogs.Records().size(), 2u);
  EXPECT_EQ(Colour(w->UnitShapeBack[0]), kGreen);
  EXPECT_EQ(appState().Pv_HeatDistBackColor[0], 0x0000FF);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// The window opens on the program's choices; a unit beyond the list is all units.
TEST_F(GuiHeatdiffracton17, ItOpensOnTheProgramsChoices) {
  ASSERT_NO_FATAL_FAILURE(RunWithUnits(1));
  AppState& a = appState();
  a.Pv_HeatDistUnit = 5;
  a.Pv_HeatDistConsumer = 3;
  a.Pv_HeatDistEnergyType = 1;
  a.Pv_HeatDistDaySplit = 1;
  a.Pv_HeatDistBackColor[0] = 0x00C000;
  Heatdiffracton* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->SelectUnit->currentIndex(), 0);
  EXPECT_EQ(w->SelectConsumer->currentIndex(), 3);
  EXPECT_EQ(w->EnergyType->currentIndex(), 1);
  EXPECT_TRUE(w->DayAndNightSplit->isChecked());
  EXPECT_FALSE(w->WeekDaySplit->isChecked());
  EXPECT_EQ(w->UnitColumnLeft(), kTestThreeColumnLayout);
  // The whole day's year: the energy the unit used for hot water.
  EXPECT_NEAR(Shown(w->TableValue[0][2][0]), MyPrimEnergy()->Energy(0, 3, 3, 1), 1.0);
  EXPECT_EQ(Colour(w->UnitShapeBack[0]), 0x00C000);
  EXPECT_EQ(Fills(w), (std::set<Long>{0x00C000}));
}

// Three units stack in their colours; choosing one shows its figures under its name.
TEST_F(GuiHeatdiffracton17, ThreeUnitsStackInTheirColours) {
  ASSERT_NO_FATAL_FAILURE(RunWithUnits(3));
  const Primärenergi& supply = *MyPrimEnergy();
  Heatdiffracton* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->SelectUnit->isVisible());
  ASSERT_EQ(w->SelectUnit->count(), 4);
  EXPECT_EQ(w->SelectUnit->itemText(2).toStdString(), supply.Unit(2).Name + " 2");
  double all = 0.0;
  for (Integer u = 1; u <= 3; ++u) all += supply.Energy(0, 0, 2, u);
  EXPECT_NEAR(Shown(w->TableValue[0][0][0]), all, 1.0);
  EXPECT_EQ(Fills(w), (std::set<Long>{0x0000FF, 0x00FFFF, 0x0080FF}));
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(w->NameOfUnit[k]->isVisible(), k < 3) << k;
  w->WeekDaySplit->setChecked(true);
  w->DayAndNightSplit->setChecked(true);
  EXPECT_TRUE(w->UnitShap[0][2]->isVisible());
  EXPECT_FALSE(w->UnitShap[0][3]->isVisible());
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("Heatdiffracton_17_three_units.png")));
  w->SelectUnit->setCurrentIndex(2);
  EXPECT_NEAR(Shown(w->TableValue[2][2][0]), supply.Energy(0, 0, 2, 2), 1.0);
  EXPECT_EQ(w->NameOfUnit[0]->text().toStdString(), supply.Unit(2).Name);
  EXPECT_EQ(Fills(w), (std::set<Long>{0x0000FF})) << "unit 1's colours";
  // One consumer over all units: the chart shows it rather than nothing.
  w->SelectUnit->setCurrentIndex(0);
  w->SelectConsumer->setCurrentIndex(1);
  EXPECT_TRUE(w->Curve->isVisible());
  double radiators = 0.0;
  for (Integer u = 1; u <= 3; ++u) radiators += supply.Energy(0, 1, 2, u);
  EXPECT_NEAR(Shown(w->TableValue[2][2][0]), radiators, 1.0);
}

// Five units: the fifth white in the stack, the legends for four, the split texts beside the
// fourth column of squares, all of them on the tab.
TEST_F(GuiHeatdiffracton17, FiveUnitsShowFourInTheLegends) {
  ASSERT_NO_FATAL_FAILURE(RunWithUnits(5));
  Heatdiffracton* w = Open();
  ASSERT_NE(w, nullptr);
  w->WeekDaySplit->setChecked(true);
  w->DayAndNightSplit->setChecked(true);
  Settle(w);
  EXPECT_EQ(Fills(w).count(0xFFFFFF), 1u) << "the fifth unit is white";
  for (std::size_t k = 0; k < 4; ++k) EXPECT_TRUE(w->NameOfUnit[k]->isVisible()) << k;
  const QRect page = w->SSTab1->widget(0)->rect();
  for (std::size_t r = 0; r < 4; ++r) {
    QWidget* square = w->UnitShap[r][3];
    EXPECT_TRUE(square->isVisible()) << r;
    EXPECT_TRUE(page.contains(square->geometry())) << r;
    EXPECT_GT(w->UnitShapLabel[r]->x(), square->geometry().right()) << r;
  }
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("Heatdiffracton_17_five_units.png")));
}

// The workbook of the day-and-night table: its heads, the unit beside every row, the year as a
// number in the summary and the list; a workbook that cannot be written is reported.
TEST_F(GuiHeatdiffracton17, TheWorkbookHoldsTheTableAndTheList) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  ASSERT_NO_FATAL_FAILURE(RunWithUnits(1));
  // The program's temporary folder inside, the exports' folder the scratch folder itself.
  std::filesystem::create_directories(folder_.path() / "tmp");
  settingsStartupState().Ps_TempFolder = (folder_.path() / "tmp").string();
  popt().Adress().Project().Dir = folder_.path().string();
  RecordingShell shell;
  ScopedShellService scopedShell(shell);
  Heatdiffracton* w = Open();
  ASSERT_NE(w, nullptr);
  w->DayAndNightSplit->setChecked(true);
  w->SSTab1->setCurrentIndex(1);
  w->EXCEL_Command->click();
  EXPECT_TRUE(test::OnlyWorkbookNotes(boxes, 1));
  ASSERT_EQ(shell.Calls().size(), 1u);
  const auto sheet = test::ZipMember(shell.Calls()[0].target, "xl/worksheets/sheet1.xml");
  const auto strings = test::ZipMember(shell.Calls()[0].target, "xl/sharedStrings.xml");
  ASSERT_TRUE(sheet && strings);
  for (int n : {1022, 1023, 2638}) EXPECT_NE(strings->find(">" + popt().Language().Strings(n) + "<"), std::string::npos) << n;
  // E4 to E15 and E17 hold the unit; nothing in row 16 or 18.
  for (const char* cell : {"E4", "E15", "E17"}) EXPECT_NE(sheet->find(std::string("<c r=\"") + cell + "\""), std::string::npos) << cell;
  EXPECT_EQ(sheet->find("<row r=\"16\""), std::string::npos);
  EXPECT_EQ(sheet->find("<row r=\"18\""), std::string::npos);
  const auto number = [&](const std::string& cell) {
    const std::string head = "<c r=\"" + cell + "\"><v>";
    const std::size_t at = sheet->find(head);
    return at == std::string::npos ? -1.0 : std::stod(sheet->substr(at + head.size(), 24));
  };
  const double delivered = MyPrimEnergy()->Energy(0, 0, 2, 1);
  EXPECT_NEAR(number("B21"), delivered, 1e-3 * delivered);
  EXPECT_NEAR(number("F37"), delivered, 1e-3 * delivered);

  // No folder to keep it in: the user is told, nothing is opened.
  test::WriteFile(folder_ / "afile", "");
  popt().Adress().Project().Dir = (folder_.path() / "gone").string();
  ::setenv("XDG_DOCUMENTS_DIR", (folder_.path() / "afile" / "Dokument").c_str(), 1);
  w->EXCEL_Command->click();
  ::unsetenv("XDG_DOCUMENTS_DIR");
  const std::vector<std::string> told = test::WithoutWorkbookNotes(boxes);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], "Fel vid export av data till excel!");
  EXPECT_EQ(shell.Calls().size(), 1u);
}

}  // namespace heatdiffracton_test_window_test
}  // namespace qn7::gui
