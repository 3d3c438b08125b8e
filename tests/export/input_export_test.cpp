// The input-data export text, section by section, under a decimal comma and a decimal point. The
// labels are replaced by "#n" (n the text number), so every expected line below is written by
// hand from the values the test stores; the file and the clipboard are read back as they leave.
#include "export/input_export_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <regex>
#include <memory>
#include <string>
#include <vector>

#include "model/climate/climate_class.h"
#include "model/geometry/omgivning.h"
#include "model/input/bl_input.h"
#include "model/input/bs_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/qvv_class.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/user_files.h"
#include "settings/settings_part.h"
#include "settings/settings_state.h"
#include "storage/project_file_reader.h"
#include "support/file_bytes.h"
#include "support/project_reading_fixture.h"
#include "support/scratch_folder.h"
#include "support/source_tree_language.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

constexpr char T[] = "\t";
constexpr char E[] = "\r\n";

std::string Lines(std::initializer_list<std::string> lines) {
  std::string all;
  for (const std::string& l : lines) all += l + E;
  return all;
}

class InputExport : public test::ProjectReadingTest {
 protected:
  void SetUp() override {
    ProjectReadingTest::SetUp();
    for (Integer n = 280; n <= 9999; ++n) popt().Language().SetStrings(n, "#" + std::to_string(n));
    YearWord() = "year";
    previousBox_ = setMessageBoxProvider(&box_);
    previousClipboard_ = setClipboard(&clip_);
    previousDialogs_ = setCommonDialogs(&dialogs_);
  }
  void TearDown() override {
    setCommonDialogs(previousDialogs_);
    setClipboard(previousClipboard_);
    setMessageBoxProvider(previousBox_);
    ProjectReadingTest::TearDown();
  }
  static void ReadShippedProject(const char* name) {
    Open((fs::path(QN7_BUILD_DATA_DIR) / name).string(), OpenMode::Binary, kProjectFileNumber, OpenAccess::Read);
    Single version = 0.0f;
    Get(kProjectFileNumber, version);
    ASSERT_EQ(ReadProjectFileBody(version), 0);
    Close(kProjectFileNumber);
  }
  static std::string Section(void (*writer)(InputExportText&)) {
    InputExportText text;
    writer(text);
    return text.Text();
  }
  static std::string InternalHeat(bool together, bool byRoom) {
    InputExportText text;
    InputExportChoices c;
    c.sammanlagring = together;
    c.rumsfordelning = byRoom;
    tWcc(text, c);
    return text.Text();
  }
  static Shema& Schedule(int t, int s, int i, std::vector<std::pair<Single, Single>> points, std::string name) {
    Shema& sh = *popt().GS().LShema(1, t, s, i);
    sh.Ntal = static_cast<Integer>(points.size() - 2);
    for (std::size_t k = 0; k < points.size(); ++k) {
      sh.Mat(static_cast<int>(k), 0) = points[k].first;
      sh.Mat(static_cast<int>(k), 1) = points[k].second;
    }
    sh.Namn = std::move(name);
    return sh;
  }

  ScriptedMessageBoxProvider box_;
  MessageBoxProvider* previousBox_ = nullptr;
  MemoryClipboard clip_;
  Clipboard* previousClipboard_ = nullptr;
  ScriptedDialogs dialogs_;
  CommonDialogs* previousDialogs_ = nullptr;
};

TEST_F(InputExport, NumberFormsFollowTheDecimalSign) {
  struct Case {
    bool comma;
    Single x;
    std::string point, locale, twoDecimals, percent;
  };
  const std::vector<Case> cases = {
      {true, 2.5f, " 2.5", "2,5", "02,50", "(250,00%)"},
      {true, 0.5f, " .5", "0,5", "00,50", "(50,00%)"},
      {true, -0.25f, "-.25", "-0,25", "-00,25", "-(25,00%)"},
      {true, 123.456f, " 123.456", "123,456", "123,46", "(12345,60%)"},
      {false, 0.256f, " .256", "0.256", "00.26", "(25.60%)"},
      {false, 12345678.0f, " 1.234568E+07", "1.234568E+07", "12345680.00", "(1234568000.00%)"},
  };
  for (const Case& c : cases) {
    ScopedLocaleSigns signs(c.comma ? swedishLocaleSigns() : defaultLocaleSigns());
    EXPECT_EQ(Str(c.x), c.point) << c.x;
    EXPECT_EQ(LocaleForm(c.x), c.locale) << c.x;
    EXPECT_EQ(PatternForm(c.x, "00.00"), c.twoDecimals) << c.x;
    EXPECT_EQ(PatternForm(c.x, "(.00%)"), c.percent) << c.x;
  }
  ScopedLocaleSigns comma(swedishLocaleSigns());
  EXPECT_EQ(Str(static_cast<Integer>(-1)), "-1");
  EXPECT_EQ(Str(static_cast<Integer>(1)), " 1");
  EXPECT_EQ(PatternForm(7.0f, "00"), "07");
  EXPECT_EQ(ChoiceForm(1.0f), "#370");
  EXPECT_EQ(ChoiceForm(0.5f), "0,50");
  // Minutes after midnight: 570 = 9 h 30 min; 1440 = 24 h.
  for (const auto& [m, clock] : std::vector<std::pair<Single, std::string>>{
           {0.0f, "00:00"}, {45.0f, "00:45"}, {570.0f, "09:30"}, {1440.0f, "24:00"}}) {
    EXPECT_EQ(KlSl(m), clock);
  }
}

TEST_F(InputExport, IdentityAndPowerDimensioning) {
  for (int k = 0; k <= 10; ++k) Bs().Bs_beskriv.at(k) = "v" + std::to_string(k);
  Bs().Bs_beskriv.at(5) = "";
  EXPECT_EQ(Section(tIDcc), Lines({"#832\tv0", "#833\tv1", "#834\tv2", "#835\tv3", "#836\tv4", "#837\t", "#838\tv6"}));
  EXPECT_EQ(Section(tEDcc), Lines({"#955"}));
}

