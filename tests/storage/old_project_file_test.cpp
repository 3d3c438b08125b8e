#include "storage/old_project_file.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "common/app_state.h"
#include "runtime/file_io.h"
#include "model/climate/climate_class.h"
#include "model/geometry/omgivning.h"
#include "model/input/bl_input.h"
#include "model/input/bs_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/ps_input.h"
#include "model/input/pv_input.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/storage_state.h"
#include "storage/old_file_bytes.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::OldFile1996;

class OldProjectFile : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Language& texts = popt().Language();
    texts.SetStrings(1259, "Golvarean saknas.");
    texts.SetStrings(1260, "Äldre projektfil");
    texts.SetStrings(1261, "Inga tak- och väggytor mot norr.");
    texts.SetStrings(1262, "Inga ytor mot söder.");
    texts.SetStrings(1263, "Filen slutar inte som den ska: ");
  }

  // Reads the file's bytes as the opener does: the version first, then the rest.
  Integer Read(const std::string& bytes) {
    const auto path = folder / "gammal.qn7";
    test::WriteFile(path, bytes);
    const int fn = FreeFile();
    Open(path.string(), OpenMode::Binary, fn, OpenAccess::Read);
    Single version = 0.0f;
    Get(fn, version);
    const Integer result = ReadOldProjectFile(fn, version);
    atEnd = Seek(fn) == static_cast<Long>(bytes.size()) + 1;
    Close(fn);
    return result;
  }

  test::ScratchFolder folder;
  ScriptedMessageBoxes boxes;
  bool atEnd = false;
};

