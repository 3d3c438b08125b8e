#pragma once
// The yes/no question, shown modally; with Tangent1 set it offers a third button that ends the
// caller's current series of checks. A button leaves -1, 0 or 12 in Ps_OkAnswer, hides the box
// (which ends the caller's wait) and unloads it 10 ms later.
#include <QDialog>

#include "runtime/types.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTimer;

namespace qn7::gui {

class PictureBox;

class Ok_Form : public QDialog {
  Q_OBJECT

 public:
  explicit Ok_Form(QWidget* parent = nullptr);

  QLineEdit* Rtext = nullptr;
  QCheckBox* Tangent1 = nullptr;
  PictureBox* Panel3D1 = nullptr;
  PictureBox* Picture1 = nullptr;
  QTextEdit* Info = nullptr;
  QTimer* Timer = nullptr;
  PictureBox* fraga = nullptr;
  QPushButton* Command3D1 = nullptr;
  QPushButton* Command3D2 = nullptr;
  QPushButton* no_check = nullptr;

  void Unload();
  bool Unloaded() const { return unloaded_; }

 protected:
  void showEvent(QShowEvent* event) override;
  // The question has no cancel: Escape does not close it.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Form_Load();
  void Form_Activate();
  void Answer(Integer answer);
  void Timer_Timer();

  bool unloaded_ = false;
};

}  // namespace qn7::gui
