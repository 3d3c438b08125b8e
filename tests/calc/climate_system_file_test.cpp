#include "calc/climate_system_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/file_io.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/binary_primitives.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// What the test file holds where the tests look; everything else is 0.
struct FileContent {
  Integer workholi = 1;
  Integer s1 = 1;
  Integer s2 = 0;
  Single lastMarker = 1.4f;
  Single curveKind = 2.0f;
  bool rules39 = true;
  // Bytes cut off the end.
  int cut = 0;
};

class Writer {
 public:
  explicit Writer(int f) : f_(f) {}
  void I(Integer v) { Put(f_, v); }
  void S(Single v) { Put(f_, v); }
  void Code(const std::string& t) { WriteFileString(f_, t); }
  void Plain(const std::string& t) { Put(f_, std::string_view(t)); }
  void Is(int n) { for (int i = 0; i < n; ++i) I(0); }
  void Ss(int n) { for (int i = 0; i < n; ++i) S(0.0f); }

 private:
  int f_;
};

void WriteBlock(Writer& w, int e, Single marker, Single curveKind) {
  w.S(12.0f);             // a: low supply temperature, read again below
  w.I(1);                 // b
  w.S(30.0f);             // c
  w.I(0);                 // d
  w.I(1);                 // e
  w.S(13.0f);             // f
  w.I(0);                 // g
  w.Ss(10);               // h
  w.I(1);                 // i: cooling memory
  w.I(e);                 // j: cooling power limited
  w.S(40.0f + e);         // k: the limit
  w.Ss(1);                // l
  w.Is(3);                // m..o
  w.S(3.0f);              // p: cooling factor
  w.I(0);                 // q
  w.I(7);                 // r: FlowExcSort(e, 4)
  w.I(0);                 // s
  w.I(e);                 // t: system of the working copy
  w.S(75.0f);             // u: efficiency
  w.Ss(1);                // v
  w.S(1.0f);              // w: first heat-recovery switch
  w.Ss(1);                // x
  for (int i = 1; i <= 8; ++i) w.S(static_cast<Single>(i));  // y: (1,2) (2,2) (1,1) (2,1) ...
  w.S(14.0f + e);         // z: the low supply temperature that stands
  w.S(20.0f);             // aa
  w.S(0.5f);              // ab: MinFlow(e, 1)
  w.S(0.25f);             //     MinFlow(e, 2)
  w.Is(1);                // ac
  w.Ss(2);                // ad
  w.Is(2);                // ae, af
  w.Ss(3);                // ag..ai
  w.Ss(2);                // aj
  w.Ss(2);                // ak
  w.Is(3);                // al, am
  w.I(5);                 // an: the project's system, read again at bc
  w.Ss(1);                // ao
  w.Ss(13);               // ap
  w.Is(2);                // aq, ar
  w.Ss(2);                // as
  w.I(e == 1 ? 1 : 0);    // at: support ventilation, read over record 26
  w.I(0);                 // au: both days' advanced settings
  w.I(e);
  w.Ss(3);                // av, aw
  w.S(curveKind);         // ax: curve kind as a Single
  w.I(3);                 // ay: exponent as an Integer
  w.Ss(3);                // az, ba
  w.S(-5.0f);             // bb: lowest intake temperature
  w.Ss(2);
  w.I(0);                 // bc: the project's flow choice, system, flow choice
  w.I(2 + e);
  w.I(1);
  w.S(1.5f * e);          // bd: the project's dimensioning flow
  w.S(0.35f);             // be: the project's hygiene flows
  w.S(0.1f);
  // bf: as long as the texts of record 19, which are empty for week type 2.
  w.Plain(e == 1 ? "0,5" : "");
  w.Plain(e == 1 ? "1,0" : "");
  w.Plain(e == 1 ? "2,0" : "");
  for (int k = 0; k <= 12; ++k) {  // bg
    w.Code(k == 1 ? "7,5" : "");
    w.I(k == 1 ? 3 : 0);
  }
  w.Ss(2);                // bh
  w.S(marker);            // bi
}

