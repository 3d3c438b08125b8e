#include "dialogs/common/set_indata_tabs.h"

#include <cmath>

#include "common/app_state.h"
#include "dialogs/building/roof_door_store.h"
#include "model/envelope/construction_work_set.h"
#include "model/input/bv_input.h"
#include "dialogs/building/window_figures.h"
#include "model/input/lv_input.h"
#include "model/loads/shema_grupp.h"
#include "model/loads/qvv_class.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/form_translation.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

// Persons per flat by source and flat size; a negative figure: the source gives none.
constexpr double kNoFigure = -1;
constexpr double kPersonsPerFlat[kFlatSources][kFlatSizes] = {
    {1.16, 1.16, 1.37, 1.99, 2.61, 2.83, 3.06},
    {kNoFigure, kNoFigure, 1.62, 2.65, 3.09, kNoFigure, kNoFigure},
    {kNoFigure, kNoFigure, kNoFigure, kNoFigure, 4.4, 2.93, 3.19},
    {kNoFigure, 1, 1.5, 2, 2.5, 3, kNoFigure},
    {1.42, 1.42, 1.63, 2.18, 2.79, 3.51, 3.51},
};

constexpr const char* kFlatSourceNames[kFlatSources] = {
    "Lägenheter, USK 1990", "Lägenheter, 400 bostäder", "Småhus, 400 bostäder", "FEBY, kravspecifikation",
    "3H-projektet, 116 byggnader i Stockholm, byggda 1998-2003"};
constexpr const char* kFlatSourceNamesEnglish[kFlatSources] = {
    "Flats, USK 1990", "Flats, 400 dwellings", "Houses, 400 dwellings", "FEBY, requirements",
    "The 3H project, 116 buildings in Stockholm, built 1998-2003"};
constexpr const char* kFlatSizeNames[kFlatSizes] = {"1 rum och kokvrå", "1 rum och kök",  "2 rum och kök",
                                                    "3 rum och kök",    "4 rum och kök",  "5 rum och kök",
                                                    "6 rum eller fler och kök"};
constexpr const char* kFlatSizeNamesEnglish[kFlatSizes] = {
    "1 room and kitchenette", "1 room and kitchen", "2 rooms and kitchen", "3 rooms and kitchen",
    "4 rooms and kitchen",    "5 rooms and kitchen", "6 rooms or more and kitchen"};

constexpr std::array<NormRow, kNormRows> kNormRowTable = {{
    {"Lägsta inomhustemperaturen", "21", "[°C]", "Lowest indoor temperature"},
    {"Tappvarmvattenförbrukning", "25", "[kWh/m²]", "Use of hot tap water"},
    {"Individuell mätning av tappvarmvatten", "20", "[% besparing]", "Individual metering of hot tap water"},
    {"Andel av varmvattnets värme som värmer byggnaden", "20", "[%]", "Share of the hot water's heat that warms the building"},
}};

constexpr std::array<DirtClass, kDirtClasses> kDirtClassTable = {{
    {"Rena fönsterytor", 0, "Clean window surfaces"},
    {"ca 2 månader efter tvätt", 6, "about 2 months after washing"},
    {"smutsigt bostadsfönster", 12, "dirty dwelling window"},
    {"smutsigt industrifönster", 24, "dirty industrial window"},
    {"mycket smutsigt fönster, ändå ganska god genomsynlighet", 40, "very dirty window, still fairly clear"},
    {"mycket smutsigt fönster med dålig genomsynlighet", 65, "very dirty window, hard to see through"},
}};

// Where a window value goes: the items of the project's window and roof arrays, the boxes of the
// window and roof dialogs (index 1 the solar factor, 2 the U-value, as the window array).
constexpr int kRoofTargetRow = 4;
constexpr int kWindowSolarItem = 1;
constexpr int kWindowUItem = 2;
constexpr int kRoofWindowSolarItem = 5;
constexpr int kRoofWindowUItem = 6;
constexpr Integer kWindowDialogBit = 1;
constexpr Integer kSummaryBit = 2;
constexpr const char* kFacadeBoxes[4] = {"vs0", "vo0", "vv0", "vn0"};
constexpr const char kSetIndataWindowDialog[] = "Kon_win";
constexpr const char kSetIndataRoofDialog[] = "Kon_roof";

constexpr float kNormLowestIndoorTemp = 21.0f;
constexpr float kNormHotWaterEnergy = 25.0f;
constexpr float kNormMeteringKeeps = 0.8f;  // 20 % saved

