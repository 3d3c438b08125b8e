#include "storage/template_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/program.h"
#include "common/app_state.h"
#include "common/coded_byte_string.h"
#include "runtime/file_io.h"
#include "model/climate/climate_class.h"
#include "model/geometry/omgivning.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/ps_input.h"
#include "model/input/pv_input.h"
#include "model/loads/qvv_class.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_part.h"
#include "settings/storage_state.h"
#include "storage/project_save.h"
#include "support/byte_cursor.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

using test::ByteCursor;

// The section after the closing marker: mark 4, byte count 4; "Bv_KomcoolMax" (13 codes and
// the end code, 28), its length 4 and the limit 4; "BBR_Version" (11 codes and the end code,
// 24), its length 4, the version 2 and the category 2: 4 + 4 + 36 + 32 = 76 bytes.
constexpr std::size_t kSectionBytes = 76;
// The regulation record, the section's last 32 bytes.
constexpr std::size_t kRegulationRecordBytes = 32;

std::string SingleBytes(float v) {
  std::uint32_t u = 0;
  std::memcpy(&u, &v, 4);
  std::string out(4, '\0');
  for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(i)] = static_cast<char>((u >> (8 * i)) & 0xFF);
  return out;
}

class TemplateFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    resetStorageState();
    popt().SetGS(MakePart<ShemaGrupp>());
    for (Integer n : {1259, 1260, 1261, 1262, 1263, 1264, 1265, 1272, 1273, 1274, 1275, 1445, 1446, 1447, 1727, 9824, 9845})
      popt().Language().SetStrings(n, "T" + std::to_string(n));
    path_ = (folder_ / "mall.mal").string();
    appState().Ps_AktuelProjectFile = path_;
    runTables().USERDAY_I = 2;
    FillProject();
  }
  void TearDown() override {
    CloseAll();
    resetStorageState();
    ResetAllState();
  }

  // A project whose user days differ in every value a template takes from its day: the second,
  // the current one, holds f = 1, the first, which a template holds, f = 2.
  static void FillProject() {
    auto& bv = Bv();
    auto& bl = Bl();
    auto& lv = Lv();
    for (int d = 0; d <= 3; ++d)
      for (int k = 0; k <= 3; ++k) bv.Bv_Wall(d, k) = 1.5f + static_cast<float>(d + 4 * k);
    for (int d = 0; d <= 3; ++d)
      for (int k = 0; k <= 3; ++k) bv.Bv_Window(d, k) = 0.25f + static_cast<float>(d + k);
    for (int k = 0; k <= 2; ++k) bl.Bl_Wall.at(k) = 2, bl.Bl_Window.at(k) = 2;
    for (int k = 0; k <= 8; ++k) bv.Bv_Roof.at(k) = 10.0f + static_cast<float>(k);
    bv.Bv_Totalyta = 1000.0f;
    Omgivning().ByggnadsVinkel = 30.0f;
    for (int u = 1; u <= 2; ++u) {
      const int n = 3 - u;
      const float f = static_cast<float>(n);
      lv.Lv_MinTillatenTemp(u, 1) = 10.0f * f + 9.0f, lv.Lv_MinTillatenTemp(u, 2) = 10.0f * f + 8.0f;
      lv.Lv_MaxTillatenTemp(u, 1) = 10.0f * f + 16.0f, lv.Lv_MaxTillatenTemp(u, 2) = 10.0f * f + 17.0f;
      bv.Bv_Systemval.at(u) = static_cast<Integer>(n);
      bv.Bv_NightFan.at(u) = static_cast<Integer>(n + 5);
      bv.Bv_CoolingDimTemp.at(u) = 20.0f + 3.0f * f;
      lv.Lv_BörTemp(u, 1) = 18.0f + 3.0f * f, lv.Lv_BörTemp(u, 2) = 19.0f + 3.0f * f;
      bl.Bl_ACnight.at(u) = static_cast<Integer>(n + 1);
      bv.Bv_MaxCoolingPower.at(u) = 25.0f * f + 5.0f;
      bl.Bl_DetaljFan.at(u).text = n == 2 ? "abc" : "xyz";
      bl.Bl_DetaljFan.at(u).nr = static_cast<Integer>(40 + n);
      for (int k = 1; k <= 5; ++k) lv.Lv_extrem(u, 0, k) = f * 100.0f + static_cast<float>(k);
    }
    for (int k = 0; k <= 5; ++k) bv.Bv_FlowSort.at(k) = static_cast<Integer>(k == 4 ? 1 : 10 + k);
    bv.AktivNattKyla.UseCoolingset = 1.0f;
    QVV().ford = 40.0f;
    QVV().SetEff(1, 7.5f);
    // The project's site, loaded.
    projectInput().Kv_ProjectSiteNr = 12;
    MyClimate().SiteNr = 12;
    MyClimate().Name = "Lund";
    Pv().Pv_ChangeTime = 70102090503.0;
    popt().Partdesk(3) = 1;
  }

  // The bytes the architecture document writes for itself.
  std::size_t ArchBlockSize() {
    const std::string scratch = (folder_ / "arch.bin").string();
    const int fn = FreeFile();
    Open(scratch, OpenMode::Binary, fn);
    ProjectArchFile().Fileing(fn, "Save", 201800.0f);
    Close(fn);
    return test::ReadFile(scratch).size();
  }

  // A current template of site 3 and the places of its parts that older templates lack: the
  // body's start, the site texts, and the short site number after them. The site texts follow the
  // room types' end marker, internal shading, break point, NUTEK choice, night fan and free cooling.
  struct Current {
    std::string bytes;
    std::size_t body = 0, siteTexts = 0, siteNumber = 0;
  };
  Current SaveCurrent() {
    projectInput().Kv_ProjectSiteNr = 3;
    MyClimate().SiteNr = 3;
    Current t;
    if (!Save()) return t;
    t.bytes = Bytes();
    t.body = 19 + ArchBlockSize();
    ByteCursor c(t.bytes, t.bytes.find(SingleBytes(9999.0f), t.body) + 4 + 4 + 2 + 2 + 2 + 2);
    t.siteTexts = c.pos();
    for (int k = 0; k < 4; ++k) c.Str();
    t.siteNumber = c.pos();
    return t;
  }

  bool Save() { return SaveTemplateFile(); }
  // The refusal of a file that is no template: the text in the interface's language and the path.
  std::string Unreadable() const { return "T9824\n" + path_; }
  std::string Bytes() const { return test::ReadFile(path_); }
  // Loads with user day 1 current.
  bool LoadIntoDay1() {
    runTables().USERDAY_I = 1;
    return LoadTemplateFile();
  }

  test::ScratchFolder folder_;
  std::string path_;
  ScriptedMessageBoxes boxes_;
};

