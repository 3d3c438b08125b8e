#include "storage/type_buildings.h"

#include <cmath>

#include "model/envelope/um_class.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/extra_electricity_users.h"
#include "model/loads/qvv_class.h"
#include "model/regulation/bbr_class.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

// Loads in W per m² of floor: [load type lighting, persons, machines][day part day, night].
using DayLoads = Single[3][2];

// A user of the building's own electricity besides the fans: kW over its hours a year.
struct PropertyUser {
  const char* name;
  Single kW, hours;
};

struct KindValues {
  bool holidays;             // working days and holidays apart, each with loads of its own
  DayLoads workSummer, workWinter, holiday;
  Single heatingTemp, holidayHeatingTemp;
  Single flowDay, flowNight, holidayFlow;  // l/s per m² of floor
  Single fanPower;                         // kW/(m³/s)
  Single recovery;                         // heat recovery, per cent
  Single glassSolarFactor;                 // of the windows' glass
  Single wallU, roofU, windowU;            // W/(m² K)
  Single hotWater;                         // kWh per m² of floor a year
  Integer regulationCategory;              // 1 a multi-dwelling building, 2 premises
  PropertyUser property[3];
};

// Working days 08-18 in the day part; nights and holidays with the lights and machines left on.
// Solar-control glass keeps the cooling, most of its primary energy, down.
constexpr KindValues kOfficeKind{true,
                                 {{5, 0.5f}, {4, 0}, {8, 1.5f}},
                                 {{5, 0.5f}, {4, 0}, {8, 1.5f}},
                                 {{0.5f, 0.5f}, {0, 0}, {1.5f, 1.5f}},
                                 21, 18, 1.2f, 0.1f, 0.1f, 1.5f, 80, 0.35f, 0.18f, 0.12f, 1.0f, 2, 2,
                                 {{"Pumpar", 0.3f, 5000}, {"Hiss", 0.3f, 3000}, {"Belysning allmänna ytor", 0.3f, 3000}}};
// Term time fills the winter; the summer holds the long break.
constexpr KindValues kSchoolKind{true,
                                 {{2, 0.2f}, {1.5f, 0}, {3, 1}},
                                 {{5, 0.2f}, {6, 0}, {3, 1}},
                                 {{0.2f, 0.2f}, {0, 0}, {1, 1}},
                                 21, 18, 2.0f, 0.1f, 0.35f, 1.8f, 75, 0.5f, 0.18f, 0.12f, 1.0f, 3, 2,
                                 {{"Pumpar", 0.3f, 5000}, {"Hiss", 0.15f, 2000}, {"Belysning allmänna ytor", 0.3f, 2500}}};
// Lived in every day, most of it in the evening and at night. Its exhaust air leaves unrecovered,
// so the block makes up for it with a thicker wall and roof, better windows, speed-controlled
// pumps and stairwell lighting on presence detectors.
constexpr KindValues kDwellingKind{false,
                                   {{0.4f, 0.9f}, {0.6f, 1.8f}, {1.6f, 2.0f}},
                                   {{0.4f, 0.9f}, {0.6f, 1.8f}, {1.6f, 2.0f}},
                                   {{0.4f, 0.9f}, {0.6f, 1.8f}, {1.6f, 2.0f}},
                                   21, 21, 0.35f, 0.35f, 0.35f, 0.6f, 0, 0.5f, 0.15f, 0.09f, 0.9f, 25, 1,
                                   {{"Pumpar", 0.1f, 8760}, {"Hiss", 0.2f, 4000}, {"Belysning trapphus", 0.2f, 3000}}};

// Opaque parts, windows with a quarter frame and leakage of a new building. The leakage, in air
// changes an hour without and with 20 K between inside and out, is about 0.4 l/s per m² of
// envelope at 50 Pa: n50 near 1 an hour, a twentieth of it in normal weather.
void Envelope(const KindValues& k) {
  BvInput& bv = Bv();
  for (int d = 0; d <= 3; ++d) {
    bv.Bv_Wall.at(d, 2) = k.wallU;
    bv.Bv_Window.at(d, 1) = k.glassSolarFactor;
    bv.Bv_Window.at(d, 2) = k.windowU;
    bv.Bv_Window.at(d, 3) = 75;
  }
  bv.Bv_Roof.at(2) = k.roofU;
  bv.Bv_Leaking = 0.05f;
  bv.Bv_Leaking2 = 0.07f;
  bv.Bv_Leakfakt = static_cast<Single>((bv.Bv_Leaking2 / bv.Bv_Leaking - 1.0) / std::sqrt(20.0) * 100.0);
}

// The linear thermal bridges of the joints, as a designer lists them, in metres per facade of a
// box whose footprint is the roof and whose facades keep the ratio of the wall areas.
void ThermalBridges() {
  const BvInput& bv = Bv();
  const double footprint = bv.Bv_Roof.at(0);
  const double ratio = bv.Bv_Wall.at(0, 0) / bv.Bv_Wall.at(1, 0);
  const double width = std::sqrt(footprint / ratio), length = footprint / width;
  const double height = bv.Bv_Wall.at(0, 0) / length;
  const double storeys = std::round(height / 3.0);
  // Facades 0 south, 1 east, 2 west, 3 north are envelope directions 1..4.
  const double side[4] = {length, width, width, length};
  struct Joint {
    const char* name;
    Single psi;  // W/(m K)
  };
  const Joint joints[] = {{"Yttervägg mot tak", 0.08f},
                          {"Yttervägg mot platta på mark", 0.12f},
                          {"Bjälklag mot yttervägg", 0.04f},
                          {"Fönstersmyg", 0.04f},
                          {"Ytterhörn", 0.04f}};
  UmClass& um = Um();
  um.Exist = 0;
  um.SetLength_Bridge_Nr(5);
  for (Integer i = 1; i <= 5; ++i) {
    const Joint& j = joints[i - 1];
    um.SetLength_Bridge_Name(i, j.name);
    um.SetLength_Bridge_Uvalue(i, j.psi);
    um.SetLength_Bridge_Length(i, 1);
    um.SetLength_Bridge_Meas(i, kBridgeCountPerPart);
    for (Integer f = 0; f <= 3; ++f) {
      // Windows of 1.2 x 1.5 m: 3 m of frame joint per m² of window; the four corners are
      // booked on the long facades.
      const double metres[5] = {side[f], side[f], (storeys - 1) * side[f], 3.0 * bv.Bv_Window.at(f, 0),
                                f == 0 || f == 3 ? 2.0 * height : 0.0};
      um.SetLength_Bridge_NumberPerDirection(f + 1, i, static_cast<Single>(metres[i - 1]));
    }
  }
  um.Aktuell = 0;
}

