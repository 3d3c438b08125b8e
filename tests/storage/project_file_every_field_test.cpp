// A project file of the current format laid out by hand from the file's field list, with a value
// of its own in every field, read with the reader and checked variable by variable. Write, read
// and write again cannot see a field that both directions leave out or both put in the wrong
// variable; this file can. The layout below is the format's, written out here without the
// program's walk; the values come from one counter, so two fields swapped, or a field read into
// another's variable, show as a wrong value under the variable's name.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/program.h"
#include "common/app_state.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "model/envelope/building_sheild_class.h"
#include "model/envelope/external_building_part.h"
#include "model/envelope/lager_material_typ.h"
#include "model/envelope/um_class.h"
#include "model/geometry/omgivning.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/hvac/fan_detalj_class.h"
#include "model/input/bl_input.h"
#include "model/input/bs_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/input/ps_input.h"
#include "model/input/pv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/project_input.h"
#include "model/results/result_bar_store.h"
#include "model/run/run_tables.h"
#include "model/shading/shading_factor.h"
#include "model/supply/heat_supply.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/custom_names.h"
#include "settings/program_settings.h"
#include "settings/settings_part.h"
#include "settings/storage_state.h"
#include "storage/project_file_fields.h"
#include "storage/project_file_reader.h"
#include "storage/storage_links.h"
#include "project_file_stand_ins.h"
#include "support/file_bytes.h"
#include "support/kept_call.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

using FieldValue = std::variant<double, std::string>;

// The bytes of the file, field after field, and what the project must hold after the read.
class EveryFieldLayout {
 public:
  struct Expectation {
    std::string name;
    FieldValue value;
    test::KeptCall<FieldValue()> actual;
  };

  // Fields whose variable the model keeps: the next value of the counter, expected back.
  Single S(const char* name, test::KeptCall<double()> get) {
    const Single v = NextSingle();
    PutS(v);
    Expect(name, static_cast<double>(v), std::move(get));
    return v;
  }
  Integer I(const char* name, test::KeptCall<double()> get) {
    const Integer v = NextInteger();
    PutI(v);
    Expect(name, static_cast<double>(v), std::move(get));
    return v;
  }
  void L(const char* name, test::KeptCall<double()> get) {
    const std::int32_t v = 70000 + counter_++;
    PutL(v);
    Expect(name, static_cast<double>(v), std::move(get));
  }
  double D(const char* name, test::KeptCall<double()> get) {
    const double v = 261217120000.0 + counter_++;
    PutD(v);
    Expect(name, v, std::move(get));
    return v;
  }
  void Text(const char* name, test::KeptCall<std::string()> get) {
    const std::string v = NextText();
    PutText(v);
    Expect(name, v, std::move(get));
  }
  // A Boolean (0 / -1) or a flag stored as 1 / 0: true and false in turn, so neighbours differ.
  void B(const char* name, test::KeptCall<double()> get, Integer trueValue = -1) {
    const bool v = (counter_++ % 2) == 0;
    PutI(v ? trueValue : 0);
    Expect(name, v ? 1.0 : 0.0, std::move(get));
  }
  // A field that a later field of the same variable replaces (the format stores some values
  // twice, and the reader takes the later): its own value, which must not survive the read.
  Single LaterS() {
    const Single v = NextSingle();
    PutS(v);
    ++overwritten_;
    return v;
  }
  Integer LaterI() {
    const Integer v = NextInteger();
    PutI(v);
    ++overwritten_;
    return v;
  }
  std::string LaterText() {
    const std::string v = NextText();
    PutText(v);
    ++overwritten_;
    return v;
  }
  Integer NextInteger() { return static_cast<Integer>(100 + counter_++); }
  Single NextSingle() { return static_cast<Single>(100 + counter_++) + 0.5f; }
  std::string NextText() { return "f" + std::to_string(counter_++); }

  // Fields of a chosen value: markers, constants, counts and the values a rule depends on.
  void PutS(Single v) { Raw(v); }
  void PutI(Integer v) { Raw(static_cast<std::int16_t>(v)); }
  void PutL(std::int32_t v) { Raw(v); }
  void PutD(double v) { Raw(v); }
  // A code string: one Integer per character and an Integer 0 (plain ASCII here, which is
  // stored as its own code).
  void PutText(const std::string& text) {
    for (char c : text) PutI(static_cast<unsigned char>(c));
    PutI(0);
  }
  void PutBytes(const std::string& b) { bytes_ += b; }

  void Expect(std::string name, FieldValue value, test::KeptCall<double()> get) {
    expectations_.push_back({std::move(name), std::move(value), [get = std::move(get)] { return FieldValue(get()); }});
  }
  void Expect(std::string name, FieldValue value, test::KeptCall<std::string()> get) {
    expectations_.push_back({std::move(name), std::move(value), [get = std::move(get)] { return FieldValue(get()); }});
  }

  const std::string& bytes() const { return bytes_; }
  const std::vector<Expectation>& expectations() const { return expectations_; }
  int overwritten() const { return overwritten_; }

 private:
  template <class T>
  void Raw(T v) {
    char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    bytes_.append(b, sizeof(T));
  }
  int counter_ = 0;
  int overwritten_ = 0;
  std::string bytes_;
  std::vector<Expectation> expectations_;
};

// The variable's name as written, and its value after the read.
#define AT(...) #__VA_ARGS__, [=] { return static_cast<double>(__VA_ARGS__); }
#define TEXT_AT(...) #__VA_ARGS__, [=] { return std::string(__VA_ARGS__); }

constexpr Single kV = 201705.0f;
constexpr int kRooms = 2;

// Stands in for the flow-text conversion: the text's number plus 1000 times its unit sort, so
// the derived flow shows which text and which sort the reader handed over.
Single FlowOf(const std::string& text, Integer sort) { return std::stof(text) + 1000.0f * static_cast<Single>(sort); }

class EveryFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    resetStorageState();
    fs::create_directories(folder_.path() / "Climate");
    popt().Adress().reset(folder_.path().string());
    popt().Language().DefinedLanguage = "English";
    popt().SDECIMAL = ",";
    appState().Ps_AktuelProjectFile = (folder_.path() / "Alla.QN7").string();
    siteFactors_ = std::exchange(storageLinks().ApplySvebySiteFactors, nullptr);
    flows_ = std::exchange(storageLinks().FlowTextToInternal,
                           [](const std::string& text, Integer sort, Single, Single, const std::string&) {
                             return FlowOf(text, sort);
                           });
    test::ConnectStandInRecords();
  }
  void TearDown() override {
    storageLinks().ApplySvebySiteFactors = std::move(siteFactors_);
    storageLinks().FlowTextToInternal = std::move(flows_);
    CloseAll();
    project_file::projectFileRecords() = project_file::ConnectedProjectFileRecords();
    resetStorageState();
    ResetAllState();
  }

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
  Integer Read(const std::string& bytes) {
    CloseAll();
    const fs::path path = folder_.path() / "in.qn7";
    test::WriteFile(path, bytes);
    Open(path.string(), OpenMode::Binary, kProjectFileNumber, OpenAccess::Read);
    Single V = 0.0f;
    Get(kProjectFileNumber, V);
    const Integer result = ReadProjectFileBody(V);
    Close(kProjectFileNumber);
    return result;
  }

  // The records other objects keep in the file, as those objects write them (fresh ones).
  std::string FanRecord() {
    return BytesOf([](int fn) {
      fanDetalj_Class fan;
      fan.PutToFile(fn, kV);
    });
  }
  std::string ScheduleRecord() {
    return BytesOf([](int fn) { Shema().ShemaPut(fn); });
  }
  std::string HorizonRecord() {
    return BytesOf([](int fn) { ShadingFactor().Save(fn); });
  }

  void Schedules(EveryFieldLayout& f, int u, int& kept) {
    const std::string record = ScheduleRecord();
    int entry = 0;
    for (int a = 1; a <= kRooms; ++a)
      for (int b = 0; b <= 3; ++b)
        for (int c = 1; c <= 2; ++c) {
          f.PutI(99);
          // Every third entry without a schedule, the others with a list number of their own
          // (list numbers run 1 to 100).
          const Integer n = entry % 3 == 0 ? 0 : static_cast<Integer>((u == 1 ? 1 : 40) + entry);
          ++entry;
          f.PutI(n);
          if (n > 0) f.PutBytes(record), ++kept;
          f.Expect("GS.ExistShema", static_cast<double>(n), test::KeptCall<double()>([=] {
                     return static_cast<double>(popt().GS().ExistShema(u, b, c, a));
                   }));
          // (Asking for the schedule of an address without one would hand it a new one.)
          if (n > 0)
            f.Expect("GS.LShema", 1.0, test::KeptCall<double()>([=] {
                       return popt().GS().LShema(u, b, c, a) != nullptr ? 1.0 : 0.0;
                     }));
        }
  }

  // The room types of user day u: area, name and the three load kinds (fields 132-146 and
  // 431-445). User day 1's area and name are read again in user day 2's group, which wins.
  static void RoomTypes(EveryFieldLayout& f, int u) {
    for (int I = 1; I <= kRooms; ++I) {
      if (u == 1) {
        f.LaterS(), f.LaterText();
      } else {
        f.S(AT(Lv().Lv_diff_area.at(I)));
        f.Text(TEXT_AT(Ps().Ps_Typename.at(I)));
      }
      for (int j = 1; j <= 3; ++j) {
        f.I(AT(Lv().LI_Different_in_Year.at(u, j, I)));
        for (int b = 1; b <= 2; ++b)
          for (int a = 1; a <= 2; ++a) f.S(AT(Lv().Lv_Load.at(u, j, a, b, I)));
        for (int b = 1; b <= 2; ++b)
          for (int a = 1; a <= 2; ++a) f.S(AT(Lv().Lv_SamEne.at(u, j, a, b, I)));
        for (int b = 1; b <= 2; ++b)
          for (int a = 1; a <= 2; ++a) f.S(AT(Lv().Lv_SamEff.at(u, j, a, b, I)));
      }
    }
  }

  // A 2 x 2 table of Singles in memory order, the first index fastest.
  template <class Get>
  static void Table2x2(EveryFieldLayout& f, const char* name, Get get) {
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= 1; ++i) f.S(name, [=] { return static_cast<double>(get(i, j)); });
  }

  // The flow texts and their unit sorts of user day u (fields 240-241, 460-461), and the flows
  // the reader derives from texts 1 to 4 (user day 1 runs system 4, user day 2 system 2: neither
  // is system 5, whose hygiene flows come from texts 5 and 6).
  static void FlowTexts(EveryFieldLayout& f, int u) {
    std::string text[13];
    Integer sort[13] = {};
    for (int I = 0; I <= 12; ++I) {
      text[I] = std::to_string(f.NextInteger());
      f.PutText(text[I]);
      f.Expect("Bv_FlowExcData", text[I], test::KeptCall<std::string()>([=] { return Bv().Bv_FlowExcData(u, I); }));
      sort[I] = f.I(AT(Bv().Bv_FlowExcSort(u, I)));
    }
    const auto derived = [&](const char* name, int I, test::KeptCall<double()> get) {
      f.Expect(name, static_cast<double>(FlowOf(text[I], sort[I])), std::move(get));
    };
    derived("Bv_SupplyAirFlow_Max (text 1)", 1, [=] { return Bv().Bv_SupplyAirFlow_Max.at(u); });
    derived("Bv_MinFlow(u, 0) (text 2)", 2, [=] { return Bv().Bv_MinFlow(u, 0); });
    derived("Bv_HygienFlow(u, 1) (text 3)", 3, [=] { return Bv().Bv_HygienFlow(u, 1); });
    derived("Bv_HygienFlow(u, 2) (text 4)", 4, [=] { return Bv().Bv_HygienFlow(u, 2); });
  }

  // The whole file, fields 1 to 601, each group under its field numbers.
  std::string Build(EveryFieldLayout& f) {
    // The records of other objects, made before the read replaces those objects.
    const std::string fan = FanRecord();
    const std::string qvv = BytesOf([](int fn) { QVV_Class().PutToFile(fn); });
    const std::string arch = BytesOf([](int fn) { ProjectArchFile().Fileing(fn, "Save", 201800.0f); });
    const std::string area = BytesOf([](int fn) { ControlledArea().Save(fn); });
    const std::string supply = BytesOf([](int fn) {
      Long version = 201705;
      MyPrimEnergy()->FileIt(fn, "Save", kV, version);
    });
    const std::string um = BytesOf([](int fn) { Um().filing("save", fn, kV); });
    const std::string horizon = HorizonRecord();
    const std::string hotWaterRecord = BytesOf([](int fn) { HotWater_Class().store(fn); });
    const std::string shield = BytesOf([](int fn) { BuildingSheild_Class().Save(fn); });
    const std::string names = BytesOf([](int fn) {
      BenämningarClass().SaveBinFile(fn, [](int g, const std::string& t) { WriteFileString(g, t); });
    });

    // 1-2: the version and the header text (decimal sign and path), which the reader drops.
    f.PutS(kV);
    f.PutText(",/hem/alla.qn7");
    // 3-58: walls, windows, shading, roof, base and floor. The flags are not 0 (0 reads as 1).
    for (int d = 0; d <= 3; ++d) f.S(AT(Bv().Bv_Wall(d, 0)));
    f.I(AT(Bl().Bl_Wall.at(0)));
    for (int d = 0; d <= 3; ++d) f.S(AT(Bv().Bv_Wall(d, 1)));
    f.I(AT(Bl().Bl_Wall.at(1)));
    for (int d = 0; d <= 3; ++d) f.S(AT(Bv().Bv_Wall(d, 2)));
    for (int d = 0; d <= 3; ++d) f.S(AT(Bv().Bv_Wall(d, 3)));
    f.I(AT(Bl().Bl_Wall.at(2)));
    for (int k = 0; k <= 3; ++k) {
      for (int d = 0; d <= 3; ++d) f.S(AT(Bv().Bv_Window(d, k)));
      if (k < 3) f.I(AT(Bl().Bl_Window.at(k)));
    }
    for (int k = 0; k <= 3; ++k) f.I(AT(Bl().Bl_Avskuggning.at(k)));
    for (int k = 0; k <= 3; ++k) f.S(AT(Bv().Bv_Roof.at(k)));
    for (int k = 0; k <= 4; ++k) f.S(AT(Bv().Bv_Base.at(k)));
    for (int k = 0; k <= 4; ++k) f.S(AT(Bv().Bv_Floor.at(k)));
    // 59-76. The limits of 60-63 come again in 495-498, the area of 66 again in 70.
    f.S(AT(Lv().Lv_FlyttTemp));
    for (int k = 0; k < 4; ++k) f.LaterS();
    f.PutText("");
    f.I(AT(Bl().SOLBELASTNING));
    f.LaterS();
    f.S(AT(Omgivning().ByggnadsVinkel));
    f.I(AT(Bl().Bl_Vind));
    f.S(AT(Bv().Bv_TotalOmgivningsyta));
    f.S(AT(Bv().Bv_Totalyta));
    f.I(AT(Bl().Bl_BaseArea));
    for (int k = 0; k <= 4; ++k) f.I(AT(Pv().Pl_stdkomp.at(k)));
    // 77-128, the ventilation of user day 1. The flows of 82, 84, 96 and 97 are made again from
    // their texts (240); 98-100 go to the hygiene-flow sorts, which 414-416 give again; the
    // frequency control of 103 follows the advanced system's rule (352, 585).
    f.I(AT(Bl().Bl_UserFlowSel.at(1)));
    f.PutI(4);
    f.Expect("Bv_Systemval(1)", 4.0, test::KeptCall<double()>([] { return Bv().Bv_Systemval.at(1); }));
    f.S(AT(Bv().Bv_Verkningsgrad.at(1)));
    f.S(AT(Bv().Bv_SupplyAirTemp_low.at(1)));
    f.S(AT(Bv().Bv_SupplyAirTemp_high.at(1)));
    f.LaterS();
    f.S(AT(Bv().Bv_MinFlow(1, 1)));
    f.LaterS();
    f.S(AT(Lv().Lv_MaxStoreEffekt));
    f.I(AT(Pv().Pl_NoSimp));
    f.I(AT(Pv().Pv_SimpVal));
    f.I(AT(Bl().Bl_TwoFlow.at(1)));
    f.S(AT(Bv().Bv_SupplyAirFlow_Dim.at(1)));
    f.S(AT(Bv().Bv_DFlowBreak(1, 0)));
    f.S(AT(Bv().Bv_DFlowBreak(1, 1)));
    f.S(AT(Bv().Bv_Max_int_Belastning.at(1)));
    f.S(AT(projectInput().Kv_MarkReflektion));
    f.S(AT(Bv().Bv_UteTempMax_inblås.at(1)));
    f.S(AT(Bv().Bv_UteTempMin_inblås.at(1)));
    f.LaterS(), f.LaterS();
    f.LaterI(), f.LaterI(), f.LaterI();
    f.I(AT(Bv().Bv_CoolRegen.at(1)));
    f.S(AT(Bv().Bv_Fantal.at(1)));
    f.LaterI();
    f.S(AT(Bv().Bv_Wallalfa));
    f.S(AT(Bv().Bv_Flooralfa));
    f.S(AT(Bv().Bv_Roofalfa));
    f.S(AT(Bv().Bv_Basealfa));
    f.I(AT(Bl().Bl_AC.at(1)));
    f.S(AT(Bv().Bv_Leaking));
    f.S(AT(Bv().Bv_Leakfakt));
    f.S(AT(Bv().Bv_Walldeep));
    f.S(AT(Bv().Bv_Wallsunheat));
    f.S(AT(Bv().Bv_Roofdeep));
    f.S(AT(Bv().Bv_Roofsunheat));
    f.S(AT(Bl().Bl_CoolLimit));
    f.S(AT(Bl().Bl_ForcedNightCool.at(1)));  // kept: system 4 is not system 3
    f.S(AT(Bv().Bv_ForcedNightCool_ON.at(1)));
    f.S(AT(Bv().Bv_ForcedNightCool_OFF.at(1)));
    for (int k = 0; k <= 5; ++k) f.I(AT(popt().Partdesk(k)));
    f.S(AT(Bv().Bv_CoolFactor.at(1)));
    f.S(AT(Bv().Bv_FreeCoolTemp.at(1)));
    f.S(AT(Bv().Bv_VOLYM));
    f.I(AT(Bl().Bl_VolChange));
    // 129-147: the room types of user day 1.
    f.PutS(9998.0f);
    f.LaterI();
    f.PutS(static_cast<Single>(kRooms));
    RoomTypes(f, 1);
    f.PutS(9999.0f);
    // 148-186.
    f.S(AT(Lv().Lv_InternalShade));
    f.I(AT(Pv().Pv_BrytPunkt.at(1)));
    f.I(AT(Bv().Bv_NUTEK));
    for (int I = 0; I <= 9; ++I) f.Text(TEXT_AT(Bs().Bs_beskriv.at(I)));
    f.I(AT(Bv().Bv_NightFan.at(1)));
    f.I(AT(Bl().Bl_FreeCool.at(1)));
    f.I(AT(projectInput().SVEBY16));
    f.Text(TEXT_AT(projectInput().SVEBY16_SiteName));
    f.I(AT(projectInput().DistSTAR_Aktiv));
    f.I(AT(projectInput().SVEBY16_Generation));  // not 1-4: no climate folder is looked for
    for (int k = 0; k <= 3; ++k) f.Text(TEXT_AT(projectInput().Kv_ProjectSiteText.at(k)));
    f.PutI(4);  // a site number below 6 is taken as it stands
    f.Expect("Kv_ProjectSiteNr", 4.0, test::KeptCall<double()>([] { return projectInput().Kv_ProjectSiteNr; }));
    f.PutI(0), f.PutS(10.0f), f.PutS(10.0f);
    const double changed = f.D(AT(Pv().Pv_ChangeTime));
    f.Expect("Pv_SavedChangeTime", changed, test::KeptCall<double()>([] { return appState().Pv_SavedChangeTime; }));
    f.I(AT(Bv().Bv_NightOnlyLowFlow.at(1)));
    f.S(AT(Bv().Bv_CoolingDimTemp.at(1)));
    f.I(AT(Bv().Bv_ShadeSame));
    for (int I = 0; I <= 4; ++I) {
      f.S(AT(Bv().Bv_ShadeOnTemp(I, 0)));
      f.S(AT(Bv().Bv_ShadeOnTemp(I, 1)));
      f.S(AT(Bv().Bv_ShadeFaktorDir(I, 0)));
      f.S(AT(Bv().Bv_ShadeFaktorDir(I, 1)));
      f.S(AT(Bv().Bv_ShadeFaktorDiff(I, 0)));
      f.S(AT(Bv().Bv_ShadeFaktorDiff(I, 1)));
    }
    f.I(AT(Bv().Bv_Ene_Eff));
    f.I(AT(Bv().Bv_A_Sam));
    f.PutI(2);
    f.Expect("Bv_Antal_ExtraEl", 2.0, test::KeptCall<double()>([] { return Bv().Bv_Antal_ExtraEl; }));
    for (int I = 0; I <= 1; ++I) {
      f.Text(TEXT_AT(Bv().Bv_ExtraEl.at(I).Beskriv));
      f.S(AT(Bv().Bv_ExtraEl.at(I).Antal));
      f.S(AT(Bv().Bv_ExtraEl.at(I).Drifttid));
      f.I(AT(Bv().Bv_ExtraEl.at(I).typ));
      f.S(AT(Bv().Bv_ExtraEl.at(I).Data_1));
      f.S(AT(Bv().Bv_ExtraEl.at(I).Data_2));
      f.S(AT(Bv().Bv_ExtraEl.at(I).Data_3));
      f.S(AT(Bv().Bv_ExtraEl.at(I).Effekt));
    }
    // 187-235. The set temperatures of user day 1 also become its cooling set points.
    f.PutS(9932.0f);
    const Single set11 = f.S(AT(Lv().Lv_BörTemp(1, 1)));
    f.Expect("Lv_CoolSetTemp(1, 1)", static_cast<double>(set11),
             test::KeptCall<double()>([] { return Lv().Lv_CoolSetTemp(1, 1); }));
    const Single set12 = f.S(AT(Lv().Lv_BörTemp(1, 2)));
    f.Expect("Lv_CoolSetTemp(1, 2)", static_cast<double>(set12),
             test::KeptCall<double()>([] { return Lv().Lv_CoolSetTemp(1, 2); }));
    f.PutBytes(fan);
    f.I(AT(Bl().Bl_ACnight.at(1)));
    f.PutBytes(qvv);
    const auto dim = [] { return &Bv().EffDim; };
    f.I(AT(dim()->DiffDay));
    f.LaterI();  // DUT_Choise, given again in 203
    Table2x2(f, "EffDim.DUT_Eg", [=](int i, int j) { return dim()->DUT_Eg(i, j); });
    Table2x2(f, "EffDim.DUT_EgA", [=](int i, int j) { return dim()->DUT_EgA(i, j); });
    f.I(AT(dim()->DUT_Choise));
    Table2x2(f, "EffDim.DUTEff", [=](int i, int j) { return dim()->DUTEff(i, j); });
    f.I(AT(dim()->DUTEff_Choise));
    Table2x2(f, "EffDim.DUTEffA", [=](int i, int j) { return dim()->DUTEffA(i, j); });
    f.I(AT(dim()->Fixed));
    f.S(AT(dim()->I_Temp));
    f.I(AT(dim()->I_Temp_Bv));
    f.I(AT(dim()->Sort));
    f.I(AT(dim()->Temptyp));
    f.I(AT(dim()->TempType));
    f.S(AT(dim()->UA));
    f.I(AT(dim()->UA_Bv));
    f.LaterI();  // EUT_Choise, given again in 226
    Table2x2(f, "EffDim.EUT_Eg", [=](int i, int j) { return dim()->EUT_Eg(i, j); });
    f.I(AT(dim()->EUT_Choise));
    Table2x2(f, "EffDim.EUTEff", [=](int i, int j) { return dim()->EUTEff(i, j); });
    f.I(AT(dim()->EUTEff_Choise));
    Table2x2(f, "EffDim.EUTEffA", [=](int i, int j) { return dim()->EUTEffA(i, j); });
    // 236-238: the schedules of user day 1.
    int kept1 = 0;
    Schedules(f, 1, kept1);
    f.Expect("GS.L_Antal(1)", static_cast<double>(kept1), test::KeptCall<double()>([] { return popt().GS().L_Antal(1); }));
    // 239-250.
    f.PutS(kV);
    FlowTexts(f, 1);
    for (int k = 1; k <= 5; ++k) {
      f.S(AT(Lv().Lv_extrem(1, 0, k)));
      f.S(AT(Lv().Lv_extrem(1, 1, k)));
    }
    f.LaterI(), f.LaterI();  // Bv_FlowSort(2) and (1): the user-day-2 block sets both to 0
    f.I(AT(Bv().Bv_FlowSort.at(3)));
    f.I(AT(Bv().Bv_FlowSort.at(4)));
    f.I(AT(Bv().Bv_FlowSort.at(0)));
    f.I(AT(Bv().Bv_FlowSort.at(5)));
    for (int k : {1, 2})
      f.Expect("Bv_FlowSort(1..2)", 0.0, test::KeptCall<double()>([k] { return Bv().Bv_FlowSort.at(k); }));
    f.PutS(kV);
    // 251-313: cooling power, ports, the economy records, window opening, night cooling.
    f.I(AT(Bv().Bv_MaximeraCoolingPower.at(1)));
    f.S(AT(Bv().Bv_MaxCoolingPower.at(1)));
    for (int k = 0; k <= 3; ++k) {
      f.S(AT(Bv().Bv_PortArea.at(k)));
      f.S(AT(Bv().Bv_PortUVal.at(k)));
      f.I(AT(Bv().Bv_PortFlag.at(k)));
    }
    for (int i = 0; i <= 2; ++i) f.S(AT(Bv().KalkylInst.EnergyCost.at(i)));
    for (int i = 0; i <= 3; ++i) f.S(AT(Bv().KalkylInst.Energiprisökning.at(i)));
    f.S(AT(Bv().KalkylInst.kostnadt));
    f.S(AT(Bv().KalkylInst.InvestCost));
    f.S(AT(Bv().KalkylInst.Kalkylränta));
    f.S(AT(Bv().KalkylInst.Kalkylperiod));
    f.I(AT(Bv().KalkylInst.prisfix));
    f.I(AT(Bv().KalkylInst.Ökningsfix));
    f.I(AT(Bv().KalkylInst.rentfix));
    f.I(AT(Bv().KalkylInst.periodfix));
    f.Text(TEXT_AT(Bv().KalkylInst.Text));
    f.S(AT(Bv().RefKalkyl.värmemängd));
    f.S(AT(Bv().RefKalkyl.elmängd));
    f.S(AT(Bv().RefKalkyl.kylmängd));
    f.I(AT(Bv().RefKalkyl.Cool));
    for (int i = 0; i <= 2; ++i) f.S(AT(Bv().RefKalkyl.pris.at(i)));
    for (int i = 0; i <= 3; ++i) f.S(AT(Bv().RefKalkyl.ökning.at(i)));
    for (int i = 0; i <= 3; ++i) f.S(AT(Bv().RefKalkyl.Kost.at(i)));
    f.S(AT(Bv().RefKalkyl.Period));
    f.S(AT(Bv().RefKalkyl.Ränta));
    f.I(AT(Bv().RefKalkyl.prisfix));
    f.I(AT(Bv().RefKalkyl.Ökningsfix));
    f.I(AT(Bv().RefKalkyl.rentfix));
    f.I(AT(Bv().RefKalkyl.periodfix));
    f.Text(TEXT_AT(Bv().RefKalkyl.Text));
    f.I(AT(Bv().Fönsteröppningar.typ));
    f.S(AT(Bv().Fönsteröppningar.TempHigh));
    f.S(AT(Bv().Fönsteröppningar.TempLow));
    Table2x2(f, "Fönsteröppningar.Öppningsgr", [](int i, int j) { return Bv().Fönsteröppningar.Öppningsgr(i, j); });
    f.S(AT(Bv().AktivNattKyla.IndoorTempMin));
    f.I(AT(Bv().AktivNattKyla.IndoorTempMinSet));
    f.S(AT(Bv().AktivNattKyla.IndoorTempStart));
    f.I(AT(Bv().AktivNattKyla.IndoorTempStartSet));
    f.I(AT(Bv().AktivNattKyla.Lowtempaction));
    f.S(AT(Bv().AktivNattKyla.MaxInAirTemp));
    f.I(AT(Bv().AktivNattKyla.MaxInAirTempSet));
    f.S(AT(Bv().AktivNattKyla.MaxTempUte));
    f.S(AT(Bv().AktivNattKyla.MinInAirTemp));
    f.I(AT(Bv().AktivNattKyla.MinInAirTempSet));
    f.S(AT(Bv().AktivNattKyla.MinTempUte));
    f.S(AT(Bv().AktivNattKyla.UseCoolingset));
    f.PutS(kV);
    // 314-322. The leakage at 50 Pa is above the one of 109 (the counter grows): no question.
    for (int k = 4; k <= 8; ++k) f.S(AT(Bv().Bv_Roof.at(k)));
    f.S(AT(Bv().Bv_Leaking2));
    f.Text(TEXT_AT(Bs().Bs_beskriv.at(10)));
    for (int I = 0; I <= 10; ++I) f.I(AT(Bl().Bl_beskriv.at(I)));
    f.PutI(0);
    f.Expect("LvL_CoolCabinet", 0.0, test::KeptCall<double()>([] { return Lv().LvL_CoolCabinet; }));
    // 323-367: the block of a file without a cooling cabinet.
    for (int I = 1; I <= kRooms; ++I)
      for (int k = 0; k >= -1; --k)
        for (int b = 1; b <= 2; ++b)
          for (int a = 1; a <= 2; ++a) f.S(AT(Lv().Lv_Load.at(1, k, a, b, I)));
    f.PutS(kV);
    f.PutL(1), f.PutL(2), f.PutL(3);
    f.L(AT(Bl().BL_ArchFileUsed));
    f.L(AT(Bl().BL_GraphmenuStarted));
    f.PutS(kV);
    f.PutBytes(arch);
    f.PutS(kV);
    f.I(AT(popt().StaplesPropNrOfCol));
    for (int i = 1; i <= 12; ++i) {
      f.Text(TEXT_AT(CStr(ResultBars().GetStaplename(i))));
      f.Text(TEXT_AT(CStr(ResultBars().GetFilename(i))));
      for (int j = 1; j <= 12; ++j) f.S(AT(CSng(ResultBars().GetStoredData(i, j))));
    }
    f.PutS(kV);
    f.PutBytes(area);
    f.PutS(kV);
    f.PutBytes(supply);
    f.PutS(kV), f.PutS(kV);
    f.PutBytes(um);
    f.PutS(kV);
    f.PutI(1);  // the advanced system of user day 1: its frequency control follows its exponent
    f.Expect("Bv_UseAdvancedSystem(1)", 1.0, test::KeptCall<double()>([] { return Bv().Bv_UseAdvancedSystem.at(1); }));
    f.Expect("Bv_FreqContr(1)", 1.0, test::KeptCall<double()>([] { return Bv().Bv_FreqContr.at(1); }));
    f.S(AT(Bv().Bv_SFP_ZeroFlow.at(1)));
    f.S(AT(Bv().Bv_SFP_Exponent.at(1)));
    f.I(AT(Bv().Bv_SFP_ExponentType.at(1)));
    f.S(AT(Bv().Bv_Sfp_HygDay.at(1)));
    f.S(AT(Bv().Bv_SFP_HygNight.at(1)));
    f.S(AT(Bv().Bv_InAirProtected.at(1)));
    f.S(AT(Bv().Bv_HeatingPart_In.at(1)));
    f.S(AT(Bv().Bv_HeatingPart_Exhaust.at(1)));
    f.PutS(kV);
    f.PutText(""), f.PutI(0), f.PutText(""), f.PutI(0), f.PutI(0);
    f.PutS(kV);
    // 368-381: details, sun-load shifting (the file counts the season 0..1, the tables 1..2),
    // efficiency.
    for (int i = 1; i <= 6; ++i)
      for (int j = 0; j <= 6; ++j) f.S(AT(Bv().Bv_Details(1, i, j)));
    for (int k = 0; k <= 5; ++k) f.S(AT(Pv().Pv_SolLastFlyttning.at(k)));
    for (int u = 1; u <= 2; ++u)
      for (int s = 0; s <= 5; ++s) {
        for (int t = 0; t <= 2; ++t) f.S(AT(Pv().Pv_SolLastFlyttningFacN.at(u, s, t)));
        for (int g = 0; g <= 3; ++g) {
          f.S(AT(Pv().Pv_SolLastFlyttningFac.at(u, s, 1, g)));
          f.S(AT(Pv().Pv_SolLastFlyttningFac.at(u, s, 2, g)));
          for (int h = 0; h <= 9; ++h) {
            f.I(AT(Pv().Pv_SolLastFlyttningFacLat.at(u, s, 1, g, h)));
            f.I(AT(Pv().Pv_SolLastFlyttningFacLat.at(u, s, 2, g, h)));
          }
        }
      }
    f.B(AT(Bv().Bv_DiffrentInAirTemp(0, 1)));
    f.S(AT(Bv().Bv_DiffrentInAirTempValue.at(1)));
    for (int j = 1; j <= 4; ++j) {
      f.S(AT(Bv().Bv_VerkningsgradVariabel(1, 0, j)));
      f.S(AT(Bv().Bv_VerkningsgradVariabel(1, 1, j)));
    }
    f.S(AT(Bv().Bv_VerkningsgradVariUse(1, 1)));
    f.LaterS();
    f.S(AT(Bv().Bv_VerkningsgradLimit.at(1)));
    // 382-390: the day types (user day 2 in use), the horizons, the special supply-air settings
    // of user day 1 (a flag other than 0 or 1 reads as 1).
    f.PutI(1);
    f.Expect("Bl_TwoZone (USERDAY)", 1.0, test::KeptCall<double()>([] { return Bl().Bl_TwoZone; }));
    f.Expect("Bl_TwoUserDays", 1.0, test::KeptCall<double()>([] { return runTables().Bl_TwoUserDays ? 1.0 : 0.0; }));
    f.PutI(0);
    f.Expect("HVACDAY", 0.0, test::KeptCall<double()>([] { return Bl().HVACDAY; }));
    f.PutS(kV);
    f.PutBytes(horizon);
    f.PutS(kV);
    f.PutBytes(horizon);
    f.PutS(kV);
    const Integer special[4] = {1, 0, 7, 1};
    for (int j = 1; j <= 4; ++j) {
      f.PutI(special[j - 1]);
      f.Expect("Bv_SpecialInairI(1, j)", special[j - 1] == 0 ? 0.0 : 1.0,
               test::KeptCall<double()>([j] { return Bv().Bv_SpecialInairI(1, j); }));
    }
    for (int j = 0; j <= 12; ++j) f.S(AT(Bv().Bv_SpecialInairV(1, j)));
    // 391-485: the user-day-2 block.
    f.S(AT(Lv().Lv_MinTillatenTemp(2, 1)));
    f.S(AT(Lv().Lv_MaxTillatenTemp(2, 1)));
    f.LaterS();  // Lv_BörTemp(2, 1), given again in 452
    f.S(AT(Lv().Lv_MinTillatenTemp(2, 2)));
    f.S(AT(Lv().Lv_MaxTillatenTemp(2, 2)));
    f.LaterS();  // Lv_BörTemp(2, 2), given again in 453
    f.I(AT(Bl().Bl_UserFlowSel.at(2)));
    f.PutI(2);
    f.Expect("Bv_Systemval(2)", 2.0, test::KeptCall<double()>([] { return Bv().Bv_Systemval.at(2); }));
    f.S(AT(Bv().Bv_Verkningsgrad.at(2)));
    f.S(AT(Bv().Bv_SupplyAirTemp_low.at(2)));
    f.S(AT(Bv().Bv_SupplyAirTemp_high.at(2)));
    f.LaterS();
    f.S(AT(Bv().Bv_MinFlow(2, 1)));
    f.LaterS();
    f.I(AT(Bl().Bl_TwoFlow.at(2)));
    f.S(AT(Bv().Bv_SupplyAirFlow_Dim.at(2)));
    f.S(AT(Bv().Bv_DFlowBreak(2, 0)));
    f.S(AT(Bv().Bv_DFlowBreak(2, 1)));
    f.S(AT(Bv().Bv_Max_int_Belastning.at(2)));
    f.S(AT(Bv().Bv_UteTempMax_inblås.at(2)));
    f.S(AT(Bv().Bv_UteTempMin_inblås.at(2)));
    f.LaterS(), f.LaterS();
    f.I(AT(Bv().Bv_HFlowNSort));
    f.LaterI();
    f.I(AT(Bv().Bv_HFlowDSort));
    f.PutS(9998.0f);
    f.I(AT(Bv().Bv_CoolRegen.at(2)));
    const Single fans2 = f.NextSingle();
    f.PutS(fans2);
    // The hygiene fan powers of user day 2 follow its fan count, whatever 469-470 hold.
    for (auto get : {+[] { return static_cast<double>(Bv().Bv_Fantal.at(2)); },
                     +[] { return static_cast<double>(Bv().Bv_Sfp_HygDay.at(2)); },
                     +[] { return static_cast<double>(Bv().Bv_SFP_HygNight.at(2)); }})
      f.Expect("Bv_Fantal(2) and the hygiene fan powers of user day 2", static_cast<double>(fans2),
               test::KeptCall<double()>(get));
    f.LaterI();  // Bv_FreqContr(2): the fan-control tail gives it (592)
    f.I(AT(Bl().Bl_AC.at(2)));
    f.PutS(9998.0f);
    f.S(AT(Bl().Bl_ForcedNightCool.at(2)));  // kept: system 2 is not system 3
    f.S(AT(Bv().Bv_ForcedNightCool_ON.at(2)));
    f.S(AT(Bv().Bv_ForcedNightCool_OFF.at(2)));
    f.S(AT(Bv().Bv_CoolFactor.at(2)));
    f.S(AT(Bv().Bv_FreeCoolTemp.at(2)));
    f.PutS(9998.0f);
    f.I(AT(Lv().Ll_diff_area_m2));
    f.PutS(static_cast<Single>(kRooms));
    f.Expect("Ll_Max_rumstyper", static_cast<double>(kRooms), test::KeptCall<double()>([] { return Lv().Ll_Max_rumstyper; }));
    RoomTypes(f, 2);
    f.PutS(9999.0f);
    f.I(AT(Pv().Pv_BrytPunkt.at(2)));
    f.I(AT(Bv().Bv_NightFan.at(2)));
    f.I(AT(Bl().Bl_FreeCool.at(2)));
    f.I(AT(Bv().Bv_NightOnlyLowFlow.at(2)));
    f.S(AT(Bv().Bv_CoolingDimTemp.at(2)));
    const Single set21 = f.S(AT(Lv().Lv_BörTemp(2, 1)));
    f.Expect("Lv_CoolSetTemp(2, 1)", static_cast<double>(set21),
             test::KeptCall<double()>([] { return Lv().Lv_CoolSetTemp(2, 1); }));
    const Single set22 = f.S(AT(Lv().Lv_BörTemp(2, 2)));
    f.Expect("Lv_CoolSetTemp(2, 2)", static_cast<double>(set22),
             test::KeptCall<double()>([] { return Lv().Lv_CoolSetTemp(2, 2); }));
    f.PutBytes(fan);
    f.I(AT(Bl().Bl_ACnight.at(2)));
    int kept2 = 0;
    Schedules(f, 2, kept2);
    f.PutS(kV);
    FlowTexts(f, 2);
    for (int k = 1; k <= 5; ++k) {
      f.S(AT(Lv().Lv_extrem(2, 0, k)));
      f.S(AT(Lv().Lv_extrem(2, 1, k)));
    }
    f.I(AT(Bv().Bv_MaximeraCoolingPower.at(2)));
    f.S(AT(Bv().Bv_MaxCoolingPower.at(2)));
    f.S(AT(Bv().Bv_SFP_ZeroFlow.at(2)));
    f.S(AT(Bv().Bv_SFP_Exponent.at(2)));
    f.I(AT(Bv().Bv_SFP_ExponentType.at(2)));
    f.LaterS(), f.LaterS();
    f.S(AT(Bv().Bv_InAirProtected.at(2)));
    f.S(AT(Bv().Bv_HeatingPart_In.at(2)));
    f.S(AT(Bv().Bv_HeatingPart_Exhaust.at(2)));
    f.PutS(kV);
    for (int i = 1; i <= 6; ++i)
      for (int j = 0; j <= 6; ++j) f.S(AT(Bv().Bv_Details(2, i, j)));
    f.B(AT(Bv().Bv_DiffrentInAirTemp(0, 2)));
    f.S(AT(Bv().Bv_DiffrentInAirTempValue.at(2)));
    for (int j = 1; j <= 4; ++j) {
      f.S(AT(Bv().Bv_VerkningsgradVariabel(2, 0, j)));
      f.S(AT(Bv().Bv_VerkningsgradVariabel(2, 1, j)));
    }
    f.S(AT(Bv().Bv_VerkningsgradVariUse(2, 1)));
    f.LaterS();
    f.S(AT(Bv().Bv_VerkningsgradLimit.at(2)));
    for (int j = 1; j <= 4; ++j) f.I(AT(Bv().Bv_SpecialInairI(2, j)));
    for (int j = 0; j <= 12; ++j) f.S(AT(Bv().Bv_SpecialInairV(2, j)));
    f.PutS(kV);
    // 486-501. A number of floors above 0 reads as 1.
    f.PutI(2010);
    f.PutI(f.NextInteger());
    f.Expect("Bv_NrFloor", 1.0, test::KeptCall<double()>([] { return Bv().Bv_NrFloor; }));
    for (int j = 0; j <= 4; ++j) f.S(AT(Bv().Bv_ShadeStandard.at(j)));
    // The working days of the two user days make a week: six and one.
    for (int t = 0; t <= 3; ++t) {
      if (t == 1 || t == 2) {
        const Single days = t == 1 ? 6.0f : 1.0f;
        f.PutS(days);
        f.Expect("Lv_DaysPerWeek", static_cast<double>(days), test::KeptCall<double()>([t] {
                   return static_cast<double>(Lv().Lv_DaysPerWeek.at(t));
                 }));
      } else {
        f.S(AT(Lv().Lv_DaysPerWeek.at(t)));
      }
      for (int j = 0; j <= 3; ++j) f.I(AT(Bv().BV_PartStatus(t, j)));
    }
    f.S(AT(Bv().Bv_FreeSolarHeat));
    f.S(AT(Bv().Bv_FreePersonalHeat));
    f.PutI(0), f.PutI(0);
    f.S(AT(Lv().Lv_MinTillatenTemp(1, 1)));
    f.S(AT(Lv().Lv_MinTillatenTemp(1, 2)));
    f.S(AT(Lv().Lv_MaxTillatenTemp(1, 1)));
    f.S(AT(Lv().Lv_MaxTillatenTemp(1, 2)));
    for (int k = 0; k <= 2; ++k) f.LaterS();  // Bv_SFP_SV(1, k), given again in 587-589
    // 502-529. Regulation memory (its sixth value is no zone number: the zone stays), the
    // settings added in 201004-201010; the month tables of 521-524 come again in 531-536
    // (controls 1-10 and every factor), controls 11-20 only here.
    for (int j = 1; j <= 15; ++j) f.S(AT(Bv().BBRMinne.at(j)));
    f.S(AT(Bv().BBR_Part.at(0)));
    f.S(AT(Bv().BBR_Part.at(1)));
    for (int j = 0; j <= 2; ++j) f.I(AT(Bv().BBR_Text.at(j)));
    f.LaterI(), f.LaterI();
    f.I(AT(Bv().Bv_PersonVariated));
    f.S(AT(Bv().Bv_BaseFloor_AirInfluence));
    for (int u = 1; u <= 2; ++u) {
      for (int d = 2; d <= 4; ++d) f.S(AT(Bv().Bv_VerkningsgradVariUse(u, d)));
      f.I(AT(Bv().Bv_VerkningsgradFull.at(u)));
    }
    f.I(AT(MonthDistrub().MonthDistrub_Site));
    for (int j = 1; j <= 20; ++j) {
      if (j <= 10)
        f.LaterI();
      else
        f.I(AT(MonthDistrub().MonthDistrub_Control.at(j)));
    }
    for (int k = 1; k <= 10; ++k)
      for (int m = 1; m <= 12; ++m) f.LaterS(), f.LaterS(), f.LaterS();
    f.I(AT(Bv().Bv_HeavySelect));
    f.I(AT(Bv().Bv_HeavySelectValue));
    for (int u = 1; u <= 2; ++u)
      for (int d = 5; d <= 10; ++d) {
        f.S(AT(Bv().Bv_VerkningsgradVariUse(u, d)));
        f.S(AT(Bv().Bv_VerkningsgradVariabel(u, 0, d)));
        f.S(AT(Bv().Bv_VerkningsgradVariabel(u, 1, d)));
      }
    // 530-541.
    f.PutS(3434.0f);
    for (int c = 0; c <= 10; ++c) {
      f.I(AT(MonthDistrub().MonthDistrub_Control.at(c)));
      for (int b = 0; b <= 12; ++b) {
        f.S(AT(MonthDistrub().DaysOnMonth(c, b)));
        f.S(AT(MonthDistrub().MonthDistrub_Factors(c, b)));
        f.S(AT(MonthDistrub().MonthDistrub_FactorsInd(0, c, b)));
        f.S(AT(MonthDistrub().MonthDistrub_FactorsInd(1, c, b)));
        f.S(AT(MonthDistrub().MonthPart_Factors(c, b)));
      }
    }
    f.PutBytes("MEAS");
    for (int I = 1; I <= kRooms; ++I)
      for (int b = 1; b <= 2; ++b)
        for (int a = 1; a <= 2; ++a) {
          f.S(AT(Lv().Lv_Load.at(1, 5, a, b, I)));
          f.S(AT(Lv().Lv_Load.at(2, 5, a, b, I)));
        }
    f.I(AT(Lv().Lv_PersonAntal));
    for (int k = 0; k <= 25; ++k) f.I(AT(Bv().Bv_Byggnad_Typ.at(k)));
    // 542-551. Notes mode 1 would name a file; another mode keeps the text, whose stored line
    // breaks come back as CR LF.
    f.PutBytes(hotWaterRecord);
    f.PutS(kV);
    f.B(AT(Bv().Bv_DiffrentInAirTemp(1, 1)));
    f.B(AT(Bv().Bv_DiffrentInAirTemp(1, 2)));
    f.S(AT(Lv().Lv_PersonVärmeValue));
    f.I(AT(Bv().Bv_NoteMode));
    f.PutText("rad ett</br>rad tva");
    f.Expect("Bs_Note", std::string("rad ett\r\nrad tva"), test::KeptCall<std::string()>([] { return Bs().Bs_Note; }));
    f.I(AT(Bv().bv_Korr_officiell));
    f.S(AT(Bv().bv_Korr_officiell_value));
    f.I(AT(Bv().bv_Korr_officiell_nr));
    // 552-583.
    f.PutBytes(shield);
    f.PutBytes("FEBY");
    f.PutBytes(names);
    for (int k = -1; k <= 12; ++k) {
      f.I(AT(popt().LagerMaterial(k).nr));
      f.S(AT(popt().LagerMaterial(k).Tjocklek));
      f.B(AT(popt().LagerMaterial(k).Editerad), 1);
      f.B(AT(popt().LagerMaterial(k).Exist), 1);
    }
    f.I(AT(Bv().LeakTestInput.Stored));
    for (int i = 0; i <= 10; ++i) {
      f.Text(TEXT_AT(Bv().LeakTestInput.Text.at(i)));
      f.S(AT(Bv().LeakTestInput.Value.at(i)));
      f.I(AT(Bv().LeakTestInput.Choice.at(i)));
    }
    f.PutBytes("BBR!");
    f.I(AT(Bv().Bv_LossisSet));
    // I, j, k, m from 1 to 2, 2, 2, 4, m fastest in the file; the table keeps I fastest.
    for (int I = 1; I <= 2; ++I)
      for (int j = 1; j <= 2; ++j)
        for (int k = 1; k <= 2; ++k)
          for (int m = 1; m <= 4; ++m) f.S(AT(Bv().Bv_LossisFactor.at(LossisIndex(I, j, k, m))));
    f.I(AT(Bv().Bv_LossisChoice1));
    f.I(AT(Bv().Bv_LossisChoice2));
    f.I(AT(Bv().Bv_LossisChoice3));
    f.I(AT(Pv().Pv_SetIndataFlag1));
    f.I(AT(Pv().Pv_SetIndataFlag2));
    for (int I = 0; I <= 6; ++I) f.S(AT(Pv().Pv_SetIndataValue.at(I)));
    f.S(AT(Pv().Pv_SetIndataLimit));
    for (int k = 0; k <= 2; ++k) f.I(AT(Pv().Pv_SetIndataChoice.at(k)));
    f.I(AT(projectInput().Kv_SunEdited));
    f.PutBytes("PEF!");
    f.I(AT(Pv().Pv_VentValFlag.at(0)));
    f.I(AT(Pv().Pv_VentValFlag.at(1)));
    f.I(AT(Lv().Bv_VVC_Split));
    f.S(AT(Lv().Bv_VVC_Loss));
    f.S(AT(Lv().Bv_VVC_HotWater));
    f.I(AT(Bl().Bl_FloorInEnvelope));
    // 584-596: the fan-control settings of both user days. User day 2 runs no advanced system
    // (any value but 1), so its frequency control is its second control type.
    f.I(AT(Bv().Bv_SFP_SVType(1, 0)));
    f.I(AT(Bv().Bv_SFP_SVType(1, 1)));
    f.I(AT(Bv().Bv_SFP_SVType(1, 2)));
    for (int k = 0; k <= 2; ++k) f.S(AT(Bv().Bv_SFP_SV(1, k)));
    f.I(AT(Bv().Bv_UseAdvancedSystem.at(2)));
    f.I(AT(Bv().Bv_SFP_SVType(2, 0)));
    const Integer control2 = f.NextInteger();
    f.PutI(control2);
    for (auto get : {+[] { return static_cast<double>(Bv().Bv_SFP_SVType(2, 1)); },
                     +[] { return static_cast<double>(Bv().Bv_FreqContr.at(2)); }})
      f.Expect("Bv_SFP_SVType(2, 1) and Bv_FreqContr(2)", static_cast<double>(control2), test::KeptCall<double()>(get));
    f.I(AT(Bv().Bv_SFP_SVType(2, 2)));
    for (int k = 0; k <= 2; ++k) f.S(AT(Bv().Bv_SFP_SV(2, k)));
    // 597-601: the control values that end the file.
    for (int I = 1; I <= 2; ++I) {
      f.S(AT(Bv().Bv_CtrlValue1.at(I)));
      f.S(AT(Bv().Bv_CtrlValue2.at(I)));
      f.I(AT(Bv().Bv_CtrlType.at(I)));
      f.S(AT(Bv().Bv_CtrlValue3.at(I)));
      f.S(AT(Bv().Bv_CtrlValue4.at(I)));
    }
    return f.bytes();
  }

  std::function<void(Integer)> siteFactors_;
  std::function<Single(const std::string&, Integer, Single, Single, const std::string&)> flows_;
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  ScriptedDialogs dialogs_;
  ScopedCommonDialogs dialogsScope_{dialogs_};
};

