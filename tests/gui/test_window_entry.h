#pragma once
// For window tests whose window only the developer test window reaches: the entry clicked as the
// user clicks it, and the windows a test opened deleted after it.
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/opened_windows.h"

namespace qn7::test {

// The top-level windows open when it is made; DeleteOpenedSince deletes those opened later.
class OpenWindowsBefore {
 public:
  OpenWindowsBefore() {
    for (QWidget* w : QApplication::topLevelWidgets()) before_.insert(w);
  }
  void DeleteOpenedSince() const {
    DeleteWindowsOpenedSince([this](QWidget* w) { return before_.count(w) > 0; });
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

 private:
  std::set<QWidget*> before_;
};

// The main window's MNU_TESTNEW, then the test window's entry `index`, which must carry the
// stored caption and be enabled without a tool tip; false when the test window did not open.
inline bool ClickTestWindowEntry(int index, const std::string& storedCaption) {
  EXPECT_TRUE(RunMenuCommand("MNU_TESTNEW"));
  gui::TestFunctionForm* menu = gui::TestFunctionForm::Loaded();
  if (menu == nullptr) return false;
  QApplication::processEvents();
  QPushButton* entry = menu->Meny[static_cast<std::size_t>(index)];
  EXPECT_EQ(menu->StoredCaption(index), storedCaption);
  EXPECT_TRUE(entry->isEnabled());
  EXPECT_TRUE(entry->toolTip().isEmpty());
  entry->click();
  return true;
}

}  // namespace qn7::test
