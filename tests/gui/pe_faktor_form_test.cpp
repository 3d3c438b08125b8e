// The window of primary-energy factors on screen: it opens for a version with its values, typing
// in a box (with the focus) ticks and unticks the box, and Ok stores and marks the project.
#include "gui/regulation/pe_faktor_form.h"
#include "gui/shots.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

#include "runtime/locale_signs.h"
#include "gui/platform/window_registry.h"
#include "model/input/pv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/pe_faktorer_class.h"
#include "platform/message_box.h"
#include "support/sample_regulation_version.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

// Sends Qt focus, key and click events to the factor window and reads the result back from two
// places: the window's own widgets and the project behind them. The fixture holds sample
// regulation versions and the default number signs while a test runs, so the expected texts are
// fixed. A window is held in a QPointer, which turns null when the window is deleted; closing one
// therefore has to be followed by Settle before the pointer is checked.
class GuiPeFaktor : public test::StateTest {
 protected:
  // Removes a window that a failed assertion left open, before the base class takes down the
  // state, so that the next test does not find it still there.
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QString::fromUtf8(kPeFaktorFormName)) delete w;
    StateTest::TearDown();
  }
  // Focus into the box, a key typed at its end, focus out.
  static void TypeKey(QLineEdit* box, Qt::Key key, const QString& text) {
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(box, &in);
    // Setting the position also drops a selection, so the key adds to the text or deletes its last
    // character and does not replace it all.
    box->setCursorPosition(box->text().size());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(box, &out);
  }
  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    // processEvents does not deliver deferred deletions when no event loop is running, so they are
    // sent here; without this a closed window would still exist.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  test::ScopedSampleRegulationVersions versions;
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
};

TEST_F(GuiPeFaktor, OpensForItsVersionWithTheStandardValues) {
  QPointer<PE_Faktor_Form> window = PE_Faktor_Form::ShowModeless(29);
  ASSERT_FALSE(window.isNull());
  EXPECT_EQ(window->windowTitle(), "PE faktorer");
  EXPECT_EQ(WindowRegistry::Instance().Find(kPeFaktorFormName), window.data());
  EXPECT_EQ(window->STD_Check->text(), QString::fromUtf8("Använd Boverkets faktorer för BBR 29"));
  EXPECT_TRUE(window->STD_Check->isChecked());
  EXPECT_EQ(window->Name_Label[0]->text(), QString::fromUtf8("Bränsle"));
  EXPECT_EQ(window->Name_Label[10]->text(), QString::fromUtf8("PELLETS (LUFTTORKAD, 1TON=1,5M³)"));
  EXPECT_EQ(window->Head[0]->text(), "Viktningsfaktor");
  EXPECT_EQ(window->Head[1]->text(), QString::fromUtf8("Primärenergital"));
  EXPECT_TRUE(window->Head[0]->isVisible());
  EXPECT_EQ(window->PE_Tal_TB[2]->text(), "1.5");
  EXPECT_EQ(window->PE_Vikt_TB[3]->text(), "1.5");
  const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
  QDir().mkpath(shots.path());
  EXPECT_TRUE(SaveShot(window->grab(), shots.filePath("PE_Faktor_Form.png")));
  window->close();
  Settle();
  EXPECT_TRUE(window.isNull());

  // Version 28: no weighting column.
  window = PE_Faktor_Form::ShowModeless(28);
  ASSERT_FALSE(window.isNull());
  EXPECT_FALSE(window->Head[0]->isVisible());
  EXPECT_FALSE(window->PE_Vikt_TB[1]->isVisible());
  EXPECT_EQ(window->PE_Vikt_TB[1]->text(), "0");
}

TEST_F(GuiPeFaktor, TypingUnticksAndOkStoresTheOwnFactorsAndMarksTheProject) {
  const double before = Pv().Pv_ChangeTime;
  QPointer<PE_Faktor_Form> window = PE_Faktor_Form::ShowModeless(29);
  ASSERT_FALSE(window.isNull());
  // The window's own filling is no typing: the box stays ticked.
  EXPECT_TRUE(window->STD_Check->isChecked());
  TypeKey(window->PE_Tal_TB[1], Qt::Key_5, "5");  // 1.25 -> 1.255
  EXPECT_FALSE(window->STD_Check->isChecked());
  TypeKey(window->PE_Vikt_TB[2], Qt::Key_5, "5");  // 1 -> 15
  // 1.255 loses its last digit and is 1.25 again, but the weight of row 2 still reads 15 against a
  // standard of 1, so one matching row is not enough to tick the box.
  TypeKey(window->PE_Tal_TB[1], Qt::Key_Backspace, QString());  // row 1 back to standard, row 2 not
  EXPECT_FALSE(window->STD_Check->isChecked());
  window->ok->click();
  Settle();
  EXPECT_TRUE(window.isNull());
  const PE_Faktorer_Class& f = PrimaryEnergyFactors();
  EXPECT_EQ(f.UseStandard, 0);
  // 1.25, 1.5 and 15 have exact binary forms, so plain equality holds for these floats.
  EXPECT_EQ(f.TAL(1), 1.25f);
  EXPECT_EQ(f.TAL(2), 1.5f);
  EXPECT_EQ(f.Vikt(2), 15.0f);
  EXPECT_NE(Pv().Pv_ChangeTime, before);

  // Cancel leaves everything.
  const double stamped = Pv().Pv_ChangeTime;
  window = PE_Faktor_Form::ShowModeless(29);
  EXPECT_FALSE(window->STD_Check->isChecked());
  // Ticking puts the standard 1 back in the box only; the stored 15 must outlive the Cancel that
  // follows.
  window->STD_Check->click();
  EXPECT_EQ(window->PE_Vikt_TB[2]->text(), "1");
  window->Cancel->click();
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(PrimaryEnergyFactors().Vikt(2), 15.0f);
  EXPECT_EQ(Pv().Pv_ChangeTime, stamped);
}

}  // namespace
}  // namespace qn7::gui
