/*
 * Checks the rules that show, hide, grey and caption the main menu's items, using an in-memory
 * window filled from the menu tree. Flags go through the two rule sets in turn, and the tests read
 * the resulting control states back from the window. The other tests cover how the flags are
 * gathered from global state, how the menu lock saves and restores, and how items without a
 * registered command are greyed. The command registry is shared by the whole program, so the test
 * that uses it clears it first and removes its own entries.
 */
#include "app/main_window_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "common/app_state.h"
#include "model/climate/climate_class.h"
#include "model/run/climate_tables.h"
#include "platform/form_access.h"
#include "settings/main_menu_tree.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

MapFormAccess TreeWindow() {
  MapFormAccess window("Grunden");
  for (const MainMenuItem& item : MainMenuTree()) {
    // Held by reference, because the assignments below must reach the window's own control and not
    // a copy.
    MapFormAccess::Control& control = window.Add(std::string(item.name), "Menu", item.index);
    control.caption = std::string(item.caption);
    control.visible = item.visible;
    control.enabled = item.enabled;
  }
  return window;
}

// Applies both rule sets in the order their names give. Nothing sets captions in between, so a
// caption a test reads comes from the menu tree or from the rules.
void Activate(MapFormAccess& window, const MainWindowFlags& flags) {
  ApplyMenuRules(window, MenuRulesBeforeCaptions(flags));
  ApplyMenuRules(window, MenuRulesAfterCaptions(flags));
}

class MainWindowRules : public test::StateTest {};

TEST_F(MainWindowRules, FlagsDecideTheItemsTheyGovern) {
  struct Case {
    const char* what;
    MainWindowFlags flags;
    const char* item;
    bool visible;
    bool enabled;
  };
  const MainWindowFlags none{};
  MainWindowFlags all{};
  all.ShowAllMenus = all.AdvancedInput = all.ClimateStaFile = all.ClimateHumFile = all.DetaljedTemp = true;
  all.IsDeveloperMachine = all.ShowSolaecellExist = true;
  all.ProductionUnits = 2;
  // Differs from "all" in the unit count alone, so a greyed mnu_DistrubHeatgeneration can be put
  // down to that count.
  MainWindowFlags oneUnit = all;
  oneUnit.ProductionUnits = 1;
  // Two kinds of effect are told apart. Most flags hide an item and leave it enabled, while the
  // unit count and the solar-cell flag grey an item that stays visible.
  const Case cases[] = {
      {"show-all off", none, "mnuStandardPrint", false, true},
      {"show-all on", all, "mnuStandardPrint", true, true},
      {"show-all off", none, "MNUEKOHead", false, true},
      {"show-all on", all, "MNU_INdoortemp_2", true, true},
      {"no statistics", none, "mnuMonthValues", false, true},
      {"no statistics", none, "MNUEnergyBalanceMonth", false, true},
      {"no statistics", none, "MNUMonthLimit", false, true},
      {"statistics", all, "MNUMonthLimit", true, true},
      {"no humidity", none, "mnuHumValues", false, true},
      {"humidity", all, "mnuHumValues", true, true},
      {"no detailed temperatures", none, "MNUEnergyBalanceDay", false, true},
      {"detailed temperatures", all, "MNUEnergyBalanceDay", true, true},
      {"simple input", none, "MNUchg", false, true},
      {"advanced input", all, "Mnudetal", true, true},
      {"one unit", oneUnit, "mnu_DistrubHeatgeneration", true, false},
      {"two units", all, "mnu_DistrubHeatgeneration", true, true},
      {"no solar cells", none, "MNUSolarcells", true, false},
      {"solar cells", all, "MNUSolarcells", true, true},
      {"no developer", none, "MNU_HeatGeneration", false, true},
      {"developer", all, "MNU_HeatGeneration", true, true},
      {"no developer", none, "MNUData_sun", false, true},
      {"developer", all, "MNUData_sun", true, true},
      {"no developer", none, "MNUData_sens", false, true},
      {"developer", all, "MNUData_sens", true, true},
      {"no developer", none, "MNU_TESTNEW", false, true},
      {"developer", all, "MNU_TESTNEW", true, true},
      {"no developer", none, "MNUHelp_debug", false, true},
      {"developer", all, "MNUHelp_debug", true, true},
      {"always", none, "Värmebalans", true, true},
      {"always", none, "MNU_Total", true, true},
  };
  for (const Case& c : cases) {
    // A fresh window for each case, since the rules write into it and one case's state would
    // otherwise reach the next.
    MapFormAccess window = TreeWindow();
    Activate(window, c.flags);
    EXPECT_EQ(window.Visible(c.item), c.visible) << c.what << ": " << c.item;
    EXPECT_EQ(window.Enabled(c.item), c.enabled) << c.what << ": " << c.item;
  }
}

