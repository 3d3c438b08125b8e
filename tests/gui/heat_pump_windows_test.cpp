// The heat-pump data window from the developer test menu's "HEATPUMP" on the office type
// building (points, the pump list's rating, the COP table on the chart, OK closing it) and the
// heat-pump operation test window through its opener link (the static point, a simulated
// case drawn with its energies, "Stäng fönster"); screenshots in Swedish and English.
#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "dialogs/supply/heat_pump_test_form.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/dialogs/supply/heat_pump.h"
#include "gui/dialogs/supply/heat_pump_test.h"
#include "gui/envelope_window_fixture.h"
#include "gui/event_wait.h"
#include "gui/modal_driver.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/qt_form_access.h"
#include "model/supply/heat_pump_test_window.h"
#include "model/supply/production_unit.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace {

// Drives the heat-pump data window and the heat-pump operation test window on the office building,
// with real clicks and typed keys. The data window is reached through the developer test menu, and
// its points, rating list and chart are checked from the widgets as well as from the dialog behind
// them. The operation test window is modal, so it is opened through the global link table and
// worked from inside by a driver callback. SetUp saves that table before the links are installed
// and TearDown puts it back, so one test does not leave its links to the next.
class GuiHeatPumpWindows : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    LoadLanguage("svenska");
    test::StartProgramInShippedFolder(folder_.path());
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    RegisterWindowMenuCommands();
    saved_ = heatPumpTestLinks();
    InstallHeatPumpLinks();
    boxes.Clear();
  }
  void TearDown() override {
    // Deleting one window may destroy another from the same snapshot. A QPointer turns null in
    // that case, and deleting null does nothing.
    std::vector<QPointer<QWidget>> opened;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<HeatPumpWindow*>(w) != nullptr || qobject_cast<TestFunctionForm*>(w) != nullptr)
        opened.emplace_back(w);
    for (const QPointer<QWidget>& w : opened) delete w.data();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    heatPumpTestLinks() = saved_;
    OfficeWindowTest::TearDown();
  }
  // As the developer test menu's entry opens it.
  static HeatPumpWindow* OpenHeatPump() {
    // EXPECT is used because ASSERT cannot stand in a function that returns a value; callers
    // assert on the returned pointer instead.
    EXPECT_TRUE(RunMenuCommand("MNU_TESTNEW"));
    TestFunctionForm* menu = TestFunctionForm::Loaded();
    if (menu == nullptr) return nullptr;
    menu->Meny[41]->click();
    QApplication::processEvents();
    // Takes a visible window, since OK only hides this one and a hidden instance can still be
    // among the top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* found = qobject_cast<HeatPumpWindow*>(w); found != nullptr && found->isVisible()) return found;
    return nullptr;
  }
  // Finds a descendant by object name; controls that share a name are told apart by their "Index"
  // property. The default -1 takes the first match, and null comes back when nothing fits.
  template <class W>
  static W* Child(QWidget* w, const char* name, int index = -1) {
    for (W* c : w->findChildren<W*>(QString::fromLatin1(name)))
      if (index < 0 || c->property("Index").toInt() == index) return c;
    return nullptr;
  }
  // A heat pump whose radiator circuit runs at 45 degC, COP 1 (the unit's corner values).
  static PrimärEnergiUnits TestedUnit() {
    PrimärEnergiUnits unit;
    unit.Connect = 0;
    unit.LimitedPowerTypeData = 1;
    // Low and high are equal, so the circuit has one temperature whatever the load; the
    // calculation test reads it back as "45.00".
    unit.SysTempHeatCircLow.at(1) = 45.0f;
    unit.SysTempHeatCircHigh.at(1) = 45.0f;
    return unit;
  }

  // The link table as it stood before InstallHeatPumpLinks.
  HeatPumpTestLinks saved_;
};

