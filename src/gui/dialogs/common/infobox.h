#pragma once
// The information box: a text beside the information symbol, and Cancel to close it. Two kinds
// share it. Infobox shows the help texts of dialogs inside the main window: the caller sets
// Ifotxt's caption and maybe the window caption; the box stays until Cancel or the next caller's
// text. nci_box (nci_box.h) is the modal top-level kind at the top left of the screen, headed by
// the name of the main window's active child window.
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

namespace qn7::gui {

class PictureBox;

class Infobox : public QDialog {
  Q_OBJECT

 public:
  enum class Kind { InMainWindow, Modal };

  // Loads the box at the top left of the main window's client area and shows it.
  explicit Infobox(QWidget* mainWindow = nullptr) : Infobox(Kind::InMainWindow, mainWindow) {}

  QLabel* Label1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QLabel* Ifotxt = nullptr;
  PictureBox* Picture1 = nullptr;
  QPushButton* Cancel = nullptr;

  void Unload();
  bool Unloaded() const { return unloaded_; }
  // The modal kind answers Escape and closing as Cancel does; the other kind only hides.
  void reject() override;

 protected:
  Infobox(Kind kind, QWidget* parent);
  void showEvent(QShowEvent* event) override;
  // The box inside the main window takes no dialog keys (Escape, Enter).
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Form_Load();
  void Form_Activate();
  void Cancel_Click();

  Kind kind_;
  bool unloaded_ = false;
};

}  // namespace qn7::gui