void DayLoadsInto(Integer u, const DayLoads& summer, const DayLoads& winter, bool seasons) {
  LvInput& lv = Lv();
  for (int t = 1; t <= 3; ++t) {
    lv.LI_Different_in_Year.at(u, t, 1) = seasons && (summer[t - 1][0] != winter[t - 1][0]) ? -1 : 0;
    for (int a = 1; a <= 2; ++a) {
      lv.Lv_Load.at(u, t, a, 1, 1) = summer[t - 1][a - 1];
      lv.Lv_Load.at(u, t, a, 2, 1) = winter[t - 1][a - 1];
    }
  }
}

void Ventilation(Integer u, Single day, Single night, Single fanPower, Single recovery) {
  BvInput& bv = Bv();
  bv.Bv_HygienFlow.at(u, 1) = day;
  bv.Bv_HygienFlow.at(u, 2) = night;
  // The constant flow of an air-handling unit is the day's; at night (its night fan off) it runs
  // at the hygiene flow, as the water-cooled office's air does by night whatever its fans.
  if (bv.Bv_Systemval.at(u) == 1) {
    bv.Bv_SupplyAirFlow_Max.at(u) = day;
    bv.Bv_SupplyAirFlow_Dim.at(u) = day;
  }
  // An exhaust-air system has no exchanger: its figure stays as the new project set it.
  if (recovery > 0) bv.Bv_Verkningsgrad.at(u) = recovery;
  bv.Bv_Fantal.at(u) = fanPower;
  SetHygieneFanPowers(u);
  SetFlowTexts(u);
}

void PropertyElectricity(const PropertyUser (&users)[3]) {
  BvInput& bv = Bv();
  for (int j = 0; j < 3; ++j) {
    ExtraElRecord& r = bv.Bv_ExtraEl.at(j);
    r = NewExtraElUser();
    r.Beskriv = users[j].name;
    r.Data_1 = users[j].kW;
    r.Drifttid = users[j].hours;
    r.Effekt = ExtraElPower(r).value_or(0.0f);
  }
}

void HotWater(Single perSquareMetre) {
  QVV_Class& w = QVV();
  w.SetEne(0, perSquareMetre);
  w.SetEne(1, static_cast<Single>(perSquareMetre * (5.0 / 12.0)));
  w.SetEne(2, static_cast<Single>(perSquareMetre * (7.0 / 12.0)));
}

const KindValues* KindOf(BuildingType type) {
  switch (type) {
    case BuildingType::Office: return &kOfficeKind;
    case BuildingType::School: return &kSchoolKind;
    case BuildingType::Dwelling: return &kDwellingKind;
    case BuildingType::General: break;
  }
  return nullptr;
}

}  // namespace

void MakeTypeBuildingOfItsKind(BuildingType type) {
  const KindValues* k = KindOf(type);
  if (k == nullptr) return;
  Envelope(*k);
  ThermalBridges();

  LvInput& lv = Lv();
  for (Integer u = 1; u <= 2; ++u) {
    const bool holiday = u == 2 && k->holidays;
    if (holiday) {
      DayLoadsInto(u, k->holiday, k->holiday, false);
    } else {
      DayLoadsInto(u, k->workSummer, k->workWinter, true);
    }
    for (int p = 1; p <= 2; ++p) lv.Lv_MinTillatenTemp.at(u, p) = holiday ? k->holidayHeatingTemp : k->heatingTemp;
    Ventilation(u, holiday ? k->holidayFlow : k->flowDay, holiday ? k->holidayFlow : k->flowNight, k->fanPower,
                k->recovery);
  }
  BlInput& bl = Bl();
  // Working days and holidays each with their own ventilation and loads.
  bl.HVACDAY = k->holidays ? 1 : 0;
  bl.Bl_TwoZone = k->holidays ? 1 : 0;
  runTables().Bl_TwoUserDays = k->holidays;

  HotWater(k->hotWater);
  PropertyElectricity(k->property);
  // The working day as the building's climate window leaves it once confirmed.
  SupplyAirHighFromLowWithoutAHighestTemperature(1);

  BBR_Class& regulation = RegulationCheck();
  regulation.Version = kTypeBuildingRegulationVersion;
  regulation.Byggnads_Index = k->regulationCategory;
  // The extra users are the building's own (pumps, lift, common lighting); lighting and machines
  // in the rooms are the users'.
  regulation.Fastighetsel_Sort = 1;
  regulation.Fastighetsel_Belysning_Andel = 0;
  regulation.Fastighetsel_Maskiner_Andel = 0;
  regulation.Fastighetsel_Extra_Andel = 100;
}

}  // namespace qn7
