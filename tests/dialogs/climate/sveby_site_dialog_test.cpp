// The test-year site window's logic on a climate folder whose typical year links to the shipped
// data set, with a 2018 file, no 2015 set and two special-site files; the commit on the shipped
// typical year with the runs counted.
#include "dialogs/climate/sveby_site_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// Drives the site dialog without a real window: a scratch climate folder stands in for the
// installed one, a map-backed form for the controls, and a counter for the calculation. Values set
// on the form come back to the dialog as Click events through the handler installed in SetUp, so
// the tests can act as a user would. Most tests fill the global project state, call Form_Load,
// choose a site or a year type and then press OK. They tell a commit from a refusal by the stored
// site, the change stamp, and the counts of runs and closings.
class SvebySite : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    const fs::path root = folder.path() / "root";
    const fs::path shipped = fs::path(QN7_BUILD_DATA_DIR) / "Climate" / "Sveby16";
    fs::create_directories(root / "Climate" / "Sveby16");
    // The files are linked one by one, so the folder itself is a real one in the scratch area. The
    // link target is made absolute by canonical, because a relative target would be resolved from
    // the link's own folder.
    for (const fs::directory_entry& e : fs::directory_iterator(shipped))
      fs::create_symlink(fs::canonical(e.path()), root / "Climate" / "Sveby16" / e.path().filename());
    fs::create_directories(root / "Climate" / "SVEBY18");  // letter case of folders does not count
    // The stream is a temporary and closes at the end of the statement, so the file is on disk
    // before the dialog looks for it. Its content is no climate data; the load test needs only its
    // presence.
    std::ofstream(root / "Climate" / "SVEBY18" / "Lund Sveby18.csv") << "x";
    fs::create_directories(root / "Climate" / "SpecialSite");
    std::ofstream(root / "Climate" / "SpecialSite" / "Egen A.csv") << "x";
    std::ofstream(root / "Climate" / "SpecialSite" / "Egen B.CSV") << "x";
    popt().SROOTDIR = root.string();
    popt().Adress().Climate().Dir = (root / "Climate").string();
    popt().Adress().Program().Dir = root.string();
    popt().Wsx = (folder.path() / "nowhere").string();
    resetMyClimate();

    for (const char* c : {"Hikf_Label", "SVEBY2015_WText", "OrtNamnet", "Lan", "BBR", "LatLong", "FileN"})
      form.Add(c, "Label");
    for (int i = 0; i < 4; ++i) form.Add("Label4", "Label", i);
    for (int i = 0; i < 2; ++i) form.Add("SpecialSite", "CommandButton", i);
    // Captions of their own let the load test see the star that is appended to a missing year.
    for (int i = 0; i <= 4; ++i) form.Add("ClimateTypeOption", "OptionButton", i).caption = "year " + std::to_string(i);
    form.Add("Klimatfilstyp_frame", "Frame");
    form.Add("VOrtF", "Frame");
    form.Add("Ortlista", "ListBox");
    // Only Click is passed on. Without this handler, SetListIndex and SetValue would change the
    // form but never reach the dialog.
    form.SetEventHandler([this](const std::string& name, int index, const std::string& event) {
      if (event != "Click") return;
      if (name == "Ortlista") dialog.Ortlista_Click(form);
      if (name == "ClimateTypeOption") dialog.ClimateTypeOption_Click(form, index);
    });
    dialog.Karta = &map;
    dialog.CloseWindow = [this] { ++closes; };
    // The hook takes the place of the calculation and only counts, so a test can check how many
    // runs OK asks for.
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++runs; };
  }
  void TearDown() override {
    // The hook's lambda holds this fixture's address, so it must be gone before the fixture is.
    runDriverHook() = nullptr;
    StateTest::TearDown();
  }

  // Members are destroyed in reverse order: the dialog goes before the map it points to, and the
  // scratch folder goes last.
  test::ScratchFolder folder;
  ScriptedMessageBoxes boxes;
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  MapFormAccess form{kSelOrtSvebyName};
  RecordingCanvas map{6000, 7000};
  SvebySiteDialog dialog;
  int closes = 0, runs = 0;
};