double FlatNumberOf(const std::string& text) { return NumValue(std::string_view(text)).ToDouble(); }

}  // namespace

const char* FlatSourceName(int source) {
  if (source < 0 || source >= kFlatSources) return "";
  return IsEnglishLanguage() ? kFlatSourceNamesEnglish[source] : kFlatSourceNames[source];
}
const char* FlatSizeName(int size) {
  if (size < 0 || size >= kFlatSizes) return "";
  return IsEnglishLanguage() ? kFlatSizeNamesEnglish[size] : kFlatSizeNames[size];
}

std::string FlatPersonsText(int source, int size, double flats) {
  if (size < 0 || size >= kFlatSizes) return "Unknew index " + std::to_string(size);
  if (source < 0 || source >= kFlatSources) return "Unknew source " + std::to_string(source);
  const double perFlat = kPersonsPerFlat[source][size];
  if (perFlat < 0) return "*";
  return Format(flats * perFlat, "0.00");
}

FlatPersonHeat FlatPersonHeatOf(const std::array<std::string, kFlatSizes>& persons, double daySharePct,
                                double nightSharePct, double floorArea) {
  double total = 0;
  for (const std::string& p : persons)
    if (p != "*") total += FlatNumberOf(p);
  const double perDayWh = total * kFlatHeatPerPersonW * kFlatPresenceHours;
  FlatPersonHeat heat;
  heat.total = Format(total, "0.00");
  heat.houseHeat = Format(perDayWh / 24, "0");
  // Each day part lasts 12 hours; without a floor area there is nothing to share it over.
  const bool area = floorArea > 0 && std::isfinite(floorArea);
  heat.dayPerM2 = Format(area ? perDayWh / 12 * daySharePct / 100 / floorArea : 0.0, "0.00");
  heat.nightPerM2 = Format(area ? perDayWh / 12 * nightSharePct / 100 / floorArea : 0.0, "0.00");
  heat.askForFlats = perDayWh == 0;
  return heat;
}

double FlatPersonsPerSharePercent(const FlatPersonLoad& load) { return load.totalPersons * load.presenceHours / 2400; }

void ApplyFlatPersonLoad(const FlatPersonLoad& load) {
  auto& lv = Lv();
  const double x = FlatPersonsPerSharePercent(load);
  const int rooms = static_cast<int>(CInt(lv.Ll_Max_rumstyper));
  if (load.personsPerZone) {
    lv.Lv_PersonVärmeValue = static_cast<Single>(load.heatPerPerson);
    lv.Lv_PersonAntal = 1;
  } else {
    lv.Lv_PersonAntal = 0;
  }
  for (int room = 1; room <= rooms && room <= kRoomTypeMax; ++room) {
    for (int u = 1; u <= 2; ++u) {
      for (int b = 1; b <= 2; ++b) {
        if (load.personsPerZone) {
          lv.Lv_Load.at(u, 5, 1, b, room) = static_cast<Single>(load.daySharePct * x);
          lv.Lv_Load.at(u, 5, 2, b, room) = static_cast<Single>(load.nightSharePct * x);
        } else {
          lv.Lv_Load.at(u, 2, 1, b, room) = static_cast<Single>(load.dayPerM2);
          lv.Lv_Load.at(u, 2, 2, b, room) = static_cast<Single>(load.nightPerM2);
        }
        for (int a = 1; a <= 2; ++a) {
          lv.Lv_SamEne.at(u, 2, a, b, room) = 1;
          lv.Lv_SamEff.at(u, 2, a, b, room) = 1;
        }
      }
    }
  }
}

ActivityButtons ActivityButtonsFor(int room, const ActivityButtonState& state) {
  ActivityButtons b;
  const auto scheduled = [&](int day, int part) {
    return state.schedules != nullptr && state.schedules->ExistShema(day, 2, part, room) != 0;
  };
  const int days = state.twoUserDays ? 2 : 1;
  for (int day = 1; day <= days; ++day) {
    const int first = (day - 1) * 4;
    const bool summer = !scheduled(day, 1);
    const bool winter = state.split[static_cast<std::size_t>(day - 1)] && !scheduled(day, 2);
    b.shown[first] = b.shown[first + 1] = summer;
    b.shown[first + 2] = b.shown[first + 3] = winter;
  }
  b.rowLabels = state.twoUserDays;
  for (int day = 0; day <= 1; ++day) {
    const bool named = state.captionSplit[static_cast<std::size_t>(day)];
    b.captions[day * 4] = named ? "Dag Sommar" : "Dag";
    b.captions[day * 4 + 1] = named ? "Natt Sommar" : "Natt";
    b.captions[day * 4 + 2] = "Dag Vinter";
    b.captions[day * 4 + 3] = "Natt Vinter";
  }
  return b;
}