TEST_F(EveryFieldTest, EveryFieldOfTheCurrentFormatReachesItsOwnVariable) {
  EveryFieldLayout f;
  const std::string bytes = Build(f);
  ASSERT_EQ(Read(bytes), 0);
  EXPECT_TRUE(boxes_.Records().empty());
  EXPECT_FALSE(appState().Pl_InputChanged);
  int wrong = 0;
  for (const auto& e : f.expectations()) {
    const FieldValue actual = e.actual();
    if (actual == e.value) continue;
    ++wrong;
    if (const double* want = std::get_if<double>(&e.value))
      ADD_FAILURE() << e.name << ": expected " << *want << ", read "
                    << (std::holds_alternative<double>(actual) ? std::to_string(std::get<double>(actual)) : "a text");
    else
      ADD_FAILURE() << e.name << ": expected \"" << std::get<std::string>(e.value) << "\", read \""
                    << (std::holds_alternative<std::string>(actual) ? std::get<std::string>(actual) : "a number") << "\"";
  }
  EXPECT_EQ(wrong, 0);
  // Every variable field of the format is checked once, or through the later field that
  // replaces it; the records of other objects have tests of their own.
  EXPECT_GT(f.expectations().size(), 2500u);
  RecordProperty("checked", static_cast<int>(f.expectations().size()));
  RecordProperty("overwritten", f.overwritten());
}

}  // namespace
}  // namespace qn7
