// Escape in a window of the main menu leaves it as its Cancel does, and so does
// its close box: the window goes and the main menus stand as they stood before
// it opened, greyed by none of the windows that lock them.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/menu_commands.h"
#include "gui/app/grunden.h"
#include "gui/app/main_window_ref.h"
#include "gui/platform/window_registry.h"
#include "gui/shipped_office_fixture.h"

namespace qn7::gui {
namespace {
namespace escape_is_cancel_test {

// Posts one Escape (or the close box's close) to the first window of the
// program that shows itself after Arm(), modal or not, once it is the active
// window, as it is when the user presses the key.
class EscapeOnShow : public QObject {
public:
  void Arm(bool closeBox) {
    closeBox_ = closeBox;
    armed_ = true;
    sent_ = false;
    window_ = nullptr;
  }
  QWidget *Window() const { return window_.data(); }
  bool Sent() const { return sent_; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (!watched->isWidgetType())
      return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (armed_ && event->type() == QEvent::Show && widget->isWindow() &&
        widget != MainWindow() && WindowRegistry::CountsAsForm(widget)) {
      armed_ = false;
      window_ = widget;
    }
    if (!sent_ && window_ == widget &&
        event->type() == QEvent::WindowActivate) {
      sent_ = true;
      if (closeBox_)
        QMetaObject::invokeMethod(widget, &QWidget::close,
                                  Qt::QueuedConnection);
      else
        QCoreApplication::postEvent(
            widget,
            new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    }
    return false;
  }

private:
  bool closeBox_ = false;
  bool armed_ = false;
  bool sent_ = false;
  QPointer<QWidget> window_;
};

class EscapeIsCancel : public test::TypicalYearOfficeWindowTest {};

// The names of the main window's menus and items that are greyed.
std::set<std::string> GreyedMenus(QWidget *main) {
  std::set<std::string> greyed;
  for (QAction *action : main->findChildren<QAction *>())
    if (!action->objectName().isEmpty() && !action->isEnabled())
      greyed.insert(action->objectName().toStdString());
  for (QMenu *menu : main->findChildren<QMenu *>())
    if (!menu->objectName().isEmpty() && !menu->menuAction()->isEnabled())
      greyed.insert(menu->objectName().toStdString());
  return greyed;
}

std::string Joined(const std::set<std::string> &names) {
  std::string joined;
  for (const std::string &name : names)
    joined += name + " ";
  return joined;
}

TEST_F(EscapeIsCancel,
       EscapeOrTheCloseBoxInEachWindowOfTheMainMenuLeavesTheMenusAsTheyWere) {
  WindowRegistry::Instance().InstallAutoRegistration();
  Grunden main;
  EscapeOnShow escape;
  qApp->installEventFilter(&escape);
  // Building > Ventilation first: its Escape locked the program.
  const char *const items[] = {
      "MNUVkv",
      "MNUBuilding_kon",
      "MNUBuilding_user",
      "MNUQtvv",
      "MNU_DimEff",
      "MNU_Extrael",
      "MNU_INdoortemp_2",
      "MNUMonthLimit",
      "MNU_EnergyLossis",
      "MNU_tyngd",
      "MNU_HeatGeneration",
      "MNU_HeatGeneration_old",
      "MNUUM",
      "MNUEdit_Ucalc",
      "MNUEdit_UcalcBase",
      "REturnAir",
      "MNUprov",
      "MNUWindPressur",
      "MNULoc_selinfo",
      "mnu_dvut",
      "mnuHumValues",
      "MNUKlimatOwn",
      "MNUClimateChange",
      "MNUFile_id0",
      "MNUCosts",
      "MNUMMcalc",
      "MNUAverageflow",
      "MNU_FlowProfil",
      "MNU_INdoortemp",
      "MNU_Construc_Fasad",
      "MNU_Construc_Fasaddelar",
      "MNU_buildingadministation",
  };
  for (bool closeBox : {false, true})
    for (const char *item : items) {
      SCOPED_TRACE(std::string(item) +
                   (closeBox ? " closed by its close box" : " left by Escape"));
      const std::set<std::string> before = GreyedMenus(&main);
      escape.Arm(closeBox);
      main.ChooseItem(QString::fromUtf8(item));
      QPointer<QWidget> window = escape.Window();
      if (window.isNull() && !escape.Sent()) {
        ADD_FAILURE() << "no window opened";
        continue;
      }
      // A modeless window gets the key once it is active and the events run.
      if (window && !escape.Sent())
        window->activateWindow();
      for (int round = 0; round < 200 && window && window->isVisible(); ++round)
        QApplication::processEvents();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_TRUE(window.isNull() || !window->isVisible())
          << window->objectName().toStdString();
      EXPECT_EQ(Joined(GreyedMenus(&main)), Joined(before));
      EXPECT_TRUE(main.isEnabled());
    }
  qApp->removeEventFilter(&escape);
}

} // namespace escape_is_cancel_test
} // namespace
} // namespace qn7::gui