TEST_F(InputExport, ConstructionUnderBothDecimalSigns) {
  BvInput& bv = Bv();
  MyClimate().Name = "Lund\tsyd";
  bv.Bv_VOLYM = 300.0f;
  bv.Bv_Totalyta = 120.0f;
  bv.Bv_Leaking = 0.5f;
  bv.Bv_Leakfakt = 1.25f;
  Lv().Lv_MaxStoreEffekt = 400000.0f;
  Omgivning().ByggnadsVinkel = -15.0f;
  const Single heaviness[4] = {1, 2, 0.5f, 3};
  for (int d = 0; d <= 3; ++d) {
    bv.Bv_Wall.at(d, 0) = 10.0f * (d + 1);
    bv.Bv_Wall.at(d, 1) = heaviness[d];
    bv.Bv_Wall.at(d, 2) = 0.25f;
    bv.Bv_Window.at(d, 0) = 2.0f + d;
    bv.Bv_Window.at(d, 1) = 0.6f;
    bv.Bv_Window.at(d, 2) = 1.2f;
    bv.Bv_Window.at(d, 3) = 80.0f;
    bv.Bv_PortArea.at(d) = d == 0 ? 2.0f : 0.0f;
    bv.Bv_PortUVal.at(d) = 1.5f;
  }
  const Integer shading[4] = {-1, 1, 0, 0};
  for (int d = 0; d <= 3; ++d) Bl().Bl_Avskuggning.at(d) = shading[d];
  Lv().Lv_InternalShade = 0.8f;
  bv.Bv_ShadeOnTemp.at(0, 0) = 20.0f;
  bv.Bv_ShadeOnTemp.at(0, 1) = 25.0f;
  bv.Bv_ShadeFaktorDiff.at(0, 0) = 0.9f;
  bv.Bv_ShadeFaktorDir.at(0, 0) = 0.7f;
  bv.Bv_ShadeFaktorDiff.at(0, 1) = 0.4f;
  bv.Bv_ShadeFaktorDir.at(0, 1) = 0.3f;
  bv.Bv_Floor.at(0) = 60.0f;
  bv.Bv_Floor.at(3) = 2.0f;
  bv.Bv_Roof.at(0) = 60.0f;
  bv.Bv_Roof.at(1) = 1.0f;
  bv.Bv_Roof.at(2) = 0.13f;
  bv.Bv_Base.at(0) = 60.0f;
  bv.Bv_Base.at(1) = 55.0f;  // no input of the slab: not written
  bv.Bv_Base.at(2) = 0.18f;
  bv.Bv_Base.at(3) = 8.0f;
  const std::string dirs = std::string(T) + "#846\t#847\t#848\t#849";
  for (const bool comma : {true, false}) {
    ScopedLocaleSigns signs(comma ? swedishLocaleSigns() : defaultLocaleSigns());
    // Room height 300 / 120 = 2.5; the wall heaviness 0.5 and 3 as "0.00".
    const std::string height = comma ? "2,5" : "2.5";
    const std::string heavy = comma ? "\t#370\t#371\t0,50\t3,00" : "\t#370\t#371\t0.50\t3.00";
    // One decimal sign in the whole text: the system's.
    const std::string c = comma ? "," : ".";
    EXPECT_EQ(Section(tKONcc),
              Lines({"#839", "#1467:\tLund\tsyd", "#374\t" + height, "#841\t0" + c + "5\t#842 [-]\t1" + c + "25", "#843\t300",
                     "#844 [J/(m²K)]\t400000", "#845 [°]\t-15", dirs, "#850\t10\t20\t30\t40", "#851 [-]" + heavy,
                     "#852\t0" + c + "25\t0" + c + "25\t0" + c + "25\t0" + c + "25", "#853\t2\t3\t4\t5", "#1863\t80\t80\t80\t80",
                     "#855 [-]\t0" + c + "6\t0" + c + "6\t0" + c + "6\t0" + c + "6", "#856 [-]\t-1\t1\t0\t0", "#857\t1" + c + "2\t1" + c + "2\t1" + c + "2\t1" + c + "2",
                     // The inside curtains' factor, under the label of the inside shading.
                     "#2505 [-]\t0" + c + "8",
                     "#859", "\t#860\t20", "\t#861\t25", "\t#862 [-]\t0" + c + "9", "\t#863 [-]\t0" + c + "7", "\t#864 [-]\t0" + c + "4", "\t#865 [-]\t0" + c + "3",
                     "#866\t60", "#867 [#962]\t2", "#868\t60", "#869 [-]\t1", "#870\t0" + c + "13", "#871\t60", "#9853\t0" + c + "18",
                     "#873\t8", dirs, "#874\t2\t0\t0\t0", "#875\t1" + c + "5\t1" + c + "5\t1" + c + "5\t1" + c + "5"}))
        << comma;
  }
  // Without a floor area the room height is written as 0 and the section goes on.
  bv.Bv_Totalyta = 0.0f;
  const std::string text = Section(tKONcc);
  EXPECT_NE(text.find("#374\t0\r\n#841"), std::string::npos);
  EXPECT_NE(text.find("#875\t"), std::string::npos);
}

TEST_F(InputExport, InternalHeatByRoomWithSchedulesAndWeighted) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  LvInput& lv = Lv();
  lv.Ll_Max_rumstyper = 2;
  lv.Lv_diff_area.at(1) = 25.0f;
  lv.Lv_diff_area.at(2) = 75.0f;
  for (int i = 1; i <= 2; ++i) {
    for (int t = 1; t <= 3; ++t) {
      lv.LI_Different_in_Year.at(1, t, i) = t == 3 ? 1 : 0;
      for (int d = 1; d <= 2; ++d) {
        for (int s = 1; s <= 2; ++s) {
          lv.Lv_Load.at(1, t, d, s, i) = static_cast<Single>(t + d + s);  // 3..7
          lv.Lv_SamEne.at(1, t, d, s, i) = 0.5f;
        }
      }
    }
  }
  // Both room types' summer lighting follows one schedule: 0-8 off, 8-18 full, 18-24 off.
  Shema& day = Schedule(1, 1, 1, {{0, 0}, {480, 1}, {1080, 0}, {1440, 0}}, "Kontorsdag");
  day.Avg(1) = 1.0f;
  day.Avg(2) = 0.0f;
  popt().GS().ExistShema(1, 1, 1, 2) = popt().GS().ExistShema(1, 1, 1, 1);
  runTables().USERDAY_I = 1;

  const std::string g8 = "\t\t\t\t\t\t\t\t", g4 = "\t\t\t\t";
  // The groups in the loads' order: lighting, machines (881), persons (880), each in W/m².
  const std::string types8 = "#879 [W/m²]" + g8 + "#881 [W/m²]" + g8 + "#880 [W/m²]";
  const std::string types4 = "#879 [W/m²]" + g4 + "#881 [W/m²]" + g4 + "#880 [W/m²]";
  const std::string parts8 = "#481\t#877 [-]\t#480\t#877 [-]\t";
  // Machines (t 2): loads d + s + 2 = 4, 5 (day, summer/winter), 5, 6 (night); the same all year,
  // so the winter columns repeat summer. Persons (t 3): summer 5 / 6, winter 6 / 7. A load is a
  // number, 5,00 W/m², not "05,00" that reads as the time five o'clock.
  const std::string rest8 = "4,00\t0,50\t5,00\t0,50\t4,00\t0,50\t5,00\t0,50\t"
                            "5,00\t0,50\t6,00\t0,50\t6,00\t0,50\t7,00\t0,50\t";
  const std::string listing1 = "#886" "1" "#887#882#8851#888" "3" "#889";
  const std::string listing2 = "#886" "2" "#887#882#8852#888" "3" "#889";
  const std::vector<std::string> intervals = {"#89000:00#89108:00\t0\t[W/m²]", "#89008:00#89118:00\t1\t[W/m²]",
                                              "#89018:00#89124:00\t0\t[W/m²]"};
  // A schedule's average stands under its load's head, its reference under the simultaneity's.
  std::string expected = Lines({"#878", "#876\t" + types8,
                                "\t#797\t\t\t\t#796\t\t\t\t#797\t\t\t\t#796\t\t\t\t#797\t\t\t\t#796\t\t\t\t",
                                "\t" + parts8 + parts8 + parts8 + parts8 + parts8 + parts8,
                                "01(25,00%)\t1,00\t#9901\t0,00\t#9901\t1,00\t#9901\t0,00\t#9901\t" + rest8,
                                "02(75,00%)\t1,00\t#9902\t0,00\t#9902\t1,00\t#9902\t0,00\t#9902\t" + rest8,
                                listing1, intervals[0], intervals[1], intervals[2], listing2, intervals[0],
                                intervals[1], intervals[2]});
  EXPECT_EQ(InternalHeat(true, true), expected);

  // Without simultaneity: the products (lighting winter = summer schedule averages), the names.
  const std::string parts4 = "#481\t#480\t";
  // Machines: 4 x 0.5 = 2, 5 x 0.5 = 2.5; persons summer 2.5, 3, winter 3, 3.5.
  const std::string rest4 = "2,00\t2,50\t2,00\t2,50\t2,50\t3,00\t3,00\t3,50\t";
  expected = Lines({"#878", "#876\t" + types4, "\t#797\t\t#796\t\t#797\t\t#796\t\t#797\t\t#796\t\t",
                    "\t" + parts4 + parts4 + parts4 + parts4 + parts4 + parts4,
                    "01(25,00%)\t1,00\t0,00\t1,00\t0,00\t" + rest4, "02(75,00%)\t1,00\t0,00\t1,00\t0,00\t" + rest4,
                    "#886Kontorsdag#887#882#8851#8883#889", intervals[0], intervals[1], intervals[2],
                    "#886Kontorsdag#887#882#8852#8883#889", intervals[0], intervals[1], intervals[2]});
  EXPECT_EQ(InternalHeat(false, true), expected);

  // One area-weighted row, W = 100: lighting summer from the schedule (day 1, night 0, factor 1);
  // lighting winter loads day 1+1+2 = 4, night 5 for both rooms. Machines summer 4 / 5, winter
  // 5 / 6; persons summer 5 / 6, winter 6 / 7; factors 0.5.
  // The row is named in the first column, as the room types are.
  expected = Lines({"#878", "\t" + types8,
                    "\t#797\t\t\t\t#796\t\t\t\t#797\t\t\t\t#796\t\t\t\t#797\t\t\t\t#796\t\t\t\t",
                    "\t" + parts8 + parts8 + parts8 + parts8 + parts8 + parts8,
                    "#8866\t1,00\t1,00\t0,00\t1,00\t4,00\t0,50\t5,00\t0,50\t"
                    "4,00\t0,50\t5,00\t0,50\t5,00\t0,50\t6,00\t0,50\t"
                    "5,00\t0,50\t6,00\t0,50\t6,00\t0,50\t7,00\t0,50\t",
                    "#886Kontorsdag#887#882#8851#8883#889", intervals[0], intervals[1], intervals[2],
                    "#886Kontorsdag#887#882#8852#8883#889", intervals[0], intervals[1], intervals[2]});
  EXPECT_EQ(InternalHeat(true, false), expected);

  // Shares that add up to 0: the weighted row is zeros and the section goes on.
  lv.Lv_diff_area.at(1) = 0.0f;
  lv.Lv_diff_area.at(2) = 0.0f;
  const std::string zeros = InternalHeat(false, false);
  EXPECT_NE(zeros.find(E + std::string("#8866\t0,00\t0,00\t0,00\t0,00\t0,00\t0,00\t0,00\t0,00\t0,00\t0,00\t0,00\t0,00\t") + E),
            std::string::npos);
}

