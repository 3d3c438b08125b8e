#pragma once
// The project file's fields in their order, written once for both directions: the writer walks
// them with an Io that puts each value, the reader with one that gets it, so the two can never
// disagree about the order. An Io provides:
//   io(v)              one stored variable (Integer, Long, Single, Double, text; a bool as the
//                      Integer 0/-1)
//   io.Mark(m)         a section marker (Single) whose mismatch fails the read
//   io.DayMark(m)      a marker of the user-day-2 block, whose mismatch ends that block
//   io.SoftMark(m)     a marker whose mismatch is only reported
//   io.VersionField()  a repeated format version: 201705.0 written; read, it becomes the version
//   io.VersionScratch() the same, read into the check value compared at the end of user day 1
//   io.AlignMark()     the version field that tells a reader whether it is still in step
//   io.Const(v)        a value the file holds but no variable takes back (constants, values
//                      stored twice, values derived for the file)
//   io.Record(fn)      a model object's own record at this place; fn(fileNumber, writing)
//   io.Text(v)         a text that may hold line breaks
//   io.PlainText(v), io.LongCodeText(v)   a text always of Integer codes, of Long codes
//   io.Flag10(b)       a flag stored as the Integer 1 or 0 (a reader refuses any other)
//   io.Writing()       true for the writer, for the few in-memory changes only a save makes
//   io.Version()       the format version of the file (201705 when writing): every group that
//                      older versions lack is walked only when the version carries it, and a
//                      reader gives its variables their defaults otherwise
//   io.HeaderText(), io.Separator(), io.SupplyRecord(), io.HalvesField(),
//   io.RederiveUserDay2Flows(), io.StoreNotesAsFile()   the fields and steps of their own
//   io.ExtensionSection()  the keyed records after the last field (project_file_extension.h)
// Loops over a count run to the count in force when they start: the count is walked just
// before its loop, so a reader has it from the file. Steps only a reader takes sit in
// `if constexpr (Reading<Io>)` and call the helpers of namespace `reading`.
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "common/app_state.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "runtime/types.h"
#include "runtime/variant.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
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
#include "settings/storage_state.h"
#include "storage/identity_labels.h"
#include "storage/project_defaults.h"
#include "storage/project_file_head.h"
#include "storage/storage_links.h"
#include "model/run/run_tables.h"
#include "model/input/project_start_defaults.h"
#include "model/envelope/xx_walls_class.h"
#include "model/regulation/bbr_class.h"
#include "model/input/hvac_view_input.h"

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

template <class Io>
inline constexpr bool Reading = !Io::Writing();

// How a read stops early: a section marker that fails the file (result 1), the version notice
// (result 2), a marker of the user-day-2 block that ends the block, and a file out of step at
// its alignment field in the first pass, which is read again from its header.
struct MarkerMismatch {};
struct VersionNotice {};
struct DayBlockEnded {};
struct ReadAgain {};

// The typed air flows of user day u (highest, lowest, hygiene) from their flow texts. Without a
// converter connected the flows stay as they are.
inline void DeriveFlowsFromTexts(int u) {
  const auto& toInternal = storageLinks().FlowTextToInternal;
  if (!toInternal) return;
  auto& bv = Bv();
  const auto flow = [&](int i) {
    return toInternal(bv.Bv_FlowExcData(u, i), bv.Bv_FlowExcSort(u, i), bv.Bv_Totalyta, bv.Bv_VOLYM,
                      bv.Bv_FlowExcData(u, 0));
  };
  bv.Bv_SupplyAirFlow_Max.at(u) = flow(1);
  bv.Bv_MinFlow(u, 0) = flow(2);
  if (bv.Bv_Systemval.at(u) == 5) {
    const bool dayOption = Bl().Bl_VentDayOption.at(u) == 1;
    bv.Bv_HygienFlow(u, 1) = dayOption ? flow(5) : 0.0f;
    bv.Bv_HygienFlow(u, 2) = dayOption ? flow(6) : 0.0f;
  } else {
    bv.Bv_HygienFlow(u, 1) = flow(3);
    bv.Bv_HygienFlow(u, 2) = flow(4);
  }
}

// The steps only a reader takes, on the current project (project_file_reader.cpp).
namespace reading {
// Whether the load may ask and show notices: not in an unattended run, the automatic
// calculation or a quiet load.
bool Interactive();
// An OK box with `text`, when the load is interactive.
void Notice(const std::string& text);
// Language text n, or the empty text when the table lacks it.
std::string LanguageText(Integer n);
// The main window's climate-diagram and energy-help menu entries for user day 1's system; left
// alone by a scratch read.
void SystemMenus();
// A test year the file names but this installation lacks turns the climate to the normal year.
void CheckTestYearData();
// The stored site number: the number itself, or from 6 on the number in the site text.
void TakeSiteNumber(Integer stored, Single V);
// The flow texts of user day 1 made from its flows, for files older than the texts.
void FlowTextsFromFlows();
// The leakage at 50 Pa lower than the one at normal pressure: kept only when the user says so.
void CheckLeakage();
// The program's built-in solar-load table, for a file that holds no shares or only zeros: with
// a day share of 0 every direction's sun would be booked at night. The between-day storage
// factors are left as they are.
void TakeBuiltInSolarLoadTable();
// The defaults of the groups older files lack, one per group.
void DefaultsBefore199901();
void DefaultsBefore200201();
void DefaultsBefore200401();
void DefaultsBefore200910();
// Stored working days that make no week of seven (a file that never set them) give 5 and 2.
void KeepAWeek();
// A project of one zone has one set of room loads, those of user day `day` (a file's are user day
// 1's, a template's those of the day it filled): the other user day takes them, whatever stood
// there before the file was read.
void OneZoneLoadsOf(int day);
// The notes' working file, and the notes kept in a file copied to it (not by a scratch read).
void NotesAfterReading();
// The climate site's primary-energy factors and regulation zone.
void ApplySiteFactors();
}  // namespace reading