// The body field by field, read by hand: user day 1's values in every user-day field, with user
// day 2 current (before, the current day's: a template of the day the last read, run or window
// left current); after the closing marker the section of what the body has no place for, the
// cooling power limit.
TEST_F(TemplateFileTest, BodyHoldsTheFirstUserDayFieldByField) {
  ASSERT_EQ(runTables().USERDAY_I, 2);
  Bv().Bv_KomcoolMax.at(2) = 7.0f;
  Bv().Bv_KomcoolMax.at(1) = 35.0f;
  RegulationCheck().Version = 29;
  RegulationCheck().Byggnads_Index = 2;
  ASSERT_TRUE(Save());
  const std::string bytes = Bytes();
  std::size_t pos = 0;
  std::vector<Byte> raw(bytes.begin(), bytes.end());
  EXPECT_EQ(DecodeCodedString(raw, pos), "QN7 Arch Version 1");
  EXPECT_EQ(pos, 19u);
  ByteCursor c(bytes, 19 + ArchBlockSize());
  EXPECT_EQ(c.S(), 201705.0f);
  EXPECT_EQ(c.Ascii(), path_);  // no decimal sign before the path
  // Walls: (d, 0) then its selector, (d, 1), selector, (d, 2) and (d, 3), selector.
  EXPECT_EQ(c.S(), 1.5f);
  c.Skip(12);
  EXPECT_EQ(c.I(), 2);
  c.Skip(16 + 2 + 32 + 2);
  c.Skip(3 * (16 + 2) + 16 + 4 * 2);  // windows and their selectors, shading flags
  EXPECT_EQ(c.S(), 10.0f);
  c.Skip(12);  // roof 0..3
  c.Skip(20 + 20 + 4);                  // base, floor, moving temperature
  EXPECT_EQ(c.S(), 29.0f);              // Lv_MinTillatenTemp(1, 1)
  EXPECT_EQ(c.S(), 28.0f);
  EXPECT_EQ(c.S(), 36.0f);
  EXPECT_EQ(c.S(), 37.0f);
  EXPECT_EQ(c.I(), 0);  // the reserved text, empty
  c.Skip(2);
  EXPECT_EQ(c.S(), 1000.0f);
  EXPECT_EQ(c.S(), 30.0f);
  c.Skip(2 + 4);
  EXPECT_EQ(c.S(), 1000.0f);
  c.Skip(2 + 10 + 2);
  EXPECT_EQ(c.I(), 2);  // Bv_Systemval(2)
  c.Skip(4 * 6 + 4 + 2 + 2 + 2 + 4 * 4 + 4 + 4 * 4);
  EXPECT_EQ(c.I(), 12);
  EXPECT_EQ(c.I(), 11);  // Bv_FlowSort(2), (1)
  for (int k = 0; k <= 5; ++k) EXPECT_EQ(c.I(), k == 4 ? 1 : 10 + k) << k;  // the whole array
  c.Skip(2 + 4 + 2 + 16 + 2 + 8 + 16 + 4 + 4 + 4 + 4);
  for (int k = 0; k <= 5; ++k) EXPECT_EQ(c.I(), k == 3 ? 1 : 0) << k;  // Partdesk
  c.Skip(4 + 4 + 4 + 2);
  EXPECT_EQ(c.S(), 9998.0f);
  c.Skip(2);
  EXPECT_EQ(c.S(), 0.0f);  // no room types: the two markers only two fields apart
  EXPECT_EQ(c.S(), 9999.0f);
  c.Skip(4 + 2 + 2);
  EXPECT_EQ(c.I(), 7);  // Bv_NightFan(2); no description texts before it
  c.Skip(2);
  EXPECT_EQ(c.Ascii(), "12");
  for (int k = 0; k < 3; ++k) EXPECT_EQ(c.Ascii(), "Lund");
  EXPECT_EQ(c.I(), 6);
  EXPECT_EQ(c.I(), 0);
  EXPECT_EQ(c.S(), 9999.0f);
  EXPECT_EQ(c.S(), 9999.0f);
  EXPECT_EQ(c.D(), 70102090503.0);
  c.Skip(2);
  EXPECT_EQ(c.S(), 26.0f);  // Bv_CoolingDimTemp(2)
  c.Skip(6 * 4);            // only the shading pass of index 0
  c.Skip(2 + 2);
  EXPECT_EQ(c.I(), 0);  // no extra loads: the marker follows the count
  EXPECT_EQ(c.S(), 9932.0f);
  EXPECT_EQ(c.S(), 24.0f);
  EXPECT_EQ(c.S(), 25.0f);
  c.Skip(2);
  EXPECT_EQ(c.I(), 42);
  EXPECT_EQ(c.Bytes(3), "abc");  // the fan text: its characters, no length, no end
  EXPECT_EQ(c.I(), 3);           // Bl_ACnight(2)
  c.Skip(4 * 2);
  EXPECT_EQ(c.S(), 7.5f);  // Eff(1)
  c.Skip(4 * 3 + 4 * 4 + 2 * 3 + 4 * 3 + 2 + 4 + 2 + 4 * 2 + 2 + 4 * 2 + 2 + 4 * 4 + 2 * 3 + 4 + 2);
  EXPECT_EQ(c.S(), 40.0f);  // ford ends the hot-water values
  c.Skip(2 + 2 + 16 + 16 + 2 + 16 + 2 + 16 + 2 + 4 + 2 * 4 + 4 + 2 + 2 + 16 + 2 + 16 + 2 + 16);  // EffDim
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(c.S(), 200.0f + static_cast<float>(k));
    c.Skip(4);
  }
  EXPECT_EQ(c.I(), 1);  // Bv_FlowSort(4)
  EXPECT_EQ(c.S(), 201705.0f);
  c.Skip(2);
  EXPECT_EQ(c.S(), 55.0f);  // Bv_MaxCoolingPower(2)
  c.Skip(4 * 10 + 4 * 3 + 4 * 4 + 4 * 4 + 2 * 4);
  EXPECT_EQ(c.Ascii(), "");
  c.Skip(4 * 3 + 2 + 4 * 3 + 4 * 4 + 4 * 4 + 4 * 2 + 2 * 4);
  EXPECT_EQ(c.Ascii(), "");
  c.Skip(2 + 4 + 4 + 16 + 4 + 2 + 4 + 2 + 2 + 4 + 2 + 4 + 4 + 2 + 4);
  EXPECT_EQ(c.S(), 1.0f);  // AktivNattKyla.UseCoolingset, the last value
  EXPECT_EQ(c.S(), 201705.0f);
  // The section's mark, its byte count as a Long: 36 of the limit's record, the key's 13 codes
  // and end code (28 bytes), the record's length (4) and the limit (4); 32 of the regulation's,
  // the key's 11 codes and end code (24), the length (4), the version and the category (2 each).
  EXPECT_EQ(c.S(), 9970.0f);
  EXPECT_EQ(c.I(), 68);
  EXPECT_EQ(c.I(), 0);
  EXPECT_EQ(c.Ascii(), "Bv_KomcoolMax");
  EXPECT_EQ(c.I(), 4);
  EXPECT_EQ(c.I(), 0);
  EXPECT_EQ(c.S(), 35.0f);  // Bv_KomcoolMax(2)
  EXPECT_EQ(c.Ascii(), "BBR_Version");
  EXPECT_EQ(c.I(), 4);
  EXPECT_EQ(c.I(), 0);
  EXPECT_EQ(c.I(), 29);  // the version
  EXPECT_EQ(c.I(), 2);   // premises
  EXPECT_EQ(c.pos(), c.size());
}

