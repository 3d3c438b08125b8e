// The heating-zone window on screen: its controls at their places and in their stacking, what it
// shows of the heat supply, and its Ok from the main window's item "Fördelning av värme".
#include "gui/regulation/heating_zone_form.h"
#include "gui/shots.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "gui/app/grunden.h"
#include "gui/modal_driver.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/window_registry.h"
#include "model/input/pv_input.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

// Fixture that swaps the program's calculation for a counter, so that a test can tell how many
// runs a dialog asked for without any run taking place. Controls are looked up by object name and
// "Index" property, and message boxes are scripted.
class GuiHeatingZone : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The lambda holds this fixture's address in a global hook, so TearDown has to clear it before
    // the fixture is destroyed.
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++runs; };
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    // The command table outlives a test, so the entry one test registers is taken out again here.
    RegisterMenuCommand("mnu_DistrubHeatgeneration", nullptr);
    StateTest::TearDown();
  }
  template <class W>
  static W* Control(QWidget* window, const char* name, int index = -1) {
    // Controls of one array share an object name and differ by their "Index" property; a negative
    // index takes the first match. Callers use the result without a null check, so a wrong name or
    // index crashes the test.
    for (W* w : window->findChildren<W*>(name))
      if (index < 0 || w->property("Index").toInt() == index) return w;
    return nullptr;
  }
  // The widget a click at the centre of `w` reaches.
  static QWidget* Topmost(QWidget* window, QWidget* w) {
    // A covered widget still reports isVisible() as true; childAt() follows the stacking order and
    // so tells whether a click would really reach it.
    return window->childAt(w->mapTo(window, w->rect().center()));
  }
  ScriptedMessageBoxes boxes;
  int runs = 0;
};

TEST_F(GuiHeatingZone, OpensWithTheSupplysZonesAndTheCoverInItsPlace) {
  Primärenergi& s = *MyPrimEnergy();
  s.NrOfUnits = 2;
  // The supply counts its units from 1, the window's labels from 0: Unit(2), "Elpanna", is
  // expected in UnitName 1, and UnitName 2 has no unit and shows dashes.
  for (Integer u = 1; u <= 2; ++u) s.Units(u) = std::make_shared<PrimärEnergiUnits>();
  s.Unit(1).Name = "Fjärrvärme";
  s.Unit(2).Name = "Elpanna";
  HeatingZone_Form window;
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Fördelning av värme från uppvärmningsenheter"));
  EXPECT_EQ(Control<QLineEdit>(&window, "Zon_Text", 0)->text(), QString::fromUtf8("Uppvärmningszon 1"));
  EXPECT_EQ(Control<QLineEdit>(&window, "Andel_Text_1_1", 1)->text(), "0.6");
  EXPECT_EQ(Control<QLabel>(&window, "UnitName", 1)->text(), "Elpanna");
  EXPECT_EQ(Control<QLabel>(&window, "UnitName", 2)->text(), "- - - - - - - - - ");
  // The option index is one less than the number of zones: [1] stands for two zones, so the third
  // zone's name box, index 2, is hidden below.
  EXPECT_TRUE(window.ZoneNr_Option[1]->isChecked());
  EXPECT_FALSE(Control<QLineEdit>(&window, "Zon_Text", 2)->isVisibleTo(&window));

  // Zone distribution off: the cover lies over the grid and Ok; the box and "Avbryt" stay usable.
  EXPECT_TRUE(window.Hide_PB->isVisible());
  EXPECT_EQ(Topmost(&window, window.Ok), window.Hide_PB);
  EXPECT_EQ(Topmost(&window, Control<QLineEdit>(&window, "Zon_Text", 0)), window.Hide_PB);
  EXPECT_EQ(Topmost(&window, window.Cancel), window.Cancel);
  EXPECT_EQ(Topmost(&window, window.UseZone_Check), window.UseZone_Check);
  window.UseZone_Check->click();
  EXPECT_FALSE(window.Hide_PB->isVisible());
  EXPECT_EQ(Topmost(&window, window.Ok), window.Ok);

  // "4 Zoner" shows the last row, "3 Zoner" hides it again.
  window.ZoneNr_Option[3]->click();
  EXPECT_TRUE(Control<QCheckBox>(&window, "Check_5_3", 3)->isVisible());
  window.ZoneNr_Option[2]->click();
  EXPECT_FALSE(Control<QCheckBox>(&window, "Check_5_3", 3)->isVisible());

  const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
  QDir().mkpath(shots.path());
  EXPECT_TRUE(SaveShot(window.grab(), shots.filePath("HeatingZone_Form.png")));
}

