#pragma once
// The window AutoCalc: while it runs it looks once a second into an input folder, calculates one
// project file found there in a project of its own, logs it and moves it into a dated folder under
// the output folder. The open project is never replaced.
#include <filesystem>

#include "economy/batch/watched_folder.h"
#include "gui/platform/form_window.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class QFrame;

namespace qn7::gui {

class DirListBox;
class DriveListBox;
class FileListBox;

class AutoCalc : public FormWindow<AutoCalc> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit AutoCalc(QWidget* parent = nullptr);
  ~AutoCalc() override;
  // From the test window: the result window unloaded, this window loaded and maximised.
  static AutoCalc* OpenMaximised();

  void GoButton_Click();
  void HaltButton_Click();
  void ExitButton_Click();
  void Control_Click();
  void OkButton_Click();
  void CancelButton_Click();
  void MakeInDir_Click();
  void MakeOutDir_Click();
  // One look into the input folder (the timer's tick).
  void CheckForInfilesTimer_Timer();
  void Form_Activate();
  // The clock of the ticks; the platform's by default.
  std::function<Date()> Clock;

  QLabel *PlaceForInfiles = nullptr, *PlaceForOutfiles = nullptr;
  FileListBox *InFiles = nullptr, *OutFiles = nullptr;
  QListWidget* LoggList = nullptr;
  std::array<QLabel*, 3> RunningMode{};
  std::array<QLabel*, 2> Activity{};
  QPushButton *GoButton = nullptr, *HaltButton = nullptr, *ExitButton = nullptr, *Control = nullptr;
  QTimer* CheckForInfilesTimer = nullptr;
  QFrame* ControlPanel = nullptr;
  DriveListBox *InDrive = nullptr, *OutDrive = nullptr;
  DirListBox *InDir = nullptr, *OutDir = nullptr;
  QLineEdit *PlaceForInfilesIn = nullptr, *PlaceForOutfilesIn = nullptr;
  QPushButton *Settin = nullptr, *Settout = nullptr, *MakeInDirB = nullptr, *MakeOutDirB = nullptr;
  QPushButton *OkButton = nullptr, *CancelButton = nullptr;

  // The folders in use.
  std::filesystem::path InFolder() const;
  std::filesystem::path OutFolder() const;

 protected:
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void Form_Load();
  void Form_Unload();
  void SetState(int state);
  void LayOut();
  bool laidOut_ = false;
  bool activated_ = false;
  WatchedFolder watched_;
};

}  // namespace qn7::gui
