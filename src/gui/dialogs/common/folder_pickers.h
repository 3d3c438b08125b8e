#pragma once
// The two folder pickers, each a drive, a folder and a file list: Filesearch makes the chosen
// folder the climate folder, FileFetcher shows a folder chosen with a mask for a named request.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <string>

namespace qn7::gui {

class DirListBox;
class DriveListBox;
class FileListBox;

class Filesearch : public QWidget {
  Q_OBJECT

 public:
  explicit Filesearch(QWidget* parent = nullptr);

  DriveListBox* Drivex = nullptr;
  DirListBox* Dirx = nullptr;
  FileListBox* Filex = nullptr;
  QLineEdit* Filter = nullptr;
  QLineEdit* Mode = nullptr;
  QPushButton* okbutt = nullptr;
  QPushButton* New = nullptr;
  QPushButton* slutabutt = nullptr;
  QLabel* InfoText = nullptr;
  QLabel* disknamn = nullptr;
  QLabel* bibnamn = nullptr;
  QLabel* filtext = nullptr;
  QLabel* Res = nullptr;

  void Dirx_Change();
  void okbutt_Click();
  void New_Click();
  void slutabutt_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Form_Load();
  void RefreshCaptions();
  bool loaded_ = false;
};

class FileFetcher : public QWidget {
  Q_OBJECT

 public:
  explicit FileFetcher(QWidget* parent = nullptr);

  DriveListBox* Drive = nullptr;
  DirListBox* Dir = nullptr;
  FileListBox* FileList = nullptr;
  QLineEdit* mask = nullptr;
  QLineEdit* OutPuts = nullptr;
  QLineEdit* Inputs = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;

  void mask_Change();
  void ok_Click();
};

}  // namespace qn7::gui