TEST_F(GuiHeatPumpWindows, HeatPumpFromTheTestMenuEditsPointsLoadsTheRatingAndDrawsTheTable) {
  HeatPumpWindow* w = OpenHeatPump();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("VÄRMEPUMP"));
  auto* list = Child<QListWidget>(w, "IndataPoints_List");
  ASSERT_EQ(list->count(), 2);
  Settle(w);
  EXPECT_EQ(list->currentRow(), -1);  // no point chosen yet
  EXPECT_EQ(Child<QLineEdit>(w, "COP")->text(), "3");
  EXPECT_TRUE(Child<QWidget>(w, "SelectFromList_PB")->isVisible());  // at its design place
  list->setCurrentRow(1);
  EXPECT_EQ(Child<QLineEdit>(w, "HC_TB")->text(), "45");
  // Typed with the Swedish decimal comma. List row 1 is Point(1) in the dialog data, with no shift
  // between them.
  Type(Child<QLineEdit>(w, "COP"), "3,5");
  EXPECT_FLOAT_EQ(w->dialog().PumpData.Point(1)->COP, 3.5f);

  Child<QPushButton>(w, "SelectFromList")->click();
  auto* pumps = Child<QListWidget>(w, "SelectFromList_L");
  ASSERT_EQ(pumps->count(), 1);
  // Asked relative to w, so the answer depends on the button and the parents between them, not on
  // w being on screen.
  EXPECT_FALSE(Child<QPushButton>(w, "SelectFromList_OK")->isVisibleTo(w));
  pumps->setCurrentRow(0);
  Child<QPushButton>(w, "SelectFromList_OK")->click();
  EXPECT_EQ(list->count(), 10);
  EXPECT_EQ(list->item(4)->text(), "60Hz(B0/45)");
  EXPECT_EQ(Child<QLineEdit>(w, "IndataPoints_Nr_TB")->text(), "10");

  auto* choice = Child<QComboBox>(w, "SelectPump");
  ASSERT_EQ(choice->count(), 2);
  choice->setCurrentIndex(1);
  // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is sent by
  // hand.
  emit choice->activated(1);
  const ChartGrid data = w->chart()->ChartData();
  // 70 degC row: factors 1, 1, 3 x nominal 3 over brine -10, 0, 10.
  EXPECT_DOUBLE_EQ(data.At(1, 1).ToDouble(), -10);
  // Columns go in x, y pairs, one pair per curve: At(3, 2) is the first curve at brine 10 (3 x 3 =
  // 9) and At(3, 4) the second curve there.
  EXPECT_DOUBLE_EQ(data.At(3, 2).ToDouble(), 9);
  EXPECT_DOUBLE_EQ(data.At(3, 4).ToDouble(), 6);
  // Drawn as three x-y curves; the 70 degC one through (-10, 3), (0, 3), (10, 9).
  const auto curves = w->chart()->chart()->series();
  ASSERT_EQ(curves.size(), 3);
  auto* hottest = qobject_cast<QLineSeries*>(curves[0]);
  ASSERT_NE(hottest, nullptr);
  EXPECT_EQ(hottest->points(), (QList<QPointF>{{-10, 3}, {0, 3}, {10, 9}}));
  Child<QPushButton>(w, "ShowCurves")->click();
  EXPECT_TRUE(Child<QWidget>(w, "SetCurve")->isVisible());
  Settle(w);
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("HeatPump_sv.png")));
  Child<QPushButton>(w, "OKSetCurve")->click();
  EXPECT_FALSE(Child<QWidget>(w, "SetCurve")->isVisible());

  // OK closes it; the points are there at the next showing.
  Child<QPushButton>(w, "OK")->click();
  EXPECT_FALSE(w->isVisible());
  // The same object comes back, so closing with OK hides the window and keeps its data.
  EXPECT_EQ(HeatPumpWindow::ShowModeless(), w);
  EXPECT_EQ(list->count(), 10);
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(GuiHeatPumpWindows, HeatPumpInEnglish) {
  // Replaces the Swedish loaded in SetUp, and must come before the window is opened.
  LoadLanguage("english");
  HeatPumpWindow* w = OpenHeatPump();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "HEAT PUMP");
  EXPECT_EQ(Child<QPushButton>(w, "SelectFromList")->text(), "Choose from list");
  Settle(w);
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("HeatPump_en.png")));
}

