// The climate-file list and the site selection windows' logic on a climate folder of shipped
// climate files, old sites and a few made-up files; the commit on the shipped climate with the
// runs counted.
#include "dialogs/climate/site_selection_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <string>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/climate/climate_file_list.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_to_load.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "platform/message_box.h"
#include "runtime/file_io.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/binary_primitives.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

class SiteSelection : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    const fs::path shipped = fs::path(QN7_BUILD_DATA_DIR) / "Climate";
    climate = folder.path() / "Climate";
    fs::create_directories(climate / "klm");
    for (const char* f : {"37416 Stockholm.clm", "37416 Stockholm.sta", "37403 Sundsvall.clm", "37403 Sundsvall.sta",
                          "37412 Malmö.clm", "37412 Malmö.sta"})
      fs::copy_file(shipped / f, climate / f);
    fs::copy_file(shipped / "klm" / "Malmo.klm", climate / "klm" / "MALMO.KLM");
    fs::copy_file(shipped / "klm" / "Stokholm.klm", climate / "klm" / "Stokholm.klm");
    Bytes(climate / "klm" / "junk.klm", kOldClimateFileBytes);
    Bytes(climate / "klm" / "vaxjo.klm", 100);            // not an old site's size
    Bytes(climate / "99999 Old format.clm", kOldClimateFileBytes);
    Head(climate / "3 Renumbered.clm", "3", "Renumbered");
    {
      std::ofstream d(climate / "37403 Sundsvall [Svenska].cod", std::ios::binary);
      d << "Rad ett\r\nRad två\n";
      std::ofstream e(climate / "37403 Sundsvall [English].cod", std::ios::binary);
      e << "Other language";
    }
    popt().Adress().Climate().Dir = climate.string();
    popt().Language().DefinedLanguage = "Svenska";
    // A project on Stockholm, its climate loaded.
    MyClimate().SiteNr = 37416;
    MyClimate().Name = "Stockholm";
    projectInput().Kv_ProjectSiteNr = 37416;
    for (const char* c : {"OrtNamnet", "beslrivb"}) form.Add(c, "Label");
    for (const char* c : {"IdNr", "latb", "longb", "tempb", "SpecialeclimateVal"}) form.Add(c, "TextBox");
    for (const char* c : {"Läge", "BBRZon", "Specialeclimate"}) form.Add(c, "CheckBox");
    form.Add("Ortlista", "ListBox");
    form.SetEventHandler([this](const std::string& name, int, const std::string& event) {
      if (event != "Click") return;
      if (name == "Läge") dialog.Läge_Click(form);
      if (name == "Ortlista") dialog.ShowSite(form);
    });
    dialog.RedrawMaps = [this](bool marker) { redraws.push_back(marker); };
    dialog.CloseWindow = [this] { ++closes; };
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      ++runs;
      operations.push_back(appState().CurrentOperation);
    };
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    StateTest::TearDown();
  }
  static void Bytes(const fs::path& p, std::size_t n) {
    std::ofstream out(p, std::ios::binary);
    out << std::string(n, '\0');
  }
  static void Head(const fs::path& p, const std::string& id, const std::string& name) {
    const int f = FreeFile();
    Open(p.string(), OpenMode::Binary, f, OpenAccess::Write);
    WriteFileString(f, id);
    Put(f, 58.0f);
    Put(f, 15.0f);  // east positive, as the program's files keep it
    Put(f, 6.0f);
    WriteFileString(f, name);
    WriteFileString(f, "own description");
    Close(f);
  }
  int Position(const std::string& name) {
    for (int j = 0; j < form.ListCount("Ortlista"); ++j)
      if (form.List("Ortlista", j) == name) return j;
    return -1;
  }

  test::ScratchFolder folder;
  fs::path climate;
  ScriptedMessageBoxes boxes;
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  MapFormAccess form{kSelOrtName};
  SiteSelectionDialog dialog{false};
  std::vector<bool> redraws;
  std::vector<std::string> operations;
  int closes = 0, runs = 0;
};

