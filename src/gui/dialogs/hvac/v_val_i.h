#pragma once
// The climate-control system window V_VAL_I ("Klimathållningssystem") of the ventilation input
// versions before 2017. The window names its controls as the dialog does and sends their events
// to the dialog (dialogs/hvac/v_val_i_dialog.h), which does all the work through the window's
// form access and through the window side it implements here. The program makes the window
// hidden at its start (VentForm) and keeps it for the whole run: each showing puts the controls
// back as designed and loads anew, closing hides it.
#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/hvac/v_val_i_dialog.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

namespace qn7::gui {

class QtFormAccess;

// The windows the ventilation dialogs reach that are installed by others; an entry not installed
// is empty.
struct VentDialogWindows {
  // The chooser (Fixit) for a temperature conflict: the question and the five answers (the fourth
  // hidden when empty); the index of the answer chosen, -1 when closed without one.
  std::function<int(const std::string& question, const std::array<std::string, 5>& answers)> Fixit;
};
VentDialogWindows& ventDialogWindows();

class V_VAL_I : public QDialog, private VValIHost {
  Q_OBJECT

 public:
  explicit V_VAL_I(QWidget* parent = nullptr);
  ~V_VAL_I() override;

  // The window held in VentForm; made (hidden) and kept there when there is none.
  static V_VAL_I* VentFormWindow();
  // The window while it is made; nullptr otherwise.
  static V_VAL_I* Loaded();
  // What the ventilation menu shows for the versions before 2017: the controls as designed, the
  // load, the window modeless and its activation. An open window is brought to the front.
  static V_VAL_I* ShowModeless();

  VValIDialog& Dialog() { return *dialog_; }
  // Shown and loaded (between the load and the unload).
  bool IsLoaded() const { return loaded_; }

  // ---- The controls, by the dialog's names.
  std::array<QRadioButton*, 6> SYSTEMVAL{};
  QPushButton* WorkMode = nullptr;  // WorkMode(0)
  std::array<QPushButton*, 11> hlp{};
  // tvarde(0, 1, 2) by day, (10, 11, 12) by night; the other indexes do not exist.
  std::array<QLineEdit*, 13> tvarde{};
  std::array<QLabel*, 3> so{};
  QLabel* text6 = nullptr;  // text(6)
  QLabel* SetLabel = nullptr;
  QLabel* MaxLabel = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QCheckBox* heaton = nullptr;
  QCheckBox* coolon = nullptr;
  std::array<QRadioButton*, 2> Setpoint_on{};
  QLineEdit* komcool0 = nullptr;  // komcool(0)
  QLineEdit* komcool3 = nullptr;  // komcool(3)
  QLabel* Komtext1 = nullptr;     // Komtext(1)
  QLabel* Komtext6 = nullptr;     // Komtext(6)
  std::array<QLabel*, 5> sorttext{};
  std::array<QRadioButton*, 2> sort{};
  QCheckBox* HeatLimit = nullptr;
  QCheckBox* AuxCool = nullptr;
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QGroupBox* Frame3 = nullptr;
  QGroupBox* Frame4 = nullptr;
  QGroupBox* komframe = nullptr;
  std::array<QLabel*, 3> Label2{};
  QLabel* dimcool = nullptr;
  QLabel* dimheat = nullptr;
  QLabel* ventcool = nullptr;
  QFrame* BEN_Picture = nullptr;
  QLabel* BenLabel = nullptr;
  QCheckBox* Sollast = nullptr;
  QPushButton* extrem_knapp = nullptr;
  QFrame* HelgVar = nullptr;
  QLabel* HelgVarL = nullptr;
  std::array<QPushButton*, 2> Week{};
  QCheckBox* workholi = nullptr;
  std::array<QPushButton*, 2> Adm{};
  QListWidget* SystemFromFile = nullptr;  // SystemFromFile(0)
  QFrame* FrameOfWarning = nullptr;
  QLabel* FrameOfWarning_Label = nullptr;
  QTimer* Timer1 = nullptr;
  // Command_2018(1) "2018" and (2) "2018 II"; element 0 does not exist.
  std::array<QPushButton*, 3> Command_2018{};
  QPushButton* OK = nullptr;
  QPushButton* Cancel = nullptr;
  QPushButton* ChPara = nullptr;
  QLineEdit* Indata = nullptr;
  std::array<QLabel*, 2> SystemInfo{};

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void Build();
  void Connect();
  // Every control as it was made: captions, texts, ticks, visibility, enabled, colours.
  void KeepDesign();
  void RestoreDesign();
  // The captions without a text number in the language in use.
  void ShowCaptionsInLanguage();
  // The event to the dialog, while the window is loaded.
  void Fire(const std::string& control, int index, const char* event);
  void FireOf(QObject* control, const char* event);
  // The OK's refusal of an indoor temperature that is no number in its range, before the dialog
  // reads any.
  bool TemperaturesInRange();
  void Show();
  void Activate();

  // ---- The window side of the dialog.
  void Unload() override;
  void ShowVCav(const SystemSettingsOpening& opening) override;
  void ShowWindowOpening() override;
  void OpenVentDialog() override;
  void StartWarningTimer() override;
  int Choose(const std::string& question, const std::array<std::string, 5>& answers) override;
  void SetEnabled(bool enabled) override;
  void LockMainWindow(bool lock) override;
  void CenterInMainWindow(int widthTwips, int heightTwips) override;

  struct DesignState;
  std::vector<DesignState> design_;
  std::unique_ptr<QtFormAccess> form_;
  std::unique_ptr<VValIDialog> dialog_;
  bool loaded_ = false;
  // A later activation (the user back from another window) runs the dialog's activation again.
  bool deactivated_ = false;
  int firing_ = 0;
  // Anything the user did since the load: what the load derives would otherwise be stored by an
  // OK the user gave without a change, and change the project.
  bool userActed_ = false;
  bool heatingTyped_ = false;  // the shown-only heating power was typed in
  // Placed once per opening: coming back from a message or a sub-window keeps the window where it
  // is, so that the next click lands on the box the user aimed at.
  bool placed_ = false;
};

// The ventilation command by the input version: V_VAL_II (2017), VENT_2017 (2018), else V_VAL_I.
void ShowVentDialog();
// The main window's items MNUVkv, mnuLoad_Vent and mnu_SaveVent.
void RegisterVentMenuCommands();

}  // namespace qn7::gui