TEST_F(InputExport, ClimateSystemGroupsAndItsOwnFailure) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  BvInput& bv = Bv();
  BlInput& bl = Bl();
  LvInput& lv = Lv();
  runTables().USERDAY_I = 2;
  bv.Bv_Systemval.at(2) = 5;
  lv.Lv_MinTillatenTemp.at(2, 1) = 20.5f;
  lv.Lv_MaxTillatenTemp.at(2, 1) = 24.0f;
  lv.Lv_BörTemp.at(2, 1) = -999.0f;
  FönsteröppningarRecord& w = bv.Fönsteröppningar;
  w.typ = 0;
  w.TempHigh = 26.0f;
  w.TempLow = 23.0f;
  w.Öppningsgr.at(0, 0) = 1.0f;   // day, high
  w.Öppningsgr.at(1, 0) = 0.5f;   // night, high
  w.Öppningsgr.at(0, 1) = 0.25f;  // day, low
  w.Öppningsgr.at(1, 1) = 0.0f;   // night, low
  bl.Bl_UserFlowSel.at(2) = 0;
  bv.Bv_SupplyAirFlow_Max.at(2) = 1.5f;  // natural draught supplies no air: not listed
  bv.Bv_HygienFlow.at(2, 1) = 0.35f;
  bv.Bv_HygienFlow.at(2, 2) = 0.1f;
  bv.Bv_UteTempMax_inblås.at(2) = 20.0f;
  bv.Bv_SupplyAirTemp_low.at(2) = 16.0f;
  bv.Bv_UteTempMin_inblås.at(2) = -20.0f;
  bv.Bv_SupplyAirTemp_high.at(2) = 22.0f;
  bv.Bv_FlowSort.at(4) = 1;
  bv.Bv_MinFlow.at(2, 1) = 0.7f;
  bv.Bv_FlowSort.at(5) = 2;
  bl.Bl_TwoFlow.at(2) = 1;
  bv.Bv_NightFan.at(2) = 0;
  bv.Bv_CoolRegen.at(2) = 1;
  bv.Bv_FreqContr.at(2) = 0;
  bv.Bv_Fantal.at(2) = 2.0f;
  bv.Bv_Verkningsgrad.at(2) = 75.0f;
  bl.Bl_AC.at(2) = 0;
  bl.Bl_FreeCool.at(2) = 1;
  bv.Bv_FreeCoolTemp.at(2) = 18.0f;
  bl.Bl_ForcedNightCool.at(2) = 1.0f;
  AktivNattKylaRecord& n = bv.AktivNattKyla;
  n.IndoorTempStartSet = 7;
  n.MinTempUte = 10.0f;
  n.MaxTempUte = 30.0f;
  n.Lowtempaction = 1;
  n.MinInAirTempSet = 1;
  n.UseCoolingset = 0.0f;
  const std::string abc = "#892\r\n#893\tsjälvdrag\r\n";
  popt().Language().SetStrings(3990, "Självdrag");
  const std::string expected =
      abc + Lines({"#899\t20,5", "#900", "#902\t24", "#1152\t#361\t#1154 [-]\t#1153 [-]", "#904\t26\t1\t0,5", "#905\t23\t0,25\t0",
                   "#906\t20,5", "\t#481\t#480", "#2299 [l/s m²]\t0,35\t0,1", "#910 [°C]\t20\t#911 [°C]\t16",
                   "#912 [°C]\t-20\t#911 [°C]\t22", "#913\t0,7\t[l/s m²]", "#919", "#922", "#923", "#926", "#927\t2",
                   "#3258 [%]\t75", "#931\t18", "#9367,0)", "#937\t10,0\t[°C]#938\t30,0\t[°C]", "#940",
                   "#941\t16,0\t[°C]", "#944", " \t\t\t#945\t#946", "#947 [°C]\t23,0\t#948 [-]\t0,3\t0,0",
                   "#949 [°C]\t26,0\t#948 [-]\t1,0\t0,5", "#950\t20,5"});
  EXPECT_EQ(Section(tKHcc), expected);
  EXPECT_TRUE(box_.Prompts().empty());

  // Its operating schedule, and an outside user day: the title stays, a message, the export goes on.
  Schedule(0, 1, 1, {{0, 0}, {480, 2}, {1080, 0.5f}, {1440, 0}}, "Drift");
  runTables().USERDAY_I = 1;
  popt().GS().ExistShema(1, 0, 1, 1) = 0;
  runTables().USERDAY_I = 3;
  InputExportChoices only;
  only.identity = only.construction = only.internalHeat = false;
  only.powerDim = true;
  EXPECT_EQ(BuildInputExportText(only), Lines({"#892", "#955"}));
  ASSERT_EQ(box_.Prompts().size(), 1u);
  EXPECT_EQ(box_.Prompts()[0], "Error in tKHcc EXPORT INDATA");
}