TEST_F(SiteSelection, ListsCurrentFilesOldSitesAndDescriptions) {
  ASSERT_TRUE(dialog.Form_Activate(form));
  const ClimateFileList& list = dialog.list;
  // Three shipped files and the renumbered one; the 4720-byte ".clm" is an old-format file.
  EXPECT_EQ(list.LastRow, 9);
  EXPECT_EQ(form.Value("Läge"), 0);
  ASSERT_EQ(form.ListCount("Ortlista"), 4);
  for (int j = 0; j < 4; ++j) EXPECT_GE(list.RowAt(j), 6);
  // The project's site is the current row and is shown.
  const SiteEntry& current = list.Rows[static_cast<std::size_t>(list.CurrentRow)];
  EXPECT_EQ(current.SiteNr, 37416);
  EXPECT_EQ(current.FileName, "37416 Stockholm.clm");
  EXPECT_EQ(list.RowAt(form.ListIndex("Ortlista")), list.CurrentRow);
  EXPECT_EQ(form.Caption("OrtNamnet"), current.Name);
  EXPECT_EQ(form.Text("IdNr"), current.IdText);
  EXPECT_EQ(dialog.SelectedRow, list.CurrentRow);
  EXPECT_TRUE(appState().Pl_InputChanged);
  // The description file of the language, every line ended by a carriage return.
  for (int i = 6; i <= list.LastRow; ++i) {
    const SiteEntry& e = list.Rows[static_cast<std::size_t>(i)];
    if (e.SiteNr == 37403) {
      EXPECT_EQ(e.Description, "Rad ett\rRad två\r");
    }
    if (e.SiteNr == 3) {
      EXPECT_EQ(e.Description, "own description");
      EXPECT_EQ(e.Longitud, -15.0f);
    }
  }
  // The id of our files is the site's name: the number in front of the file name counts.
  EXPECT_EQ(current.IdText, "Stockholm");
  EXPECT_NEAR(current.Longitud, -18.07f, 0.01f);
  // The unknown 4720-byte old file is named; the short one is passed over.
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_NE(boxes.Prompts()[0].find("junk.klm ?"), std::string::npos);
  // Old sites: upper-case listing names are recognised, missing ones stay empty rows.
  EXPECT_EQ(list.Rows[0].IdText, "MALMO.KLM");
  EXPECT_EQ(list.Rows[0].Name, "Malmö version 2000");
  EXPECT_EQ(list.Rows[3].Latitud, 59.35f);
  EXPECT_TRUE(list.Rows[1].Name.empty());
  form.SetValue("Läge", 1);
  ASSERT_EQ(form.ListCount("Ortlista"), 6);
  EXPECT_EQ(form.List("Ortlista", 3), "Stockholm version 2000");
  EXPECT_EQ(form.ListIndex("Ortlista"), -1);
  EXPECT_EQ(redraws, std::vector<bool>({true, false}));  // the site shown, then the list rebuilt
}

TEST_F(SiteSelection, AnOldSiteProjectChecksTheBoxAndAnUnlistedSiteIsReported) {
  MyClimate().SiteNr = 3;
  MyClimate().Name = "STOCKHOLM";
  projectInput().Kv_ProjectSiteNr = 3;
  ASSERT_TRUE(dialog.Form_Activate(form));
  EXPECT_EQ(form.Value("Läge"), 1);
  EXPECT_EQ(dialog.list.CurrentRow, 3);
  EXPECT_EQ(form.ListIndex("Ortlista"), 3);
  MyClimate().SiteNr = 12345;
  projectInput().Kv_ProjectSiteNr = 12345;
  boxes.Clear();
  ASSERT_TRUE(dialog.Form_Activate(form));
  EXPECT_EQ(dialog.list.CurrentRow, 0);
  // The unknown old file was named at the first read already; each message comes once.
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_NE(boxes.Prompts()[0].find("12345"), std::string::npos);
  // A missing folder is reported and the window is to close.
  popt().Adress().Climate().Dir = (folder.path() / "none").string();
  boxes.Clear();
  EXPECT_FALSE(dialog.Form_Activate(form));
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
}

// A project on Lycksele, whose file the folder lacks, running on the Stockholm climate in
// force: the window says so, chooses no row (Stockholm's row would be taken for the project's
// site), and OK without a choice leaves the site as it is. A row chosen is the project's site
// anew, the climate in force too.
TEST_F(SiteSelection, AProjectWhoseClimateIsMissingKeepsItsSiteUntilTheUserChooses) {
  popt().Language().SetStrings(8620, "<missing %1>");
  popt().Language().SetStrings(8621, "<figures %1>");
  ProjectInput& in = projectInput();
  in.Kv_ProjectSiteNr = 37409;
  in.Kv_ProjectSiteText.at(3) = "Lycksele";
  ASSERT_TRUE(dialog.Form_Activate(form));
  EXPECT_EQ(form.ListIndex("Ortlista"), -1);
  // After the folder's unknown old file, named by every first read.
  ASSERT_FALSE(boxes.Prompts().empty());
  EXPECT_EQ(boxes.Prompts().back(), "<missing 37409 Lycksele>\n<figures Stockholm>");
  const double stamp = Pv().Pv_ChangeTime;
  boxes.Clear();
  dialog.Command1_Click(form);
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(in.Kv_ProjectSiteNr, 37409);
  EXPECT_EQ(in.Kv_ProjectSiteText.at(3), "Lycksele");
  EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(closes, 0);

  form.SetListIndex("Ortlista", Position("Stockholm"));
  boxes.Clear();
  dialog.Command1_Click(form);
  for (const std::string& p : boxes.Prompts()) ADD_FAILURE() << p;
  EXPECT_EQ(in.Kv_ProjectSiteNr, 37416);
  EXPECT_EQ(in.Kv_ProjectSiteText.at(3), "Stockholm");
  EXPECT_EQ(MyClimate().SiteNr, 37416);
  EXPECT_NE(Pv().Pv_ChangeTime, stamp);
  EXPECT_EQ(runs, 2);
}

