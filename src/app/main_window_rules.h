#pragma once
// What the main window decides about its menu items, apart from the window: which items are
// shown, enabled and captioned at each activation (from a handful of flags of the program and the
// project), the lock of the main menus while the mode window waits, and the greying of items whose
// command no subsystem has registered yet. Everything works on the window through form access.
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;
struct MainMenuItem;

// What the activation reads of the program and the project.
struct MainWindowFlags {
  bool ShowAllMenus = false;
  bool AdvancedInput = false;
  bool ClimateStaFile = false;   // the climate has its temperature-distribution file
  bool ClimateHumFile = false;   // the climate has its humidity file
  bool DetaljedTemp = false;     // the climate has detailed temperatures
  bool IsDeveloperMachine = false;
  Integer ProductionUnits = 0;   // heat-production units of the heat supply
  bool ShowSolaecellExist = false;  // one of them is of the solar-cell kind
};

// The flags of the current program and project.
MainWindowFlags CurrentMainWindowFlags();

// One item's state; an empty optional or caption leaves that property as it is.
// Every member has an initializer, so a rule names only what it sets.
struct MenuRule {
  std::string_view item{};
  int index = -1;
  std::optional<bool> visible{};
  std::optional<bool> enabled{};
  std::string_view caption{};
};

// The rules applied before the activation re-captions the menus, in their order.
std::vector<MenuRule> MenuRulesBeforeCaptions(const MainWindowFlags& flags);
// The rules applied after it (they carry captions of their own), in their order.
std::vector<MenuRule> MenuRulesAfterCaptions(const MainWindowFlags& flags);
// Applies the rules; an item the window lacks is skipped.
void ApplyMenuRules(FormAccess& window, const std::vector<MenuRule>& rules);

// The language text that tells why an item is greyed: its command is not available yet.
inline constexpr Integer kMenuNotAvailableText = 9780;
// Greys every command item of the menu tree that has no registered command and is not inert by
// design; items that have one keep their state. The greyed items, for the window to give them
// the tool tip of kMenuNotAvailableText (a menu item has no tool tip of its own in form access).
std::vector<const MainMenuItem*> DisableItemsWithoutCommand(FormAccess& window);

// What other subsystems do at the main window's activation; an empty entry is skipped.
struct MainWindowHooks {
  // Shows the undo item while the copy from before the last run exists (first of all).
  std::function<void(FormAccess& window)> ShowRestorePos;
  // Arranges the export items (after the recent files).
  std::function<void(FormAccess& window)> SetExportMenu;
};
MainWindowHooks& mainWindowHooks();

// The menus LOCKME greys and UNLOCKME restores, in this order.
inline constexpr std::array<std::string_view, 10> kLockedMainMenus = {
    "mnuFile", "MNUEdit", "MNUFile_id", "MNUEKOHead", "MNUEDit_m15",
    "MNULoc",  "MNUBuilding", "MNUData", "MNUHelp", "Menu_SetLanguageTexts"};

// The main window's own lock of its menus. Not counted: a second lock saves the already greyed
// states, so one unlock after two locks leaves the menus greyed.
class MainMenuLock {
 public:
  void LOCKME(FormAccess& window);
  void UNLOCKME(FormAccess& window);

 private:
  std::array<bool, kLockedMainMenus.size()> MenuLockState{};
};

}  // namespace qn7
