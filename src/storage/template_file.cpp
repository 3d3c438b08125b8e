#include "storage/template_file.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>
#include <system_error>

#include "common/app_state.h"
#include "common/coded_byte_string.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/climate/sveby16_data_class.h"
#include "model/geometry/omgivning.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/hot_water_design_power.h"
#include "model/loads/qvv_class.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/pe_faktorer_class.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/binary_primitives.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/refused_file_text.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/change_stamp.h"
#include "storage/field_io.h"
#include "storage/project_copy.h"
#include "storage/project_file_extension.h"
#include "storage/project_file_fields.h"
#include "storage/project_save.h"
#include "storage/storage_links.h"
#include "storage/system_file_io.h"
#include "storage/type_buildings.h"

namespace qn7 {

namespace {

constexpr const char* kTemplateHeader = "QN7 Arch Version 1";
constexpr Single kArchVersion = 201800.0f;
constexpr Single kNoNewBlockVersion = 199900.0f;   // up to here no cooling, fan and hot-water block
constexpr Single kNoExtremeVersion = 200001.0f;    // up to here no extreme loads
constexpr Single kSingleFlowSettingVersion = 200599.0f;  // up to here one flow setting, not six units
constexpr Single kSiteTextVersion = 200201.0f;     // from here site texts, day share and economy
constexpr Single kSiteMarker = 9999.0f;
// "Kan ej tolka detta som en mallfil!" in the interface's language, before the file's path.
constexpr Integer kUnreadableTemplateText = 9824;
// "Projektet sparades inte: en beräknad siffra är inget ändligt tal. Filen på disken är som den var."
constexpr Integer kNotFiniteTemplateText = 9696;
// BBR_Class::Byggnads_Index: 0 one-family house, 1 multi-dwelling building, 2 premises.
constexpr Integer kMultiDwellingBuilding = 1;
constexpr Integer kPremises = 2;
constexpr Integer kLastCategory = kPremises;
// A template holds one user day, written from and read into the first, the one every run
// calculates.
constexpr Integer kTemplateUserDay = 1;

std::string Text(Integer number) { return popt().Language().Strings(number); }

// How the template carries a section marker: the writer writes it; the reader compares it and
// on a difference only shows the message (with the value read when `withValue`) and reads on.
struct MarkerCheck {
  Single value;
  Integer textNumber;
  bool withValue;
};

struct TemplateWriter : FieldPuts {
  static constexpr bool Writing() { return true; }
  static constexpr Single Version() { return project_file::kVersionMark; }
  static constexpr Single VersionMark() { return project_file::kVersionMark; }
  static constexpr Single TemplateVersion() { return project_file::kVersionMark; }
  static constexpr bool FirstPass() { return true; }
  void Mark(Single m) const { Put(fileNumber, m); }
  void Marker(const MarkerCheck& m) const { Put(fileNumber, m.value); }
  template <class T>
  void Const(const T& v) const {
    (*this)(v);
  }
  template <class Fn>
  void Record(const Fn& fn) const {
    fn(fileNumber, true);
  }
};

struct TemplateReader : FieldGets {
  Single version;
  TemplateProgramValues& program;
  bool firstPass = true;
  // The notices of a pass wait for its end marker: a pass read from the wrong place meets
  // markers of raw bytes, and its notices would tell the user nothing but noise.
  struct Notice {
    std::string text;
    int buttons;
    std::string title;
  };
  mutable std::vector<Notice> notices{};
  void Tell(std::string text, int buttons = vbOKOnly, std::string title = {}) const {
    notices.push_back({std::move(text), buttons, std::move(title)});
  }
  void ShowNotices() const {
    for (const Notice& n : notices) MsgBox(n.text, n.buttons, n.title);
    notices.clear();
  }