// The stored type starts as 3, whose file is present, so its change to 0 comes from the missing
// 2015 set and not from a missing file of its own.
TEST_F(SvebySite, LoadMarksMissingYearsAndFindsSpecialSites) {
  projectInput().SVEBY16 = 0;
  projectInput().SVEBY16_Generation = 3;
  dialog.Form_Load(form);
  EXPECT_EQ(form.ListCount("Ortlista"), MyClimate().D().NrOfSite);
  EXPECT_EQ(form.ListIndex("Ortlista"), -1);
  EXPECT_FALSE(form.Visible("VOrtF"));
  // 2015 and 2016 (looked for in the loader's folder "Sveby162") and 2019 are missing.
  for (int g : {1, 2, 4}) {
    EXPECT_FALSE(form.Enabled(ControlId("ClimateTypeOption", g))) << g;
    EXPECT_EQ(form.Caption(ControlId("ClimateTypeOption", g)), "year " + std::to_string(g) + " *");
  }
  EXPECT_TRUE(form.Enabled(ControlId("ClimateTypeOption", 3)));
  // A second load must not add a second star: the caption stays "year 1 *".
  dialog.Form_Load(form);
  EXPECT_EQ(form.Caption(ControlId("ClimateTypeOption", 1)), "year 1 *");
  EXPECT_TRUE(form.Visible("Hikf_Label"));
  EXPECT_TRUE(form.Visible("SVEBY2015_WText"));
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the text and leaves the rest open.
  EXPECT_EQ(form.Caption("SVEBY2015_WText").rfind("För att detta ska fungera måste du:\nAlt 1: ", 0), 0u);
  // A missing 2015 set makes the stored type the typical year whatever it was.
  EXPECT_EQ(projectInput().SVEBY16_Generation, 0);
  // The ending is taken off the caption only in lower case; a file ending in .CSV is still found
  // but shown with its full name.
  EXPECT_EQ(form.Caption(ControlId("SpecialSite", 0)), "Egen A");
  EXPECT_EQ(form.Caption(ControlId("SpecialSite", 1)), "Egen B.CSV");
  EXPECT_TRUE(form.Visible(ControlId("SpecialSite", 1)));
}

TEST_F(SvebySite, StoredSiteIsSelectedShownAndTheTypeFrameColoured) {
  projectInput().SVEBY16 = 5;
  projectInput().SVEBY16_Generation = 0;
  dialog.Form_Load(form);
  const SVEBY16_DataClass& d = MyClimate().D();
  // Site numbers count from 1 and list rows from 0, so in table order site 5 is row 4.
  EXPECT_EQ(form.ListIndex("Ortlista"), 4);
  EXPECT_EQ(form.Value(ControlId("ClimateTypeOption", 0)), -1);
  EXPECT_EQ(form.Caption("OrtNamnet"), d.SiteName(5, 0));
  EXPECT_EQ(form.Caption("FileN"), d.FileName(5, 0));
  EXPECT_TRUE(form.Visible("VOrtF"));
  EXPECT_TRUE(appState().Pl_InputChanged);
  form.SetValue(ControlId("ClimateTypeOption", 3), -1);
  // Red is in the lowest byte: 0xFF is 255, and 0xA0 in the next byte is 160.
  EXPECT_EQ(form.BackColor("Klimatfilstyp_frame"), 0x00A0FF);  // orange: red 255, green 160
  form.SetValue(ControlId("ClimateTypeOption", 0), -1);
  // The literal does not fit a signed 32-bit integer and is unsigned; the cast gives the negative
  // value that the form's signed colour is compared with.
  EXPECT_EQ(form.BackColor(ControlId("ClimateTypeOption", 4)), static_cast<std::int32_t>(0x8000000F));
}

