// The window EasyInput on its logic: a catalogue in a scratch folder, real project files written
// and read by the project file's writer and reader, a climate folder of two sites, the runs
// recorded. What reaches the project, its names, its climate and the files on disk is checked.
#include "dialogs/common/easy_input_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/file_command_fixture.h"
#include "app/file_commands.h"
#include "app/project_activation.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_files_read.h"
#include "model/climate/climate_loader.h"
#include "model/input/lv_input.h"
#include "model/project_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"

namespace qn7 {
namespace easy_input_test {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

// Drives EasyInput_Dialog without a window: a map of named controls stands for the form, and the
// tests call the click handlers directly. The fixture writes a catalogue of building types and
// variants in a scratch folder and fills the text table, so whole messages can be compared. A test
// loads the form, picks list entries, types values and calls a handler, then reads the controls,
// the recorded prompts and runs, the global project state and the files on disk. The handlers
// depend on what loading left behind, so Open comes before a pick. A second fixture moves the same
// catalogue below a program folder to follow how it is copied for the user.
constexpr Long kGoteborg = 37405;
// The second site gives the tests a choice that differs from the climate the variants are written
// on, so that OK has to change the climate.
constexpr Long kKristianstad = 37401;

// The envelope a variant is written with.
struct Envelope {
  // Volume over total area gives the storey height the rescaling keeps. wall0 and window0 go to
  // facades 0 and 3, wall1 and window1 to facades 1 and 2, so each figure is the area of one
  // facade, not of the pair.
  Single totalyta, volym, footprint, storeys, wall0, wall1, window0, window1, roof;
};
// h = 6000 / 2000 = 3 m; facade lengths 300 / 3 / 2 = 50 m and 120 / 3 / 2 = 20 m.
constexpr Envelope kOffice{2000, 6000, 1000, 2, 300, 120, 60, 24, 1000};
// h = 1620 / 600 = 2.7 m.
constexpr Envelope kLowStoreys{600, 1620, 200, 3, 195, 108, 40, 5, 237};

// Tests count on the catalogue laid out here: type 0, Bostad, is empty; type 1, Kontor, holds
// Kontor A with a description and Kontor B without one. Another type or variant here would shift
// the list positions that the tests pick by number.
class EasyInputLogic : public test::FileCommandFixture {
 protected:
  void SetUp() override {
    FileCommandFixture::SetUp();
    Language& texts = popt().Language();
    // Expected prompts are spelled out from these strings plus what the dialog adds around them:
    // "Namnet finns redan" is shown with an exclamation mark, and "Ta bort filen" is followed by a
    // colon, a carriage return and the file name.
    const std::pair<Integer, const char*> shown[] = {
        {5032, "Beskrivning av"},
        {5035, "Namnet finns redan"},
        {5029, "Finns inte i listan:"},
        {5044, "Inga byggnadstyper"},
        {5058, "Inga filer hittades"},
        {5041, "Ny byggnadstyp"},
        {5026, "Ta bort byggnadstyp"},
        {5027, "Ska filerna tas bort?"},
        {5028, "Ta bort filen"},
        {kEasyInputNoVariantText, "Välj en konstruktion."},
        {kEasyInputDimensionsText, "Mått större än 0."},
        {kEasyInputNotRescaledText, "Kan inte räknas om."},
        {kEasyInputFileSystemText, "Katalogen kunde inte ändras:"},
        {369, "Tung"},
        {370, "Medeltung"},
        {371, "Lätt"},
        {5021, "U-värde"},
        {5022, "Tyngd"},
        {2517, "Lagring"},
        {5024, "Fönsterandel"},
        {5025, "av väggytan"},
        {5054, "Laster:"},
        {879, "Belysning"},
        {5053, "Personer"},
        {2295, "Apparater"},
        {481, "Dag"},
        {5050, "Natt"},
        {5040, "Ta bort byggnadstypen"},
        {5039, "ur katalogen"},
        {5004, "Längd [m]"},
        {5005, "Bredd [m]"},
        {5006, "Höjd [våningar]"},
        {9370, "\"%1\" är inget tal."},
        {9371, "Rutan är tom."},
        {9372, "%1 ligger utanför det tillåtna."},
        {9373, "Tillåtet: från %1 till %2"},
        {9374, "Tillåtet: över %1 och högst %2"},
        {9377, "Inget har ändrats i projektet."},
        {9562, "(heltal)"},
    };
    for (const auto& [n, text] : shown) texts.SetStrings(n, text);

    // Two sites; the project files are written on Göteborg's climate.
    const fs::path climate = folder / "Climate";
    fs::create_directories(climate);
    // Copying just two sites keeps the site list short and its order known, whatever else the
    // build's climate folder holds.
    for (const auto& e : fs::directory_iterator(fs::path(QN7_BUILD_DATA_DIR) / "Climate")) {
      const std::string name = e.path().filename().string();
      // The prefixes repeat kGoteborg and kKristianstad as text; a change of either constant has
      // to be made here as well.
      if (name.starts_with("37405") || name.starts_with("37401")) fs::copy(e.path(), climate / name);
    }
    // As installed long before: a site's climate read from files written in the moment of the
    // load is read again at the next load.
    const fs::file_time_type installed = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& e : fs::directory_iterator(climate)) fs::last_write_time(e.path(), installed);
    // Copying files into the folder set its own time to now, so it is put back after the copies.
    fs::last_write_time(climate, installed);
    popt().Adress().Climate().Dir = climate.string();
    popt().Adress().ClimateKLM().Dir = (climate / "klm").string();
    // The project's site number and the loaded climate are set together, because the variants are
    // written from this state and should carry Göteborg's climate.
    projectInput().Kv_ProjectSiteNr = kGoteborg;
    LoadClimateFile(kGoteborg);
    // A fatal failure here leaves this function and the test body is not run. The variants below
    // would otherwise be written on some other climate.
    ASSERT_EQ(MyClimate().SiteNr, kGoteborg);

    popt().Adress().TypeBuild().Dir = Root();
    // Bostad stays without variants on purpose. It sorts before Kontor, so opening the window
    // meets the empty type first.
    fs::create_directories(folder / "Typbyggnader" / "Bostad");
    kontorA = WriteVariant("Kontor", "Kontor A", kOffice);
    // The file holds one byte per character: \xF6 is ö in Latin-1. The escape ends there because p
    // is no hexadecimal digit. Tests expect the text box to show the same word as ordinary source
    // text, so reading has to convert it.
    WriteFile(kontorA + ".qni", "Kontor med \xF6ppet landskap\r\n");
    kontorB = WriteVariant("Kontor", "Kontor B", kLowStoreys);
    MakeForm();
    // Several tests compare the complete list of prompts, so anything said during the set-up must
    // not remain in it.
    boxes.Clear();
  }

  std::string Root() const { return (folder / "Typbyggnader").string(); }

  // A variant's project file (its base path returned) with that envelope on Göteborg's climate.
  std::string WriteVariant(const std::string& type, const std::string& name, const Envelope& e) {
    // The project's own building input is borrowed to write the file: saved here, overwritten with
    // the envelope and put back at the end. Fields the envelope does not name go into the file as
    // the project has them.
    const BvInput before = Bv();
    BvInput& bv = Bv();
    bv.Bv_Totalyta = e.totalyta;
    bv.Bv_VOLYM = e.volym;
    // Entry 0 takes the area of one storey and entry 3 the number of storeys; for kOffice 1000 × 2
    // gives the total area of 2000.
    bv.Bv_Floor.at(0) = e.footprint;
    bv.Bv_Floor.at(3) = e.storeys;
    // The first index is the facade and the second one chooses the quantity, 0 being the area.
    // Facades 0 and 3 form the length pair, 1 and 2 the width pair.
    bv.Bv_Wall(0, 0) = bv.Bv_Wall(3, 0) = e.wall0;
    bv.Bv_Wall(1, 0) = bv.Bv_Wall(2, 0) = e.wall1;
    bv.Bv_Window(0, 0) = bv.Bv_Window(3, 0) = e.window0;
    bv.Bv_Window(1, 0) = bv.Bv_Window(2, 0) = e.window1;
    bv.Bv_Roof.at(0) = e.roof;
    const fs::path dir = folder / "Typbyggnader" / type;
    fs::create_directories(dir);
    const std::string path = (dir / (name + ".qn7")).string();
    // Writing has to happen while Bv() still holds the envelope. With the restore placed first,
    // the file would contain the project's own building.
    WriteSystemFile(path, [&](int fn) { WriteProjectFields(fn, path); });
    Bv() = before;
    // The path comes back without its extension, so callers append .qn7 for the project or .qni
    // for the description. CurrentConstruction() is compared with the same form.
    return (dir / name).string();
  }