// The other branches of the climate-control section, each by the lines it must and must not hold.
TEST_F(InputExport, ClimateSystemBranches) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  BvInput& bv = Bv();
  BlInput& bl = Bl();
  LvInput& lv = Lv();
  runTables().USERDAY_I = 1;
  bv.Bv_Systemval.at(1) = 6;
  lv.Lv_MinTillatenTemp.at(1, 1) = 20.0f;
  lv.Lv_MaxTillatenTemp.at(1, 1) = 100.0f;
  lv.Lv_BörTemp.at(1, 1) = 21.0f;
  bl.Bl_UserFlowSel.at(1) = 1;
  bv.Bv_SupplyAirFlow_Dim.at(1) = 2.0f;
  bv.Bv_FlowSort.at(4) = 0;
  bv.Bv_MinFlow.at(1, 0) = 40.0f;
  bv.Bv_FlowSort.at(5) = 1;
  bv.Bv_DFlowBreak.at(1, 1) = 0.5f;
  bl.Bl_AC.at(1) = 1;
  bv.Bv_CoolFactor.at(1) = 1.0f;
  bl.Bl_ForcedNightCool.at(1) = 1.0f;
  AktivNattKylaRecord& n = bv.AktivNattKyla;
  n.UseCoolingset = 1.0f;
  n.MaxInAirTempSet = 0;
  n.MaxInAirTemp = 19.0f;
  n.MinInAirTempSet = 0;
  n.MinInAirTemp = 14.0f;
  bv.Fönsteröppningar.typ = 1;
  bv.Fönsteröppningar.TempLow = 22.0f;
  // The operating schedule: off, boosted (2), a level of 0.5 and full (1).
  Schedule(0, 1, 1, {{0, 0}, {420, 2}, {480, 0.5f}, {1080, 1}, {1440, 0}}, "Drift");
  struct Case {
    Integer start;
    std::string line;
  };
  for (const Case& c : std::vector<Case>{{3, "#935\t20,0\t[°C]"}, {4, "#935\t21,0\t[°C]"}, {5, "#935\t08,5\t[°C]"}, {1, "#933"}}) {
    n.IndoorTempStartSet = c.start;
    n.IndoorTempStart = 8.5f;
    const std::string text = Section(tKHcc);
    EXPECT_NE(text.find(E + c.line + E), std::string::npos) << c.start;
    // No type line for type 6; no set point or limit lines without an upper limit.
    EXPECT_EQ(text.rfind("#892\r\n#899\t20\r\n#1152", 0), 0u) << text.substr(0, 40);
    for (const std::string line : {"#907 [l/s m²]\t2", "#913\t40\t#914", "#916\t0,5\t#918", "#929 [-]\t1", "#941\t14,0\t[°C]",
                                   "#942#943\t19,0\t[°C]", "#906\t22", "#9514#889", "#89000:00#89107:00#952",
                                   "#89007:00#89108:00#954", "#89008:00#89118:00#954", "#89018:00#89124:00#953"})
      EXPECT_NE(text.find(E + line + E), std::string::npos) << line;
    // The second airing table belongs to airing type 0 only.
    EXPECT_EQ(text.find("#945"), std::string::npos);
    EXPECT_EQ(text.find("#901"), std::string::npos);
  }
  bv.Bv_CoolFactor.at(1) = 1.0001f;
  EXPECT_NE(Section(tKHcc).find("\r\n#930 [-]\t1,0001\r\n"), std::string::npos);
}

// The dimensioning or the maximum supply-air flow is listed for the systems that supply air (CAV,
// VAV, water-borne cooling) and for none that does not: the exhaust-air system and natural draught
// list their hygienic flows alone, in Swedish and in English.
TEST_F(InputExport, OnlyASystemThatSuppliesAirListsASupplyAirFlow) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  BvInput& bv = Bv();
  BlInput& bl = Bl();
  runTables().USERDAY_I = 1;
  bv.Bv_SupplyAirFlow_Dim.at(1) = 5.0f;
  bv.Bv_SupplyAirFlow_Max.at(1) = 1.5f;
  bv.Bv_HygienFlow.at(1, 1) = 0.35f;
  bv.Bv_HygienFlow.at(1, 2) = 0.1f;
  const struct {
    const char *language, *dimensioning, *maximum;
  } languages[] = {{"svenska", "Dimensionerande tilluftsflöde", "Maximalt tilluftsflöde"},
                   {"english", "Dimensioning supply-air flow", "Maximum supply-air flow"}};
  for (const auto& l : languages) {
    popt().Language().SetStrings(907, l.dimensioning);
    popt().Language().SetStrings(908, l.maximum);
    for (const Integer type : {1, 2, 3, 4, 5}) {
      for (const Integer typed : {1, 0}) {
        SCOPED_TRACE(std::string(l.language) + " type " + std::to_string(type) + " flow choice " + std::to_string(typed));
        bv.Bv_Systemval.at(1) = type;
        bl.Bl_UserFlowSel.at(1) = typed;
        const std::string text = Section(tKHcc);
        const bool supplies = type <= 3;
        EXPECT_EQ(text.find(E + std::string(l.dimensioning) + " [l/s m²]" + T + "5" + E) != std::string::npos,
                  supplies && typed == 1);
        EXPECT_EQ(text.find(E + std::string(l.maximum) + " [l/s m²]" + T + "1,5" + E) != std::string::npos,
                  supplies && typed == 0);
        EXPECT_NE(text.find(E + std::string("#2299 [l/s m²]\t0,35\t0,1") + E), std::string::npos);
      }
    }
  }
}

TEST_F(InputExport, HotWaterLayouts) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  QVV_Class& q = QVV();
  q.AreaC = 0;
  q.Area = 1234.5f;
  q.Lägenhc = 1;
  q.Lägenh = 8;
  q.NormflperC = 1;
  q.Normflper = 0.2f;
  q.Normflc = 1;
  q.Normfl = 1.6f;
  q.sannoflc = -1;
  q.sannofl = 0.9f;
  q.QtvvPowc = 1;
  q.SetEff(0, 2.5f);
  q.Tvvenergic = 1;
  q.SetEne(0, 25.0f);
  q.ford = 41.67f;
  // 100 - 41.67 in single precision is 58.33. A link's flag is written as its origin: 0 typed in
  // (8868), any other computed (8867).
  const std::string tail = Lines({"#972\t#8867\t25\tkWh/m²,year", "#973\t41,67\t#974\t58,33\t%"});
  struct Case {
    Integer type;
    std::string body;
  };
  const std::vector<Case> cases = {
      {2, Lines({"#975\t#8868\t1234,5\tm²", "#966\t#8867\t8\t#962", "#978\t#8867\t0,2\tl/s", "#979\t#8867\t1,6\tl/s",
                 "#980\t#8867\t0,9\tl/s", "#981\t#8867\t2,5\tW/m²"}) + tail},
      {1, Lines({"#975\t#8868\t1234,5\tm²", "#976\t#8867\t8\t#962", "#977\t#8867\t8\t#962", "#978\t#8867\t0,2\tl/s",
                 "#979\t#8867\t1,6\tl/s", "#980\t#8867\t0,9\tl/s", "#981\t#8867\t2,5\tW/m²"}) + tail},
      {0, Lines({"#964\t1234,5\tm²", "#966\t#8867\t8\t#962", "#967\t8\t#962", "#968\t0,2\tl/s", "#969\t1,6\tl/s",
                 "#970\t0,9\tl/s", "#971\t2,5\tW/m²"}) + tail},
      {3, ""},
  };
  for (const Case& c : cases) {
    q.QVV_Type = c.type;
    EXPECT_EQ(Section(tTVVcc), "#818\r\n" + c.body) << c.type;
  }
  // The residential chain never writes text 963, whichever links are typed in.
  for (const Integer flats : {0, 1}) {
    q.QVV_Type = 0;
    q.Lägenhc = flats;
    EXPECT_EQ(Section(tTVVcc).find("#963"), std::string::npos) << flats;
  }
  q.Lägenhc = 1;
  q.Normflc = 0;  // typed in: the chain starts at the norm flow
  EXPECT_EQ(Section(tTVVcc), "#818\r\n" + Lines({"#959\t1,6\tl/s", "#970\t0,9\tl/s", "#971\t2,5\tW/m²"}) + tail);
  q.QtvvPowc = 0;
  EXPECT_EQ(Section(tTVVcc), "#818\r\n" + Lines({"#957\t2,5\tW/m²"}) + tail);
}