// SiteListMap leads from a list position, counted from 1, to the site number, and SiteListPos
// leads back. Checking neighbours is enough to prove the order of the whole list.
TEST_F(SvebySite, SouthToNorthOrderAndTheMapPick) {
  dialog.Form_Load(form);
  dialog.List_Click(form, 1);
  const SVEBY16_DataClass& d = MyClimate().D();
  EXPECT_EQ(form.ListIndex("Ortlista"), -1);
  for (int k = 2; k <= d.NrOfSite; ++k) {
    const Integer a = dialog.SiteListMap[static_cast<std::size_t>(k - 1)], b = dialog.SiteListMap[static_cast<std::size_t>(k)];
    ASSERT_LE(d.Latitude(a), d.Latitude(b)) << k;
    if (d.Latitude(a) == d.Latitude(b)) {
      EXPECT_LT(a, b);  // equal latitudes keep table order
    }
    EXPECT_EQ(dialog.SiteListPos[static_cast<std::size_t>(b)], k);
  }
  // Hovering shows the nearest site and places its name; a press selects its row.
  const SvebyNameLabel north = dialog.Karta_MouseMove(form, 20.0, 60.0);
  EXPECT_EQ(north.top, 59.0);
  EXPECT_DOUBLE_EQ(north.left, 20.0 - 1 - north.width);
  // Here the label lies one unit beyond the pointer on both axes: 19.99 + 1 = 20.99 and 59.9 + 1 =
  // 60.9. At 20.0, 60.0 it lay on the other side, with its width taken off as well so that it ends
  // before the pointer.
  const SvebyNameLabel south = dialog.Karta_MouseMove(form, 19.99, 59.9);
  EXPECT_DOUBLE_EQ(south.top, 60.9);
  EXPECT_DOUBLE_EQ(south.left, 20.99);
  // The lookup takes latitude first, while the mouse position gives the longitude first.
  const Integer site = d.SelSiteFromLatAndLong(59.9f, 19.99f);
  EXPECT_EQ(south.caption, d.SiteName(site, 0));
  EXPECT_EQ(form.Caption("OrtNamnet"), d.SiteName(site, 0));
  EXPECT_EQ(form.ListIndex("Ortlista"), -1);
  // The press carries no position: it selects the site that the last mouse move found, so a move
  // has to come before it.
  dialog.Karta_MouseDown(form);
  EXPECT_EQ(dialog.SiteListMap[static_cast<std::size_t>(form.ListIndex("Ortlista")) + 1], site);
}

// Zone 0 shares the colour of zone 4, and 5 gives white.
TEST_F(SvebySite, ZoneColours) {
  EXPECT_EQ(BBRCOLOR(1), MakeColour(65, 149, 209));
  EXPECT_EQ(BBRCOLOR(2), MakeColour(65, 197, 125));
  EXPECT_EQ(BBRCOLOR(3), MakeColour(255, 65, 65));
  EXPECT_EQ(BBRCOLOR(4), MakeColour(255, 255, 65));
  EXPECT_EQ(BBRCOLOR(0), BBRCOLOR(4));
  EXPECT_EQ(BBRCOLOR(5), MakeColour(255, 255, 255));
}

TEST_F(SvebySite, OkWithoutARowChangesNothing) {
  projectInput().SVEBY16 = 0;
  dialog.Form_Load(form);
  dialog.List_Click(form, 1);
  // A commit would set this switch to 0, so a 1 that survives shows that OK stopped before it.
  Bv().Bv_SpecialInairI.at(1, 4) = 1;
  // Taken after the load, so that only what OK does can make a difference.
  const double stamp = Pv().Pv_ChangeTime;
  dialog.Ok_Click(form);
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(projectInput().SVEBY16, 0);
  EXPECT_EQ(Bv().Bv_SpecialInairI.at(1, 4), 1);
  EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(closes, 0);
}

// A project on Lycksele's typical climate, whose file is missing, running on the Stockholm
// climate in force: the window says so as it opens, lists no site of its own, and OK without a
// choice leaves the project's site as it is.
TEST_F(SvebySite, AProjectOnAnotherClimateIsToldSoAndOkWithoutAChoiceKeepsItsSite) {
  // Short templates make the prompt independent of the real language texts: %1 becomes "37409
  // Lycksele" in the first and "Stockholm" in the second.
  popt().Language().SetStrings(8620, "<missing %1>");
  popt().Language().SetStrings(8621, "<figures %1>");
  ProjectInput& in = projectInput();
  in.SVEBY16 = 0;
  in.Kv_ProjectSiteNr = 37409;
  in.Kv_ProjectSiteText.at(3) = "Lycksele";
  MyClimate().SiteNr = 37416;
  MyClimate().Name = "Stockholm";
  dialog.Form_Load(form);
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{"<missing 37409 Lycksele>\n<figures Stockholm>"});
  EXPECT_EQ(form.ListIndex("Ortlista"), -1);
  const double stamp = Pv().Pv_ChangeTime;
  dialog.Ok_Click(form);
  // One box came from opening the window, the second from OK without a row.
  EXPECT_EQ(boxes.MsgBoxCount(), 2u);
  EXPECT_EQ(in.Kv_ProjectSiteNr, 37409);
  EXPECT_EQ(in.SVEBY16, 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(closes, 0);
}

