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

class QComboBox;
class QLabel;
class QPushButton;

namespace qn7::gui {


inline constexpr char kStartFormName[] = "Present_2017";

// The controls, variables and handlers both editions share are StartFormBase's; here what this
// edition has of its own.
class Present_2017 : public start_form_parts::StartFormBase {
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

  // ---- Controls ----
  QLabel* WhatWeDo = nullptr;
  std::array<QLabel*, 5> EnergiPicSel{};
  std::array<QLabel*, 2> Label4{};
  // Removes the App Paths registrations the older program files left.
  QPushButton* DeleteReg = nullptr;
  QPushButton* Mer_information_Command = nullptr;
  PictureBox* MerInfo_Panel = nullptr;
  QComboBox* MerInfo_Combo = nullptr;
  QLabel* MerInfo_Label = nullptr;
  QPushButton* MerInfo_Avbryt_Command = nullptr;

  // ---- Methods and handlers ----
  void Form_Unload(Integer Cancel = 0) override;
  // The message panel: shown with Go 0, acknowledged by "Ok" or TimerShutdown.
  void ShowMessageAndWait();
  void CheckAndUpdate();

 private:
  void BuildControls();
  void ShowVersionCaption() override;
  void ReadStartFile();
  void WaitForChoice();
  // Lets window events run until `done`; a program end asked for meanwhile ends the start.
  void WaitUntil(const std::function<bool()>& done);
  void Wake();
  void Pump();
};

}  // namespace qn7::gui