TEST_F(InputExport, ExtraElectricityUsers) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  BvInput& bv = Bv();
  bv.Bv_Antal_ExtraEl = 3;
  bv.Bv_ExtraEl.at(0) = {"Hiss", 2, 1000, 1, 0.5f, 0, 0, 1.5f};
  bv.Bv_ExtraEl.at(1) = {"Av", 1, 10, 0, 0, 0, 0, 0};
  bv.Bv_ExtraEl.at(2) = {"Vär\tme", 1, 8760, 2, 0, 0, 3, -0.25f};
  bv.Bv_ExtraEl.at(3) = {"Bortom", 1, 1, 0, 0, 0, 0, 9};
  // Counts in pieces (962), hours, kW; the data columns say what they hold for each kind (power per
  // unit or pressure; factor or flow; efficiency), and the kind is written as its word 1108..1110.
  const std::string head = Lines({"#817", "#837\t#984 [#962]\t#985 [h]\t#684\t#1100 / #1102\t#1101 / #1103\t#1104\t#989 [kW]"});
  EXPECT_EQ(Section(tEELFcc), head + Lines({"Hiss\t2\t1000\t#1109\t0,5\t0\t0\t1,5", "Vär\tme\t1\t8760\t#1110\t0\t0\t3\t-0,25"}));
  bv.Bv_Antal_ExtraEl = 2;
  bv.Bv_ExtraEl.at(0).Effekt = 0;
  EXPECT_EQ(Section(tEELFcc), Lines({"#982"}));
  // A count beyond the list reads its 101 entries.
  bv.Bv_Antal_ExtraEl = 500;
  for (int i = 0; i <= 100; ++i) bv.Bv_ExtraEl.at(i) = {"u", 1, 1, 7, 0, 0, 0, i == 100 ? 7.0f : 0.0f};
  // A kind the program does not know keeps its number.
  EXPECT_EQ(Section(tEELFcc), head + Lines({"u\t1\t1\t7\t0\t0\t0\t7"}));
}

// The shipped office and rented house, every section, under a decimal comma and a decimal point.
// "{d}" stands for the system's decimal sign, the one sign of the whole text. Worked from the
// stored input: room height 1620 m³ / 600 m² = 2.7; leakage factor sqrt(80) = 8.944271 to seven
// digits; one room type with 100 % of the area, so the weighted row is the room's own loads; the
// night share of the hot water 100 - 41.67 = 58.33.
struct ShippedText {
  const char* file;
  std::vector<std::string> construction, internalHeat, internalHeatPlain, weighted, weightedPlain, climate, hotWater,
      extraUsers;
};

// The envelope's texts as the export writes them: wall, glass solar factor, window and roof.
struct ShippedEnvelope {
  const char *wallU, *solarFactor, *windowU, *roofU;
};

std::vector<std::string> ShippedConstruction(const std::string& windows, const ShippedEnvelope& e) {
  auto four = [](const char* v) { return std::string("\t") + v + "\t" + v + "\t" + v + "\t" + v; };
  return {"#839", "#1467:\t{climate}", "#374\t2{d}7", "#841\t0{d}05\t#842 [-]\t8{d}944271", "#843\t1620", "#844 [J/(m²K)]\t500000",
          "#845 [°]\t0", "\t#846\t#847\t#848\t#849", "#850\t195\t108\t108\t195", "#851 [-]\t0{d}02\t0{d}02\t0{d}02\t0{d}02",
          "#852" + four(e.wallU), "#853" + windows, "#1863\t75\t75\t75\t75", "#855 [-]" + four(e.solarFactor),
          "#856 [-]\t0\t0\t0\t0", "#857" + four(e.windowU), "#2505 [-]\t0", "#859", "\t#860\t10", "\t#861\t15", "\t#862 [-]\t1",
          "\t#863 [-]\t1", "\t#864 [-]\t1", "\t#865 [-]\t0", "#866\t200", "#867 [#962]\t3", "#868\t237", "#869 [-]\t0{d}02",
          "#870\t" + std::string(e.roofU), "#871\t237", "#9853\t0{d}05", "#873\t8", "\t#846\t#847\t#848\t#849",
          "#874\t0\t0\t0\t0", "#875\t1\t1\t1\t1"};
}