  static constexpr bool Writing() { return false; }
  // The project-file walks shared with the template take its fields in their current form
  // (16-bit texts, every group present); the template's own version gates its own blocks.
  static constexpr Single Version() { return project_file::kVersionMark; }
  static constexpr Single VersionMark() { return project_file::kVersionMark; }
  Single TemplateVersion() const { return version; }
  bool FirstPass() const { return firstPass; }
  void Mark(Single) const { Marker({0.0f, 0, false}); }
  void Marker(const MarkerCheck& m) const {
    Single read = 0.0f;
    Get(fileNumber, read);
    if (read != m.value && m.textNumber != 0) Tell(Text(m.textNumber) + (m.withValue ? CStr(read) : std::string()));
  }
  // A value no variable takes: a measure there fails nothing when it is not finite.
  template <class T>
  void Const(const T&) const {
    T scratch{};
    if constexpr (std::is_floating_point_v<T>)
      Get(fileNumber, scratch);
    else
      (*this)(scratch);
  }
  template <class Fn>
  void Record(const Fn& fn) const {
    fn(fileNumber, false);
  }
};

// Walls, windows, shading flags, roof, base and floor (the project file's fields 3 to 59).
template <class Io>
void EnvelopeSegment(Io& io) {
  auto& bv = Bv();
  auto& bl = Bl();
  for (int k = 0; k <= 1; ++k) {
    for (int d = 0; d <= 3; ++d) io(bv.Bv_Wall(d, k));
    io(bl.Bl_Wall.at(k));
  }
  for (int k = 2; k <= 3; ++k)
    for (int d = 0; d <= 3; ++d) io(bv.Bv_Wall(d, k));
  io(bl.Bl_Wall.at(2));
  for (int k = 0; k <= 3; ++k) {
    for (int d = 0; d <= 3; ++d) io(bv.Bv_Window(d, k));
    if (k < 3) io(bl.Bl_Window.at(k));
  }
  for (int k = 0; k <= 3; ++k) io(bl.Bl_Avskuggning.at(k));
  for (int k = 0; k <= 3; ++k) io(bv.Bv_Roof.at(k));
  for (int k = 0; k <= 4; ++k) io(bv.Bv_Base.at(k));
  for (int k = 0; k <= 4; ++k) io(bv.Bv_Floor.at(k));
  io(Lv().Lv_FlyttTemp);
}

// Temperature limits, building totals and the ventilation of user day u, up to the flow units
// (fields 60 to 100, the flow units as the whole array).
template <class Io>
void BuildingSegment(Io& io, int u) {
  auto& bv = Bv();
  auto& bl = Bl();
  auto& lv = Lv();
  auto& pv = Pv();
  io(lv.Lv_MinTillatenTemp(u, 1)), io(lv.Lv_MinTillatenTemp(u, 2));
  io(lv.Lv_MaxTillatenTemp(u, 1)), io(lv.Lv_MaxTillatenTemp(u, 2));
  io.Const(std::string());
  io(bl.SOLBELASTNING);
  io(bv.Bv_Totalyta);
  io(Omgivning().ByggnadsVinkel);
  io(bl.Bl_Vind);
  io(bv.Bv_TotalOmgivningsyta);
  io.Const(bv.Bv_Totalyta);
  if constexpr (!Io::Writing()) {
    if (bv.Bv_Totalyta == 0.0f) {
      io.Tell(Text(1259), vbInformation, Text(1260));
      bv.Bv_Totalyta = 1.0f;
    }
  }
  io(bl.Bl_BaseArea);
  for (int k = 0; k <= 4; ++k) io(pv.Pl_stdkomp.at(k));
  io(bl.Bl_UserFlowSel.at(u));
  io(bv.Bv_Systemval.at(u));
  io(bv.Bv_Verkningsgrad.at(u));
  io(bv.Bv_SupplyAirTemp_low.at(u)), io(bv.Bv_SupplyAirTemp_high.at(u));
  io(bv.Bv_MinFlow(u, 0)), io(bv.Bv_MinFlow(u, 1));
  io(bv.Bv_SupplyAirFlow_Max.at(u));
  io(lv.Lv_MaxStoreEffekt);
  io(pv.Pl_NoSimp), io(pv.Pv_SimpVal);
  io(bl.Bl_TwoFlow.at(u));
  io(bv.Bv_SupplyAirFlow_Dim.at(u));
  io(bv.Bv_DFlowBreak(u, 0)), io(bv.Bv_DFlowBreak(u, 1));
  io(bv.Bv_Max_int_Belastning.at(u));
  io(projectInput().Kv_MarkReflektion);
  io(bv.Bv_UteTempMax_inblås.at(u)), io(bv.Bv_UteTempMin_inblås.at(u));
  io(bv.Bv_HygienFlow(u, 1)), io(bv.Bv_HygienFlow(u, 2));
  io(bv.Bv_FlowSort.at(2)), io(bv.Bv_FlowSort.at(1));
  for (int k = 0; k <= 5; ++k) io(bv.Bv_FlowSort.at(k));
}

// Cooling, material and option values, the room types with their loads, internal shading
// (fields 101 to 150) and the night fan and free cooling of user day u.
template <class Io>
void LoadsSegment(Io& io, int u) {
  auto& bv = Bv();
  auto& bl = Bl();
  auto& lv = Lv();
  io(bv.Bv_CoolRegen.at(u)), io(bv.Bv_Fantal.at(u)), io(bv.Bv_FreqContr.at(u));
  io(bv.Bv_Wallalfa), io(bv.Bv_Flooralfa), io(bv.Bv_Roofalfa), io(bv.Bv_Basealfa);
  io(bl.Bl_AC.at(u));
  io(bv.Bv_Leaking), io(bv.Bv_Leakfakt);
  io(bv.Bv_Walldeep), io(bv.Bv_Wallsunheat), io(bv.Bv_Roofdeep), io(bv.Bv_Roofsunheat);
  io(bl.Bl_CoolLimit);
  io(bl.Bl_ForcedNightCool.at(u));
  io(bv.Bv_ForcedNightCool_ON.at(u)), io(bv.Bv_ForcedNightCool_OFF.at(u));
  if constexpr (Io::Writing()) {
    for (int k = 0; k <= 5; ++k) io(popt().Partdesk(k));
  } else {
    if (bv.Bv_Systemval.at(u) == 3) bl.Bl_ForcedNightCool.at(u) = 0.0f;
    for (Integer& k : io.program.partdesk) io(k);
  }
  io(bv.Bv_CoolFactor.at(u)), io(bv.Bv_FreeCoolTemp.at(u));
  io(bv.Bv_VOLYM);
  io(bl.Bl_VolChange);
  io.Marker({project_file::kLoadsMark, 1264, true});
  io(lv.Ll_diff_area_m2);
  io(lv.Ll_Max_rumstyper);
  const int n = project_file::RoomTypeCount();
  for (int I = 1; I <= n; ++I) project_file::RoomTypeGroup(io, u, I);
  io.Marker({project_file::kLoadsEndMark, 1265, true});
  io(lv.Lv_InternalShade);
  io(Pv().Pv_BrytPunkt.at(u));
  io(bv.Bv_NUTEK);
  io(bv.Bv_NightFan.at(u));
  io(bl.Bl_FreeCool.at(u));
}

// The climate identity: written from the loaded climate, read into the project's site.
template <class Io>
void ClimateSegment(Io& io) {
  if constexpr (Io::Writing()) {
    const SiteOfFile site = SiteToWrite();
    io.Const(std::to_string(site.number));
    for (int k = 0; k < 3; ++k) io.Const(site.name);
    io.Const(static_cast<Integer>(site.number <= 6 ? site.number : 6));
  } else {
    ProjectInput& in = projectInput();
    Integer site = 0;
    if (io.TemplateVersion() >= kSiteTextVersion) {
      for (int k = 0; k <= 3; ++k) io(in.Kv_ProjectSiteText.at(k));
      io(site);
      // The short number stops at 6; above 5 the full number is the one in the first text.
      in.Kv_ProjectSiteNr = site > 5 ? CLng(NumValue(in.Kv_ProjectSiteText.at(0))) : site;
    } else {
      io(site);
      in.Kv_ProjectSiteNr = site;
    }
  }
  io.Const(Integer{0});
  io.Const(kSiteMarker), io.Const(kSiteMarker);
}

// The change stamp, night flow, cooling sizing temperature, solar shading of the first pass and
// the extra electrical loads (their end marker follows in the next block).
template <class Io>
void ShadingSegment(Io& io, int u) {
  auto& bv = Bv();
  io(Pv().Pv_ChangeTime);
  io(bv.Bv_NightOnlyLowFlow.at(u));
  io(bv.Bv_CoolingDimTemp.at(u));
  io(bv.Bv_ShadeOnTemp(0, 0)), io(bv.Bv_ShadeOnTemp(0, 1));
  io(bv.Bv_ShadeFaktorDir(0, 0)), io(bv.Bv_ShadeFaktorDir(0, 1));
  io(bv.Bv_ShadeFaktorDiff(0, 0)), io(bv.Bv_ShadeFaktorDiff(0, 1));
  io(bv.Bv_Ene_Eff);
  io(bv.Bv_A_Sam);
  io(bv.Bv_Antal_ExtraEl);
  const int extra = project_file::ExtraElCount();
  for (int I = 0; I < extra; ++I) {
    ExtraElRecord& e = bv.Bv_ExtraEl.at(I);
    io(e.Beskriv), io(e.Antal), io(e.Drifttid), io(e.typ);
    io(e.Data_1), io(e.Data_2), io(e.Data_3), io(e.Effekt);
  }
}

// The hot-water use record up to and including its day share (which older templates lack).
template <class Io>
void HotWaterSegment(Io& io) {
  QVV_Class& q = QVV();
  for (int k = 0; k <= 2; ++k) {
    if constexpr (Io::Writing()) {
      io.Const(q.Eff(k)), io.Const(q.Ene(k));
    } else {
      Single eff = 0.0f, ene = 0.0f;
      io(eff), io(ene);
      q.SetEff(k, eff), q.SetEne(k, ene);
    }
  }
  io(q.Utnytj), io(q.Utnytj), io(q.a), io(q.Area);
  io(q.AreaC), io(q.DimMode), io(q.DimType);
  io(q.Fi), io(q.gm), io(q.Lägenh);
  io(q.Lägenhc);
  io(q.Normfl);
  io(q.Normflc);
  io(q.Normflper), io(q.Qm);
  io(q.QtvvPowc);
  io(q.racp), io(q.sannofl);
  io(q.sannoflc);
  io(q.YtaPerlagenh), io(q.TempKallvatten), io(q.TempVarmvatten), io(q.SecV3);
  io(q.sorv), io(q.Tvvenergic), io(q.QVV_Type);
  io(q.Utnytj);
  io(q.Utnytjc);
  if (io.TemplateVersion() >= kSiteTextVersion)
    io(q.ford);
  else
    q.ford = 41.67f;
}

// Cooling set temperatures, the fan detail, night air conditioning, hot water and power sizing.
template <class Io>
void CoolingAndHotWaterSegment(Io& io, int u) {
  auto& bl = Bl();
  auto& lv = Lv();
  io.Marker({project_file::kExtraElEndMark, 1272, false});
  io(lv.Lv_BörTemp(u, 1)), io(lv.Lv_BörTemp(u, 2));
  if constexpr (!Io::Writing()) {
    lv.Lv_CoolSetTemp(u, 1) = lv.Lv_BörTemp(u, 1);
    lv.Lv_CoolSetTemp(u, 2) = lv.Lv_BörTemp(u, 2);
  }
  io.Record([&](int fn, bool writing) {
    if (writing)
      bl.Bl_DetaljFan.at(u).PutToFile(fn, project_file::kVersionMark);
    else
      bl.Bl_DetaljFan.at(u).GetFromFile(fn, io.TemplateVersion());
  });
  io(bl.Bl_ACnight.at(u));
  HotWaterSegment(io);
  project_file::EffDimFields(io);
}

// What a template without the cooling and hot-water block leaves: the cooling follows the
// highest allowed temperature, no fan detail, no hot-water use.
void DefaultsWithoutCoolingBlock(int u) {
  auto& lv = Lv();
  lv.Lv_BörTemp(u, 1) = lv.Lv_MaxTillatenTemp(u, 1);
  lv.Lv_BörTemp(u, 2) = lv.Lv_MaxTillatenTemp(u, 2);
  lv.Lv_CoolSetTemp(u, 1) = -999.0f;
  lv.Lv_CoolSetTemp(u, 2) = -999.0f;
  Bl().Bl_DetaljFan.at(u).IsSet = 0;
  Bl().Bl_ACnight.at(u) = 1;
  QVV_Class& q = QVV();
  for (int k = 0; k <= 2; ++k) q.SetEff(k, 0.0f), q.SetEne(k, 0.0f);
  q.Utnytj = 0.0f;
}

// The schedules of user day u: per room type, load type and season a separator, the flag, and
// the schedule's record where the flag is positive. A flag whose schedule is missing is written
// as 0, so that the file never announces a record it lacks.
void WriteSchedules(const TemplateWriter& io, int u) {
  ShemaGrupp& gs = popt().GS();
  const int rooms = project_file::RoomTypeCount();
  for (int a = 1; a <= rooms; ++a)
    for (int b = 0; b <= 3; ++b)
      for (int c = 1; c <= 2; ++c) {
        io.Const(Integer{99});
        const Shema* s = gs.ExistShema(u, b, c, a) > 0 ? gs.LShema(u, b, c, a) : nullptr;
        io.Const(static_cast<Integer>(s == nullptr ? 0 : gs.ExistShema(u, b, c, a)));
        if (s != nullptr) s->ShemaPut(io.fileNumber);
      }
}

// The day's schedules are replaced by the template's: its old ones are released first, so the
// numbers of the day start again from 1.
void ReadSchedules(const TemplateReader& io, int u) {
  ShemaGrupp& gs = *io.program.schedules;
  for (int a = 0; a <= ShemaGrupp::kLastRoom; ++a)
    for (int b = 0; b <= 3; ++b)
      for (int c = 1; c <= 2; ++c)
        if (gs.ExistShema(u, b, c, a) != 0) gs.RemoveShema_(u, b, c, a);
  gs.L_Antal(u) = 0;
  if (io.version <= kNoNewBlockVersion) return;
  // The same room types as the writer's loop: up to the largest whole number not above the count.
  const int rooms = project_file::RoomTypeCount();
  for (int a = 1; a <= rooms; ++a)
    for (int b = 0; b <= 3; ++b)
      for (int c = 1; c <= 2; ++c) {
        Integer separator = 0, flag = 0;
        io(separator);
        if (separator != 99) Beep();
        io(flag);
        if (flag > 0) {
          Shema* s = gs.LShema(u, b, c, a);
          if (s == nullptr) Raise(Err::ObjectNotSet);
          s->ShemaGet(io.fileNumber);
        }
      }
}

template <class Io>
void ExtremeLoadsSegment(Io& io, int u) {
  auto& lv = Lv();
  for (int k = 1; k <= 5; ++k) io(lv.Lv_extrem(u, 0, k)), io(lv.Lv_extrem(u, 1, k));
  if (io.FirstPass()) io(Bv().Bv_FlowSort.at(4));
}

// Cooling power and the economy, window-opening and night-cooling records (fields 251 to 312).
template <class Io>
void EconomySegment(Io& io, int u) {
  auto& bv = Bv();
  io(bv.Bv_MaximeraCoolingPower.at(u)), io(bv.Bv_MaxCoolingPower.at(u));
  project_file::EconomyFields(io);
}

// What a template older than the economy records leaves.
void DefaultsWithoutEconomy(int u) {
  auto& bv = Bv();
  bv.Bv_FlowSort.at(4) = 0;
  bv.Bv_MaximeraCoolingPower.at(u) = 0;
  bv.Bv_MaxCoolingPower.at(u) = 0.0f;
  for (int k = 0; k <= 3; ++k) bv.Bv_PortArea.at(k) = 0.0f, bv.Bv_PortUVal.at(k) = 1.0f;
  bv.Bv_PortFlag.at(0) = 0;
  for (int k = 1; k <= 3; ++k) bv.Bv_PortFlag.at(k) = 1;
  const std::string calcText = Text(1275);
  KalkylInstRecord& ki = bv.KalkylInst;
  for (int i = 0; i <= 2; ++i) ki.EnergyCost.at(i) = 0.5f;
  for (int i = 0; i <= 3; ++i) ki.Energiprisökning.at(i) = 0.0f;
  ki.kostnadt = 0, ki.InvestCost = 0;
  ki.prisfix = 0, ki.Ökningsfix = 0, ki.rentfix = 0, ki.periodfix = 0;
  ki.Kalkylränta = 5.0f, ki.Kalkylperiod = 5.0f;
  ki.Text = calcText;
  RefKalkylRecord& r = bv.RefKalkyl;
  for (int i = 0; i <= 2; ++i) r.pris.at(i) = 0.5f;
  r.Period = 5.0f, r.Ränta = 5.0f;
  r.Text = calcText;
  r.värmemängd = 0, r.elmängd = 0, r.kylmängd = 0, r.Cool = 0;
  for (int i = 0; i <= 3; ++i) r.ökning.at(i) = 0, r.Kost.at(i) = 0;
  r.prisfix = 0, r.Ökningsfix = 0, r.rentfix = 0, r.periodfix = 0;
  FönsteröppningarRecord& f = bv.Fönsteröppningar;
  f.typ = 0;
  for (int i = 0; i <= 1; ++i)
    for (int j = 0; j <= 1; ++j) f.Öppningsgr(i, j) = 0;
  f.TempHigh = 23.0f, f.TempLow = 21.0f;
  AktivNattKylaRecord& n = bv.AktivNattKyla;
  n.IndoorTempMin = 20.0f, n.IndoorTempMinSet = 1;
  n.IndoorTempStart = 10.0f, n.IndoorTempStartSet = 3;
  n.MaxTempUte = 17.0f, n.MinTempUte = 10.0f;
  n.MinInAirTemp = 16.0f, n.MinInAirTempSet = 1;
  n.MaxInAirTemp = 16.0f, n.MaxInAirTempSet = 1;
  n.UseCoolingset = 0, n.Lowtempaction = 0;
}

// The template holds the day's flows but not the texts they were typed as, from which a project
// file's reader takes them back: the texts become the flows themselves, in the unit they are
// held in, so that the project saved from the template opens with the template's flows.
void FlowTextsFromTheFlows(int u) {
  auto& bv = Bv();
  const Single flows[7] = {bv.Bv_SupplyAirFlow_Max.at(u), bv.Bv_SupplyAirFlow_Max.at(u), bv.Bv_MinFlow(u, 0),
                           bv.Bv_HygienFlow(u, 1),         bv.Bv_HygienFlow(u, 2),         bv.Bv_HygienFlow(u, 1),
                           bv.Bv_HygienFlow(u, 2)};
  for (int k = 0; k <= 12; ++k) {
    bv.Bv_FlowExcSort(u, k) = 0;
    bv.Bv_FlowExcData(u, k) = k <= 6 ? CStr(flows[k]) : std::string("0");
  }
}

// The body up to its end marker: every field of the user day and the values that go with them.
void ReadBodyPass(TemplateReader& io, int u) {
  auto& bv = Bv();
  auto& bl = Bl();
  auto& lv = Lv();
  io(io.program.loadedFilePath);
  EnvelopeSegment(io);
  // A selector stored as 0 is taken as the first choice.
  for (int k = 0; k <= 2; ++k) {
    if (bl.Bl_Wall.at(k) == 0) bl.Bl_Wall.at(k) = 1;
    if (bl.Bl_Window.at(k) == 0) bl.Bl_Window.at(k) = 1;
  }
  BuildingSegment(io, u);
  LoadsSegment(io, u);
  ClimateSegment(io);
  ShadingSegment(io, u);
  if (io.version > kNoNewBlockVersion)
    CoolingAndHotWaterSegment(io, u);
  else
    DefaultsWithoutCoolingBlock(u);
  bv.EffDim.Fixed = 0;
  ReadSchedules(io, u);
  if (io.version > kNoExtremeVersion) {
    ExtremeLoadsSegment(io, u);
  } else {
    for (int k = 1; k <= 5; ++k) lv.Lv_extrem(u, 0, k) = 0.0f, lv.Lv_extrem(u, 1, k) = 0.0f;
    bv.Bv_FlowSort.at(4) = 0;
  }
  // Up to the version whose files hold the six flow units the field was a setting of 0 or 1.
  // Since then it is the minimum flow's unit as the project holds it, any other value no
  // minimum flow: kept, a template opens as the building it was saved from.
  if (io.version <= kSingleFlowSettingVersion && bv.Bv_FlowSort.at(4) > 1) bv.Bv_FlowSort.at(4) = 0;
  FlowTextsFromTheFlows(u);
}

// Whether the envelope holds no value at all in a column the calculation divides by: the first
// (walls, windows and roof of column 0) or the third (walls of columns 2 and 3, windows of 2, roof 2).
bool FirstColumnEmpty() {
  auto& bv = Bv();
  double sum = bv.Bv_Roof.at(0);
  for (int d = 0; d <= 3; ++d) sum += bv.Bv_Wall(d, 0) + bv.Bv_Window(d, 0);
  return sum == 0.0;
}
bool ThirdColumnEmpty() {
  auto& bv = Bv();
  double sum = bv.Bv_Roof.at(2);
  for (int d = 0; d <= 3; ++d) sum += bv.Bv_Wall(d, 2) + bv.Bv_Wall(d, 3) + bv.Bv_Window(d, 2);
  return sum == 0.0;
}

// The template holds a site and the name of the climate it was saved on, no test-year choice:
// the name of a test year (the site's name and its data set's label) chooses that test year of
// that site, any other the site's own climate file, also where the climate in hand is a test
// year of the site.
void TakeTheTemplatesTestYear(ProjectInput& in) {
  in.SVEBY16 = 0, in.SVEBY16_SiteName.clear(), in.SVEBY16_Generation = 0, in.DistSTAR_Aktiv = 0;
  std::string siteName;
  const std::optional<Integer> dataSet = TestYearDataSetNamedIn(in.Kv_ProjectSiteText.at(1), siteName);
  if (!dataSet) return;
  const SVEBY16_DataClass& sites = MyClimate().D();
  for (int i = 1; i <= sites.NrOfSite; ++i) {
    if (sites.SiteName(i, 0) != siteName) continue;
    in.SVEBY16 = static_cast<Integer>(i);
    in.SVEBY16_SiteName = siteName;
    in.SVEBY16_Generation = *dataSet;
    return;
  }
}

// The regulation category of the building a template holds: its hot water tells dwellings from
// premises (the building type is the project's, which the template does not hold), and
// dwellings are checked as a multi-dwelling building.
Integer CategoryOfTheTemplatesBuilding() {
  return IsDwellingHotWaterUse(QVV()) ? kMultiDwellingBuilding : kPremises;
}

// What a template holds after its last marker, in a section laid out as a project file's
// extension section: the cooling power limit of its user day (Max kyleffekt) and the regulation
// version and building category it is checked by, for which its segments have no place. A
// template without the limit leaves the limit the start's; one without the regulation is checked
// by the version the shipped buildings are built to and the category of the building it holds.
const std::vector<project_file::ExtensionRecord>& TemplateExtensionRecords() {
  static const std::vector<project_file::ExtensionRecord> records{{
      .key = "Bv_KomcoolMax",
      .needed = [] { return true; },
      .write = [](int fn) { Put(fn, Bv().Bv_KomcoolMax.at(kTemplateUserDay)); },
      .read =
          [](int fn, Long length) {
            if (length < 4) return false;
            Single limit = 0.0f;
            Get(fn, limit);
            if (!std::isfinite(limit)) return false;
            Bv().Bv_KomcoolMax.at(kTemplateUserDay) = limit;
            return true;
          },
      .absent = [] {},
  }, {
      .key = "BBR_Version",
      .needed = [] { return true; },
      .write =
          [](int fn) {
            const BBR_Class& check = RegulationCheck();
            Put(fn, check.Version);
            Put(fn, check.Byggnads_Index);
          },
      .read =
          [](int fn, Long length) {
            if (length < 4) return false;
            Integer version = 0, category = 0;
            Get(fn, version);
            Get(fn, category);
            if (version < kFirstRegulationVersion || version > kLastRegulationVersion) return false;
            if (category < 0 || category > kLastCategory) return false;
            BBR_Class& check = RegulationCheck();
            check.Version = version;
            check.Byggnads_Index = category;
            SelectVersion(check);
            return true;
          },
      .absent =
          [] {
            BBR_Class& check = RegulationCheck();
            check.Version = kTypeBuildingRegulationVersion;
            check.Byggnads_Index = CategoryOfTheTemplatesBuilding();
            SelectVersion(check);
          },
  }};
  return records;
}

}  // namespace

Integer ReadTemplateBody(int fileNumber, Single version, TemplateProgramValues& program) {
  const int u = kTemplateUserDay;
  TemplateReader io{{fileNumber}, version, program};
  Single endMarker = 0.0f;
  try {
    for (;;) {
      ReadBodyPass(io, u);
      Get(fileNumber, endMarker);
      if (endMarker == version) break;
      io.notices.clear();
      // A body that misses its end marker from both places is no template: the loader says so
      // once.
      if (!io.firstPass) return 2;
      // An older template begins its body right after the version at the file's start.
      io.firstPass = false;
      Seek(fileNumber, 5);
    }
    io.ShowNotices();
    if (version >= kSiteTextVersion) {
      EconomySegment(io, u);
    } else {
      DefaultsWithoutEconomy(u);
    }
    // A file cut short reads zeros at its end; its last field then was not there.
    if (Eof(fileNumber)) Raise(Err::InputPastEndOfFile);
    // The closing marker, which nothing reads, and then what an older writer left out.
    const Long closing = Seek(fileNumber);
    if (Lof(fileNumber) + 1 - closing >= 4) {
      Single closingMark = 0.0f;
      Get(fileNumber, closingMark);
      if (closingMark != version) Seek(fileNumber, closing);
    }
    if (!project_file::ReadExtensionSection(fileNumber, version, TemplateExtensionRecords())) return 1;
  } catch (const NotFiniteRead&) {
    // A damaged file: its reader tells the user so.
    throw;
  } catch (const RuntimeError&) {
    return 1;
  }
  auto& bv = Bv();
  if (ThirdColumnEmpty()) {
    MsgBox(Text(1261), vbInformation, Text(1260));
    bv.Bv_Roof.at(2) = 1.0f;
  }
  if (FirstColumnEmpty()) {
    MsgBox(Text(1262), vbInformation, Text(1260));
    bv.Bv_Roof.at(0) = 1.0f;
  }
  // A template saved with the old fixed hot-water power brings the sized one, as a project does.
  SizeUntouchedHotWaterPower(QVV());
  return 0;
}

bool SaveTemplateFile() {
  if (const auto& hook = projectSaveHooks().SaveTemplate) {
    hook();
    return true;
  }
  StorageState& st = storageState();
  try {
    WriteSystemFile(appState().Ps_AktuelProjectFile, [](int fileNumber) {
      // The reader refuses a template holding a measure that is no number: such a template is
      // not written, and the one on disk stays as it was.
      const FiniteWritesOnly finite(fileNumber);
      // The first user day, whichever the last read, run or window left current: one project,
      // one template.
      constexpr int u = kTemplateUserDay;
      TemplateWriter io{{fileNumber}};
      PutCodedString(fileNumber, kTemplateHeader);
      ProjectArchFile().Fileing(fileNumber, "Save", kArchVersion);
      io.Mark(project_file::kVersionMark);
      io.Const(appState().Ps_AktuelProjectFile);
      EnvelopeSegment(io);
      BuildingSegment(io, u);
      LoadsSegment(io, u);
      ClimateSegment(io);
      ShadingSegment(io, u);
      CoolingAndHotWaterSegment(io, u);
      WriteSchedules(io, u);
      ExtremeLoadsSegment(io, u);
      io.Mark(project_file::kVersionMark);
      EconomySegment(io, u);
      io.Mark(project_file::kVersionMark);
      project_file::WriteExtensionSection(fileNumber, project_file::kVersionMark, TemplateExtensionRecords());
    });
  } catch (const NotFiniteWrite&) {
    MsgBox(Text(kNotFiniteTemplateText), vbExclamation, Text(1727));
    st.Pl_LoadAborted = -1;
    return false;
  } catch (const RuntimeError& e) {
    MsgBox(e.Description() + "\n" + e.Description(), vbExclamation, Text(1727));
    st.Pl_LoadAborted = -1;
    return false;
  } catch (const std::filesystem::filesystem_error& e) {
    MsgBox(e.what(), vbExclamation, Text(1727));
    st.Pl_LoadAborted = -1;
    return false;
  }
  // Saved: unchanged from here.
  appState().Pl_InputChanged = false;
  MarkProjectUnchanged();
  st.Pl_LoadAborted = 0;
  return true;
}

bool LoadTemplateFile() {
  StorageState& st = storageState();
  st.Pl_LoadAborted = 0;
  const std::string path = appState().Ps_AktuelProjectFile;
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (ec && ec != std::errc::no_such_file_or_directory) {
    MsgBox(Text(1447) + path, vbOKOnly, Text(1446));
    st.Pl_LoadAborted = -1;
    return false;
  }
  if (!std::filesystem::is_regular_file(status)) {
    MsgBox(Text(1445) + " !", vbOKOnly, Text(1446));
    st.Pl_LoadAborted = -1;
    return false;
  }

  TemplateProgramValues program;
  program.schedules = MakePart<ShemaGrupp>();
  const Integer day = kTemplateUserDay;
  Single version = 0.0f;
  bool climateFailed = false;
  std::string refusal;
  // Over the start's project, as a project file is read: what the template does not hold (the
  // other user day, the heat supply, the regulation, the test-year choice) is the start's, never
  // the project's open before. Its values go into its own user day whichever was current, so
  // that the run calculates them whatever ran before.
  const bool read = OnStartProjectCopy([&] {
    runTables().USERDAY_I = day;
    popt().GS().tilldela_NyShemagrupp(*program.schedules);
    try {
      const Integer bodyStatus = ReadSystemFile(path, [&](int fileNumber) {
        // Another kind of file (a project file under a template's name) is refused before its
        // bytes are taken for a drawing.
        if (GetCodedString(fileNumber) != kTemplateHeader) return Integer{2};
        // A block of another identity is reported by the document; the body follows wherever
        // its reader stopped.
        ProjectArchFile().Fileing(fileNumber, "Read", kArchVersion);
        Bl().BL_GraphmenuStarted = 1;
        Get(fileNumber, version);
        return ReadTemplateBody(fileNumber, version, program);
      });
      if (bodyStatus != 0) return false;
      // As the saved project will open: one zone, one set of room loads, the template's, and
      // the supply air the project's reader gives its first day.
      project_file::reading::OneZoneLoadsOf(day);
      SupplyAirRuleOfTheFile();
    } catch (const RuntimeError& e) {
      refusal = RefusedFileText(e, path, {});
      return false;
    }
    try {
      ProjectInput& in = projectInput();
      const bool onTestYear = in.SVEBY16 != 0;
      TakeTheTemplatesTestYear(in);
      const Long site = in.Kv_ProjectSiteNr;
      if (MyClimate().SiteNr != site || onTestYear || in.SVEBY16 != 0) LoadClimateFile(site);
    } catch (const RuntimeError& e) {
      MsgBox(e.Description());
      climateFailed = true;
      return false;
    }
    return true;
  });
  if (!read) {
    if (!climateFailed) MsgBox(refusal.empty() ? Text(kUnreadableTemplateText) + "\n" + path : refusal);
    st.Pl_LoadAborted = -1;
    return false;
  }

  popt().SetGS(std::move(program.schedules));
  for (int k = 0; k <= 5; ++k) popt().Partdesk(k) = program.partdesk.at(static_cast<std::size_t>(k));
  st.Ps_LoadedFilePath = program.loadedFilePath;
  MarkProjectUnchanged();
  appState().Pl_InputChanged = false;
  st.Pl_OpenBroughtIntoRange = false;
  st.Pl_LoadAborted = 0;
  if (version >= kSiteTextVersion) {
    if (const auto& closeLater = storageLinks().CloseStatusMessageLater) closeLater();
  }
  return true;
}

}  // namespace qn7
