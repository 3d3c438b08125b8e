/*
 * Checks the ways a menu gets its caption: from the language table through EnglishIt, from
 * numbered language texts, and from a kept copy of the design captions. Most tests run on an
 * in-memory window built from the menu tree, while the language name and texts sit in the settings
 * reached through popt(). For numbered captions SetMenuDefaultTexts comes first, so that
 * placeholders are filled before SetNumberedMenuCaptions reads them. Keeping and restoring depend
 * on the window's controls staying in the same order between the two calls.
 */
#include "settings/menu_captions.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/form_access.h"
#include "settings/language_texts.h"
#include "settings/main_menu_tree.h"
#include "settings/program_settings.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// A main window of the whole menu tree with its design captions, and a label between the
// menus that a menu walk must skip.
MapFormAccess TreeWindow() {
  MapFormAccess window("Grunden");
  for (const MainMenuItem& item : MainMenuTree()) {
    // Controls are added in tree order, separators included, so the captions kept from this window
    // line up one to one with MainMenuTree().
    window.Add(std::string(item.name), "Menu", item.index).caption = std::string(item.caption);
    // Standing early among the menus, the label would shift the captions after it if a walk
    // counted it.
    if (item.name == "MNUFile_new") window.Add("Text1", "Label").caption = "not a menu";
  }
  return window;
}

// The helpers act on the language object of the shared settings, the same one the tested functions
// read.
class MenuCaptions : public test::StateTest {
 protected:
  Language& language() { return popt().Language(); }
  void UseLanguage(const std::string& name) { language().LanguageName = name; }
  // Stores the number in angle brackets, as "<5222>" for 5222, which is the form that counts as
  // not yet translated.
  void Placeholder(Integer n) { language().SetStrings(n, "<" + std::to_string(n) + ">"); }
};

TEST_F(MenuCaptions, TheLanguageTableNamesTreeItemsWithTheirDesignCaptions) {
  ASSERT_EQ(MenuLanguageCaptions().size(), 108u);
  std::set<std::string_view> items;
  for (const MenuLanguageCaption& row : MenuLanguageCaptions()) {
    // An item may have one row only; with two, its caption would depend on the order of the rows.
    EXPECT_TRUE(items.insert(row.item).second) << row.item;
    const MainMenuItem* item = FindMainMenuItem(row.item);
    ASSERT_NE(item, nullptr) << row.item;
    // Two rows differ from the design caption on purpose of this check: the first has one blank
    // where the tree has two, the second is not in capitals.
    if (row.item == "MNUClimateChange") {
      EXPECT_EQ(row.swedish, "Skapa/Ändra klimat");
    } else if (row.item == "MNU_TESTNEW") {
      EXPECT_EQ(row.swedish, "Test av nya menyer");
    } else {
      EXPECT_EQ(row.swedish, item->caption) << row.item;
    }
    EXPECT_FALSE(row.english.empty()) << row.item;
  }
}

// Both spellings of English select the English column. Another name, even one that is not Swedish
// such as "eesti", selects the Swedish column.
TEST_F(MenuCaptions, EnglishItGivesEnglishOnlyForEnglish) {
  const std::map<std::string, std::string> english = {
      {"MNUFile_new2", "Residence"}, {"MNUBatchLoad", "fetch batch-layout"}, {"MNUBackUp_Free", "Reset to earlier run"},
      {"mnu_dvut", "Peak cold temp"}, {"mnusveby16", "Site"}, {"MNUMaxHeatPower", "Max heat-power"}, {"MNU_IndoorTempAverageShow", "Average indoor temperature"},
      {"MNU_Main_Indoortemp", "Indoor temperature"}, {"MNU_TESTNEW", "Testing version 12"}, {"MNU_ShowAllMenu", "Show all menus"},
      {"MNU_Part_Load", "Load part of building"}};
  const std::map<std::string, std::string> swedish = {
      {"MNUFile_new2", "Bostad"}, {"MNUClimateChange", "Skapa/Ändra klimat"}, {"MNU_TESTNEW", "Test av nya menyer"},
      {"MNUMaxHeatPower", "Max värmeeffekter "}, {"MnuBackUp_1", "Ångra"}};
  for (const char* name : {"English", "english"}) {
    MapFormAccess window = TreeWindow();
    UseLanguage(name);
    EnglishIt(window);
    for (const auto& [item, caption] : english) EXPECT_EQ(window.Caption(item), caption) << name << " " << item;
  }
  for (const char* name : {"svenska", "eesti"}) {
    MapFormAccess window = TreeWindow();
    // Overwriting the captions first shows that the call writes the Swedish ones back and does not
    // merely leave the design captions standing.
    for (const auto& [item, caption] : english) window.SetCaption(item, "set by the translation");
    UseLanguage(name);
    EnglishIt(window);
    for (const auto& [item, caption] : swedish) EXPECT_EQ(window.Caption(item), caption) << name << " " << item;
    // Items outside the table keep what they had.
    EXPECT_EQ(window.Caption("MNUFile_new1"), "Kontor");
  }
}

