/*
 * Fills the current project with the default input of a new general, office, school or dwelling
 * building, and corrects ventilation figures of a project read from a file. A table per building
 * type holds what differs; the block functions write it, with the values common to the types,
 * straight into the current project through global accessors. They run in a fixed order, because
 * later blocks read what earlier ones stored: the user day, the site number, the flows and the fan
 * figures. The work up to the climate fails outright, while a failure from the climate on gets one
 * retry with a file the user picks.
 */
#include "storage/project_defaults.h"

#include <string>

#include "common/app_state.h"
#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/envelope/external_building_part.h"
#include "model/geometry/omgivning.h"
#include "model/loads/qvv_class.h"
#include "model/loads/shema_grupp.h"
#include "model/project_input.h"
#include "model/results/result_bar_store.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/storage_state.h"
#include "storage/change_stamp.h"
#include "storage/identity_labels.h"
#include "storage/project_file_fields.h"

namespace qn7 {

namespace {

// Truth is stored as -1 in these Integer fields, so a flag set here is not equal to 1; readers in
// this code test against 0.
constexpr Integer kTrue = -1;

// The values in which the building types differ.
struct TypeValues {
  Single windowArea[4];          // Bv_Window(d, 0)
  Single minTemp, maxTemp, setTemp;
  Integer differentInYear[3];    // LI_Different_in_Year(U, 1..3, I)
  // The four columns follow the order of the ab table in StartBlocks. The office's first row {5,
  // 1, 5, 1} therefore puts 5 in (1,1) and (1,2), and 1 in (2,1) and (2,2).
  Single load[3][4];             // Lv_Load(U, 1..3, a, b, I), (a, b) = (1,1), (2,1), (1,2), (2,2)
  Single sfp[3];                 // Bv_SFP_SV(U, 0..2)
  Integer systemval, userFlowSel;
  Single flowMax, flowDim, hygien1, hygien2;
  Integer nightFanAndAC;
  Single windowTempHigh, windowTempLow, windowOpening;
  bool dwellingHotWater;
};

// The initialisers are positional: a field added to or moved within TypeValues has to be matched
// in all four tables, or values slide into the wrong field wherever the types still convert.
constexpr TypeValues kGeneral{{40.3f, 5.04f, 5.04f, 40.3f}, 20, 22, 20, {0, 0, 0},
                              {{3, 3, 3, 3}, {2, 2, 2, 2}, {2, 2, 2, 2}}, {0, 0, 0}, 2, -1,
                              4, 5, 0.3f, 0.3f, kTrue, 23, 22, 0, false};
constexpr TypeValues kOffice{{40.3f, 5.04f, 5.04f, 40.3f}, 21, 25, 23, {0, 0, 0},
                             {{5, 1, 5, 1}, {4, 0, 4, 0}, {3, 1, 3, 1}}, {4, 25, 0}, 3, -1,
                             4, 5, 0.5f, 0.25f, kTrue, 23, 22, 0, false};
// The 999 as highest temperature is at or above the 100 from which
// SupplyAirHighFromLowWithoutAHighestTemperature treats a project as having no highest
// temperature. The dwelling's 99 stays just below that bound.
constexpr TypeValues kSchool{{40.3f, 5.04f, 5.04f, 40.3f}, 20, 999, 21, {kTrue, kTrue, 0},
                             {{2, 0, 4, 1}, {3, 0, 5, 1}, {2, 1, 2, 1}}, {4, 25, 0}, 1, 1,
                             2.5f, 2.5f, 0.5f, 0.5f, 0, 23, 22, 0, false};
// A dwelling's set point is its lowest allowed temperature: below it the cooling would keep, and a
// warm class start from, a temperature the heating is not allowed to let the flats fall to.
constexpr TypeValues kDwelling{{20, 10, 10, 20}, 21, 99, 21, {0, 0, 0},
                               {{1, 2, 1, 2}, {1, 4, 1, 4}, {1, 2, 1, 2}}, {4, 25, 0}, 4, -1,
                               4, 5, 0.5f, 0.5f, kTrue, 28, 23, 0.7f, true};

const TypeValues& ValuesOf(BuildingType t) {
  switch (t) {
    case BuildingType::Office: return kOffice;
    case BuildingType::School: return kSchool;
    case BuildingType::Dwelling: return kDwelling;
    // General breaks out to the return below the switch, which also catches a value outside the
    // enumeration, so the reference returned is valid for whatever is passed in.
    case BuildingType::General: break;
  }
  return kGeneral;
}

std::string DefaultsText(Integer n) { return popt().Language().Strings(n); }

// Loads from the first "<number>..." file name the site the file belongs to; true when exactly
// that file became the project's climate.
bool LoadChosenClimate(const FileDialogResult& chosen) {
  const std::string title = chosen.fileTitle;
  std::size_t digits = 0;
  while (digits < title.size() && title[digits] >= '0' && title[digits] <= '9') ++digits;
  // Nine digits at most keep the number within 32 bits: 999999999 fits, while ten digits could
  // overflow the conversion. A title with no leading digit names no site and is refused before
  // anything is changed.
  if (digits == 0 || digits > 9) return false;
  const Long site = static_cast<Long>(std::stol(title.substr(0, digits)));
  // The site is stored before the load and stays stored when the result is false. On success the
  // retry of ClimateAndLaterBlocks picks it up from here.
  projectInput().Kv_ProjectSiteNr = site;
  LoadClimateFile(site);
  // The site number alone is not enough, since another file of the same site could have been
  // loaded. The file name has to match too, with upper and lower case treated alike.
  return MyClimate().SiteNr == site && LCase(ClimateToBeLoad().FileName) == LCase(title);
}

void StartBlocks(const TypeValues& v, BuildingType type) {
  BvInput& bv = Bv();
  LvInput& lv = Lv();
  // The user day is taken from the run tables, so the caller must have set USERDAY_I before the
  // defaults are made.
  const Integer U = runTables().USERDAY_I;
  Lv().LvL_CoolCabinet = 0;
  // A project set up here is of this program's format, whatever file was read before.
  storageState().Pv_FileVersion = project_file::kFormatVersion;
  for (int i = 1; i <= 5; ++i) {
    lv.Lv_extrem(U, 0, i) = 0;
    lv.Lv_extrem(U, 1, i) = 0;
  }
  for (int k = 0; k <= 2; ++k) {
    bv.Bv_SFP_SV.at(U, k) = v.sfp[k];
    if (type == BuildingType::General) bv.Bv_SFP_SVType.at(U, k) = 0;
  }
  bv.Bv_DayPartFlowFactor.Fill(1.0f);
  appState().Pl_InputChanged = false;
  // The project's change time and the saved one get the same value, so a comparison of the two
  // finds no difference in a project just set up.
  Pv().Pv_ChangeTime = kUneditedChangeTime;
  appState().Pv_SavedChangeTime = kUneditedChangeTime;
  storageState().Pl_OpenBroughtIntoRange = false;
  projectInput().Kv_SunEdited = 2;
  bv.Bv_NUTEK = 1;
  SetDefaultIdentityLabels();

  bv.Bv_Wallalfa = 6.2f;
  bv.Bv_Flooralfa = 7.1f;
  bv.Bv_Roofalfa = 6.5f;
  bv.Bv_Basealfa = 6.4f;
  const Single pricePerKWh[6] = {0.36f, 0.192f, 0.174f, 0.144f, 0.108f, 0.096f};
  // The prices are listed per kWh and stored per Wh: 0.36 becomes 0.00036.
  for (int i = 0; i <= 5; ++i) Pv().Pv_ElTaxa.at(i) = pricePerKWh[i] / 1000.0f;
  const Single walls[4] = {195, 108, 108, 195};
  for (int d = 0; d <= 3; ++d) {
    const Integer sel = d == 0 ? 2 : 1;
    Bl().Bl_Wall.at(d) = sel;
    Bl().Bl_Window.at(d) = sel;
    Bl().Bl_Avskuggning.at(d) = 0;
    bv.Bv_Wall.at(d, 0) = walls[d];
    bv.Bv_Wall.at(d, 1) = 0.02f;
    bv.Bv_Wall.at(d, 2) = 0.2f;
    bv.Bv_Wall.at(d, 3) = 0.04f;
    bv.Bv_Window.at(d, 0) = v.windowArea[d];
    bv.Bv_Window.at(d, 1) = 0.67f;
    bv.Bv_Window.at(d, 2) = 2.0f;
    bv.Bv_Window.at(d, 3) = 100;
  }
  const Single roof[9] = {237, 0.02f, 0.15f, 0, 100, 0.67f, 2, 1, 0};
  for (int i = 0; i <= 8; ++i) bv.Bv_Roof.at(i) = roof[i];
  const Single base[5] = {237, 0.05f, 0.05f, 8, 0};
  const Single floor[5] = {200, 0.05f, 0, 3, 0};
  for (int i = 0; i <= 4; ++i) {
    bv.Bv_Base.at(i) = base[i];
    bv.Bv_Floor.at(i) = floor[i];
  }

  lv.Lv_FlyttTemp = 17;
  for (int p = 1; p <= 2; ++p) {
    lv.Lv_MinTillatenTemp.at(U, p) = v.minTemp;
    lv.Lv_MaxTillatenTemp.at(U, p) = v.maxTemp;
  }
  lv.Ll_diff_area_m2 = 0;
  lv.Ll_Max_rumstyper = 1;

  // The general project fills both user days' room types and continues on day 1.
  const Integer firstDay = type == BuildingType::General ? 1 : U;
  // For the general project the loop runs over days 1 and 2; for the other types both bounds are
  // U, so the room types of the other user day keep what they hold.
  const Integer lastDay = type == BuildingType::General ? 2 : U;
  for (Integer u = firstDay; u <= lastDay; ++u) {
    // The current user day follows the loop, so code that looks it up while a day is being filled
    // sees that same day.
    runTables().USERDAY_I = u;
    lv.LvL_CoolCabinet = 0;
    for (Long I = 1; I <= 100; ++I) {
      for (int j = 1; j <= 3; ++j) {
        lv.LI_Different_in_Year.at(u, j, I) = v.differentInYear[j - 1];
        const int ab[4][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
        for (int c = 0; c < 4; ++c) lv.Lv_Load.at(u, j, ab[c][0], ab[c][1], I) = v.load[j - 1][c];
      }
      // Rows -1 and 0 have no column in TypeValues and are zeroed for each building type, so no
      // load of an earlier project stays in them.
      for (int j = -1; j <= 0; ++j)
        for (int a = 1; a <= 2; ++a)
          for (int b = 1; b <= 2; ++b) lv.Lv_Load.at(u, j, a, b, I) = 0;
      for (int j = 1; j <= 3; ++j)
        for (int a = 1; a <= 2; ++a)
          for (int b = 1; b <= 2; ++b) {
            lv.Lv_SamEne.at(u, j, a, b, I) = 1;
            lv.Lv_SamEff.at(u, j, a, b, I) = 1;
          }
    }
  }
  // The loop left the current day at 2. BuildingBlocks and the later blocks read their U from
  // here, so without this line they would fill day 2 of a general project.
  if (type == BuildingType::General) runTables().USERDAY_I = 1;
}

// The blocks after the room types, for user day U (1 in the general project).
void BuildingBlocks(const TypeValues& v) {
  BvInput& bv = Bv();
  BlInput& bl = Bl();
  LvInput& lv = Lv();
  const Integer U = runTables().USERDAY_I;
  // The whole 100 goes to the first room type and 0 to the other four, so the shares still add up
  // to 100.
  lv.Lv_diff_area.at(1) = 100;
  for (int i = 2; i <= 5; ++i) lv.Lv_diff_area.at(i) = 0;
  // The names are texts 1169 to 1173 of the language loaded now. They are stored as text, so a
  // later change of language does not reach them through this code.
  for (int i = 1; i <= 5; ++i) Ps().Ps_Typename.at(i) = DefaultsText(static_cast<Integer>(1168 + i));
  bl.SOLBELASTNING = kTrue;
  bv.Bv_Fantal.at(U) = 2.5f;

  bv.Bv_Totalyta = 600;
  bv.Bv_VOLYM = 1620;
  bl.Bl_VolChange = 0;
  // A fresh object replaces the surroundings as a whole, so fields not named here fall back to
  // their constructed values too.
  Omgivning() = OmgivningClass();
  Omgivning().ByggnadsVinkel = 0;
  bl.Bl_Vind = 0;
  bv.Bv_TotalOmgivningsyta = 2000;
  bl.Bl_BaseArea = 0;

  bv.Bv_CoolOnValue.at(U) = 100;
  bv.Bv_FlowSort.at(4) = 9;
  bl.Bl_UserFlowSel.at(U) = v.userFlowSel;
  bv.Bv_Systemval.at(U) = static_cast<Integer>(v.systemval);
  bv.Bv_Verkningsgrad.at(U) = 80;
  bv.Bv_SupplyAirTemp_low.at(U) = 16;
  bv.Bv_SupplyAirTemp_high.at(U) = 18;
  bv.Bv_MinFlow.at(U, 0) = 100;
  bv.Bv_MinFlow.at(U, 1) = 2;
  bl.Bl_TwoFlow.at(U) = 0;
  bv.Bv_DFlowBreak.at(U, 0) = 0;
  bv.Bv_DFlowBreak.at(U, 1) = 0;
  bv.Bv_SupplyAirFlow_Max.at(U) = v.flowMax;
  bv.Bv_SupplyAirFlow_Dim.at(U) = v.flowDim;
  bv.Bv_Max_int_Belastning.at(U) = 1;
  bv.Bv_UteTempMax_inblås.at(U) = 20;
  bv.Bv_UteTempMin_inblås.at(U) = 16;
  bv.Bv_HygienFlow.at(U, 1) = v.hygien1;
  bv.Bv_HygienFlow.at(U, 2) = v.hygien2;
  lv.Lv_MaxStoreEffekt = 500000;
  Pv().Pl_NoSimp = 0;
  Pv().Pv_SimpVal = 1;
  projectInput().Kv_MarkReflektion = 0;
  bv.Bv_CoolRegen.at(U) = kTrue;
  // ClimateAndLaterBlocks reads this flag to choose the fan exponent, so it has to be set before
  // that block runs.
  bv.Bv_FreqContr.at(U) = kTrue;
  bv.Bv_NightFan.at(U) = v.nightFanAndAC;
  bl.Bl_AC.at(U) = v.nightFanAndAC;
  bv.Bv_CoolFactor.at(U) = 2.5f;

  bv.Bv_Leaking = 0.2f;
  bv.Bv_Leaking2 = 0.2f;
  bv.Bv_Leakfakt = 0;
  bv.Bv_Walldeep = 0.2f;
  bv.Bv_Wallsunheat = 0;
  bv.Bv_Roofdeep = 0.2f;
  bv.Bv_Roofsunheat = 0;
  bl.Bl_CoolLimit = 0;
  bl.Bl_ForcedNightCool.at(U) = 0;
  bv.Bv_ForcedNightCool_ON.at(U) = 100;
  bv.Bv_ForcedNightCool_OFF.at(U) = 17;
  bl.Bl_FreeCool.at(U) = 0;
  bv.Bv_FreeCoolTemp.at(U) = 10;
  lv.Ll_OldInteger = 0;
  lv.Lv_InternalShade = 0;
  Pv().Pv_BrytPunkt.at(U) = 1;
}

// Everything from the climate on; raises on a climate that did not load.
void ClimateAndLaterBlocks(BuildingType type, const TypeValues& v) {
  BvInput& bv = Bv();
  BlInput& bl = Bl();
  LvInput& lv = Lv();
  const Long site = projectInput().Kv_ProjectSiteNr;
  LoadClimateFile(site);
  // The load gives no result that is looked at here; a loaded site number that differs from the
  // one asked for is the sign of failure. The exception is what brings NewProjectDefaultsFor to
  // ask for a climate file.
  if (MyClimate().SiteNr != site) Raise(Err::FileNotFound);
  const Integer U = runTables().USERDAY_I;

  bv.Bv_NightOnlyLowFlow.at(U) = 0;
  switch (type) {
    case BuildingType::General: bv.Bv_CoolingDimTemp.at(U) = lv.Lv_MaxTillatenTemp.at(U, 1); break;
    case BuildingType::Office: bv.Bv_CoolingDimTemp.at(U) = 23; break;
    // The school has no upper limit of its own: its day-part-1 limit, as the general project.
    case BuildingType::School: bv.Bv_CoolingDimTemp.at(U) = lv.Lv_MaxTillatenTemp.at(U, 1); break;
    case BuildingType::Dwelling: {
      const Single a = lv.Lv_MaxTillatenTemp.at(U, 1), b = lv.Lv_MaxTillatenTemp.at(U, 2);
      // The lower of the two day parts' limits is taken, so the cooling temperature exceeds
      // neither. With the defaults both are 99, and so is the result.
      bv.Bv_CoolingDimTemp.at(U) = a < b ? a : b;
      break;
    }
  }
  bv.Bv_ShadeSame = 1;
  for (int j = 0; j <= 4; ++j) {
    bv.Bv_ShadeOnTemp.at(j, 0) = 10;
    bv.Bv_ShadeOnTemp.at(j, 1) = 15;
    bv.Bv_ShadeFaktorDir.at(j, 0) = 1;
    bv.Bv_ShadeFaktorDir.at(j, 1) = 0;
    bv.Bv_ShadeFaktorDiff.at(j, 0) = 1;
    bv.Bv_ShadeFaktorDiff.at(j, 1) = 1;
  }

  bv.Bv_Ene_Eff = 1;
  bv.Bv_A_Sam = 0;
  // The count has to agree with the loop below, which fills records 0 to 5.
  bv.Bv_Antal_ExtraEl = 6;
  for (int j = 0; j <= 5; ++j) {
    ExtraElRecord& r = bv.Bv_ExtraEl.at(j);
    // The record is reset first, so that fields other than the two set below carry nothing over
    // from an earlier project.
    r = ExtraElRecord();
    r.Antal = 1;
    r.Drifttid = 8760;
  }

  for (int p = 1; p <= 2; ++p) {
    lv.Lv_BörTemp.at(U, p) = v.setTemp;
    lv.Lv_CoolSetTemp.at(U, p) = v.setTemp;
  }
  bl.Bl_DetaljFan.at(U).IsSet = 0;
  bl.Bl_DetaljFan.at(U).nr = 0;
  bl.Bl_DetaljFan.at(U).text.clear();
  bl.Bl_ACnight.at(U) = 1;

  QVV_Class& w = QVV();
  for (int n = 0; n <= 2; ++n) {
    w.SetEff(n, 0);
    w.SetEne(n, 0);
  }
  bv.Bv_HotWaterSamman = 1;
  bv.Bv_HeatHotWaterDrifttid = 8760;
  w.DimMode = v.dwellingHotWater ? 1 : 0;
  w.AreaC = 1;
  // This repeats the 600 given to Bv_Totalyta in BuildingBlocks as a number of its own; a change
  // to one does not reach the other.
  w.Area = 600;
  w.Lägenhc = 1;
  w.Lägenh = 8;
  w.Normflc = 1;
  w.Normfl = v.dwellingHotWater ? 1.6f : 0;
  w.NormflperC = 1;
  w.Normflper = v.dwellingHotWater ? 0.2f : 0;
  w.sannoflc = 1;
  w.sannofl = v.dwellingHotWater ? 0.349f : 0;
  w.QtvvPowc = 1;
  w.Utnytjc = 1;
  w.Utnytj = v.dwellingHotWater ? 457 : 0;
  w.Tvvenergic = 1;
  w.YtaPerlagenh = 80;
  w.TempKallvatten = 10;
  w.TempVarmvatten = 55;
  w.SecV3 = 0;
  w.sorv = 0;
  w.gm = w.Qm = w.Fi = 0.01f;
  w.a = 3.1f;
  w.racp = 4.18f;
  w.QVV_Type = v.dwellingHotWater ? 0 : 1;
  w.DimType = 0;
  w.ford = 41.67f;
  // The power is sized from this use once the building's kind is set.
  const Single ene = v.dwellingHotWater ? 30 : 5;
  // Entry 0 holds the whole and entries 1 and 2 its split into 5/12 and 7/12. A dwelling's 30
  // gives 12.5 and 17.5, which add up to 30 again.
  w.SetEne(0, ene);
  w.SetEne(1, static_cast<Single>(ene * (5.0 / 12.0)));
  w.SetEne(2, static_cast<Single>(ene * (7.0 / 12.0)));

  LoadClimateFile(MyClimate().SiteNr);

  bv.Bv_ZonAntalTime = 2;
  bv.Bv_ZonAntalArea = 1;
  // The office and the school keep the last time zone's record.
  const int lastTimeZone = type == BuildingType::Office || type == BuildingType::School ? 6 : 7;
  for (int i = 1; i <= lastTimeZone; ++i) {
    bv.Bv_BatchFiler.at(i, 0).Time = 0;
    bv.Bv_BatchFiler.at(i, 0).TimeSort = 0;
  }
  // Entries 1 and 2 are the two time zones counted in Bv_ZonAntalTime. They must be written after
  // the loop above, which zeroes them.
  bv.Bv_BatchFiler.at(1, 0).Time = 5;
  bv.Bv_BatchFiler.at(2, 0).Time = 2;
  for (int k = 1; k <= 10; ++k) {
    bv.Bv_BatchFiler.at(0, k).Area = 100;
    bv.Bv_BatchFiler.at(0, k).AreaSort = 0;
  }
  for (int i = 0; i <= 5; ++i) {
    bv.Bv_PortArea.at(i) = 0;
    bv.Bv_PortUVal.at(i) = 1;
  }
  bv.Bv_PortFlag.at(0) = 0;
  bv.Bv_PortFlag.at(1) = 1;
  bv.Bv_MaximeraCoolingPower.at(U) = 0;
  bv.Bv_MaxCoolingPower.at(U) = 0;

  AktivNattKylaRecord& n = bv.AktivNattKyla;
  n.IndoorTempMin = 20;
  n.IndoorTempMinSet = 1;
  n.IndoorTempStart = 10;
  n.IndoorTempStartSet = 3;
  n.MaxTempUte = 30;
  n.MinInAirTemp = 16;
  n.MinInAirTempSet = 1;
  n.MaxInAirTemp = 16;
  n.MaxInAirTempSet = 1;
  n.MinTempUte = 10;
  n.UseCoolingset = 0;
  n.Lowtempaction = 0;
  FönsteröppningarRecord& o = bv.Fönsteröppningar;
  o.typ = 0;
  o.TempHigh = v.windowTempHigh;
  o.TempLow = v.windowTempLow;
  o.Öppningsgr.at(0, 0) = v.windowOpening;
  o.Öppningsgr.at(1, 0) = v.windowOpening;
  o.Öppningsgr.at(0, 1) = 0;
  o.Öppningsgr.at(1, 1) = 0;

  ControlledArea() = ExternalBuildingPart();
  MyPrimEnergy()->Clear();

  bv.Bv_UseAdvancedSystem.at(U) = 0;
  bv.Bv_SFP_ZeroFlow.at(U) = 0.3f;
  // BuildingBlocks has set the flag to kTrue, so a new project gets exponent type 1 and 2.0; a
  // flag of 0 would give type 2 and 2.5.
  const bool fixedSpeed = bv.Bv_FreqContr.at(U) == 0;
  bv.Bv_SFP_ExponentType.at(U) = fixedSpeed ? 2 : 1;
  bv.Bv_SFP_Exponent.at(U) = fixedSpeed ? 2.5f : 2.0f;
  // This needs the system choice and Bv_Fantal from BuildingBlocks. The general project, with
  // system 2 and 2.5, gets 1.25 by day and by night; the dwelling, with system 4, gets 0 by day
  // and 2.5 by night.
  SetHygieneFanPowers(U);
  bv.Bv_InAirProtected.at(U) = -99;
  bv.Bv_HeatingPart_In.at(U) = 0.5f;
  bv.Bv_HeatingPart_Exhaust.at(U) = 0.5f;

  // The texts are made from the flows stored by BuildingBlocks; a flow changed after this call
  // would leave its text behind.
  SetFlowTexts(U);

  // The other building types leave the month tables as they stand.
  if (type == BuildingType::General) ClearMonthTables();
}

// The parts shared by every project: changed once the project's defaults are all set.
void ProgramWideBlocks(BuildingType type) {
  ProgramSettings& o = popt();
  // Index 1 is left out on purpose of the list and keeps its present value.
  for (int p : {0, 2, 3, 4, 5}) o.Partdesk(p) = kTrue;
  ShemaGrupp& gs = o.GS();
  const Integer U = runTables().USERDAY_I;
  for (int x = -1; x <= 3; ++x)
    for (int j2 = 1; j2 <= 2; ++j2)
      for (int k2 = 0; k2 <= 100; ++k2) gs.ExistShema(U, x, j2, k2) = 0;
  // The general project empties the schedule count of both user days; another type empties that of
  // its own day and leaves the other day's schedules counted.
  if (type == BuildingType::General) {
    gs.L_Antal(1) = 0;
    gs.L_Antal(2) = 0;
  } else {
    gs.L_Antal(U) = 0;
  }
  ResultBarStore& bars = ResultBars();
  for (Integer n = 1; n <= 12; ++n)
    if (CStr(bars.GetStaplename(n)).empty()) bars.SetStaplename(n, "Simulering " + std::to_string(n));
  // The bar chosen for the project before is no choice for this one.
  storageState().Ps_LastStapleCol = -1;
}

void ReportFailure() { MsgBox(DefaultsText(1472), vbOKOnly); }

}  // namespace

BuildingType BuildingTypeOf(Integer TemplateType) {
  switch (TemplateType) {
    case 1: return BuildingType::Office;
    case 2: return BuildingType::Dwelling;
    case 3: return BuildingType::School;
    // Any other number, 0 and negative ones included, gives the general building.
    default: return BuildingType::General;
  }
}

// Sets the high supply air temperature to the low one when day part 1 has a limit of 100 or more
// and Bv_SpecialInairI(U, 4) is 0. The result tells whether a value changed: with a limit of 999,
// low 16 and high 18, the high becomes 16 and the result is true, and a second call returns false.
bool SupplyAirHighFromLowWithoutAHighestTemperature(Integer U) {
  constexpr Single kNoHighestFrom = 100.0f;
  BvInput& bv = Bv();
  if (Lv().Lv_MaxTillatenTemp.at(U, 1) < kNoHighestFrom || bv.Bv_SpecialInairI.at(U, 4) != 0) return false;
  // A reference into the project's input, so the assignment below changes the project itself.
  Single& high = bv.Bv_SupplyAirTemp_high.at(U);
  const Single low = bv.Bv_SupplyAirTemp_low.at(U);
  if (high == low) return false;
  high = low;
  return true;
}

bool SupplyAirRuleOfTheFile() { return SupplyAirHighFromLowWithoutAHighestTemperature(1); }

// Gives user day 2 the full Bv_Fantal by day and by night whatever its system is, unlike
// SetHygieneFanPowers, which halves it for systems 0 to 3.
void HygieneFanPowersOfTheFile() {
  BvInput& bv = Bv();
  bv.Bv_Sfp_HygDay.at(2) = bv.Bv_SFP_HygNight.at(2) = bv.Bv_Fantal.at(2);
}

bool VentilationOfTheFile() {
  BvInput& bv = Bv();
  // The old figures are taken before the two steps run, since HygieneFanPowersOfTheFile overwrites
  // them and the result has to tell whether they changed.
  const Single day = bv.Bv_Sfp_HygDay.at(2), night = bv.Bv_SFP_HygNight.at(2);
  // Kept in a variable so that both corrections are carried out; the short-circuit in the return
  // skips comparisons at most.
  const bool supplyAir = SupplyAirRuleOfTheFile();
  HygieneFanPowersOfTheFile();
  return supplyAir || bv.Bv_Sfp_HygDay.at(2) != day || bv.Bv_SFP_HygNight.at(2) != night;
}

// Derives the two hygiene fan figures from Bv_Fantal and the system: half for both in systems 0 to
// 3, 0 by day and the whole by night in 4 and 5. With any other system the stored figures stay as
// they are.
void SetHygieneFanPowers(Integer U) {
  BvInput& bv = Bv();
  const Integer system = bv.Bv_Systemval.at(U);
  if (system >= 0 && system <= 3) {
    bv.Bv_Sfp_HygDay.at(U) = bv.Bv_SFP_HygNight.at(U) = bv.Bv_Fantal.at(U) / 2;
  } else if (system == 4 || system == 5) {
    bv.Bv_Sfp_HygDay.at(U) = 0;
    bv.Bv_SFP_HygNight.at(U) = bv.Bv_Fantal.at(U);
  }
}

// Writes the thirteen flow entries of user day U from the flows already stored. Entries 0 and 1
// take the highest flow, 2 the lowest, 3 and 5 the first hygiene flow, 4 and 6 the second, and 7
// to 12 the text "0". For the office, entry 3 is made from 0.5 and entry 4 from 0.25.
void SetFlowTexts(Integer U) {
  BvInput& bv = Bv();
  for (int k = 0; k <= 12; ++k) {
    bv.Bv_FlowExcSort.at(U, k) = CInt(popt().SortIndexExcValue(k));
    Single x = 0;
    if (k <= 1) x = bv.Bv_SupplyAirFlow_Max.at(U);
    else if (k == 2) x = bv.Bv_MinFlow.at(U, 0);
    else if (k == 3 || k == 5) x = bv.Bv_HygienFlow.at(U, 1);
    else if (k == 4 || k == 6) x = bv.Bv_HygienFlow.at(U, 2);
    bv.Bv_FlowExcData.at(U, k) = k <= 6 ? SignificantText(x, 2) : std::string("0");
  }
}

void ClearMonthTables() {
  MonthDistrubInput& m = MonthDistrub();
  for (int i = 1; i <= 20; ++i) m.MonthDistrub_Control.at(i) = 0;
  for (int k = 1; k <= 10; ++k)
    for (int e = 1; e <= 12; ++e) {
      m.MonthDistrub_Factors.at(k, e) = 0;
      m.MonthDistrub_FactorsInd(0, k, e) = 0;
      m.MonthDistrub_FactorsInd(1, k, e) = 0;
    }
}

// The language name is compared in upper case, so its spelling in small or mixed letters also
// selects the first site.
Long NewProjectSiteNr() { return UCase(popt().Language().DefinedLanguage) == "EESTI" ? 337418 : 37405; }

// Returns true once all blocks are written. Nothing is rolled back on false: the current project
// is then partly overwritten, so a caller that has to keep it runs this inside OnProjectCopy or
// OnStartProjectCopy, which drop the copy on false.
bool NewProjectDefaultsFor(BuildingType type, FormAccess*& /*Window*/) {
  const TypeValues& v = ValuesOf(type);
  try {
    StartBlocks(v, type);
    BuildingBlocks(v);
    // Set before the loop rather than in it, so that the second pass uses the site of the file the
    // user chose and not this default again.
    projectInput().Kv_ProjectSiteNr = NewProjectSiteNr();
  } catch (const std::exception&) {
    ReportFailure();
    return false;
  }
  // The first failure from the climate on asks for a climate file once and runs again from it.
  for (bool mayAsk = true;;) {
    try {
      // The second pass starts this block from its top. That works because the blocks assign
      // values and do not add to what is there.
      ClimateAndLaterBlocks(type, v);
      ProgramWideBlocks(type);
      return true;
    } catch (const std::exception&) {
      // A second failure ends here without another question, so the loop makes two passes at most.
      if (!mayAsk) break;
      mayAsk = false;
      FileDialogRequest request;
      request.fileName = "*.klm";
      request.filter = DefaultsText(1469);
      request.defaultExt = "klm";
      request.filterIndex = 1;
      request.title = DefaultsText(1471);
      request.flags = 4100;
      const FileDialogResult chosen = ShowOpen(request);
      // Cancelling, or picking a file that did not become the project's climate, ends the attempt
      // with the same failure message as a failed second pass.
      if (chosen.cancelled || !LoadChosenClimate(chosen)) break;
    }
  }
  ReportFailure();
  return false;
}


}  // namespace qn7
