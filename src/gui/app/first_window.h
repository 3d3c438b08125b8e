#pragma once
// The first-start window FirstWindow: where the program works (its root folder), whether that
// folder becomes the program's registered place, and the language of the start-up texts. Shown
// without blocking; the settings start-up waits for its answer (InstallFirstWindow).
#include <QWidget>

#include <array>
#include <string>

#include "settings/first_window.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qn7 {
class ProgramSettings;
}

namespace qn7::gui {

class FlagPicture;

class FirstWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FirstWindow(ProgramSettings& settings, QWidget* parent = nullptr);
  ~FirstWindow() override;

  // The open window, if any.
  static FirstWindow* Loaded();
  // Shows the window for the request and waits for its answer; "End program" ends the program.
  static FirstWindowAnswer Ask(const FirstWindowRequest& request);

  std::string StatusString = "Start";

  QFrame* DefaultWindow = nullptr;
  std::array<QLabel*, 2> DefaultWindowInfo{};
  QPushButton* DefaultWindowOk = nullptr;
  QPushButton* DefaultWindowNo = nullptr;
  std::array<FlagPicture*, 2> flag{};
  std::array<QFrame*, 2> SelectLanguage{};
  QLabel* ResultL = nullptr;
  QLineEdit* RootDir = nullptr;
  QPushButton* Change = nullptr;
  QPushButton* Change_to_standard = nullptr;
  QCheckBox* DefaultCheck = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* ends = nullptr;
  QFrame* Panel3D1 = nullptr;
  QPushButton* EndProgram = nullptr;
  QFrame* ChangeWindow = nullptr;
  QLineEdit* ShowDrive = nullptr;
  QListWidget* ShowDir = nullptr;
  QLabel* DriveL = nullptr;
  QLabel* DirL = nullptr;
  QPushButton* ChangeWindowOk = nullptr;
  QFrame* NetAdress = nullptr;
  QPushButton* confirm = nullptr;
  QLabel* confirmInfo = nullptr;

  // The folder the folder list shows.
  std::string ShowDirPath() const;
  bool EndRequested() const { return endRequested_; }

  void Form_Load();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void flag_Click(int index);
  void RootDir_Change();
  void ShowDrive_KeyUp();
  void confirm_Click();
  bool PointFolderList(const std::string& folder);

  ProgramSettings& settings_;
  std::string showDirPath_;
  bool endRequested_ = false;
};

// Makes the settings start-up ask with this window at a first start.
void InstallFirstWindow();

}  // namespace qn7::gui
