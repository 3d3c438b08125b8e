/*
 * Pins the contents of the menu tree against names, captions, shortcuts and starting states
 * written out here. The tests walk MainMenuTree() from first to last where order or completeness
 * matters, and use FindMainMenuItem where one item, by name and optional index, is enough. They
 * share no state, so they can run in any order. A deliberate change to the tree needs the matching
 * list below changed with it.
 */
#include "settings/main_menu_tree.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qn7 {
namespace {

// A single pass proves the order: a parent must already be in the set when its child arrives. An
// item joins the set only after its own parent has been looked up, so it cannot count as its own
// parent.
TEST(MainMenuTree, EveryItemHangsUnderASubmenuListedBeforeIt) {
  std::set<std::string_view> submenus;
  std::set<std::pair<std::string_view, int>> seen;
  for (const MainMenuItem& item : MainMenuTree()) {
    // Name and index form the key together, because the elements of a menu array such as
    // MNUFile_last share one name.
    EXPECT_TRUE(seen.insert({item.name, item.index}).second) << "twice: " << item.name;
    if (!item.parent.empty()) {
      EXPECT_TRUE(submenus.count(item.parent)) << item.name << " under " << item.parent;
    }
    if (item.kind == MenuItemKind::Submenu) submenus.insert(item.name);
    // Comparing the two conditions checks both directions: a separator must be captioned "-", and
    // nothing else may be.
    EXPECT_EQ(item.kind == MenuItemKind::Separator, item.caption == "-") << item.name;
  }
}

// An empty parent marks an item of the bar itself. Comparing whole vectors fails on a missing,
// added or swapped item alike.
TEST(MainMenuTree, TheMenuBarHoldsElevenItemsInOrder) {
  std::vector<std::string_view> bar;
  for (const MainMenuItem& item : MainMenuTree())
    if (item.parent.empty()) bar.push_back(item.name);
  const std::vector<std::string_view> expected = {"mnuFile",     "MNUEdit", "MnuBackUp_1", "MNUFile_id",
                                                  "MNUEKOHead",  "MNUEDit_m15", "MNULoc", "MNUBuilding",
                                                  "MNUData",     "MNU_Total", "MNUHelp"};
  EXPECT_EQ(bar, expected);
  // These two stand on the bar as commands, with no submenu to open.
  EXPECT_EQ(FindMainMenuItem("MnuBackUp_1")->kind, MenuItemKind::Command);
  EXPECT_EQ(FindMainMenuItem("MNU_Total")->kind, MenuItemKind::Command);
}

// The names are collected in list order, so that order is what is compared with the screen order.
TEST(MainMenuTree, ChildrenOfASubmenuStandInScreenOrder) {
  std::vector<std::string_view> heat;
  std::vector<std::string_view> parts;
  for (const MainMenuItem& item : MainMenuTree()) {
    if (item.parent == "Värmebalans") heat.push_back(item.name);
    if (item.parent == "MNU_Part_Load") parts.push_back(item.name);
  }
  EXPECT_EQ(heat, (std::vector<std::string_view>{"MNUEnergyBalance", "MNUEnergyBalanceMonth", "MNUEnergyBalanceDay",
                                                 "MNUEnergyBalanceTemp"}));
  EXPECT_EQ(parts, (std::vector<std::string_view>{"mnu_const", "mnuLoad_Vent", "MNU_HeatSystem_Load",
                                                  "MNU_HeatSystem_LoadPart", "Mnu_Set_totalmeasures"}));
}

// Separators are children too and hold their place in the expected list.
TEST(MainMenuTree, TheResultViewChoicesFormOneSubmenuOfTheResults) {
  std::vector<std::string_view> view;
  std::vector<std::string_view> diagrams;
  for (const MainMenuItem& item : MainMenuTree()) {
    if (item.parent == "MNUViewMenu") view.push_back(item.name);
    if (item.parent == "MNUDiagramtyp") diagrams.push_back(item.name);
  }
  EXPECT_EQ(FindMainMenuItem("MNUViewMenu")->parent, "MNUData");
  EXPECT_EQ(view, (std::vector<std::string_view>{"MNUView", "mnuViewSep1", "MNUDispEnergy", "MNUDispPower",
                                                 "MNUDispPrimHeat", "MNUVisaDag", "mnuViewSep2", "MNUDiagramtyp", "MNUViewChg"}));
  EXPECT_EQ(diagrams.size(), 8u);
  // A caption of digits is the number of a language text, kept here as a string and not yet looked
  // up.
  EXPECT_EQ(FindMainMenuItem("MNUDispEnergy")->caption, "5240");
  EXPECT_EQ(FindMainMenuItem("MNUDiagramtyp_Indoor_TempSpec")->caption, "5239");
  EXPECT_EQ(FindMainMenuItem("MNUVisaDag")->caption, "2962");
}

TEST(MainMenuTree, ShortcutsSitOnTheirItems) {
  const std::map<std::string_view, std::string_view> expected = {
      {"MNUBatch", "F9"},       {"MNUPrint", "Ctrl+P"},      {"MNUEdit_cut", "Ctrl+X"}, {"MNUEdit_copy", "Ctrl+C"},
      {"MNUEdit_paste", "Ctrl+V"}, {"MNUEdit_insert", "Ctrl+N"}, {"MNUEdit_delete", "Ctrl+Y"}};
  std::map<std::string_view, std::string_view> found;
  for (const MainMenuItem& item : MainMenuTree())
    if (!item.shortcut.empty()) found[item.name] = item.shortcut;
  // Equality of the whole maps also catches a shortcut that turns up on an item not listed above.
  EXPECT_EQ(found, expected);
}

// Lists the items that start hidden; for enabled and checked the few exceptions are named in the
// loop.
TEST(MainMenuTree, StatesAtCreation) {
  const std::set<std::string_view> hidden = {
      "MNUEdit",          "MNUFile_id",       "mnuStandardPrint", "MNUFileExport_M", "MNUExportSetting_M",
      "LineBeforLast",    "MNUEdit_insert",   "MNUEdit_delete",   "mnusc2",          "MNUchg",
      "MNUViewChg",       "Mnudetal",         "mnuHumValues",     "mnuclimate_sep",   "Climate_1",       "Climate_2",
      "MNU_exportfil",    "MNU_ex",           "MNU_HeatGeneration", "Värmebalans",   "MNUHelp_aboat",
      "Menu_SetLanguageTexts"};
  std::set<std::string_view> foundHidden;
  for (const MainMenuItem& item : MainMenuTree()) {
    // The fifteen elements share this name but differ in visibility, which a set of names cannot
    // express. The next test takes them by index.
    if (item.name == "MNUFile_last") continue;
    if (!item.visible) foundHidden.insert(item.name);
    EXPECT_EQ(item.enabled, item.name != "MNUHelp_ShowEnergy") << item.name;
    EXPECT_EQ(item.checked, item.name == "MNUShowHelpTable" || item.name == "MNUShowHelpGraph") << item.name;
  }
  EXPECT_EQ(foundHidden, hidden);
}

TEST(MainMenuTree, RecentProjectsAreElementsOneToFifteenWithThreeHidden) {
  for (int i = 1; i <= 15; ++i) {
    const MainMenuItem* item = FindMainMenuItem("MNUFile_last", i);
    ASSERT_NE(item, nullptr) << i;
    EXPECT_EQ(item->visible, i != 1 && i != 2 && i != 10) << i;
    EXPECT_EQ(item->parent, "mnuFile");
  }
  // The array has neither an unindexed element nor one past 15, so both lookups must come back
  // empty.
  EXPECT_EQ(FindMainMenuItem("MNUFile_last"), nullptr);
  EXPECT_EQ(FindMainMenuItem("MNUFile_last", 16), nullptr);
  // A command name carries the index in parentheses for an array element and is the bare name
  // otherwise.
  EXPECT_EQ(MenuCommandName(*FindMainMenuItem("MNUFile_last", 3)), "MNUFile_last(3)");
  EXPECT_EQ(MenuCommandName(*FindMainMenuItem("MNUFile_save")), "MNUFile_save");
  // Zero is a real index in this array and must be found when it is given.
  EXPECT_EQ(FindMainMenuItem("MNUBatchMode", 0)->kind, MenuItemKind::Submenu);
}

// Blanks are part of a caption: two inside "Skapa/Ändra  klimat" and one at the end of "Max
// värmeeffekter ". Trimming or collapsing them would fail here.
TEST(MainMenuTree, CaptionsKeepTheirBlanksAndNumbers) {
  const std::map<std::string_view, std::string_view> expected = {
      {"MNUClimateChange", "Skapa/Ändra  klimat"}, {"MNUMaxHeatPower", "Max värmeeffekter "},
      {"mnuFile", "30"},  {"MNUHelp", "117"},  {"MNUExportExcel", "3540"},  {"MNUEdit_sunDelete", "7600"},
      {"MNU_TESTNEW", "TEST AV NYA MENYER"},  {"MNU_Construc_Parts", "Konstruktionsdelar 2018"}};
  for (const auto& [name, caption] : expected) EXPECT_EQ(FindMainMenuItem(name)->caption, caption) << name;
}

// An item that is clickable does something: one without a window of its own yet is greyed with
// its tip, never left to do nothing.
TEST(MainMenuTree, NoItemIsClickableAndDoesNothing) {
  std::set<std::string_view> inert;
  // Names are gathered instead of counted, so a failure shows which items are inert.
  for (const MainMenuItem& item : MainMenuTree())
    if (item.inert) inert.insert(item.name);
  EXPECT_EQ(inert, std::set<std::string_view>{});
}

}  // namespace
}  // namespace qn7
