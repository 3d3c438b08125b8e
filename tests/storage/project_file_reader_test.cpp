// The project reader: type buildings that read back as they were written, files cut anywhere
// that leave the open project as it was, hand-made files of the current and of older versions
// read through their version gates, and the reader's notices.
#include "storage/project_file_reader.h"
#include "storage/storage_links.h"

#include <gtest/gtest.h>

#include <utility>

#include <array>
#include <cmath>
#include <limits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/project_activation.h"
#include "common/app_state.h"
#include "runtime/file_io.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/envelope/building_sheild_class.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/input/bl_input.h"
#include "model/input/bs_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/input/ps_input.h"
#include "model/input/pv_input.h"
#include "model/economy/manual_tariff.h"
#include "model/envelope/lager_material_typ.h"
#include "model/loads/hot_water_class.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "model/loads/qvv_class.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/program_libraries.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/pe_faktorer_class.h"
#include "model/results/result_bar_store.h"
#include "model/run/run_tables.h"
#include "model/run/solar_load_rules.h"
#include "model/shading/shading_factor.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "regulation/swedish_rules.h"
#include "settings/adress.h"
#include "settings/binary_primitives.h"
#include "settings/custom_names.h"
#include "model/hvac/fan_detalj_class.h"
#include "runtime/runtime_error.h"
#include "model/economy/total_analys_class.h"
#include "settings/program_settings.h"
#include "settings/settings_part.h"
#include "settings/storage_state.h"
#include "storage/new_project.h"
#include "storage/project_copy.h"
#include "storage/project_file_fields.h"
#include "storage/project_open.h"
#include "storage/project_save.h"
#include "storage/project_file_writer.h"
#include "hand_made_project_file.h"
#include "model/run/climate_tables.h"
#include "old_file_bytes.h"
#include "storage/project_file_extension.h"
#include "project_file_stand_ins.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

class ProjectReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    resetStorageState();
    fs::create_directories(folder_.path() / "Climate");
    popt().Adress().reset(folder_.path().string());
    popt().Language().DefinedLanguage = "English";
    popt().SDECIMAL = ",";
    appState().Ps_AktuelProjectFile = (folder_.path() / "Typ.QN7").string();
    // The solar-load table as the program's start fills it: a file that holds only zeros there
    // is read with this table.
    FillSolarLoadTable(Pv().Pv_SolLastFlyttningFacLat);
    // The site factors have their own tests; here they would look for climate files the
    // scratch folder does not have.
    siteFactors_ = std::exchange(storageLinks().ApplySvebySiteFactors, nullptr);
  }
  void TearDown() override {
    storageLinks().ApplySvebySiteFactors = std::move(siteFactors_);
    CloseAll();
    project_file::projectFileRecords() = project_file::ConnectedProjectFileRecords();
    resetStorageState();
    ResetAllState();
  }
  // The site's climate files and the climate-link list, which the program reads once, at the
  // first look-up, whichever test comes first.
  void ShipSite37405() {
    for (const auto& e : fs::directory_iterator(fs::path(QN7_BUILD_DATA_DIR) / "Climate"))
      if (e.path().filename().string().starts_with("37405") ||
          e.path().filename() == Swedish_Roules_Class::kLinkFileName)
        fs::copy(e.path(), folder_.path() / "Climate" / e.path().filename(), fs::copy_options::overwrite_existing);
  }

  // The bytes `write` puts into a file.
  template <class F>
  std::string BytesOf(F&& write) {
    const fs::path path = folder_.path() / "record.bin";
    fs::remove(path);
    const int fn = FreeFile();
    Open(path.string(), OpenMode::Binary, fn);
    write(fn);
    Close(fn);
    return test::ReadFile(path);
  }
  std::string Written() {
    return BytesOf([](int fn) { WriteProjectFields(fn); });
  }
  // Reads the bytes as project file number 3 into the current project; the reader's result and
  // the version it ended with.
  Integer Read(const std::string& bytes, Single* endVersion = nullptr) {
    CloseAll();
    const fs::path path = folder_.path() / "in.qn7";
    test::WriteFile(path, bytes);
    Open(path.string(), OpenMode::Binary, kProjectFileNumber, OpenAccess::Read);
    Single V = 0.0f;
    Get(kProjectFileNumber, V);
    const Integer result = ReadProjectFileBody(V);
    Close(kProjectFileNumber);
    if (endVersion) *endVersion = V;
    return result;
  }

  std::function<void(Integer)> siteFactors_;
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  ScriptedDialogs dialogs_;
  ScopedCommonDialogs dialogsScope_{dialogs_};
};

std::size_t FirstDifference(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return i;
}

// The day shares of the solar load: a file whose table holds only zeros (as the shipped type
// buildings did) would book every direction's sun at night, so it is read with the program's own
// table, whatever the project before had; a table of shares is read as it stands.
TEST_F(ProjectReaderTest, AFileWithoutSolarLoadSharesTakesTheProgramsOwnTable) {
  SolarLoadDistributionTable builtIn;
  FillSolarLoadTable(builtIn);
  ASSERT_NE(builtIn, SolarLoadDistributionTable{});
  SolarLoadDistributionTable& table = Pv().Pv_SolLastFlyttningFacLat;

  table = SolarLoadDistributionTable{};
  const std::string zeros = Written();
  FillFromOlderAlgorithm(table);  // the project before had a table of its own
  ASSERT_NE(table, builtIn);
  ASSERT_EQ(Read(zeros), 0);
  EXPECT_EQ(table, builtIn);

  table = builtIn;
  table.at(1, 1, 2, 2, 5) = 41;  // south, direct, winter, normal storage, 50 degrees
  const SolarLoadDistributionTable edited = table;
  const std::string shares = Written();
  table = SolarLoadDistributionTable{};
  ASSERT_EQ(Read(shares), 0);
  EXPECT_EQ(table, edited);
}

// A type building written, read into a fresh program state and written again gives the same
// bytes, every record of the file included. The school has no upper indoor limit and no special
// supply-air setting, so a read gives it a highest supply-air temperature equal to its lowest
// (16 in place of 18): its file settles after that one read.
TEST_F(ProjectReaderTest, EachTypeBuildingReadsBackBitExact) {
  struct Case {
    Integer type;
    bool settlesOnce;
  };
  for (const Case c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{0, false}}) {
    SCOPED_TRACE(c.type);
    ResetAllState();
    SetUp();
    ShipSite37405();
    FormAccess* window = nullptr;
    ASSERT_TRUE(NewProject(window, c.type));
    // The drawing block's first save of a fresh drawing changes a value it stores, and a loaded
    // hot-water record comes back calculated, as the run after a new project leaves it.
    hotWater().Calc();
    Written();
    std::string first = Written();
    const auto readBack = [&](const std::string& bytes) {
      ResetAllState();
      SetUp();
      ShipSite37405();
      EXPECT_EQ(Read(bytes), 0);
      // The opener loads the project's climate after the read.
      EXPECT_EQ(projectInput().Kv_ProjectSiteNr, kNewProjectSiteNr);
      LoadClimateFile(projectInput().Kv_ProjectSiteNr);
      return Written();
    };
    if (c.settlesOnce) {
      const Single low = Bv().Bv_SupplyAirTemp_low.at(1);
      first = readBack(first);
      EXPECT_EQ(Bv().Bv_SupplyAirTemp_high.at(1), low);
    }
    const std::string second = readBack(first);
    EXPECT_EQ(second.size(), first.size());
    EXPECT_EQ(FirstDifference(first, second), first.size());
  }
}

// The file carries bars 1..12 with names and slots 1..12 only: a read must not leave the rest of
// those bars (slots 13..15, memory rows, row captions) from the project before, and a failed read
// keeps the store as it was.
TEST_F(ProjectReaderTest, AReadReplacesTheFileBarsWhole) {
  ShipSite37405();
  FormAccess* window = nullptr;
  ASSERT_TRUE(NewProject(window, 1));
  hotWater().Calc();
  ResultBarStore& bars = ResultBars();
  bars.SetStaplename(2, "Filens");
  bars.SetStoredData(2, 7, 480.0f);
  Written();
  const std::string file = Written();
  const auto before = [&bars] {
    bars.SetStaplename(2, "Förra");
    bars.SetStoredData(2, 7, 1.0f);
    bars.SetStoredData(2, 13, 5.0f);
    bars.SetStoredData(12, 15, 6.0f);
    bars.SetStoredDataMem(40, 2, 6, 7.0f);
    bars.SetStoredRowName(0, "Radiatorer");
    bars.SetStoredData(13, 13, 8.0f);
    bars.SetStoredDataMem(0, 13, 6, 9.0f);
  };
  before();
  EXPECT_FALSE(OnProjectCopy([&] { return Read(file.substr(0, file.size() - 100)) == 0; }));
  EXPECT_EQ(CStr(bars.GetStaplename(2)), "Förra");
  EXPECT_EQ(CSng(bars.GetStoredData(2, 13)), 5.0f);
  EXPECT_EQ(bars.StoredDataMem_Pub(40, 2, 6), 7.0f);
  EXPECT_EQ(bars.StoredRowName(0), "Radiatorer");

  ASSERT_EQ(Read(file), 0);
  EXPECT_EQ(CStr(bars.GetStaplename(2)), "Filens");
  EXPECT_EQ(CSng(bars.GetStoredData(2, 7)), 480.0f);
  EXPECT_EQ(CSng(bars.GetStoredData(2, 13)), 0.0f);
  EXPECT_EQ(CSng(bars.GetStoredData(12, 15)), 0.0f);
  EXPECT_EQ(bars.StoredDataMem_Pub(40, 2, 6), 0.0f);
  EXPECT_EQ(bars.StoredRowName(0), "");
  // Bars above 12 are not the file's.
  EXPECT_EQ(CSng(bars.GetStoredData(13, 13)), 8.0f);
  EXPECT_EQ(bars.StoredDataMem_Pub(0, 13, 6), 9.0f);
}