ActivityHeat ActivityHeatOf(const std::string& heatText, double areaPerPerson, bool personsPerZone, double floorArea,
                            double roomSharePct, double heatPerPerson) {
  ActivityHeat heat;
  const double perPerson = WindowListValue(heatText);
  heat.value = areaPerPerson != 0 ? perPerson / areaPerPerson : 0.0;
  if (personsPerZone) {
    heat.personsPerZone = true;
    // Without a heat per person no number of persons gives the heat.
    heat.value = heatPerPerson != 0 ? floorArea * roomSharePct / 100 * heat.value / heatPerPerson : 0.0;
  }
  if (!std::isfinite(heat.value)) heat.value = 0;
  return heat;
}

std::string ActivityHeatText(const ActivityHeat& heat) {
  return "Personvärme i rummet blir " + Format(heat.value, "0.00") +
         (heat.personsPerZone ? " [antal personer per zon]" : " [W/m²]");
}

void StoreActivityHeat(int button, int room, float value) {
  if (button < 0 || button >= kActivityButtons || room < 1 || room > kRoomTypeMax) return;
  const int u = button < 4 ? 1 : 2;
  const int a = button % 2 == 0 ? 1 : 2;
  const int b = button % 4 < 2 ? 1 : 2;
  Lv().Lv_Load.at(u, 2, a, b, room) = value;
}

const std::array<DirtClass, kDirtClasses>& DirtClasses() { return kDirtClassTable; }

float DirtySolarFactor(float factor, double lossPercent) {
  return static_cast<float>(factor * (100.0 - lossPercent) / 100.0);
}

void StoreSetIndataWindowValue(int row, bool uValue, float value) {
  if (row < 0 || row >= kWindowTargetRows) return;
  const std::string text = CStr(static_cast<Single>(value));
  if (row == kRoofTargetRow) {
    if (Bl_RoofDialogOpen()) {
      if (FormAccess* roof = Forms().Find(kSetIndataRoofDialog)) roof->SetText(ControlId("rvarde", uValue ? 6 : 5), text);
      return;
    }
    const int item = uValue ? kRoofWindowUItem : kRoofWindowSolarItem;
    Work().Bvtt_Roof[item] = value;
    Bv().Bv_Roof[item] = value;
    return;
  }
  const Integer open = appState().Ps_EditDialogs;
  const int item = uValue ? kWindowUItem : kWindowSolarItem;
  if ((open & kWindowDialogBit) != 0) {
    if (FormAccess* dialog = Forms().Find(kSetIndataWindowDialog)) {
      dialog->SetText(ControlId(kFacadeBoxes[row], item), text);
      if (row == 0) dialog->SetText(ControlId("v0", item), text);
    }
    return;
  }
  Bv().Bv_Window(row, item) = value;
  // The summary's OK copies its pending set over the project; without this the value went.
  if ((open & kSummaryBit) != 0) {
    Work().Bvtt_Window(row, item) = value;
    appState().Ps_InputTouched = true;
  }
}

const std::array<NormRow, kNormRows>& NormRows() { return kNormRowTable; }
const char* NormSourceName() {
  return IsEnglishLanguage() ? "SVEBY USER INPUT FOR BLOCKS OF FLATS" : "SVEBY BRUKARINDATA FÖR HYRESHUS";
}

void ApplyNormIndoorTemperature(bool ticked) {
  if (!ticked) return;
  auto& t = Lv().Lv_MinTillatenTemp;
  for (int u = 1; u <= 2; ++u)
    for (int k = 1; k <= 2; ++k) t(u, k) = kNormLowestIndoorTemp;
}

void ApplyNormHotWater(bool waterTicked, bool meteringTicked) {
  QVV_Class& water = QVV();
  if (waterTicked) water.SetEne(0, kNormHotWaterEnergy);
  if (meteringTicked) water.SetEne(0, water.Ene(0) * kNormMeteringKeeps);
}

}  // namespace qn7
