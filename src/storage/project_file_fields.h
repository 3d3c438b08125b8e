#pragma once
// The project file's fields in their order, written once for both directions: the writer walks
// them with an Io that puts each value, the reader with one that gets it, so the two can never
// disagree about the order. An Io provides:
//   io(v)              one stored variable (Integer, Long, Single, Double, text; a bool as the
//                      Integer 0/-1)
//   io.Mark(m)         a section marker (Single), compared exactly when reading
//   io.Const(v)        a value the file holds but no variable takes back (constants, values
//                      stored twice, values derived for the file)
//   io.Record(fn)      a model object's own record at this place; fn(fileNumber, writing)
//   io.Text(v)         a text that may hold line breaks
//   io.Flag10(b)       a flag stored as the Integer 1 or 0
//   io.Writing()       true for the writer, for the few in-memory changes only a save makes
//   io.Version()       the format version of the file (201705 when writing), for the records
//   io.VersionMark()   the version marker: 201705.0 written; the file's version when reading
//   io.RederiveUserDay2Flows(), io.StoreNotesAsFile()   the writer's steps at those places
// Loops over a count run to the count in force when they start: the count is walked just
// before its loop, so a reader has it from the file.
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "common/app_state.h"
#include "common/runtime/convert.h"
#include "common/runtime/runtime_error.h"
#include "common/runtime/types.h"
#include "common/runtime/variant.h"
#include "model/climate/climate_class.h"
#include "model/envelope/building_sheild_class.h"
#include "model/envelope/external_building_part.h"
#include "model/envelope/lager_material_typ.h"
#include "model/envelope/um_class.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/input/month_distrub_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/results/result_bar_store.h"
#include "model/shading/shading_factor.h"
#include "model/supply/heat_supply.h"
#include "settings/binary_primitives.h"
#include "settings/custom_names.h"
#include "model/geometry/omgivning.h"
#include "model/input/bl_input.h"
#include "model/input/bs_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/ps_input.h"
#include "model/input/pv_input.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::project_file {

inline constexpr Long kFormatVersion = 201705;
inline constexpr Single kVersionMark = 201705.0f;
inline constexpr Single kLoadsMark = 9998.0f;
inline constexpr Single kLoadsEndMark = 9999.0f;
inline constexpr Single kExtraElEndMark = 9932.0f;

// The records of the regulation and economy objects the file carries, connected where those
// objects live: (file number, writing, format version). Each writes or reads its record at the
// file's current position. While one is missing the file cannot be written or read whole, so
// the walk fails at its place (error 91) rather than leave a file without it.
struct ProjectFileRecords {
  using Record = std::function<void(int fileNumber, bool writing, Single version)>;
  Record MeasuresAnalysis;      // the measures analysis, TotalAnalysClass::FileHandler
  Record PassiveHouse;          // the passive-house criteria, FEBY12_class Save / load
  Record Regulation;            // the building regulation, BBR_Class StoreBin / LoadBin
  Record PrimaryEnergyFactors;  // PE_Faktorer_Class Save / load
};
// The records as the program connects them: the regulation and measures models' own.
ProjectFileRecords ConnectedProjectFileRecords();
// The records the file walks call; tests may put their own in their place.
ProjectFileRecords& projectFileRecords();

inline auto ConnectedRecord(const ProjectFileRecords::Record& record, Single version) {
  return [&record, version](int fileNumber, bool writing) {
    if (!record) Raise(Err::ObjectNotSet);
    record(fileNumber, writing, version);
  };
}

// The room-type count as the loops use it: a Single, the last room type the largest whole number
// not above it. A count beyond the tables is refused before anything uses it.
inline int RoomTypeCount() {
  const Single n = Lv().Ll_Max_rumstyper;
  if (!(n <= static_cast<Single>(kRoomTypeMax))) Raise(Err::SubscriptOutOfRange);
  return n < 1.0f ? 0 : static_cast<int>(n);
}

inline int ExtraElCount() {
  const Integer n = Bv().Bv_Antal_ExtraEl;
  if (n > 101) Raise(Err::SubscriptOutOfRange);
  return n < 0 ? 0 : n;
}

// The group of one room type for one user day: area, name, then per load kind the year flag and
// the loads, the energy and the power simultaneity, each in the (a, b) order (1,1) (2,1) (1,2)
// (2,2).
template <class Io>
void RoomTypeGroup(Io& io, int u, int I) {
  auto& lv = Lv();
  io(lv.Lv_diff_area.at(I));
  io(Ps().Ps_Typename.at(I));
  for (int j = 1; j <= 3; ++j) {
    io(lv.LI_Different_in_Year.at(u, j, I));
    for (int b = 1; b <= 2; ++b)
      for (int a = 1; a <= 2; ++a) io(lv.Lv_Load.at(u, j, a, b, I));
    for (int b = 1; b <= 2; ++b)
      for (int a = 1; a <= 2; ++a) io(lv.Lv_SamEne.at(u, j, a, b, I));
    for (int b = 1; b <= 2; ++b)
      for (int a = 1; a <= 2; ++a) io(lv.Lv_SamEff.at(u, j, a, b, I));
  }
}