  // Controls are found by name, so the names here have to match those the dialog uses, odd
  // spellings such as I_ConstrZer included.
  void MakeForm() {
    MapFormAccess& f = forms.Open(kEasyInputFormName);
    form = &f;
    for (const char* list : {"I_Type", "I_Constr", "I_Site"}) f.Add(list, "ListBox");
    for (const char* box : {"I_Info", "I_BuildingLength", "I_BuildingWidth", "I_BuildingHeight", "ChangeName"})
      f.Add(box, "TextBox");
    for (const char* label :
         {"InfoLabel", "I_TypeZeroLabel", "I_ConstrZerLabel", "ChangeNameLabel1", "ChangeNameLabel2"})
      f.Add(label, "Label");
    // The panels start hidden, so a panel found visible was shown by the dialog.
    for (const char* panel : {"NoInfoSh", "I_TypeZero", "I_ConstrZer", "ChangeMenu"})
      f.Add(panel, "PictureBox").visible = false;
    f.Add("I_Advanced", "CheckBox");
    for (const char* button : {"ok", "Cancel", "AddB", "NewType", "EditTyp", "SubType", "NewCon", "EditCon", "SubCon",
                               "StoreInfo", "StoreData", "AddInfo", "ChangeOk", "ChangeCancel"})
      f.Add(button, "CommandButton");
    // Starting disabled lets the opening test see that selecting a variant with a description is
    // what enables the button.
    f.At("StoreInfo").enabled = false;
  }

  // May be called again on the same form and dialog; tests do so after moving the catalogue or
  // removing the user's copy, to see the window set up afresh.
  void Open() { dialog.Form_Load(*form); }
  // The user's click on a list entry.
  void Pick(const char* list, int index) {
    // The index is set before the handler runs, since the handler works on the selected entry. An
    // index of -1 leaves nothing selected. The names are compared as std::string because comparing
    // two char pointers would compare addresses.
    form->SetListIndex(list, index);
    if (std::string(list) == "I_Type") dialog.I_Type_Click(*form);
    if (std::string(list) == "I_Constr") dialog.I_Constr_Click(*form);
    if (std::string(list) == "I_Site") dialog.I_Site_Click(*form);
  }
  // The values stay raw text, so empty boxes, words and out-of-range numbers reach the dialog just
  // as a user would type them.
  void Type(const char* length, const char* width, const char* storeys) {
    form->SetText("I_BuildingLength", length);
    form->SetText("I_BuildingWidth", width);
    form->SetText("I_BuildingHeight", storeys);
  }
  std::vector<std::string> Items(const char* list) const {
    std::vector<std::string> items;
    for (int i = 0; i < form->ListCount(list); ++i) items.push_back(form->List(list, i));
    return items;
  }
  // Finds a site's list position through the dialog's own numbering, so it works only after Open.
  // A site that is not listed gives -1, which Pick would turn into no selection.
  int SiteEntry(Long site) const {
    for (int i = 0; i < form->ListCount("I_Site"); ++i)
      if (dialog.SiteNumber(static_cast<Integer>(i)) == site) return i;
    return -1;
  }
  std::string LastPrompt() const {
    const std::vector<std::string> prompts = boxes.Prompts();
    return prompts.empty() ? std::string() : prompts.back();
  }
  // A file's bytes, or "<none>".
  static std::string Bytes(const std::string& path) { return fs::exists(path) ? ReadFile(path) : "<none>"; }