TEST_F(SvebySite, OkLoadsTheTypicalYearSwitchesTheCorrectionOffAndRunsTwice) {
  projectInput().SVEBY16 = 0;
  dialog.Form_Load(form);
  const SVEBY16_DataClass& d = MyClimate().D();
  int lund = 0;
  // Lund is looked up by name, so the test does not depend on its place in the shipped table.
  for (int i = 1; i <= d.NrOfSite; ++i)
    if (d.SiteName(i, 0) == "Lund") lund = i;
  ASSERT_GT(lund, 0);
  form.SetListIndex("Ortlista", lund - 1);
  form.SetValue(ControlId("ClimateTypeOption", 0), -1);
  // Both are made non-zero first; otherwise the zeros expected after OK would prove nothing. The
  // comma keeps the two assignments in the one loop body.
  for (int u = 1; u <= 2; ++u) Bv().Bv_SpecialInairI.at(u, 4) = 1, Bv().Bv_SpecialInairV.at(u, 12) = 2;
  const double stamp = Pv().Pv_ChangeTime;
  dialog.Ok_Click(form);
  for (const std::string& p : boxes.Prompts()) ADD_FAILURE() << p;
  EXPECT_EQ(projectInput().SVEBY16, lund);
  EXPECT_EQ(projectInput().SVEBY16_Generation, 0);
  // The climate is fetched anew because OK loads one, and d refers into the climate held before
  // that.
  EXPECT_EQ(projectInput().SVEBY16_SiteName, MyClimate().D().SiteName(lund, 0));
  for (int u = 1; u <= 2; ++u) {
    EXPECT_EQ(Bv().Bv_SpecialInairI.at(u, 4), 0);
    EXPECT_EQ(Bv().Bv_SpecialInairV.at(u, 12), 0.0f);
  }
  EXPECT_NE(Pv().Pv_ChangeTime, stamp);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(appState().CurrentOperation, "Val av ort");
}

// OK on the test year the project already runs on reloaded it: the stored site number became 0
// and the climate correction went off, the figures the same and the project marked changed.
TEST_F(SvebySite, OkOnTheTestYearInForceClosesAndChangesNothing) {
  // The first OK puts the project on the test year with two runs; the second, on the same choice,
  // must add only a closing.
  projectInput().SVEBY16 = 0;
  dialog.Form_Load(form);
  form.SetListIndex("Ortlista", 4);
  form.SetValue(ControlId("ClimateTypeOption", 0), -1);
  dialog.Ok_Click(form);
  const Integer site = projectInput().SVEBY16;
  ASSERT_EQ(site, dialog.SiteListMap[5]);
  ASSERT_EQ(runs, 2);
  // A copy, not a reference, so it keeps the values from before the second OK.
  const ProjectInput before = projectInput();
  // The first OK cleared the correction, so it is switched on again to show that the second leaves
  // it alone.
  for (int u = 1; u <= 2; ++u) Bv().Bv_SpecialInairI.at(u, 4) = 1, Bv().Bv_SpecialInairV.at(u, 12) = 2;
  const double stamp = Pv().Pv_ChangeTime;
  // The address is kept as well as the site number: a reload that put a new object in place would
  // show even with equal figures.
  const ClimateClass* loaded = &MyClimate();
  const Long loadedSite = ClimateToBeLoad().SiteNr;

  dialog.Form_Load(form);
  EXPECT_EQ(form.ListIndex("Ortlista"), site - 1);
  dialog.Ok_Click(form);
  for (const std::string& p : boxes.Prompts()) ADD_FAILURE() << p;
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(&MyClimate(), loaded);
  EXPECT_EQ(projectInput().SVEBY16, site);
  EXPECT_EQ(projectInput().SVEBY16_SiteName, before.SVEBY16_SiteName);
  EXPECT_EQ(projectInput().Kv_ProjectSiteNr, before.Kv_ProjectSiteNr);
  EXPECT_EQ(ClimateToBeLoad().SiteNr, loadedSite);
  EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
  for (int u = 1; u <= 2; ++u) {
    EXPECT_EQ(Bv().Bv_SpecialInairI.at(u, 4), 1);
    EXPECT_EQ(Bv().Bv_SpecialInairV.at(u, 12), 2.0f);
  }
}

// Button 1 belongs to "Egen B.CSV", which holds a single letter and no climate. The click must
// leave the stored site alone, start no run and keep the window open.
TEST_F(SvebySite, ASpecialSiteWithoutItsClimateLeavesTheProjectAsItWas) {
  projectInput().SVEBY16 = 0;
  dialog.Form_Load(form);
  dialog.SpecialSite_Click(form, 1);
  EXPECT_EQ(projectInput().SVEBY16, 0);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(closes, 0);
}

}  // namespace
}  // namespace qn7