void WriteFile(const std::filesystem::path& path, const FileContent& c) {
  const int f = FreeFile();
  Open(path.string(), OpenMode::Binary, f);
  Writer w(f);
  w.I(c.workholi);
  w.I(c.workholi);
  w.I(c.s1);
  w.I(c.s2);
  if (c.s1 == 1) {
    Shema fan;
    fan.Namn = "Fläkt";
    fan.ShemaPut(f);
  }
  w.S(1.4f);
  for (int k = 1; k <= 4; ++k) {
    w.I(k);
    w.I(10 + k);
  }
  w.S(1.4f);
  w.Ss(26);
  w.S(1.4f);
  w.I(3);  // 12: systems, replaced by the blocks
  w.I(4);
  w.I(1);  // 13..16: first rules and temperatures
  w.S(19.0f);
  w.I(0);
  w.S(0.0f);
  w.S(1.4f);
  for (int i = 1; i <= 6; ++i)
    for (int j = 0; j <= 6; ++j) {
      w.S(i * 10.0f + j);
      w.S(0.0f);
    }
  for (int k = 0; k <= 12; ++k) {
    const char* texts[] = {"", "0,5", "1,0", "2,0"};
    w.Code(k <= 3 ? texts[k] : "");
    w.Code("");
    w.I(0);
    w.I(0);
  }
  w.S(1.4f);
  w.Ss(2);
  w.S(2.5f);  // 22: leakage, leakage factor
  w.S(0.7f);
  w.I(1);  // 23: fan details
  w.I(0);
  w.I(4);
  w.I(0);
  w.Code("Fläkt A");
  w.Code("");
  w.Is(4);
  w.Ss(20);
  w.I(1);  // 26: support ventilation
  w.I(0);
  w.S(17.0f);  // 27..29: day limits, replaced by the project's
  w.S(18.0f);
  w.Ss(4);
  w.S(16.0f);  // 30..32: the project's night limits
  w.S(15.0f);
  w.S(24.0f);
  w.S(25.0f);
  w.S(27.0f);
  w.S(28.0f);
  w.S(0.0f);  // 33: cooling power limits of the dialog
  w.S(50.0f);
  w.Ss(2);
  w.S(11.0f);
  w.S(11.0f);
  WriteBlock(w, 1, 1.4f, 2.0f);
  WriteBlock(w, 2, c.lastMarker, c.curveKind);
  if (c.lastMarker > 1.1f) {
    w.S(2.5f);
    w.S(1.5f);
    w.S(0.5f);
  }
  if (c.lastMarker > 1.2f) {
    for (int i = 1; i <= 6; ++i) w.S(static_cast<Single>(i));
    w.I(1);
    w.I(1);
  }
  if (c.rules39) {
    w.I(1);
    w.I(1);
  }
  Close(f);
  if (c.cut > 0) std::filesystem::resize_file(path, std::filesystem::file_size(path) - c.cut);
}

