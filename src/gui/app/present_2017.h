#pragma once
// The start form, the program's first window: its load runs the start (environment, command
// line, settings, version check, start file, data files), waits for the start panel's choice,
// makes the first project, runs it and shows the main window, which unloads the form about
// 100 ms after its first activation. The form also holds the version check's notice and log
// panel (their logic is app/version_check.h) and the message panel a project read in the start
// window's mode waits on.
//
// Until the main window is shown, a key, a mouse press or a click on the information panel only
// brings the start panel at once when it is not shown yet, and an unload asked for from elsewhere
// is refused: the start still runs inside the form. Afterwards they unload it; an unload asked
// for while the start's last steps run happens once they are done.
#include <QWidget>

#include <array>
#include <functional>
#include <string>

#include "gui/app/start_form_parts.h"
#include "runtime/types.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace qn7::gui {

class PictureBox;

inline constexpr char kStartFormName[] = "Present_2017";

// The intervals of the start form's timers (ms); tests shorten them so that nothing waits.
struct StartFormTimings {
  int TimerBase = 1000;
  int TimerShutdown = 20000;
  int TimerToEnd = 300;
  int NoInternetTimer = 1000;
};
StartFormTimings& startFormTimings();

class Present_2017 : public QWidget {
  Q_OBJECT

 public:
  explicit Present_2017(QWidget* parent = nullptr);
  ~Present_2017() override;

  // The loaded start form; nullptr when there is none.
  static Present_2017* Loaded();

  // The start (its load handler) with the program's command line. Returns once the main window
  // is shown, or after a start error was shown; ends the program (ProgramEndRequest) where the
  // start ends it.
  void Form_Load(const std::string& commandLine);

  // ---- Public variables ----
  Integer SelType = 0;
  Integer TimerBaseV = 0;
  Integer WxT = 0;
  Integer SetMode = 0;
  std::string File1N, File2N, File3N;
  std::string FileLaten;
  std::string File1F, File2F, File3F;
  Integer Go = 0;
  // The step under way, shown by the start's error message.
  Integer StartStep = 0;

  // ---- Controls ----
  PictureBox* MyFront = nullptr;
  PictureBox* Panel3D1 = nullptr;
  QLabel* VadSker = nullptr;
  QLabel* WhatWeDo = nullptr;
  QLabel* Label2Programstart_step_2 = nullptr;
  std::array<QLabel*, 2> NewVersionX{};
  QLabel* Released = nullptr;
  std::array<QLineEdit*, 7> TextIn{};
  // Elements 0 and 4 only.
  std::array<PictureBox*, 5> EnergiPic{};
  std::array<QLabel*, 5> EnergiPicSel{};
  std::array<QLabel*, 5> ImaBackg{};
  std::array<QLabel*, 1> DERST{};
  QCheckBox* DERSTCheck = nullptr;
  PictureBox* SekvesHide = nullptr;
  QPushButton* ShutDown = nullptr;
  PictureBox* Message = nullptr;
  QLabel* MessageText = nullptr;
  QPushButton* MessageOk = nullptr;
  PictureBox* NewVersionSquar = nullptr;
  std::array<QLabel*, 2> Label4{};
  QPushButton* Mer_information_Command = nullptr;
  QPushButton* UppdateDO = nullptr;
  PictureBox* MerInfo_Panel = nullptr;
  QComboBox* MerInfo_Combo = nullptr;
  QLabel* MerInfo_Label = nullptr;
  QPushButton* MerInfo_Avbryt_Command = nullptr;
  QTimer* TimerBase = nullptr;
  QTimer* TimerShutdown = nullptr;
  QTimer* TimerToEnd = nullptr;
  QTimer* NoInternetTimer = nullptr;

  // ---- Methods and handlers ----
  void Form_Activate();
  void Form_KeyDown();
  void Form_MouseDown();
  void Form_Unload(Integer Cancel = 0);
  void MyFront_Click();
  void DrawDara(Integer Index);
  void visaAllDara(Integer Index);
  void TextIn_Click(Integer Index);
  void TextIn_MouseMove(Integer Index);
  void ImaBackg_Click(Integer Index);
  void EnergiPic_Click(Integer Index);
  void ShutDown_Click();
  void Panel3D1_Click();
  void MessageOk_Click();
  void TimerBase_Timer();
  void TimerShutdown_Timer();
  void TimerToEnd_Timer();
  void File_load_Click();
  // The message panel: shown with Go 0, acknowledged by "Ok" or TimerShutdown.
  void ShowMessageAndWait();
  void CheckAndUpdate();

  // True once the start has shown the main window: from then on the form may be unloaded.
  bool MainWindowShown() const { return mainWindowShown_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void LayOut();
  void ShowVersionCaption();
  void ReadStartFile();
  void ShrinkSplash();
  void WaitForChoice();
  void ShowMainWindow();
  // Lets window events run until `done`; a program end asked for meanwhile ends the start.
  void WaitUntil(const std::function<bool()>& done);
  void Wake();
  void Pump();

  Integer BackupCount = 0;
  Integer RestoreKind = 1;
  bool mainWindowShown_ = false;
  bool sequenceRunning_ = false;
  bool unloadPending_ = false;
  start_form_parts::StartWait wait_;
};

}  // namespace qn7::gui