  // Not owned here: MakeForm points it at the form opened in the fixture's collection of forms.
  MapFormAccess* form = nullptr;
  EasyInput_Dialog dialog;
  // Base paths without extension. They name places in the catalogue as first written and do not
  // follow a later rename of its folder.
  std::string kontorA, kontorB;
};

// ---- Opening and the lists ---------------------------------------------------------------------------

TEST_F(EasyInputLogic, OpeningSelectsTheFirstTypeVariantAndSite) {
  // Set before Open because the catalogue commands are shown or hidden while the form loads.
  form->SetValue("I_Advanced", 0);
  Open();
  // Loading proposes 40 × 20 m and 3 storeys. The rename test later looks for these same figures
  // to tell that loading has run again.
  EXPECT_EQ(form->Text("I_BuildingLength"), "40");
  EXPECT_EQ(form->Text("I_BuildingWidth"), "20");
  EXPECT_EQ(form->Text("I_BuildingHeight"), "3");
  EXPECT_EQ(Items("I_Type"), (std::vector<std::string>{"Bostad", "Kontor"}));
  // The first type has no variant: its panel names the folder and the variant commands go.
  EXPECT_TRUE(form->Visible("I_ConstrZer"));
  EXPECT_EQ(form->Caption("I_ConstrZerLabel"), "Inga filer hittades " + Root() + "/Bostad");
  EXPECT_FALSE(form->Enabled("I_Constr"));
  EXPECT_FALSE(form->Enabled("EditCon"));
  // An empty type is where a first variant gets added, so this command stays enabled while those
  // that need an existing variant are disabled.
  EXPECT_TRUE(form->Enabled("NewCon"));
  EXPECT_FALSE(form->Visible("NoInfoSh"));
  // Edit mode off: the catalogue commands are hidden.
  for (const char* button :
       {"StoreData", "NewCon", "NewType", "StoreInfo", "EditCon", "EditTyp", "SubCon", "SubType", "AddInfo"})
    EXPECT_FALSE(form->Visible(button)) << button;

  // No variant is clicked here: choosing the type fills the second list and selects its first
  // entry, and the path and description checked below follow from that.
  Pick("I_Type", 1);
  EXPECT_EQ(Items("I_Constr"), (std::vector<std::string>{"Kontor A", "Kontor B"}));
  EXPECT_EQ(form->ListIndex("I_Constr"), 0);
  EXPECT_EQ(dialog.CurrentConstruction(), kontorA);
  EXPECT_FALSE(form->Visible("I_ConstrZer"));
  EXPECT_EQ(form->Text("I_Info"), "Kontor med öppet landskap\r\n");
  EXPECT_EQ(form->Caption("InfoLabel"), "Beskrivning av Kontor A");
  EXPECT_TRUE(form->Enabled("StoreInfo"));
  // A variant without a description clears the box and leaves the label as it was.
  Pick("I_Constr", 1);
  EXPECT_EQ(form->Text("I_Info"), "");
  EXPECT_EQ(form->Caption("InfoLabel"), "Beskrivning av Kontor A");

  // The sites of the climate folder, by their display names; the first one chosen.
  EXPECT_EQ(Items("I_Site"), (std::vector<std::string>{"Kristianstad", "Göteborg"}));
  // Kristianstad stands before Göteborg, so the list is not sorted by display name; here 37401
  // comes before 37405. Tests that need a particular site therefore ask SiteEntry for its
  // position.
  EXPECT_EQ(dialog.SiteNumber(0), kKristianstad);
  EXPECT_EQ(dialog.SiteNumber(1), kGoteborg);
  EXPECT_EQ(dialog.SelectedSite(), 0);
  EXPECT_TRUE(boxes.Prompts().empty());
}

TEST_F(EasyInputLogic, AnEmptyCatalogueAndNoClimateShowTheirPanels) {
  // Neither folder is created, so this covers a catalogue and a climate folder that do not exist,
  // not merely empty ones.
  popt().Adress().TypeBuild().Dir = (folder / "tom").string();
  popt().Adress().Climate().Dir = (folder / "inget").string();
  Open();
  EXPECT_TRUE(form->Visible("NoInfoSh"));
  EXPECT_TRUE(form->Visible("I_TypeZero"));
  EXPECT_EQ(form->Caption("I_TypeZeroLabel"), "Inga byggnadstyper");
  // NewCon is disabled here, unlike with an empty type: without a type there is no folder to put a
  // variant in.
  for (const char* button : {"EditTyp", "SubType", "NewCon", "EditCon", "SubCon"})
    EXPECT_FALSE(form->Enabled(button)) << button;
  EXPECT_EQ(dialog.CurrentTypeFolder(), "");
  // The site list's placeholder is no site, clicked or not.
  EXPECT_EQ(Items("I_Site"), (std::vector<std::string>{"Inga filer hittades"}));
  // The list has an entry but no site behind it, so the selection must be read through
  // SelectedSite and not from the list index alone.
  EXPECT_EQ(dialog.SelectedSite(), -1);
  Pick("I_Site", 0);
  EXPECT_EQ(dialog.SelectedSite(), -1);
}

TEST_F(EasyInputLogic, MoreClimateFilesThanTheSiteTableHoldsEndTheSetUpWithItsError) {
  const fs::path many = folder / "Många";
  fs::create_directories(many);
  // The names run from 50000 to 50101, one more than the table takes. Entries 0 to 100 are filled,
  // the last with 50100, and the next one raises the subscript error. The files can be empty
  // because listing needs no more than their names.
  for (int i = 0; i < 102; ++i) WriteFile(many / (std::to_string(50000 + i) + " Ort.clm"), "");
  popt().Adress().Climate().Dir = many.string();
  Open();
  // The error ends up in a message box and does not leave Form_Load as an exception. The sites
  // listed before it remain, but the loading stops before a site gets selected, hence -1 below.
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Subscript out of range"}));
  EXPECT_EQ(form->ListCount("I_Site"), 101);
  EXPECT_EQ(dialog.SiteNumber(100), 50100);
  EXPECT_EQ(dialog.SelectedSite(), -1);
}

// ---- OK ---------------------------------------------------------------------------------------------

TEST_F(EasyInputLogic, OkLoadsTheVariantMovesItToTheSiteRescalesAndCalculatesIt) {
  // Gives the test a project with a file of its own, Eget.qn7, and a change not yet saved. The
  // names and bytes noted next are what the load must leave alone.
  OpenProjectWithUnsavedEdit();
  const std::string own = appState().Ps_AktuelProjectFile;
  const std::string ownBytes = Bytes(own);
  const std::string variantBytes = Bytes(kontorA + ".qn7");
  const std::string recent = popt().ProjectFileMemory(1);
  Open();
  Pick("I_Type", 1);
  // The variant was written on Göteborg's climate, so this choice makes OK load another site's
  // climate as well as the variant.
  Pick("I_Site", SiteEntry(kKristianstad));
  Type("40", "20", "3");
  // What a save would write to while each run lets window events through: nothing of its own.
  std::vector<std::string> savedTo;
  // This hook does the recording itself: the operation's text and the summary argument joined,
  // such as "Laddning av fil 1", and next to it the two file names a save would use at that
  // moment. It holds savedTo by reference, so it may run only during this test body.
  runDriverHook() = [&](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer summary) {
    runs.push_back(appState().CurrentOperation + " " + std::to_string(summary));
    savedTo.push_back(appState().Ps_AktuelProjectFile + appState().Ps_SaveFile);
  };

  ASSERT_TRUE(dialog.ok_Click(*form));
  EXPECT_TRUE(boxes.Prompts().empty()) << testing::PrintToString(boxes.Prompts());
  // Both names were empty during each run: the list must equal as many empty strings as there were
  // runs. A name left from the project before, or that of the variant, would let a save in mid-run
  // overwrite that file.
  EXPECT_EQ(savedTo, std::vector<std::string>(runs.size(), ""));
  // Two runs with the summing, the activation, the rescaled run without it.
  ASSERT_GE(runs.size(), 3u);
  EXPECT_EQ(runs[0], "Laddning av fil 1");
  EXPECT_EQ(runs[1], "Laddning av fil 1");
  EXPECT_EQ(runs.back(), "Laddning av fil 0");
  // Several runs are made but the project is activated once.
  EXPECT_EQ(std::count(log.begin(), log.end(), "activated"), 1);
  // Kontor A rescaled (h = 3 m): walls 40 × 3 × 3 = 360 and 20 × 3 × 3 = 180, windows
  // 360 × 60 / 300 = 72 and 180 × 24 / 120 = 36, 3 × 800 = 2400 m², 2400 × 3 = 7200 m³.
  const BvInput& bv = Bv();
  EXPECT_FLOAT_EQ(bv.Bv_Wall(0, 0), 360.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Wall(3, 0), 360.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Wall(1, 0), 180.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Window(0, 0), 72.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Window(2, 0), 36.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Floor.at(0), 800.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Totalyta, 2400.0f);
  EXPECT_FLOAT_EQ(bv.Bv_VOLYM, 7200.0f);
  // The chosen site's climate is the project's.
  EXPECT_EQ(projectInput().Kv_ProjectSiteNr, kKristianstad);
  EXPECT_EQ(MyClimate().SiteNr, kKristianstad);
  EXPECT_EQ(projectInput().Kv_ProjectSiteText.at(3), "Kristianstad");
  // Stays 0 when the load fails, as the test with a damaged variant checks.
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);

  // The new project has no file of its own and is unsaved; nothing was written anywhere.
  const AppState& s = appState();
  // The title and the file name are separate: the project is called Kontor A but has no path, so
  // Save cannot fall back on the catalogue's file.
  EXPECT_EQ(s.Ps_AktuelProjectFile, "");
  EXPECT_EQ(s.Ps_SaveFile, "");
  EXPECT_EQ(s.Ps_ProjectFileName, "Kontor A");
  EXPECT_EQ(ResultCaption(), "Kontor A");
  EXPECT_TRUE(ProjectIsUnnamed());
  EXPECT_TRUE(ProjectHasUnsavedChanges());
  // A catalogue file is a template, so loading it does not put it first among the recent projects.
  EXPECT_EQ(popt().ProjectFileMemory(1), recent);
  EXPECT_EQ(pointers.back(), kPointerDefault);
  // Save asks for a name; cancelled, it writes neither the catalogue nor the project before.
  dialogs.QueueCancel(ScriptedDialogs::Kind::Save);
  MNUFile_save_Click();
  // Fatal, since the next line reads the first record; it also shows that Save asked once.
  ASSERT_EQ(dialogs.Records().size(), 1u);
  EXPECT_EQ(dialogs.Records()[0].kind, ScriptedDialogs::Kind::Save);
  EXPECT_EQ(Bytes(kontorA + ".qn7"), variantBytes);
  EXPECT_EQ(Bytes(own), ownBytes);
}

TEST_F(EasyInputLogic, TheVariantsOwnSiteKeepsItsClimateAndACommaIsADecimalSign) {
  Open();
  Pick("I_Type", 1);
  Pick("I_Constr", 1);  // Kontor B, h = 1620 / 600 = 2.7 m
  Pick("I_Site", SiteEntry(kGoteborg));
  // The comma is read as a decimal sign, giving 33.33 m. Three storeys of 2.7 m make the expected
  // walls, and the long facade shows that areas are rounded to one decimal.
  Type("33,33", "12", "3");
  {
    // Göteborg's climate is in force, read from its files as they are: nothing is read again.
    const ClimateFilesNoted read;
    ASSERT_TRUE(dialog.ok_Click(*form));
    // The text after << is evaluated only when the check fails, which is when the list has a first
    // element to index.
    EXPECT_TRUE(read.Files().empty()) << read.Files()[0];
  }
  EXPECT_TRUE(boxes.Prompts().empty()) << testing::PrintToString(boxes.Prompts());
  EXPECT_EQ(MyClimate().SiteNr, kGoteborg);
  // 33.33 × 3 × 2.7 = 269.973, stored as 270.0; 12 × 3 × 2.7 = 97.2.
  EXPECT_FLOAT_EQ(Bv().Bv_Wall(0, 0), 270.0f);
  EXPECT_FLOAT_EQ(Bv().Bv_Wall(1, 0), 97.2f);
  EXPECT_EQ(appState().Ps_ProjectFileName, "Kontor B");
}