// The group of one room type for one user day: area, name, then per load kind the year flag and
// the loads, the energy and the power simultaneity, each in the (a, b) order (1,1) (2,1) (1,2)
// (2,2).
template <class Io>
void RoomTypeGroup(Io& io, int u, int I) {
  auto& lv = Lv();
  io(lv.Lv_diff_area.at(I));
  if (u == 2 && io.Version() <= 200705.0f)
    io.LongCodeText(Ps().Ps_Typename.at(I));
  else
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

// The room-type section of a user day, between its two markers; user day 2's names the count
// once more, which a reader takes.
template <class Io>
void RoomTypeSection(Io& io, int u) {
  const auto mark = [&io, u](Single m) { u == 1 ? io.Mark(m) : io.DayMark(m); };
  mark(kLoadsMark);
  auto& lv = Lv();
  io(lv.Ll_diff_area_m2);
  io(lv.Ll_Max_rumstyper);
  const int n = RoomTypeCount();
  for (int I = 1; I <= n; ++I) RoomTypeGroup(io, u, I);
  mark(kLoadsEndMark);
}

// Field 2 (after the format version, which the caller handles), envelope, design temperatures,
// building totals and the ventilation of user day 1.
template <class Io>
void EnvelopeFields(Io& io) {
  auto& bv = Bv();
  auto& bl = Bl();
  auto& lv = Lv();
  auto& pv = Pv();
  io.HeaderText();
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
  if constexpr (Reading<Io>) {
    // A wall or window group without its flag counts as switched on.
    for (int k = 0; k <= 2; ++k) {
      if (bl.Bl_Wall.at(k) == 0) bl.Bl_Wall.at(k) = 1;
      if (bl.Bl_Window.at(k) == 0) bl.Bl_Window.at(k) = 1;
    }
  }
  io(lv.Lv_FlyttTemp);
  io(lv.Lv_MinTillatenTemp(1, 1)), io(lv.Lv_MinTillatenTemp(1, 2));
  io(lv.Lv_MaxTillatenTemp(1, 1)), io(lv.Lv_MaxTillatenTemp(1, 2));
  if constexpr (Reading<Io>) {
    // Older files have one limit for both day parts; user day 2 starts as user day 1.
    if (io.Version() < 201203.0f) {
      lv.Lv_MinTillatenTemp(1, 2) = lv.Lv_MinTillatenTemp(1, 1);
      lv.Lv_MaxTillatenTemp(1, 2) = lv.Lv_MaxTillatenTemp(1, 1);
    }
    for (int k = 1; k <= 2; ++k) {
      lv.Lv_MinTillatenTemp(2, k) = lv.Lv_MinTillatenTemp(1, k);
      lv.Lv_MaxTillatenTemp(2, k) = lv.Lv_MaxTillatenTemp(1, k);
    }
  }
  io.Const(std::string());
  io(bl.SOLBELASTNING);
  io(bv.Bv_Totalyta);
  io(Omgivning().ByggnadsVinkel);
  io(bl.Bl_Vind);
  io(bv.Bv_TotalOmgivningsyta);
  io(bv.Bv_Totalyta);
  if constexpr (Reading<Io>) {
    if (bv.Bv_Totalyta == 0.0f) bv.Bv_Totalyta = 1.0f;
  }
  io(bl.Bl_BaseArea);
  for (int k = 0; k <= 4; ++k) io(pv.Pl_stdkomp.at(k));
  io(bl.Bl_UserFlowSel.at(1));
  io(bv.Bv_Systemval.at(1));
  if constexpr (Reading<Io>) reading::SystemMenus();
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
  if constexpr (Reading<Io>) {
    // The flow units come back in fields of their own; these three give the hygiene-flow sorts
    // of files without a user-day-2 block.
    io(bv.Bv_HFlowNSort), io(bv.Bv_HFlowDSort), io(bv.Bv_HFlowDSort);
    bv.Bv_FlowSort.at(1) = 0, bv.Bv_FlowSort.at(2) = 0;
  } else {
    io(bv.Bv_FlowSort.at(2)), io(bv.Bv_FlowSort.at(1));
    io(bv.Bv_HFlowNSort);
  }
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
  if constexpr (Reading<Io>) {
    if (bv.Bv_Systemval.at(1) == 3) bl.Bl_ForcedNightCool.at(1) = 0.0f;
  }
  for (int k = 0; k <= 5; ++k) io(popt().Partdesk(k));
  io(bv.Bv_CoolFactor.at(1)), io(bv.Bv_FreeCoolTemp.at(1));
  io(bv.Bv_VOLYM);
  io(bl.Bl_VolChange);
}

// The ten description texts; files before 200400 placed them otherwise.
template <class Io>
void DescriptionTexts(Io& io) {
  auto& texts = Bs().Bs_beskriv;
  if (Reading<Io> && io.Version() <= 200399.0f) {
    std::string t[10];
    for (auto& text : t) io(text);
    if (ProjectFileHead* head = projectFileHeadNote()) {
      for (int I = 0; I <= 9; ++I) head->texts.at(I) = t[I];
      head->textsRead = true;
    }
    for (int I = 0; I <= 4; ++I) texts.at(I) = t[I];
    texts.at(5) = t[7];
    texts.at(6) = t[9];
    for (int I = 7; I <= 10; ++I) texts.at(I).clear();
    return;
  }
  for (int I = 0; I <= 9; ++I) io(texts.at(I));
  if constexpr (Reading<Io>) {
    if (ProjectFileHead* head = projectFileHeadNote()) {
      for (int I = 0; I <= 9; ++I) head->texts.at(I) = texts.at(I);
      head->textsRead = true;
    }
  }
}

// The climate identity: the test-year site, the site number as text and the site's name three
// times, then the number once more (6 for any number above 6).
template <class Io>
void ClimateIdentity(Io& io) {
  auto& in = projectInput();
  if (io.Version() > 201205.0f) {
    io(in.SVEBY16);
    io(in.SVEBY16_SiteName);
    io(in.DistSTAR_Aktiv);
  } else if constexpr (Reading<Io>) {
    in.SVEBY16 = 0, in.SVEBY16_SiteName.clear(), in.DistSTAR_Aktiv = 0;
  }
  bool generationRead = io.Version() > 201205.0f;
  if constexpr (Reading<Io>)
    generationRead = generationRead && (io.Version() >= 201602.0f || storageState().Pl_OldFileCompat == 1);
  if (generationRead) {
    io(in.SVEBY16_Generation);
    if constexpr (Reading<Io>) io.EnsureNotCut(), reading::CheckTestYearData();
  } else if constexpr (Reading<Io>) {
    in.SVEBY16_Generation = 0;
  }
  if constexpr (Reading<Io>) {
    ProjectFileHead* head = projectFileHeadNote();
    if (io.Version() >= 200201.0f) {
      for (int k = 0; k <= 3; ++k) io(in.Kv_ProjectSiteText.at(k));
      if (head) {
        for (int k = 0; k <= 3; ++k) head->siteTexts.at(k) = in.Kv_ProjectSiteText.at(k);
        head->siteTextsRead = true;
      }
    }
    Integer site = 0;
    io(site);
    if (head) head->siteNumber = site, head->siteNumberRead = true;
    reading::TakeSiteNumber(site, io.Version());
    if (head) {
      head->testYearSite = in.SVEBY16;
      head->testYearSiteName = in.SVEBY16_SiteName;
      head->generation = in.SVEBY16_Generation;
      if (head->stopAtClimate) throw ClimateIdentityNoted{};
    }
  } else {
    const SiteOfFile site = SiteToWrite();
    io.Const(std::to_string(site.number));
    for (int k = 0; k < 3; ++k) io.Const(site.name);
    io.Const(static_cast<Integer>(site.number <= 6 ? site.number : 6));
  }
}

// Internal shading, descriptions, climate identity, change stamp, solar shading and extra
// electrical loads.
template <class Io>
void ShadingAndLoadFields(Io& io) {
  auto& bv = Bv();
  auto& lv = Lv();
  io(lv.Lv_InternalShade);
  io(Pv().Pv_BrytPunkt.at(1));
  io(bv.Bv_NUTEK);
  if constexpr (Reading<Io>) SetDefaultIdentityLabels();
  DescriptionTexts(io);
  io(bv.Bv_NightFan.at(1));
  io(Bl().Bl_FreeCool.at(1));
  ClimateIdentity(io);
  io.Const(Integer{0});
  io.Const(10.0f), io.Const(10.0f);
  io(Pv().Pv_ChangeTime);
  if constexpr (Reading<Io>) {
    appState().Pv_SavedChangeTime = Pv().Pv_ChangeTime;
    appState().Pl_InputChanged = false;
  }
  io(bv.Bv_NightOnlyLowFlow.at(1));
  io(bv.Bv_CoolingDimTemp.at(1));
  if (io.Version() > 200399.0f) {
    io(bv.Bv_ShadeSame);
    for (int I = 0; I <= 4; ++I) {
      io(bv.Bv_ShadeOnTemp(I, 0)), io(bv.Bv_ShadeOnTemp(I, 1));
      io(bv.Bv_ShadeFaktorDir(I, 0)), io(bv.Bv_ShadeFaktorDir(I, 1));
      io(bv.Bv_ShadeFaktorDiff(I, 0)), io(bv.Bv_ShadeFaktorDiff(I, 1));
    }
  } else if constexpr (Reading<Io>) {
    // One set for every orientation.
    Single s[6] = {};
    for (Single& v : s) io(v);
    for (int I = 0; I <= 4; ++I) {
      bv.Bv_ShadeOnTemp(I, 0) = s[0], bv.Bv_ShadeOnTemp(I, 1) = s[1];
      bv.Bv_ShadeFaktorDir(I, 0) = s[2], bv.Bv_ShadeFaktorDir(I, 1) = s[3];
      bv.Bv_ShadeFaktorDiff(I, 0) = s[4], bv.Bv_ShadeFaktorDiff(I, 1) = s[5];
    }
    bv.Bv_ShadeSame = 1;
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
  io(e.DUT_Choise);
  Pair2x2(io, e.DUTEff);
  io(e.DUTEff_Choise);
  Pair2x2(io, e.DUTEffA);
  io(e.Fixed), io(e.I_Temp), io(e.I_Temp_Bv), io(e.Sort), io(e.Temptyp), io(e.TempType);
  io(e.UA), io(e.UA_Bv);
  io(e.EUT_Choise);
  Pair2x2(io, e.EUT_Eg);
  io(e.EUT_Choise);
  Pair2x2(io, e.EUTEff);
  io(e.EUTEff_Choise);
  Pair2x2(io, e.EUTEffA);
}

// The set temperatures, fan and hot-water-use records and power sizing of user day 1, which
// files from 199901 on carry.
template <class Io>
void UserDay1Records(Io& io) {
  auto& bl = Bl();
  auto& lv = Lv();
  if (io.Version() <= 199900.0f) {
    if constexpr (Reading<Io>) reading::DefaultsBefore199901();
    return;
  }
  io.SoftMark(kExtraElEndMark);
  io(lv.Lv_BörTemp(1, 1)), io(lv.Lv_BörTemp(1, 2));
  if constexpr (Reading<Io>) {
    if (io.Version() < 201203.0f) lv.Lv_BörTemp(1, 2) = lv.Lv_BörTemp(1, 1);
    for (int k = 1; k <= 2; ++k) {
      lv.Lv_BörTemp(2, k) = lv.Lv_BörTemp(1, k);
      for (int d = 1; d <= 2; ++d) lv.Lv_CoolSetTemp(d, k) = lv.Lv_BörTemp(1, k);
    }
  }
  io.Record([&bl, &io](int fn, bool writing) {
    if (writing)
      bl.Bl_DetaljFan.at(1).PutToFile(fn, kVersionMark);
    else
      bl.Bl_DetaljFan.at(1).GetFromFile(fn, io.Version());
  });
  io(bl.Bl_ACnight.at(1));
  io.Record([&io](int fn, bool writing) {
    if (writing)
      QVV().PutToFile(fn);
    else
      QVV().GetFromFile(fn, io.Version());
  });
  EffDimFields(io);
}

// The schedules of one user day: per room type, load type b and part c a separator, the flag,
// and the schedule's record where the flag is positive. A positive flag of user day 2 without a
// schedule is written as 0; of user day 1 it fails the write. A reader starts from no schedules
// of the day, counts user day 1's and keeps user day 2's only while the project uses that day.
template <class Io>
void ScheduleSection(Io& io, int u) {
  ShemaGrupp& gs = popt().GS();
  if constexpr (Reading<Io>) {
    if (u == 1)
      for (int i = 0; i <= 100; ++i) gs.RemoveIndex_(i);
    for (int b = 0; b <= 3; ++b)
      for (int c = 1; c <= 2; ++c)
        for (int r = 0; r <= 100; ++r) gs.RemoveShema_(u, b, c, r);
    if (u == 1) {
      gs.L_Antal(1) = 0;
      if (io.Version() <= 199900.0f) return;
    }
  }
  const int rooms = u == 1 ? RoomTypeCount() : static_cast<int>(std::nearbyint(Lv().Ll_Max_rumstyper));
  for (int a = 1; a <= rooms; ++a)
    for (int b = 0; b <= 3; ++b)
      for (int c = 1; c <= 2; ++c) {
        io.Separator();
        Integer& flag = gs.ExistShema(u, b, c, a);
        if (io.Writing() && u == 2 && flag > 0 && gs.LShema(u, b, c, a) == nullptr) flag = 0;
        io(flag);
        if (flag <= 0) continue;
        io.Record([&](int fn, bool writing) {
          if (writing) {
            const Shema* s = gs.LShema(u, b, c, a);
            if (s == nullptr) Raise(Err::ObjectNotSet);
            s->ShemaPut(fn);
            return;
          }
          const bool keep = u == 1 || runTables().Bl_TwoUserDays || (b == 0 && Bl().HVACDAY == 1);
          auto schedule = std::make_shared<Shema>();
          schedule->ShemaGet(fn);
          if (!keep) {
            flag = 0;
            return;
          }
          gs.SetLShema(u, b, c, a, std::move(schedule));
          if (u == 1) ++gs.L_Antal(1);
        });
      }
}

template <class Io>
void FlowTexts(Io& io, int u) {
  auto& bv = Bv();
  for (int I = 0; I <= 12; ++I) {
    if (u == 1)
      io(bv.Bv_FlowExcData(u, I));
    else
      io.PlainText(bv.Bv_FlowExcData(u, I));
    io(bv.Bv_FlowExcSort(u, I));
  }
  if constexpr (Reading<Io>) DeriveFlowsFromTexts(u);
}

template <class Io>
void ExtremeLoads(Io& io, int u) {
  for (int k = 1; k <= 5; ++k) io(Lv().Lv_extrem(u, 0, k)), io(Lv().Lv_extrem(u, 1, k));
}

// User day 1's flow texts, extreme loads and flow units, as far as the file's version has them.
template <class Io>
void UserDay1Flows(Io& io) {
  auto& bv = Bv();
  const Single V = io.Version();
  if (V > 200700.0f) {
    io.VersionField();
    FlowTexts(io, 1);
  } else if constexpr (Reading<Io>) {
    reading::FlowTextsFromFlows();
  }
  if (V > 200001.0f) {
    ExtremeLoads(io, 1);
  } else if constexpr (Reading<Io>) {
    for (int t = 0; t <= 1; ++t)
      for (int k = 1; k <= 5; ++k) Lv().Lv_extrem(1, t, k) = 0.0f;
  }
  if (V > 200599.0f) {
    for (int k : {2, 1, 3, 4, 0, 5}) io(bv.Bv_FlowSort.at(k));
  } else if constexpr (Reading<Io>) {
    // Some files of these versions hold one Integer here, some none: the first pass reads it,
    // and a file out of step at the next field is read again without it.
    if (V > 200001.0f && io.firstPass) io.Const(Integer{0});
  }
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
  io.VersionScratch();
  io.Const(Long{1}), io.Const(Long{2}), io.Const(Long{3});
  io(Bl().BL_ArchFileUsed);
  io(Bl().BL_GraphmenuStarted);
  io.VersionScratch();
  io.Record([](int fn, bool writing) {
    if (writing) {
      ProjectArchFile().Fileing(fn, "Save", 201800.0f);
      return;
    }
    // A block of another identity holds no drawing of ours: the project has none.
    if (ProjectArchFile().Fileing(fn, "load", 201800.0f) != 0) SetProjectArchFile(std::make_shared<QN7ArchFile>());
  });
  io.VersionScratch();
  io(popt().StaplesPropNrOfCol);
  ResultBarStore& bars = ResultBars();
  if constexpr (Reading<Io>) bars.ClearFileBars();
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
  if constexpr (Reading<Io>) storageState().Pl_ResultsOutdated = 0;
  io.VersionScratch();
  io.Record([](int fn, bool writing) {
    if (writing)
      ControlledArea().Save(fn);
    else
      ControlledArea().load(fn);
  });
  io.VersionScratch();
  io.SupplyRecord();
  io.HalvesField();
  if (io.Version() >= 201010.0f) io.VersionScratch();
  if constexpr (Reading<Io>) {
    if (io.Version() >= 201010.0f && io.scratch != io.Version()) io.Notice("Unlink in filereading before UMREAD");
  }
  io.Record([&io](int fn, bool writing) {
    if (!Um().filing(writing ? "save" : "load", fn, io.Version())) Raise(Err::InvalidCall);
  });
  io.VersionField();
  if constexpr (Reading<Io>) io.CheckVersion();
  io(Bv().Bv_UseAdvancedSystem.at(1));
  FanPowerFields(io, 1);
  if constexpr (Reading<Io>) {
    if (io.Version() < 200702.0f) Bv().Bv_Sfp_HygDay.at(1) = Bv().Bv_SFP_HygNight.at(1) = Bv().Bv_Fantal.at(1);
  }
  ProtectedAirFields(io, 1);
  io.VersionField();
  if constexpr (Reading<Io>) io.CheckVersion();
  io.Const(std::string()), io.Const(Integer{0}), io.Const(std::string()), io.Const(Integer{0}), io.Const(Integer{0});
  io.VersionField();
}

template <class Io>
void EfficiencyFields(Io& io, int u) {
  auto& bv = Bv();
  for (int j = 1; j <= 4; ++j) io(bv.Bv_VerkningsgradVariabel(u, 0, j)), io(bv.Bv_VerkningsgradVariabel(u, 1, j));
  io(bv.Bv_VerkningsgradVariUse(u, 1));
  io(bv.Bv_VerkningsgradLimit.at(u));
  io(bv.Bv_VerkningsgradLimit.at(u));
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

// The ventilation details, sun-load shifting and efficiency settings of user day 1, as far as
// the file's version has them.
template <class Io>
void DetailFields(Io& io) {
  auto& bv = Bv();
  auto& pv = Pv();
  if (io.Version() >= 200702.0f) {
    for (int i = 1; i <= 6; ++i)
      for (int j = 0; j <= 6; ++j) io(bv.Bv_Details(1, i, j));
    for (int k = 0; k <= 5; ++k) io(pv.Pv_SolLastFlyttning.at(k));
    for (int u = 1; u <= 2; ++u)
      for (int s = 0; s <= 5; ++s) {
        for (int t = 0; t <= 2; ++t) io(pv.Pv_SolLastFlyttningFacN.at(u, s, t));
        // The file counts the season 0..1; the tables 1..2.
        for (int g = 0; g <= 3; ++g) {
          for (int t = 0; t <= 1; ++t) io(pv.Pv_SolLastFlyttningFac.at(u, s, t + 1, g));
          // The loops run over the table's own bounds: its cells are taken without a check each.
          for (int h = 0; h <= 9; ++h)
            for (int t = 0; t <= 1; ++t) io(pv.Pv_SolLastFlyttningFacLat.cells[u - 1][s][t][g][h]);
        }
      }
    if constexpr (Reading<Io>) {
      if (pv.Pv_SolLastFlyttningFacLat == SolarLoadDistributionTable{}) reading::TakeBuiltInSolarLoadTable();
    }
    io(bv.Bv_DiffrentInAirTemp(0, 1));
    io(bv.Bv_DiffrentInAirTempValue.at(1));
  } else if constexpr (Reading<Io>) {
    reading::TakeBuiltInSolarLoadTable();
    const Integer system = bv.Bv_Systemval.at(1);
    for (int i = 1; i <= 6; ++i)
      for (int j = 0; j <= 6; ++j) bv.Bv_Details(1, i, j) = StartDefaults().Bv_DetailsDefault(system, i, j);
    bv.Bv_DiffrentInAirTemp(0, 1) = false;
    bv.Bv_DiffrentInAirTempValue.at(1) = 0.0f;
  }
  if (io.Version() >= 200703.0f) {
    EfficiencyFields(io, 1);
  } else if constexpr (Reading<Io>) {
    bv.Bv_VerkningsgradVariUse(1, 1) = 0.0f;  // the only element of index 0's role the tables have
    bv.Bv_VerkningsgradLimit.at(1) = 0.0f;
    bv.Bv_VerkningsgradVariabel(1, 0, 1) = -10.0f, bv.Bv_VerkningsgradVariabel(1, 1, 1) = -5.0f;
    bv.Bv_VerkningsgradVariabel(1, 0, 2) = bv.Bv_VerkningsgradVariabel(1, 1, 2) = bv.Bv_Verkningsgrad.at(1);
    bv.Bv_VerkningsgradVariabel(1, 0, 3) = bv.Bv_VerkningsgradVariabel(1, 1, 3) = 0.0f;
    bv.Bv_VerkningsgradVariabel(1, 0, 4) = 0.0f;
  }
}

// Sizing, schedules and economy of user day 1, then the conditional block and the settings that
// follow it, up to the day types.
template <class Io>
void SizingAndEconomyFields(Io& io) {
  auto& bv = Bv();
  auto& bl = Bl();
  UserDay1Records(io);
  ScheduleSection(io, 1);
  UserDay1Flows(io);
  io.AlignMark();
  if (io.Version() >= 200201.0f) {
    io(bv.Bv_MaximeraCoolingPower.at(1)), io(bv.Bv_MaxCoolingPower.at(1));
    EconomyFields(io);
  } else if constexpr (Reading<Io>) {
    reading::DefaultsBefore200201();
  }
  io.VersionScratch();
  if (io.Version() < 200401.0f) {
    if constexpr (Reading<Io>) reading::DefaultsBefore200401();
  } else {
    for (int k = 4; k <= 8; ++k) io(bv.Bv_Roof.at(k));
    io(bv.Bv_Leaking2);
    if constexpr (Reading<Io>) io.EnsureNotCut(), reading::CheckLeakage();
    io(Bs().Bs_beskriv.at(10));
    for (int I = 0; I <= 10; ++I) io(bl.Bl_beskriv.at(I));
    io(Lv().LvL_CoolCabinet);
    if (Lv().LvL_CoolCabinet == 0) CoolCabinetBlock(io);
  }
  DetailFields(io);
  if constexpr (Reading<Io>) io.EndOfUserDay1();
}

// The day types, the two horizons and user day 1's special supply-air settings, which files
// from 200910 on carry.
template <class Io>
void DayTypeFields(Io& io) {
  auto& bv = Bv();
  auto& bl = Bl();
  io(bl.Bl_TwoZone);
  io(bl.HVACDAY);
  if constexpr (Reading<Io>)
    runTables().Bl_TwoUserDays = bl.Bl_HotWaterWeekSplit == 1 || bl.HVACDAY == 1 || bl.Bl_TwoZone == 1;
  io.VersionField();
  HorizonRecord(io, BuildingHorizon());
  io.VersionField();
  HorizonRecord(io, CollectorHorizon());
  io.VersionField();
  for (int j = 1; j <= 4; ++j) {
    io(bv.Bv_SpecialInairI(1, j));
    if constexpr (Reading<Io>) {
      Integer& v = bv.Bv_SpecialInairI(1, j);
      if (v != 0 && v != 1) v = 1;
    }
  }
  if constexpr (Reading<Io>) {
    if (bv.Bv_SpecialInairI(1, 4) != 1) bv.Bv_SpecialInairI(1, 4) = 0;
    SupplyAirRuleOfTheFile();
  }
  for (int j = 0; j <= 12; ++j) io(bv.Bv_SpecialInairV(1, j));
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
  if (io.Version() >= 201203.0f) {
    io(lv.Lv_MinTillatenTemp(u, 2)), io(lv.Lv_MaxTillatenTemp(u, 2)), io(lv.Lv_BörTemp(u, 2));
  } else if constexpr (Reading<Io>) {
    lv.Lv_MinTillatenTemp(u, 2) = lv.Lv_MinTillatenTemp(u, 1);
    lv.Lv_MaxTillatenTemp(u, 2) = lv.Lv_MaxTillatenTemp(u, 1);
    lv.Lv_BörTemp(u, 2) = lv.Lv_BörTemp(u, 1);
  }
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
  io(bv.Bv_HFlowNSort);
  io(bv.Bv_HFlowDSort);
  // The flow units are kept in fields of their own; the block leaves them at 0.
  bv.Bv_FlowSort.at(1) = 0, bv.Bv_FlowSort.at(2) = 0;
  io(bv.Bv_HFlowDSort);
  io.DayMark(kLoadsMark);
  io(bv.Bv_CoolRegen.at(u)), io(bv.Bv_Fantal.at(u)), io(bv.Bv_FreqContr.at(u)), io(bl.Bl_AC.at(u));
  io.DayMark(kLoadsMark);
  io(bl.Bl_ForcedNightCool.at(u));
  io(bv.Bv_ForcedNightCool_ON.at(u)), io(bv.Bv_ForcedNightCool_OFF.at(u));
  if (bv.Bv_Systemval.at(u) == 3) bl.Bl_ForcedNightCool.at(u) = 0.0f;
  io(bv.Bv_CoolFactor.at(u)), io(bv.Bv_FreeCoolTemp.at(u));
  RoomTypeSection(io, u);
  io(Pv().Pv_BrytPunkt.at(u));
  io(bv.Bv_NightFan.at(u)), io(bl.Bl_FreeCool.at(u)), io(bv.Bv_NightOnlyLowFlow.at(u));
  io(bv.Bv_CoolingDimTemp.at(u));
  io(lv.Lv_BörTemp(u, 1)), io(lv.Lv_BörTemp(u, 2));
  if constexpr (Reading<Io>) {
    if (io.Version() < 201203.0f) lv.Lv_BörTemp(u, 2) = lv.Lv_BörTemp(u, 1);
    for (int k = 1; k <= 2; ++k) lv.Lv_CoolSetTemp(u, k) = lv.Lv_BörTemp(u, k);
  }
  io.Record([&bl, &io](int fn, bool writing) {
    if (writing)
      bl.Bl_DetaljFan.at(u).PutToFile(fn, kVersionMark);
    else
      bl.Bl_DetaljFan.at(u).GetFromFile(fn, io.Version());
  });
  io(bl.Bl_ACnight.at(u));
  ScheduleSection(io, u);
  io.VersionField();
  FlowTexts(io, u);
  ExtremeLoads(io, u);
  io.RederiveUserDay2Flows();
  io(bv.Bv_MaximeraCoolingPower.at(u)), io(bv.Bv_MaxCoolingPower.at(u));
  FanPowerFields(io, u);
  HygieneFanPowersOfTheFile();
  ProtectedAirFields(io, u);
  io.VersionField();
  if constexpr (Reading<Io>) io.CheckVersion();
  for (int i = 1; i <= 6; ++i)
    for (int j = 0; j <= 6; ++j) io(bv.Bv_Details(u, i, j));
  io(bv.Bv_DiffrentInAirTemp(0, u));
  io(bv.Bv_DiffrentInAirTempValue.at(u));
  EfficiencyFields(io, u);
  SpecialInairFields(io, u);
  io.VersionField();
  if constexpr (Reading<Io>) io.CheckVersion();
}

// Settings added to the format from 201004 to 201010, each group as far as the file's version
// has it.
template <class Io>
void AddedSettingsFields(Io& io) {
  auto& bv = Bv();
  auto& md = MonthDistrub();
  const Single V = io.Version();
  if (V > 201003.0f) {
    for (int j = 1; j <= 15; ++j) io(bv.BBRMinne.at(j));
    if constexpr (Reading<Io>) {
      const Single zone = bv.BBRMinne.at(6);
      Integer& sel = Pv().Pv_BBRZoneSel;
      sel = zone == 2.0f ? 1 : zone == 1.0f ? 2 : zone == 0.0f ? 3 : sel;
    }
    io(bv.BBR_Part.at(0)), io(bv.BBR_Part.at(1));
    for (int j = 0; j <= 2; ++j) io(bv.BBR_Text.at(j));
  }
  if (V > 201004.0f) {
    for (int k = 0; k < 3; ++k) io(bv.Bv_PersonVariated);
  } else if constexpr (Reading<Io>) {
    bv.Bv_PersonVariated = 1;
  }
  if (V > 201005.0f) {
    io(bv.Bv_BaseFloor_AirInfluence);
  } else if constexpr (Reading<Io>) {
    bv.Bv_BaseFloor_AirInfluence = 0.0f;
  }
  for (int u = 1; u <= 2; ++u) {
    for (int d = 2; d <= 4; ++d) {
      if (V > 201006.0f)
        io(bv.Bv_VerkningsgradVariUse(u, d));
      else if constexpr (Reading<Io>)
        bv.Bv_VerkningsgradVariUse(u, d) = 0.0f;
    }
    if (V > 201006.0f)
      io(bv.Bv_VerkningsgradFull.at(u));
    else if constexpr (Reading<Io>)
      bv.Bv_VerkningsgradFull.at(u) = 0;
  }
  if (V > 201007.0f) {
    io(md.MonthDistrub_Site);
    for (int j = 1; j <= 20; ++j) io(md.MonthDistrub_Control.at(j));
    for (int k = 1; k <= 10; ++k)
      for (int e = 1; e <= 12; ++e)
        io(md.MonthDistrub_Factors(k, e)), io(md.MonthDistrub_FactorsInd(0, k, e)), io(md.MonthDistrub_FactorsInd(1, k, e));
  } else if constexpr (Reading<Io>) {
    for (int j = 0; j <= 20; ++j) md.MonthDistrub_Control.at(j) = 0;
    for (int k = 0; k <= 10; ++k)
      for (int e = 1; e <= 12; ++e)
        md.MonthDistrub_Factors(k, e) = md.MonthDistrub_FactorsInd(0, k, e) = md.MonthDistrub_FactorsInd(1, k, e) = 0.0f;
  }
  if (V > 201008.0f) {
    io(bv.Bv_HeavySelect), io(bv.Bv_HeavySelectValue);
  } else if constexpr (Reading<Io>) {
    bv.Bv_HeavySelect = 0, bv.Bv_HeavySelectValue = 0;
  }
  for (int u = 1; u <= 2; ++u)
    for (int d = 5; d <= 10; ++d) {
      if (V > 201009.0f) {
        io(bv.Bv_VerkningsgradVariUse(u, d)), io(bv.Bv_VerkningsgradVariabel(u, 0, d)), io(bv.Bv_VerkningsgradVariabel(u, 1, d));
      } else if constexpr (Reading<Io>) {
        bv.Bv_VerkningsgradVariUse(u, d) = 0.0f;
        bv.Bv_VerkningsgradVariabel(u, 0, d) = bv.Bv_VerkningsgradVariabel(u, 1, d) = 0.0f;
      }
    }
}

// The month distribution, the measures analysis and the loads and building types added in
// 201201, or their defaults.
template <class Io>
void MonthAndAnalysisFields(Io& io) {
  auto& bv = Bv();
  auto& lv = Lv();
  auto& md = MonthDistrub();
  if (io.Version() >= 201201.0f) {
    io.Const(3434.0f);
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
    return;
  }
  if constexpr (Reading<Io>) {
    for (int c = 0; c <= 10; ++c) {
      md.MonthDistrub_Control.at(c) = 0;
      for (int b = 0; b <= 12; ++b) {
        md.DaysOnMonth(c, b) = md.MonthDistrub_Factors(c, b) = 0.0f;
        md.MonthDistrub_FactorsInd(0, c, b) = md.MonthDistrub_FactorsInd(1, c, b) = 0.0f;
        md.MonthPart_Factors(c, b) = 0.0f;
      }
    }
    SetDefaultMonthShares(1, -1);
    const int n = RoomTypeCount();
    for (int d = 1; d <= 2; ++d)
      for (int I = 1; I <= n; ++I)
        for (int b = 1; b <= 2; ++b)
          for (int a = 1; a <= 2; ++a) lv.Lv_Load.at(d, 5, a, b, I) = lv.Lv_Load.at(d, 1, a, b, I);
    lv.Lv_PersonAntal = 0;
    const bool keepFirstTwo = bv.Bv_Byggnad_Typ.at(25) != 0;
    for (int k = keepFirstTwo ? 2 : 0; k <= 25; ++k) bv.Bv_Byggnad_Typ.at(k) = 0;
  }
}

// A group of fields later versions added: walked when `present`, else its defaults for a reader.
template <class Io, class Walk, class Defaults>
void Group(Io&, bool present, Walk walk, Defaults defaults) {
  if (present)
    walk();
  else if constexpr (Reading<Io>)
    defaults();
}

// The day types, the horizons and the user-day-2 block with the settings that close it, which
// files from 200910 on carry; older files get user day 2 as a copy of user day 1.
template <class Io>
void DayTypesAndUserDay2(Io& io) {
  auto& bv = Bv();
  auto& lv = Lv();
  if constexpr (Reading<Io>) runTables().Bl_TwoUserDays = false;
  if (io.Version() < 200910.0f) {
    if constexpr (Reading<Io>) reading::DefaultsBefore200910();
    return;
  }
  DayTypeFields(io);
  try {
    UserDayBlock(io);
  } catch (const DayBlockEnded&) {
  }
  io.DayBlockCheck();
  io(bv.Bv_NrFloor);
  if (Reading<Io> && bv.Bv_NrFloor > 0) bv.Bv_NrFloor = 1;
  for (int j = 0; j <= 4; ++j) io(bv.Bv_ShadeStandard.at(j));
  for (int f = 0; f <= 3; ++f) {
    io(lv.Lv_DaysPerWeek.at(f));
    for (int j = 0; j <= 3; ++j) io(bv.BV_PartStatus(f, j));
  }
  if constexpr (Reading<Io>) reading::KeepAWeek();
  io(bv.Bv_FreeSolarHeat), io(bv.Bv_FreePersonalHeat);
  io.Const(Integer{0}), io.Const(Integer{0});
  if (io.Version() > 201002.0f) {
    io(lv.Lv_MinTillatenTemp(1, 1)), io(lv.Lv_MinTillatenTemp(1, 2));
    io(lv.Lv_MaxTillatenTemp(1, 1)), io(lv.Lv_MaxTillatenTemp(1, 2));
    for (int k = 0; k <= 2; ++k) io(bv.Bv_SFP_SV(1, k));
  } else if constexpr (Reading<Io>) {
    for (int k = 0; k <= 2; ++k) bv.Bv_SFP_SV(1, k) = 0.0f;
  }
}

// The fan-power control settings of both user days, which files from 201621 on carry (but for
// 201701), and the control values that end the file.
template <class Io>
void FanControlTail(Io& io) {
  auto& bv = Bv();
  const Single V = io.Version();
  const bool present = V > 201701.0f || (V >= 201621.0f && V < 201701.0f);
  if (present) {
    for (int u = 1; u <= 2; ++u) {
      if (u == 2) io(bv.Bv_UseAdvancedSystem.at(2));
      io(bv.Bv_SFP_SVType(u, 0));
      if (io.Writing()) bv.Bv_SFP_SVType(u, 1) = bv.Bv_FreqContr.at(u);
      io(bv.Bv_SFP_SVType(u, 1));
      if (Reading<Io> && u == 2) {
        bv.Bv_FreqContr.at(1) = bv.Bv_SFP_SVType(1, 1);
        bv.Bv_FreqContr.at(2) = bv.Bv_SFP_SVType(2, 1);
      }
      io(bv.Bv_SFP_SVType(u, 2));
      for (int k = 0; k <= 2; ++k) io(bv.Bv_SFP_SV(u, k));
    }
  } else if constexpr (Reading<Io>) {
    bv.Bv_SFP_SVType(1, 0) = 0, bv.Bv_SFP_SVType(1, 1) = bv.Bv_FreqContr.at(1), bv.Bv_SFP_SVType(1, 2) = 0;
    bv.Bv_UseAdvancedSystem.at(2) = bv.Bv_UseAdvancedSystem.at(1);
    bv.Bv_SFP_SVType(2, 0) = bv.Bv_SFP_SVType(1, 0);
    bv.Bv_SFP_SVType(2, 1) = bv.Bv_FreqContr.at(2);
    bv.Bv_SFP_SVType(2, 2) = bv.Bv_SFP_SVType(1, 2);
  }
  if constexpr (Reading<Io>) {
    for (int d = 1; d <= 2; ++d)
      if (bv.Bv_UseAdvancedSystem.at(d) == 1) bv.Bv_FreqContr.at(d) = bv.Bv_SFP_Exponent.at(d) == 0.0f ? 0 : 1;
    // Files of other builds may end before the control values.
    if (!io.Remains(1)) return;
  }
  for (int I = 1; I <= 2; ++I) {
    io(bv.Bv_CtrlValue1.at(I)), io(bv.Bv_CtrlValue2.at(I)), io(bv.Bv_CtrlType.at(I));
    io(bv.Bv_CtrlValue3.at(I)), io(bv.Bv_CtrlValue4.at(I));
  }
}

// The closing sections: settings added over time, the month distribution, the records of the
// measures analysis, hot water, shield, passive-house criteria, custom names, the layer list,
// regulation and primary-energy factors, and the fan-power settings of both user days.
template <class Io>
void ClosingFields(Io& io) {
  auto& bv = Bv();
  auto& lv = Lv();
  auto& pv = Pv();
  AddedSettingsFields(io);
  if constexpr (Reading<Io>) {
    HvacView().HvacSettings.at(1).SetFromOld(1);
    HvacView().HvacSettings.at(2).SetFromOld(2);
    reading::OneZoneLoadsOf(1);
  }
  MonthAndAnalysisFields(io);
  io.Record([&io](int fn, bool writing) {
    if (writing)
      hotWater().store(fn);
    else
      hotWater().load(fn, io.Version());
  });
  Group(io, io.Version() >= 201011.0f,
        [&] {
          io.VersionField();
          io(bv.Bv_DiffrentInAirTemp(1, 1)), io(bv.Bv_DiffrentInAirTemp(1, 2));
        },
        [&] { bv.Bv_DiffrentInAirTemp(1, 1) = bv.Bv_DiffrentInAirTemp(1, 2) = false; });
  if constexpr (Reading<Io>) reading::ApplySiteFactors();
  Group(io, io.Version() >= 201202.0f, [&] { io(lv.Lv_PersonVärmeValue); }, [&] { lv.Lv_PersonVärmeValue = 80.0f; });
  Group(io, io.Version() > 201203.0f,
        [&] {
          io(bv.Bv_NoteMode);
          io.StoreNotesAsFile();
          io.Text(Bs().Bs_Note);
        },
        [&] { bv.Bv_NoteMode = 0, Bs().Bs_Note.clear(); });
  if constexpr (Reading<Io>) reading::NotesAfterReading();
  Group(io, io.Version() > 201204.0f,
        [&] { io(bv.bv_Korr_officiell), io(bv.bv_Korr_officiell_value), io(bv.bv_Korr_officiell_nr); },
        [&] { bv.bv_Korr_officiell = 0, bv.bv_Korr_officiell_value = 0.0f, bv.bv_Korr_officiell_nr = 0; });
  Group(io, io.Version() > 201600.0f,
        [&] {
          io.Record([](int fn, bool writing) {
            if (writing)
              BS().Save(fn);
            else
              BS().load(fn);
          });
          io.Record(ConnectedRecord(projectFileRecords().PassiveHouse, io.Version()));
        },
        [&] {
          GroundSlab_Class& slab = BS().Base.GroundSlab;
          slab.Area = bv.Bv_Base.at(0), slab.Uval = bv.Bv_Base.at(2), slab.GroundTemp = bv.Bv_Base.at(3);
          slab.AirInfluence = bv.Bv_AirInfluenceWork;
        });
  if constexpr (Reading<Io>) NewXX_Walls();
  if (io.Version() > 201602.0f) {
    io.Record([](int fn, bool writing) {
      if (writing)
        customNames().SaveBinFile(fn, [](int f, const std::string& t) { WriteFileString(f, t); });
      else
        customNames().LoadBinFile(fn, [](int f) { return ReadFileString(f); });
    });
    for (int k = -1; k <= 12; ++k) {
      LagerMaterialTyp& m = popt().LagerMaterial(k);
      io(m.nr), io(m.Tjocklek);
      // A layer's thickness and a surface's resistance are never below nothing, as the layer
      // window refuses them: a file that holds one is damaged there.
      if (Reading<Io> && m.Tjocklek < 0.0f) Raise(Err::InvalidPropertyValue);
      io.Flag10(m.Editerad), io.Flag10(m.Exist);
    }
    LeakTestInputRecord& leak = bv.LeakTestInput;
    io(leak.Stored);
    for (int i = 0; i <= 10; ++i) io.PlainText(leak.Text.at(i)), io(leak.Value.at(i)), io(leak.Choice.at(i));
  } else if constexpr (Reading<Io>) {
    bv.LeakTestInput = LeakTestInputRecord{};
  }
  if (io.Version() > 201603.0f) {
    io.Record(ConnectedRecord(projectFileRecords().Regulation, io.Version() > 201610.0f ? io.Version() : 0.0f));
  } else if constexpr (Reading<Io>) {
    RegulationCheck().SetFromLegacy();
  }
  Group(io, io.Version() > 201607.0f,
        [&] {
          io(bv.Bv_LossisSet);
          if (Reading<Io> && bv.Bv_LossisSet < 0) bv.Bv_LossisSet = 0;
          // The file has the row fastest, the table the user day.
          for (int u = 1; u <= 2; ++u)
            for (int dp = 1; dp <= 2; ++dp)
              for (int block = 1; block <= 2; ++block)
                for (int row = 1; row <= 4; ++row) io(bv.Bv_LossisFactor[LossisIndex(u, dp, block, row)]);
        },
        [&] {
          bv.Bv_LossisSet = 0;
          bv.Bv_LossisFactor.fill(0.0f);
        });
  Group(io, io.Version() > 201608.0f,
        [&] { io(bv.Bv_LossisChoice1), io(bv.Bv_LossisChoice2), io(bv.Bv_LossisChoice3); },
        [&] { bv.Bv_LossisChoice1 = bv.Bv_LossisChoice2 = bv.Bv_LossisChoice3 = 0; });
  Group(
      io, io.Version() > 201609.0f,
      [&] {
        io(pv.Pv_SetIndataFlag1), io(pv.Pv_SetIndataFlag2);
        for (int I = 0; I <= 6; ++I) io(pv.Pv_SetIndataValue.at(I));
        io(pv.Pv_SetIndataLimit);
      },
      // An older file has none of the helper's choices: a new project's.
      [&] {
        const PvInput fresh;
        pv.Pv_SetIndataFlag1 = fresh.Pv_SetIndataFlag1;
        pv.Pv_SetIndataFlag2 = fresh.Pv_SetIndataFlag2;
        pv.Pv_SetIndataValue = fresh.Pv_SetIndataValue;
        pv.Pv_SetIndataLimit = fresh.Pv_SetIndataLimit;
      });
  Group(io, io.Version() > 201612.0f, [&] { for (int k = 0; k <= 2; ++k) io(pv.Pv_SetIndataChoice.at(k)); },
        [&] { for (int k = 0; k <= 2; ++k) pv.Pv_SetIndataChoice.at(k) = 0; });
  Group(io, io.Version() > 201613.0f, [&] { io(projectInput().Kv_SunEdited); }, [&] { projectInput().Kv_SunEdited = 2; });
  io.Record(ConnectedRecord(projectFileRecords().PrimaryEnergyFactors, io.Version()));
  Group(io, io.Version() > 201615.0f, [&] { io(pv.Pv_VentValFlag.at(0)), io(pv.Pv_VentValFlag.at(1)); },
        [&] { pv.Pv_VentValFlag.at(0) = pv.Pv_VentValFlag.at(1) = 0; });
  Group(io, io.Version() > 201616.0f, [&] { io(lv.Bv_VVC_Split), io(lv.Bv_VVC_Loss), io(lv.Bv_VVC_HotWater); },
        [&] { lv.Bv_VVC_Split = 0, lv.Bv_VVC_Loss = lv.Bv_VVC_HotWater = 0.0f; });
  Group(io, io.Version() > 201617.0f, [&] { io(Bl().Bl_FloorInEnvelope); }, [&] { Bl().Bl_FloorInEnvelope = 1; });
  FanControlTail(io);
}

// Every field after the format version, in file order.
template <class Io>
void AllFields(Io& io) {
  EnvelopeFields(io);
  RoomTypeSection(io, 1);
  ShadingAndLoadFields(io);
  SizingAndEconomyFields(io);
  DayTypesAndUserDay2(io);
  ClosingFields(io);
  io.ExtensionSection();
}

}  // namespace qn7::project_file