// The room-type section of a user day, between its two markers.
template <class Io>
void RoomTypeSection(Io& io, int u) {
  io.Mark(kLoadsMark);
  auto& lv = Lv();
  if (u == 1) {
    io(lv.Ll_diff_area_m2);
    io(lv.Ll_Max_rumstyper);
  } else {
    io.Const(lv.Ll_diff_area_m2);
    io.Const(lv.Ll_Max_rumstyper);
  }
  const int n = RoomTypeCount();
  for (int I = 1; I <= n; ++I) RoomTypeGroup(io, u, I);
  io.Mark(kLoadsEndMark);
}

// Field 2 (after the format version, which the caller handles), envelope, design temperatures, building totals and the ventilation of user day 1.
template <class Io>
void EnvelopeFields(Io& io) {
  auto& bv = Bv();
  auto& bl = Bl();
  auto& lv = Lv();
  auto& pv = Pv();
  io.Const(popt().SDECIMAL + appState().Ps_AktuelProjectFile);
  for (int d = 0; d <= 3; ++d) io(bv.Bv_Wall(d, 0));
  io(bl.Bl_Wall.at(0));
  for (int d = 0; d <= 3; ++d) io(bv.Bv_Wall(d, 1));
  io(bl.Bl_Wall.at(1));
  for (int d = 0; d <= 3; ++d) io(bv.Bv_Wall(d, 2));
  for (int d = 0; d <= 3; ++d) io(bv.Bv_Wall(d, 3));
  io(bl.Bl_Wall.at(2));
  for (int k = 0; k <= 3; ++k) {
    for (int d = 0; d <= 3; ++d) io(bv.Bv_Window(d, k));
    if (k < 3) io(bl.Bl_Window.at(k));
  }
  for (int k = 0; k <= 3; ++k) io(bl.Bl_Avskuggning.at(k));
  for (int k = 0; k <= 3; ++k) io(bv.Bv_Roof.at(k));
  for (int k = 0; k <= 4; ++k) io(bv.Bv_Base.at(k));
  for (int k = 0; k <= 4; ++k) io(bv.Bv_Floor.at(k));
  io(lv.Lv_FlyttTemp);
  io(lv.Lv_MinTillatenTemp(1, 1)), io(lv.Lv_MinTillatenTemp(1, 2));
  io(lv.Lv_MaxTillatenTemp(1, 1)), io(lv.Lv_MaxTillatenTemp(1, 2));
  io.Const(std::string());
  io(bl.SOLBELASTNING);
  io(bv.Bv_Totalyta);
  io(Omgivning().ByggnadsVinkel);
  io(bl.Bl_Vind);
  io(bv.Bv_TotalOmgivningsyta);
  io.Const(bv.Bv_Totalyta);
  io(bl.Bl_BaseArea);
  for (int k = 0; k <= 4; ++k) io(pv.Pl_stdkomp.at(k));
  io(bl.Bl_UserFlowSel.at(1));
  io(bv.Bv_Systemval.at(1));
  io(bv.Bv_Verkningsgrad.at(1));
  io(bv.Bv_SupplyAirTemp_low.at(1)), io(bv.Bv_SupplyAirTemp_high.at(1));
  io(bv.Bv_MinFlow(1, 0)), io(bv.Bv_MinFlow(1, 1));
  io(bv.Bv_SupplyAirFlow_Max.at(1));
  io(lv.Lv_MaxStoreEffekt);
  io(pv.Pl_NoSimp), io(pv.Pv_SimpVal);
  io(bl.Bl_TwoFlow.at(1));
  io(bv.Bv_SupplyAirFlow_Dim.at(1));
  io(bv.Bv_DFlowBreak(1, 0)), io(bv.Bv_DFlowBreak(1, 1));
  io(bv.Bv_Max_int_Belastning.at(1));
  io(projectInput().Kv_MarkReflektion);
  io(bv.Bv_UteTempMax_inblås.at(1)), io(bv.Bv_UteTempMin_inblås.at(1));
  io(bv.Bv_HygienFlow(1, 1)), io(bv.Bv_HygienFlow(1, 2));
  io(bv.Bv_FlowSort.at(2)), io(bv.Bv_FlowSort.at(1));
  io(bv.Bv_HFlowNSort);
  io(bv.Bv_CoolRegen.at(1));
  io(bv.Bv_Fantal.at(1));
  io(bv.Bv_FreqContr.at(1));
  io(bv.Bv_Wallalfa), io(bv.Bv_Flooralfa), io(bv.Bv_Roofalfa), io(bv.Bv_Basealfa);
  io(bl.Bl_AC.at(1));
  io(bv.Bv_Leaking), io(bv.Bv_Leakfakt);
  io(bv.Bv_Walldeep), io(bv.Bv_Wallsunheat), io(bv.Bv_Roofdeep), io(bv.Bv_Roofsunheat);
  io(bl.Bl_CoolLimit);
  io(bl.Bl_ForcedNightCool.at(1));
  io(bv.Bv_ForcedNightCool_ON.at(1)), io(bv.Bv_ForcedNightCool_OFF.at(1));
  for (int k = 0; k <= 5; ++k) io(popt().Partdesk(k));
  io(bv.Bv_CoolFactor.at(1)), io(bv.Bv_FreeCoolTemp.at(1));
  io(bv.Bv_VOLYM);
  io(bl.Bl_VolChange);
}

