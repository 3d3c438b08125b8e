#pragma once
// Loading and saving the project through plain drive, folder and file lists instead of the file
// dialog; it starts where the last confirmed load or save was, and can clear the program's traces
// from the file dialogs' history. Modeless, from the developer test window.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

class CoupledLists;
class DirListBox;
class DriveListBox;
class FileListBox;

class ManualSaveandStore : public QDialog {
  Q_OBJECT

 public:
  explicit ManualSaveandStore(QWidget* parent = nullptr);

  // The open window brought to the front, or a new one.
  static ManualSaveandStore* ShowModeless();
  static ManualSaveandStore* Loaded();

  QLabel* Label1 = nullptr;
  DriveListBox* Drive1 = nullptr;
  QLabel* Label2 = nullptr;
  DirListBox* Dir1 = nullptr;
  QLabel* Label3 = nullptr;
  FileListBox* File1 = nullptr;
  QLabel* Label4 = nullptr;
  QLineEdit* Text1 = nullptr;
  QPushButton* Save = nullptr;
  QPushButton* Load = nullptr;
  QPushButton* Clera_memory = nullptr;
  QPushButton* Cancel = nullptr;

 private:
  void Form_Load();
  void File1_Click();
  void Save_Click();
  void Load_Click();

  CoupledLists* coupling_ = nullptr;
};

}  // namespace qn7::gui