// Heading lines of the internal-heat table, with or without the room-type column and the
// simultaneity columns.
std::vector<std::string> HeatHeadings(bool byRoom, bool together) {
  const std::string g = together ? "\t\t\t\t\t\t\t\t" : "\t\t\t\t", half = together ? "\t\t\t\t" : "\t\t";
  const std::string parts = together ? "#481\t#877 [-]\t#480\t#877 [-]\t" : "#481\t#480\t";
  std::string seasons, dayParts;
  for (int t = 0; t < 3; ++t) seasons += "#797" + half + "#796" + half;
  for (int k = 0; k < 6; ++k) dayParts += parts;
  return {"#878", (byRoom ? "#876\t" : "\t") + std::string("#879 [W/m²]") + g + "#881 [W/m²]" + g + "#880 [W/m²]",
          "\t" + seasons, "\t" + dayParts};
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

constexpr char kExtraUsersHead[] = "#837\t#984 [#962]\t#985 [h]\t#684\t#1100 / #1102\t#1101 / #1103\t#1104\t#989 [kW]";

const std::vector<ShippedText>& ShippedTexts() {
  // Office: lighting 5 / 0.5, machines 4 / 0, persons 8 / 1.5 W/m² (day / night), every factor 1,
  // the same in winter. Rented house: 0.4 / 0.9, 0.6 / 1.8, 1.6 / 2.
  static const std::vector<ShippedText> texts = {
      {"Kontor.QN7", ShippedConstruction("\t40{d}3\t5{d}04\t5{d}04\t40{d}3", {"0{d}18", "0{d}35", "1", "0{d}12"}),
       Join(HeatHeadings(true, true),
            {"01(100{d}00%)\t5{d}00\t1{d}00\t0{d}50\t1{d}00\t5{d}00\t1{d}00\t0{d}50\t1{d}00\t"
             "4{d}00\t1{d}00\t0{d}00\t1{d}00\t4{d}00\t1{d}00\t0{d}00\t1{d}00\t"
             "8{d}00\t1{d}00\t1{d}50\t1{d}00\t8{d}00\t1{d}00\t1{d}50\t1{d}00\t"}),
       Join(HeatHeadings(true, false),
            {"01(100{d}00%)\t5{d}00\t0{d}50\t5{d}00\t0{d}50\t4{d}00\t0{d}00\t4{d}00\t0{d}00\t"
             "8{d}00\t1{d}50\t8{d}00\t1{d}50\t"}),
       Join(HeatHeadings(false, true),
            {"#8866\t5{d}00\t1{d}00\t0{d}50\t1{d}00\t5{d}00\t1{d}00\t0{d}50\t1{d}00\t"
             "4{d}00\t1{d}00\t0{d}00\t1{d}00\t4{d}00\t1{d}00\t0{d}00\t1{d}00\t"
             "8{d}00\t1{d}00\t1{d}50\t1{d}00\t8{d}00\t1{d}00\t1{d}50\t1{d}00\t"}),
       Join(HeatHeadings(false, false), {"#8866\t5{d}00\t0{d}50\t5{d}00\t0{d}50\t4{d}00\t0{d}00\t4{d}00\t0{d}00\t"
                                         "8{d}00\t1{d}50\t8{d}00\t1{d}50\t"}),
       // System with water-borne cooling; the maximum flow line; no minimum-flow line for its unit choice.
       {"#892", "#893\t#897", "#899\t21", "#901\t23", "#902\t25", "#1152\t#361\t#1154 [-]\t#1153 [-]", "#904\t23\t0\t0", "#905\t22\t0\t0",
        "#906\t21", "#907 [l/s m²]\t5", "\t#481\t#480", "#2299 [l/s m²]\t1{d}2\t0{d}1", "#910 [°C]\t20\t#911 [°C]\t16",
        "#912 [°C]\t16\t#911 [°C]\t18",
        "#916\t0\t#917", "#921", "#923", "#925", "#927\t1{d}5", "#3258 [%]\t80", "#930 [-]\t2{d}5"},
       // An office: the flats twice, every value but the norm flow per tapping point computed (8867, the
       // typed-in one 8868), the unit behind the value; the power sized from its use,
       // 2000 / 365 / 5 = 1.09589 W/m².
       {"#818", "#975\t#8867\t600\tm²", "#976\t#8867\t8\t#962", "#977\t#8867\t8\t#962", "#978\t#8868\t0\tl/s",
        "#979\t#8867\t0\tl/s", "#980\t#8867\t0\tl/s", "#981\t#8867\t1{d}09589\tW/m²", "#972\t#8867\t2\tkWh/m²,year", "#973\t41{d}67\t#974\t58{d}33\t%"},
       {"#817", kExtraUsersHead, "Pumpar\t1\t5000\t#1108\t0{d}3\t0\t0\t0{d}3",
        "Hiss\t1\t3000\t#1108\t0{d}3\t0\t0\t0{d}3", "Belysning allmänna ytor\t1\t3000\t#1108\t0{d}3\t0\t0\t0{d}3"}},
      {"Hyresfast.QN7", ShippedConstruction("\t20\t10\t10\t20", {"0{d}15", "0{d}5", "0{d}9", "0{d}09"}),
       Join(HeatHeadings(true, true),
            {"01(100{d}00%)\t0{d}40\t1{d}00\t0{d}90\t1{d}00\t0{d}40\t1{d}00\t0{d}90\t1{d}00\t"
             "0{d}60\t1{d}00\t1{d}80\t1{d}00\t0{d}60\t1{d}00\t1{d}80\t1{d}00\t"
             "1{d}60\t1{d}00\t2{d}00\t1{d}00\t1{d}60\t1{d}00\t2{d}00\t1{d}00\t"}),
       Join(HeatHeadings(true, false),
            {"01(100{d}00%)\t0{d}40\t0{d}90\t0{d}40\t0{d}90\t0{d}60\t1{d}80\t0{d}60\t1{d}80\t"
             "1{d}60\t2{d}00\t1{d}60\t2{d}00\t"}),
       Join(HeatHeadings(false, true),
            {"#8866\t0{d}40\t1{d}00\t0{d}90\t1{d}00\t0{d}40\t1{d}00\t0{d}90\t1{d}00\t"
             "0{d}60\t1{d}00\t1{d}80\t1{d}00\t0{d}60\t1{d}00\t1{d}80\t1{d}00\t"
             "1{d}60\t1{d}00\t2{d}00\t1{d}00\t1{d}60\t1{d}00\t2{d}00\t1{d}00\t"}),
       Join(HeatHeadings(false, false), {"#8866\t0{d}40\t0{d}90\t0{d}40\t0{d}90\t0{d}60\t1{d}80\t0{d}60\t1{d}80\t"
                                         "1{d}60\t2{d}00\t1{d}60\t2{d}00\t"}),
       // Exhaust-air system; a highest temperature of 99 still writes the set point and the limit.
       // No supply-air flow: the 5 l/s·m² stored with the flats is no flow of their system.
       {"#892", "#893\t#898", "#899\t21", "#901\t21", "#902\t99", "#1152\t#361\t#1154 [-]\t#1153 [-]", "#904\t28\t0{d}7\t0{d}7",
        "#905\t23\t0\t0", "#906\t21", "\t#481\t#480", "#2299 [l/s m²]\t0{d}35\t0{d}35", "#910 [°C]\t20\t#911 [°C]\t16",
        "#912 [°C]\t16\t#911 [°C]\t18", "#916\t0\t#917", "#921", "#923", "#925", "#927\t0{d}6", "#3258 [%]\t80", "#930 [-]\t2{d}5"},
       // A dwelling with the norm flow per tapping point typed in: the chain from there up; the power
       // the one the flats were made with, sized from their use, 25000 / 365 / 8 = 8.561644 W/m².
       {"#818", "#960\t0{d}2\tl/s", "#969\t1{d}6\tl/s", "#970\t0{d}349\tl/s", "#971\t8{d}561644\tW/m²",
        "#972\t#8867\t25\tkWh/m²,year", "#973\t41{d}67\t#974\t58{d}33\t%"},
       {"#817", kExtraUsersHead, "Pumpar\t1\t8760\t#1108\t0{d}1\t0\t0\t0{d}1",
        "Hiss\t1\t4000\t#1108\t0{d}2\t0\t0\t0{d}2", "Belysning trapphus\t1\t3000\t#1108\t0{d}2\t0\t0\t0{d}2"}},
  };
  return texts;
}

std::string Signed(const std::vector<std::string>& lines, const std::string& sign, const std::string& climate) {
  std::string all;
  for (std::string l : lines) {
    for (std::size_t at; (at = l.find("{d}")) != std::string::npos;) l.replace(at, 3, sign);
    for (std::size_t at; (at = l.find("{climate}")) != std::string::npos;) l.replace(at, 9, climate);
    all += l + E;
  }
  return all;
}

TEST_F(InputExport, TheShippedOfficeAndDwellingLineByLine) {
  test::ScratchFolder folder;
  for (const ShippedText& shipped : ShippedTexts()) {
    ReadShippedProject(shipped.file);
    const std::string climate = MyClimate().Name;
    for (const bool comma : {true, false}) {
      ScopedLocaleSigns signs(comma ? swedishLocaleSigns() : defaultLocaleSigns());
      const std::string d = comma ? "," : ".";
      std::string identity;
      for (int k = 0; k <= 6; ++k) identity += "#" + std::to_string(832 + k) + T + Bs().Bs_beskriv.at(k) + E;
      const std::string trace = std::string(shipped.file) + (comma ? " comma" : " point");
      struct Layout {
        bool together, byRoom;
        const std::vector<std::string>& heat;
      };
      for (const Layout& layout : {Layout{true, true, shipped.internalHeat}, Layout{false, true, shipped.internalHeatPlain},
                                   Layout{true, false, shipped.weighted}, Layout{false, false, shipped.weightedPlain}}) {
        InputExportChoices all;
        all.powerDim = all.hotWater = all.extraUsers = true;
        all.sammanlagring = layout.together;
        all.rumsfordelning = layout.byRoom;
        const std::string expected = identity + Signed(shipped.construction, d, climate) + Signed(layout.heat, d, climate) +
                                     Signed(shipped.climate, d, climate) + "#955" + E +
                                     Signed(shipped.hotWater, d, climate) + Signed(shipped.extraUsers, d, climate);
        ASSERT_TRUE(ExportInputDataToClipboard(all));
        EXPECT_EQ(clip_.GetText(), expected) << trace << " " << layout.together << layout.byRoom;
        const fs::path file = folder.path() / "indata.txt";
        dialogs_.QueueSave(file);
        ASSERT_TRUE(ExportInputDataToFile(all));
        EXPECT_EQ(test::ReadFile(file), expected + E) << trace;
      }
      // The initial choices: identity, construction, internal heat and climate-control system.
      ASSERT_TRUE(ExportInputDataToClipboard(InputExportChoices{}));
      EXPECT_EQ(clip_.GetText(), identity + Signed(shipped.construction, d, climate) +
                                     Signed(shipped.internalHeat, d, climate) + Signed(shipped.climate, d, climate))
          << trace;
      // Each section alone.
      InputExportChoices none;
      none.identity = none.construction = none.internalHeat = none.climateSystem = false;
      InputExportChoices hot = none, extra = none, power = none;
      hot.hotWater = true;
      extra.extraUsers = true;
      power.powerDim = true;
      EXPECT_EQ(BuildInputExportText(hot), Signed(shipped.hotWater, d, climate)) << trace;
      EXPECT_EQ(BuildInputExportText(extra), Signed(shipped.extraUsers, d, climate)) << trace;
      EXPECT_EQ(BuildInputExportText(power), std::string("#955") + E) << trace;
    }
  }
  EXPECT_TRUE(box_.Prompts().empty());
}

TEST_F(InputExport, FileIsClipboardWithOneMoreLineEndInUtf8) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  test::ScratchFolder folder;
  ReadShippedProject("Kontor.QN7");
  popt().Language().SetStrings(832, "Uppdrag nr ");
  Bs().Bs_beskriv.at(0) = "Värme°";
  InputExportChoices all;
  all.powerDim = all.hotWater = all.extraUsers = true;
  ASSERT_TRUE(ExportInputDataToClipboard(all));
  const std::string clip = clip_.GetText();
  ASSERT_EQ(clip.rfind("Uppdrag nr \tVärme°\r\n#833", 0), 0u);
  const fs::path file = folder.path() / "ut.txt";
  const fs::path exports = ExportsFolder();
  dialogs_.QueueSave(file);
  ASSERT_TRUE(ExportInputDataToFile(all));
  ASSERT_EQ(dialogs_.Records().size(), 1u);
  const FileDialogRequest& asked = dialogs_.Records()[0].file;
  EXPECT_EQ(asked.title, "#831");
  EXPECT_EQ(asked.filter, "#829");
  EXPECT_EQ(asked.defaultExt, "txt");
  EXPECT_EQ(asked.flags, cdlOFNOverwritePrompt);
  EXPECT_EQ(asked.initialFolder, exports) << "the dialog starts where the user's exports go";
  EXPECT_FALSE(asked.initialFolder.empty());
  const std::string bytes = test::ReadFile(file);
  // "ä" and "°" are UTF-8's two bytes C3 A4 and C2 B0 in the file, as in every reader today.
  EXPECT_EQ(bytes.substr(0, 22), std::string("Uppdrag nr \tV\xC3\xA4rme\xC2\xB0\r\n", 22));
  EXPECT_EQ(bytes, clip + "\r\n");
  EXPECT_EQ(popt().Adress().Project().Dir + "/", folder.path().string() + "/");

  // Nothing chosen: the file holds one line end, the clipboard the empty text.
  InputExportChoices none;
  none.identity = none.construction = none.internalHeat = none.climateSystem = false;
  ASSERT_TRUE(ExportInputDataToClipboard(none));
  EXPECT_EQ(clip_.GetText(), "");
  dialogs_.QueueSave(file);
  ASSERT_TRUE(ExportInputDataToFile(none));
  EXPECT_EQ(test::ReadFile(file), "\r\n");
  // Cancel and the proposed pattern write nothing and keep the dialog open.
  dialogs_.QueueCancel(ScriptedDialogs::Kind::Save);
  EXPECT_FALSE(ExportInputDataToFile(all));
  dialogs_.QueueSave(folder.path() / "*.txt");
  EXPECT_FALSE(ExportInputDataToFile(all));
  EXPECT_EQ(test::ReadFile(file), "\r\n");
  EXPECT_TRUE(box_.Prompts().empty());
}