// Internal shading, descriptions, climate identity, change stamp, solar shading, extra electrical
// loads and the fan and hot-water-use records of user day 1.
template <class Io>
void ShadingAndLoadFields(Io& io) {
  auto& bv = Bv();
  auto& bl = Bl();
  auto& lv = Lv();
  auto& in = projectInput();
  io(lv.Lv_InternalShade);
  io(Pv().Pv_BrytPunkt.at(1));
  io(bv.Bv_NUTEK);
  for (int I = 0; I <= 9; ++I) io(Bs().Bs_beskriv.at(I));
  io(bv.Bv_NightFan.at(1));
  io(bl.Bl_FreeCool.at(1));
  io(in.SVEBY16);
  io(in.SVEBY16_SiteName);
  io(in.DistSTAR_Aktiv);
  io(in.SVEBY16_Generation);
  const ClimateClass& climate = MyClimate();
  io.Const(std::to_string(climate.SiteNr));
  for (int k = 0; k < 3; ++k) io.Const(climate.Name);
  io.Const(static_cast<Integer>(climate.SiteNr <= 6 ? climate.SiteNr : 6));
  io.Const(Integer{0});
  io.Const(10.0f), io.Const(10.0f);
  io(Pv().Pv_ChangeTime);
  io(bv.Bv_NightOnlyLowFlow.at(1));
  io(bv.Bv_CoolingDimTemp.at(1));
  io(bv.Bv_ShadeSame);
  for (int I = 0; I <= 4; ++I) {
    io(bv.Bv_ShadeOnTemp(I, 0)), io(bv.Bv_ShadeOnTemp(I, 1));
    io(bv.Bv_ShadeFaktorDir(I, 0)), io(bv.Bv_ShadeFaktorDir(I, 1));
    io(bv.Bv_ShadeFaktorDiff(I, 0)), io(bv.Bv_ShadeFaktorDiff(I, 1));
  }
  io(bv.Bv_Ene_Eff);
  io(bv.Bv_A_Sam);
  io(bv.Bv_Antal_ExtraEl);
  const int extra = ExtraElCount();
  for (int I = 0; I < extra; ++I) {
    ExtraElRecord& e = bv.Bv_ExtraEl.at(I);
    io(e.Beskriv), io(e.Antal), io(e.Drifttid), io(e.typ);
    io(e.Data_1), io(e.Data_2), io(e.Data_3), io(e.Effekt);
  }
  io.Mark(kExtraElEndMark);
  io(lv.Lv_BörTemp(1, 1)), io(lv.Lv_BörTemp(1, 2));
  io.Record([&bl](int fn, bool writing) {
    if (writing)
      bl.Bl_DetaljFan.at(1).PutToFile(fn, kVersionMark);
    else
      bl.Bl_DetaljFan.at(1).GetFromFile(fn, kVersionMark);
  });
  io(bl.Bl_ACnight.at(1));
  io.Record([](int fn, bool writing) {
    if (writing)
      QVV().PutToFile(fn);
    else
      QVV().GetFromFile(fn, kVersionMark);
  });
}


// A 2 x 2 table of Singles in memory order, first index fastest.
template <class Io, class Table>
void Pair2x2(Io& io, Table& t) {
  for (int j = 0; j <= 1; ++j)
    for (int i = 0; i <= 1; ++i) io(t(i, j));
}

template <class Io>
void EffDimFields(Io& io) {
  EffDimRecord& e = Bv().EffDim;
  io(e.DiffDay);
  io(e.DUT_Choise);
  Pair2x2(io, e.DUT_Eg);
  Pair2x2(io, e.DUT_EgA);
  io.Const(e.DUT_Choise);
  Pair2x2(io, e.DUTEff);
  io(e.DUTEff_Choise);
  Pair2x2(io, e.DUTEffA);
  io(e.Fixed), io(e.I_Temp), io(e.I_Temp_Bv), io(e.Sort), io(e.Temptyp), io(e.TempType);
  io(e.UA), io(e.UA_Bv);
  io(e.EUT_Choise);
  Pair2x2(io, e.EUT_Eg);
  io.Const(e.EUT_Choise);
  Pair2x2(io, e.EUTEff);
  io(e.EUTEff_Choise);
  Pair2x2(io, e.EUTEffA);
}