TEST_F(MenuCaptions, DefaultTextsFillOnlyPlaceholders) {
  ASSERT_EQ(MenuDefaultTexts().size(), 34u);
  // Every default starts as a placeholder; the next two lines then replace two of them, which must
  // survive. Number 5224 stays "<5224>" and so becomes "Skola".
  for (const MenuDefaultText& text : MenuDefaultTexts()) Placeholder(text.number);
  language().SetStrings(5222, "Kontorsbyggnad");
  language().SetStrings(5223, "");  // an empty text is a text, not a placeholder
  SetMenuDefaultTexts();
  EXPECT_EQ(language().StoredText(5222), "Kontorsbyggnad");
  EXPECT_EQ(language().StoredText(5223), "");
  EXPECT_EQ(language().StoredText(5224), "Skola");
  EXPECT_EQ(language().StoredText(5234), "Skapa/Ändra  klimat");
  EXPECT_EQ(language().StoredText(5259), "Nytt kontor");
  EXPECT_EQ(language().StoredText(5261), "QN7 grafik (*.qn7_graph)|*.qn7_graph|Alla filer (*.*)|*.*");
  // A placeholder of another number is no placeholder for this one.
  language().SetStrings(5250, "<5249>");
  SetString(5250, "Värme");
  EXPECT_EQ(language().StoredText(5250), "<5249>");
}

TEST_F(MenuCaptions, NumberedCaptionsComeFromTheirTexts) {
  MapFormAccess window = TreeWindow();
  Placeholder(5222);
  language().SetStrings(5248, "Concepts");
  language().SetStrings(5251, "Energy use");
  // Turns the placeholder of 5222 into "Kontor" before the captions are read. The texts set for
  // 5248 and 5251 are no placeholders and reach their items as they are.
  SetMenuDefaultTexts();
  SetNumberedMenuCaptions(window);
  EXPECT_EQ(window.Caption("MNUFile_new1"), "Kontor");
  EXPECT_EQ(window.Caption("MNUDefinitation"), "Concepts");
  EXPECT_EQ(window.Caption("MNUDefinitationEnergyElectrical"), "Energy use");
}

TEST_F(MenuCaptions, DesignCaptionsComeBackInControlOrder) {
  MapFormAccess window = TreeWindow();
  const std::vector<std::string> kept = KeepMenuCaptions(window);
  // The kept list holds captions by position and no names. Its size equals that of the tree, which
  // shows that the label was passed over.
  ASSERT_EQ(kept.size(), MainMenuTree().size());
  EXPECT_EQ(kept.front(), "30");
  EXPECT_EQ(kept.back(), "TEST AV NYA MENYER");
  window.SetCaption("mnuFile", "&Arkiv");
  // An array element is addressed by name and index. Its design caption is empty, so restoring has
  // to write an empty text and not skip it.
  window.SetCaption(ControlId("MNUFile_last", 4), "project.qn7");
  window.SetCaption("Text1", "typed");
  RestoreMenuCaptions(window, kept);
  EXPECT_EQ(window.Caption("mnuFile"), "30");
  EXPECT_EQ(window.Caption(ControlId("MNUFile_last", 4)), "");
  // Restoring must pass over the same controls as keeping did, or each caption after the label
  // would land on the wrong item.
  EXPECT_EQ(window.Caption("Text1"), "typed");
}

TEST_F(MenuCaptions, MoreThanAThousandMenuItemsIsSubscriptOutOfRange) {
  MapFormAccess window("Grunden");
  for (int i = 0; i < 1000; ++i) window.Add("Item", "Menu", i);
  EXPECT_EQ(KeepMenuCaptions(window).size(), 1000u);
  // Indexes 0 to 999 fill the thousand places; this item is number 1001 and raises error 9.
  window.Add("Item", "Menu", 1000);
  EXPECT_EQ(test::ErrorNumberOf([&] { KeepMenuCaptions(window); }), 9);
}

}  // namespace
}  // namespace qn7