TEST_F(InputExport, AFailingSectionLosesNothingAndSaysWhy) {
  test::ScratchFolder folder;
  const fs::path file = folder.path() / "kvar.txt";
  test::WriteFile(file, "earlier");
  Lv().Ll_Max_rumstyper = 101;  // beyond the room-type tables
  clip_.SetText("before");
  EXPECT_FALSE(ExportInputDataToClipboard(InputExportChoices{}));
  EXPECT_EQ(clip_.GetText(), "before");
  dialogs_.QueueSave(file);
  EXPECT_FALSE(ExportInputDataToFile(InputExportChoices{}));
  EXPECT_EQ(test::ReadFile(file), "earlier");
  ASSERT_EQ(box_.Prompts().size(), 2u);
  EXPECT_EQ(box_.Prompts()[0].rfind("#9605", 0), 0u) << box_.Prompts()[0];
}

// The cells of one line of the file read back.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t from = 0;
  for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1) cells.push_back(line.substr(from, tab - from));
  cells.push_back(line.substr(from));
  return cells;
}

bool IsNumber(const std::string& cell) {
  static const std::regex number(R"(-?[0-9]*[.,]?[0-9]+)");
  return std::regex_match(cell, number);
}

// What a reader of the file needs of every number: a label at the start of its line, and a unit
// in the cell behind it ("l/s", "[°C]"), in the nearest text before it on its line ("Volym [m³]"),
// or in a head of its column above it. Gives the first number that lacks one, with its line.
std::string UnexplainedNumber(const std::string& text, const std::string& pieces) {
  auto hasUnit = [](const std::string& cell) { return cell.find('[') != std::string::npos && cell.find(']') != std::string::npos; };
  auto unitCell = [&](const std::string& cell) {
    for (const char* u : {"[", "%", "m²", "l/s", "W/m²", "kWh/m²"})
      if (cell.rfind(u, 0) == 0) return true;
    return cell == pieces;
  };
  std::vector<std::vector<std::string>> heads;
  bool afterNumbers = false;
  std::size_t from = 0;
  for (std::size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2) {
    const std::string line = text.substr(from, end - from);
    const std::vector<std::string> cells = Cells(line);
    std::vector<std::size_t> numbers;
    for (std::size_t j = 0; j < cells.size(); ++j)
      if (IsNumber(cells[j])) numbers.push_back(j);
    if (numbers.empty()) {
      std::size_t filled = 0;
      for (const std::string& c : cells) filled += c.empty() ? 0 : 1;
      if (filled < 2 && cells.size() < 2) {
        heads.clear();
      } else {
        if (afterNumbers) heads.clear();
        heads.push_back(cells);
      }
      afterNumbers = false;
      continue;
    }
    afterNumbers = true;
    std::size_t first = 0;
    while (first < cells.size() && cells[first].empty()) ++first;
    if (first == numbers.front()) return "no label: " + line;
    for (const std::size_t j : numbers) {
      bool explained = j + 1 < cells.size() && unitCell(cells[j + 1]);
      std::size_t k = j;
      while (!explained && k-- > 0) {
        if (IsNumber(cells[k]) || cells[k].empty()) continue;
        explained = hasUnit(cells[k]);
        break;
      }
      for (const std::vector<std::string>& head : heads) {
        for (std::size_t h = std::min(j, head.size() - 1) + 1; !explained && h-- > 0;) {
          if (head[h].empty()) continue;
          explained = hasUnit(head[h]);
          break;
        }
      }
      if (!explained) return "no unit for cell " + std::to_string(j) + ": " + line;
    }
  }
  return "";
}