// The schedules of one user day: per room type, load type b and part c a separator, the flag,
// and the schedule's record where the flag is positive. A positive flag of user day 2 without a
// schedule is written as 0; of user day 1 it fails the write.
template <class Io>
void ScheduleSection(Io& io, int u) {
  ShemaGrupp& gs = popt().GS();
  const int rooms = u == 1 ? RoomTypeCount() : static_cast<int>(std::nearbyint(Lv().Ll_Max_rumstyper));
  for (int a = 1; a <= rooms; ++a)
    for (int b = 0; b <= 3; ++b)
      for (int c = 1; c <= 2; ++c) {
        io.Const(Integer{99});
        Integer& flag = gs.ExistShema(u, b, c, a);
        if (io.Writing() && u == 2 && flag > 0 && gs.LShema(u, b, c, a) == nullptr) flag = 0;
        io(flag);
        if (flag > 0)
          io.Record([&](int fn, bool writing) {
            if (writing) {
              const Shema* s = gs.LShema(u, b, c, a);
              if (s == nullptr) Raise(Err::ObjectNotSet);
              s->ShemaPut(fn);
            } else {
              if (gs.LShema(u, b, c, a) == nullptr) gs.SetLShema(u, b, c, a, std::make_shared<Shema>());
              gs.LShema(u, b, c, a)->ShemaGet(fn);
            }
          });
      }
}

template <class Io>
void FlowTextFields(Io& io, int u) {
  auto& bv = Bv();
  for (int I = 0; I <= 12; ++I) io(bv.Bv_FlowExcData(u, I)), io(bv.Bv_FlowExcSort(u, I));
  for (int k = 1; k <= 5; ++k) io(Lv().Lv_extrem(u, 0, k)), io(Lv().Lv_extrem(u, 1, k));
}

template <class Io>
void EconomyFields(Io& io) {
  auto& bv = Bv();
  for (int k = 0; k <= 3; ++k) io(bv.Bv_PortArea.at(k)), io(bv.Bv_PortUVal.at(k)), io(bv.Bv_PortFlag.at(k));
  KalkylInstRecord& k = bv.KalkylInst;
  for (int i = 0; i <= 2; ++i) io(k.EnergyCost.at(i));
  for (int i = 0; i <= 3; ++i) io(k.Energiprisökning.at(i));
  io(k.kostnadt), io(k.InvestCost), io(k.Kalkylränta), io(k.Kalkylperiod);
  io(k.prisfix), io(k.Ökningsfix), io(k.rentfix), io(k.periodfix);
  io(k.Text);
  RefKalkylRecord& r = bv.RefKalkyl;
  io(r.värmemängd), io(r.elmängd), io(r.kylmängd), io(r.Cool);
  for (int i = 0; i <= 2; ++i) io(r.pris.at(i));
  for (int i = 0; i <= 3; ++i) io(r.ökning.at(i));
  for (int i = 0; i <= 3; ++i) io(r.Kost.at(i));
  io(r.Period), io(r.Ränta);
  io(r.prisfix), io(r.Ökningsfix), io(r.rentfix), io(r.periodfix);
  io(r.Text);
  FönsteröppningarRecord& f = bv.Fönsteröppningar;
  io(f.typ), io(f.TempHigh), io(f.TempLow);
  Pair2x2(io, f.Öppningsgr);
  AktivNattKylaRecord& n = bv.AktivNattKyla;
  io(n.IndoorTempMin), io(n.IndoorTempMinSet), io(n.IndoorTempStart), io(n.IndoorTempStartSet);
  io(n.Lowtempaction), io(n.MaxInAirTemp), io(n.MaxInAirTempSet), io(n.MaxTempUte);
  io(n.MinInAirTemp), io(n.MinInAirTempSet), io(n.MinTempUte), io(n.UseCoolingset);
}

// Fan-power settings of a user day (fields 353-360 and 466-473).
template <class Io>
void FanPowerFields(Io& io, int u) {
  auto& bv = Bv();
  io(bv.Bv_SFP_ZeroFlow.at(u)), io(bv.Bv_SFP_Exponent.at(u)), io(bv.Bv_SFP_ExponentType.at(u));
  io(bv.Bv_Sfp_HygDay.at(u)), io(bv.Bv_SFP_HygNight.at(u));
}
template <class Io>
void ProtectedAirFields(Io& io, int u) {
  auto& bv = Bv();
  io(bv.Bv_InAirProtected.at(u)), io(bv.Bv_HeatingPart_In.at(u)), io(bv.Bv_HeatingPart_Exhaust.at(u));
}

