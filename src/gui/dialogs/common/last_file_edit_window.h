#pragma once
// The recent-files list editor: change, add and remove the entries of the main window's list of
// recently used project files and set how many it keeps. Modal; only OK stores, into the settings
// object, and the main window's File menu shows the new list at once.
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace qn7::gui {

class LastFileEdit : public QDialog {
  Q_OBJECT

 public:
  explicit LastFileEdit(QWidget* parent = nullptr);
  ~LastFileEdit() override;

  static void ShowModal();

  QLabel* LProjectFileMemoryNrMax = nullptr;
  QLineEdit* M_ProjectFileMemoryNrMax = nullptr;
  QLabel* L_ProjectFileMemoryNrAct = nullptr;
  QLineEdit* M_ProjectFileMemoryNrAct = nullptr;
  QLabel* List_of_last_files = nullptr;
  QListWidget* M_ProjectFileMemory = nullptr;
  QGroupBox* Edit_Frame = nullptr;
  QTextEdit* M_SelectedText = nullptr;
  QPushButton* Edit = nullptr;
  QPushButton* ChangeIt = nullptr;
  QPushButton* add = nullptr;
  QPushButton* sub = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;

 private:
  void Form_Load();
  void Edit_Click();
  void ChangeIt_Click();
  void add_Click();
  void sub_Click();
  void M_ProjectFileMemoryNrMax_LostFocus();
  void ok_Click();
  void ShowCount();
  bool askingSign_ = false;  // the maximum's decimal-sign question is open
};

}  // namespace qn7::gui