// A project saved with own primary-energy factors before any weighting factor was given holds 0
// for every carrier, which would weigh the heating and cooling away: the read gives them the
// weights of the file's regulation version, 29: electricity 1.8, district heating 0.7, district
// cooling and biofuels 0.6, oil 1.8. The own primary-energy factors stay, and so do weights that
// were given, 0s among them.
TEST_F(ProjectReaderTest, OwnFactorsSavedWithoutWeightsReadWithTheVersionsWeights) {
  ShipSite37405();
  FormAccess* window = nullptr;
  ASSERT_TRUE(NewProject(window, 1));
  hotWater().Calc();
  RegulationCheck().Version = 29;
  PE_Faktorer_Class& own = PrimaryEnergyFactors();
  own.UseStandard = 0;
  own.TAL(2) = 0.85f;
  for (int n = 1; n <= 30; ++n) own.Vikt(n) = 0.0f;
  Written();
  const std::string noWeights = Written();
  own.Vikt(2) = 0.9f;
  const std::string oneWeight = Written();

  own = PE_Faktorer_Class();
  ASSERT_EQ(Read(noWeights), 0);
  EXPECT_EQ(RegulationCheck().Version, 29);
  EXPECT_EQ(own.UseStandard, 0);
  EXPECT_EQ(own.TAL(2), 0.85f);
  const std::pair<int, Single> weights[] = {{1, 1.8f}, {2, 0.7f}, {3, 0.6f}, {4, 0.6f}, {5, 1.8f}, {22, 1.8f}};
  for (const auto& [n, w] : weights) EXPECT_EQ(own.Vikt(n), w) << n;

  ASSERT_EQ(Read(oneWeight), 0);
  EXPECT_EQ(own.Vikt(2), 0.9f);
  EXPECT_EQ(own.Vikt(1), 0.0f);
}

class HandMadeFileTest : public ProjectReaderTest, public test::HandMadeProjectFile {
 protected:
  HandMadeFileTest() : test::HandMadeProjectFile(folder_.path() / "made") {}
  void SetUp() override {
    ProjectReaderTest::SetUp();
    test::ConnectStandInRecords();
  }
};

// Values of a hand-made file of the current version arrive field by field, with the reader's own
// corrections.
TEST_F(HandMadeFileTest, ACurrentFileIsReadFieldByField) {
  Single V = 0.0f;
  const std::string file = File(201705.0f);
  ASSERT_GT(file.size(), 4u);
  float first = 0;
  std::memcpy(&first, file.data(), 4);
  ASSERT_EQ(first, 201705.0f);
  ASSERT_EQ(Read(file, &V), 0);
  EXPECT_EQ(V, 201705.0f);
  EXPECT_EQ(Bv().Bv_Wall(0, 0), 11.0f);
  EXPECT_EQ(Bl().Bl_Wall.at(0), 1);                   // a flag of 0 counts as on
  EXPECT_EQ(Lv().Lv_MinTillatenTemp(1, 2), 17.0f);
  EXPECT_EQ(Lv().Lv_MaxTillatenTemp(2, 1), 27.0f);    // from the user-day-2 block
  EXPECT_EQ(Bv().Bv_Totalyta, 400.0f);                 // the area's second field replaces its first
  EXPECT_EQ(Bl().Bl_ForcedNightCool.at(1), 0.0f);      // system 3 has no forced night cooling
  EXPECT_EQ(Ps().Ps_Typename.at(1), "Kontor");
  EXPECT_EQ(Bs().Bs_beskriv.at(9), "t9");
  EXPECT_EQ(projectInput().SVEBY16, 7);
  EXPECT_EQ(projectInput().Kv_ProjectSiteText.at(0), "37405");
  EXPECT_EQ(projectInput().Kv_ProjectSiteNr, 37405);   // a stored site of 6: the number in the text
  EXPECT_EQ(appState().Pv_SavedChangeTime, 261217120000.0);
  EXPECT_EQ(Bv().Bv_ShadeOnTemp(4, 0), 24.0f);
  EXPECT_EQ(Bv().Bv_ExtraEl.at(0).Effekt, 75.0f);
  EXPECT_EQ(Bv().EffDim.DUT_Choise, 2);                // the second of its two fields wins
  EXPECT_EQ(Bv().Bv_FlowExcData(1, 1), "2,5");
  EXPECT_EQ(Bv().KalkylInst.Kalkylränta, 6.5f);
  EXPECT_EQ(Bv().Bv_Roof.at(4), 44.0f);
  EXPECT_EQ(Bs().Bs_beskriv.at(10), "elva");
  EXPECT_EQ(Bv().Bv_Details(1, 1, 0), 6.5f);
  EXPECT_EQ(Bl().Bl_TwoZone, 1);
  EXPECT_TRUE(runTables().Bl_TwoUserDays);
  EXPECT_EQ(Bv().Bv_Systemval.at(2), 2);
  EXPECT_EQ(Bv().Bv_NrFloor, 1);                       // a count of floors above 0 becomes 1
  EXPECT_EQ(Lv().Lv_PersonVärmeValue, 90.0f);
  EXPECT_EQ(Bs().Bs_Note, "Anteckning");
  EXPECT_EQ(Bv().Bv_SFP_SVType(1, 0), 2);
  EXPECT_EQ(Bv().Bv_CtrlValue1.at(1), 3.5f);
  EXPECT_EQ(storageState().Pl_ResultsOutdated, 1);     // no result bars in this file
}

struct VersionCase {
  Single version;
  // What the version gates give.
  Integer sveby;
  Single personHeat;
  Integer svType10;
  Single roof4;
  const char* text7;
  // The working days of user day 1: the hand-made files from 200910 on store no week (0 and 0),
  // which reads as five, as the older files' default.
  Single workingDays;
  Integer systemval2;
};

class OlderVersionTest : public HandMadeFileTest, public ::testing::WithParamInterface<VersionCase> {};

// Files of older versions read through their gates: what they lack gets its default.
TEST_P(OlderVersionTest, ReadsThroughTheVersionGates) {
  const VersionCase& c = GetParam();
  Bv().Bv_FreqContr.at(1) = 0;
  ASSERT_EQ(Read(File(c.version, c.version > 200001.0f && c.version <= 200599.0f)), 0);
  EXPECT_EQ(projectInput().SVEBY16, c.sveby);
  EXPECT_EQ(Lv().Lv_PersonVärmeValue, c.personHeat);
  EXPECT_EQ(Bv().Bv_SFP_SVType(1, 0), c.svType10);
  EXPECT_EQ(Bv().Bv_Roof.at(4), c.roof4);
  EXPECT_EQ(Bs().Bs_beskriv.at(7), c.text7);
  EXPECT_EQ(Lv().Lv_DaysPerWeek.at(1), c.workingDays);
  EXPECT_EQ(Lv().Lv_DaysPerWeek.at(2), 7.0f - c.workingDays);
  EXPECT_EQ(Bv().Bv_Systemval.at(2), c.systemval2);
  EXPECT_EQ(Bv().Bv_ExtraEl.at(0).Beskriv, "Pump");  // the fields after the gates are in step
  // Older files have one temperature limit for both day parts, unless they store the limits
  // once more after the user-day-2 block.
  EXPECT_EQ(Lv().Lv_MinTillatenTemp(1, 2), c.version > 201002.0f ? 17.0f : 19.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, OlderVersionTest,
    ::testing::Values(
        // 201650 carries the fan-control tail, 201701 does not although it is newer.
        VersionCase{201650.0f, 7, 90.0f, 2, 44.0f, "t7", 5.0f, 2},
        VersionCase{201701.0f, 7, 90.0f, 0, 44.0f, "t7", 5.0f, 2},
        // Before the notes and the day-part limits; the heat per person defaults to 80.
        VersionCase{201100.0f, 0, 80.0f, 0, 44.0f, "t7", 5.0f, 2},
        // Without user day 2: it becomes a copy of user day 1, with the day-part hours 5 and 2.
        VersionCase{200905.0f, 0, 80.0f, 0, 44.0f, "t7", 5.0f, 3},
        // The flow units in a file of this age: read again without the Integer the first pass
        // expected (the file holds one here, so a single pass).
        VersionCase{200500.0f, 0, 80.0f, 0, 44.0f, "t7", 5.0f, 3},
        // Ten texts placed the old way, one shading set, no roof values.
        VersionCase{200301.0f, 0, 80.0f, 0, 100.0f, "", 5.0f, 3}));

// A file of 200002..200599 without the Integer the first pass expects before the alignment field is read
// a second time without it; the values of the second pass stand.
TEST_F(HandMadeFileTest, AFileOutOfStepAtItsAlignmentFieldIsReadAgain) {
  ASSERT_EQ(Read(File(200500.0f, false)), 0);
  EXPECT_EQ(Bv().KalkylInst.Kalkylränta, 6.5f);
  EXPECT_EQ(Bv().Bv_Roof.at(4), 44.0f);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}


// A file cut anywhere is refused, and read on a copy of the open project it leaves that project
// as it was.
TEST_F(HandMadeFileTest, AFileCutAnywhereLeavesTheOpenProjectAsItWas) {
  const std::string good = File(201705.0f);
  Bv().Bv_Wall(0, 0) = 3.0f;
  Lv().Ll_Max_rumstyper = 1.0f;
  Ps().Ps_Typename.at(1) = "Skola";
  // The schedule group belongs to the program's settings, outside the project copy.
  popt().GS().ExistShema(1, 0, 1, 1) = 1;
  popt().GS().SetLShema(1, 0, 1, 1, std::make_shared<Shema>());
  Written();  // a fresh drawing's first save changes a value it stores
  const std::string before = Written();
  // The file may end before its last ten control values (36 bytes): that cut is a whole file.
  const std::size_t wholeWithoutTail = good.size() - 36;
  for (std::size_t cut = 4; cut < good.size(); cut += cut < good.size() - 64 ? good.size() / 151 : 1) {
    if (cut == wholeWithoutTail) continue;
    SCOPED_TRACE(cut);
    Integer result = -1;
    EXPECT_FALSE(OnProjectCopy([&] {
      result = Read(good.substr(0, cut));
      return result == 0;
    }));
    EXPECT_NE(result, 0);
  }
  EXPECT_EQ(Bv().Bv_Wall(0, 0), 3.0f);
  EXPECT_EQ(Ps().Ps_Typename.at(1), "Skola");
  EXPECT_NE(popt().GS().LShema(1, 0, 1, 1), nullptr);
  EXPECT_EQ(FirstDifference(before, Written()), before.size());
  EXPECT_TRUE(OnProjectCopy([&] { return Read(good) == 0; }));
  EXPECT_EQ(Bv().Bv_Wall(0, 0), 11.0f);
}

// The leakage question comes only in an interactive load; a quiet or unattended one keeps the
// values as read.
TEST_F(HandMadeFileTest, TheLeakageQuestionComesOnlyInAnInteractiveLoad) {
  leaking_ = 5.0f;  // above the leakage at 50 Pa (0 in the file)
  boxes_.QueueAnswer(vbNo);
  ASSERT_EQ(Read(File(201705.0f)), 0);
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes_.Records()[0].title, "Suspect värde!");
  EXPECT_EQ(Bv().Bv_Leaking2, 5.0f);

  struct Quiet {
    Integer runMode, autoCalc;
    int quietLoad;
  };
  for (const Quiet q : {Quiet{1, 0, 0}, Quiet{0, 1, 0}, Quiet{0, 0, -1}}) {
    boxes_.Clear();
    appState().RunMode = q.runMode;
    appState().AutoCalcActive = q.autoCalc;
    storageState().Ps_QuietLoad = q.quietLoad;
    ASSERT_EQ(Read(File(201705.0f)), 0);
    EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
    EXPECT_EQ(Bv().Bv_Leaking2, 0.0f);
  }
}

