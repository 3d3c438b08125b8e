// The standard-use windows on screen: the input window opens with its target's values, typing
// and OK store into the target, and its "Visa nivåer för min byggnad" shows the entries as they
// stand, before OK.
#include "gui/regulation/ben_options_form.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include "runtime/locale_signs.h"
#include "gui/platform/window_registry.h"
#include "gui/regulation/ben_show_form.h"
#include "model/input/bv_input.h"
#include "model/regulation/ben_class.h"
#include "platform/message_box.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

// The tests follow values from a BEN_Class target into the input window's working copy and back.
// Edits gather in the window while the target keeps its old values; ok writes them over, and
// Cancel drops them. The display window can be opened from the input window, where it reads the
// unsaved entries, or directly from a BEN_Class. Both are modeless and may be open when a test
// ends, so the fixture deletes them by object name before the state goes.
class GuiBenOptions : public test::StateTest {
 protected:
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QString::fromUtf8(kBenOptionsFormName) || w->objectName() == QString::fromUtf8(kBenShowFormName))
        delete w;
    StateTest::TearDown();
  }
  // The number signs are fixed for the test's duration, so that a text such as "12,5" is read the
  // same way on any machine.
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
};

TEST_F(GuiBenOptions, OpensWithItsTargetsValuesAndOkStoresTheEdits) {
  BEN_Class target;
  target.ByggnadsIndex = 2;
  target.AntalLägenheter(2) = 6;
  QPointer<BEN_Options_Form> window = ShowBenOptions(target);
  ASSERT_FALSE(window.isNull());
  EXPECT_EQ(window->windowTitle(), "Ben");
  EXPECT_EQ(window->BType->count(), 7);
  EXPECT_EQ(window->BType->currentIndex(), 2);
  EXPECT_EQ(window->BenVariant->currentText(), "1.0");
  EXPECT_EQ(window->AntalLägenheter[2]->text(), "6");
  // The building type decides which frame is shown: type 2 asks for apartment counts, while type 5
  // below asks for area shares instead.
  EXPECT_FALSE(window->AntalLägenheter_Frame->isHidden());
  EXPECT_TRUE(window->Areafördelning_Frame->isHidden());
  EXPECT_EQ(window->logic().WorkingCopy().ByggnadsIndex, 2);

  window->BType->setCurrentIndex(5);
  EXPECT_TRUE(window->AntalLägenheter_Frame->isHidden());
  EXPECT_FALSE(window->Areafördelning_Frame->isHidden());
  EXPECT_EQ(window->Areaandel_Label[2]->text(), "Idrott, dusch m.m.");
  // This share is typed under type 5 and the type is changed right after; hiding its frame must
  // not lose it, as the last check on the target shows.
  window->AreaAndel[4]->setText("12,5");
  window->BType->setCurrentIndex(1);
  // An emptied count takes no part in the sentence further down, which names just the three
  // "tvåor".
  window->AntalLägenheter[1]->setText("");
  window->AntalLägenheter[2]->setText("3");
  // The target still holds 6 although the box says 3: nothing is stored before ok.
  EXPECT_EQ(target.AntalLägenheter(2), 6.0f);

  window->ShowBEN->click();
  // The click returns no pointer, so the display is looked up by its registered name.
  auto* show = qobject_cast<BEN_Show_Form*>(WindowRegistry::Instance().Find(QString::fromUtf8(kBenShowFormName)));
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(show->AntalLägenheter->text(), QString::fromUtf8("Byggnaden har 3 st tvåor."));
  // The total is 0 m2 because this test sets no building area; the type name comes from index 1,
  // chosen but not yet stored.
  EXPECT_EQ(show->Minbyggnad->text(), QString::fromUtf8("Byggnaden är av typ Småhus Total storlek är 0m2"));

  window->ok->click();
  QApplication::processEvents();
  // Closing may delete the window or merely hide it at this point, since processEvents need not
  // carry out a deferred deletion; either will do.
  EXPECT_TRUE(window.isNull() || !window->isVisible());
  EXPECT_EQ(target.ByggnadsIndex, 1);
  EXPECT_EQ(target.AntalLägenheter(2), 3.0f);
  EXPECT_EQ(target.AndelArea(4), 12.5f);
}

TEST_F(GuiBenOptions, CancelLeavesTheTarget) {
  BEN_Class target;
  target.ByggnadsIndex = 4;
  target.AndelArea(1) = 30;
  QPointer<BEN_Options_Form> window = ShowBenOptions(target);
  ASSERT_FALSE(window.isNull());
  EXPECT_EQ(window->AreaAndel[1]->text(), "30");
  // Type 4 uses fewer share boxes than type 5, so box 4 is hidden here.
  EXPECT_TRUE(window->AreaAndel[4]->isHidden());
  window->AreaAndel[1]->setText("99");
  window->Cancel->click();
  EXPECT_EQ(target.AndelArea(1), 30.0f);
  EXPECT_EQ(target.ByggnadsIndex, 4);
}

TEST_F(GuiBenOptions, TheDisplayOpensWithTheBuildingsSentences) {
  // The size sentence takes its area from the building's input, not from the BEN_Class, so it is
  // set before the display opens.
  Bv().Bv_Totalyta = 500;
  BEN_Class ben;
  ben.ByggnadsIndex = 6;
  ben.AndelArea(1) = 100;
  BEN_Show_Form* window = ShowBenShow(ben);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Brukardata enligt BEN");
  EXPECT_EQ(window->Minbyggnad->text(), QString::fromUtf8("Byggnaden är av typ Högskolor o Universitet Total storlek är 500m2"));
  // Type 6 is described by area shares, so the apartment sentence is hidden and the division is
  // shown.
  EXPECT_TRUE(window->AntalLägenheter->isHidden());
  EXPECT_FALSE(window->Uppdelning->isHidden());
  EXPECT_FALSE(window->Innomhustemperatur_Of->isHidden());
  EXPECT_TRUE(window->Innomhustemperatur_Of->text().endsWith(QString::fromUtf8("Vistelsetiden är 15 timmar per dag,")));
  // Open already: only brought to the front, the texts stay.
  ben.ByggnadsIndex = 3;
  EXPECT_EQ(ShowBenShow(ben), window);
  EXPECT_FALSE(window->Uppdelning->isHidden());
}

}  // namespace
}  // namespace qn7::gui