TEST_F(EasyInputLogic, AMissingOrUnreadableVariantLeavesTheOpenProjectAsItWas) {
  OpenProjectWithUnsavedEdit();
  // A title of its own is set in both the state and the result window, so that a half-done load
  // which had already put up the variant's name would show.
  appState().Ps_ProjectFileName = "Eget";
  res->SetCaption(ControlId(""), "Eget");
  Open();
  Pick("I_Type", 1);
  // Read before the loop because the first round removes the file. The second round writes the
  // first third of these bytes back, which makes a file that exists but ends too early.
  const std::string bytes = ReadFile(kontorA + ".qn7");
  for (const char* damage : {"missing", "cut"}) {
    SCOPED_TRACE(damage);
    if (std::string(damage) == "missing")
      fs::remove(kontorA + ".qn7");
    else
      WriteFile(kontorA + ".qn7", bytes.substr(0, bytes.size() / 3));
    // The list was filled by Open, so the variant can still be picked after its file is gone. That
    // way OK meets the missing file itself instead of stopping for want of a selection.
    Pick("I_Constr", 0);
    boxes.Clear();
    runs.clear();
    log.clear();
    // Noted right before OK in each round, so the comparison covers that one call.
    const Single area = Bv().Bv_Totalyta;
    const double changed = Pv().Pv_ChangeTime, saved = appState().Pv_SavedChangeTime;
    EXPECT_FALSE(dialog.ok_Click(*form));
    EXPECT_GE(boxes.MsgBoxCount(), 1u);  // the reader's own message
    EXPECT_TRUE(runs.empty());
    // Letting window events through is harmless and allowed; any other step in the log would mean
    // that the load went on after the reader had failed.
    for (const std::string& step : log) EXPECT_EQ(step, "DoEvents") << "nothing activated or drawn";
    EXPECT_EQ(Bv().Bv_Totalyta, area);
    EXPECT_EQ(Pv().Pv_ChangeTime, changed);
    EXPECT_EQ(appState().Pv_SavedChangeTime, saved);
    EXPECT_EQ(appState().Ps_AktuelProjectFile, Path("Eget.qn7"));
    EXPECT_EQ(appState().Ps_ProjectFileName, "Eget");
    EXPECT_EQ(ResultCaption(), "Eget");
    EXPECT_EQ(appState().Ps_StoreResultPending, 0);
    // The pointer must be put back on the failing path too, or the user would be left with a busy
    // pointer.
    EXPECT_EQ(pointers.back(), kPointerDefault);
  }
}

// A length and a width above 0 m and at most 10 km; 1 to 300 storeys. The refusal names the box
// by its label and says its range.
TEST_F(EasyInputLogic, OkWithoutAVariantOrWithDimensionsOutsideTheirRangesIsRefused) {
  OpenProjectWithUnsavedEdit();
  Open();
  struct Refused {
    const char* what;
    int type, variant;
    const char *length, *width, *storeys;
    const char* message;
  };
  // Type and variant are list positions. Expected dimension messages have four lines: the box's
  // label, what is wrong with the text as typed, the allowed range and that nothing changed.
  // "1e30" and "1,5" are understood as numbers and fail on range, while "fyrtio" fails as no
  // number.
  const Refused cases[] = {
      {"a type without variants", 0, -1, "40", "20", "3", "Välj en konstruktion."},
      {"no variant selected", 1, -1, "40", "20", "3", "Välj en konstruktion."},
      {"length 0", 1, 0, "0", "20", "3",
       "Längd [m]:\n0 ligger utanför det tillåtna.\nTillåtet: över 0 och högst 10 000 m.\nInget har ändrats i projektet."},
      {"width empty", 1, 0, "40", "", "3",
       "Bredd [m]:\nRutan är tom.\nTillåtet: över 0 och högst 10 000 m.\nInget har ändrats i projektet."},
      {"width beyond any building", 1, 0, "40", "1e30", "3",
       "Bredd [m]:\n1e30 ligger utanför det tillåtna.\nTillåtet: över 0 och högst 10 000 m.\nInget har ändrats i projektet."},
      {"negative storeys", 1, 0, "40", "20", "-3",
       "Höjd [våningar]:\n-3 ligger utanför det tillåtna.\nTillåtet: från 1 till 300 (heltal).\nInget har ändrats i projektet."},
      {"a storey and a half", 1, 0, "40", "20", "1,5",
       "Höjd [våningar]:\n1,5 ligger utanför det tillåtna.\nTillåtet: från 1 till 300 (heltal).\nInget har ändrats i projektet."},
      {"no number", 1, 0, "fyrtio", "20", "3",
       "Längd [m]:\n\"fyrtio\" är inget tal.\nTillåtet: över 0 och högst 10 000 m.\nInget har ändrats i projektet."},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.what);
    Pick("I_Type", c.type);
    // Choosing Kontor selects its first variant by itself, so -1 has to be picked afterwards to
    // get a type with variants and none selected. Bostad has nothing to pick.
    if (c.type == 1) Pick("I_Constr", c.variant);
    Type(c.length, c.width, c.storeys);
    // Cleared after the picks and before OK, so the exact comparison sees nothing but the refusal.
    boxes.Clear();
    EXPECT_FALSE(dialog.ok_Click(*form));
    EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{c.message}));
    EXPECT_TRUE(runs.empty());
    // 240 is the open project's area; loading Kontor A would have brought 2000, or the rescaled
    // area.
    EXPECT_EQ(Bv().Bv_Totalyta, 240.0f);
    EXPECT_EQ(appState().Ps_AktuelProjectFile, Path("Eget.qn7"));
  }
}

TEST_F(EasyInputLogic, AVariantWithoutWallsToScaleFromIsLoadedAsItIsWithAMessage) {
  Envelope noWall = kOffice;
  // Scaling takes a window as new wall × old window / old wall. With facades 1 and 2 at 0 that
  // would be 180 × 24 / 0, so no scaled building can be formed.
  noWall.wall1 = 0;
  // Replaces Kontor A's project file before the window opens; its description stays.
  WriteVariant("Kontor", "Kontor A", noWall);
  Open();
  Pick("I_Type", 1);
  // OK still succeeds. The message tells that the typed dimensions were not applied, and the areas
  // below are those of the file.
  ASSERT_TRUE(dialog.ok_Click(*form));
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Kan inte räknas om."}));
  EXPECT_FLOAT_EQ(Bv().Bv_Totalyta, 2000.0f);
  EXPECT_FLOAT_EQ(Bv().Bv_Wall(0, 0), 300.0f);
  // The closing run is made even though nothing was rescaled.
  EXPECT_EQ(runs.back(), "Laddning av fil 0");
}

// ---- Upkeep of the catalogue -------------------------------------------------------------------------

TEST_F(EasyInputLogic, StoringActsOnlyOnAVariantOfTheSelectedType) {
  OpenProjectWithUnsavedEdit();
  form->SetValue("I_Advanced", 1);
  Open();
  Pick("I_Type", 1);  // Kontor A selected, with its description
  const std::string project = Bytes(kontorA + ".qn7"), description = Bytes(kontorA + ".qni");
  // The selection moves to a type with nothing in it. What was selected before must not linger, or
  // the two stores below would go to Kontor A.
  Pick("I_Type", 0);  // Bostad: no variant, no description
  EXPECT_EQ(form->Text("I_Info"), "");
  EXPECT_EQ(dialog.CurrentConstruction(), "");
  form->SetText("I_Info", "ny text");
  // Called directly, so the refusal has to come from the handlers themselves and not from a
  // disabled button. Each gives its own message, which is why the same text is expected twice.
  dialog.StoreData_Click(*form);
  dialog.StoreInfo_Click(*form);
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Välj en konstruktion.", "Välj en konstruktion."}));
  EXPECT_EQ(Bytes(kontorA + ".qn7"), project);
  EXPECT_EQ(Bytes(kontorA + ".qni"), description);
  // A path built from an empty variant name could still create a file in the folder; there must be
  // none.
  EXPECT_TRUE(fs::is_empty(folder / "Typbyggnader" / "Bostad"));
}

