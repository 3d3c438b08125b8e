#pragma once
// A message with an OK button that ends a caller's wait: the caller sets the main window's Go to
// 0, shows the box, starts the main window's TimerShutdown and yields until Go is 1 again (OK,
// or 20 s later), then unloads the box.
#include <QFrame>

class QLabel;
class QPushButton;

namespace qn7::gui {

class Message_ok : public QFrame {
  Q_OBJECT

 public:
  explicit Message_ok(QWidget* mainWindow = nullptr);

  QLabel* Text = nullptr;
  QPushButton* ok = nullptr;

  void Unload();
  bool Unloaded() const { return unloaded_; }

 private:
  void Form_Load();
  void ok_Click();

  bool unloaded_ = false;
};

}  // namespace qn7::gui
