// The window of the result items' names: its named controls, its three buttons and its menu item.
#include "gui/dialogs/common/benamningar_form.h"
#include "gui/shots.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/common/result_names_dialog.h"
#include "gui/common/command_menu_commands.h"
#include "gui/platform/window_registry.h"
#include "settings/custom_names.h"
#include "support/scratch_system_folders.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

// The window edits the program-wide custom names: it fills its boxes from them when it opens, and
// its buttons either write them back or leave them alone. The fixture resets those names before
// and after a test and puts a counter in place of the calculation run, so a test can see whether a
// button asked for a recalculation without one taking place. Controls that share a name are told
// apart by their Index property. Windows close through deferred deletion, so a test calls Settle
// before it expects its QPointer to be null.
class GuiResultNames : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    resetCustomNames();
    // The hook takes the place of the real run and counts into this fixture, so it has to be
    // removed in TearDown before the fixture is destroyed.
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++runs; };
  }
  void TearDown() override {
    // A window left open by a failed assertion is deleted here, so the next test does not get it
    // back from ShowModeless.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QString::fromUtf8(kResultNamesFormName)) delete w;
    runDriverHook() = nullptr;
    resetCustomNames();
    StateTest::TearDown();
  }
  template <class W>
  static W* Control(QWidget* window, const char* name, int index) {
    // Several controls carry the same object name, so the name narrows the search and the Index
    // property settles it. The result is null when none has that index.
    for (W* w : window->findChildren<W*>(name))
      if (w->property("Index").toInt() == index) return w;
    return nullptr;
  }
  static void Settle() {
    // The rounds let queued events, and those they post in turn, run. Deferred deletions are sent
    // separately, because processEvents called outside a running event loop does not deliver them.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  test::ScratchSystemFolders folders;
  int runs = 0;
};

TEST_F(GuiResultNames, ShowsEveryItemOnItsTabWithItsIndex) {
  // The name and its mark are stored before the window opens, since it is the opening that must
  // carry them into box 21 and its check box.
  customNames().SetBenämning_Mitt_Nr(21, "Kyla totalt");
  customNames().SetBenämning_ChangeAll(21, 1);
  QPointer<BenamningarForm> form = BenamningarForm::ShowModeless();
  ASSERT_FALSE(form.isNull());
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Benämningar"));
  EXPECT_EQ(WindowRegistry::Instance().Find(QString::fromUtf8("Benämningar")), form.data());

  const char* tabs[] = {"Konstruktionsdelar", "Värmeenheter", "Elekrtiska enheter", "Enheter för kyla",
                        "Passiv sol- och personvärme", "Fjärrkyla", "Valda ord i programmet"};
  ASSERT_EQ(form->SSTab1->count(), 7);
  for (int t = 0; t < 7; ++t) EXPECT_EQ(form->SSTab1->tabText(t), QString::fromUtf8(tabs[t]));

  // Label caption and tab of a few items, the look-alike rows among them.
  const std::map<int, std::pair<int, const char*>> items = {
      {0, {0, "Fasader"}},     {5, {0, "Köldbryggor"}},  {9, {1, "Totalt"}},   {26, {1, "Tappvarmv"}},
      {11, {2, "Kylmaskiner"}}, {12, {2, "Kylmaskiner"}}, {18, {2, "Totalt"}},  {21, {3, "Totalt"}},
      {24, {4, "Solinstrålning"}}, {25, {5, "Total Fjärrkyla"}}};
  for (const auto& [index, where] : items) {
    // A caption alone does not identify an item: "Totalt" belongs to 9, 18 and 21, on tabs 1, 2
    // and 3. The label is therefore found by index, and then its caption and tab are checked.
    QLabel* label = Control<QLabel>(form, "Label", index);
    ASSERT_NE(label, nullptr) << index;
    EXPECT_EQ(label->text(), QString::fromUtf8(where.second)) << index;
    // indexOf knows the tab pages themselves, so the label must sit directly on its page; deeper
    // nesting would give -1.
    EXPECT_EQ(form->SSTab1->indexOf(label->parentWidget()), where.first) << index;
  }
  // Items run from 0 to 26 without gaps, and an index needs both its text box and its check box.
  for (int i = 0; i < 27; ++i) {
    ASSERT_NE(Control<QLineEdit>(form, "text", i), nullptr) << i;
    QCheckBox* check = Control<QCheckBox>(form, "Check1", i);
    ASSERT_NE(check, nullptr) << i;
    EXPECT_EQ(check->text(), QString::fromUtf8("Byt all förkomst"));
  }
  // The word replacements are eight pairs, 0 to 7, with the old word in OrgText and the new one in
  // NyText under the same index.
  for (int j = 0; j < 8; ++j) {
    EXPECT_NE(Control<QLineEdit>(form, "OrgText", j), nullptr) << j;
    EXPECT_NE(Control<QLineEdit>(form, "NyText", j), nullptr) << j;
  }
  EXPECT_EQ(Control<QLabel>(form, "Label1", 0)->text(), QString::fromUtf8("Ord som ska ersättas"));
  EXPECT_EQ(Control<QLabel>(form, "Label1", 1)->text(), QString::fromUtf8("Ersättningsord"));
  EXPECT_EQ(form->ok->text(), "Ok");
  EXPECT_EQ(form->reset->text(), QString::fromUtf8("Använd standard-text"));
  EXPECT_EQ(form->Cancel->text(), "Avbryt");
  EXPECT_EQ(Control<QLineEdit>(form, "text", 21)->text(), QString::fromUtf8("Kyla totalt"));
  EXPECT_TRUE(Control<QCheckBox>(form, "Check1", 21)->isChecked());

  // Pictures of every tab for review, beside the test program.
  const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
  // The folder is made first, as saving a picture does not create it.
  QDir().mkpath(shots.path());
  for (int t = 0; t < 7; ++t) {
    // A grab shows the current page alone, so the tab is switched before its picture is taken.
    form->SSTab1->setCurrentIndex(t);
    EXPECT_TRUE(SaveShot(form->grab(), shots.filePath(QString("Benamningar_tab%1.png").arg(t))));
  }

  // Opening it again shows the same window.
  EXPECT_EQ(BenamningarForm::ShowModeless(), form.data());
}

