/*
 * Checks that deleting a window whose line edit holds the focus does not run the handler connected
 * to that edit's editingFinished. The window registers itself when built and unregisters as it is
 * destroyed, and the handler only counts its calls.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include "gui/platform/window_registry.h"

namespace {

void TypeInto(QLineEdit* box, const QString& text) {
  for (const QChar c : text) {
    // Key code 0 is enough, since the line edit inserts the event's text.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(box, &press);
  }
}

// A window whose box checks itself when the user leaves it, as the input windows' boxes do.
class LeavingBoxWindow : public QWidget {
 public:
  explicit LeavingBoxWindow(int& left) : left_(left) {
    box = new QLineEdit(this);
    other = new QLineEdit(this);
    box->move(0, 0);
    other->move(0, 40);
    connect(box, &QLineEdit::editingFinished, this, [this] { Left(); });
    qn7::gui::WindowRegistry::Instance().Register(this);
  }
  // Runs while both boxes still exist; the QWidget base destructor deletes them afterwards.
  ~LeavingBoxWindow() override { qn7::gui::WindowRegistry::Instance().Unregister(this); }
  QLineEdit* box;
  QLineEdit* other;

 private:
  void Left() { ++left_; }
  // Refers to the caller's counter, so it can be read after the window is deleted.
  int& left_;
};

TEST(GuiWindowRegistry, ABoxThatLosesTheFocusAsItsWindowGoesCallsNothingOnTheWindow) {
  int left = 0;
  auto* window = new LeavingBoxWindow(left);
  window->show();
  QApplication::setActiveWindow(window);
  QCoreApplication::processEvents();
  ASSERT_TRUE(window->isActiveWindow());
  window->box->setFocus();
  ASSERT_TRUE(window->box->hasFocus());
  TypeInto(window->box, "12");
  window->other->setFocus();
  ASSERT_EQ(left, 1) << "leaving the box while the window lives runs its check";
  // Leaves a focused box with fresh typing for the delete, the count still 1.
  window->box->setFocus();
  ASSERT_TRUE(window->box->hasFocus());
  TypeInto(window->box, "3");
  delete window;
  EXPECT_EQ(left, 1) << "the window's destruction took the focus from the box and ran its check";
}

}  // namespace