// Adds the modal operation test window to the fixture. RunTest opens it on a fixed unit, hands it
// to the test's callback, then closes it and checks that its test object has gone.
class GuiHeatPumpTest : public GuiHeatPumpWindows {
 protected:
  // Opens the test window through its link and runs `act` once it has started.
  void RunTest(const std::function<void(HeatPumpTestDialog*)>& act) {
    // Passed by address, so it must live until Show returns.
    const PrimärEnergiUnits unit = TestedUnit();
    bool acted = false;
    test::ModalDriver<HeatPumpTestDialog> driver([&](HeatPumpTestDialog* w) {
      // Waiting for a signal that has already been sent would run into the time limit, so the
      // state is looked at first.
      if (!w->Started()) {
        ASSERT_TRUE(test::WaitForSignal(w, &HeatPumpTestDialog::started));
      }
      EXPECT_EQ(&HeatPumpTest(), &w->test());
      act(w);
      // Shows that the callback got this far; without it a window that never opened would pass
      // unnoticed.
      acted = true;
      // Ends the modal loop, which lets Show return to the checks below.
      Child<QPushButton>(w, "Cancel")->click();
    });
    ASSERT_TRUE(static_cast<bool>(heatPumpTestLinks().Show));
    heatPumpTestLinks().Show(HeatPumpTestOpening{&unit, nullptr, {}});
    EXPECT_TRUE(acted);
    EXPECT_FALSE(driver.TimedOut());
    EXPECT_THROW(HeatPumpTest(), RuntimeError);  // gone with the window
  }
  static int RedLines(HeatPumpTestDialog* w) {
    int n = 0;
    // The canvas keeps its drawing operations as variants; get_if gives null for kinds other than
    // lines, which are skipped.
    for (const CanvasOp& op : w->graf()->canvas().Ops())
      if (const auto* l = std::get_if<LineOp>(&op); l != nullptr && l->pen.colour == 0xFF) ++n;
    return n;
  }
};

TEST_F(GuiHeatPumpTest, CalcShowsThePointAndSimulatesTheTickedCase) {
  RunTest([&](HeatPumpTestDialog* w) {
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Test av värmepumpsdrift"));
    EXPECT_EQ(Child<QComboBox>(w, "Displaytype")->count(), 5);
    Type(Child<QLineEdit>(w, "Powerneed", 0), "2");
    Child<QCheckBox>(w, "Draw", 0)->click();
    // Ticking case 0 shows its own energy box, 48, while box 49 of the next case stays hidden.
    EXPECT_TRUE(Child<QLineEdit>(w, "Energyneed", 48)->isVisibleTo(w));
    EXPECT_FALSE(Child<QLineEdit>(w, "Energyneed", 49)->isVisibleTo(w));
    Child<QPushButton>(w, "Calc")->click();
    EXPECT_EQ(Child<QLineEdit>(w, "Powerneed", 6)->text(), "45.00");
    // The curves are drawn as many short segments, so a simulation that hardly ran would stay
    // below this count.
    EXPECT_GT(RedLines(w), 1000);
    // Energy in = energy out over the cycle, about 413 kJ/K x 5 K = 2.07 MJ.
    const double in = Child<QLineEdit>(w, "Energyneed", 42)->text().toDouble();
    const double out = Child<QLineEdit>(w, "Energyneed", 48)->text().toDouble();
    EXPECT_NEAR(in, out, 0.01);
    // 413 x 5 = 2065 kJ, or 2.065 MJ, just above the limit; it also rules out two equal zeros
    // passing the comparison above.
    EXPECT_GT(in, 2.06);
    Settle(w);
    ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("HeatPumpTest_sv.png")));
  });
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(GuiHeatPumpTest, English) {
  LoadLanguage("english");
  RunTest([&](HeatPumpTestDialog* w) {
    EXPECT_EQ(w->windowTitle(), "Test of heat pump operation");
    EXPECT_EQ(Child<QPushButton>(w, "Cancel")->text(), "Close window");
    EXPECT_EQ(Child<QLabel>(w, "StaticHeading")->text(), "Static operation (power-controlled compressor)");
    Settle(w);
    ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("HeatPumpTest_en.png")));
  });
}

}  // namespace
}  // namespace qn7::gui