// Loaded with either user day current, the template's day goes into user day 1, the one a run
// calculates, and user day 2 keeps what it held. (Before, it went into the current day: after a
// new project, which leaves day 2 current, the run calculated the day before the template.)
TEST_F(TemplateFileTest, LoadPutsTheValuesIntoTheFirstUserDay) {
  auto& lv = Lv();
  lv.Ll_Max_rumstyper = 2.0f;
  Ps().Ps_Typename.at(2) = "Kök";
  lv.Lv_Load.at(1, 3, 2, 1, 2) = 8.25f;
  Bv().Bv_Antal_ExtraEl = 1;
  Bv().Bv_ExtraEl.at(0).Beskriv = "Pump";
  Shema* s = popt().GS().LShema(1, 1, 2, 2);
  ASSERT_NE(s, nullptr);
  s->Namn = "Kvällsbelysning";
  ASSERT_TRUE(Save());
  EXPECT_FALSE(appState().Pl_InputChanged);

  const std::string saved = Bytes();
  for (const Integer current : {1, 2}) {
    SCOPED_TRACE(current);
    test::WriteFile(path_, saved);
    boxes_.Clear();
    // What the project holds before it takes the template.
    Lv().Lv_MinTillatenTemp(1, 1) = 0.0f;
    Bv().Bv_NightFan.at(1) = 0;
    Bl().Bl_DetaljFan.at(1).text = "qrs";
    popt().Partdesk(3) = 0;
    Lv().Lv_extrem(2, 0, 1) = -1.0f;
    Lv().Lv_MinTillatenTemp(2, 1) = -2.0f;
    appState().Pl_InputChanged = true;
    runTables().USERDAY_I = current;
    ASSERT_TRUE(LoadTemplateFile());
    EXPECT_EQ(runTables().USERDAY_I, 1);

    const LvInput& lv1 = Lv();  // the project read in, which took the open one's place
    EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
    EXPECT_EQ(lv1.Lv_MinTillatenTemp(1, 1), 29.0f);
    EXPECT_EQ(lv1.Lv_MaxTillatenTemp(1, 2), 37.0f);
    EXPECT_EQ(Bv().Bv_Systemval.at(1), 2);
    EXPECT_EQ(Bv().Bv_NightFan.at(1), 7);
    EXPECT_EQ(Bv().Bv_CoolingDimTemp.at(1), 26.0f);
    EXPECT_EQ(lv1.Lv_BörTemp(1, 2), 25.0f);
    EXPECT_EQ(lv1.Lv_CoolSetTemp(1, 1), 24.0f);  // follows the cooling set temperature read
    EXPECT_EQ(Bl().Bl_DetaljFan.at(1).text, "abc");
    EXPECT_EQ(Bl().Bl_DetaljFan.at(1).nr, 42);
    EXPECT_EQ(Bl().Bl_ACnight.at(1), 3);
    EXPECT_EQ(Bv().Bv_MaxCoolingPower.at(1), 55.0f);
    EXPECT_EQ(lv1.Lv_extrem(1, 0, 5), 205.0f);
    EXPECT_EQ(lv1.Lv_extrem(2, 0, 1), -1.0f);  // user day 2 untouched
    EXPECT_EQ(lv1.Lv_MinTillatenTemp(2, 1), -2.0f);
    EXPECT_EQ(lv1.Lv_Load.at(1, 3, 2, 1, 2), 8.25f);
    EXPECT_EQ(Ps().Ps_Typename.at(2), "Kök");
    EXPECT_EQ(Bv().Bv_ExtraEl.at(0).Beskriv, "Pump");
    EXPECT_EQ(QVV().ford, 40.0f);
    EXPECT_EQ(QVV().Eff(1), 7.5f);
    EXPECT_EQ(Bv().EffDim.Fixed, 0);
    ASSERT_NE(popt().GS().LShema(1, 1, 2, 2), nullptr);
    EXPECT_EQ(popt().GS().LShema(1, 1, 2, 2)->Namn, "Kvällsbelysning");
    EXPECT_EQ(popt().Partdesk(3), 1);
    EXPECT_EQ(projectInput().Kv_ProjectSiteNr, 12);  // the short number stops at 6; the text has it
    EXPECT_EQ(projectInput().Kv_ProjectSiteText.at(3), "Lund");
    EXPECT_EQ(storageState().Ps_LoadedFilePath, path_);
    EXPECT_EQ(Bl().BL_GraphmenuStarted, 1);
    EXPECT_EQ(Pv().Pv_ChangeTime, 70102090503.0);
    EXPECT_EQ(appState().Pv_SavedChangeTime, 70102090503.0);
    EXPECT_FALSE(appState().Pl_InputChanged);
    EXPECT_EQ(storageState().Pl_LoadAborted, 0);
  }
}