TEST_F(SiteSelection, MapPickTakesTheNearestListedSite) {
  ASSERT_TRUE(dialog.Form_Activate(form));
  const ClimateFileList& list = dialog.list;
  // The renumbered file lies at 58 N, 15 E: a click at 15.3 E, 57.9 N is nearest to it.
  ASSERT_TRUE(dialog.PickSite(form, 15.3, 57.9));
  EXPECT_EQ(list.Rows[static_cast<std::size_t>(dialog.SelectedRow)].SiteNr, 3);
  EXPECT_EQ(form.Caption("OrtNamnet"), "Renumbered");
  EXPECT_EQ(redraws.back(), true);
  // Ten degrees away from every site: reported, nothing chosen, the list keeps its entry.
  const int listed = form.ListIndex("Ortlista");
  boxes.Clear();
  // Nearest is Malmö (55.59 N, 13.02 E): (40 - 55.59)^2 + (15 - 13.02)^2 = 243 + 3.9, not below 100.
  EXPECT_FALSE(dialog.PickSite(form, 15.0, 40.0));
  EXPECT_EQ(dialog.SelectedRow, -1);
  EXPECT_EQ(form.ListIndex("Ortlista"), listed);
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
}

TEST_F(SiteSelection, AMissedMapPickLeavesTheListedEntryAsTheChoice) {
  ASSERT_TRUE(dialog.Form_Activate(form));
  form.SetListIndex("Ortlista", Position("Sundsvall"));
  EXPECT_FALSE(dialog.PickSite(form, 15.0, 40.0));
  ASSERT_EQ(dialog.SelectedRow, -1);
  boxes.Clear();
  dialog.Command1_Click(form);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_EQ(MyClimate().SiteNr, 37403);
  EXPECT_EQ(runs, 2);
}

TEST_F(SiteSelection, AFolderOfMoreFilesThanTheTableHoldsListsTheFirst994AndSaysSo) {
  // Rows 6..999: 994 files; the 995th and 996th are left out and counted.
  for (int i = 0; i < 996 - 4; ++i) Head(climate / ("5" + std::to_string(1000 + i) + " Site.clm"), "x", "Site");
  popt().Language().SetStrings(9900, "<9900>");
  ASSERT_TRUE(dialog.Form_Activate(form));
  EXPECT_EQ(dialog.list.LastRow, 999);
  EXPECT_EQ(dialog.list.LeftOut, 2);
  EXPECT_EQ(form.ListCount("Ortlista"), 994);
  const auto prompts = boxes.Prompts();
  EXPECT_NE(std::find(prompts.begin(), prompts.end(), "<9900> 2"), prompts.end());
}

TEST_F(SiteSelection, AFileWhoseIdGivesAnOldSiteNumberIsNotCommitted) {
  ASSERT_TRUE(dialog.Form_Activate(form));
  ASSERT_TRUE(dialog.PickSite(form, 15.0, 58.0));
  const double stamp = Pv().Pv_ChangeTime;
  boxes.Clear();
  dialog.Command1_Click(form);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_NE(boxes.Prompts()[0].find("3 Renumbered.clm"), std::string::npos);
  EXPECT_EQ(projectInput().Kv_ProjectSiteNr, 37416);
  EXPECT_EQ(MyClimate().SiteNr, 37416);
  EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
  EXPECT_EQ(closes, 0);
  EXPECT_EQ(runs, 0);
}

