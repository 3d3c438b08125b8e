#pragma once
// The window "Benämningar": the user's names of the result items, grouped on seven tabs, and the
// free word pairs. Modeless; each of its three buttons unloads it.
#include <QDialog>

class QPushButton;
class QTabWidget;

namespace qn7::gui {

class BenamningarForm : public QDialog {
  Q_OBJECT

 public:
  explicit BenamningarForm(QWidget* parent = nullptr);

  // The open window, or a new one; shown modeless and brought to the front.
  static BenamningarForm* ShowModeless();

  QTabWidget* SSTab1 = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* reset = nullptr;
  QPushButton* Cancel = nullptr;

 private:
  void Form_Load();
  void ok_Click();
  void reset_Click();
  void Cancel_Click();
  void Unload();
};

}  // namespace qn7::gui