TEST_F(MainWindowRules, TheActivationSetsItsOwnCaptionsAndReenablesTheFileItems) {
  MapFormAccess window = TreeWindow();
  // Disabled first, so that finding the item enabled afterwards proves that the rules did it.
  window.SetEnabled("MNUFile_save", false);
  window.SetEnabled(ControlId("MNUFile_last", 15), false);
  MainWindowFlags developer{};
  developer.IsDeveloperMachine = true;
  Activate(window, developer);
  EXPECT_EQ(window.Caption("MNUData_sun"), "Solinstrålning (INTERN)");
  EXPECT_EQ(window.Caption("MNUData_sens"), "Känslighet (INTERN)");
  EXPECT_EQ(window.Caption("MNU_ImportExcel"), "Excelimport under utveckling");
  EXPECT_EQ(window.Caption("MNU_HeatGeneration"), "2020 Värmeproduktion");
  EXPECT_TRUE(window.Enabled("MNUFile_save"));
  EXPECT_TRUE(window.Enabled(ControlId("MNUFile_last", 15)));
  // The hidden recent items stay hidden: the activation enables them, the recent list shows them.
  EXPECT_FALSE(window.Visible(ControlId("MNUFile_last", 10)));

  // A second, untouched window, because the first already carries the developer's caption for this
  // item.
  MapFormAccess plain = TreeWindow();
  Activate(plain, MainWindowFlags{});
  EXPECT_EQ(plain.Caption("MNU_HeatGeneration"), "Värmeproduktion ny test");
}

TEST_F(MainWindowRules, FlagsAreReadFromTheProgramAndTheProject) {
  appState().ShowAllMenus = true;
  // The tables hold integers and the flags are booleans: 1 must come out as true and 0 as false.
  climateTables().Kv_HasTempStatistics = 1;
  climateTables().Kv_HasHumidity = 0;
  MyClimate().DetaljedTemp = true;
  const MainWindowFlags flags = CurrentMainWindowFlags();
  EXPECT_TRUE(flags.ShowAllMenus);
  EXPECT_FALSE(flags.AdvancedInput);
  EXPECT_TRUE(flags.ClimateStaFile);
  EXPECT_FALSE(flags.ClimateHumFile);
  EXPECT_TRUE(flags.DetaljedTemp);
  // A new project's heat supply has one unit, not of the solar-cell kind.
  EXPECT_EQ(flags.ProductionUnits, 1);
  EXPECT_FALSE(flags.ShowSolaecellExist);
}

TEST_F(MainWindowRules, LockIsNotCountedAndRestoresWhatItFound) {
  MapFormAccess window = TreeWindow();
  // Greyed before the lock, so unlocking must leave it greyed: the lock puts back the state it
  // found and does not simply enable everything.
  window.SetEnabled("MNUHelp", false);
  MainMenuLock lock;
  lock.LOCKME(window);
  for (std::string_view menu : kLockedMainMenus) EXPECT_FALSE(window.Enabled(std::string(menu))) << menu;
  EXPECT_TRUE(window.Enabled("MnuBackUp_1"));
  EXPECT_TRUE(window.Enabled("MNU_Total"));
  lock.UNLOCKME(window);
  EXPECT_TRUE(window.Enabled("mnuFile"));
  EXPECT_TRUE(window.Enabled("Menu_SetLanguageTexts"));
  EXPECT_FALSE(window.Enabled("MNUHelp"));

  // The second LOCKME finds the menus already disabled and remembers that. For mnuFile the first
  // call finds true and the second false, so the one UNLOCKME puts back false and the menu stays
  // greyed.
  lock.LOCKME(window);
  lock.LOCKME(window);
  lock.UNLOCKME(window);
  for (std::string_view menu : kLockedMainMenus) EXPECT_FALSE(window.Enabled(std::string(menu))) << menu;
}

TEST_F(MainWindowRules, ItemsWithoutACommandAreGreyed) {
  ForgetMenuCommands();
  RegisterMenuCommand("MNUFile_save", [] {});
  // An item of an indexed group is registered under its name with the index in brackets; index 4
  // gets a command and index 5 does not.
  RegisterMenuCommand("MNUFile_last(4)", [] {});
  MapFormAccess window = TreeWindow();
  const std::vector<const MainMenuItem*> greyed = DisableItemsWithoutCommand(window);
  // An index of -1 means an item that belongs to no indexed group.
  auto listed = [&](std::string_view name, int index = -1) {
    for (const MainMenuItem* item : greyed)
      if (item->name == name && item->index == index) return true;
    return false;
  };
  EXPECT_TRUE(window.Enabled("MNUFile_save"));
  EXPECT_FALSE(listed("MNUFile_save"));
  EXPECT_TRUE(window.Enabled(ControlId("MNUFile_last", 4)));
  EXPECT_FALSE(window.Enabled(ControlId("MNUFile_last", 5)));
  EXPECT_TRUE(listed("MNUFile_last", 5));
  EXPECT_FALSE(window.Enabled("MNUCalc"));
  EXPECT_TRUE(listed("MNUCalc"));
  // Headings and separators keep their state; an item without a window of its own is greyed.
  EXPECT_TRUE(window.Enabled("mnuFile"));
  EXPECT_TRUE(window.Enabled("mnusc4"));
  EXPECT_FALSE(window.Enabled("MNU_Construc"));
  EXPECT_TRUE(listed("MNU_Construc"));
  // Registering a null command removes the entry, so later tests do not find it.
  RegisterMenuCommand("MNUFile_save", nullptr);
  RegisterMenuCommand("MNUFile_last(4)", nullptr);
}

}  // namespace
}  // namespace qn7
