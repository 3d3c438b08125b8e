// The sweep that closes a test's windows leaves a combo box its list: the list is a top-level
// window of its own, and a combo box whose list was deleted from outside crashed when its window
// was hidden later (seen at random in the text-fit test, in whatever order the toolkit listed the
// windows).
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <set>

#include "gui/opened_windows.h"

namespace qn7::test {
namespace {

TEST(OpenedWindows, TheSweepDeletesNewWindowsButLeavesAComboBoxItsOwnList) {
  std::set<QWidget*> before;
  for (QWidget* w : QApplication::topLevelWidgets()) before.insert(w);
  QPointer<QDialog> dialog = new QDialog;
  auto* combo = new QComboBox(dialog);
  combo->addItems({"a", "b"});
  (new QVBoxLayout(dialog))->addWidget(combo);
  dialog->show();
  // Asking for the view makes the list's pop-up window, as the text-fit check of a list does.
  QPointer<QWidget> list = combo->view()->window();
  ASSERT_NE(list.data(), dialog.data());
  ASSERT_TRUE(QApplication::topLevelWidgets().contains(list.data()));
  EXPECT_TRUE(OwnedPopup(list));
  EXPECT_FALSE(OwnedPopup(dialog));

  // With the dialog kept, its list stays: the combo box still owns it.
  DeleteWindowsOpenedSince([&](QWidget* w) { return before.count(w) > 0 || w == dialog.data(); });
  EXPECT_FALSE(list.isNull());
  ASSERT_FALSE(dialog.isNull());
  dialog->hide();  // where a freed list crashed

  DeleteWindowsOpenedSince([&](QWidget* w) { return before.count(w) > 0; });
  EXPECT_TRUE(dialog.isNull());
  EXPECT_TRUE(list.isNull());  // gone with its combo box, not before it
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace qn7::test