TEST_F(GuiResultNames, OkStoresAndCloses_CancelStoresNothing) {
  QPointer<BenamningarForm> form = BenamningarForm::ShowModeless();
  Control<QLineEdit>(form, "text", 0)->setText(QString::fromUtf8("Väggar"));
  form->Cancel->click();
  Settle();
  EXPECT_TRUE(form.isNull());
  // After Avbryt the item's own name still equals the original one, and the typed word is gone
  // with the window.
  EXPECT_EQ(customNames().Benämning_Mitt_Nr(0), customNames().Benämning_Org_Nr(0));
  EXPECT_EQ(runs, 0);

  // The first window is deleted by now, so this opens a new one and the word has to be typed
  // again.
  form = BenamningarForm::ShowModeless();
  Control<QLineEdit>(form, "text", 0)->setText(QString::fromUtf8("Väggar"));
  form->ok->click();
  Settle();
  EXPECT_TRUE(form.isNull());
  EXPECT_EQ(customNames().Benämning_Mitt_Nr(0), "Väggar");
  EXPECT_TRUE(customNames().UseThis);
  // Ok asks for one run, because results already shown carry the old names.
  EXPECT_EQ(runs, 1);

  form = BenamningarForm::ShowModeless();
  form->reset->click();
  Settle();
  EXPECT_TRUE(form.isNull());
  // Going back to the standard texts turns the custom names off through UseThis, closes the window
  // and asks for a run of its own, which brings the count to 2.
  EXPECT_FALSE(customNames().UseThis);
  EXPECT_EQ(runs, 2);
}

TEST_F(GuiResultNames, TheMenuItemOpensTheWindow) {
  // The command has to be registered before it can be run by its menu name.
  RegisterCommandMenuCommands();
  ASSERT_TRUE(RunMenuCommand("MNUbename"));
  QWidget* open = WindowRegistry::Instance().Find(QString::fromUtf8("Benämningar"));
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(open->isVisible());
  ASSERT_TRUE(RunMenuCommand("MNUbename"));
  // Running the command a second time must find the open window and not build another under the
  // same name.
  EXPECT_EQ(WindowRegistry::Instance().Find(QString::fromUtf8("Benämningar")), open);
}

}  // namespace
}  // namespace qn7::gui
