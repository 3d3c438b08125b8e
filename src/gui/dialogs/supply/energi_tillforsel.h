#pragma once
// The heat supply window, one class in two roles: EnergiTillforsel (six tabs, Apply, the
// heating-factor map and the system-temperature diagram; modal from the main menu's
// MNU_HeatGeneration_old) and EnergiTillforsel_2 (eight tabs with "Driftbegränsningar" and
// "Tidsstyrning"; modal from MNU_HeatGeneration). The window holds the
// named controls, sends their events to its core (dialogs/supply/heat_supply_dialog.h), which
// works on them through form access over this window, and is the core's HeatSupplyHost.
//
// One window per role is made on first use and kept for the whole run, so that the dialog's
// state outlives each showing: closing runs the unload and hides it; the next showing puts every
// control back as designed and loads again.
#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/supply/heat_supply_dialog.h"

class QEvent;
class QMenu;
class QTimer;

namespace qn7::gui {

class QtTranslatableForm;
struct EnergiTillforselDesignState;

class EnergiTillforsel : public QDialog, public HeatSupplyHost {
  Q_OBJECT

 public:
  // The window as designed, not loaded.
  EnergiTillforsel(HeatSupplyRole role, QWidget* parent = nullptr);
  ~EnergiTillforsel() override;

  // Loads the role's window (made now on first use) and shows it modally: returns when it has
  // closed.
  static void ShowModal(HeatSupplyRole role);
  // ShowModal's opening: loads the window and shows it modal to the whole program, without the
  // wait; an open one is brought to the front. nullptr when its load closed it again.
  static EnergiTillforsel* OpenModal(HeatSupplyRole role);
  // The role's window while it is loaded; nullptr while it is closed.
  static EnergiTillforsel* Loaded(HeatSupplyRole role);
  // The role's window, loaded or not; nullptr before its first use.
  static EnergiTillforsel* Made(HeatSupplyRole role);

  HeatSupplyRole Role() const { return role_; }
  HeatSupplyDialog& Dialog() { return *dialog_; }
  QtTranslatableForm& Form() { return *form_; }
  bool IsLoaded() const { return loaded_; }
  // The last pointer position over a picture, in the picture's own scale.
  double MouseX() const { return mouseX_; }
  double MouseY() const { return mouseY_; }

  // Sees every event before the core does (the window tests watch the events through it); an
  // event it answers true for does not reach the core.
  using EventTap = std::function<bool(const std::string& control, int index, const std::string& event)>;
  void SetEventTap(EventTap tap) { tap_ = std::move(tap); }

  // ---- HeatSupplyHost
  void Unload() override;
  void SetMainPointer(int pointer) override;
  void SetFocus(const std::string& control, int index) override;
  void SelectBox(const std::string& control, int index) override;
  bool ShowTimeControl(const PrimärEnergiUnits& unit) override;
  bool CanShowMaxPowerFromFluid() const override;
  void ShowCalculateMaxPowerFromFluid() override;
  Canvas* PictureCalCanvas() override;
  Canvas* HeatPumpPicture(const std::string& name) override;
  Canvas* PictureCanvas(const std::string& name) override;
  void EnableTestPanelTimer(bool on) override;
  void ShowCollectorHorizon(bool simplified) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Escape and the close box close as Cancel's unload does: nothing is stored.
  void reject() override;

 private:
  void Build();
  void BuildMenu();
  void Wire();
  void WireButton(QWidget* w);
  void PutBackAsDesigned();
  void Load();
  void FitOverPanels();
  // A unit of more rows (a heat pump, a collector) makes the layout grow the window: beyond its
  // screen, the window is fitted to it again, its buttons in sight.
  void RefitWhenOutgrown();
  void Fire(const std::string& control, int index, const char* event);
  void FireOf(QObject* control, const char* event);

  HeatSupplyRole role_;
  std::unique_ptr<EnergiTillforselDesignState> design_;
  std::unique_ptr<QtTranslatableForm> form_;
  std::unique_ptr<HeatSupplyDialog> dialog_;
  EventTap tap_;
  bool loaded_ = false;
  // Set while the window puts its controls back: their signals are neither the user's nor the core's.
  bool quiet_ = false;
  // The check box or option button the mouse or a key is pressing: its click is sent after its
  // mouse-up, as the classic controls send them.
  QObject* pressed_ = nullptr;
  bool pressedToggled_ = false;
  bool refitPosted_ = false;
  // The chosen row of the list the mouse is pressed on, before the press.
  int rowAtPress_ = -1;
  double mouseX_ = 0;
  double mouseY_ = 0;
};

// The main window's two menu commands: the project's own heat supply, modal.
void MNU_HeatGeneration_old_Click();
void MNU_HeatGeneration_Click();
void RegisterHeatSupplyMenuCommands();

}  // namespace qn7::gui