// A template of one room type whose loads are 3.0 W/m² (energy simultaneity 0.8, power 0.6),
// loaded into either user day of a project of one zone: both user days hold its loads, as the
// project saved from it opens (a file's user day 2 of one zone takes user day 1's loads), and
// the loads the project held before are gone.
TEST_F(TemplateFileTest, InOneZoneBothUserDaysTakeTheTemplatesRoomLoads) {
  // Sets the loads of both user days; the template takes those of user day 1.
  const auto loads = [](Single load, Single energy, Single power) {
    auto& lv = Lv();
    lv.Ll_Max_rumstyper = 1.0f;
    for (int u = 1; u <= 2; ++u) {
      lv.Lv_Load.at(u, 1, 1, 1, 1) = load;
      lv.Lv_SamEne.at(u, 2, 2, 1, 1) = energy;
      lv.Lv_SamEff.at(u, 3, 1, 2, 1) = power;
    }
  };
  for (const Integer day : {1, 2}) {
    SCOPED_TRACE(day);
    loads(3.0f, 0.8f, 0.6f);
    runTables().USERDAY_I = 2;
    ASSERT_TRUE(Save());
    loads(7.0f, 0.1f, 0.2f);  // what the project holds before it takes the template
    runTables().USERDAY_I = day;
    ASSERT_TRUE(LoadTemplateFile());
    ASSERT_EQ(Bl().Bl_TwoZone, 0);
    for (int u = 1; u <= 2; ++u) {
      EXPECT_EQ(Lv().Lv_Load.at(u, 1, 1, 1, 1), 3.0f) << "user day " << u;
      EXPECT_EQ(Lv().Lv_SamEne.at(u, 2, 2, 1, 1), 0.8f) << "user day " << u;
      EXPECT_EQ(Lv().Lv_SamEff.at(u, 3, 1, 2, 1), 0.6f) << "user day " << u;
    }
  }
}

// The template holds the flows but not the texts they were typed as, from which a project file
// takes them back: the day's texts become the flows, in the unit they are held in (sort 0), so a
// project saved from the template keeps 1.48753 and 0.35, not the texts of the project before.
TEST_F(TemplateFileTest, TheDaysFlowTextsAreTheTemplatesFlows) {
  auto& bv = Bv();
  bv.Bv_SupplyAirFlow_Max.at(1) = 1.48753f;
  bv.Bv_MinFlow(1, 0) = 0.2f;
  bv.Bv_HygienFlow(1, 1) = 0.35f, bv.Bv_HygienFlow(1, 2) = 0.1f;
  ASSERT_TRUE(Save());
  for (int k = 0; k <= 12; ++k) bv.Bv_FlowExcData(1, k) = "9", bv.Bv_FlowExcSort(1, k) = 3;
  ASSERT_TRUE(LoadIntoDay1());
  const Single want[13] = {1.48753f, 1.48753f, 0.2f, 0.35f, 0.1f, 0.35f, 0.1f, 0, 0, 0, 0, 0, 0};
  for (int k = 0; k <= 12; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Bv().Bv_FlowExcSort(1, k), 0);
    EXPECT_EQ(CSng(NumValue(std::string_view(Bv().Bv_FlowExcData(1, k)))), want[k]);
  }
}

// A template saved with the old fixed hot-water power of premises (129 W/m² in every day part)
// brings the power sized from its use: 5 kWh/m² a year, 5000 / 365 / 5 = 2.740 W/m²; a power
// of 129 by day and 7.5 at night is the user's and stays.
TEST_F(TemplateFileTest, AnOldFixedHotWaterPowerIsSizedWhenLoaded) {
  struct Case {
    Single day, night;
    Single expectedDay, expectedNight;
  };
  for (const Case& c : {Case{129.0f, 129.0f, 5000.0f / 365.0f / 5.0f, 5000.0f / 365.0f / 5.0f},
                        Case{129.0f, 7.5f, 129.0f, 7.5f}}) {
    SCOPED_TRACE(c.night);
    QVV().QVV_Type = 1;
    QVV().SetEne(0, 5.0f);
    QVV().SetEff(0, std::max(c.day, c.night));
    QVV().SetEff(1, c.day);
    QVV().SetEff(2, c.night);
    ASSERT_TRUE(Save());
    QVV().SetEff(1, 0.0f);
    ASSERT_TRUE(LoadIntoDay1());
    EXPECT_NEAR(QVV().Eff(1), c.expectedDay, 1e-3);
    EXPECT_NEAR(QVV().Eff(2), c.expectedNight, 1e-3);
  }
}

