#pragma once
// The information text as a modal top-level box at the top left of the screen, headed by the
// name of the main window's active child window; Cancel closes it.
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

namespace qn7::gui {

class PictureBox;

class nci_box : public QDialog {
  Q_OBJECT

 public:
  explicit nci_box(QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QLabel* Ifotxt = nullptr;
  PictureBox* Picture1 = nullptr;
  QPushButton* Cancel = nullptr;

  void Unload();
  bool Unloaded() const { return unloaded_; }
  // Escape answers as Cancel does.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Form_Load();
  void Form_Activate();
  void Cancel_Click();

  bool unloaded_ = false;
};

}  // namespace qn7::gui
