#include "calc/climate_system_file.h"

#include <gtest/gtest.h>

#include <cstring>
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
#include "support/file_bytes.h"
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
  // The marker before the indoor temperatures.
  Single headMarker = 1.4f;
  Single curveKind = 2.0f;
  bool rules39 = true;
  // The first of the three texts each block stores without length; the block's code strings that
  // follow hold "7,5" there, as a writer makes them.
  std::string plain = "7,5";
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

void WriteBlock(Writer& w, int e, Single marker, Single curveKind, const std::string& plain) {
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
  // bf: other lengths than the head's texts of either week type ("0,5" "1,0" "2,0" and empty).
  w.Plain(plain);
  w.Plain("");
  w.Plain("");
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
  w.S(c.headMarker);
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
  WriteBlock(w, 1, 1.4f, 2.0f, c.plain);
  WriteBlock(w, 2, c.lastMarker, c.curveKind, c.plain);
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
  bool Read(const FileContent& c, FormAccess* workHoliDialog = nullptr) {
    const auto path = folder_ / "system.qns";
    WriteFile(path, c);
    const int f = FreeFile();
    Open(path.string(), OpenMode::Binary, f);
    const bool read = FillClimateSystemSchedules(f, workHoliDialog);
    Close(f);
    return read;
  }
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(ClimateSystemFile, AWholeFileFillsOnlyTheWorkingSet) {
  Bv().Bv_Systemval[2] = 2;
  Bl().Bl_UserFlowSel[2] = -1;
  Bv().Bv_SupplyAirFlow_Dim[2] = 0.8f;
  Bv().Bv_HygienFlow.at(1, 1) = 0.5f;
  Lv().Lv_MinTillatenTemp.at(2, 2) = 19.0f;
  ASSERT_TRUE(Read({}));
  const ClimateControlWorkSet& w = ClimateWork();
  EXPECT_EQ(w.Bvt_SpecialInairI.at(1, 3), 3);
  EXPECT_EQ(w.Bvt_SpecialInairI.at(2, 4), 14);
  EXPECT_EQ(w.Bvt_Details(1, 6, 6), 66.0f);
  EXPECT_EQ(w.Bvt_Leaking2, 0.7f);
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
  // The code strings of the blocks stand over record 19; the texts without length before them,
  // of other lengths than record 19's, are passed in step.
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

  // The day and night limits of the file stand in the working set.
  EXPECT_EQ(w.Lvt_MinTillatenTemp.at(1, 1), 17.0f);
  EXPECT_EQ(w.Lvt_MinTillatenTemp.at(2, 1), 18.0f);
  EXPECT_EQ(w.Lvt_MinTillatenTemp.at(2, 2), 15.0f);
  EXPECT_EQ(w.Lvt_BörTemp.at(1, 2), 24.0f);
  EXPECT_EQ(w.Lvt_MaxTillatenTemp.at(2, 2), 28.0f);
  // The saving project's stored values go with the set; the project keeps its own until OK.
  const ClimateLibraryStored& stored = w.LibraryStored;
  EXPECT_EQ(stored.Bv_Systemval[1], 3);
  EXPECT_EQ(stored.Bv_Systemval[2], 4);
  EXPECT_EQ(stored.Bl_UserFlowSel[2], 1);
  EXPECT_EQ(stored.Bv_SupplyAirFlow_Dim[2], 3.0f);
  EXPECT_EQ(stored.Bv_HygienFlow.at(1, 1), 0.35f);
  EXPECT_EQ(Lv().Lv_MinTillatenTemp.at(1, 1), 20.0f);
  EXPECT_EQ(Lv().Lv_MinTillatenTemp.at(2, 2), 19.0f);
  EXPECT_EQ(Lv().Lv_MaxTillatenTemp.at(1, 2), 99.0f);
  EXPECT_EQ(Bv().Bv_Systemval[1], 1);
  EXPECT_EQ(Bv().Bv_Systemval[2], 2);
  EXPECT_EQ(Bl().Bl_UserFlowSel[2], -1);
  EXPECT_EQ(Bv().Bv_SupplyAirFlow_Dim[2], 0.8f);
  EXPECT_EQ(Bv().Bv_HygienFlow.at(1, 1), 0.5f);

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
  ASSERT_TRUE(Read({.workholi = 1}));
  EXPECT_EQ(dialog.Value("workholi"), 0.0);
  // The two Integers are read either way: what follows is in step.
  EXPECT_EQ(ClimateWork().Bvt_SpecialInairI.at(2, 4), 14);
  ASSERT_TRUE(Read({.workholi = 1}, &dialog));
  EXPECT_EQ(dialog.Value("workholi"), 1.0);
}

TEST_F(ClimateSystemFile, RecordsBeforeNightTemperaturesGiveTheNightTheDayLimits) {
  // Day limits of the fixture: lowest 17 and 18, highest and set point 0; its night limits:
  // lowest 16 and 15, set point 24 and 25, highest 27 and 28.
  struct Case {
    Single marker;
    Single min12, min22, set12, max22;
  };
  for (const Case& c : {Case{1.4f, 16.0f, 15.0f, 24.0f, 28.0f}, Case{1.3f, 17.0f, 18.0f, 0.0f, 0.0f}}) {
    ASSERT_TRUE(Read({.headMarker = c.marker})) << c.marker;
    const ClimateControlWorkSet& w = ClimateWork();
    EXPECT_EQ(w.Lvt_MinTillatenTemp.at(1, 2), c.min12) << c.marker;
    EXPECT_EQ(w.Lvt_MinTillatenTemp.at(2, 2), c.min22) << c.marker;
    EXPECT_EQ(w.Lvt_BörTemp.at(1, 2), c.set12) << c.marker;
    EXPECT_EQ(w.Lvt_MaxTillatenTemp.at(2, 2), c.max22) << c.marker;
    EXPECT_EQ(w.Lvt_MinTillatenTemp.at(2, 1), 18.0f) << c.marker;
  }
}

TEST_F(ClimateSystemFile, TextsWithoutLengthThatTheirCopiesDoNotRepeatAreRefused) {
  ClimateWork().Bvt_Komcool[2] = 7.0f;
  // "0,5" where the code strings after it say "7,5": no length puts the reader in step.
  EXPECT_FALSE(Read({.plain = "0,5"}));
  ASSERT_EQ(boxes_.Prompts().size(), 1u);
  EXPECT_EQ(boxes_.Prompts()[0], "Misslyckade att hämta klimathållningssystem");
  EXPECT_EQ(ClimateWork().Bvt_Komcool[2], 7.0f);
}

// The library record as bytes: a buffer of zeros with the few values set by hand.
class RecordBytes {
 public:
  explicit RecordBytes(std::size_t size) : bytes_(size, '\0') {}
  void Int(std::size_t at, Integer v) { std::memcpy(&bytes_[at], &v, sizeof v); }
  void Sng(std::size_t at, Single v) { std::memcpy(&bytes_[at], &v, sizeof v); }
  void Insert(std::size_t at, const std::string& b) { bytes_.insert(at, b); }
  const std::string& str() const { return bytes_; }

 private:
  std::string bytes_;
};

class ClimateSystemLibrary : public test::StateTest {
 protected:
  std::string RecordOf(Integer workholi) {
    const auto path = folder_ / "record.bin";
    const int f = FreeFile();
    Open(path.string(), OpenMode::Binary, f);
    WriteClimateSystemRecord(f, workholi);
    Close(f);
    return test::ReadFile(path);
  }
  std::string ScheduleBytes(const Shema& schedule) {
    const auto path = folder_ / "schedule.bin";
    const int f = FreeFile();
    Open(path.string(), OpenMode::Binary, f);
    schedule.ShemaPut(f);
    Close(f);
    return test::ReadFile(path);
  }
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(ClimateSystemLibrary, TheRecordHoldsItsFieldsAtTheirBytes) {
  // Offsets with empty flow texts and no schedule (each code string 2 bytes): head 796 bytes
  // (markers at 8, 28, 136, 156, 600; the temperatures from 724), two blocks of 402 bytes (block
  // field 20 at +88, field 42 at +202, field 55 at +294, marker at +398), tail 12 + 24 + 4 + 4:
  // 796 + 2 x 402 + 44 = 1644 bytes.
  ClimateControlWorkSet& w = ClimateWork();
  w.Bvt_SpecialInairI.at(1, 1) = 3;
  w.Bvt_SpecialInairI.at(2, 1) = 4;
  w.Bvt_Systemval[1] = 2;
  w.Bvt_Systemval[2] = 4;
  w.Bvt_DiffrentInAirTemp.at(0, 1) = true;
  w.Bvt_DiffrentInAirTemp.at(1, 2) = true;
  w.Lvt_MinTillatenTemp.at(1, 1) = 20.0f;
  w.Lvt_MinTillatenTemp.at(2, 1) = 21.0f;
  w.Lvt_MinTillatenTemp.at(1, 2) = 16.0f;
  w.Lvt_MinTillatenTemp.at(2, 2) = 15.0f;
  w.Bvt_SFP_Exponent[1] = 2.5f;
  w.Bvt_SFP_Exponent[2] = 1.5f;
  w.Bvt_SFP_SV.at(1, 0) = 1.5f;
  w.Bvt_SFP_SV.at(2, 0) = 2.5f;
  Bv().Bv_Systemval[1] = 1;
  Bv().Bv_Systemval[2] = 5;
  Bl().Bl_UserFlowSel = {};
  Bv().Bv_SupplyAirFlow_Dim = {};
  Bv().Bv_HygienFlow = {};

  struct Case {
    bool fan2;        // a fan schedule of user day 2: n = 2
    Integer workholi;  // the split: the second block holds user day 2
  };
  for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
    SCOPED_TRACE(c.fan2);
    if (c.fan2) w.GSt->LShema(2, 0, 1, 1)->Namn = "Helg";
    const int n = c.fan2 ? 2 : 1;
    const int u2 = c.workholi ? 2 : 1;
    RecordBytes b(1644);
    b.Int(0, c.workholi);
    b.Int(2, c.workholi);
    b.Int(6, c.fan2 ? 1 : 0);
    for (std::size_t at : {8, 28, 136, 156, 600, 796 + 398, 1198 + 398}) b.Sng(at, 1.4f);
    b.Int(12, 3);
    b.Int(14, n == 2 ? 4 : 3);
    b.Int(140, 2);
    b.Int(142, n == 2 ? 4 : 2);
    b.Int(144, -1);
    b.Int(150, n == 2 ? 0 : -1);  // the rule of user day n: user day 1's True again when n = 1
    b.Sng(724, 20.0f);
    b.Sng(728, n == 2 ? 21.0f : 20.0f);
    b.Sng(748, 16.0f);  // night lowest after day lowest, highest and set point: 724 + 6 x 4
    b.Sng(752, n == 2 ? 15.0f : 16.0f);
    b.Int(796 + 88, 2);
    b.Int(1198 + 88, u2 == 2 ? 4 : 2);
    // The project's system, twice per block (fields 42 and 63).
    for (std::size_t at : {202, 322}) {
      b.Int(796 + at, 1);
      b.Int(1198 + at, u2 == 2 ? 5 : 1);
    }
    // The exponent rounds half to even: 2.5 and 1.5 both give 2.
    b.Int(796 + 294, 2);
    b.Int(1198 + 294, 2);
    b.Sng(1600, u2 == 2 ? 2.5f : 1.5f);
    b.Int(1642, n == 2 ? -1 : 0);
    if (c.fan2) b.Insert(8, ScheduleBytes(*w.GSt->LShema(2, 0, 1, 1)));
    EXPECT_EQ(RecordOf(c.workholi), b.str());
  }
}

TEST_F(ClimateSystemLibrary, TextsStandOnceWithoutLengthAndAsCodeStrings) {
  // "Å5" without length is C5 35; as a code string Å is code 29, then 35 and the end code. Head
  // field 19 holds it for user day 1 and n = 1 after the texts and sorts of m = 0 (496 + 8), 4
  // extra bytes each, so block 1 starts at 804; its texts at 804 + 338, then its code strings:
  // "" (00 00), sort 0, "Å5".
  ClimateWork().Bvt_FlowExcData.at(1, 1) = "Å5";
  const std::string r = RecordOf(0);
  EXPECT_EQ(r.substr(504, 12), std::string("\x1d\x00\x35\x00\x00\x00\x1d\x00\x35\x00\x00\x00", 12));
  // The head's 8, then 2 raw and 4 code bytes in each block (block 2 is user day 1 unsplit).
  EXPECT_EQ(r.size(), 1644u + 8u + 6u + 6u);
  EXPECT_EQ(r.substr(804 + 338, 12), std::string("\xc5\x35\x00\x00\x00\x00\x1d\x00\x35\x00\x00\x00", 12));
}

// A working set with a value in every kind of field; user day 2 differs from user day 1.
void FillDistinctWorkSet() {
  ClimateControlWorkSet& w = ClimateWork();
  for (int u = 1; u <= 2; ++u) {
    const Single f = u == 1 ? 1.0f : 2.0f;
    w.Bvt_SupplyAirTemp_low[u] = 14.0f + f;
    w.Bvt_Systemval[u] = static_cast<Integer>(u + 1);
    w.Blt_UserFlowSel[u] = u == 1 ? -1 : 1;
    w.Bvt_VerkningsgradVariOn[u] = 0.25f * f;
    w.Bvt_VerkningsgradVariUse.at(u, 3) = f;
    w.Bvt_VerkningsgradVariabel(u, 1, 4) = 0.5f * f;
    w.Bvt_SFP_ExponentType[u] = static_cast<Integer>(u + 2);
    w.Bvt_SFP_Exponent[u] = 2.0f * f;
    w.Bvt_SFP_Detail.at(u, 12) = 3.0f * f;
    w.iMemory_CoolOn[u] = u == 1 ? 1 : 0;
    w.Lvt_extrem(u, 1, 5) = 20.0f + f;
    w.Bvt_SFP_SV.at(u, 2) = 0.1f * f;
    w.Bvt_VerkningsgradFull[u] = u == 1 ? 0 : 1;
  }
  w.Bvt_Leaking = 1.5f;
  w.Bvt_Leaking2 = 2.5f;
  w.Blt_DetaljFan[1].text = "Fläkt";
  w.Bvt_DiffrentInAirTemp.at(1, 1) = true;
  w.Lvt_MinTillatenTemp.at(1, 1) = 20.0f;
  w.Lvt_BörTemp.at(1, 2) = 18.0f;
  // Texts of other lengths per user day, so that user day 2's texts (block 2 with the split) are
  // not among the head's (n = 1: user day 1 twice).
  w.Bvt_FlowExcData.at(1, 1) = "0,5";
  w.Bvt_FlowExcData.at(1, 3) = "12,25";
  w.Bvt_FlowExcData.at(2, 1) = "1";
  w.Bvt_FlowExcData.at(2, 2) = "Ö";
  w.Bvt_FlowExcSort.at(2, 2) = 7;
  w.GSt->LShema(1, 0, 1, 1)->Namn = "Vardag";
}

TEST_F(ClimateSystemLibrary, ARoundTripGivesBackEveryFieldAndLeavesTheProject) {
  FillDistinctWorkSet();
  Bv().Bv_Systemval[2] = 3;
  Lv().Lv_BörTemp.at(1, 2) = 21.0f;
  const auto path = (folder_ / "Kontor.qns").string();
  ASSERT_TRUE(SaveClimateSystemLibraryFile(path, 1));
  const std::string first = test::ReadFile(path);

  resetClimateWork();
  MapForms forms;
  ScopedForms scope(forms);
  MapFormAccess& dialog = forms.Open("V_VAL_II");
  dialog.Add("workholi", "CheckBox");
  ASSERT_TRUE(LoadClimateSystemLibraryFile(path, &dialog));
  EXPECT_EQ(dialog.Value("workholi"), 1.0);
  const ClimateControlWorkSet& w = ClimateWork();
  EXPECT_EQ(w.Bvt_Leaking2, 2.5f);
  EXPECT_EQ(w.Bvt_VerkningsgradVariOn[2], 0.5f);
  EXPECT_EQ(w.Bvt_SFP_ExponentType[2], 4);
  EXPECT_EQ(w.Bvt_SFP_Exponent[2], 4.0f);
  EXPECT_EQ(w.Bvt_FlowExcData.at(2, 2), "Ö");
  EXPECT_EQ(w.Bvt_FlowExcData.at(1, 3), "12,25");
  EXPECT_EQ(w.Bvt_SFP_SV.at(2, 2), 0.2f);
  EXPECT_EQ(w.Lvt_BörTemp.at(1, 2), 18.0f);
  EXPECT_EQ(w.LibraryStored.Bv_Systemval[2], 3);
  EXPECT_EQ(w.GSt->LShema(1, 0, 1, 1)->Namn, "Vardag");
  // The project is as it was until a dialog's OK.
  EXPECT_EQ(Lv().Lv_BörTemp.at(1, 2), 21.0f);

  Bv().Bv_Systemval[2] = 3;
  ASSERT_TRUE(SaveClimateSystemLibraryFile(path, 1));
  EXPECT_EQ(test::ReadFile(path), first);
  EXPECT_TRUE(boxes_.Prompts().empty());
}

TEST_F(ClimateSystemLibrary, AFailedLoadOrSaveSaysSoAndChangesNothing) {
  FillDistinctWorkSet();
  const auto path = (folder_ / "Kontor.qns").string();
  ASSERT_TRUE(SaveClimateSystemLibraryFile(path, 0));
  const std::string whole = test::ReadFile(path);
  const auto cut = (folder_ / "Kort.qns").string();
  const auto nameOnly = (folder_ / "Namn.qns").string();
  test::WriteFile(cut, whole.substr(0, whole.size() - 300));
  // The name string ends after its 2-byte codes: the path's characters, then the end code.
  test::WriteFile(nameOnly, whole.substr(0, 2 * path.size() + 2));
  ClimateWork().Bvt_Komcool[1] = 9.0f;
  for (const std::string& bad : {cut, nameOnly, (folder_ / "Saknas.qns").string()}) {
    boxes_.Clear();
    EXPECT_FALSE(LoadClimateSystemLibraryFile(bad, nullptr)) << bad;
    ASSERT_EQ(boxes_.Prompts().size(), 1u) << bad;
    EXPECT_EQ(boxes_.Prompts()[0], "Misslyckade att hämta klimathållningssystem");
    EXPECT_EQ(ClimateWork().Bvt_Komcool[1], 9.0f) << bad;
  }

  // A value the record cannot hold (the exponent as an Integer) fails the save: the old file
  // stays; a folder that is not there gets no file.
  boxes_.Clear();
  ClimateWork().Bvt_SFP_Exponent[1] = 1e6f;
  EXPECT_FALSE(SaveClimateSystemLibraryFile(path, 0));
  EXPECT_EQ(test::ReadFile(path), whole);
  ClimateWork().Bvt_SFP_Exponent[1] = 2.0f;
  const auto nowhere = folder_ / "Saknas" / "System.qns";
  EXPECT_FALSE(SaveClimateSystemLibraryFile(nowhere.string(), 0));
  EXPECT_FALSE(std::filesystem::exists(nowhere));
  ASSERT_EQ(boxes_.Prompts().size(), 2u);
  EXPECT_EQ(boxes_.Prompts()[1], "Misslyckade att lagra klimathållningssystem");
}

}  // namespace
}  // namespace qn7
