#pragma once
// The three folder pickers, each a drive, a folder and a file list: DirSelect hands the chosen
// folder to the window that asked, Filesearch makes it the climate folder, FileFetcher shows a
// folder chosen with a mask for a named request.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <optional>
#include <string>

namespace qn7::gui {

class DirListBox;
class DriveListBox;
class FileListBox;

class DirSelect : public QWidget {
  Q_OBJECT

 public:
  explicit DirSelect(QWidget* parent = nullptr);
  ~DirSelect() override;

  // Opens the picker at `startFolder` for `caller` (whose String property "Anser" takes the folder
  // chosen with OK) and waits: the folder, or nothing when the picker was cancelled or closed.
  static std::optional<std::string> Ask(QObject* caller, const std::string& startFolder);

  std::string Anser;
  QPointer<QObject> Caller;

  DriveListBox* Drive1 = nullptr;
  DirListBox* Dir1 = nullptr;
  FileListBox* File1 = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;

  void ok_Click();
  void cancel_Click();

 signals:
  // The picker went: `chosen` after OK, false after Cancel or its close box.
  void Finished(bool chosen);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Finish(bool chosen);
  bool finished_ = false;
};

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
