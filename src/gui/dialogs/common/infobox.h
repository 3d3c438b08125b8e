#pragma once
// The information text shown inside the main window (the help texts of dialogs): the caller
// sets Ifotxt's caption and maybe the window caption; the box stays until Cancel or the next
// caller's text.
#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;

namespace qn7::gui {

class PictureBox;

class Infobox : public QWidget {
  Q_OBJECT

 public:
  // Loads the box at the top left of the main window's client area and shows it.
  explicit Infobox(QWidget* mainWindow = nullptr);

  QLabel* Label1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QLabel* Ifotxt = nullptr;
  PictureBox* Picture1 = nullptr;
  QPushButton* Cancel = nullptr;

  void Unload();
  bool Unloaded() const { return unloaded_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Form_Load();
  void Form_Activate();
  void Cancel_Click();

  bool unloaded_ = false;
};

}  // namespace qn7::gui