TEST_F(GuiHeatingZone, TheMenuItemOpensItAndOkStoresMarksAndRecalculates) {
  RegisterWindowMenuCommands();
  MyPrimEnergy()->UseZone = 1;
  MyPrimEnergy()->ZoneNrOf = 2;
  const double before = Pv().Pv_ChangeTime;
  bool failedFirst = false;
  // The driver must exist before the menu command runs, because that call returns only after the
  // dialog has closed; the lambda acts on the window meanwhile.
  test::ModalDriver<HeatingZone_Form> driver([&](HeatingZone_Form* window) {
    // Opening with zones on: Ok lies above the cover.
    EXPECT_EQ(Topmost(window, window->Ok), window->Ok);
    Control<QLineEdit>(window, "Zon_Text", 0)->setText(QString::fromUtf8("Västra delen"));
    // Typed with a decimal comma, while the untouched second share still holds 0.6, so the sum is
    // 1.1 and Ok is refused.
    Control<QLineEdit>(window, "Andel_Text_1_1", 0)->setText("0,5");
    window->Ok->click();
    // 0.5 + 0.6: the adjust panel, and the window stays.
    failedFirst = window->NotOne->isVisible() && window->isVisible();
    // The refused Ok has stored nothing: the typed name has not reached the supply.
    EXPECT_EQ(MyPrimEnergy()->ZoneName(1), "Uppvärmningszon 1");
    // This button brings the second share from 0.6 to 0.50; 0.5 + 0.50 makes 1, and the next Ok
    // goes through.
    window->Command1[2]->click();
    EXPECT_EQ(Control<QLineEdit>(window, "Andel_Text_1_1", 1)->text(), "0.50");
    Control<QCheckBox>(window, "Check_2_1", 1)->click();
    window->Ok->click();
  });
  ASSERT_TRUE(RunMenuCommand("mnu_DistrubHeatgeneration"));
  EXPECT_TRUE(driver.Acted());
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_TRUE(failedFirst);
  const Primärenergi& s = *MyPrimEnergy();
  EXPECT_EQ(s.ZoneName(1), "Västra delen");
  // One half is exact in binary, so comparing for equality is sound here; a share such as 0.6
  // would depend on rounding.
  EXPECT_EQ(s.ZoneSize(1, 1), 0.5f);
  EXPECT_EQ(s.ZoneSize(2, 1), 0.5f);
  EXPECT_EQ(s.ZoneCrossValue(2, 1, 2), 1);
  EXPECT_NE(Pv().Pv_ChangeTime, before);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(WindowRegistry::Instance().Find(kHeatingZoneFormName), nullptr);
}

TEST_F(GuiHeatingZone, AvbrytStoresNothingAndRunsNothing) {
  const double before = Pv().Pv_ChangeTime;
  test::ModalDriver<HeatingZone_Form> driver([&](HeatingZone_Form* window) {
    // Both edits must differ from the stored state, or the checks below would pass even if Cancel
    // stored them.
    window->UseZone_Check->click();
    Control<QLineEdit>(window, "Zon_Text", 0)->setText("X");
    window->Cancel->click();
  });
  HeatingZone_Form::ShowHeatingZoneForm();
  EXPECT_TRUE(driver.Acted());
  EXPECT_EQ(MyPrimEnergy()->UseZone, 0);
  EXPECT_EQ(MyPrimEnergy()->ZoneName(1), "Uppvärmningszon 1");
  EXPECT_EQ(Pv().Pv_ChangeTime, before);
  EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace qn7::gui