// Every branch that has numbers of its own: forced night cooling with the second airing table,
// both supply-air flows, cooling by a chiller and free cooling, schedules of a load and of the
// fans, and the kinds of the extra users.
void EveryNumberedBranch(bool dimensioningFlow) {
  BvInput& bv = Bv();
  BlInput& bl = Bl();
  const Integer u = runTables().USERDAY_I = 1;
  bl.Bl_UserFlowSel.at(u) = dimensioningFlow ? 1 : 0;
  bv.Bv_FlowSort.at(4) = dimensioningFlow ? 0 : 1;
  bv.Bv_FlowSort.at(5) = dimensioningFlow ? 0 : 1;
  bl.Bl_AC.at(u) = 1;
  bv.Bv_CoolFactor.at(u) = dimensioningFlow ? 1.0f : 3.0f;
  bl.Bl_FreeCool.at(u) = 1;
  bl.Bl_ForcedNightCool.at(u) = 1.0f;
  bv.AktivNattKyla.IndoorTempStartSet = dimensioningFlow ? 5 : 3;
  bv.AktivNattKyla.UseCoolingset = dimensioningFlow ? 1.0f : 0.0f;
  bv.Fönsteröppningar.typ = 0;
  bv.Bv_Antal_ExtraEl = 3;
  bv.Bv_ExtraEl.at(0) = {"Fläkt", 2, 4000, 2, 150, 1.2f, 60, 0.6f};
  bv.Bv_ExtraEl.at(1) = {"Pump", 1, 8760, 1, 0.2f, 0.5f, 0, 0.1f};
  bv.Bv_ExtraEl.at(2) = {"Hiss", 1, 500, 0, 3, 0, 0, 3};
}

TEST_F(InputExport, EveryNumberInTheFileHasALabelAndAUnitInBothLanguages) {
  test::ScratchFolder folder;
  struct Project {
    const char* file;
    int branches;  // 0 as stored, 1 and 2 with the two sets of extra branches
  };
  const std::vector<Project> projects = {
      {"Kontor.QN7", 0}, {"Skola.QN7", 0}, {"Hyresfast.QN7", 0}, {"TypicalBuildings/Kontor/Typkontor.qn7", 0},
      {"TypicalBuildings/Skola/Typskola.qn7", 0}, {"TypicalBuildings/Bostad/Hyresfastighet.qn7", 0},
      {"Kontor.QN7", 1}, {"Hyresfast.QN7", 2}};
  for (const char* language : {"svenska", "english"}) {
    ASSERT_EQ(test::LoadSourceTreeLanguage(language), 2) << language;
    ScopedLocaleSigns signs(std::string(language) == "svenska" ? swedishLocaleSigns() : defaultLocaleSigns());
    const std::string pieces = popt().Language().Strings(962);
    for (const Project& project : projects) {
      ReadShippedProject(project.file);
      if (project.branches != 0) {
        EveryNumberedBranch(project.branches == 1);
        Schedule(1, 1, 1, {{0, 0}, {480, 12}, {1080, 2}, {1440, 0}}, "Belysning");
        Schedule(0, 1, 1, {{0, 0}, {420, 2}, {1080, 0.5f}, {1440, 0}}, "Drift");
      }
      for (const Integer hotWater : {0, 1, 2}) {
        QVV().QVV_Type = hotWater;
        for (const bool together : {true, false}) {
          for (const bool byRoom : {true, false}) {
            InputExportChoices all;
            all.powerDim = all.hotWater = all.extraUsers = true;
            all.sammanlagring = together;
            all.rumsfordelning = byRoom;
            const fs::path file = folder.path() / "indata.txt";
            dialogs_.QueueSave(file);
            ASSERT_TRUE(ExportInputDataToFile(all));
            const std::string text = test::ReadFile(file);
            EXPECT_EQ(UnexplainedNumber(text, pieces), "")
                << language << " " << project.file << " " << project.branches << " hot water " << hotWater << " "
                << together << byRoom;
          }
        }
      }
    }
  }
  EXPECT_TRUE(box_.Prompts().empty());
}

// The shipped office's internal mass and wall heaviness as the text export names them, read in
// both languages: the internal mass is the building's heat capacity per m² of heat-storing area,
// its medium preset 500 000 J/(m²K); the wall heaviness a coefficient (0.02, the medium walls),
// a pure number. Each quantity one unit, and the approval of the drawn building's values shows
// the internal mass in the same one.
TEST_F(InputExport, TheInternalMassIsAHeatCapacityAndTheWallHeavinessAFactorInBothLanguages) {
  test::ScratchFolder folder;
  const std::vector<std::pair<const char*, std::vector<std::string>>> expected = {
      {"svenska", {"Intern massa [J/(m²K)]\t500000", "Väggens tyngd [-]\t0,02\t0,02\t0,02\t0,02"}},
      {"english", {"Internal mass [J/(m²K)]\t500000", "Wall heaviness [-]\t0.02\t0.02\t0.02\t0.02"}}};
  for (const auto& [language, lines] : expected) {
    SCOPED_TRACE(language);
    ASSERT_EQ(test::LoadSourceTreeLanguage(language), 2);
    ScopedLocaleSigns signs(std::string(language) == "svenska" ? swedishLocaleSigns() : defaultLocaleSigns());
    ReadShippedProject("Kontor.QN7");
    const fs::path file = folder.path() / "indata.txt";
    dialogs_.QueueSave(file);
    ASSERT_TRUE(ExportInputDataToFile(InputExportChoices{}));
    const std::string text = test::ReadFile(file);
    for (const std::string& line : lines) EXPECT_NE(text.find("\r\n" + line + "\r\n"), std::string::npos) << line << "\n" << text;
  }
  EXPECT_TRUE(box_.Prompts().empty());
}

// The checker itself: the old unlabelled hygienic-flow row, a value without a unit and a table
// whose column lacks one are caught; the same rows with their units pass.
TEST_F(InputExport, TheReaderCheckCatchesTheOldRows) {
  EXPECT_NE(UnexplainedNumber(Lines({"Off\t2\t0.1"}), "pcs"), "");
  EXPECT_NE(UnexplainedNumber(Lines({"\t2\t0.1"}), "pcs"), "");
  EXPECT_NE(UnexplainedNumber(Lines({"Dimensioning supply-air flow\t2"}), "pcs"), "");
  EXPECT_NE(UnexplainedNumber(Lines({"Description\tNumber of units [pcs]\tKind", "Pumpar\t1\t0"}), "pcs"), "");
  EXPECT_EQ(UnexplainedNumber(Lines({"Hygienic flow [l/s m²]\t2\t0.1", "Number of flats\tcalculated\t8\tpcs",
                                     "Description\tNumber of units [pcs]\tPower [kW]", "Pumpar\t1\t0.3"}),
                              "pcs"),
            "");
}

}  // namespace
}  // namespace qn7
