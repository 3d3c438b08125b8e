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
#include <string>

#include "gui/app/start_form_parts.h"
#include "runtime/date.h"
#include "runtime/types.h"

class QLabel;
class QPushButton;
class QTimer;

namespace qn7::gui {


inline constexpr char kOlderStartFormName[] = "Present_2016";

// The controls, variables and handlers both editions share are StartFormBase's; here what this
// edition has of its own.
class Present_2016 : public start_form_parts::StartFormBase {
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
  std::string UpdateText;
  // Set by the timer "Timer", read by nothing.
  Integer TimerFlag = 0;

  // ---- Controls ----
  QPushButton* DeleteReg = nullptr;
  // The work-mode lamp: element 1 only.
  std::array<PictureBox*, 2> pip{};
  PictureBox* Picture2 = nullptr;
  // 0 and 1 in NewVersionSquar, 2 and 3 in Picture2.
  std::array<QLabel*, 4> Label4{};
  QPushButton* Updateto2018 = nullptr;
  QTimer* Timer = nullptr;

  // ---- Methods and handlers ----
  void Form_Unload(Integer Cancel = 0) override;
  void VadSker_Click();
  void DeleteReg_Click();
  void Timer_Timer();
  void CheckAndUpdate();
  static Long HourRes(Date moment);
  void UppdateDO_Click();
  void Updateto2018_Click();
  void NoInternetTimer_Timer();
  // The codes of the text's first four characters joined by ".".
  static std::string IpText(const std::string& text);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void ShowVersionCaption() override;
  void ShowWorkMode();
  void WaitForChoice();

  bool deleteRefused_ = false;
};

}  // namespace qn7::gui
