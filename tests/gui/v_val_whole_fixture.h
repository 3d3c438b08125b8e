#pragma once
// What the whole-dialog tests of V_VAL_I and V_VAL_II share: a fresh program in the shipped
// folder with a copy of a type building open, the main window's items chosen as a user chooses
// them, the user's mouse and keyboard, and what tells that the project was changed.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "common/app_state.h"
#include "dialogs/common/message_windows.h"
#include "envelope_window_fixture.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/dialogs/hvac/v_val_i.h"
#include "gui/dialogs/hvac/v_val_ii.h"
#include "gui/platform/qt_form_access.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "storage/project_file_writer.h"
#include "storage/system_file_io.h"
#include "support/file_bytes.h"

namespace qn7::test {

// Near the left edge, where an option's or a box's mark is, pressed and let go.
inline void VValClick(QWidget* target) {
  ASSERT_NE(target, nullptr);
  const QPointF at(std::min(8, target->width() / 2), target->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

inline void VValSpace(QWidget* target) {
  target->setFocus();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
  QApplication::sendEvent(target, &release);
}

// The project's edit stamp moved since the load: the save question will ask.
inline bool VValProjectChanged() { return Pv().Pv_ChangeTime != appState().Pv_SavedChangeTime; }

// The messages shown so far, for a failure's report.
inline std::string VValSaid(const ScriptedMessageBoxes& boxes) {
  std::string all;
  for (const std::string& p : boxes.Prompts()) all += "[" + p + "] ";
  return all;
}

// What the OK of the weekdays derives from their system type: water-cooled, exhaust air and
// natural draught take the larger hygienic flow as the dimensioning flow, and natural draught the
// leakage factor (q2 / q1 - 1) / sqrt(20) * 100 from the two leakages.
inline void ExpectWhatTheWeekdaysTypeDerives(int type) {
  if (type >= 3) {
    EXPECT_EQ(Bl().Bl_UserFlowSel.at(1), 1);
    const Single larger = std::max(Bv().Bv_HygienFlow.at(1, 1), Bv().Bv_HygienFlow.at(1, 2));
    EXPECT_FLOAT_EQ(Bv().Bv_SupplyAirFlow_Dim.at(1), larger);
  }
  if (type == 5) {
    const double q1 = Bv().Bv_Leaking, q2 = Bv().Bv_Leaking2;
    const double expected = std::fabs(q1) <= 1e-6 ? 0.0 : (q2 / q1 - 1.0) / std::sqrt(20.0) * 100.0;
    EXPECT_NEAR(Bv().Bv_Leakfakt, expected, 1e-4);
  }
}

// The project as Save writes it, under the edit stamp given (the stamp an OK that stores a change
// moves is the one byte run allowed to differ).
inline std::string SavedBytes(const std::filesystem::path& file, double stamp) {
  const double kept = Pv().Pv_ChangeTime;
  Pv().Pv_ChangeTime = stamp;
  WriteSystemFile(file.string(), [&](int fn) { WriteProjectFields(fn, file.string()); });
  Pv().Pv_ChangeTime = kept;
  return ReadFile(file);
}

// The parameter button opens V_CAV with the caption text given; the opener waits for it and is
// given back by its Cancel; opened again, it goes when the opener closes.
inline void ExpectParametersOpenAndGoWithTheOpener(QWidget* opener, QWidget* button, Integer caption,
                                                   const ScriptedMessageBoxes& boxes) {
  VValClick(button);
  QPointer<gui::V_CAV> cav = gui::V_CAV::Loaded();
  ASSERT_FALSE(cav.isNull()) << VValSaid(boxes);
  EXPECT_TRUE(cav->isVisible());
  EXPECT_EQ(cav->windowTitle().toStdString(), popt().Language().Strings(caption));
  EXPECT_FALSE(opener->isEnabled());
  VValClick(cav->Cancel[0]);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(cav.isNull() || !cav->isVisible());
  EXPECT_TRUE(opener->isEnabled());
  VValClick(button);
  cav = gui::V_CAV::Loaded();
  ASSERT_FALSE(cav.isNull());
  opener->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(opener->isVisible());
  EXPECT_TRUE(cav.isNull() || !cav->isVisible());
}

class VValWholeTest : public OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    gui::RegisterWindowMenuCommands();
  }
  void TearDown() override {
    CloseAll();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "VENT_2017") delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    OfficeWindowTest::TearDown();
  }
  // A copy of the type building open, unchanged, in the input version given.
  void OpenBuilding(const char* file, Integer version) {
    ASSERT_TRUE(OpenShippedTypeBuilding(folder_.path(), file));
    appState().Ps_AktuelProjectFile = (folder_.path() / file).string();
    appState().Pl_InputChanged = false;
    appState().VentDialogVersion = version;
    runs = 0;
  }
  void Choose(const char* item) {
    if (!main_) main_ = std::make_unique<gui::Grunden>();
    gui::QtFormAccess menu(main_.get());
    auto* action = qobject_cast<QAction*>(menu.FindControl(item));
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(menu.Enabled(item));
    action->setVisible(true);
    action->trigger();
    QApplication::processEvents();
  }
  // The dialog the ventilation item showed, activated; null when it did not show.
  template <class W>
  W* OpenFromTheMenu() {
    Choose("MNUVkv");
    W* w = W::Loaded();
    if (w == nullptr || !w->isVisible()) return nullptr;
    w->activateWindow();
    QApplication::processEvents();
    return w;
  }
  // The unit list of 2018 is showing.
  static bool UnitListShown() {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == "VENT_2017" && top->isVisible()) return true;
    return false;
  }
  void CloseAll() {
    delete gui::V_CAV::Loaded();
    delete gui::V_VAL_II::Made();
    delete gui::V_VAL_I::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main_.reset();
  }

  std::unique_ptr<gui::Grunden> main_;
  ScopedMessageWindows messageWindows_;
};

}  // namespace qn7::test