// Values the reader corrects, each with its message.
TEST_F(TemplateFileTest, LoadMendsEmptyValues) {
  struct Case {
    const char* name;
    std::function<void()> before;
    std::function<bool()> mended;
    const char* prompt;
  };
  const std::vector<Case> cases = {
      {"selector 0", [] { Bl().Bl_Wall.at(1) = 0; }, [] { return Bl().Bl_Wall.at(1) == 1; }, nullptr},
      {"no floor area", [] { Bv().Bv_Totalyta = 0.0f; }, [] { return Bv().Bv_Totalyta == 1.0f; }, "T1259"},
      {"first column empty",
       [] {
         for (int d = 0; d <= 3; ++d) Bv().Bv_Wall(d, 0) = 0.0f, Bv().Bv_Window(d, 0) = 0.0f;
         Bv().Bv_Roof.at(0) = 0.0f;
       },
       [] { return Bv().Bv_Roof.at(0) == 1.0f; }, "T1262"},
      {"third column empty",
       [] {
         for (int d = 0; d <= 3; ++d) Bv().Bv_Wall(d, 2) = 0.0f, Bv().Bv_Wall(d, 3) = 0.0f, Bv().Bv_Window(d, 2) = 0.0f;
         Bv().Bv_Roof.at(2) = 0.0f;
       },
       [] { return Bv().Bv_Roof.at(2) == 1.0f; }, "T1261"},
      {"night cooling of system 3",
       [] {
         Bv().Bv_Systemval.at(1) = 3;
         Bl().Bl_ForcedNightCool.at(1) = 1.0f;
       },
       [] { return Bl().Bl_ForcedNightCool.at(1) == 0.0f; }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.before();
    ASSERT_TRUE(Save());
    boxes_.Clear();
    ASSERT_TRUE(LoadIntoDay1());
    EXPECT_TRUE(c.mended());
    const std::vector<std::string> prompts = boxes_.Prompts();
    if (c.prompt == nullptr) {
      EXPECT_TRUE(prompts.empty());
    } else {
      ASSERT_EQ(prompts.size(), 1u);
      EXPECT_EQ(prompts[0], c.prompt);
      EXPECT_EQ(boxes_.Records()[0].title, "T1260");
    }
  }
}

// The open project as a failed load must leave it.
struct ProjectMarks {
  float wall = Bv().Bv_Wall(0, 0);
  float minTemp = Lv().Lv_MinTillatenTemp(1, 1);
  const ShemaGrupp* schedules = &popt().GS();
  Integer partdesk = popt().Partdesk(3);
  std::string arch = ProjectArchFile().MallName;
  void ExpectUnchanged() const {
    EXPECT_EQ(Bv().Bv_Wall(0, 0), wall);
    EXPECT_EQ(Lv().Lv_MinTillatenTemp(1, 1), minTemp);
    EXPECT_EQ(&popt().GS(), schedules);
    EXPECT_EQ(popt().Partdesk(3), partdesk);
    EXPECT_EQ(ProjectArchFile().MallName, arch);
    EXPECT_EQ(storageState().Ps_LoadedFilePath, "");
    EXPECT_EQ(storageState().Pl_LoadAborted, -1);
  }
};

TEST_F(TemplateFileTest, TemplateCutAnywhereIsReportedAndChangesNothing) {
  ASSERT_TRUE(Save());
  const std::string whole = Bytes();
  const std::size_t body = 19 + ArchBlockSize();
  // The closing version number is never read; every shorter file lacks a value. After it the
  // section (mark, count, the limit's and the regulation's records): a file cut inside it lacks
  // them too.
  const std::size_t closed = whole.size() - kSectionBytes;
  std::vector<std::size_t> cuts = {0, 10, 19, body, body + 4, body + 60};
  for (std::size_t n = body + 97; n + 4 < closed; n += 97) cuts.push_back(n);
  cuts.insert(cuts.end(), {closed - 5, closed + 4, closed + 20, closed + 50, whole.size() - 1});
  runTables().USERDAY_I = 1;
  Bv().Bv_Wall(0, 0) = -3.0f;
  ProjectArchFile().MallName = "före";  // the template's drawing has none
  for (std::size_t n : cuts) {
    SCOPED_TRACE(n);
    test::WriteFile(path_, whole.substr(0, n));
    boxes_.Clear();
    storageState().Pl_LoadAborted = 0;
    const ProjectMarks marks;
    EXPECT_FALSE(LoadTemplateFile());
    marks.ExpectUnchanged();
    ASSERT_FALSE(boxes_.Prompts().empty());
    EXPECT_EQ(boxes_.Prompts().back(), Unreadable());
  }
}

// The cooling power limit (Max kyleffekt) of the first user day, which the template holds, comes
// back into the first user day; saved again from there the template ends in the same
// section. A template without the limit (an older writer's) leaves the limit of the project the
// load is made over (here, without a start project kept, the open one); a limit that is no
// number refuses the template and changes nothing.
TEST_F(TemplateFileTest, TheCoolingPowerLimitComesBackWithTheTemplate) {
  Bv().Bv_KomcoolMax.at(2) = 7.0f;
  Bv().Bv_KomcoolMax.at(1) = 35.0f;
  ASSERT_TRUE(Save());
  const std::string saved = Bytes();
  Bv().Bv_KomcoolMax.at(1) = 0.0f;
  ASSERT_TRUE(LoadIntoDay1());
  EXPECT_EQ(Bv().Bv_KomcoolMax.at(1), 35.0f);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
  ASSERT_TRUE(Save());
  const std::string again = Bytes();
  ASSERT_EQ(again.size(), saved.size());
  EXPECT_EQ(again.substr(again.size() - kSectionBytes), saved.substr(saved.size() - kSectionBytes));

  test::WriteFile(path_, saved.substr(0, saved.size() - kSectionBytes));
  Bv().Bv_KomcoolMax.at(1) = 12.0f;
  ASSERT_TRUE(LoadIntoDay1());
  EXPECT_EQ(Bv().Bv_KomcoolMax.at(1), 12.0f);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);

  std::string notANumber = saved;
  notANumber.replace(saved.size() - kRegulationRecordBytes - 4, 4, SingleBytes(std::numeric_limits<float>::quiet_NaN()));
  test::WriteFile(path_, notANumber);
  storageState().Ps_LoadedFilePath.clear();
  const ProjectMarks marks;
  EXPECT_FALSE(LoadIntoDay1());
  marks.ExpectUnchanged();
  EXPECT_EQ(Bv().Bv_KomcoolMax.at(1), 12.0f);
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{Unreadable()});
}

