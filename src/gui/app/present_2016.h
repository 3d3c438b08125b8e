#pragma once
// The older start form. Its load runs the whole start as the start form Present_2017 does, over
// the same start services (environment, command line, settings, start file, first project, runs):
// it checks for a newer release, offers its start menu of type buildings and recent projects,
// waits for the choice, makes the first project, runs it four times and shows the main window.
// No window opens it; a build that starts with it uses its load as its start.
//
// While the start waits in the form, a key, a press or a click on the start panel does nothing
// and an unload asked for from elsewhere is refused; once the main window is shown they unload
// the form.
#include <QWidget>

#include <array>
#include <functional>
#include <string>

#include "gui/app/start_form_parts.h"
#include "runtime/date.h"
#include "runtime/types.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace qn7::gui {

class PictureBox;

inline constexpr char kOlderStartFormName[] = "Present_2016";

class Present_2016 : public QWidget {
  Q_OBJECT

 public:
  explicit Present_2016(QWidget* parent = nullptr);
  ~Present_2016() override;

  // The loaded older start form; nullptr when there is none.
  static Present_2016* Loaded();

  // The start with the program's command line. Returns once the main window is shown, or after a
  // start error was shown; ends the program (ProgramEndRequest) where the start ends it.
  void Form_Load(const std::string& commandLine);

  // ---- Public variables ----
  // 0 while the menu waits; 2 after a choice or with a command-line project; 3 SetChoiceOther.
  Integer SelType = 0;
  Integer TimerBaseV = 0;
  Integer WxT = 0;
  Integer SetMode = 0;
  std::string File1N, File2N, File3N;
  std::string File1F, File2F, File3F;
  std::string FileLaten;
  std::string UpdateText;
  Integer Go = 0;
  // Set by the timer "Timer", read by nothing.
  Integer TimerFlag = 0;
  Integer StartStep = 0;

  // ---- Controls ----
  PictureBox* MyFront = nullptr;
  PictureBox* Panel3D1 = nullptr;
  QLabel* VadSker = nullptr;
  QLabel* Label2Programstart_step_2 = nullptr;
  std::array<QLabel*, 2> NewVersionX{};
  QLabel* Released = nullptr;
  std::array<QLineEdit*, 7> TextIn{};
  // Elements 0 and 4 only.
  std::array<PictureBox*, 5> EnergiPic{};
  std::array<QLabel*, 5> ImaBackg{};
  std::array<QLabel*, 1> DERST{};
  QCheckBox* DERSTCheck = nullptr;
  PictureBox* SekvesHide = nullptr;
  QPushButton* ShutDown = nullptr;
  QPushButton* DeleteReg = nullptr;
  // The work-mode lamp: element 1 only.
  std::array<PictureBox*, 2> pip{};
  PictureBox* Message = nullptr;
  QLabel* MessageText = nullptr;
  QPushButton* MessageOk = nullptr;
  PictureBox* NewVersionSquar = nullptr;
  PictureBox* Picture2 = nullptr;
  // 0 and 1 in NewVersionSquar, 2 and 3 in Picture2.
  std::array<QLabel*, 4> Label4{};
  QPushButton* UppdateDO = nullptr;
  QPushButton* Updateto2018 = nullptr;
  QTimer* Timer = nullptr;
  QTimer* TimerBase = nullptr;
  QTimer* TimerShutdown = nullptr;
  QTimer* TimerToEnd = nullptr;
  QTimer* NoInternetTimer = nullptr;

  // ---- Methods and handlers ----
  void Form_Activate();
  void Form_KeyDown();
  void Form_MouseDown();
  void Form_Unload(Integer Cancel = 0);
  void Panel3D1_Click();
  void VadSker_Click();
  void MyFront_Click();
  void DrawDara(Integer Index);
  void visaAllDara(Integer Index);
  void TextIn_Click(Integer Index);
  void TextIn_MouseMove(Integer Index);
  void EnergiPic_Click(Integer Index);
  void ImaBackg_Click(Integer Index);
  void MessageOk_Click();
  void ShutDown_Click();
  void DeleteReg_Click();
  void Timer_Timer();
  void TimerBase_Timer();
  void TimerShutdown_Timer();
  void TimerToEnd_Timer();
  void File_load_Click();
  void CheckAndUpdate();
  static Long HourRes(Date moment);
  void UppdateDO_Click();
  void Updateto2018_Click();
  void NoInternetTimer_Timer();
  void SetChoiceOther();
  void OpenLastProject();
  // The codes of the text's first four characters joined by ".".
  static std::string IpText(const std::string& text);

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
  void ShowWorkMode();
  void ReadStartFile();
  void ShrinkSplash();
  void WaitForChoice();
  void ShowMainWindow();
  // The start under way in the form, before the main window is shown.
  bool StartWaits() const { return sequenceRunning_ && !mainWindowShown_; }

  Integer BackupCount = 0;
  Integer RestoreKind = 1;
  bool mainWindowShown_ = false;
  bool sequenceRunning_ = false;
  bool unloadPending_ = false;
  bool deleteRefused_ = false;
  start_form_parts::StartWait wait_;
};

}  // namespace qn7::gui