// The block carried only while LvL_CoolCabinet is 0: further load rows and the records of the
// drawing, the result bars, the controlled area, the heat supply and the mean U-value.
template <class Io>
void CoolCabinetBlock(Io& io) {
  auto& lv = Lv();
  const int n = RoomTypeCount();
  for (int I = 1; I <= n; ++I)
    for (int k = 0; k >= -1; --k)
      for (int b = 1; b <= 2; ++b)
        for (int a = 1; a <= 2; ++a) io(lv.Lv_Load.at(1, k, a, b, I));
  io.Mark(io.VersionMark());
  io.Const(Long{1}), io.Const(Long{2}), io.Const(Long{3});
  io(Bl().BL_ArchFileUsed);
  io(Bl().BL_GraphmenuStarted);
  io.Mark(io.VersionMark());
  io.Record([](int fn, bool writing) {
    if (ProjectArchFile().Fileing(fn, writing ? "Save" : "Read", 201800.0f) != 0 && !writing)
      Raise(Err::InvalidCall);
  });
  io.Mark(io.VersionMark());
  io(popt().StaplesPropNrOfCol);
  ResultBarStore& bars = ResultBars();
  for (int i = 1; i <= 12; ++i) {
    if (io.Writing()) {
      io.Const(CStr(bars.GetStaplename(i)));
      io.Const(CStr(bars.GetFilename(i)));
      for (int j = 1; j <= 12; ++j) io.Const(CSng(bars.GetStoredData(i, j)));
    } else {
      std::string name, file;
      io(name), io(file);
      bars.SetStaplename(i, name);
      bars.SetFilename(i, file);
      for (int j = 1; j <= 12; ++j) {
        Single v = 0.0f;
        io(v);
        bars.SetStoredData(i, j, v);
      }
    }
  }
  io.Mark(io.VersionMark());
  io.Record([](int fn, bool writing) {
    if (writing)
      ControlledArea().Save(fn);
    else
      ControlledArea().load(fn);
  });
  io.Mark(io.VersionMark());
  io.Record([&io](int fn, bool writing) {
    Primärenergi* supply = MyPrimEnergy();
    if (supply == nullptr) Raise(Err::ObjectNotSet);
    Long version = popt().FileVersion;
    supply->FileIt(fn, writing ? "Save" : "Read", static_cast<Single>(version), version);
  });
  io.Mark(io.VersionMark()), io.Mark(io.VersionMark());
  io.Record([&io](int fn, bool writing) {
    if (!Um().filing(writing ? "save" : "load", fn, io.VersionMark())) Raise(Err::InvalidCall);
  });
  io.Mark(io.VersionMark());
  io(Bv().Bv_UseAdvancedSystem.at(1));
  FanPowerFields(io, 1);
  ProtectedAirFields(io, 1);
  io.Mark(io.VersionMark());
  io.Const(std::string()), io.Const(Integer{0}), io.Const(std::string()), io.Const(Integer{0}), io.Const(Integer{0});
  io.Mark(io.VersionMark());
}

template <class Io>
void EfficiencyFields(Io& io, int u) {
  auto& bv = Bv();
  for (int j = 1; j <= 4; ++j) io(bv.Bv_VerkningsgradVariabel(u, 0, j)), io(bv.Bv_VerkningsgradVariabel(u, 1, j));
  io(bv.Bv_VerkningsgradVariUse(u, 1));
  io(bv.Bv_VerkningsgradLimit.at(u));
  io.Const(bv.Bv_VerkningsgradLimit.at(u));
}

template <class Io>
void SpecialInairFields(Io& io, int u) {
  auto& bv = Bv();
  for (int j = 1; j <= 4; ++j) io(bv.Bv_SpecialInairI(u, j));
  for (int j = 0; j <= 12; ++j) io(bv.Bv_SpecialInairV(u, j));
}

template <class Io>
void HorizonRecord(Io& io, ShadingFactor& horizon) {
  io.Record([&horizon](int fn, bool writing) {
    if (writing)
      horizon.Save(fn);
    else
      horizon.load(fn);
  });
}

