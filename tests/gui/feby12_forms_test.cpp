// The FEBY12 windows on screen: each opens registered with its caption, its controls in place and
// the requirement chart drawn; a click on a check box reaches the logic; Ok stores into the
// project and closes the window.
#include "gui/regulation/feby12_forms.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include "runtime/locale_signs.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/window_registry.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/regulation/feby12_class.h"
#include "platform/message_box.h"
#include "support/state_fixture.h"
#include "gui/shots.h"

namespace qn7::gui {
namespace {

// Fixture for both tests: SetUp fills the project data the windows read, Settle lets a closed
// window be destroyed, and TearDown removes windows a test left open.
class GuiFeby12 : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Bv().Bv_Totalyta = 200.0f;
    // Both criteria objects get the same inputs, so the differing limits expected in the first
    // test (16 and 21, 54 and 74) come from the style alone.
    for (FEBY12_PAM_Class* c : {&Feby12Data().Minienergihus, &Feby12Data().Passivhus}) {
      c->Klimatzon(2);
      c->Ort(13);
      // The automatic flag is cleared before the value is set by hand; the first test expects this
      // 30 back as "30.0".
      c->E_fjv_Auto = 0;
      c->E_fjv(30.0f);
    }
  }
  void TearDown() override {
    // A failed ASSERT leaves its window open, so it is deleted here, before the base class tears
    // down the state. topLevelWidgets returns its own list, so deleting does not disturb the loop.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName().startsWith("FEBY12")) delete w;
    StateTest::TearDown();
  }
  // processEvents does not deliver deferred deletions when called outside an event loop, so they
  // are sent explicitly. Without that a closed window could still exist when its QPointer is
  // checked.
  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static void Shot(QWidget* window, const char* name) {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    EXPECT_TRUE(SaveShot(window->grab(), shots.filePath(name)));
  }

  // Held for the whole test because expected texts such as "30.0" depend on the decimal sign.
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
};

TEST_F(GuiFeby12, TheCriteriaWindowsOpenWithTheirRequirementsAndStoreOnOk) {
  for (const Feby12Style style : {Feby12Style::MiniEnergihus, Feby12Style::Passivhus}) {
    // The QPointer becomes null when the window is destroyed, so the check after Ok never touches
    // a dead object.
    QPointer<Feby12CriteriaForm> window = Feby12CriteriaForm::ShowModeless(style);
    ASSERT_FALSE(window.isNull());
    const bool passive = style == Feby12Style::Passivhus;
    EXPECT_EQ(window->windowTitle(), passive ? "FEBY12 Passivhus" : "FEBY12 Minienergihus");
    EXPECT_EQ(WindowRegistry::Instance().Find(passive ? kFeby12PassivFormName : kFeby12MiniFormName), window.data());
    EXPECT_EQ(static_cast<QLabel*>(window->Control("Label6", 0))->text(),
              QString::fromUtf8(passive ? "Max värmeförlusttal är 16" : "Max värmeförlusttal är 21"));
    EXPECT_EQ(static_cast<QLabel*>(window->Control("Label6", 1))->text(),
              QString::fromUtf8(passive ? "Max energiförbrukning är 54" : "Max energiförbrukning är 74"));
    EXPECT_EQ(static_cast<QLineEdit*>(window->Control("ET", 4))->text(), "30.0");
    // Proves only that something was drawn; what it looks like is left to the screenshot.
    EXPECT_FALSE(window->ResPic()->canvas().Ops().empty());
    EXPECT_TRUE(window->Control("PCQLÄCK_Picture")->isHidden());
    EXPECT_FALSE(window->Control("ET", 2)->isHidden());
    EXPECT_TRUE(window->Control("ET", 0)->isHidden());
    Shot(window, passive ? "FEBY12_Passivhus.png" : "FEBY12_MiniEnergihus.png");

    // Electric heating: only the electricity row, the other box locked.
    static_cast<QCheckBox*>(window->Control("El_värmd"))->click();
    // The click swaps the rows: ET 2 was shown and ET 0 hidden before it.
    EXPECT_FALSE(window->Control("ET", 0)->isHidden());
    EXPECT_TRUE(window->Control("ET", 2)->isHidden());
    EXPECT_FALSE(window->Control("Blandade")->isEnabled());
    // Zeroed first, so a nonzero value afterwards can only come from what Ok sets off.
    Pv().Pv_ChangeTime = 0;
    static_cast<QPushButton*>(window->Control("Ok"))->click();
    Settle();
    EXPECT_TRUE(window.isNull());
    // Read from the project data after the window is gone, so the tick must have been stored
    // there.
    const FEBY12_PAM_Class& stored = passive ? Feby12Data().Passivhus : Feby12Data().Minienergihus;
    EXPECT_EQ(stored.El_värmd, 1);
    EXPECT_NE(Pv().Pv_ChangeTime, 0);
  }
}

TEST_F(GuiFeby12, TheZeroEnergyWindowSumsWhatIsTypedAndCancelDropsIt) {
  QPointer<Feby12ZeroEnergyForm> window = Feby12ZeroEnergyForm::ShowModeless();
  ASSERT_FALSE(window.isNull());
  EXPECT_EQ(window->windowTitle(), "FEBY12 Nollenergihuskrav");
  EXPECT_EQ(WindowRegistry::Instance().Find(kFeby12ZeroEnergyFormName), window.data());
  EXPECT_EQ(static_cast<QLineEdit*>(window->Control("ET", 4))->text(), "0.00");
  Shot(window, "FEBY12_Nollenergihus.png");
  static_cast<QCheckBox*>(window->Control("AF", 1))->click();
  auto* produced = static_cast<QLineEdit*>(window->Control("EF", 1));
  EXPECT_TRUE(produced->isEnabled());
  // With everything selected, the key replaces the field's text instead of adding to it.
  produced->selectAll();
  // A key event takes the path of real typing, which setText would not: it emits no textEdited. No
  // Enter or focus change follows, so the sums must update on the keystroke itself.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_6, Qt::NoModifier, "6");
  QApplication::sendEvent(produced, &press);
  EXPECT_EQ(static_cast<QLineEdit*>(window->Control("EF", 4))->text(), "6.00");
  // The 6 typed counts against the balance: 0 - 6 gives "-6.00".
  EXPECT_EQ(static_cast<QLineEdit*>(window->Control("Bal"))->text(), "-6.00");
  static_cast<QPushButton*>(window->Control("Cancel"))->click();
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(Feby12Data().Nollenergihus.E_ö().Från, 0.0f);
}

}  // namespace
}  // namespace qn7::gui
