// The tariff windows' logic over their named controls: whom OK hands the tariff to, that loads
// reach only the window's copy, the manual window's rows, heights and unlimited levels, its
// extra energy costs panel, and the supply temperatures' filling of a finer split.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "economy/tariffs/manual_tariff_editor.h"
#include "economy/tariffs/seasonal_tariff_editor.h"
#include "economy/tariffs/supply_temperature_editor.h"
#include "economy/tariffs/tariff_favourites.h"
#include "economy/tariffs/tariff_text_file.h"
#include "model/input/pv_input.h"
#include "model/supply/energy_price.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"
#include "tariff_window_maps.h"

namespace qn7 {
namespace {
namespace fs = std::filesystem;
using test::ManualWindow;
using test::SeasonalWindow;

// Swaps the run driver for a counter, so the tests can tell how many calculations OK starts, and
// under which operation, while no calculation really runs. Message boxes and file dialogs are
// scripted, and the favourites folder is rebuilt around each test, which makes every favourite a
// test sees one it wrote itself.
class TariffEditorsTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    fs::remove_all(FavoritesFolder());
    fs::create_directories(FavoritesFolder());
    // The hook captures this fixture, so TearDown has to clear it before the object goes away; a
    // later run would otherwise call into a destroyed test.
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      ++runs_;
      // The operation is copied while the run is going on, so a test still sees it if the state is
      // changed afterwards. With several runs the last one wins.
      operations_ = appState().CurrentOperation;
    };
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    fs::remove_all(FavoritesFolder());
    test::StateTest::TearDown();
  }
  // Writes a favourite holding just a name and the fixed fees. The fees are separated by
  // semicolons and land from index 0, so "1;2;3;4;5" makes FastPris(2) 3.
  static void Favourite(Integer n, const std::string& name, const char* fixed) {
    test::WriteFile(FavoritPath(n), "<Namn>" + name + "</>\r\n<Fastavgift>" + fixed + "</>\r\n");
  }
  int runs_ = 0;
  std::string operations_;
  ScriptedMessageBoxes boxes_;
  ScriptedDialogs dialogs_;
  // Must stay declared after dialogs_: members are destroyed in reverse order, so the scope ends
  // while the dialogs it refers to still exist.
  ScopedCommonDialogs dialogScope_{dialogs_};
  // Fixes the number signs for the test. Texts then show a decimal point, as in "20.5", while a
  // typed comma, as in "955,5" or "21,5", is still read as a decimal sign.
  const ScopedLocaleSigns point_{defaultLocaleSigns()};
  test::ScratchFolder folder_;
};