TEST_F(OldProjectFile, ReadsEachFieldIntoTheCurrentUserDay) {
  runTables().USERDAY_I = 2;
  Lv().Lv_MaxTillatenTemp(1, 1) = 77.0f;  // user day 1 keeps what it held
  ASSERT_EQ(Read(OldFile1996{}.Bytes()), kOldReadOk);
  EXPECT_TRUE(atEnd);
  EXPECT_TRUE(boxes.Prompts().empty());

  const auto& bv = Bv();
  const auto& bl = Bl();
  const auto& lv = Lv();
  EXPECT_EQ(storageState().Ps_LoadedFilePath, "C:\\QN7\\Gammal.QN7");
  EXPECT_EQ(bv.Bv_Wall(0, 0), 30.0f);
  EXPECT_EQ(bv.Bv_Wall(3, 3), 47.0f);  // the eighth of 40..47
  EXPECT_EQ(bl.Bl_Wall.at(1), 1);      // stored 0
  EXPECT_EQ(bl.Bl_Window.at(2), 1);    // stored 0
  EXPECT_EQ(bv.Bv_Window(3, 3), 0.4f);
  EXPECT_EQ(bl.Bl_Avskuggning.at(2), 1);
  // The stored fourth roof value (7) never arrives; the rest of the roof gets fixed values.
  EXPECT_EQ(bv.Bv_Roof.at(3), 0.0f);
  EXPECT_EQ(bv.Bv_Roof.at(4), 100.0f);
  EXPECT_EQ(bv.Bv_Roof.at(5), 0.67f);
  EXPECT_EQ(bv.Bv_Floor.at(4), 74.0f);
  EXPECT_EQ(lv.Lv_MaxTillatenTemp(2, 1), 26.0f);
  EXPECT_EQ(lv.Lv_MaxTillatenTemp(1, 1), 77.0f);
  EXPECT_EQ(bv.Bv_Totalyta, 250.0f);  // the second area field
  EXPECT_EQ(Omgivning().ByggnadsVinkel, 15.0f);
  EXPECT_EQ(bl.Bl_Vind, 2);  // 2.5 rounds to even
  EXPECT_EQ(bl.Bl_UserFlowSel.at(2), 1);  // stored 0
  EXPECT_EQ(bv.Bv_Systemval.at(2), 2);
  EXPECT_EQ(bv.Bv_HygienFlow(2, 2), 0.1f);
  EXPECT_EQ(bv.Bv_FlowSort.at(1), 11);  // the array, not the 9 before it
  EXPECT_EQ(bv.Bv_FlowSort.at(2), 12);
  EXPECT_EQ(bl.Bl_ACnight.at(2), 1);
  EXPECT_EQ(bl.Bl_CoolLimit, 23.0f);
  EXPECT_EQ(popt().Partdesk(5), 1);
  EXPECT_EQ(bv.Bv_VOLYM, 750.0f);
  EXPECT_EQ(lv.Ll_OldInteger, 7);
  // Room type 3: loads 300..307 in the stored order (1,1,2) (1,2,2) (1,1,1) (1,2,1) (2,1,1)
  // (2,2,1) (3,1,1) (3,2,1); the second season copies the first for kinds 2 and 3.
  EXPECT_EQ(lv.Ll_Max_rumstyper, 5.0f);
  EXPECT_EQ(lv.Lv_diff_area.at(3), 30.0f);
  EXPECT_EQ(lv.LI_Different_in_Year.at(2, 1, 3), 1);
  EXPECT_EQ(lv.Lv_Load.at(2, 1, 1, 2, 3), 300.0f);
  EXPECT_EQ(lv.Lv_Load.at(2, 1, 2, 1, 3), 303.0f);
  EXPECT_EQ(lv.Lv_Load.at(2, 2, 2, 2, 3), 305.0f);
  EXPECT_EQ(lv.Lv_Load.at(2, 3, 1, 2, 3), 306.0f);
  EXPECT_EQ(Ps().Ps_Typename.at(3), "Rum 3");
  EXPECT_FLOAT_EQ(lv.Lv_SamEne.at(2, 3, 2, 2, 3), 3.57f);  // 0.5 + 0.07 + 3
  EXPECT_FLOAT_EQ(lv.Lv_SamEff.at(2, 3, 2, 2, 3), 3.57f);
  EXPECT_EQ(lv.Lv_InternalShade, 0.25f);
  EXPECT_EQ(Bs().Bs_beskriv.at(9), "Rad 9");
  EXPECT_EQ(MyClimate().SiteNr, 3);  // old code 4
  EXPECT_EQ(Pv().Pv_ChangeTime, 960412101500.0);
  EXPECT_EQ(appState().Pv_SavedChangeTime, 960412101500.0);
  // The last release's extra fields are read but never taken.
  EXPECT_EQ(bv.Bv_ShadeOnTemp(0, 0), -99.0f);
  EXPECT_EQ(bv.Bv_CoolingDimTemp.at(2), 26.0f);
  EXPECT_EQ(bv.Bv_NightOnlyLowFlow.at(2), 0);
  EXPECT_EQ(bv.Bv_Antal_ExtraEl, 6);
  EXPECT_EQ(bv.Bv_ExtraEl.at(5).Drifttid, 8760.0f);
  EXPECT_EQ(lv.Lv_BörTemp(2, 2), 24.0f);
  EXPECT_EQ(lv.Lv_CoolSetTemp.at(2, 1), -999.0f);
}

// The old generation has no extension section: the solar-coefficient set and the ventilation
// settings of a project read before do not carry over.
TEST_F(OldProjectFile, ValuesOfTheExtensionSectionTakeTheirDefaults) {
  climateTables().Kv_SolarCoefSet = 3;
  Bv().Bv_NoFlowDaytime.at(1) = 1;
  Bv().Bv_SFP_Detail.at(2, 12) = 4.0f;
  ASSERT_EQ(Read(OldFile1996{}.Bytes()), kOldReadOk);
  EXPECT_EQ(climateTables().Kv_SolarCoefSet, 1);
  EXPECT_EQ(Bv().Bv_NoFlowDaytime.at(1), 0);
  EXPECT_EQ(Bv().Bv_SFP_Detail.at(2, 12), 0.0f);
}

TEST_F(OldProjectFile, TranslatesOldCodes) {
  struct Case {
    int stored;
    Long site;
    Integer flowSelection;
  } cases[] = {{0, 0, 1}, {1, 1, 0}, {-1, -1, 0}, {2, 2, 2}, {4, 3, 4}, {9, 8, 9}, {12, 12, 12}};
  for (const Case& c : cases) {
    OldFile1996 file;
    file.siteCode = c.stored;
    file.flowSelection = c.stored;
    ASSERT_EQ(Read(file.Bytes()), kOldReadOk) << c.stored;
    EXPECT_EQ(MyClimate().SiteNr, c.site) << c.stored;
    EXPECT_EQ(Bl().Bl_UserFlowSel.at(1), c.flowSelection) << c.stored;
  }
}

