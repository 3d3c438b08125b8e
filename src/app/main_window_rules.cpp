/*
 * Decides which main menu items are shown, enabled and renamed, keeping the decision apart from
 * the window. CurrentMainWindowFlags gathers the program state into plain flags, the two MenuRules
 * functions turn flags into lists of rules, and ApplyMenuRules carries a list out on a window.
 * DisableItemsWithoutCommand then works from the menu tree and the registered commands instead of
 * the flags. MainMenuLock is separate: it turns the main menus off for a while and puts their
 * earlier states back.
 */
#include "app/main_window_rules.h"

#include <string>

#include "app/menu_commands.h"
#include "common/app_state.h"
#include "model/climate/climate_class.h"
#include "model/run/climate_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/form_access.h"
#include "settings/form_translation.h"
#include "settings/main_menu_tree.h"

namespace qn7 {

namespace {

constexpr Integer kSolarCellHeater = 14;

// Leaves `enabled` and `caption` unset, so applying the rule changes nothing but visibility.
MenuRule Show(std::string_view item, bool visible = true) { return MenuRule{.item = item, .visible = visible}; }

}  // namespace

MainWindowHooks& mainWindowHooks() {
  // Built on the first call and shared by all callers, so hooks set at registration are the ones
  // the window finds later.
  static MainWindowHooks hooks;
  return hooks;
}

MainWindowFlags CurrentMainWindowFlags() {
  MainWindowFlags flags;
  const AppState& state = appState();
  flags.ShowAllMenus = state.ShowAllMenus;
  flags.AdvancedInput = state.Pl_AdvancedInput;
  flags.IsDeveloperMachine = state.IsDeveloperMachine;
  flags.ClimateStaFile = climateTables().Kv_HasTempStatistics == 1;
  flags.ClimateHumFile = climateTables().Kv_HasHumidity == 1;
  flags.DetaljedTemp = MyClimate().DetaljedTemp;
  // Without a heat supply the unit count and the solar cell flag keep their defaults.
  if (const Primärenergi* supply = MyPrimEnergy()) {
    flags.ProductionUnits = supply->NrOfUnits;
    // Places count from 1, and HasUnit is asked before Unit because a place may be empty. With
    // three places and heater 14 at place 2, the flag becomes true.
    for (Integer place = 1; place <= supply->NrOfUnits; ++place)
      if (supply->HasUnit(place) && supply->Unit(place).Heater_Nr == kSolarCellHeater) flags.ShowSolaecellExist = true;
  }
  return flags;
}

std::vector<MenuRule> MenuRulesBeforeCaptions(const MainWindowFlags& flags) {
  std::vector<MenuRule> rules;
  // The item stays visible but greyed with fewer than two production units: one unit gives false,
  // two give true.
  rules.push_back({.item = "mnu_DistrubHeatgeneration", .visible = true, .enabled = flags.ProductionUnits >= 2});
  for (std::string_view item : {"mnutemsurf", "MNU_Construc", "MNU_Construc_Parts"}) rules.push_back(Show(item));
  // The tools of the program's own development show on a developer's machine only.
  for (std::string_view item : {"MNU_TESTNEW", "MNUHelp_debug"}) rules.push_back(Show(item, flags.IsDeveloperMachine));
  for (std::string_view item : {"mnuStandardPrint", "MNUFileExportResultat", "MNUOptionB", "Climate_1", "MNUEKOHead",
                                "MNU_buildingadministation", "MNUBuilding_m0", "mnusc11", "MNU_INdoortemp_2"})
    rules.push_back(Show(item, flags.ShowAllMenus));
  rules.push_back(Show("MNU_IndoorTempAverageShow"));
  for (std::string_view item : {"MNUTypeIndata", "MNU_FlowSun", "MNU_Total"}) rules.push_back(Show(item));
  rules.push_back(Show("mnuMonthValues", flags.ClimateStaFile));
  rules.push_back(Show("mnuHumValues", flags.ClimateHumFile));
  rules.push_back(Show("MNUEnergyBalance"));
  rules.push_back(Show("MNUEnergyBalanceMonth", flags.ClimateStaFile));
  rules.push_back(Show("MNUEnergyBalanceDay", flags.DetaljedTemp));
  rules.push_back(Show("Värmebalans"));
  rules.push_back(Show("MNUMonthLimit", flags.ClimateStaFile));
  rules.push_back(Show("MNU_FlowProfil"));
  rules.push_back(Show("MNUchg", flags.AdvancedInput));
  rules.push_back(Show("MNUViewChg", flags.AdvancedInput));
  rules.push_back(Show("Mnudetal", flags.AdvancedInput));
  // No `visible` is given here, so these items stay hidden or shown as they were.
  for (std::string_view item : {"MNUFile_load", "MNUFile_save", "MNUFile_tools"}) rules.push_back({.item = item, .enabled = true});
  // The items share one name and differ by index, 1 to 15; an index the window does not have is
  // passed over by ApplyMenuRules.
  for (int i = 1; i <= 15; ++i) rules.push_back({.item = "MNUFile_last", .index = i, .enabled = true});
  return rules;
}

std::vector<MenuRule> MenuRulesAfterCaptions(const MainWindowFlags& flags) {
  std::vector<MenuRule> rules;
  // Several rules below carry a caption in the current language, so the list has to be built again
  // after a change of language.
  const bool english = IsEnglishLanguage();
  rules.push_back({.item = "MNUData_sun",
                   .visible = flags.IsDeveloperMachine,
                   .caption = english ? "Solar radiation (INTERNAL)" : "Solinstrålning (INTERN)"});
  rules.push_back({.item = "MNUSolarcells", .visible = true, .enabled = flags.ShowSolaecellExist});
  rules.push_back(Show("mnu_dvut"));
  rules.push_back({.item = "MNUData_sens", .visible = flags.IsDeveloperMachine, .caption = english ? "Sensitivity (INTERNAL)" : "Känslighet (INTERN)"});
  for (std::string_view item : {"MNUbename", "MNU_EnergyLossis", "MNU_HeatSystem_SavePart", "MNU_HeatSystem_LoadPart",
                                "mnu_const", "MNU_OldSpecEn"})
    rules.push_back(Show(item));
  // Only the caption is set; visibility and enabling are left to others.
  rules.push_back({.item = "MNU_ImportExcel",
                   .caption = english ? "Excel import (under development)" : "Excelimport under utveckling"});
  // On other machines no rule is added at all, so the item keeps its present state instead of
  // being hidden.
  if (flags.IsDeveloperMachine)
    rules.push_back({.item = "MNU_HeatGeneration", .visible = true, .caption = english ? "2020 Heat production" : "2020 Värmeproduktion"});
  return rules;
}

void ApplyMenuRules(FormAccess& window, const std::vector<MenuRule>& rules) {
  // Rules are applied in list order, so a later rule for the same item wins.
  for (const MenuRule& rule : rules) {
    const ControlId id(rule.item, rule.index);
    // A rule may name an item this window lacks; it is skipped without an error.
    if (!window.HasControl(id)) continue;
    // An unset value means "leave alone", which differs from false; an empty caption likewise
    // keeps the present text.
    if (rule.visible) window.SetVisible(id, *rule.visible);
    if (rule.enabled) window.SetEnabled(id, *rule.enabled);
    if (!rule.caption.empty()) window.SetCaption(id, std::string(rule.caption));
  }
}

std::vector<const MainMenuItem*> DisableItemsWithoutCommand(FormAccess& window) {
  std::vector<const MainMenuItem*> greyed;
  for (const MainMenuItem& item : MainMenuTree()) {
    if (item.kind != MenuItemKind::Command || item.inert) continue;
    // Commands must be registered before this runs, or their items would be greyed too.
    if (FindMenuCommand(MenuCommandName(item)) != nullptr) continue;
    const ControlId id(item.name, item.index);
    if (!window.HasControl(id)) continue;
    window.SetEnabled(id, false);
    // The pointers refer to the tree's entries, not to copies, and are valid only as long as the
    // tree is.
    greyed.push_back(&item);
  }
  return greyed;
}

void MainMenuLock::LOCKME(FormAccess& window) {
  // All states are read before any menu is disabled. A second LOCKME before UNLOCKME would store
  // the disabled states, so the calls must come in pairs.
  for (std::size_t i = 0; i < kLockedMainMenus.size(); ++i) MenuLockState[i] = window.Enabled(std::string(kLockedMainMenus[i]));
  for (std::string_view menu : kLockedMainMenus) window.SetEnabled(std::string(menu), false);
}

void MainMenuLock::UNLOCKME(FormAccess& window) {
  // Restores the stored state rather than enabling outright: a menu that was off before LOCKME
  // stays off.
  for (std::size_t i = 0; i < kLockedMainMenus.size(); ++i) window.SetEnabled(std::string(kLockedMainMenus[i]), MenuLockState[i]);
}

}  // namespace qn7