class ClimateSystemFile : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Lv().Lv_MinTillatenTemp.at(1, 1) = 20.0f;
    Lv().Lv_MinTillatenTemp.at(2, 1) = 21.0f;
    Lv().Lv_MaxTillatenTemp.at(1, 2) = 99.0f;
    Bv().Bv_Systemval[1] = 1;
    ClimateWork().Bvt_DiffrentInAirTemp.at(1, 2) = true;
  }
  bool Read(const FileContent& c, bool takeWorkHoli = true) {
    const auto path = folder_ / "system.qns";
    WriteFile(path, c);
    const int f = FreeFile();
    Open(path.string(), OpenMode::Binary, f);
    const bool read = FillClimateSystemSchedules(f, takeWorkHoli);
    Close(f);
    return read;
  }
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(ClimateSystemFile, AWholeFileFillsTheWorkingSetAndTheStoredValues) {
  ASSERT_TRUE(Read({}));
  const ClimateControlWorkSet& w = ClimateWork();
  EXPECT_EQ(w.Bvt_SpecialInairI.at(1, 3), 3);
  EXPECT_EQ(w.Bvt_SpecialInairI.at(2, 4), 14);
  EXPECT_EQ(w.Bvt_Details(1, 6, 6), 66.0f);
  EXPECT_EQ(w.Bvt_Leakfakt, 0.7f);
  EXPECT_EQ(w.Blt_DetaljFan[1].nr, 4);
  EXPECT_EQ(w.Blt_DetaljFan[1].text, "Fläkt A");
  EXPECT_EQ(w.Bvt_HygExist[1], 1);
  EXPECT_EQ(w.Bvt_HygExist[2], 0);
  EXPECT_EQ(w.Bvt_UseAdvancedSystem[1], 0);
  EXPECT_EQ(w.Bvt_UseAdvancedSystem[2], 2);
  EXPECT_EQ(w.Bvt_CoolFactor[2], 3.0f);
  EXPECT_EQ(w.Bvt_Komcool[2], 50.0f);
  // The last of the four reads of the low supply temperature stands.
  EXPECT_EQ(w.Bvt_SupplyAirTemp_low[1], 15.0f);
  EXPECT_EQ(w.Bvt_SupplyAirTemp_low[2], 16.0f);
  // The systems of record 12 are replaced by those of the blocks.
  EXPECT_EQ(w.Bvt_Systemval[1], 1);
  EXPECT_EQ(w.Bvt_Systemval[2], 2);
  EXPECT_EQ(w.Bvt_MaxCoolingPower[2], 42.0f);
  // Duct-loss pairs in the writer's order (value, item): (1,2)=1 (2,2)=2 (1,1)=3 (2,1)=4.
  EXPECT_EQ(w.Bvt_VerkningsgradVariabel(1, 0, 2), 1.0f);
  EXPECT_EQ(w.Bvt_VerkningsgradVariabel(1, 1, 1), 4.0f);
  EXPECT_EQ(w.Bvt_VerkningsgradVariabel(2, 1, 4), 8.0f);
  EXPECT_EQ(w.Bvt_MinFlow.at(1, 0), 0.5f);
  EXPECT_EQ(w.Bvt_MinFlow.at(1, 1), 0.25f);
  EXPECT_EQ(w.Bvt_SFP_ExponentType[2], 2);
  EXPECT_EQ(w.Bvt_SFP_Exponent[2], 3.0f);
  EXPECT_EQ(w.Bvt_InAirProtected[2], -5.0f);
  // The code strings of the blocks stand over record 19 and the plain strings.
  EXPECT_EQ(w.Bvt_FlowExcData.at(1, 1), "7,5");
  EXPECT_EQ(w.Bvt_FlowExcData.at(2, 2), "");
  EXPECT_EQ(w.Bvt_FlowExcSort.at(1, 4), 0);
  // Records 37..39.
  EXPECT_EQ(w.Bvt_SFP_SV.at(2, 0), 2.5f);
  EXPECT_EQ(w.Bvt_VerkningsgradVariUse.at(1, 2), 1.0f);
  EXPECT_EQ(w.Bvt_VerkningsgradVariUse.at(2, 4), 6.0f);
  EXPECT_EQ(w.Bvt_VerkningsgradFull[2], 1);
  EXPECT_TRUE(w.Bvt_DiffrentInAirTemp.at(0, 1));
  EXPECT_TRUE(w.Bvt_DiffrentInAirTemp.at(1, 1));

  // The stored values the file writes at once.
  EXPECT_EQ(Lv().Lv_MinTillatenTemp.at(2, 2), 15.0f);
  EXPECT_EQ(Lv().Lv_BörTemp.at(1, 2), 24.0f);
  EXPECT_EQ(Lv().Lv_MaxTillatenTemp.at(2, 2), 28.0f);
  EXPECT_EQ(Bv().Bv_Systemval[1], 3);
  EXPECT_EQ(Bv().Bv_Systemval[2], 4);
  EXPECT_EQ(Bl().Bl_UserFlowSel[2], 1);
  EXPECT_EQ(Bv().Bv_SupplyAirFlow_Dim[2], 3.0f);
  EXPECT_EQ(Bv().Bv_HygienFlow.at(1, 1), 0.35f);
  // The dialog's day limits are the project's, whatever the file held.
  EXPECT_EQ(w.Lvt_MinTillatenTemp.at(1, 1), 20.0f);
  EXPECT_EQ(w.Lvt_MinTillatenTemp.at(2, 1), 21.0f);
  EXPECT_EQ(w.Lvt_MinTillatenTemp.at(1, 2), 16.0f);

  // The fan schedule of week type 1 came from the file; week type 2 has none.
  ShemaGrupp& group = *ClimateWork().GSt;
  ASSERT_NE(group.ExistShema(1, 0, 1, 1), 0);
  EXPECT_EQ(group.LShema(1, 0, 1, 1)->Namn, "Fläkt");
  EXPECT_EQ(group.ExistShema(2, 0, 1, 1), 0);
  EXPECT_TRUE(boxes_.Prompts().empty());
}

