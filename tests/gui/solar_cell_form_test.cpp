// The solar-cell production window on the office type building with a solar-cell unit added:
// the menu item only with such a unit, the month bars, the display unit, the categories, the
// outdoor-temperature diagram, nothing reaching the project, the test window's entry, and the
// message of a heat supply without solar cells. Screenshots in both languages.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "common/app_state.h"
#include "dialogs/supply/solar_cell_production.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/supply/solar_cell_form.h"
#include "gui/envelope_window_fixture.h"
#include "gui/event_wait.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/qt_form_access.h"
#include "gui/test_window_entry.h"
#include "gui/sheet_readback.h"
#include "platform/shell.h"
#include "support/zip_entry.h"
#include "model/input/pv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/canvas.h"
#include "results/output/result_output_links.h"
#include "support/shipped_program_folder.h"
#include "support/workbook_notes.h"

namespace qn7::gui {
namespace {

constexpr int kSolarCellsEntry = 42;  // "SOLARCELLS"

class GuiSolarCellForm : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    RegisterWindowMenuCommands();
    boxes.Clear();
  }
  void TearDown() override {
    opened_.DeleteOpenedSince();
    OfficeWindowTest::TearDown();
  }
  // A solar-cell unit after the office's district heating; the fans 100 Wh/m2 a month; with
  // `classes` the unit's production of the last run in the classes -20..40, 10 (t + 21) Wh/m2.
  static void AddSolarCells(bool classes) {
    Primärenergi& supply = *MyPrimEnergy();
    const Integer place = supply.UnitNr + 1;
    supply.CheckAndSetDim_Units(place);
    supply.UnitNr = supply.NrOfUnits = place;
    PrimärEnergiUnits& cells = supply.Unit(place);
    cells.Name = "Solceller";
    cells.Heater_Nr = 14;
    for (int m = 1; m <= 12; ++m) MonthResults(1, m).FanPart().SetEne(0, 100.0);
    if (classes)
      for (int t = -20; t <= 40; ++t) cells.SolCellEnergy.at(0, t) = 10.0f * (t + 21);
  }
  static QAction* MenuItem(Grunden& main) {
    QtFormAccess form(&main);
    return qobject_cast<QAction*>(form.FindControl("MNUSolarcells"));
  }
  static std::vector<std::string> Texts(const SolarCell_Form* w) {
    std::vector<std::string> texts;
    for (const CanvasOp& op : w->MP->canvas().Ops())
      if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(t->text);
    return texts;
  }
  static int YellowBoxes(const SolarCell_Form* w) {
    int n = 0;
    for (const CanvasOp& op : w->MP->canvas().Ops())
      if (const auto* r = std::get_if<RectOp>(&op); r && r->brush.style == fill_style::Solid && r->brush.colour == 0xFFFF) ++n;
    return n;
  }

  test::OpenWindowsBefore opened_;
};

TEST_F(GuiSolarCellForm, FromTheMenuWithASolarCellUnitDrawingInTheChosenUnit) {
  {
    Grunden without;
    QAction* item = MenuItem(without);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
  }
  AddSolarCells(false);
  Pv().Pv_ChangeTime = 0;
  Grunden main;
  QAction* item = MenuItem(main);
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->isEnabled());
  item->trigger();
  QPointer<SolarCell_Form> w = Settled(SolarCell_Form::Loaded());
  ASSERT_FALSE(w.isNull());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->windowTitle().toStdString(), "SOLCELLER");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  ASSERT_EQ(w->View().SolarUnitCount(), 1);

  // The fans take priority 1 of the unit: a production bar beside them every month. The
  // largest month is the fans' 100 Wh/m2 on the office's floor area, in kWh.
  EXPECT_EQ(YellowBoxes(w), 12);
  const std::vector<std::string> kWh = Texts(w);
  ASSERT_EQ(kWh.size(), 1u);
  EXPECT_EQ(kWh[0].substr(kWh[0].size() - 4), " kWh");
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("SolarCell_Form_svenska.png")));

  w->Sort_[1]->click();
  const std::vector<std::string> MWh = Texts(w);
  ASSERT_EQ(MWh.size(), 1u);
  EXPECT_EQ(MWh[0].substr(MWh[0].size() - 4), " MWh");
  w->Sort_[2]->click();
  EXPECT_EQ(Texts(w), std::vector<std::string>{"100 Wh/m²"});

  // Without the fans only the production is left (0 here): the axis falls to 1.
  w->Unit_Check[6]->click();
  EXPECT_EQ(Texts(w), std::vector<std::string>{"1 Wh/m²"});

  // A unit that produced in no class: the outdoor-temperature diagram has no bars.
  w->DiagramType[1]->click();
  EXPECT_EQ(YellowBoxes(w), 0);
  EXPECT_EQ(Texts(w).front(), "1 Wh/m²");

  // The print button follows the printing services.
  const ResultOutputLinks& links = resultOutputLinks();
  EXPECT_EQ(w->PrintButton->isEnabled(), links.PreparePrinter && links.PrintBlankett);

  // Nothing reached the project.
  EXPECT_EQ(Pv().Pv_ChangeTime, 0.0);
  w->ok->click();
  EXPECT_TRUE(Gone(w));
}