TEST_F(EasyInputLogic, StoringOverAVariantKeepsTheProjectsOwnFileAndUnsavedState) {
  OpenProjectWithUnsavedEdit();
  // Changed in memory and not on disk: the variant must receive 321 from memory while Eget.qn7
  // keeps its 240, which tells storing a variant apart from saving the project.
  Bv().Bv_Totalyta = 321.0f;
  Open();
  Pick("I_Type", 1);
  Pick("I_Constr", 1);
  form->SetText("I_Info", "Lågt kontor\nmed tre våningar");
  dialog.StoreData_Click(*form);
  dialog.StoreInfo_Click(*form);
  EXPECT_TRUE(boxes.Prompts().empty()) << testing::PrintToString(boxes.Prompts());
  EXPECT_FLOAT_EQ(ReadProjectFileArea(kontorB + ".qn7"), 321.0f);
  // The text box's plain line feed is written as carriage return and line feed, a line end is
  // added after the last line, and å becomes the single byte \xE5.
  EXPECT_EQ(ReadFile(kontorB + ".qni"), "L\xE5gt kontor\r\nmed tre v\xE5ningar\r\n");
  EXPECT_EQ(appState().Ps_AktuelProjectFile, Path("Eget.qn7"));
  // Storing into the catalogue is no save of the project, so its changes still count as unsaved.
  EXPECT_TRUE(ProjectHasUnsavedChanges());
  EXPECT_FLOAT_EQ(ReadProjectFileArea(Path("Eget.qn7")), 240.0f);
}

TEST_F(EasyInputLogic, ANewTypeIsMadeUnlessItsNameIsTakenOrLeavesTheRoot) {
  form->SetValue("I_Advanced", 1);
  Open();
  // "kontor" collides with Kontor although the case differs. "../Utanför" would climb out of the
  // catalogue, "a/b" would make a folder inside another, and the empty name would mean the root
  // itself.
  const char* const refused[] = {"kontor", "../Utanför", "a/b", ""};
  for (const char* name : refused) {
    SCOPED_TRACE(name);
    // The panel is still open from the refused round before; the command starts it afresh, with
    // the proposed name in place of the refused one.
    dialog.NewType_Click(*form);
    EXPECT_EQ(form->Text("ChangeName"), "Ny byggnadstyp");
    form->SetText("ChangeName", name);
    boxes.Clear();
    dialog.ChangeOk_Click(*form);
    ASSERT_EQ(boxes.MsgBoxCount(), 1u);
    // A taken name has its own message; the other three names share the file system's.
    const std::string expected =
        std::string(name) == "kontor" ? "Namnet finns redan!" : "Katalogen kunde inte ändras: Bad file name";
    EXPECT_EQ(LastPrompt(), expected);
    EXPECT_TRUE(form->Visible("ChangeMenu"));  // the name can be changed
  }
  EXPECT_FALSE(fs::exists(folder / "Utanför"));
  EXPECT_EQ(Items("I_Type"), (std::vector<std::string>{"Bostad", "Kontor"}));

  // The last refusal left the panel open, so a corrected name can be confirmed without calling
  // NewType_Click again.
  form->SetText("ChangeName", "Skola");
  boxes.Clear();
  dialog.ChangeOk_Click(*form);
  EXPECT_TRUE(boxes.Prompts().empty());
  EXPECT_FALSE(form->Visible("ChangeMenu"));
  EXPECT_TRUE(fs::is_directory(folder / "Typbyggnader" / "Skola"));
  EXPECT_EQ(form->List("I_Type", form->ListIndex("I_Type")), "Skola");
  EXPECT_TRUE(form->Visible("I_ConstrZer"));

  // The catalogue's root is made with the first type.
  popt().Adress().TypeBuild().Dir = (folder / "ny").string();
  Open();
  EXPECT_TRUE(form->Visible("NoInfoSh"));
  // The command on the no-buildings panel opens the same name panel. The proposed name is
  // confirmed unchanged, so the folder gets that name.
  dialog.AddB_Click(*form);
  dialog.ChangeOk_Click(*form);
  EXPECT_TRUE(fs::is_directory(folder / "ny" / "Ny byggnadstyp"));
  EXPECT_FALSE(form->Visible("NoInfoSh"));
}

TEST_F(EasyInputLogic, RenamingOntoATakenNameIsRefusedAndARenamedTypeSetsTheWindowUpAgain) {
  form->SetValue("I_Advanced", 1);
  Open();
  Pick("I_Type", 1);
  Pick("I_Constr", 1);  // Kontor B has no description
  dialog.EditCon_Click(*form);
  EXPECT_EQ(form->Text("ChangeName"), "Kontor B");
  // Differs from Kontor A only in case, yet counts as taken. This keeps names distinct on file
  // systems that ignore case.
  form->SetText("ChangeName", "kontor a");
  dialog.ChangeOk_Click(*form);
  EXPECT_EQ(LastPrompt(), "Namnet finns redan!");
  EXPECT_TRUE(fs::exists(kontorB + ".qn7"));
  form->SetText("ChangeName", "Kontor C");
  boxes.Clear();
  dialog.ChangeOk_Click(*form);
  EXPECT_TRUE(boxes.Prompts().empty());
  // The list is made anew after the rename and the renamed variant is selected in it.
  EXPECT_EQ(Items("I_Constr"), (std::vector<std::string>{"Kontor A", "Kontor C"}));
  EXPECT_EQ(form->ListIndex("I_Constr"), 1);
  EXPECT_FALSE(fs::exists(kontorB + ".qn7"));

  // A type onto another type's name: refused, nothing moves.
  Type("12", "8", "1");
  dialog.EditTyp_Click(*form);
  EXPECT_EQ(form->Text("ChangeName"), "Kontor");
  // The folder check ignores case as well. Going ahead would mix two types, so Kontor must still
  // have its files afterwards.
  form->SetText("ChangeName", "BOSTAD");
  dialog.ChangeOk_Click(*form);
  EXPECT_EQ(LastPrompt(), "Namnet finns redan!");
  EXPECT_TRUE(fs::exists(folder / "Typbyggnader" / "Kontor" / "Kontor A.qn7"));
  form->SetText("ChangeName", "Kontorshus");
  boxes.Clear();
  dialog.ChangeOk_Click(*form);
  EXPECT_TRUE(boxes.Prompts().empty());
  EXPECT_TRUE(fs::exists(folder / "Typbyggnader" / "Kontorshus" / "Kontor A.qn7"));
  EXPECT_EQ(Items("I_Type"), (std::vector<std::string>{"Bostad", "Kontorshus"}));
  EXPECT_EQ(form->Text("I_BuildingLength"), "40");
  EXPECT_EQ(form->Text("I_BuildingWidth"), "20");
  EXPECT_EQ(form->Text("I_BuildingHeight"), "3");
  EXPECT_FALSE(form->Visible("ChangeMenu"));
}