// One price goes through two windows: the first is dropped without OK, the second is confirmed
// without an edit. The price starts with tariff kind 2, so the change to 1 can only come from OK.
TEST_F(TariffEditorsTest, FromAUnitTheWindowEditsACopyAndOkHandsItOverWithTheSeasonalTariffInUse) {
  PriceAdvanced price;
  price.Taxa.Namn = "Enhetens taxa";
  price.Taxa.FastPris(2) = 30000.0f;
  price.TaxeSystem = 2;
  Favourite(1, "Fav", "1;2;3;4;5");
  const double stamp = Pv().Pv_ChangeTime;
  {
    // Cancel: whatever was loaded or typed stays in the window.
    MapFormAccess f = SeasonalWindow();
    // Mother is the price OK writes to. The window takes over its fees but shows the name
    // "Standard taxa", which is why the unit's own name is checked again after OK.
    SeasonalTariffEditor editor({.Mother = &price, .Master = "EnergiTillforsel"});
    editor.Form_Load(f);
    EXPECT_EQ(f.Text(ControlId("FAST_AVGIFT", 2)), "30000");
    EXPECT_EQ(f.Text("Namn"), "Standard taxa");
    EXPECT_EQ(f.Text(ControlId("EFFEKT_NIVÅ", 5)), "3001");
    EXPECT_FALSE(f.Visible("CH_Mode"));
    // Loading the favourite replaces the 30000 in the third fee box with 3. The checks after this
    // block show that the price itself never saw it.
    editor.Mnu_Fav_Click(f, 1);
    EXPECT_EQ(f.Text(ControlId("FAST_AVGIFT", 2)), "3");
  }
  EXPECT_EQ(price.Taxa.FastPris(2), 30000.0f);
  EXPECT_EQ(price.TaxeSystem, 2);

  MapFormAccess f = SeasonalWindow();
  SeasonalTariffEditor editor({.Mother = &price, .Master = "EnergiTillforsel"});
  editor.Form_Load(f);
  editor.ok_Click(f);
  // Unchanged values, yet the unit is now priced by this tariff; its name stays its own.
  EXPECT_EQ(price.TaxeSystem, 1);
  EXPECT_EQ(price.Taxa.FastPris(2), 30000.0f);
  EXPECT_EQ(price.Taxa.Namn, "Enhetens taxa");
  // Opened from a unit, OK starts no run and leaves the change time alone; the result window's OK
  // does both.
  EXPECT_EQ(runs_, 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
}

// The result window's tariff: a favourite or the standard tariff reaches it only at OK, which
// runs the calculation twice as a tariff change; Cancel keeps it whole.
TEST_F(TariffEditorsTest, TheResultWindowsTariffChangesOnlyAtOkWhichRunsTheCalculationTwice) {
  Taxesystem_Class given;
  given.Namn = "Gammal";
  // Differs from the standard tariff's 960, so a standard tariff leaking into the given one before
  // OK would be noticed.
  given.EffektPris(1) = 999.0f;
  Favourite(1, "Ny favorit", "7;7;7;7;7");
  {
    MapFormAccess f = SeasonalWindow();
    SeasonalTariffEditor editor({.Taxa = &given, .Master = kResultWindowMaster});
    editor.Form_Load(f);
    EXPECT_EQ(f.Text("Namn"), "Gammal");
    editor.Mnu_Fav_Click(f, 1);
    // Entry 0 is the standard tariff. It replaces the favourite just loaded, and the box goes to
    // 960, not back to the 999 of the given tariff.
    editor.Mnu_Fav_Click(f, 0);
    EXPECT_EQ(f.Text(ControlId("EFFEKT_AVGIFT", 1)), "960");
  }
  EXPECT_EQ(given.EffektPris(1), 999.0f);
  EXPECT_EQ(given.Namn, "Gammal");
  EXPECT_EQ(runs_, 0);

  MapFormAccess f = SeasonalWindow();
  SeasonalTariffEditor editor({.Taxa = &given, .Master = kResultWindowMaster});
  editor.Form_Load(f);
  editor.Mnu_Fav_Click(f, 1);
  // Typed on top of the loaded favourite, so OK has to deliver both: fee 7 from the file and 955.5
  // from the box. 955.5 is exact in a float, so comparing for equality is sound.
  f.SetText(ControlId("EFFEKT_AVGIFT", 1), "955,5");
  const double stamp = Pv().Pv_ChangeTime;
  editor.ok_Click(f);
  EXPECT_EQ(given.FastPris(3), 7.0f);
  EXPECT_EQ(given.EffektPris(1), 955.5f);
  EXPECT_EQ(given.Namn, "Ny favorit");
  EXPECT_EQ(runs_, 2);
  EXPECT_EQ(operations_, "Taxeändring");
  EXPECT_NE(Pv().Pv_ChangeTime, stamp);
}

// Follows the window's file name through its states: none at first, with Save disabled; still none
// after a cancelled Save As; then the loaded path, to which Save writes without a dialog.
TEST_F(TariffEditorsTest, AFileLoadedIsSavedBackWithoutAskingAndSaveAsCancelledChangesNothing) {
  const fs::path file = folder_ / "nät.xml";
  Taxesystem_Class other;
  other.Namn = "Nätet";
  other.EnergiPris(3, 2) = 0.2f;
  SaveTariffFile(other, file);
  MapFormAccess f = SeasonalWindow();
  // Neither a price nor a tariff is given, so the window starts from the standard tariff, whose
  // first fixed fee is the 9060 checked at the end.
  SeasonalTariffEditor editor({.Master = "NoCalc"});
  editor.Form_Load(f);
  EXPECT_FALSE(f.Enabled("Mnusave"));

  dialogs_.QueueCancel(ScriptedDialogs::Kind::Save);
  editor.MnusaveAs_Click(f);
  EXPECT_FALSE(f.Enabled("Mnusave"));
  EXPECT_EQ(dialogs_.Records().back().file.title, "Spara taxa");

  dialogs_.QueueOpen(file);
  editor.mnuLoad_Click(f);
  const FileDialogRequest& asked = dialogs_.Records().back().file;
  EXPECT_EQ(asked.title, "Hämta taxa");
  EXPECT_EQ(asked.filter, "Taxefil (*.xml)|*.xml|Alla filer (*.*)|*.*");
  EXPECT_EQ(asked.defaultExt, "xml");
  EXPECT_EQ(f.Text("Namn"), "Nätet");
  EXPECT_TRUE(f.Enabled("Mnusave"));
  EXPECT_EQ(editor.FileName, file.string());

  // Only the box is changed. Save must therefore read the boxes, because the window's own tariff
  // still holds 9060 afterwards.
  f.SetText(ControlId("FAST_AVGIFT", 0), "1234");
  // The number of dialogs asked so far; if Save opened one, the count would grow.
  const std::size_t asks = dialogs_.Records().size();
  editor.Mnusave_Click(f);
  EXPECT_EQ(dialogs_.Records().size(), asks);
  // Read into a fresh tariff, so both values can only come from the file: 1234 from the edited
  // box, and 0.2, which has to survive loading and saving without changing as a float.
  Taxesystem_Class back;
  LoadTariffFile(back, file);
  EXPECT_EQ(back.FastPris(0), 1234.0f);
  EXPECT_EQ(back.EnergiPris(3, 2), 0.2f);
  // The window's tariff itself waits for OK.
  EXPECT_EQ(editor.Taxa.FastPris(0), 9060.0f);
}

// The name stands before the line that makes the load fail. A loader filling the window as it
// reads would leave "Trasig" behind, so the name is checked both in the box and in the tariff.
TEST_F(TariffEditorsTest, ADamagedTariffFileIsShownAndTheWindowKeepsItsTariff) {
  const fs::path file = folder_ / "trasig.xml";
  test::WriteFile(file, "<Namn>Trasig</>\r\n<Maxeffekt>1;2</>\r\n");
  MapFormAccess f = SeasonalWindow();
  SeasonalTariffEditor editor({.Master = "NoCalc"});
  editor.Form_Load(f);
  dialogs_.QueueOpen(file);
  editor.mnuLoad_Click(f);
  EXPECT_EQ(f.Text("Namn"), "Standard taxa");
  EXPECT_EQ(editor.Taxa.Namn, "Standard taxa");
  // The path of a failed load is not remembered, so the window still counts as having no file.
  EXPECT_EQ(editor.FileName, "");
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_NE(boxes_.Prompts().front().find(file.string()), std::string::npos);
}

// Hämta taxa checks the whole file before anything changes: a file of 13 power levels once
// replaced the window's tariff and then raised 380 showing it, and OK gave the unit the file's
// prices under the old name and levels.
TEST_F(TariffEditorsTest, AManualFileTheWindowCannotShowChangesNeitherTheWindowNorTheUnit) {
  PriceAdvanced price;
  price.Taxa_man.Namn = "Enhetens";
  price.Taxa_man.Fastavgift(1) = 10.0f;
  const fs::path file = folder_ / "tretton.xml";
  // Name and fees are acceptable and come before the 13 levels, so any of them showing up later
  // would betray a load that stopped halfway.
  test::WriteFile(file, "<Namn>Filens</>\r\n<Fastavgift>999;999</>\r\n<EffektValP>13</>\r\n");
  // Kept to show at the end that neither the failed load nor OK wrote to the file.
  const std::string onDisk = test::ReadFile(file);
  MapFormAccess f = ManualWindow();
  ManualTariffEditor editor({.Mother = &price, .Master = "EnergiTillforsel"});
  editor.Form_Load(f);
  dialogs_.QueueOpen(file);
  editor.mnuLoad_Click(f);
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  // The message has to name the tag, the position of the value within it, the value found and the
  // range allowed.
  EXPECT_NE(boxes_.Prompts().front().find("<EffektValP> 1: 13 (0 - 12)"), std::string::npos) << boxes_.Prompts().front();
  EXPECT_EQ(editor.Taxa_man.Namn, "Enhetens");
  EXPECT_EQ(editor.Taxa_man.Fastavgift(1), 10.0f);
  EXPECT_EQ(f.Text(ControlId("ENERGI_01_AVGIFT", 3)), "10");
  // OK still works after the refused load and hands over what the window had before: the unit's
  // name, its fee of 10 and its five levels, not the file's 13.
  editor.ok_Click(f);
  EXPECT_EQ(price.Taxa_man.Namn, "Enhetens");
  EXPECT_EQ(price.Taxa_man.Fastavgift(1), 10.0f);
  EXPECT_EQ(price.Taxa_man.EffektValP, 5);
  EXPECT_EQ(test::ReadFile(file), onDisk);
}

// Every entry the window's lists show goes through a file and the window to the unit unchanged.
TEST_F(TariffEditorsTest, EveryListEntryOfTheManualWindowComesThroughAFileToTheUnit) {
  // One combination of list choices, held as the tariff's own field values and not as list
  // positions.
  struct Entry {
    Integer energy, levels, split, calculation;
  };
  // The three loops vary one field each and hold the others at valid values: 4 resolutions, 12
  // level counts and 4 splits, 20 rounds in all, instead of every combination.
  std::vector<Entry> entries;
  for (Integer e = 1; e <= 4; ++e) entries.push_back({e, 5, 0, 0});
  for (Integer l = 1; l <= 12; ++l) entries.push_back({2, l, 1, 1});
  for (Integer s = 0; s <= 3; ++s) entries.push_back({3, 2, s, 0});
  const fs::path file = folder_ / "lista.xml";
  for (const Entry& e : entries) {
    SCOPED_TRACE(std::to_string(e.energy) + " " + std::to_string(e.levels) + " " + std::to_string(e.split));
    Taxesystem_man_Class written;
    written.EnergiValP = e.energy;
    written.EffektValP = e.levels;
    written.Framledningstemp_scale = e.split;
    written.EffektberäkningsTyp = e.calculation;
    SaveTariffFile(written, file);
    // A new price in each round, so a value left by the previous round cannot pass for one handed
    // over by this one.
    PriceAdvanced price;
    MapFormAccess f = ManualWindow();
    ManualTariffEditor editor({.Mother = &price, .Master = "EnergiTillforsel"});
    editor.Form_Load(f);
    dialogs_.QueueOpen(file);
    editor.mnuLoad_Click(f);
    // Fields count from 1 and list positions from 0: 12 levels must select position 11.
    EXPECT_EQ(f.ListIndex(ControlId("ValAvupplösning", 0)), e.energy - 1);
    EXPECT_EQ(f.ListIndex(ControlId("ValAvupplösning", 1)), e.levels - 1);
    editor.ok_Click(f);
    EXPECT_EQ(price.Taxa_man.EnergiValP, e.energy);
    EXPECT_EQ(price.Taxa_man.EffektValP, e.levels);
    EXPECT_EQ(price.Taxa_man.Framledningstemp_scale, e.split);
    EXPECT_EQ(price.Taxa_man.EffektberäkningsTyp, e.calculation);
  }
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(TariffEditorsTest, TheManualWindowsHeightFollowsItsPeriodsAndLevels) {
  const struct {
    Integer periods, levels;
    double height;
  } cases[] = {{1, 1, 4000}, {1, 12, 9500}, {2, 1, 4110}, {3, 2, 4665}, {3, 3, 5000}, {12, 5, 9735}, {12, 12, 9735}};
  // The height is the larger of a demand by the periods and 500 x levels + 3500. With 3 periods, 2
  // levels ask for 4500 and lose to 4665, while 3 levels ask for 5000 and win. Twelve periods need
  // 9735, more than the 9500 of twelve levels, so the levels no longer matter there.
  for (const auto& c : cases) EXPECT_EQ(ManualEditorHeight(c.periods, c.levels), c.height) << c.periods << " " << c.levels;
}

TEST_F(TariffEditorsTest, TheManualWindowShowsTheRowsOfItsResolutionsAndTogglesUnlimitedLevels) {
  // Set before Form_Load, which builds the headings from this text and the level's number: the
  // fifth becomes "Bryt.p.5".
  popt().Language().SetStrings(9474, "Bryt.p.");
  MapFormAccess f = ManualWindow();
  ManualTariffEditor editor({.Master = "EnergiTillforsel"});
  editor.Form_Load(f);
  // The standard: "Sommar/Vinter" and five levels.
  EXPECT_TRUE(f.Visible(ControlId("ENERGI_02_AVGIFT", 0)));
  EXPECT_FALSE(f.Visible(ControlId("ENERGI_03_AVGIFT", 0)));
  EXPECT_EQ(f.Caption(ControlId("ENERGI_AVGIFT_Label", 0)), "april-oktober");
  EXPECT_EQ(f.Caption(ControlId("ENERGI_AVGIFT_Label", 1)), "november-mars");
  EXPECT_TRUE(f.Visible(ControlId("ENERGI_05_AVGIFT", 4)));
  EXPECT_FALSE(f.Visible(ControlId("Obegränsad", 5)));
  EXPECT_EQ(f.Caption(ControlId("Label_Head_Power", 4)), "Bryt.p.5");
  // 500 x 5 + 3500 for the levels beats 4110 for two periods.
  EXPECT_EQ(editor.Height, 6000);

  // Position 3 is the monthly resolution, EnergiValP 4. All twelve rows appear, and their 9735 now
  // beats the 6000 for five levels.
  f.SetListIndex(ControlId("ValAvupplösning", 0), 3);
  editor.ValAvupplösning_Click(f, 0);
  EXPECT_EQ(editor.Taxa_man.EnergiValP, 4);
  EXPECT_TRUE(f.Visible(ControlId("ENERGI_12_AVGIFT", 0)));
  EXPECT_EQ(f.Caption(ControlId("ENERGI_AVGIFT_Label", 11)), "December");
  EXPECT_EQ(editor.Height, 9735);
  EXPECT_EQ(editor.Width, 11805);

  const ControlId box("ENERGI_02_AVGIFT", 2);
  f.SetText(box, "150");
  // The index counts levels from 0, so 1 belongs to the boxes named ENERGI_02. The first click
  // puts the word in place of 150 and remembers the number; the second brings it back.
  editor.Obegränsad_Click(f, 1);
  EXPECT_EQ(f.Text(box), "Obegränsad");
  editor.Obegränsad_Click(f, 1);
  EXPECT_EQ(f.Text(box), "150");
  // Level 5 shows "Obegränsad" from the start: nothing remembered gives 0.
  editor.Obegränsad_Click(f, 4);
  EXPECT_EQ(f.Text(ControlId("ENERGI_05_AVGIFT", 2)), "0");
}

// Two openings of the same window are compared: from a unit, OK also chooses the manual tariff for
// it; from the results, OK leaves that choice alone and runs the calculation.
TEST_F(TariffEditorsTest, TheManualOkHandsTheWholeTariffToTheUnitOrRunsTheCalculationForTheResults) {
  PriceAdvanced price;
  price.Taxa_man.Namn = "Enhetens";
  // Not edited in this test, so it shows that OK carries over values other than the ones typed.
  price.Taxa_man.PowerDim = 80.0f;
  {
    MapFormAccess f = ManualWindow();
    ManualTariffEditor editor({.Mother = &price, .Master = "EnergiTillforsel"});
    editor.Form_Load(f);
    EXPECT_EQ(f.Text("Namn"), "Enhetens");
    // Box 3 of the first row is the first fixed fee, Fastavgift(1).
    f.SetText(ControlId("ENERGI_01_AVGIFT", 3), "4321");
    f.SetText("Namn", "Ändrad");
    editor.ok_Click(f);
  }
  // The manual tariff is kind 2, where the seasonal window's OK sets 1.
  EXPECT_EQ(price.TaxeSystem, 2);
  EXPECT_EQ(price.Taxa_man.Fastavgift(1), 4321.0f);
  EXPECT_EQ(price.Taxa_man.Namn, "Ändrad");
  EXPECT_EQ(price.Taxa_man.PowerDim, 80.0f);
  EXPECT_EQ(runs_, 0);

  // From the result window the unit's price keeps the edit (the run prices with it) and its
  // tariff kind, which the result window does not choose.
  PriceAdvanced fromResults;
  MapFormAccess f = ManualWindow();
  ManualTariffEditor editor({.Mother = &fromResults, .Master = kResultWindowMaster});
  editor.Form_Load(f);
  f.SetText(ControlId("ENERGI_01_AVGIFT", 3), "1");
  editor.ok_Click(f);
  EXPECT_EQ(fromResults.TaxeSystem, 0);
  EXPECT_EQ(fromResults.Taxa_man.Fastavgift(1), 1.0f);
  // The count was still 0 after the first window, so both runs come from this OK.
  EXPECT_EQ(runs_, 2);
}

// Tests the panel's working list of extra costs, which is filled from the committed list when the
// panel opens. The panel's OK commits it and Cancel drops it; the main window's rows refer to a
// cost by its number in the committed list, with 0 for none.
class ExtraCostPanelTest : public TariffEditorsTest {
 protected:
  // The standard's two extra costs and a third, and rows choosing none, 1, 2 and 3.
  void Open(Integer costs) {
    // The order matters: loading supplies the standard costs, opening the panel copies them, and
    // each added cost becomes selectable in the rows only after the panel's OK. The rows are set
    // last for that reason.
    editor_.Form_Load(f_);
    editor_.MNU_Extra_Click(f_);
    for (Integer k = 1; k <= costs; ++k) editor_.AddButton_Click(f_);
    editor_.ExtraView_OK_Click(f_);
    // Each row chooses the entry with its own number, so with one added cost rows 0 to 3 hold 0,
    // 1, 2 and 3, and any renumbering is easy to read off.
    for (int row = 0; row <= 2 + costs; ++row) f_.SetListIndex(ControlId("Extra", row), row);
  }
  std::vector<std::string> List() const {
    std::vector<std::string> out;
    for (int i = 0; i < f_.ListCount("List1"); ++i) out.push_back(f_.List("List1", i));
    return out;
  }
  MapFormAccess f_ = ManualWindow();
  ManualTariffEditor editor_{TariffEditorOpening{.Master = "EnergiTillforsel"}};
};

TEST_F(ExtraCostPanelTest, OpeningListsTheCommittedCostsAndShowsTheLast) {
  editor_.Form_Load(f_);
  editor_.MNU_Extra_Click(f_);
  EXPECT_EQ(List(), (std::vector<std::string>{"Bonus Sommar", "Straff Vinter"}));
  // The last of the two costs is selected, and the fields below show that one.
  EXPECT_EQ(f_.ListIndex("List1"), 1);
  EXPECT_EQ(f_.Text("Namn_TextBox"), "Straff Vinter");
  EXPECT_EQ(f_.Text("Inverkan_Text"), "20.5");
  EXPECT_EQ(f_.ListIndex("Inverkan_Combo"), 2);
  EXPECT_TRUE(editor_.ExtraViewShown);
  EXPECT_EQ(editor_.Width, 8490);
  EXPECT_EQ(editor_.Height, 8535);
}

TEST_F(ExtraCostPanelTest, ANewCostReadsColderThanFiftyLowersTheCostByFive) {
  editor_.Form_Load(f_);
  // Emptying the committed list after loading but before opening the panel makes the new cost the
  // only line.
  editor_.State.MemExtraAntal = 0;
  editor_.MNU_Extra_Click(f_);
  editor_.AddButton_Click(f_);
  EXPECT_EQ(List(), (std::vector<std::string>{"Ny extra kostnad"}));
  // The choices are compared by their text, not their position, so the test states the condition a
  // user would read.
  EXPECT_EQ(f_.List(ControlId("Villkår_Combo", 0), f_.ListIndex(ControlId("Villkår_Combo", 0))), "Returtemperaturen");
  EXPECT_EQ(f_.List(ControlId("Villkår_Combo", 1), f_.ListIndex(ControlId("Villkår_Combo", 1))), "Är kallare än");
  EXPECT_EQ(f_.Text("Villkår_Text"), "50");
  EXPECT_EQ(f_.List("Villkår_sort_Combo", f_.ListIndex("Villkår_sort_Combo")), "°C");
  EXPECT_EQ(f_.List("Inverkan_Combo", f_.ListIndex("Inverkan_Combo")), "Minskas kostnaden med");
  EXPECT_EQ(f_.Text("Inverkan_Text"), "5");
  EXPECT_EQ(f_.List("Inverkan_Sort_Combo", f_.ListIndex("Inverkan_Sort_Combo")), "kr/MWh.°C");
}

// Rows chose none, 1, 2 and 3 of three costs. Removing one moves the later ones down; the rows
// that chose the removed one get "Inga!".
TEST_F(ExtraCostPanelTest, RemovingACostRenumbersTheRowsChoicesAndItsOwnChoosersGetNone) {
  const struct {
    int removed;  // list position, 0-based
    int selectedAfter;
    // The expected choices of rows 0 to 3. Removing the first cost turns 0, 1, 2, 3 into 0, 0, 1,
    // 2: its chooser falls to none and the two later costs move down by one.
    int choices[4];
  } cases[] = {{0, 0, {0, 0, 1, 2}}, {1, -1, {0, 1, 0, 2}}, {2, -1, {0, 1, 2, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.removed);
    // Form and editor are both replaced in each round, so neither the list nor the rows' choices
    // carry over from the round before.
    f_ = ManualWindow();
    editor_ = ManualTariffEditor(TariffEditorOpening{.Master = "EnergiTillforsel"});
    Open(1);
    editor_.MNU_Extra_Click(f_);
    ASSERT_EQ(editor_.WorkingCount(), 3);
    f_.SetListIndex("List1", c.removed);
    editor_.List1_Click(f_);
    editor_.SUB_Button_Click(f_);
    EXPECT_EQ(editor_.WorkingCount(), 2);
    EXPECT_EQ(f_.ListIndex("List1"), c.selectedAfter);
    editor_.ExtraView_OK_Click(f_);
    for (int row = 0; row < 4; ++row) EXPECT_EQ(f_.ListIndex(ControlId("Extra", row)), c.choices[row]) << row;
    // Two remaining costs and the entry for none.
    EXPECT_EQ(f_.ListCount(ControlId("Extra", 0)), 3);
  }
}

TEST_F(ExtraCostPanelTest, EditsStoreOnlyUnderTheirOwnFocusAndCancelKeepsTheCommittedList) {
  Open(0);
  editor_.MNU_Extra_Click(f_);
  // No field has the focus yet, so this stands for text the program itself puts in the box.
  // PanelEdit must ignore it, or merely showing a cost could overwrite its name.
  f_.SetText("Namn_TextBox", "Programmets fyllning");
  editor_.PanelEdit(f_, "Namn_TextBox", -1);
  EXPECT_EQ(editor_.WorkingName(2), "Straff Vinter");
  editor_.GotFocus("Namn_TextBox");
  f_.SetText("Namn_TextBox", "Vinterstraff");
  editor_.PanelEdit(f_, "Namn_TextBox", -1);
  editor_.GotFocus("Inverkan_Text");
  f_.SetText("Inverkan_Text", "21,5");
  editor_.PanelEdit(f_, "Inverkan_Text", -1);
  EXPECT_EQ(editor_.WorkingName(2), "Vinterstraff");
  EXPECT_EQ(editor_.WorkingValue(6, 2), 21.5f);
  // The list line keeps the old name until it is rebuilt.
  EXPECT_EQ(List()[1], "Straff Vinter");
  editor_.ExtraView_Cancel_Click(f_);
  EXPECT_EQ(editor_.State.MemExtraNamnExt(2), "Straff Vinter");
  // Cancel leaves the rows alone too: row 2 still chooses cost 2, whose committed name is
  // unchanged.
  EXPECT_EQ(f_.ListIndex(ControlId("Extra", 2)), 2);
  EXPECT_FALSE(editor_.ExtraViewShown);
  EXPECT_EQ(editor_.Height, editor_.Me_Height);
}

// Drives the supply temperature window on a form whose controls are added one by one here. Open
// has to be given the tariff first; Split and Type then act as the user would, and the remaining
// helpers read the captions and texts back.
class SupplyTemperatureTest : public TariffEditorsTest {
 protected:
  void SetUp() override {
    TariffEditorsTest::SetUp();
    for (const char* t : {"PowerDim_Text", "FlowDim_Text", "ReturnTempDim_Text"}) f_.Add(t, "TextBox");
    f_.Add("Framledning_ValAvTidsuppdelning_Combo", "ComboBox");
    f_.Add("Framledning_Picture", "PictureBox");
    for (int i = 0; i <= 1; ++i) f_.Add("FramledningVal_Label", "Label", i);
    for (int i = 0; i < 12; ++i) {
      f_.Add("Framledning_Label", "Label", i);
      f_.Add("Framledning_Text", "TextBox", i);
      f_.Add("FramledningSort_Label", "Label", i);
    }
  }
  // Selects a split and runs its handler: 0 is one value for the whole year, 1 winter and summer,
  // 2 the four seasons, 3 the months.
  void Split(int s) {
    f_.SetListIndex("Framledning_ValAvTidsuppdelning_Combo", s);
    editor_.Framledning_ValAvTidsuppdelning_Click(f_);
  }
  // Fills the rows from the first one and leaves the others as they were. The change handler runs
  // once, after all texts are in place, so no half-typed set is judged.
  void Type(std::initializer_list<const char*> texts) {
    int i = 0;
    for (const char* t : texts) f_.SetText(ControlId("Framledning_Text", i++), t);
    editor_.Framledning_Text_Change(f_);
  }
  // Reads all twelve rows, including any that the current split hides.
  std::vector<std::string> Months() const {
    std::vector<std::string> out;
    for (int i = 0; i < 12; ++i) out.push_back(f_.Text(ControlId("Framledning_Text", i)));
    return out;
  }
  std::string Summary() const { return f_.Caption(ControlId("FramledningVal_Label", 1)); }
  std::string Question(int row) const { return f_.Caption(ControlId("FramledningSort_Label", row)); }
  MapFormAccess f_{"DistrictHeatingTempForm"};
  SupplyTemperatureEditor editor_;
  Taxesystem_man_Class tariff_;
};

TEST_F(SupplyTemperatureTest, WinterAndSummerSpreadOverTheMonthsInFifths) {
  editor_.Open(f_, tariff_);
  editor_.Framledning_Command_Click(f_);
  Split(1);
  Type({"80", "60"});
  EXPECT_EQ(Summary(), "80 / 60");
  EXPECT_EQ(Question(0), "°C");
  Split(3);
  // D = 20: February 60 + 20 x 4/5 = 76, ... May 60 + 20/5 = 64; August 64 up to November 76.
  EXPECT_EQ(Months(), (std::vector<std::string>{"80", "76", "72", "68", "64", "60", "60", "64", "68", "72", "76", "80"}));
  EXPECT_EQ(f_.Caption(ControlId("Framledning_Label", 0)), "Temperatur Januari");
  // Back to two values and on to twelve again: no new filling.
  Split(1);
  // The second row still holds February's 76, now standing for summer. A fresh filling from 80 and
  // 76 would give February 76 + 4 x 4/5 = 79.2, so the 76 found after the return to months shows
  // that none took place.
  EXPECT_EQ(f_.Text(ControlId("Framledning_Text", 1)), "76");
  EXPECT_FALSE(f_.Visible(ControlId("Framledning_Text", 2)));
  Split(3);
  EXPECT_EQ(Months()[1], "76");
}

TEST_F(SupplyTemperatureTest, FourSeasonsSpreadOverTheMonthsThroughTheirMidpoints) {
  editor_.Open(f_, tariff_);
  editor_.Framledning_Command_Click(f_);
  Split(2);
  Type({"80", "70", "60", "70"});
  // The summary gives winter and summer only, the first and third of the four values.
  EXPECT_EQ(Summary(), "80 / 60");
  // March is 75 - 2 x 10/6 = 71.67 and April 75 - 4 x 10/6 = 68.33, which appear as whole degrees,
  // 72 and 68. Autumn climbs from 65 by the same steps.
  Split(3);
  // February (80 + 70) / 2 = 75, May 65, August 65, November 75; b = c = 10/6: March 72, April
  // 68, September 68, October 72.
  EXPECT_EQ(Months(), (std::vector<std::string>{"80", "75", "72", "68", "65", "60", "60", "65", "68", "72", "75", "80"}));
}

TEST_F(SupplyTemperatureTest, ImplausibleOrdersAreAskedAboutOnTheirRows) {
  editor_.Open(f_, tariff_);
  Split(2);
  // Spring at 60 lies below summer's 65 and autumn at 75 above winter's 70, so just those two rows
  // get a question; winter and summer are in their usual order.
  Type({"70", "60", "65", "75"});
  EXPECT_EQ(Question(0), "°C");
  EXPECT_EQ(Question(1), "°C. Ska denna vara lägre än på sommaren?");
  EXPECT_EQ(Question(2), "°C");
  EXPECT_EQ(Question(3), "°C. Ska denna vara högre än på vintern?");
  Split(1);
  Type({"60", "70"});
  EXPECT_EQ(Question(0), "°C. Ska denna vara lägre än på sommaren?");
  // Equal values raise no question, and the summary shrinks to a single number.
  Type({"70", "70"});
  EXPECT_EQ(Summary(), "70");
}

TEST_F(SupplyTemperatureTest, TheEnglishPanelNamesItsSplitsRowsAndQuestionsInEnglish) {
  // Has to be set before Open, which fills the list of splits with texts in the current language.
  popt().Language().LanguageName = "English";
  editor_.Open(f_, tariff_);
  const ControlId combo("Framledning_ValAvTidsuppdelning_Combo");
  EXPECT_EQ(f_.List(combo, 0), "The same value all year");
  EXPECT_EQ(f_.List(combo, 3), "Different values each month");
  Split(2);
  Type({"70", "60", "65", "75"});
  EXPECT_EQ(f_.Caption(ControlId("Framledning_Label", 1)), "Temperature spring");
  // Spring 60 below summer 65, autumn 75 above winter 70.
  EXPECT_EQ(Question(1), "°C. Should this be lower than in summer?");
  EXPECT_EQ(Question(3), "°C. Should this be higher than in winter?");
  Split(3);
  EXPECT_EQ(f_.Caption(ControlId("Framledning_Label", 0)), "Temperature January");
}

// Panel values pass two gates, the panel's own OK and then the window's OK, while the dimensioning
// texts lie outside the panel and need only the second.
TEST_F(SupplyTemperatureTest, OnlyConfirmedTemperaturesAndTheTypedDimensioningValuesReachTheTariff) {
  tariff_.Framledningstemp_scale = 1;
  tariff_.Framledningstemp(0) = 90.0f;
  tariff_.Framledningstemp(1) = 65.0f;
  editor_.Open(f_, tariff_);
  EXPECT_EQ(Summary(), "90 / 65");
  // Typed before the panel is opened and cancelled; the 55 must outlast that Cancel, which takes
  // back the panel's texts only.
  f_.SetText("PowerDim_Text", "55");
  // Typed in the panel and cancelled: the texts of the last confirmation come back.
  editor_.Framledning_Command_Click(f_);
  Type({"85", "60"});
  editor_.Framledning_Cancel_Click(f_);
  EXPECT_EQ(f_.Text(ControlId("Framledning_Text", 0)), "90");
  editor_.Framledning_Command_Click(f_);
  Split(0);
  Type({"77"});
  editor_.Framledning_Ok_Click(f_);
  ASSERT_TRUE(editor_.ok_Click(f_));
  EXPECT_EQ(tariff_.PowerDim, 55.0f);
  // Its box was never touched, so the value is expected to come through OK as it was.
  EXPECT_EQ(tariff_.FlowDim, 0.18f);
  EXPECT_EQ(tariff_.Framledningstemp_scale, 0);
  EXPECT_EQ(tariff_.Framledningstemp(0), 77.0f);
  // With one value for the year only the first temperature is written; the earlier summer value
  // stays in the tariff.
  EXPECT_EQ(tariff_.Framledningstemp(1), 65.0f);

  // Never opened, so it has no tariff to write to: OK reports failure and shows the message
  // instead of saving.
  SupplyTemperatureEditor orphan;
  EXPECT_FALSE(orphan.ok_Click(f_));
  EXPECT_EQ(boxes_.Prompts().back(), "Internt fel! Går ej att spara ändringar!");
}

}  // namespace
}  // namespace qn7
