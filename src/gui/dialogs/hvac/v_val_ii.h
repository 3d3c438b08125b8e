#pragma once
// The climate-control system dialog V_VAL_II ("Klimathållningssystem") of the input version 2017:
// the workday column above, the holiday column below it, the power-limit panels to the right and
// the button bar at the bottom, which covers the holiday column while the form is low. The
// window only holds the named controls and sends their events to its core
// (dialogs/hvac/v_val_ii_dialog.h), which works on them through form access over this window and
// reaches the window's side through VValIIHost.
//
// The window is made on first use and kept for the whole run, so the core's memories carry over:
// closing runs Form_Unload and hides it; the next showing puts every control back as designed
// and runs Form_Load and Form_Activate again.
#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/hvac/v_val_ii_dialog.h"
#include "gui/common/ranged_boxes.h"

class QEvent;

namespace qn7::gui {

class QtFormAccess;
struct VValIIDesign;

class V_VAL_II : public QDialog, public VValIIHost {
  Q_OBJECT

 public:
  // The window as designed, not loaded: ShowModeless makes the one the program uses.
  explicit V_VAL_II(QWidget* parent = nullptr);
  ~V_VAL_II() override;

  // Loads and shows the window made once for the run (made now on first use), modeless; an open
  // one is brought to the front.
  static V_VAL_II* ShowModeless();
  // The window while it is loaded (shown); nullptr while it is closed.
  static V_VAL_II* Loaded();
  // The window kept for the run, loaded or not; nullptr before the first use.
  static V_VAL_II* Made();

  VValIIDialog& Dialog() { return *dialog_; }
  bool IsLoaded() const { return loaded_; }

  // Sees every event before the core does (the window tests watch the events through it).
  using EventTap = std::function<void(const std::string& control, int index, const std::string& event)>;
  void SetEventTap(EventTap tap) { tap_ = std::move(tap); }

  // ---- VValIIHost
  void Unload() override;
  void ShowVCav(const SystemSettingsOpening& opening, const std::string& sender) override;
  void ShowWindowOpening() override;
  void OpenVentDialog() override;
  void SetFormWidth(int twips) override;
  void SetFormHeight(int twips) override;
  void SetButtonBarTop(int twips) override;
  void SetEnabled(bool enabled) override;
  void LockMainWindow(bool lock) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Escape closes as the close box does.
  void reject() override;

 private:
  void Build();
  void Wire();
  // Every control back as designed, without an event reaching the core.
  void PutBackAsDesigned();
  void Load();
  void Fire(const std::string& control, int index, const char* event);
  void FireOf(QObject* control, const char* event);
  // The OK's refusal of a shown indoor temperature or coil power limit that is no number in its
  // range, before the core reads any.
  bool ValuesInRange();
  // The shown boxes whose figures the OK reads, each named as its row reads.
  std::vector<RangedBox> RangedBoxesShown();
  // OK stays pressable while a shown box holds a figure outside its range, so that it names it.
  void KeepOkForARefusal();

  std::unique_ptr<VValIIDesign> design_;
  std::unique_ptr<QtFormAccess> form_;
  std::unique_ptr<VValIIDialog> dialog_;
  EventTap tap_;
  bool loaded_ = false;
  // Set while the window puts its controls back: their signals are not the user's or the core's.
  bool quiet_ = false;
  // The pointer last entered a control (its background no longer sends on its own).
  QObject* hovered_ = nullptr;
  // A click on an option button that did not change it still clicks it.
  QObject* pressedOption_ = nullptr;
  bool optionToggled_ = false;
};

}  // namespace qn7::gui