// A template opens on the regulation version and building category it was saved with, whatever
// the project it is read over was checked by. A template without them (an older writer's) takes
// the version the shipped buildings are built to, 29, and the category of the building it holds:
// its hot water of a dwelling's kind (0) a multi-dwelling building (1), any other premises (2),
// whatever the building type of the project it is read over ("Villa" 7, "Bostad" 2). (Before,
// version 28 and the other project's building type: the flats as premises.) A version or
// category no check knows refuses the template and changes nothing.
TEST_F(TemplateFileTest, TheRegulationComesBackWithTheTemplate) {
  struct Saved {
    Integer version, category;
  };
  for (const Saved saved : {Saved{29, 2}, Saved{22, 0}, Saved{33, 1}}) {
    SCOPED_TRACE(saved.version);
    RegulationCheck().Version = saved.version;
    RegulationCheck().Byggnads_Index = saved.category;
    ASSERT_TRUE(Save());
    RegulationCheck().Version = 26;
    RegulationCheck().Byggnads_Index = saved.category == 1 ? 2 : 1;
    ASSERT_TRUE(LoadIntoDay1());
    EXPECT_EQ(RegulationCheck().Version, saved.version);
    EXPECT_EQ(RegulationCheck().Byggnads_Index, saved.category);
    EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
  }
  const std::string saved = Bytes();
  struct Older {
    Integer hotWater, projectType, category;
  };
  for (const Older o : {Older{0, 7, 1}, Older{0, 1, 1}, Older{1, 2, 2}, Older{2, 2, 2}, Older{1, 7, 2}}) {
    SCOPED_TRACE(testing::Message() << "hot water " << o.hotWater << ", project type " << o.projectType);
    QVV().QVV_Type = o.hotWater;
    RegulationCheck().Version = 22;
    ASSERT_TRUE(Save());
    const std::string written = Bytes();
    std::string older = written.substr(0, written.size() - kRegulationRecordBytes);
    // The section's byte count without the regulation's record: 36.
    older.replace(written.size() - kSectionBytes + 4, 4, std::string("\x24\0\0\0", 4));
    test::WriteFile(path_, older);
    QVV().QVV_Type = o.hotWater == 0 ? 1 : 0;
    Bv().Bv_Byggnad_Typ.at(0) = o.projectType;
    RegulationCheck().Version = 31;
    RegulationCheck().Byggnads_Index = 0;
    ASSERT_TRUE(LoadIntoDay1());
    EXPECT_EQ(QVV().QVV_Type, o.hotWater);
    EXPECT_EQ(RegulationCheck().Version, 29);
    EXPECT_EQ(RegulationCheck().Byggnads_Index, o.category);
    EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
  }
  // The version's two bytes, then the category's, end the file.
  for (const auto& [at, value] : {std::pair{saved.size() - 4, Integer{34}}, std::pair{saved.size() - 4, Integer{14}},
                                  std::pair{saved.size() - 2, Integer{3}}, std::pair{saved.size() - 2, Integer{-1}}}) {
    SCOPED_TRACE(value);
    std::string damaged = saved;
    damaged.replace(at, 2, std::string{static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)});
    test::WriteFile(path_, damaged);
    storageState().Ps_LoadedFilePath.clear();
    RegulationCheck().Version = 27;
    RegulationCheck().Byggnads_Index = 0;
    boxes_.Clear();
    const ProjectMarks marks;
    EXPECT_FALSE(LoadIntoDay1());
    marks.ExpectUnchanged();
    EXPECT_EQ(RegulationCheck().Version, 27);
    EXPECT_EQ(RegulationCheck().Byggnads_Index, 0);
    EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{Unreadable()});
  }
}

TEST_F(TemplateFileTest, EndMarkerOffReadsAgainFromTheFifthByteAndFails) {
  ASSERT_TRUE(Save());
  std::string bytes = Bytes();
  // The end marker sits after the extreme loads and Bv_FlowSort(4), before the economy fields.
  const std::string mark = SingleBytes(201705.0f);
  const std::size_t economy = 2 + 4 + 4 * 10 + 4 * 3 + 4 * 4 + 4 * 4 + 2 * 4 + 2 + 4 * 3 + 2 + 4 * 3 + 4 * 4 + 4 * 4 +
                              4 * 2 + 2 * 4 + 2 + 2 + 4 + 4 + 16 + 4 + 2 + 4 + 2 + 2 + 4 + 2 + 4 + 4 + 2 + 4 + 4 + 4;
  // The section follows the closing marker.
  const std::size_t end = bytes.size() - kSectionBytes - economy - 4;
  ASSERT_EQ(bytes.substr(end, 4), mark);
  // The second pass reads the header as body and meets markers of raw bytes and a wrong end
  // marker of its own: the user hears once that the file is no template, never its numbers.
  for (float damaged : {201704.0f, -1.891231E+29f, 3.0e38f}) {
    SCOPED_TRACE(damaged);
    bytes.replace(end, 4, SingleBytes(damaged));
    test::WriteFile(path_, bytes);
    boxes_.Clear();
    const ProjectMarks marks;
    EXPECT_FALSE(LoadIntoDay1());
    marks.ExpectUnchanged();
    EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{Unreadable()});
  }
}

// A whole template with one wrong section marker loads, after the marker's message with the
// value it found.
TEST_F(TemplateFileTest, AWrongMarkerOfAWholeTemplateIsToldAndReadingGoesOn) {
  ASSERT_TRUE(Save());
  std::string bytes = Bytes();
  const std::size_t at = bytes.find(SingleBytes(9998.0f), 19 + ArchBlockSize());
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, 4, SingleBytes(9997.0f));
  test::WriteFile(path_, bytes);
  boxes_.Clear();
  EXPECT_TRUE(LoadIntoDay1());
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"T12649997"});
}

// A template whose lowest allowed day temperature is no number (tests/fixtures): the run would
// take it into its class tables, so the reader refuses the file, saying it is damaged and which
// it is, and the open project stays.
TEST_F(TemplateFileTest, ATemperatureThatIsNoNumberRefusesTheTemplate) {
  const std::string fixture =
      test::ReadFile(std::filesystem::path(QN7_FIXTURES_DIR) / "template_class_temperature_nan.mal");
  ASSERT_FALSE(fixture.empty());
  test::WriteFile(path_, fixture);
  runTables().USERDAY_I = 1;
  Lv().Lv_MinTillatenTemp(1, 1) = 19.5f;
  const ProjectMarks marks;
  EXPECT_FALSE(LoadTemplateFile());
  marks.ExpectUnchanged();
  EXPECT_EQ(Lv().Lv_MinTillatenTemp(1, 1), 19.5f);
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"T9845\n" + path_});

  // The same file with a number there reads: only the value that is no number refuses it.
  std::string mended = fixture;
  const std::string noNumber("\x00\x00\xC0\x7F", 4);
  const std::size_t at = mended.find(noNumber + SingleBytes(28.0f));
  ASSERT_NE(at, std::string::npos);
  mended.replace(at, 4, SingleBytes(29.0f));
  test::WriteFile(path_, mended);
  boxes_.Clear();
  ASSERT_TRUE(LoadTemplateFile());
  EXPECT_EQ(Lv().Lv_MinTillatenTemp(1, 1), 29.0f);
}

