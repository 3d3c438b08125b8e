#pragma once
// StartSelectFile: the window that replaces a data file the program cannot find. The data-file
// finder fills it and waits; the window answers through the settings' answer slots (the code,
// the folder, the file, the use-as-default box) and opens no file itself.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <string>

#include "gui/app/flag_picture.h"
#include "platform/missing_file_dialog.h"
#include "runtime/types.h"

namespace qn7::gui {

class FileListBox;

class StartSelectFile : public QWidget {
  Q_OBJECT

 public:
  explicit StartSelectFile(QWidget* parent = nullptr);
  ~StartSelectFile() override;

  // The finder's filling before the window is shown.
  void Fill(const MissingFileRequest& request);

  // The refresh of the list with its preselection.
  void veka();

  QLabel* FileNameT = nullptr;
  QLabel* Missing_file_for = nullptr;
  QLabel* Descript = nullptr;
  QWidget* Picture1 = nullptr;
  QLineEdit* DirPath = nullptr;
  QLabel* Standard_plats_för_filer = nullptr;
  QLabel* SELECT_FILE = nullptr;
  FileListBox* File1 = nullptr;
  QLabel* Dirnamn = nullptr;
  QCheckBox* Use_this_as_the_default_directory = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Change = nullptr;
  QPushButton* Skip_this_search_Run_QN7_without_the_file = nullptr;
  QPushButton* end_program = nullptr;
  QPushButton* reset = nullptr;
  QPushButton* Reset_All = nullptr;
  std::array<FlagPicture*, 3> flag{};
  QLabel* Label3 = nullptr;

  void DirPath_Change();
  void File1_Click(int row);
  void Change_Click();
  void ok_Click();
  void Skip_Click();
  void end_program_Click();
  void reset_Click();
  void Reset_All_Click();

 signals:
  // The answer code left "¤seek", or the window went.
  void Answered();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Activate();
  void Form_Unload();
  void Answer(const char* code);

  std::string dialogTitle_;
  std::string dialogFilter_;
  bool activated_ = false;
  bool unloaded_ = false;
};

// Installs the window as the data-file finder's missing-file window.
void InstallMissingFileWindow();

}  // namespace qn7::gui