TEST_F(GuiSolarCellForm, FromTheTestWindowInEnglishToo) {
  LoadLanguage("english");
  AddSolarCells(true);
  Grunden main;
  ASSERT_TRUE(test::ClickTestWindowEntry(kSolarCellsEntry, "SOLARCELLS"));
  QPointer<SolarCell_Form> w = Settled(SolarCell_Form::Loaded());
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(w->Unit_Check[1]->text().toStdString(), "Building lighting");
  EXPECT_EQ(YellowBoxes(w), 12);
  // One bar per class -20..40 of the unit's production.
  w->DiagramType[1]->click();
  EXPECT_EQ(YellowBoxes(w), 61);
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("SolarCell_Form_english.png")));
}

// The exported workbook read back in each language under a comma and a point locale: the heads
// as the window's boxes name the uses, the months in the program's language, and the fans' 100
// Wh/m2 a month the window's axis shows a number cell in each month's row (0.1 in the kWh/m2
// table), the unit's production 0.
TEST_F(GuiSolarCellForm, TheWorkbookHoldsTheShownFiguresAsNumbersAndTextsInTheProgramsLanguage) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  ASSERT_TRUE(test::ToolAvailable("hunspell")) << "hunspell is missing: run scripts/install-deps";
  AddSolarCells(false);
  test::SheetTextChecks texts(folder_.path());
  test::ForEachSheetLocaleAndLanguage([&](const char* language, bool english) {
    LoadLanguage(language);
    QPointer<SolarCell_Form> w = Settled(SolarCell_Form::ShowModeless());
    ASSERT_FALSE(w.isNull());
    w->Sort_[2]->click();
    ASSERT_EQ(Texts(w), std::vector<std::string>{"100 Wh/m²"});
    const test::SheetCells cells =
        test::ExportedSheet([&] { w->Export->click(); }, english ? "Solar cells.xlsx" : "Solceller.xlsx");
    ASSERT_TRUE(cells.read);
    // The two tables' columns of the fans, found by the window's caption in row 2.
    const std::string fans = w->Unit_Check[6]->text().toStdString();
    std::vector<long> fanColumns;
    for (long c = 1; c <= 60; ++c) {
      const std::string head = test::TextCell(cells, test::CellReference(2, c));
      if (head == fans) fanColumns.push_back(c);
      if (head != (english ? "Solar cells" : "Solceller")) continue;
      for (long row = 3; row <= 15; ++row) {
        const std::string ref = test::CellReference(row, c);
        EXPECT_TRUE(cells.numbers.count(ref) && cells.numbers.at(ref) == 0.0) << ref;
      }
    }
    ASSERT_EQ(fanColumns.size(), 2u) << fans;
    for (int m = 1; m <= 12; ++m) {
      const std::string shown = test::CellReference(3 + m, fanColumns[0]);
      const std::string perM2 = test::CellReference(3 + m, fanColumns[1]);
      EXPECT_TRUE(cells.numbers.count(shown) && cells.numbers.at(shown) == 100.0) << shown;
      EXPECT_TRUE(cells.numbers.count(perM2) && std::abs(cells.numbers.at(perM2) - 0.1) < 1e-6) << perM2;
    }
    EXPECT_EQ(test::TextCell(cells, "B4"), english ? "January" : "Januari");
    texts.Add(cells, english, {});
    w->ok->click();
    EXPECT_TRUE(Gone(w));
  });
  texts.ExpectPassed();
  EXPECT_TRUE(test::OnlyWorkbookNotes(boxes, std::size(test::kSheetLocales) * std::size(test::kSheetLanguages)));
}

TEST_F(GuiSolarCellForm, AHeatSupplyWithoutSolarCellsIsToldAndTheWindowCloses) {
  QPointer<SolarCell_Form> w = SolarCell_Form::ShowModeless();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "Det finns inga solceller att visa");
  EXPECT_TRUE(test::WaitUntilDestroyed(w.data()));
}

}  // namespace
}  // namespace qn7::gui