// A wrong marker after the extra loads is reported and read on; a user-day-2 block that does not
// end where it should stops the read with the version notice (result 2).
TEST_F(HandMadeFileTest, MarkerNoticesAndTheVersionNotice) {
  extraElEnd_ = 9931.0f;
  EXPECT_EQ(Read(File(201705.0f)), 0);
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_EQ(Bv().Bv_CtrlValue1.at(1), 3.5f);

  extraElEnd_ = 9932.0f;
  dayBlockCheck_ = 2009;
  boxes_.Clear();
  Single V = 0.0f;
  EXPECT_EQ(Read(File(201705.0f), &V), 2);
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  // The notice names the version and the last marker of the user-day-2 block.
  EXPECT_NE(boxes_.Records()[0].prompt.find("201705 - 9999"), std::string::npos);
}

// The heat supply of a file of version 201010 came in two forms, told apart by its first byte:
// 50 (the first byte of the Long 201010) takes the record at the file's version; any other is the
// record's own first Integer, the unit kinds, and the mean U-value after it is read at 200999 with
// no version check before it. Both forms read to the end, every field after them in step.
TEST_F(HandMadeFileTest, TheHeatSupplyOf201010IsReadInTheFormItsFirstByteNames) {
  coolCabinetBlock_ = true;
  struct FormCase {
    Single version;
    bool withLong;
    int maxType;
    Single check;  // the field after the supply; 0: the file's version
    std::size_t notices;
  };
  const FormCase forms[] = {
      {201010.0f, true, 9, 0.0f, 0u},
      {201010.0f, false, 7, 0.0f, 0u},
      {201705.0f, true, 5, 0.0f, 0u},
  };
  for (const FormCase& c : forms) {
    SCOPED_TRACE(testing::Message() << c.version << (c.withLong ? " with the Long" : " without"));
    supplyWithLong_ = c.withLong;
    supplyMaxType_ = c.maxType;
    supplyCheck_ = c.check;
    advancedSystem_ = c.maxType + 1;
    MyPrimEnergy()->MaxType = 0;
    Bv().Bv_UseAdvancedSystem.at(1) = 0;
    Bv().Bv_SFP_ZeroFlow.at(1) = 0.0f;
    Bv().Bv_HeatingPart_Exhaust.at(1) = 0.0f;
    boxes_.Clear();
    Single V = 0.0f;
    ASSERT_EQ(Read(File(c.version), &V), 0);
    EXPECT_EQ(MyPrimEnergy()->MaxType, c.maxType);
    EXPECT_EQ(MyPrimEnergy()->NrOfUnits, 0);
    EXPECT_EQ(popt().FileVersion, static_cast<Long>(c.version));
    EXPECT_EQ(Bv().Bv_UseAdvancedSystem.at(1), c.maxType + 1);
    EXPECT_EQ(Bv().Bv_SFP_ZeroFlow.at(1), 0.25f);
    EXPECT_EQ(Bv().Bv_HeatingPart_Exhaust.at(1), 0.5f);
    // Fields long after the block.
    EXPECT_EQ(Bv().Bv_Details(1, 1, 0), 6.5f);
    EXPECT_EQ(Lv().Lv_MaxTillatenTemp(2, 1), 27.0f);
    EXPECT_EQ(V, c.version);
    EXPECT_EQ(boxes_.MsgBoxCount(), c.notices);
  }
  // The form with the Long checks the version once more after the supply: a check that differs
  // is told, the read goes on and stops at the end of user day 1 (its caller keeps nothing).
  supplyWithLong_ = true;
  supplyMaxType_ = 9;
  supplyCheck_ = 201011.0f;
  boxes_.Clear();
  EXPECT_EQ(Read(File(201010.0f)), 2);
  ASSERT_EQ(boxes_.MsgBoxCount(), 2u);
  EXPECT_EQ(boxes_.Prompts()[0], "Unlink in filereading before UMREAD");
  EXPECT_EQ(boxes_.Prompts()[1], "201010 - 201011\n");
  // Read in the other form, the file with the Long is out of step: never read to its end.
  supplyCheck_ = 0.0f;
  std::string shifted = File(201010.0f);
  const std::size_t at = shifted.find(std::string("\x32\x11\x03\x00\x09\x00", 6));
  ASSERT_NE(at, std::string::npos);
  shifted[at] = 0x33;  // no longer the Long's first byte
  boxes_.Clear();
  EXPECT_NE(Read(shifted), 0);
}

// A drawing block of another identity leaves the project without a drawing, not with the one it
// had before the read.
TEST_F(HandMadeFileTest, ADrawingOfAnotherIdentityLeavesNoDrawing) {
  ProjectArchFile().MyID = "B7";
  const std::string file = Written();
  ProjectArchFile().MyID = "A1";
  ProjectArchFile().MallName = "Förra projektets ritning";
  Read(file);
  EXPECT_EQ(ProjectArchFile().MallName, "");
  EXPECT_EQ(ProjectArchFile().MyID, "A1");
}

// The stored site number: taken as it is below 6, from the site text from 6 on, and not at
// all in a scenario run, which keeps its own site.
TEST_F(HandMadeFileTest, TheSiteNumberFollowsItsFieldUnlessAScenarioRuns) {
  struct Case {
    int field;
    int scenarioMode;
    Long expected;
  };
  for (const Case c : {Case{4, 0, 4}, Case{6, 0, 37405}, Case{9, 0, 37405}, Case{4, 2, 12}}) {
    SCOPED_TRACE(c.field);
    site_ = c.field;
    projectInput().Kv_ProjectSiteNr = 12;
    storageState().Pl_ScenarioMode = c.scenarioMode;
    ASSERT_EQ(Read(File(201705.0f)), 0);
    EXPECT_EQ(projectInput().Kv_ProjectSiteNr, c.expected);
  }
}