// Sizing, schedules and economy of user day 1, then the conditional block and the settings that
// follow it, up to the user-day-2 block.
template <class Io>
void SizingAndEconomyFields(Io& io) {
  auto& bv = Bv();
  auto& pv = Pv();
  EffDimFields(io);
  ScheduleSection(io, 1);
  io.Mark(io.VersionMark());
  FlowTextFields(io, 1);
  for (int k : {2, 1, 3, 4, 0, 5}) io(bv.Bv_FlowSort.at(k));
  io.Mark(io.VersionMark());
  io(bv.Bv_MaximeraCoolingPower.at(1)), io(bv.Bv_MaxCoolingPower.at(1));
  EconomyFields(io);
  io.Mark(io.VersionMark());
  for (int k = 4; k <= 8; ++k) io(bv.Bv_Roof.at(k));
  io(bv.Bv_Leaking2);
  io(Bs().Bs_beskriv.at(10));
  for (int I = 0; I <= 10; ++I) io(Bl().Bl_beskriv.at(I));
  io(Lv().LvL_CoolCabinet);
  if (Lv().LvL_CoolCabinet == 0) CoolCabinetBlock(io);
  for (int i = 1; i <= 6; ++i)
    for (int j = 0; j <= 6; ++j) io(bv.Bv_Details(1, i, j));
  for (int k = 0; k <= 5; ++k) io(pv.Pv_SolLastFlyttning.at(k));
  for (int u = 1; u <= 2; ++u)
    for (int s = 0; s <= 5; ++s) {
      for (int t = 0; t <= 2; ++t) io(pv.Pv_SolLastFlyttningFacN.at(u, s, t));
      // The file counts the season 0..1; the tables 1..2.
      for (int g = 0; g <= 3; ++g) {
        for (int t = 0; t <= 1; ++t) io(pv.Pv_SolLastFlyttningFac.at(u, s, t + 1, g));
        for (int h = 0; h <= 9; ++h)
          for (int t = 0; t <= 1; ++t) io(pv.Pv_SolLastFlyttningFacLat.at(u, s, t + 1, g, h));
      }
    }
  io(bv.Bv_DiffrentInAirTemp(0, 1));
  io(bv.Bv_DiffrentInAirTempValue.at(1));
  EfficiencyFields(io, 1);
  io(Bl().Bl_TwoZone);
  io(Bl().HVACDAY);
  io.Mark(io.VersionMark());
  HorizonRecord(io, BuildingHorizon());
  io.Mark(io.VersionMark());
  HorizonRecord(io, CollectorHorizon());
  io.Mark(io.VersionMark());
  SpecialInairFields(io, 1);
}

// User day 2's values, in one block after user day 1's.
template <class Io>
void UserDayBlock(Io& io) {
  constexpr int u = 2;
  auto& bv = Bv();
  auto& bl = Bl();
  auto& lv = Lv();
  if (io.Version() > 201001.0f)
    io(lv.Lv_MinTillatenTemp(u, 1)), io(lv.Lv_MaxTillatenTemp(u, 1)), io(lv.Lv_BörTemp(u, 1));
  if (io.Version() > 201202.0f)
    io(lv.Lv_MinTillatenTemp(u, 2)), io(lv.Lv_MaxTillatenTemp(u, 2)), io(lv.Lv_BörTemp(u, 2));
  io(bl.Bl_UserFlowSel.at(u));
  io(bv.Bv_Systemval.at(u));
  io(bv.Bv_Verkningsgrad.at(u));
  io(bv.Bv_SupplyAirTemp_low.at(u)), io(bv.Bv_SupplyAirTemp_high.at(u));
  io(bv.Bv_MinFlow(u, 0)), io(bv.Bv_MinFlow(u, 1));
  io(bv.Bv_SupplyAirFlow_Max.at(u));
  io(bl.Bl_TwoFlow.at(u));
  io(bv.Bv_SupplyAirFlow_Dim.at(u));
  io(bv.Bv_DFlowBreak(u, 0)), io(bv.Bv_DFlowBreak(u, 1));
  io(bv.Bv_Max_int_Belastning.at(u));
  io(bv.Bv_UteTempMax_inblås.at(u)), io(bv.Bv_UteTempMin_inblås.at(u));
  io(bv.Bv_HygienFlow(u, 1)), io(bv.Bv_HygienFlow(u, 2));
  io.Const(bv.Bv_HFlowNSort);
  io(bv.Bv_HFlowDSort);
  // The flow units are kept in fields of their own; the block leaves them at 0.
  if (io.Writing()) bv.Bv_FlowSort.at(1) = 0, bv.Bv_FlowSort.at(2) = 0;
  io.Const(bv.Bv_HFlowDSort);
  io.Mark(kLoadsMark);
  io(bv.Bv_CoolRegen.at(u)), io(bv.Bv_Fantal.at(u)), io(bv.Bv_FreqContr.at(u)), io(bl.Bl_AC.at(u));
  io.Mark(kLoadsMark);
  io(bl.Bl_ForcedNightCool.at(u));
  io(bv.Bv_ForcedNightCool_ON.at(u)), io(bv.Bv_ForcedNightCool_OFF.at(u));
  if (io.Writing() && bv.Bv_Systemval.at(u) == 3) bl.Bl_ForcedNightCool.at(u) = 0.0f;
  io(bv.Bv_CoolFactor.at(u)), io(bv.Bv_FreeCoolTemp.at(u));
  RoomTypeSection(io, u);
  io(Pv().Pv_BrytPunkt.at(u));
  io(bv.Bv_NightFan.at(u)), io(bl.Bl_FreeCool.at(u)), io(bv.Bv_NightOnlyLowFlow.at(u));
  io(bv.Bv_CoolingDimTemp.at(u));
  io.Const(lv.Lv_BörTemp(u, 1)), io.Const(lv.Lv_BörTemp(u, 2));
  io.Record([&bl, &io](int fn, bool writing) {
    if (writing)
      bl.Bl_DetaljFan.at(u).PutToFile(fn, io.VersionMark());
    else
      bl.Bl_DetaljFan.at(u).GetFromFile(fn, io.Version());
  });
  io(bl.Bl_ACnight.at(u));
  ScheduleSection(io, u);
  io.Mark(io.VersionMark());
  FlowTextFields(io, u);
  io.RederiveUserDay2Flows();
  io(bv.Bv_MaximeraCoolingPower.at(u)), io(bv.Bv_MaxCoolingPower.at(u));
  FanPowerFields(io, u);
  if (io.Writing()) bv.Bv_Sfp_HygDay.at(u) = bv.Bv_Fantal.at(u), bv.Bv_SFP_HygNight.at(u) = bv.Bv_Fantal.at(u);
  ProtectedAirFields(io, u);
  io.Mark(io.VersionMark());
  for (int i = 1; i <= 6; ++i)
    for (int j = 0; j <= 6; ++j) io(bv.Bv_Details(u, i, j));
  io(bv.Bv_DiffrentInAirTemp(0, u));
  io(bv.Bv_DiffrentInAirTempValue.at(u));
  EfficiencyFields(io, u);
  SpecialInairFields(io, u);
  io.Mark(io.VersionMark());
}