// Not finite in a field that holds a measure: refused wherever it stands, as an infinity too.
TEST_F(TemplateFileTest, AMeasureThatIsNotFiniteRefusesTheTemplate) {
  ASSERT_TRUE(Save());
  const std::string whole = Bytes();
  struct Case {
    const char* what;
    std::string value;
  };
  const std::string wall = SingleBytes(1.5f);  // Bv_Wall(0, 0), the body's first measure
  const Case cases[] = {
      {"no number", std::string("\x00\x00\xC0\x7F", 4)},
      {"an infinity", std::string("\x00\x00\x80\x7F", 4)},
      {"minus an infinity", std::string("\x00\x00\x80\xFF", 4)},
  };
  runTables().USERDAY_I = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = whole;
    const std::size_t at = bytes.find(wall, 19 + ArchBlockSize());
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 4, c.value);
    test::WriteFile(path_, bytes);
    boxes_.Clear();
    Bv().Bv_Wall(0, 0) = -3.0f;
    const ProjectMarks marks;
    EXPECT_FALSE(LoadTemplateFile());
    marks.ExpectUnchanged();
    EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"T9845\n" + path_});
  }
}

// A measure that is no number is not written: the save says so once, in the interface's
// language, the template on disk stays byte for byte and reads again, and the project stays
// unsaved. Each field is one the reader refuses when it is not finite.
TEST_F(TemplateFileTest, AMeasureThatIsNoNumberIsNotSavedAndTheLastTemplateStays) {
  popt().Language().SetStrings(9696, "T9696");
  ASSERT_TRUE(Save());
  const std::string good = Bytes();
  struct Case {
    const char* what;
    float* field;
    float value;
  };
  const Case cases[] = {
      {"a wall's area no number", &Bv().Bv_Wall(0, 0), std::numeric_limits<float>::quiet_NaN()},
      {"a wall's area an infinity", &Bv().Bv_Wall(0, 0), std::numeric_limits<float>::infinity()},
      {"the lowest temperature minus an infinity", &Lv().Lv_MinTillatenTemp(1, 1),
       -std::numeric_limits<float>::infinity()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const float kept = *c.field;
    *c.field = c.value;
    appState().Pl_InputChanged = true;
    boxes_.Clear();
    EXPECT_FALSE(Save());
    ASSERT_EQ(boxes_.Records().size(), 1u);
    EXPECT_EQ(boxes_.Prompts()[0], "T9696");
    EXPECT_EQ(boxes_.Records()[0].title, "T1727");
    EXPECT_TRUE(appState().Pl_InputChanged);
    EXPECT_EQ(storageState().Pl_LoadAborted, -1);
    EXPECT_TRUE(Bytes() == good);
    *c.field = kept;
  }
  boxes_.Clear();
  Bv().Bv_Wall(0, 0) = -3.0f;
  ASSERT_TRUE(LoadIntoDay1()) << testing::PrintToString(boxes_.Prompts());
  EXPECT_EQ(Bv().Bv_Wall(0, 0), 1.5f);  // as FillProject gave it
}

TEST_F(TemplateFileTest, MissingTemplateIsReportedAndReadsNothing) {
  const ProjectMarks marks;
  EXPECT_FALSE(LoadTemplateFile());
  marks.ExpectUnchanged();
  ASSERT_EQ(boxes_.Prompts().size(), 1u);
  EXPECT_EQ(boxes_.Prompts()[0], "T1445 !");
  EXPECT_EQ(boxes_.Records()[0].title, "T1446");
}

// A template of 2001 (after the extreme loads, before the site texts, the day share and the
// economy records), made from a current one by leaving those out.
TEST_F(TemplateFileTest, OlderTemplateGetsTheDefaultsOfWhatItLacks) {
  const Current t = SaveCurrent();
  const std::string& now = t.bytes;
  const std::size_t body = t.body, siteTexts = t.siteTexts, siteNumber = t.siteNumber;
  ByteCursor c(now, siteNumber);
  EXPECT_EQ(c.I(), 3);
  c.Skip(2 + 8 + 8 + 2 + 4 + 24 + 2 + 2 + 2 + 4 + 8 + 2 + 2 + 3 + 2);
  c.Skip(4 * 6 + 4 * 4 + 2 * 3 + 4 * 3 + 2 + 4 + 2 + 4 * 2 + 2 + 4 * 2 + 2 + 4 * 4 + 2 * 3 + 4 + 2);
  const std::size_t ford = c.pos();
  EXPECT_EQ(c.S(), 40.0f);
  c.Skip(2 + 2 + 16 + 16 + 2 + 16 + 2 + 16 + 2 + 4 + 2 * 4 + 4 + 2 + 2 + 16 + 2 + 16 + 2 + 16 + 40 + 2);
  const std::size_t endMarker = c.pos();
  EXPECT_EQ(c.S(), 201705.0f);
  const std::string old = now.substr(0, body) + SingleBytes(200101.0f) + now.substr(body + 4, siteTexts - body - 4) +
                          now.substr(siteNumber, ford - siteNumber) + now.substr(ford + 4, endMarker - ford - 4) +
                          SingleBytes(200101.0f);
  test::WriteFile(path_, old);
  Bv().Bv_PortFlag.at(2) = 0;
  Bv().KalkylInst.Kalkylränta = 3.0f;
  projectInput().Kv_ProjectSiteText.at(0) = "kept";
  MyClimate().SiteNr = 3;
  ASSERT_TRUE(LoadIntoDay1());
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
  EXPECT_EQ(projectInput().Kv_ProjectSiteNr, 3);
  EXPECT_EQ(projectInput().Kv_ProjectSiteText.at(0), "kept");
  EXPECT_EQ(QVV().ford, 41.67f);
  EXPECT_EQ(Lv().Lv_extrem(1, 0, 2), 202.0f);  // the extreme loads are there since 2001
  EXPECT_EQ(Bv().Bv_FlowSort.at(4), 0);         // defaulted with the economy records
  EXPECT_EQ(Bv().Bv_MaxCoolingPower.at(1), 0.0f);
  EXPECT_EQ(Bv().Bv_PortFlag.at(2), 1);
  EXPECT_EQ(Bv().Bv_PortUVal.at(0), 1.0f);
  EXPECT_EQ(Bv().KalkylInst.Kalkylränta, 5.0f);
  EXPECT_EQ(Bv().KalkylInst.Text, "T1275");
  EXPECT_EQ(Bv().AktivNattKyla.IndoorTempStartSet, 3);
}

// A template of 1999 ends after the extra loads: no cooling, fan, hot-water or sizing block, no
// schedules, no extreme loads; the loader fills them in.
TEST_F(TemplateFileTest, TemplateOf1999GetsTheBlockItLacks) {
  const Current t = SaveCurrent();
  const std::string& now = t.bytes;
  const std::size_t body = t.body, siteTexts = t.siteTexts, siteNumber = t.siteNumber;
  const std::size_t extraEnd = now.find(SingleBytes(9932.0f), siteNumber);
  ASSERT_NE(extraEnd, std::string::npos);
  test::WriteFile(path_, now.substr(0, body) + SingleBytes(199900.0f) + now.substr(body + 4, siteTexts - body - 4) +
                             now.substr(siteNumber, extraEnd - siteNumber) + SingleBytes(199900.0f));
  Bl().Bl_DetaljFan.at(1).IsSet = 1;
  Bl().Bl_ACnight.at(1) = 0;
  ASSERT_NE(popt().GS().LShema(1, 2, 1, 1), nullptr);
  runTables().USERDAY_I = 1;
  ASSERT_TRUE(LoadTemplateFile());
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
  EXPECT_EQ(Lv().Lv_MinTillatenTemp(1, 1), 29.0f);
  EXPECT_EQ(Lv().Lv_BörTemp(1, 1), 36.0f);  // the highest allowed temperature read
  EXPECT_EQ(Lv().Lv_BörTemp(1, 2), 37.0f);
  EXPECT_EQ(Lv().Lv_CoolSetTemp(1, 2), -999.0f);
  EXPECT_EQ(Bl().Bl_DetaljFan.at(1).IsSet, 0);
  EXPECT_EQ(Bl().Bl_ACnight.at(1), 1);
  EXPECT_EQ(QVV().Eff(1), 0.0f);
  EXPECT_EQ(Lv().Lv_extrem(1, 1, 5), 0.0f);
  EXPECT_EQ(popt().GS().ExistShema(1, 2, 1, 1), 0);  // the day's schedules are gone
  EXPECT_EQ(popt().GS().L_Antal(1), 0);
  EXPECT_EQ(Bv().AktivNattKyla.MaxTempUte, 17.0f);
}

// The round trip above keeps the loaded climate of the same site without a message.
TEST_F(TemplateFileTest, ClimateOfAnotherSiteIsLoaded) {
  ASSERT_TRUE(Save());
  MyClimate().SiteNr = 3;
  ASSERT_TRUE(LoadIntoDay1());
  // No climate files here: the loader's own message shows it looked for the template's site.
  ASSERT_FALSE(boxes_.Prompts().empty());
  EXPECT_EQ(boxes_.Prompts()[0], "Kan inte hitta klimat med nr 12");
}

// A fractional room-type count: the room types and their schedules up to its whole part, both ways.
TEST_F(TemplateFileTest, FractionalRoomCountReadsBackItsSchedules) {
  Lv().Ll_Max_rumstyper = 1.5f;
  Shema* s = popt().GS().LShema(1, 3, 1, 1);
  ASSERT_NE(s, nullptr);
  s->Namn = "Apparater";
  ASSERT_TRUE(Save());
  ASSERT_TRUE(LoadIntoDay1());
  EXPECT_EQ(Lv().Ll_Max_rumstyper, 1.5f);
  ASSERT_NE(popt().GS().ExistShema(1, 3, 1, 1), 0);
  EXPECT_EQ(popt().GS().LShema(1, 3, 1, 1)->Namn, "Apparater");
  EXPECT_EQ(popt().GS().ExistShema(1, 3, 1, 2), 0);
}

TEST_F(TemplateFileTest, SavingOverALongerTemplateReadsBackTheNewOne) {
  Lv().Ll_Max_rumstyper = 3.0f;
  ASSERT_TRUE(Save());
  const std::size_t longer = Bytes().size();
  Lv().Ll_Max_rumstyper = 0.0f;
  Lv().Lv_MinTillatenTemp(1, 1) = 21.5f;
  ASSERT_TRUE(Save());
  EXPECT_LT(Bytes().size(), longer);
  ASSERT_TRUE(LoadIntoDay1());
  EXPECT_EQ(Lv().Ll_Max_rumstyper, 0.0f);
  EXPECT_EQ(Lv().Lv_MinTillatenTemp(1, 1), 21.5f);
}

TEST_F(TemplateFileTest, FailedSaveIsReportedAndKeepsTheProjectUnsaved) {
  test::WriteFile(path_, "old");
  Lv().Ll_Max_rumstyper = 101.0f;  // beyond the room-type tables
  appState().Pl_InputChanged = true;
  EXPECT_FALSE(Save());
  EXPECT_EQ(test::ReadFile(path_), "old");
  EXPECT_TRUE(appState().Pl_InputChanged);
  EXPECT_EQ(storageState().Pl_LoadAborted, -1);
  ASSERT_EQ(boxes_.Records().size(), 1u);
  EXPECT_EQ(boxes_.Records()[0].title, "T1727");
  EXPECT_EQ(boxes_.Records()[0].buttons, vbExclamation);
}

}  // namespace
}  // namespace qn7