// A test year the file names but this installation lacks: one notice, and the normal year.
TEST_F(HandMadeFileTest, AMissingTestYearFallsBackToTheNormalYear) {
  generation_ = 3;
  ASSERT_EQ(Read(File(201705.0f)), 0);
  EXPECT_EQ(projectInput().SVEBY16_Generation, 0);
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_NE(boxes_.Records()[0].prompt.find("Sveby 2018 som är inlagt i filen finns inte installerat här!"),
            std::string::npos);

  // With the year's data installed the file's choice stands.
  test::WriteFileMakingFolders(folder_.path() / "Climate" / "sveby18" / "37405.csv", "x");
  boxes_.Clear();
  ASSERT_EQ(Read(File(201705.0f)), 0);
  EXPECT_EQ(projectInput().SVEBY16_Generation, 3);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

// The callers' controls: a forced version is taken once instead of the one given; a reader told
// to read the version itself starts at field 1.
TEST_F(HandMadeFileTest, ForcedAndSelfReadVersions) {
  const std::string file = File(201705.0f);
  const fs::path path = folder_.path() / "self.qn7";
  test::WriteFile(path, file);

  storageState().Pl_ReaderReadsVersion = -1;
  Open(path.string(), OpenMode::Binary, kProjectFileNumber, OpenAccess::Read);
  Single V = 0.0f;
  EXPECT_EQ(ReadProjectFileBody(V), 0);
  Close(kProjectFileNumber);
  EXPECT_EQ(V, 201705.0f);
  storageState().Pl_ReaderReadsVersion = 0;

  // A forced 201650 reads the fields before the first repeated version as that version has
  // them (the same as 201705's); from there on the file's own version fields take over.
  storageState().Pv_ForcedFileVersion = 201650;
  Open(path.string(), OpenMode::Binary, kProjectFileNumber, OpenAccess::Read);
  Single given = 201705.0f;
  Get(kProjectFileNumber, given);
  EXPECT_EQ(ReadProjectFileBody(given), 0);
  Close(kProjectFileNumber);
  EXPECT_EQ(storageState().Pv_ForcedFileVersion, 0);
  EXPECT_EQ(given, 201705.0f);
  EXPECT_EQ(Bv().Bv_SFP_SVType(1, 0), 2);
}

// A file whose version is 0: a fixed block in place of the header, codes stored as Longs, every
// group in its oldest form; an alignment field that disagrees is reported at once, without a
// second pass.
TEST_F(HandMadeFileTest, AFileOfVersionZeroTakesTheOldestForm) {
  align_ = 199801.0f;
  Bl().Bl_ACnight.at(1) = 0;
  Bv().EffDim.DUT_Choise = 5;
  Single V = 0.0f;
  ASSERT_EQ(Read(File(0.0f), &V), 0);
  EXPECT_EQ(V, 0.0f);
  EXPECT_EQ(Ps().Ps_Typename.at(1), "Kontor");
  EXPECT_EQ(Bs().Bs_beskriv.at(5), "t7");  // the ten texts placed the old way
  EXPECT_EQ(Bs().Bs_beskriv.at(6), "t9");
  EXPECT_EQ(Bv().Bv_ShadeFaktorDir(3, 0), 0.0f);
  EXPECT_EQ(Bv().Bv_ShadeOnTemp(3, 0), 21.0f);  // one shading set for every orientation
  EXPECT_EQ(Bl().Bl_ACnight.at(1), 1);
  EXPECT_EQ(Bv().EffDim.DUT_Choise, 0);
  EXPECT_EQ(Bv().Bv_Roof.at(4), 100.0f);
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  // Language text 1273, the version's first four digits, ") ->" and the version.
  EXPECT_NE(boxes_.Records()[0].prompt.find("1998) ->199801"), std::string::npos);
}

// The corrections a read makes after the day types: user day 2 takes user day 1's loads in a
// project of one zone, the special supply-air switches are 0 or 1, and the stored regulation
// memory chooses the regulation zone.
TEST_F(HandMadeFileTest, CorrectionsAfterTheDayTypes) {
  twoZone_ = 0;
  dayOneLoad_ = 4.5f;
  specialInair_ = {0, 3, -1, 2};
  regulationZone_ = 1.0f;
  ASSERT_EQ(Read(File(201705.0f)), 0);
  EXPECT_EQ(Lv().Lv_Load.at(1, 1, 1, 1, 1), 4.5f);
  EXPECT_EQ(Lv().Lv_Load.at(2, 1, 1, 1, 1), 4.5f);  // the file's user-day-2 load was 0
  EXPECT_FALSE(runTables().Bl_TwoUserDays);
  EXPECT_EQ(Bv().Bv_SpecialInairI(1, 1), 0);
  EXPECT_EQ(Bv().Bv_SpecialInairI(1, 2), 1);
  EXPECT_EQ(Bv().Bv_SpecialInairI(1, 3), 1);
  EXPECT_EQ(Bv().Bv_SpecialInairI(1, 4), 1);
  EXPECT_EQ(Pv().Pv_BBRZoneSel, 2);
  EXPECT_EQ(Bv().Bv_SupplyAirTemp_high.at(1), 18.0f);

  // Another memory value leaves the zone as it was; with the fourth switch off and no upper
  // indoor limit, the highest supply-air temperature is the lowest.
  Pv().Pv_BBRZoneSel = 3;
  regulationZone_ = 0.5f;
  specialInair_ = {0, 0, 0, 0};
  maxTemp_ = 999.0f;
  ASSERT_EQ(Read(File(201705.0f)), 0);
  EXPECT_EQ(Pv().Pv_BBRZoneSel, 3);
  EXPECT_EQ(Bv().Bv_SpecialInairI(1, 4), 0);
  EXPECT_EQ(Bv().Bv_SupplyAirTemp_high.at(1), 16.0f);
}

// Notes kept in a file of their own: the file is copied to the notes' working file; a file that
// is missing leaves the path as the notes.
TEST_F(HandMadeFileTest, NotesKeptInAFileAreCopiedToTheirWorkingFile) {
  const fs::path rtf = folder_.path() / "Projekt.rtf";
  test::WriteFile(rtf, "{\\rtf1 anteckning}");
  noteMode_ = 1;
  note_ = rtf.string();
  ASSERT_EQ(Read(File(201705.0f)), 0);
  const std::string work = Ps().Ps_NotesTempFile;
  EXPECT_NE(work.find("QN7_Notes_Temp"), std::string::npos);
  EXPECT_EQ(test::ReadFile(work), "{\\rtf1 anteckning}");
  fs::remove(work);

  note_ = (folder_.path() / "Saknas.rtf").string();
  ASSERT_EQ(Read(File(201705.0f)), 0);
  EXPECT_EQ(Bs().Bs_Note, note_);
  EXPECT_FALSE(fs::exists(Ps().Ps_NotesTempFile));
}


// The extension section after the last field: the window-reflection set there, the pressure
// test's remembered inputs and the slab flag in their own fields, a file that reads back and
// writes the same bytes.
class ProjectFileExtension : public ProjectReaderTest {
 protected:
  void SetUp() override {
    ProjectReaderTest::SetUp();
    ShipSite37405();
    FormAccess* window = nullptr;
    ASSERT_TRUE(NewProject(window, 1));
    hotWater().Calc();
    popt().Language().SetStrings(9120, "<damaged section>");
    Written();
  }
  // A project file of the new project without the section, with the floor area 240.
  std::string PlainFile() {
    climateTables().Kv_SolarCoefSet = 1;
    Bv().Bv_Totalyta = 240.0f;
    return Written();
  }
  static std::string Section(const std::string& records) {
    return test::LeBytes().F32(9970.0f).I32(static_cast<long>(records.size())).Raw(records).str();
  }
  static std::string Record(const char* key, const std::string& data) {
    return test::LeBytes().S(key).I32(static_cast<long>(data.size())).Raw(data).str();
  }
};

TEST_F(ProjectFileExtension, TheStoredValuesReadBackAndWriteTheSameBytes) {
  climateTables().Kv_SolarCoefSet = 3;
  LeakTestInputRecord& leak = Bv().LeakTestInput;
  leak.Stored = -1, leak.Value.at(2) = 0.6f, leak.Value.at(8) = 20.0f, leak.Choice.at(1) = -1, leak.Choice.at(9) = 1;
  leak.Text.at(0) = "Mätning";
  Bl().Bl_FloorInEnvelope = 0;
  const std::string first = Written();
  // The section closes the file: marker, byte count, the one record (key, length 2, set 3).
  const std::string key = CodeStringBytes("Kv_SolarCoefSet");
  const std::string tail = test::LeBytes().F32(9970.0f).I32(static_cast<long>(key.size()) + 6).Raw(key).I32(2).I16(3).str();
  ASSERT_GT(first.size(), tail.size());
  EXPECT_EQ(first.substr(first.size() - tail.size()), tail);

  ResetAllState();
  ProjectReaderTest::SetUp();
  ShipSite37405();
  ASSERT_EQ(Read(first), 0);
  LoadClimateFile(projectInput().Kv_ProjectSiteNr);
  EXPECT_EQ(climateTables().Kv_SolarCoefSet, 3);
  EXPECT_EQ(Bv().LeakTestInput.Stored, -1);
  EXPECT_EQ(Bv().LeakTestInput.Value.at(2), 0.6f);
  EXPECT_EQ(Bv().LeakTestInput.Value.at(8), 20.0f);
  EXPECT_EQ(Bv().LeakTestInput.Choice.at(1), -1);
  EXPECT_EQ(Bv().LeakTestInput.Choice.at(9), 1);
  EXPECT_EQ(Bv().LeakTestInput.Text.at(0), "Mätning");
  EXPECT_EQ(Bl().Bl_FloorInEnvelope, 0);
  const std::string second = Written();
  EXPECT_EQ(second.size(), first.size());
  EXPECT_EQ(FirstDifference(first, second), first.size());
}

TEST_F(ProjectFileExtension, AFileWithoutTheSectionGivesTheDefaultsAndHasNoSection) {
  const std::string plain = PlainFile();
  climateTables().Kv_SolarCoefSet = 2;
  const std::string withSet = Written();
  // The section is all that the reflection set adds.
  EXPECT_EQ(withSet.substr(0, plain.size()), plain);
  EXPECT_EQ(withSet.size() - plain.size(), Section(Record("Kv_SolarCoefSet", test::LeBytes().I16(2).str())).size());
  ASSERT_EQ(Read(plain), 0);
  EXPECT_EQ(climateTables().Kv_SolarCoefSet, 1);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(ProjectFileExtension, UnknownRecordsAndBytesALaterWriterAddedArePassedOver) {
  const std::string file = PlainFile() + Section(Record("Ventilation_2035", "abcdef") +
                                                 Record("Kv_SolarCoefSet", test::LeBytes().I16(2).I16(77).str()) +
                                                 Record("Tom", ""));
  climateTables().Kv_SolarCoefSet = 1;
  ASSERT_EQ(Read(file), 0);
  EXPECT_EQ(climateTables().Kv_SolarCoefSet, 2);
  EXPECT_EQ(Bv().Bv_Totalyta, 240.0f);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

// Sections whose count or record length lies near the top of its 32 bits, so that added to a
// position it would wrap to a small or negative one, and a key that is no text.
struct WrappingSection {
  const char* what;
  std::string bytes;
};
std::vector<WrappingSection> WrappingSections() {
  using test::LeBytes;
  constexpr long kTop = 0x7FFFFFFF;  // 2^31 - 1
  const std::string set3 = LeBytes().S("Kv_SolarCoefSet").I32(2).I16(3).str();
  const auto section = [](const std::string& records) {
    return LeBytes().F32(9970.0f).I32(static_cast<long>(records.size())).Raw(records).str();
  };
  return {
      {"byte count 2^31 - 1", LeBytes().F32(9970.0f).I32(kTop).Raw(set3).str()},
      // The section holds the key and the length only; the set 3 after it is no part of it.
      {"record length 2^31 - 1 of a known key", section(LeBytes().S("Kv_SolarCoefSet").I32(kTop).str()) + LeBytes().I16(3).str()},
      {"record length 2^31 - 1 of an unknown key", section(LeBytes().S("Okänd").I32(kTop).str()) + set3},
      // 16519 = 129 * 128 + 7: the one-character form of character 129 + 127 = 256, beyond the
      // code page.
      {"key with a code beyond the code page", section(LeBytes().I16(16519).I16(0).I32(0).str())},
  };
}

// The section reader alone: it refuses the damage by its answer, raises nothing, and takes no
// value from beyond the section.
TEST_F(ProjectFileExtension, ASectionThatWouldWrapAPositionIsRefusedWithoutAnError) {
  for (const WrappingSection& w : WrappingSections()) {
    SCOPED_TRACE(w.what);
    climateTables().Kv_SolarCoefSet = 2;
    const fs::path path = folder_.path() / "section.bin";
    test::WriteFile(path, w.bytes);
    const int fn = FreeFile();
    Open(path.string(), OpenMode::Binary, fn, OpenAccess::Read);
    bool ok = true;
    EXPECT_NO_THROW(ok = project_file::ReadExtensionSection(fn, 201705.0f));
    Close(fn);
    EXPECT_FALSE(ok);
    // The default the reader gives first; not the 3 that lies after the section.
    EXPECT_EQ(climateTables().Kv_SolarCoefSet, 1);
  }
}

TEST_F(ProjectFileExtension, ADamagedSectionIsRefusedWithItsMessageAndNothingIsTaken) {
  const std::string plain = PlainFile();
  const std::string set2 = Record("Kv_SolarCoefSet", test::LeBytes().I16(2).str());
  const std::string whole = Section(set2);
  struct Case {
    const char* what;
    std::string section;
  };
  const Case cases[] = {
      {"byte count beyond the file", test::LeBytes().F32(9970.0f).I32(static_cast<long>(set2.size()) + 1).Raw(set2).str()},
      {"byte count ending inside a record", test::LeBytes().F32(9970.0f).I32(static_cast<long>(set2.size()) - 1).Raw(set2).str()},
      {"record length beyond the section",
       Section(test::LeBytes().S("Kv_SolarCoefSet").I32(3).I16(2).str())},
      {"negative record length", Section(test::LeBytes().S("Kv_SolarCoefSet").I32(-2).I16(2).str())},
      {"reflection set outside 1..3", Section(Record("Kv_SolarCoefSet", test::LeBytes().I16(7).str()))},
      {"reflection record too short", Section(Record("Kv_SolarCoefSet", "x"))},
      {"section cut after its marker", test::LeBytes().F32(9970.0f).I16(0).str()},
      {"section cut in its last record", whole.substr(0, whole.size() - 1)},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  for (const WrappingSection& w : WrappingSections()) all.push_back({w.what, w.bytes});
  for (const Case& c : all) {
    SCOPED_TRACE(c.what);
    boxes_.Clear();
    Bv().Bv_Totalyta = 111.0f;
    climateTables().Kv_SolarCoefSet = 3;
    Bv().LeakTestInput.Stored = -1;
    // As the opener reads: into a copy that replaces the project only when the read succeeds.
    EXPECT_FALSE(OnProjectCopy([&] { return Read(plain + c.section) == 0; }));
    EXPECT_EQ(Bv().Bv_Totalyta, 111.0f);
    EXPECT_EQ(climateTables().Kv_SolarCoefSet, 3);
    EXPECT_EQ(Bv().LeakTestInput.Stored, -1);
    ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
    EXPECT_EQ(boxes_.Records().back().prompt, "<damaged section>");
  }
}

// The ventilation settings of both user days that the climate-control dialogs keep, one record
// each, its elements in the table's order (the user day fastest): Integers of 2 bytes, Singles
// of 4. Each case sets some elements of one table and types its record's data by hand.
struct VentilationRecordCase {
  const char* key;
  std::function<void(BvInput&)> set;
  std::string data;
};

// Every element of the nine tables, Integers as their value, in one row to compare.
std::vector<float> VentilationValues(const BvInput& bv) {
  std::vector<float> all;
  const auto add = [&](const auto& table) {
    for (std::size_t i = 0; i < table.size(); ++i) all.push_back(static_cast<float>(table.data()[i]));
  };
  add(bv.Bv_NoFlowDaytime), add(bv.Bv_InAirTempRef), add(bv.Bv_PowerLimitOn), add(bv.Bv_PowerLimitValue);
  add(bv.Bv_AirPathFactor), add(bv.Bv_HygExist), add(bv.Bv_SFP_Aux), add(bv.Bv_SFP_Detail);
  add(bv.Bv_KomcoolMax);
  return all;
}

std::vector<VentilationRecordCase> VentilationRecordCases() {
  using test::LeBytes;
  // Bv_SFP_Detail (u 1..2, 0..12): (1, 0) first, (2, 12) last of 26.
  LeBytes detail;
  detail.F32(1.0f);
  for (int i = 1; i < 25; ++i) detail.F32(i == 6 ? 0.5f : 0.0f);  // element 6: (1, 3)
  detail.F32(3.25f);
  return {
      // index 0..2: the unused 0, user day 1, user day 2
      {"Bv_NoFlowDaytime", [](BvInput& bv) { bv.Bv_NoFlowDaytime.at(1) = 1; }, LeBytes().I16(0).I16(1).I16(0).str()},
      {"Bv_InAirTempRef", [](BvInput& bv) { bv.Bv_InAirTempRef.at(2) = 1; }, LeBytes().I16(0).I16(1).str()},
      // (1,0) (2,0) (1,1) (2,1) (1,2) (2,2) (1,3) (2,3)
      {"Bv_PowerLimitOn",
       [](BvInput& bv) { bv.Bv_PowerLimitOn.at(1, 0) = bv.Bv_PowerLimitOn.at(1, 1) = bv.Bv_PowerLimitOn.at(2, 3) = 1; },
       LeBytes().I16(1).I16(0).I16(1).I16(0).I16(0).I16(0).I16(0).I16(1).str()},
      // (1,1) (2,1) (1,2) (2,2) (1,3) (2,3)
      {"Bv_PowerLimitValue",
       [](BvInput& bv) { bv.Bv_PowerLimitValue.at(1, 1) = 25.5f, bv.Bv_PowerLimitValue.at(2, 3) = 40.0f; },
       LeBytes().F32(25.5f).F32(0).F32(0).F32(0).F32(0).F32(40.0f).str()},
      {"Bv_AirPathFactor", [](BvInput& bv) { bv.Bv_AirPathFactor.at(1) = 0.8f, bv.Bv_AirPathFactor.at(2) = -0.6f; },
       LeBytes().F32(0.8f).F32(-0.6f).str()},
      {"Bv_HygExist", [](BvInput& bv) { bv.Bv_HygExist.at(1) = -1; }, LeBytes().I16(-1).I16(0).str()},
      {"Bv_SFP_Aux", [](BvInput& bv) { bv.Bv_SFP_Aux.at(2) = 1.5f; }, LeBytes().F32(0).F32(1.5f).str()},
      {"Bv_SFP_Detail",
       [](BvInput& bv) { bv.Bv_SFP_Detail.at(1, 0) = 1.0f, bv.Bv_SFP_Detail.at(1, 3) = 0.5f, bv.Bv_SFP_Detail.at(2, 12) = 3.25f; },
       detail.str()},
      // The climate-control window's cooling power limit ("Max kyleffekt") of user days 1 and 2.
      {"Bv_KomcoolMax", [](BvInput& bv) { bv.Bv_KomcoolMax.at(1) = 5.0f, bv.Bv_KomcoolMax.at(2) = 12.5f; },
       LeBytes().F32(5.0f).F32(12.5f).str()},
  };
}

// Each table set on its own adds exactly its record to the file, reads back equal in every
// element into a fresh program and writes the same bytes again; the file without the record
// gives the table its zeros again.
TEST_F(ProjectFileExtension, EachVentilationTableIsItsOwnRecordAndReadsBackEqual) {
  for (const VentilationRecordCase& c : VentilationRecordCases()) {
    SCOPED_TRACE(c.key);
    ResetAllState();
    SetUp();
    const std::string plain = PlainFile();
    const std::vector<float> none = VentilationValues(Bv());
    c.set(Bv());
    const std::vector<float> set = VentilationValues(Bv());
    ASSERT_NE(set, none);
    const std::string first = Written();
    EXPECT_EQ(first, plain + Section(Record(c.key, c.data)));

    ResetAllState();
    ProjectReaderTest::SetUp();
    ShipSite37405();
    ASSERT_EQ(Read(first), 0);
    LoadClimateFile(projectInput().Kv_ProjectSiteNr);
    EXPECT_EQ(VentilationValues(Bv()), set);
    const std::string second = Written();
    EXPECT_EQ(second.size(), first.size());
    EXPECT_EQ(FirstDifference(first, second), first.size());

    ASSERT_EQ(Read(plain), 0);
    EXPECT_EQ(VentilationValues(Bv()), none);
  }
}

// The reference object's maintenance and investment: their own record, read back equal, in a
// hand-made record of known bytes, and 0 from a file without it (also after a project that had them).
TEST_F(ProjectFileExtension, TheReferencesMaintenanceAndInvestmentReadBackAndAbsentGiveZero) {
  const std::string plain = PlainFile();
  Bv().RefKalkyl.Underhåll = 1250.5f;
  Bv().RefKalkyl.Investering = 40000.0f;
  const std::string first = Written();
  EXPECT_EQ(first, plain + Section(Record("RefKalkyl", test::LeBytes().F32(1250.5f).F32(40000.0f).str())));

  ResetAllState();
  ProjectReaderTest::SetUp();
  ShipSite37405();
  ASSERT_EQ(Read(first), 0);
  EXPECT_EQ(Bv().RefKalkyl.Underhåll, 1250.5f);
  EXPECT_EQ(Bv().RefKalkyl.Investering, 40000.0f);

  ASSERT_EQ(Read(plain + Section(Record("Okänd", "xy") +
                                 Record("RefKalkyl", test::LeBytes().F32(-3.0f).F32(7.25f).I16(9).str()))),
            0);
  EXPECT_EQ(Bv().RefKalkyl.Underhåll, -3.0f);
  EXPECT_EQ(Bv().RefKalkyl.Investering, 7.25f);

  ASSERT_EQ(Read(plain), 0);
  EXPECT_EQ(Bv().RefKalkyl.Underhåll, 0.0f);
  EXPECT_EQ(Bv().RefKalkyl.Investering, 0.0f);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

// What the heat supply's units hold beside their records (the uses a unit serves, a collector's
// pump, the solar cells' export, the exhaust-air source, the month shares and the day control):
// one record of the unit count, the bytes of a unit and each unit's values, read back equal and
// written again to the same bytes; a file without it gives each unit what its record alone gives
// (here no catalogue: a heater it lacks serves every use, and a new unit's values); bytes a later
// writer added to a unit are passed over; a value no window sets, or another unit count, refuses
// the file and leaves the project as it was.
TEST_F(ProjectFileExtension, TheUnitsValuesBesideTheirRecordsReadBackAndWithoutTheRecordAreTheirRecordsOwn) {
  const std::string plain = PlainFile();
  const Integer units = MyPrimEnergy()->UnitNr;
  ASSERT_GE(units, 1);
  const auto give = [](PrimärEnergiUnits& u) {
    u.DoRad = 0, u.DoVent = 0, u.DoWater = 1, u.DoEl = 1;
    u.NoLimitSolarCell = 1, u.LimetedPowerOfAir = 1, u.DayTimeControlPatternNr = 3;
    u.DayTimeControlWorkdayHollydayDiff = 1;
    u.SolarCirkPumpCap = 0.07f, u.SolarCirkPumpEff = 0.4f, u.LimetedSourceHeatPowerValue_V = 3.5f;
    u.LimetedSourceHeatPowerValue_S = 2.5f, u.LimetedSourcePower_AirFlowPart = 0.6f;
    u.LimetedSourcePower_ExhaustTemp = 21.0f, u.DayTimeControlWorkday_Usage = 80.0f;
    u.DayTimeControlHollyday_Usage = 50.0f;
    for (Integer m = 1; m <= 12; ++m) u.MontUsage.at(m) = m == 7 ? 0.5f : 1.0f;
  };
  give(MyPrimEnergy()->Unit(1));
  // The first unit's values in the order of the record; every other unit's a new unit's.
  const auto unitBytes = [](bool given) {
    test::LeBytes b;
    if (given) {
      b.I16(0).I16(0).I16(1).I16(1).I16(1).I16(1).I16(3).I16(1);
      b.F32(0.07f).F32(0.4f).F32(3.5f).F32(2.5f).F32(0.6f).F32(21.0f).F32(80.0f).F32(50.0f);
      for (int m = 1; m <= 12; ++m) b.F32(m == 7 ? 0.5f : 1.0f);
    } else {
      b.I16(1).I16(1).I16(1).I16(0).I16(0).I16(0).I16(0).I16(0);
      b.F32(0.0f).F32(1.0f).F32(0.0f).F32(0.0f).F32(0.0f).F32(0.0f).F32(100.0f).F32(100.0f);
      for (int m = 1; m <= 12; ++m) b.F32(1.0f);
    }
    return b.str();
  };
  std::string data = test::LeBytes().I16(units).I16(96).str();
  for (Integer u = 1; u <= units; ++u) data += unitBytes(u == 1);
  const std::string first = Written();
  // Compared by their first difference: the files are long.
  const auto same = [](const std::string& a, const std::string& b) {
    return a.size() == b.size() && FirstDifference(a, b) == a.size();
  };
  EXPECT_TRUE(same(first, plain + Section(Record("UnitsBesideRecord", data))));

  ResetAllState();
  ProjectReaderTest::SetUp();
  ShipSite37405();
  popt().Language().SetStrings(9120, "<damaged section>");
  ASSERT_EQ(Read(first), 0);
  LoadClimateFile(projectInput().Kv_ProjectSiteNr);
  {
    PrimärEnergiUnits expected(MyPrimEnergy()->Unit(1));
    give(expected);
    EXPECT_EQ(MyPrimEnergy()->Unit(1).MontUsage, expected.MontUsage);
    EXPECT_EQ(MyPrimEnergy()->Unit(1).SolarCirkPumpCap, 0.07f);
    EXPECT_EQ(MyPrimEnergy()->Unit(1).DoRad, 0);
    EXPECT_EQ(MyPrimEnergy()->Unit(1).NoLimitSolarCell, 1);
    EXPECT_EQ(MyPrimEnergy()->Unit(1).DayTimeControlHollyday_Usage, 50.0f);
  }
  EXPECT_TRUE(same(Written(), first));

  // Four bytes a later writer added after each unit's values.
  std::string longer = test::LeBytes().I16(units).I16(100).str();
  for (Integer u = 1; u <= units; ++u) longer += unitBytes(u == 1) + "more";
  ASSERT_EQ(Read(plain + Section(Record("UnitsBesideRecord", longer))), 0);
  EXPECT_EQ(MyPrimEnergy()->Unit(1).LimetedSourcePower_ExhaustTemp, 21.0f);
  EXPECT_TRUE(same(Written(), first));

  ASSERT_EQ(Read(plain), 0);
  const PrimärEnergiUnits& alone = MyPrimEnergy()->Unit(1);
  EXPECT_EQ(alone.DoRad + alone.DoVent + alone.DoWater, 3);
  EXPECT_EQ(alone.DoEl, 0);
  EXPECT_EQ(alone.NoLimitSolarCell, 0);
  EXPECT_EQ(alone.SolarCirkPumpEff, 1.0f);
  EXPECT_EQ(alone.MontUsage.at(7), 1.0f);
  EXPECT_TRUE(same(Written(), plain));
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);

  std::string servesTwice = data;
  servesTwice[4] = 2;  // the first unit's DoRad
  std::string notANumber = data;
  notANumber.replace(4 + 16, 4, test::LeBytes().F32(std::numeric_limits<float>::quiet_NaN()).str());
  const struct {
    const char* what;
    std::string data;
  } damaged[] = {
      {"a use served twice", servesTwice},
      {"a pump capacity that is no number", notANumber},
      {"one unit more than the supply", test::LeBytes().I16(units + 1).I16(96).str() + data.substr(4) + unitBytes(false)},
      {"a unit shorter than its values", test::LeBytes().I16(units).I16(90).str() + data.substr(4)},
      {"cut in the last unit", data.substr(0, data.size() - 2)},
  };
  for (const auto& d : damaged) {
    SCOPED_TRACE(d.what);
    boxes_.Clear();
    Bv().Bv_Totalyta = 111.0f;
    MyPrimEnergy()->Unit(1).SolarCirkPumpCap = 0.25f;
    EXPECT_FALSE(OnProjectCopy([&] { return Read(plain + Section(Record("UnitsBesideRecord", d.data))) == 0; }));
    EXPECT_EQ(Bv().Bv_Totalyta, 111.0f);
    EXPECT_EQ(MyPrimEnergy()->Unit(1).SolarCirkPumpCap, 0.25f);
    ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
    EXPECT_EQ(boxes_.Records().back().prompt, "<damaged section>");
  }
}

// Records a writer made, among keys this program does not know and bytes a later writer
// appended to a record it knows.
TEST_F(ProjectFileExtension, HandMadeVentilationRecordsAreReadAmongUnknownKeys) {
  const std::string file =
      PlainFile() +
      Section(Record("Bv_Ventilation_2030", "abc") +
              Record("Bv_PowerLimitValue",
                     test::LeBytes().F32(10).F32(20).F32(11).F32(21).F32(12).F32(22).F32(99).str()) +
              Record("Bv_HygExist", test::LeBytes().I16(1).I16(1).str()) + Record("Kv_SolarCoefSet", test::LeBytes().I16(2).str()));
  ASSERT_EQ(Read(file), 0);
  const BvInput& bv = Bv();
  EXPECT_EQ(bv.Bv_PowerLimitValue.at(1, 1), 10.0f);
  EXPECT_EQ(bv.Bv_PowerLimitValue.at(2, 1), 20.0f);
  EXPECT_EQ(bv.Bv_PowerLimitValue.at(1, 2), 11.0f);
  EXPECT_EQ(bv.Bv_PowerLimitValue.at(2, 2), 21.0f);
  EXPECT_EQ(bv.Bv_PowerLimitValue.at(1, 3), 12.0f);
  EXPECT_EQ(bv.Bv_PowerLimitValue.at(2, 3), 22.0f);
  EXPECT_EQ(bv.Bv_HygExist.at(1), 1);
  EXPECT_EQ(bv.Bv_HygExist.at(2), 1);
  EXPECT_EQ(climateTables().Kv_SolarCoefSet, 2);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

// A ventilation record shorter than its table is damage: the read is refused and the project
// keeps its values.
TEST_F(ProjectFileExtension, AShortVentilationRecordRefusesTheFile) {
  const std::string plain = PlainFile();
  for (const VentilationRecordCase& c : VentilationRecordCases()) {
    SCOPED_TRACE(c.key);
    boxes_.Clear();
    Bv().Bv_SFP_Aux.at(1) = 7.0f;
    const std::string cut = c.data.substr(0, c.data.size() - 1);
    EXPECT_FALSE(OnProjectCopy([&] { return Read(plain + Section(Record(c.key, cut))) == 0; }));
    EXPECT_EQ(Bv().Bv_SFP_Aux.at(1), 7.0f);
    ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
    EXPECT_EQ(boxes_.Records().back().prompt, "<damaged section>");
  }
}

// The ventilation records came with format version 201705: a writer of an older version leaves
// them out, and a reader of an older file passes over them as over unknown keys.
TEST_F(ProjectFileExtension, VersionsBefore201705NeitherWriteNorReadTheVentilationRecords) {
  for (const VentilationRecordCase& c : VentilationRecordCases()) c.set(Bv());
  const auto section = [&](Single version) {
    return BytesOf([version](int fn) { project_file::WriteExtensionSection(fn, version); });
  };
  EXPECT_EQ(section(201704.0f), "");
  climateTables().Kv_SolarCoefSet = 3;
  const std::string solarOnly = Section(Record("Kv_SolarCoefSet", test::LeBytes().I16(3).str()));
  EXPECT_EQ(section(201704.0f), solarOnly);
  std::string records;
  for (const VentilationRecordCase& c : VentilationRecordCases()) records += Record(c.key, c.data);
  const std::string all = Section(Record("Kv_SolarCoefSet", test::LeBytes().I16(3).str()) + records);
  EXPECT_EQ(section(201705.0f), all);

  const auto read = [&](Single version) {
    Bv().Bv_HygExist.at(2) = 5;  // the reader gives the default to a value the file lacks
    climateTables().Kv_SolarCoefSet = 1;
    const fs::path path = folder_.path() / "section.bin";
    test::WriteFile(path, all);
    const int fn = FreeFile();
    Open(path.string(), OpenMode::Binary, fn, OpenAccess::Read);
    const bool ok = project_file::ReadExtensionSection(fn, version);
    EXPECT_EQ(Seek(fn), static_cast<Long>(all.size()) + 1);
    Close(fn);
    return ok;
  };
  ASSERT_TRUE(read(201704.0f));
  EXPECT_EQ(VentilationValues(Bv()), VentilationValues(BvInput{}));
  EXPECT_EQ(climateTables().Kv_SolarCoefSet, 3);
  ASSERT_TRUE(read(201705.0f));
  BvInput expected;
  for (const VentilationRecordCase& c : VentilationRecordCases()) c.set(expected);
  EXPECT_EQ(VentilationValues(Bv()), VentilationValues(expected));
}

// The reader gates the records by the version of the file it reads.
TEST_F(HandMadeFileTest, AFileBefore201705PassesOverTheVentilationRecords) {
  const std::string section =
      test::LeBytes().F32(9970.0f).I32(static_cast<long>(CodeStringBytes("Bv_HygExist").size()) + 8).S("Bv_HygExist").I32(4).I16(1).I16(1).str();
  // A 201704 file that goes on after its last group holds the control values of both user
  // days (2 x (Single, Single, Integer, Single, Single), 36 bytes) before the section.
  const std::string current = File(201705.0f);
  const std::string controls = current.substr(current.size() - 36);
  Bv().Bv_HygExist.at(1) = 5;
  ASSERT_EQ(Read(File(201704.0f) + controls + section), 0);
  EXPECT_EQ(Bv().Bv_HygExist.at(1), 0);
  ASSERT_EQ(Read(current + section), 0);
  EXPECT_EQ(Bv().Bv_HygExist.at(1), 1);
  EXPECT_EQ(Bv().Bv_HygExist.at(2), 1);
}

// The pressure test's remembered inputs came with 201603 and the slab flag with 201618: older
// files give an empty record and the slab counted in the envelope.
TEST_F(HandMadeFileTest, OlderFilesGiveAnEmptyLeakTestRecordAndTheSlabInTheEnvelope) {
  Bv().LeakTestInput.Stored = -1;
  Bv().LeakTestInput.Value.at(4) = 50.0f;
  Bl().Bl_FloorInEnvelope = 0;
  ASSERT_EQ(Read(File(201602.0f)), 0);
  EXPECT_EQ(Bv().LeakTestInput.Stored, 0);
  EXPECT_EQ(Bv().LeakTestInput.Value.at(4), 0.0f);
  EXPECT_EQ(Bl().Bl_FloorInEnvelope, 1);
}

// The user's names and the layer list came with 201603: an older file opened after a project
// with names and layers of its own has the start's, as at a fresh start, and so saves them into
// its new file; a newer file brings its own.
TEST_F(HandMadeFileTest, AnOlderFileOpenedAfterAProjectWithItsOwnNamesHasTheStarts) {
  customNames().SetData();
  const std::string startName = customNames().Benämning_Mitt_Nr(0);
  const LagerMaterialTyp startLayer = popt().LagerMaterial(3);
  KeepStartProject();
  const auto ownNamesAndLayers = [] {
    customNames().UseThis = true;
    customNames().SetBenämning_Mitt_Nr(0, "Fasaden");
    LagerMaterialTyp& layer = popt().LagerMaterial(3);
    layer.nr = 17, layer.Tjocklek = 0.2f, layer.Exist = true;
  };
  // As the open command reads a file: over the start's project.
  const auto readOverTheStart = [this](const std::string& bytes) {
    return OnStartProjectCopy([&] { return Read(bytes) == 0; });
  };
  struct Case {
    Single version;
    bool own;  // the file brings names and layers of its own (none in use, layer 3 empty)
  };
  for (const Case c : {Case{201602.0f, false}, Case{201500.0f, false}, Case{201705.0f, true}}) {
    SCOPED_TRACE(c.version);
    ownNamesAndLayers();
    ASSERT_TRUE(readOverTheStart(File(c.version)));
    EXPECT_FALSE(customNames().UseThis);
    if (!c.own) { EXPECT_EQ(customNames().Benämning_Mitt_Nr(0), startName); }
    const LagerMaterialTyp& layer = popt().LagerMaterial(3);
    EXPECT_EQ(layer.nr, c.own ? 0 : startLayer.nr);
    EXPECT_EQ(layer.Tjocklek, c.own ? 0.0f : startLayer.Tjocklek);
    EXPECT_EQ(layer.Exist, c.own ? false : startLayer.Exist);
  }
  // A read that fails puts back the names and layers of the project open before.
  ownNamesAndLayers();
  const std::string cut = File(201602.0f);
  EXPECT_FALSE(readOverTheStart(cut.substr(0, cut.size() / 2)));
  EXPECT_TRUE(customNames().UseThis);
  EXPECT_EQ(customNames().Benämning_Mitt_Nr(0), "Fasaden");
  EXPECT_EQ(popt().LagerMaterial(3).nr, 17);
}

// The distribution view's initial choices are the program's, not the project's: a file of 201610
// or older brings back their defaults, a newer one or a failed read leaves them as they are.
TEST_F(HandMadeFileTest, FilesOf201610OrOlderBringBackTheDistributionChoices) {
  const auto choose = [] {
    AppState& a = appState();
    a.Pv_HeatDistUnit = 2;
    a.Pv_HeatDistDaySplit = 1;
    a.Pv_HeatDistBackColor[1] = 0x123456;
    a.Pv_HeatDistForeColor[3] = 0;
  };
  struct Case {
    Single version;
    bool reset;
  };
  for (const Case c : {Case{201610.0f, true}, Case{201602.0f, true}, Case{201705.0f, false}}) {
    SCOPED_TRACE(c.version);
    choose();
    ASSERT_EQ(Read(File(c.version)), 0);
    const AppState& a = appState();
    EXPECT_EQ(a.Pv_HeatDistUnit, c.reset ? 0 : 2);
    EXPECT_EQ(a.Pv_HeatDistDaySplit, c.reset ? 0 : 1);
    EXPECT_EQ(a.Pv_HeatDistBackColor[1], c.reset ? 0x00FFFF : 0x123456);
    EXPECT_EQ(a.Pv_HeatDistForeColor[3], c.reset ? 0xFFFFFF : 0);
  }
  choose();
  const std::string old = File(201602.0f);
  EXPECT_NE(Read(old.substr(0, old.size() / 2)), 0);
  EXPECT_EQ(appState().Pv_HeatDistUnit, 2);
}

// The typical-values helper's choices came with 201610: a new project and an older file start from
// the first standard source, the passive-house persons per flat, no flats and a 30 % day share.
TEST_F(HandMadeFileTest, OlderFilesAndNewProjectsGiveTheHelpersFirstChoices) {
  const PvInput fresh;
  EXPECT_EQ(fresh.Pv_SetIndataFlag1, 0);
  EXPECT_EQ(fresh.Pv_SetIndataFlag2, 3);
  EXPECT_EQ(fresh.Pv_SetIndataValue.at(6), 0.0f);
  EXPECT_EQ(fresh.Pv_SetIndataLimit, 30.0f);
  Pv().Pv_SetIndataFlag1 = 1;
  Pv().Pv_SetIndataFlag2 = 4;
  Pv().Pv_SetIndataValue.at(2) = 12.0f;
  Pv().Pv_SetIndataLimit = 45.0f;
  ASSERT_EQ(Read(File(201609.0f)), 0);
  EXPECT_EQ(Pv().Pv_SetIndataFlag1, 0);
  EXPECT_EQ(Pv().Pv_SetIndataFlag2, 3);
  EXPECT_EQ(Pv().Pv_SetIndataValue.at(2), 0.0f);
  EXPECT_EQ(Pv().Pv_SetIndataLimit, 30.0f);
}

// The manual district-heating tariff's fields beyond its binary record, one entry per unit in
// unit order: kept across a save and a read, passed over by a reader that stops before the
// section, and the standard tariff's in a file without the record.
TEST_F(ProjectFileExtension, TheManualTariffsOwnFieldsAreKeptPerUnit) {
  PlainFile();
  Primärenergi& supply = *MyPrimEnergy();
  supply.CheckAndSetDim_Units(2);
  supply.UnitNr = 2;
  const std::string twoUnits = Written();
  Taxesystem_man_Class& second = supply.Unit(2).Price.Taxa_man;
  second.Namn = "Nätets månadstaxa";
  second.FileName = "/hem/taxor/n.xml";
  second.EnergiValP = 4;
  second.EffektValP = 9;
  second.Energiavgift_ExtraTabell(7) = 3.0f;
  second.ExtraEnergiAntal = 3;
  second.ExtraEnergiNamn(3) = "Tredje";
  second.ExtraEnergi(12, 3) = -4.5f;
  second.PowerDim = 70.0f;
  second.FlowDim = 0.3f;
  second.ReturnTempDim = 38.0f;
  second.Framledningstemp_scale = 2;
  second.Framledningstemp(3) = 66.0f;
  const Taxesystem_man_Class kept = second;
  const std::string first = Written();
  // The fields before the section are those a program without the record reads.
  EXPECT_EQ(first.substr(0, twoUnits.size()), twoUnits);
  ASSERT_GT(first.size(), twoUnits.size());

  ResetAllState();
  ProjectReaderTest::SetUp();
  ShipSite37405();
  ASSERT_EQ(Read(first), 0);
  LoadClimateFile(projectInput().Kv_ProjectSiteNr);
  ASSERT_GE(MyPrimEnergy()->UnitNr, 2);
  EXPECT_TRUE(MyPrimEnergy()->Unit(2).Price.Taxa_man.SameExtensionAs(kept));
  EXPECT_TRUE(MyPrimEnergy()->Unit(1).Price.Taxa_man.SameExtensionAs(Taxesystem_man_Class()));
  EXPECT_EQ(MyPrimEnergy()->Unit(2).Price.Taxa_man.ExtraEnergiNamn(3), "Tredje");
  const std::string second2 = Written();
  EXPECT_EQ(FirstDifference(first, second2), first.size());

  // Without the record the tariff keeps the standard's fields.
  ASSERT_EQ(Read(twoUnits), 0);
  EXPECT_TRUE(MyPrimEnergy()->Unit(2).Price.Taxa_man.SameExtensionAs(Taxesystem_man_Class()));
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

// The manual tariff's door in the project: a value no list or box of the tariff window holds,
// in a project saved before the tariff's other doors checked it, was refused with the whole open
// (a supply temperature split of 4, text 9120) or opened without a word and failed every pricing
// (an extra fee row of 65536: Overflow). Now the project opens through the user's open with the
// value brought into range and one message naming the unit and the value; the file stays as it is.
class ManualTariffDoor : public ProjectFileExtension {
 protected:
  void SetUp() override {
    ProjectFileExtension::SetUp();
    popt().Language().SetStrings(9776, "<brought into range>");
    Sound();
  }
  // The unit's own name, and a fuel it can buy: the run after the open then shows no message.
  void Sound() {
    PlainFile();
    MyPrimEnergy()->Unit(1).Name = "Nätet";
    MyPrimEnergy()->Unit(1).Efficiency = 1.0f;
    MyPrimEnergy()->Unit(1).Energy = 1.0f;
  }
  Taxesystem_man_Class& Tariff() { return MyPrimEnergy()->Unit(1).Price.Taxa_man; }
  // The bytes written, opened as the user opens a project; the reader's message boxes.
  bool Open(const std::string& bytes) {
    CloseAll();
    const fs::path path = folder_.path() / "projekt.QN7";
    test::WriteFile(path, bytes);
    boxes_.Clear();
    OpenFileByPath(path.string(), 0, 1);
    EXPECT_TRUE(test::ReadFile(path) == bytes);
    return storageState().Pl_FileOpened == 1;
  }
};

TEST_F(ManualTariffDoor, AValueOutsideTheWindowsListsIsBroughtIntoRangeAndSaid) {
  using T = Taxesystem_man_Class;
  const struct {
    const char* what;
    void (*damage)(T&);
    bool (*mended)(const T&);
    const char* line;
  } cases[] = {
      {"split 4", [](T& t) { t.Framledningstemp_scale = 4; }, [](const T& t) { return t.Framledningstemp_scale == 3; },
       "Framledningstemp_scale: 4 -> 3"},
      {"13 levels", [](T& t) { t.EffektValP = 13; }, [](const T& t) { return t.EffektValP == 12; }, "EffektValP: 13 -> 12"},
      {"resolution -2", [](T& t) { t.EnergiValP = -2; }, [](const T& t) { return t.EnergiValP == 0; }, "EnergiValP: -2 -> 0"},
      {"extra fee row 65536", [](T& t) { t.Energiavgift_ExtraTabell(2) = 65536.0f; },
       [](const T& t) { return t.Energiavgift_Extra(2) == 0; }, "Energiavgift_Extra(2): 65536 -> 0"},
      {"extra subject 1e10", [](T& t) { t.ExtraEnergi(1, 2) = 1e10f; }, [](const T& t) { return t.ExtraEnergi(1, 2) == 0.0f; },
       "ExtraEnergi(1, 2): 1E+10 -> 0"},
      {"extra amount 1e30", [](T& t) { t.ExtraEnergi(6, 1) = 1e30f; },
       [](const T& t) { return t.ExtraEnergi(6, 1) == 0.0f; }, "ExtraEnergi(6, 1): 1E+30 -> 0"},
      // The return temperature divides by the flow: 0 priced every run at infinity.
      {"flow 0", [](T& t) { t.FlowDim = 0.0f; }, [](const T& t) { return t.FlowDim == 0.18f; }, "FlowDim: 0 -> 0.18"},
      {"return temperature 1e30", [](T& t) { t.ReturnTempDim = 1e30f; }, [](const T& t) { return t.ReturnTempDim == 43.0f; },
       "ReturnTempDim: 1E+30 -> 43"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Sound();
    c.damage(Tariff());
    const std::string damaged = Written();
    Bv().Bv_Totalyta = 111.0f;
    ASSERT_TRUE(Open(damaged));
    EXPECT_EQ(Bv().Bv_Totalyta, 240.0f);
    EXPECT_TRUE(c.mended(Tariff()));
    ASSERT_EQ(boxes_.MsgBoxCount(), 1u) << boxes_.Prompts()[0] << "|" << boxes_.Prompts().back();
    EXPECT_EQ(boxes_.Prompts()[0], std::string("<brought into range>\nNätet (1), ") + c.line);
    // Priced without Overflow: 1000 kWh in July is 1000 / 744 = 1.34 kW, a return temperature of
    // trunc(100 - 1344 / (0.18 * 4171) * 0.9317) = 98 degC, not below the summer bonus's 50: the
    // summer row's 0.25 kr/kWh.
    EXPECT_EQ(Tariff().MonthFee(7, 1000.0f), 0.25f);
    // Saved again, the project opens without a word.
    const std::string mended = Written();
    ASSERT_TRUE(Open(mended));
    EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
    EXPECT_TRUE(c.mended(Tariff()));
  }
}

// The project a damaged file opened as differs from that file: it opens changed, so that an exit
// asks to save it, and saved it is the file, which then opens unchanged and without a word. A
// sound project opens unchanged, as does one opened after the damaged one.
TEST_F(ManualTariffDoor, AProjectWhoseValuesWereBroughtIntoRangeOpensChangedUntilSaved) {
  SystemFolders folders;
  folders.appData = folder_.path() / "appdata";
  SetSystemFolders(folders);
  struct Reset {
    ~Reset() { ResetSystemFolders(); }
  } reset;
  const std::string sound = Written();
  Tariff().Framledningstemp_scale = 4;
  Tariff().EffektValP = 13;
  const std::string damaged = Written();

  ASSERT_TRUE(Open(sound));
  EXPECT_FALSE(ProjectHasUnsavedChanges());
  ASSERT_TRUE(Open(damaged));
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_TRUE(ProjectHasUnsavedChanges());
  EXPECT_EQ(Tariff().Framledningstemp_scale, 3);

  const fs::path path = folder_.path() / "projekt.QN7";
  ASSERT_EQ(appState().Ps_AktuelProjectFile, path.string());
  ASSERT_TRUE(Lp_Save_exp());
  EXPECT_FALSE(ProjectHasUnsavedChanges());
  EXPECT_FALSE(test::ReadFile(path) == damaged);
  Tariff().Framledningstemp_scale = 0;
  Tariff().EffektValP = 0;
  boxes_.Clear();
  OpenFileByPath(path.string(), 0, 1);
  ASSERT_EQ(storageState().Pl_FileOpened, 1);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
  EXPECT_EQ(Tariff().Framledningstemp_scale, 3);
  EXPECT_EQ(Tariff().EffektValP, 12);
  EXPECT_FALSE(ProjectHasUnsavedChanges());

  // Opened again from the damaged bytes, then another project over it: that one is its file.
  ASSERT_TRUE(Open(damaged));
  EXPECT_TRUE(ProjectHasUnsavedChanges());
  ASSERT_TRUE(Open(sound));
  EXPECT_FALSE(ProjectHasUnsavedChanges());
}

// Every value the tariff window's lists can show, and the ends of its boxes' ranges, written into a
// project, saved and opened again: the same tariff, and no message.
TEST_F(ManualTariffDoor, EveryValueTheWindowCanShowIsSavedAndOpenedAgain) {
  for (Integer i = 0; i <= Taxesystem_man_Class::kMaxEffektValP; ++i) {
    SCOPED_TRACE(i);
    Sound();
    Taxesystem_man_Class& t = Tariff();
    t.EffektValP = i;
    t.EnergiValP = static_cast<Integer>(i % 5);
    t.Framledningstemp_scale = static_cast<Integer>(i % 4);
    t.EffektberäkningsTyp = static_cast<Integer>(i % 2);
    t.ExtraEnergiAntal = 3;
    for (Integer r = 1; r <= 12; ++r) t.Energiavgift_ExtraTabell(r) = static_cast<Single>((r + i) % 4);
    t.Energiavgift_ExtraTabell(12) = i == 0 ? 255.0f : t.Energiavgift_ExtraTabell(12);
    for (Integer j = 1; j <= 3; ++j)
      for (Integer k : {1, 2, 4, 5, 7})
        t.ExtraEnergi(k, j) = static_cast<Single>((i + j + k) % (Taxesystem_man_Class::ExtraListHighest(k) + 2) - 1);
    t.ExtraEnergi(3, 1) = i % 2 == 0 ? -100.0f : 200.0f;
    t.ExtraEnergi(6, 1) = i % 2 == 0 ? -1.0e5f : 1.0e5f;
    t.FlowDim = i % 2 == 0 ? 0.001f : 1.0e4f;
    t.PowerDim = i % 2 == 0 ? 0.0f : 1.0e6f;
    t.ReturnTempDim = i % 2 == 0 ? 0.0f : 200.0f;
    t.Framledningstemp(i) = 200.0f;
    const Taxesystem_man_Class kept = t;
    const std::string written = Written();
    ASSERT_TRUE(Open(written));
    for (const std::string& p : boxes_.Prompts()) ADD_FAILURE() << p;
    EXPECT_TRUE(Tariff().SameExtensionAs(kept));
    EXPECT_EQ(Tariff().EffektberäkningsTyp, kept.EffektberäkningsTyp);
    // Saved again, the extension section is the same bytes (the rest names the file's path).
    const auto section = [](const std::string& bytes) {
      return bytes.substr(bytes.rfind(test::LeBytes().F32(project_file::kExtensionMark).str()));
    };
    EXPECT_TRUE(section(Written()) == section(written));
  }
}

// No writer stores a Single or Double that is no number: one anywhere in the file, in a field
// or inside a record the field list hands on, refuses the project. The project open before stays
// as it was, the file is not put in the recent list, and the file stays as it is. A project with
// 25 of them once opened without a word.
TEST_F(ManualTariffDoor, AValueThatIsNoNumberAnywhereRefusesTheProject) {
  // Each place holds a mark no other value of the file holds, whose bytes (at each place the
  // file keeps the value) are then made NaN or an infinity: the writer itself refuses to write one.
  constexpr Single kMark = 1234.5677f;
  const struct {
    const char* what;
    void (*mark)();
  } cases[] = {
      {"a field", [] { Bv().Bv_Leaking = kMark; }},
      {"the manual tariff's record", [] { MyPrimEnergy()->Unit(1).Price.Taxa_man.Fastavgift(3) = kMark; }},
      {"the seasonal tariff's record", [] { MyPrimEnergy()->Unit(1).Price.Taxa.EnergiPris(2, 1) = kMark; }},
      {"the manual tariff's extension", [] { MyPrimEnergy()->Unit(1).Price.Taxa_man.ExtraEnergi(6, 1) = kMark; }},
      {"the simple hot water's record", [] { QVV().TempKallvatten = kMark; }},
      {"the hot water's record", [] { hotWater().SommerCorr = kMark; }},
      {"the horizon's table, read as one block", [] { BuildingHorizon().LattitudeDeg = kMark; }},
  };
  const std::string mark = test::LeBytes().F32(kMark).str();
  for (const auto& c : cases) {
    // A fresh project each: the mark must be in one place alone.
    TearDown();
    SetUp();
    popt().SetProjectFileMemoryNrMax(5);
    c.mark();
    const std::string marked = Written();
    ASSERT_NE(marked.find(mark), std::string::npos) << c.what;
    // The mark itself reads.
    ASSERT_TRUE(Open(marked)) << c.what;
    for (const Single bad : {std::numeric_limits<Single>::quiet_NaN(), -std::numeric_limits<Single>::infinity()}) {
      SCOPED_TRACE(std::string(c.what) + (std::isnan(bad) ? " NaN" : " -inf"));
      std::string damaged = marked;
      for (std::size_t at = damaged.find(mark); at != std::string::npos; at = damaged.find(mark, at + 4))
        damaged.replace(at, 4, test::LeBytes().F32(bad).str());
      Sound();
      popt().SetProjectFileMemory(1, "/förra/projekt.QN7");
      Bv().Bv_Totalyta = 111.0f;
      EXPECT_FALSE(Open(damaged));
      EXPECT_EQ(Bv().Bv_Totalyta, 111.0f);
      EXPECT_EQ(popt().ProjectFileMemory(1), "/förra/projekt.QN7");
      // The open's failure, after the damaged section's own message where the section holds it.
      EXPECT_EQ(boxes_.MsgBoxCount(), std::string(c.what) == "the manual tariff's extension" ? 2u : 1u);
    }
  }
}

// The office with 100 bytes from byte 20,000 on made 0xFF (25 Singles that are no number, inside
// the horizon's table the reader takes as one block) opened without a word and ran on them: now it
// is refused like any other value that is no number.
TEST_F(ManualTariffDoor, TheOfficeWithNoNumbersInItsHorizonTableIsRefused) {
  ShipSite37405();
  std::string office = test::ReadFile(fs::path(QN7_BUILD_DATA_DIR) / "Kontor.QN7");
  ASSERT_TRUE(Open(office));
  Sound();
  office.replace(20000, 100, std::string(100, '\xff'));
  popt().SetProjectFileMemoryNrMax(5);
  popt().SetProjectFileMemory(1, "/förra/projekt.QN7");
  Bv().Bv_Totalyta = 111.0f;
  EXPECT_FALSE(Open(office));
  EXPECT_EQ(Bv().Bv_Totalyta, 111.0f);
  EXPECT_EQ(popt().ProjectFileMemory(1), "/förra/projekt.QN7");
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
}

}  // namespace
}  // namespace qn7