TEST_F(EasyInputLogic, DeletingATypeAsksOnceAndThenForEveryFile) {
  // A file that is not part of any variant. Deleting the type empties the whole folder, so this
  // one must be asked about too.
  WriteFile(folder / "Typbyggnader" / "Kontor" / "noter.txt", "x");
  form->SetValue("I_Advanced", 1);
  Open();
  Pick("I_Type", 1);
  dialog.SubType_Click(*form);
  // No: nothing is deleted.
  boxes.QueueAnswer(vbNo);
  dialog.ChangeOk_Click(*form);
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_TRUE(fs::exists(kontorA + ".qni"));
  // Cancel at the second file: the first stays deleted, the folder stays.
  dialog.SubType_Click(*form);
  boxes.Clear();
  // Yes to the whole, OK for Kontor A.qn7, then Cancel at Kontor A.qni. Answers are used in the
  // order queued, so the list has to follow the prompts.
  boxes.QueueAnswers({vbYes, vbOK, vbCancel});
  dialog.ChangeOk_Click(*form);
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Ska filerna tas bort?", "Ta bort filen:\rKontor A.qn7",
                                                       "Ta bort filen:\rKontor A.qni"}));
  EXPECT_FALSE(fs::exists(kontorA + ".qn7"));
  EXPECT_TRUE(fs::exists(kontorA + ".qni"));
  // Through: one Yes and one OK per file, in listing order, then the folder; the type before
  // is selected.
  dialog.SubType_Click(*form);
  boxes.Clear();
  boxes.QueueAnswers({vbYes, vbOK, vbOK, vbOK});
  dialog.ChangeOk_Click(*form);
  // One question for the type plus one for each of the three files left: Kontor A.qni, Kontor
  // B.qn7 and noter.txt.
  EXPECT_EQ(boxes.MsgBoxCount(), 4u);
  EXPECT_FALSE(fs::exists(folder / "Typbyggnader" / "Kontor"));
  EXPECT_EQ(Items("I_Type"), (std::vector<std::string>{"Bostad"}));
  EXPECT_EQ(form->ListIndex("I_Type"), 0);
  // The only type goes: the no-buildings panel.
  dialog.SubType_Click(*form);
  // No answer is queued because Bostad is an empty folder and its deletion asks nothing.
  dialog.ChangeOk_Click(*form);
  EXPECT_TRUE(form->Visible("NoInfoSh"));
}

TEST_F(EasyInputLogic, AFileConfirmedForDeletionIsTheOnlyOneDeleted) {
  // "a*.txt" is a name here, not a pattern that would take "ab.txt" with it.
  WriteFile(folder / "Typbyggnader" / "Bostad" / "a*.txt", "x");
  // The asterisk sorts before the letter b, so a*.txt is asked about first and confirmed, and
  // Cancel then falls on ab.txt. The test needs a file system that allows an asterisk in a name.
  WriteFile(folder / "Typbyggnader" / "Bostad" / "ab.txt", "x");
  form->SetValue("I_Advanced", 1);
  Open();
  dialog.SubType_Click(*form);
  boxes.QueueAnswers({vbYes, vbOK, vbCancel});
  dialog.ChangeOk_Click(*form);
  EXPECT_EQ(boxes.Prompts(),
            (std::vector<std::string>{"Ska filerna tas bort?", "Ta bort filen:\ra*.txt", "Ta bort filen:\rab.txt"}));
  EXPECT_FALSE(fs::exists(folder / "Typbyggnader" / "Bostad" / "a*.txt"));
  EXPECT_TRUE(fs::exists(folder / "Typbyggnader" / "Bostad" / "ab.txt"));
}

TEST_F(EasyInputLogic, DeletingTheFirstOfSeveralTypesSelectsTheNewFirst) {
  form->SetValue("I_Advanced", 1);
  Open();
  ASSERT_EQ(form->ListIndex("I_Type"), 0);
  dialog.SubType_Click(*form);
  // The sentence is put together from two table texts around the quoted type name, with a question
  // mark added.
  EXPECT_EQ(form->Caption("ChangeNameLabel2"), "Ta bort byggnadstypen 'Bostad' ur katalogen?");
  dialog.ChangeOk_Click(*form);
  EXPECT_TRUE(boxes.Prompts().empty());  // an empty folder asks nothing
  EXPECT_EQ(Items("I_Type"), (std::vector<std::string>{"Kontor"}));
  EXPECT_EQ(form->ListIndex("I_Type"), 0);
  // The new first type is selected as if clicked, so its first variant is selected as well.
  EXPECT_EQ(dialog.CurrentConstruction(), kontorA);
}

TEST_F(EasyInputLogic, AFolderThatCannotBeRemovedIsReported) {
  // A subfolder keeps Bostad from being empty, so removing the folder fails with the access error
  // expected below.
  fs::create_directories(folder / "Typbyggnader" / "Bostad" / "undermapp");
  form->SetValue("I_Advanced", 1);
  Open();
  dialog.SubType_Click(*form);
  dialog.ChangeOk_Click(*form);
  EXPECT_EQ(LastPrompt(), "Katalogen kunde inte ändras: Path/File access error");
  EXPECT_TRUE(fs::is_directory(folder / "Typbyggnader" / "Bostad"));
  EXPECT_TRUE(form->Visible("ChangeMenu"));
}

TEST_F(EasyInputLogic, DeletingAVariantSelectsTheOneBefore) {
  // A third variant leaves two after the first deletion and one after the second, so the three
  // outcomes can be taken in turn.
  WriteVariant("Kontor", "Kontor C", kOffice);
  form->SetValue("I_Advanced", 1);
  Open();
  Pick("I_Type", 1);
  Pick("I_Constr", 1);
  dialog.SubCon_Click(*form);
  dialog.ChangeOk_Click(*form);
  EXPECT_FALSE(fs::exists(kontorB + ".qn7"));
  EXPECT_EQ(Items("I_Constr"), (std::vector<std::string>{"Kontor A", "Kontor C"}));
  EXPECT_EQ(form->ListIndex("I_Constr"), 0);
  // The first of several: none selected, and so nothing for OK.
  dialog.SubCon_Click(*form);
  dialog.ChangeOk_Click(*form);
  EXPECT_FALSE(fs::exists(kontorA + ".qn7"));
  EXPECT_FALSE(fs::exists(kontorA + ".qni"));
  EXPECT_EQ(form->ListIndex("I_Constr"), -1);
  EXPECT_EQ(dialog.CurrentConstruction(), "");
  boxes.Clear();
  EXPECT_FALSE(dialog.ok_Click(*form));
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Välj en konstruktion."}));
  // The only one: the empty-type panel.
  Pick("I_Constr", 0);
  dialog.SubCon_Click(*form);
  dialog.ChangeOk_Click(*form);
  EXPECT_TRUE(form->Visible("I_ConstrZer"));
}

TEST_F(EasyInputLogic, ANewVariantStoresTheOpenProjectAndTheDescription) {
  OpenProjectWithUnsavedEdit();
  form->SetValue("I_Advanced", 1);
  Open();
  Pick("I_Type", 1);
  // A name whose description alone exists is taken.
  WriteFile(folder / "Typbyggnader" / "Kontor" / "Kontor D.qni", "x");
  dialog.NewCon_Click(*form);
  EXPECT_EQ(form->Text("ChangeName"), "Kontor A");
  form->SetText("ChangeName", "Kontor D");
  dialog.ChangeOk_Click(*form);
  EXPECT_EQ(LastPrompt(), "Namnet finns redan!");
  EXPECT_FALSE(fs::exists(folder / "Typbyggnader" / "Kontor" / "Kontor D.qn7"));

  form->SetText("ChangeName", "Eget kontor");
  // Typed before confirming, because the same click writes both the project file and the
  // description.
  form->SetText("I_Info", "Mitt kontor");
  boxes.Clear();
  dialog.ChangeOk_Click(*form);
  EXPECT_TRUE(boxes.Prompts().empty()) << testing::PrintToString(boxes.Prompts());
  const std::string base = Root() + "/Kontor/Eget kontor";
  EXPECT_FLOAT_EQ(ReadProjectFileArea(base + ".qn7"), 240.0f);
  EXPECT_EQ(ReadFile(base + ".qni"), "Mitt kontor\r\n");
  EXPECT_EQ(form->List("I_Constr", form->ListIndex("I_Constr")), "Eget kontor");
  // The open project keeps its own file; the new variant is a copy of it and does not become the
  // project.
  EXPECT_EQ(appState().Ps_AktuelProjectFile, Path("Eget.qn7"));
  EXPECT_TRUE(ProjectHasUnsavedChanges());
}