TEST_F(OldProjectFile, TheFirstTwoReleasesEndAfterTheChangeStamp) {
  OldFile1996 early;
  early.version = 199602.0f;
  const std::string bytes = early.Bytes();
  EXPECT_EQ(OldFile1996{}.Bytes().size() - bytes.size(), 30u);
  EXPECT_EQ(Read(bytes), kOldReadOk);
  EXPECT_TRUE(atEnd);

  // The later release's 30 bytes are not there: the read runs past the end.
  std::string claimed = bytes;
  test::LeBytes v;
  v.F32(199603.0f);
  claimed.replace(0, 4, v.str());
  claimed.replace(claimed.size() - 4, 4, v.str());
  EXPECT_EQ(Read(claimed), kOldReadFailed);
}

// The program's own values (not the project's, which the caller reads into a copy) change only
// with a file read whole.
TEST_F(OldProjectFile, AFileCutAnywhereFails) {
  const std::string bytes = OldFile1996{}.Bytes();
  storageState().Ps_LoadedFilePath = "/förra.qn7";
  for (std::size_t length = 4; length < bytes.size(); ++length)
    ASSERT_EQ(Read(bytes.substr(0, length)), kOldReadFailed) << length;
  EXPECT_TRUE(boxes.Prompts().empty());
  EXPECT_EQ(popt().Partdesk(5), 0);
  EXPECT_EQ(storageState().Ps_LoadedFilePath, "/förra.qn7");
}

// A measure that is not finite fails the file like one cut short, before anything is taken.
TEST_F(OldProjectFile, AMeasureThatIsNotFiniteFails) {
  for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(bad);
    OldFile1996 roof;
    roof.fourthRoof = bad;
    EXPECT_EQ(Read(roof.Bytes()), kOldReadFailed);
    OldFile1996 area;
    area.totalArea = -bad;
    EXPECT_EQ(Read(area.Bytes()), kOldReadFailed);
  }
  EXPECT_TRUE(boxes.Prompts().empty());
}

TEST_F(OldProjectFile, ChecksTellWhatIsMissing) {
  OldFile1996 file;
  file.trailer = 199604.0f;
  file.totalArea = 0.0f;
  file.wallSouth = -(31.0f + 32 + 33 + 5 + 6 + 7 + 8 + 120);  // S0 sums to 0
  EXPECT_EQ(Read(file.Bytes()), kOldReadBadTrailer);
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Golvarean saknas.", "Inga ytor mot söder.",
                                                       "Filen slutar inte som den ska: 199603 - 199604\n"}));
  EXPECT_EQ(boxes.Records().front().title, "Äldre projektfil");
  EXPECT_EQ(Bv().Bv_Totalyta, 1.0f);
  EXPECT_EQ(Bv().Bv_Roof.at(0), 1.0f);
}

// The climate-temperature diagram is offered for the systems 1 to 3, withdrawn for 0, 4 and 5,
// left as it was for others; the energy help is hidden after every such file.
TEST_F(OldProjectFile, TheMainMenusFollowTheSystemChoice) {
  MapForms forms;
  ScopedForms scope(forms);
  MapFormAccess& main = forms.Open("Grunden");
  main.Add("MNUDiagramtyp_Klimat_Temp", "Menu");
  main.Add("MNUHelp_ShowEnergy", "Menu");
  struct Case {
    int system;
    bool before;
    bool after;
  } cases[] = {{1, false, true}, {3, false, true}, {0, true, false},
               {5, true, false}, {7, true, true},  {7, false, false}};
  for (const Case& c : cases) {
    main.SetEnabled("MNUDiagramtyp_Klimat_Temp", c.before);
    main.SetVisible("MNUHelp_ShowEnergy", true);
    OldFile1996 file;
    file.systemChoice = c.system;
    ASSERT_EQ(Read(file.Bytes()), kOldReadOk);
    EXPECT_EQ(main.Enabled("MNUDiagramtyp_Klimat_Temp"), c.after) << c.system;
    EXPECT_FALSE(main.Visible("MNUHelp_ShowEnergy")) << c.system;
  }
}

}  // namespace
}  // namespace qn7