// The closing sections: settings added over time, the month distribution, the records of the
// measures analysis, hot water, shield, passive-house criteria, custom names, the layer list,
// regulation and primary-energy factors, and the fan-power settings of both user days.
template <class Io>
void ClosingFields(Io& io) {
  auto& bv = Bv();
  auto& lv = Lv();
  auto& pv = Pv();
  auto& md = MonthDistrub();
  io.Const(Integer{2010});
  io(bv.Bv_NrFloor);
  for (int j = 0; j <= 4; ++j) io(bv.Bv_ShadeStandard.at(j));
  for (int f = 0; f <= 3; ++f) {
    io(bv.BV_TimePart.at(f));
    for (int j = 0; j <= 3; ++j) io(bv.BV_PartStatus(f, j));
  }
  io(bv.Bv_FreeSolarHeat), io(bv.Bv_FreePersonalHeat);
  io.Const(Integer{0}), io.Const(Integer{0});
  io.Const(lv.Lv_MinTillatenTemp(1, 1)), io.Const(lv.Lv_MinTillatenTemp(1, 2));
  io.Const(lv.Lv_MaxTillatenTemp(1, 1)), io.Const(lv.Lv_MaxTillatenTemp(1, 2));
  for (int k = 0; k <= 2; ++k) io.Const(bv.Bv_SFP_SV(1, k));
  for (int j = 1; j <= 15; ++j) io(bv.BBRMinne.at(j));
  io(bv.BBR_Part.at(0)), io(bv.BBR_Part.at(1));
  for (int j = 0; j <= 2; ++j) io(bv.BBR_Text.at(j));
  io(bv.Bv_PersonVariated), io.Const(bv.Bv_PersonVariated), io.Const(bv.Bv_PersonVariated);
  io(bv.Bv_BaseFloor_AirInfluence);
  for (int u = 1; u <= 2; ++u) {
    for (int d = 2; d <= 4; ++d) io(bv.Bv_VerkningsgradVariUse(u, d));
    io(bv.Bv_VerkningsgradFull.at(u));
  }
  io(md.MonthDistrub_Site);
  for (int j = 1; j <= 20; ++j) io(md.MonthDistrub_Control.at(j));
  for (int k = 1; k <= 10; ++k)
    for (int e = 1; e <= 12; ++e)
      io(md.MonthDistrub_Factors(k, e)), io(md.MonthDistrub_FactorsInd(0, k, e)), io(md.MonthDistrub_FactorsInd(1, k, e));
  io(bv.Bv_HeavySelect), io(bv.Bv_HeavySelectValue);
  for (int u = 1; u <= 2; ++u)
    for (int d = 5; d <= 10; ++d)
      io(bv.Bv_VerkningsgradVariUse(u, d)), io(bv.Bv_VerkningsgradVariabel(u, 0, d)), io(bv.Bv_VerkningsgradVariabel(u, 1, d));
  io.Mark(3434.0f);
  for (int c = 0; c <= 10; ++c) {
    io(md.MonthDistrub_Control.at(c));
    for (int b = 0; b <= 12; ++b) {
      io(md.DaysOnMonth(c, b)), io(md.MonthDistrub_Factors(c, b));
      io(md.MonthDistrub_FactorsInd(0, c, b)), io(md.MonthDistrub_FactorsInd(1, c, b));
      io(md.MonthPart_Factors(c, b));
    }
  }
  io.Record(ConnectedRecord(projectFileRecords().MeasuresAnalysis, io.Version()));
  const int n = RoomTypeCount();
  for (int I = 1; I <= n; ++I)
    for (int b = 1; b <= 2; ++b)
      for (int a = 1; a <= 2; ++a) io(lv.Lv_Load.at(1, 5, a, b, I)), io(lv.Lv_Load.at(2, 5, a, b, I));
  io(lv.Lv_PersonAntal);
  for (int k = 0; k <= 25; ++k) io(bv.Bv_Byggnad_Typ.at(k));
  io.Record([&io](int fn, bool writing) {
    if (writing)
      hotWater().store(fn);
    else
      hotWater().load(fn, io.Version());
  });
  io.Mark(io.VersionMark());
  io(bv.Bv_DiffrentInAirTemp(1, 1)), io(bv.Bv_DiffrentInAirTemp(1, 2));
  io(lv.Lv_PersonVärmeValue);
  io(bv.Bv_NoteMode);
  io.StoreNotesAsFile();
  io.Text(Bs().Bs_Note);
  io(bv.bv_Korr_officiell), io(bv.bv_Korr_officiell_value), io(bv.bv_Korr_officiell_nr);
  io.Record([](int fn, bool writing) {
    if (writing)
      BS().Save(fn);
    else
      BS().load(fn);
  });
  io.Record(ConnectedRecord(projectFileRecords().PassiveHouse, io.Version()));
  io.Record([](int fn, bool writing) {
    if (writing)
      customNames().SaveBinFile(fn, [](int f, const std::string& t) { WriteFileString(f, t); });
    else
      customNames().LoadBinFile(fn, [](int f) { return ReadFileString(f); });
  });
  for (int k = -1; k <= 12; ++k) {
    LagerMaterialTyp& m = popt().LagerMaterial(k);
    io(m.nr), io(m.Tjocklek);
    io.Flag10(m.Editerad), io.Flag10(m.Exist);
  }
  io(bv.Bv_WindPartCount);
  for (int i = 0; i <= 10; ++i) io(bv.Bv_WindPartName.at(i)), io(bv.Bv_WindPartValue.at(i)), io(bv.Bv_WindPartFlag.at(i));
  io.Record(ConnectedRecord(projectFileRecords().Regulation, io.Version()));
  io(bv.Bv_LossisSet);
  for (Single& f : bv.Bv_LossisFactor) io(f);
  io(bv.Bv_LossisChoice1), io(bv.Bv_LossisChoice2), io(bv.Bv_LossisChoice3);
  io(pv.Pv_SetIndataFlag1), io(pv.Pv_SetIndataFlag2);
  for (int I = 0; I <= 6; ++I) io(pv.Pv_SetIndataValue.at(I));
  io(pv.Pv_SetIndataLimit);
  for (int k = 0; k <= 2; ++k) io(pv.Pv_SetIndataChoice.at(k));
  io(projectInput().Kv_SunEdited);
  io.Record(ConnectedRecord(projectFileRecords().PrimaryEnergyFactors, io.Version()));
  io(pv.Pv_VentValFlag.at(0)), io(pv.Pv_VentValFlag.at(1));
  io(lv.Lv_HotWaterChoice), io(lv.Lv_HotWaterValue1), io(lv.Lv_HotWaterValue2);
  io(bv.Bv_WindChoice);
  for (int u = 1; u <= 2; ++u) {
    if (u == 2) io(bv.Bv_UseAdvancedSystem.at(2));
    io(bv.Bv_SFP_SVType(u, 0));
    if (io.Writing()) bv.Bv_SFP_SVType(u, 1) = bv.Bv_FreqContr.at(u);
    io(bv.Bv_SFP_SVType(u, 1)), io(bv.Bv_SFP_SVType(u, 2));
    for (int k = 0; k <= 2; ++k) io(bv.Bv_SFP_SV(u, k));
  }
  for (int I = 1; I <= 2; ++I) {
    io(bv.Bv_CtrlValue1.at(I)), io(bv.Bv_CtrlValue2.at(I)), io(bv.Bv_CtrlType.at(I));
    io(bv.Bv_CtrlValue3.at(I)), io(bv.Bv_CtrlValue4.at(I));
  }
}

// Every field after the format version, in file order.
template <class Io>
void AllFields(Io& io) {
  EnvelopeFields(io);
  RoomTypeSection(io, 1);
  ShadingAndLoadFields(io);
  SizingAndEconomyFields(io);
  UserDayBlock(io);
  ClosingFields(io);
}

}  // namespace qn7::project_file