TEST_F(EasyInputLogic, TheKeyFiguresOfTheLastRunAreAppended) {
  Open();
  BvInput& bv = Bv();
  // U = (100 × 0.2 + 50 × 0.3 + 100 × 0.2 + 50 × 0.3) / 300 = 70 / 300 = 0.2333 → "0.2";
  // window share 100 × 60 / 300 = 20.
  const Single walls[4] = {100, 50, 100, 50}, u[4] = {0.2f, 0.3f, 0.2f, 0.3f}, windows[4] = {20, 10, 20, 10};
  for (int d = 0; d <= 3; ++d) {
    bv.Bv_Wall(d, 0) = walls[d];
    bv.Bv_Wall(d, 2) = u[d];
    bv.Bv_Window(d, 0) = windows[d];
  }
  // The value 1 yields "Medeltung" in the text below.
  Pv().Pv_SimpVal = 1;
  Lv().Lv_MaxStoreEffekt = 1250000.0f;  // class 2, not above 1250000
  // The first index picks the load: 1 lighting, 2 persons, 3 appliances. In SetEff 1 is day and 2
  // is night; what is not set here shows as 0.0.
  YearResult().User(1, 0)->SetEff(1, 12.5);
  // Shown as 1.3, so a half is rounded away from zero. 1.25 is exact in binary, and rounding to
  // even would give 1.2.
  YearResult().User(1, 0)->SetEff(2, 1.25);
  YearResult().User(2, 0)->SetEff(1, 4.0);
  // Below half of the last digit shown, so it appears as 0.0.
  YearResult().User(3, 0)->SetEff(2, 0.04);
  form->SetText("I_Info", "Kontor");
  dialog.AddInfo_Click(*form);
  EXPECT_EQ(form->Text("I_Info"),
            "Kontor\r\n"
            "U-värde = 0.2 W/m²·°C\r\n"
            "Tyngd = Medeltung\r\n"
            "Lagring = Medeltung\r\n"
            "Fönsterandel = 20 % av väggytan\r\n"
            "Laster:\r\n"
            "Belysning Dag = 12.5 W/m² Natt = 1.3 W/m² \r\n"
            "Personer Dag = 4.0 W/m² Natt = 0.0 W/m² \r\n"
            "Apparater Dag = 0.0 W/m² Natt = 0.0 W/m² ");

  // No walls: no mean U-value and no window share.
  for (int d = 0; d <= 3; ++d) bv.Bv_Wall(d, 0) = 0;
  // A value with none of the three weight names: the line stays, with nothing after the equals
  // sign.
  Pv().Pv_SimpVal = 7;
  form->SetText("I_Info", "");
  dialog.AddInfo_Click(*form);
  const std::string text = form->Text("I_Info");
  EXPECT_NE(text.find("U-värde = 0.0 W/m²·°C\r\nTyngd = \r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Fönsterandel = 0 % av väggytan"), std::string::npos) << text;
}

// ---- The shipped catalogue and the user's own ----------------------------------------------------

// The fixture's catalogue shipped below the program folder, the typical-buildings entry at its
// built-in default: the user's own catalogue folder, which does not exist yet.
class EasyInputShipped : public EasyInputLogic {
 protected:
  // The base set-up must run first, since it writes the catalogue that is moved here. After the
  // move kontorA and kontorB point at places that no longer exist, so tests on this fixture build
  // their paths from Shipped() and Own().
  void SetUp() override {
    EasyInputLogic::SetUp();
    // A rename does not create the target's parent folder, so it is made first.
    fs::create_directories(folder / "program");
    fs::rename(folder / "Typbyggnader", Shipped());
    popt().SROOTDIR = (folder / "program").string();
    popt().Adress().TypeBuild().Dir = Own().string();
    // Taken after the move, as the reference that later comparisons use to show the shipped files
    // untouched.
    shippedBefore = Tree(Shipped());
    form->SetValue("I_Advanced", 1);
  }

  fs::path Shipped() const { return folder / "program" / "TypicalBuildings"; }
  fs::path Own() const { return folder / "appdata" / "QN7" / "TypicalBuildings"; }

  // Every entry below `root` by its relative path: a file's bytes, "<folder>" for a folder.
  static std::map<std::string, std::string> Tree(const fs::path& root) {
    // Two trees compare equal when they hold the same relative names with the same bytes. A root
    // that does not exist makes the iterator throw, so callers check for the folder first where
    // that can happen.
    std::map<std::string, std::string> tree;
    for (const auto& e : fs::recursive_directory_iterator(root))
      tree[fs::relative(e.path(), root).string()] = e.is_directory() ? "<folder>" : ReadFile(e.path().string());
    return tree;
  }
  static std::set<std::string> Names(const std::map<std::string, std::string>& tree) {
    std::set<std::string> names;
    for (const auto& [name, bytes] : tree) names.insert(name);
    return names;
  }

  std::map<std::string, std::string> shippedBefore;
};

TEST_F(EasyInputShipped, TheShippedCatalogueIsReadUntilTheFirstChangeCopiesIt) {
  Open();
  EXPECT_EQ(Items("I_Type"), (std::vector<std::string>{"Bostad", "Kontor"}));
  // The setting names the user's folder, but as that does not exist the dialog reads the shipped
  // one.
  EXPECT_EQ(dialog.CurrentTypeFolder(), Shipped().string() + "/Bostad");
  Pick("I_Type", 1);
  EXPECT_EQ(form->Text("I_Info"), "Kontor med öppet landskap\r\n");
  // Looking through types and descriptions makes no copy.
  EXPECT_FALSE(fs::exists(Own()));

  dialog.NewType_Click(*form);
  form->SetText("ChangeName", "Skola");
  dialog.ChangeOk_Click(*form);
  EXPECT_TRUE(boxes.Prompts().empty()) << testing::PrintToString(boxes.Prompts());
  EXPECT_EQ(Tree(Shipped()), shippedBefore);
  std::map<std::string, std::string> expected = shippedBefore;
  expected["Skola"] = "<folder>";
  EXPECT_EQ(Tree(Own()), expected);
  EXPECT_EQ(dialog.CurrentTypeFolder(), Own().string() + "/Skola");
  // The copy is made where the setting already pointed, so the setting itself needs no change.
  EXPECT_EQ(popt().Adress().TypeBuild().Dir, Own().string());

  // From now on the user's copy is the catalogue: changed, never copied over again, and read
  // when the window opens again.
  dialog.NewType_Click(*form);
  form->SetText("ChangeName", "Villa");
  dialog.ChangeOk_Click(*form);
  // Added to the earlier expectation, so Skola must still be there: a fresh copy from the shipped
  // catalogue would have lost it.
  expected["Villa"] = "<folder>";
  EXPECT_EQ(Tree(Own()), expected);
  EXPECT_EQ(Tree(Shipped()), shippedBefore);
  Open();
  EXPECT_EQ(Items("I_Type"), (std::vector<std::string>{"Bostad", "Kontor", "Skola", "Villa"}));
  EXPECT_EQ(dialog.CurrentTypeFolder(), Own().string() + "/Bostad");
}