TEST_F(SiteSelection, AnotherSiteIsLoadedCommittedAndRunTwice) {
  ASSERT_TRUE(dialog.Form_Activate(form));
  form.SetListIndex("Ortlista", Position("Sundsvall"));
  ASSERT_EQ(dialog.list.Rows[static_cast<std::size_t>(dialog.SelectedRow)].SiteNr, 37403);
  form.SetValue("BBRZon", 1);
  const double stamp = Pv().Pv_ChangeTime;
  boxes.Clear();
  dialog.Command1_Click(form);
  for (const std::string& p : boxes.Prompts()) ADD_FAILURE() << p;
  EXPECT_EQ(MyClimate().SiteNr, 37403);
  EXPECT_EQ(projectInput().Kv_ProjectSiteNr, 37403);
  EXPECT_EQ(projectInput().Kv_ProjectSiteText.at(0), "37403 Sundsvall.clm");
  EXPECT_EQ(projectInput().Kv_ProjectSiteText.at(1), (climate / "37403 Sundsvall.clm").string());
  EXPECT_EQ(projectInput().Kv_ProjectSiteText.at(3), "Sundsvall");
  EXPECT_EQ(MyClimate().Name, "Sundsvall");
  EXPECT_EQ(popt().Adress().Climate().FileName, "37403 Sundsvall.clm");
  EXPECT_EQ(popt().GetBBRZone, 1);
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
  EXPECT_NE(Pv().Pv_ChangeTime, stamp);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(operations, std::vector<std::string>({"Val av ort", "Val av ort"}));
  EXPECT_GE(closes, 1);
}

TEST_F(SiteSelection, TheLoadedSiteRunsNothingUnlessATestYearWasLoaded) {
  ASSERT_TRUE(dialog.Form_Activate(form));
  projectInput().Kv_ProjectSiteNr = 37416;
  const double stamp = Pv().Pv_ChangeTime;
  dialog.Command1_Click(form);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);

  // A test-year site of the same number is another climate: the classic one is loaded.
  projectInput().SVEBY16 = 12;
  closes = 0;
  dialog.Command1_Click(form);
  EXPECT_EQ(projectInput().SVEBY16, 0);
  EXPECT_EQ(MyClimate().SiteNr, 37416);
  EXPECT_EQ(MyClimate().mvarFileName, "37416 Stockholm.clm");
  EXPECT_EQ(runs, 2);
  EXPECT_NE(Pv().Pv_ChangeTime, stamp);
}

TEST_F(SiteSelection, AClimateThatCannotBeLoadedLeavesTheProjectAsItWas) {
  ASSERT_TRUE(dialog.Form_Activate(form));
  form.SetListIndex("Ortlista", Position("Sundsvall"));
  fs::remove(climate / "37403 Sundsvall.clm");
  projectInput().Kv_ProjectSiteNr = 37416;
  projectInput().SVEBY16 = 0;
  const double stamp = Pv().Pv_ChangeTime;
  boxes.Clear();
  dialog.Command1_Click(form);
  EXPECT_GE(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(MyClimate().SiteNr, 37416);
  EXPECT_EQ(projectInput().Kv_ProjectSiteNr, 37416);
  EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
  EXPECT_EQ(appState().Ps_StoreResultPending, 0);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(closes, 0);
}

TEST_F(SiteSelection, ListOnlyCorrectionIsStoredForBothDaysAndForcesTheLoad) {
  SiteSelectionDialog listOnly{true};
  listOnly.CloseWindow = [this] { ++closes; };
  form.SetEventHandler([&](const std::string& name, int, const std::string& event) {
    if (event == "Click" && name == "Ortlista") listOnly.ShowSite(form);
    if (event == "Click" && name == "Läge") listOnly.Läge_Click(form);
  });
  // Counterparts that differ take over the entries at load; the boxes keep what they showed.
  Bv().Bv_SpecialInairI.at(1, 4) = 1;
  Bv().Bv_SpecialInairV.at(1, 12) = 1.5f;
  listOnly.Form_Load(form);
  EXPECT_EQ(form.Value("Specialeclimate"), 1);
  EXPECT_EQ(form.Text("SpecialeclimateVal"), "1.5");
  EXPECT_EQ(Bv().Bv_SpecialInairI.at(1, 4), 0);
  EXPECT_EQ(Bv().Bv_SpecialInairV.at(1, 12), 0.0f);
  EXPECT_TRUE(appState().Pl_InputChanged);

  ASSERT_TRUE(listOnly.Form_Activate(form));
  form.SetText("SpecialeclimateVal", "2.5");
  listOnly.Command1_Click(form);
  for (int u = 1; u <= 2; ++u) {
    EXPECT_EQ(Bv().Bv_SpecialInairI.at(u, 4), 1) << u;
    EXPECT_EQ(Bv().Bv_SpecialInairV.at(u, 12), 2.5f) << u;
  }
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(operations, std::vector<std::string>({"Ortval", "Ortval"}));

  // Switched off: 0 for both days whatever the box holds.
  ASSERT_TRUE(listOnly.Form_Activate(form));
  form.SetValue("Specialeclimate", 0);
  listOnly.Command1_Click(form);
  for (int u = 1; u <= 2; ++u) {
    EXPECT_EQ(Bv().Bv_SpecialInairI.at(u, 4), 0) << u;
    EXPECT_EQ(Bv().Bv_SpecialInairV.at(u, 12), 0.0f) << u;
  }
  EXPECT_EQ(runs, 4);
}

}  // namespace
}  // namespace qn7