TEST_F(ClimateSystemFile, OlderMarkersLeaveOutTheLaterRecords) {
  ClimateWork().Bvt_SFP_SV.at(2, 1) = 9.0f;
  ClimateWork().Bvt_VerkningsgradFull[1] = 1;
  ASSERT_TRUE(Read({.lastMarker = 1.1f}));
  EXPECT_EQ(ClimateWork().Bvt_SFP_SV.at(2, 1), 0.0f);
  EXPECT_EQ(ClimateWork().Bvt_VerkningsgradVariUse.at(2, 4), 0.0f);
  EXPECT_EQ(ClimateWork().Bvt_VerkningsgradFull[1], 0);
  // The two rules follow the marker directly.
  EXPECT_TRUE(ClimateWork().Bvt_DiffrentInAirTemp.at(1, 1));

  ASSERT_TRUE(Read({.lastMarker = 1.2f}));
  EXPECT_EQ(ClimateWork().Bvt_SFP_SV.at(2, 1), 1.5f);
  EXPECT_EQ(ClimateWork().Bvt_VerkningsgradVariUse.at(2, 4), 0.0f);
}

TEST_F(ClimateSystemFile, AFileEndingBeforeTheLastRulesKeepsThem) {
  ClimateWork().Bvt_DiffrentInAirTemp.at(1, 1) = false;
  ASSERT_TRUE(Read({.rules39 = false}));
  EXPECT_FALSE(ClimateWork().Bvt_DiffrentInAirTemp.at(1, 1));
  EXPECT_TRUE(ClimateWork().Bvt_DiffrentInAirTemp.at(1, 2));
  EXPECT_EQ(ClimateWork().Bvt_SFP_SV.at(2, 0), 2.5f);
}

TEST_F(ClimateSystemFile, AFileCutShortIsRefusedAndChangesNothing) {
  for (int cut : {1, 200, 600}) {
    boxes_.Clear();
    ClimateWork().Bvt_Komcool[2] = 7.0f;
    Bv().Bv_Systemval[2] = 0;
    Lv().Lv_MinTillatenTemp.at(2, 2) = 19.0f;
    EXPECT_FALSE(Read({.rules39 = false, .cut = cut})) << cut;
    ASSERT_EQ(boxes_.Prompts().size(), 1u) << cut;
    EXPECT_EQ(boxes_.Prompts()[0], "Misslyckade att hämta klimathållningssystem");
    EXPECT_EQ(ClimateWork().Bvt_Komcool[2], 7.0f) << cut;
    EXPECT_EQ(Bv().Bv_Systemval[2], 0) << cut;
    EXPECT_EQ(Lv().Lv_MinTillatenTemp.at(2, 2), 19.0f) << cut;
    EXPECT_EQ(ClimateWork().GSt->ExistShema(1, 0, 1, 1), 0) << cut;
  }
}

TEST_F(ClimateSystemFile, ACurveKindBeyondTheIntegersIsRefused) {
  ClimateWork().Bvt_Komcool[2] = 7.0f;
  EXPECT_FALSE(Read({.curveKind = 1e9f}));
  ASSERT_EQ(boxes_.Prompts().size(), 1u);
  EXPECT_EQ(ClimateWork().Bvt_Komcool[2], 7.0f);
}

TEST_F(ClimateSystemFile, WithoutAScheduleTheDialogsScheduleIsRemoved) {
  ClimateWork().GSt->LShema(1, 0, 1, 1)->Namn = "Gammal";
  ASSERT_NE(ClimateWork().GSt->ExistShema(1, 0, 1, 1), 0);
  ASSERT_TRUE(Read({.s1 = 0}));
  EXPECT_EQ(ClimateWork().GSt->ExistShema(1, 0, 1, 1), 0);
}

TEST_F(ClimateSystemFile, TheWeekdayHolidayBoxTakesTheFilesState) {
  MapForms forms;
  ScopedForms scope(forms);
  MapFormAccess& dialog = forms.Open("V_VAL_I");
  dialog.Add("workholi", "CheckBox");
  ASSERT_TRUE(Read({.workholi = 1}, false));
  EXPECT_EQ(dialog.Value("workholi"), 0.0);
  // The two Integers are read either way: what follows is in step.
  EXPECT_EQ(ClimateWork().Bvt_SpecialInairI.at(2, 4), 14);
  ASSERT_TRUE(Read({.workholi = 1}));
  EXPECT_EQ(dialog.Value("workholi"), 1.0);
}

}  // namespace
}  // namespace qn7