// Each kind of change of the shipped catalogue lands in a copy of it; the shipped files stay as
// they were, byte for byte.
TEST_F(EasyInputShipped, EveryChangeActsOnTheUsersCopyOnly) {
  OpenProjectWithUnsavedEdit();
  struct Case {
    const char* change;
    std::function<void()> act;
    // Relative names the copy gains and loses compared with the shipped catalogue; a type's files
    // are listed along with its folder.
    std::set<std::string> added, removed;
    std::set<std::string> rewritten;  // shipped files the change writes anew
  };
  // Runs one change through the panel: opens it with the given command, confirms it and answers
  // its questions. Without a name the box is left alone, as a deletion needs none. The answers are
  // queued before ChangeOk_Click, which asks for them.
  auto panel = [this](void (EasyInput_Dialog::*command)(FormAccess&), const char* name,
                      std::initializer_list<int> answers = {}) {
    (dialog.*command)(*form);
    if (name) form->SetText("ChangeName", name);
    boxes.QueueAnswers(answers);
    dialog.ChangeOk_Click(*form);
  };
  const Case cases[] = {
      {"new type", [&] { panel(&EasyInput_Dialog::NewType_Click, "Skola"); }, {"Skola"}, {}, {}},
      {"rename type",
       [&] {
         Pick("I_Type", 1);
         panel(&EasyInput_Dialog::EditTyp_Click, "Kontorshus");
       },
       {"Kontorshus", "Kontorshus/Kontor A.qn7", "Kontorshus/Kontor A.qni", "Kontorshus/Kontor B.qn7"},
       {"Kontor", "Kontor/Kontor A.qn7", "Kontor/Kontor A.qni", "Kontor/Kontor B.qn7"},
       {}},
      {"delete an empty type", [&] { panel(&EasyInput_Dialog::SubType_Click, nullptr); }, {}, {"Bostad"}, {}},
      {"delete a type with its files",
       [&] {
         Pick("I_Type", 1);
         panel(&EasyInput_Dialog::SubType_Click, nullptr, {vbYes, vbOK, vbOK, vbOK});
       },
       {},
       {"Kontor", "Kontor/Kontor A.qn7", "Kontor/Kontor A.qni", "Kontor/Kontor B.qn7"},
       {}},
      {"new variant",
       [&] {
         Pick("I_Type", 1);
         // Choosing Kontor puts Kontor A's description in the box, and a new variant is stored
         // with the box's text. That is why a .qni file is expected although none is typed here.
         panel(&EasyInput_Dialog::NewCon_Click, "Eget kontor");
       },
       {"Kontor/Eget kontor.qn7", "Kontor/Eget kontor.qni"},
       {},
       {}},
      {"rename variant",
       [&] {
         Pick("I_Type", 1);
         panel(&EasyInput_Dialog::EditCon_Click, "Kontor Z");
       },
       {"Kontor/Kontor Z.qn7", "Kontor/Kontor Z.qni"},
       {"Kontor/Kontor A.qn7", "Kontor/Kontor A.qni"},
       {}},
      {"delete variant",
       [&] {
         Pick("I_Type", 1);
         Pick("I_Constr", 1);
         panel(&EasyInput_Dialog::SubCon_Click, nullptr);
       },
       {},
       {"Kontor/Kontor B.qn7"},
       {}},
      {"store the project",
       [&] {
         Pick("I_Type", 1);
         dialog.StoreData_Click(*form);
       },
       {},
       {},
       {"Kontor/Kontor A.qn7"}},
      {"store the description",
       [&] {
         Pick("I_Type", 1);
         form->SetText("I_Info", "Ny text");
         dialog.StoreInfo_Click(*form);
       },
       {},
       {},
       {"Kontor/Kontor A.qni"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // Removing the user's copy takes each case back to the shipped catalogue. Open has to follow,
    // since the dialog would otherwise go on with lists and folders from the copy just removed.
    fs::remove_all(Own());
    Open();
    boxes.Clear();
    c.act();
    // Only the questions of a deletion: no failure.
    for (const std::string& prompt : boxes.Prompts()) EXPECT_EQ(prompt.find("Katalogen"), std::string::npos) << prompt;
    EXPECT_EQ(Tree(Shipped()), shippedBefore);
    // Fatal because Tree would throw on a missing folder.
    ASSERT_TRUE(fs::is_directory(Own()));
    const std::map<std::string, std::string> own = Tree(Own());
    std::set<std::string> expected = Names(shippedBefore);
    // Expecting exactly one erased name also catches a misspelt entry in the table, which would
    // otherwise go unnoticed.
    for (const std::string& name : c.removed) EXPECT_EQ(expected.erase(name), 1u) << name;
    expected.insert(c.added.begin(), c.added.end());
    EXPECT_EQ(Names(own), expected);
    // What the change did not touch is the shipped file's copy.
    for (const auto& [name, bytes] : own) {
      // Added files have no shipped counterpart and rewritten ones must differ, so both are left
      // out of the byte comparison; the rewritten ones are checked next.
      if (!shippedBefore.contains(name) || c.rewritten.contains(name)) continue;
      EXPECT_EQ(bytes, shippedBefore.at(name)) << name;
    }
    for (const std::string& name : c.rewritten) EXPECT_NE(own.at(name), shippedBefore.at(name)) << name;
  }
  // The description stored last is the box's text.
  EXPECT_EQ(ReadFile((Own() / "Kontor" / "Kontor A.qni").string()), "Ny text\r\n");
}

// A build tree links its program folder's data to the sources: the copy holds files of its own,
// and a change never writes through a link into what it was copied from.
TEST_F(EasyInputShipped, ACatalogueShippedThroughLinksIsCopiedAsFiles) {
  const fs::path sources = folder / "sources";
  fs::rename(Shipped(), sources);
  // Two kinds of link are set up: the whole shipped folder is a link to sources, and inside it
  // Kontor A's description is a link to a file elsewhere. A copy that kept either would let the
  // store below write into the original.
  fs::create_directory_symlink(sources, Shipped());
  fs::rename(sources / "Kontor" / "Kontor A.qni", folder / "Kontor A.qni");
  fs::create_symlink(folder / "Kontor A.qni", sources / "Kontor" / "Kontor A.qni");
  Open();
  Pick("I_Type", 1);
  EXPECT_EQ(form->Text("I_Info"), "Kontor med öppet landskap\r\n");
  form->SetText("I_Info", "Ny text");
  dialog.StoreInfo_Click(*form);
  EXPECT_TRUE(boxes.Prompts().empty()) << testing::PrintToString(boxes.Prompts());
  // The file behind the link keeps its first text; the new one is found in the user's copy alone.
  EXPECT_EQ(ReadFile((folder / "Kontor A.qni").string()), "Kontor med \xF6ppet landskap\r\n");
  EXPECT_EQ(ReadFile((Own() / "Kontor" / "Kontor A.qni").string()), "Ny text\r\n");
  for (const auto& e : fs::recursive_directory_iterator(Own())) EXPECT_FALSE(e.is_symlink()) << e.path();
  // shippedBefore was taken before the links were made, so equal names mean that the links were
  // followed and nothing was left out of the copy.
  EXPECT_EQ(Names(Tree(Own())), Names(shippedBefore));
}

// A copy that cannot be made is said; nothing of it is left and the shipped catalogue stays.
TEST_F(EasyInputShipped, ACopyThatCannotBeMadeIsReportedAndLeavesNothing) {
  SystemFolders blocked;
  blocked.appData = folder / "blocked";
  blocked.temp = folder / "temp";
  SetSystemFolders(blocked);
  fs::create_directories(folder / "blocked");
  // A plain file takes the name of the folder the copy needs, so that folder cannot be created and
  // the copy fails at its start.
  WriteFile(folder / "blocked" / "QN7", "a file where the folder would be");
  // Asked for after the system folders are replaced, so the setting points below the blocked place
  // and still counts as the user's own catalogue.
  popt().Adress().TypeBuild().Dir = UserCatalogueFolder();
  Open();
  dialog.NewType_Click(*form);
  form->SetText("ChangeName", "Skola");
  dialog.ChangeOk_Click(*form);
  EXPECT_EQ(LastPrompt(), "Katalogen kunde inte ändras: Path/File access error");
  // The panel stays open with the name, as after other refusals, and the dialog goes on reading
  // the shipped catalogue.
  EXPECT_TRUE(form->Visible("ChangeMenu"));
  EXPECT_EQ(Tree(Shipped()), shippedBefore);
  EXPECT_EQ(dialog.CurrentTypeFolder(), Shipped().string() + "/Bostad");
  // The one entry is the blocking file itself; a partly made or temporary copy beside it would
  // raise the count.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "blocked"), fs::directory_iterator()), 1);
}

}  // namespace easy_input_test
}  // namespace qn7
