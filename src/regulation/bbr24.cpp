#include "regulation/bbr24.h"

#include <array>

#include "calc/run_closing.h"
#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_state.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "regulation/bought_heat.h"

namespace qn7 {

namespace bbr24_parts {

// Single arithmetic with the classic faults: error 11 (6 for 0 / 0) for a zero divisor, error 6
// beyond the Single range.
Single Div(Single a, Single b) { return CSng(Divide(a, b)); }
Single Mul(Single a, Single b) { return CSng(static_cast<double>(a) * b); }
Single Add(Single a, Single b) { return CSng(static_cast<double>(a) + b); }

// The run's yearly total of a result part (Wh per m²).
Single E(ResultPart part) { return YearResult().Part(part).Ene(0); }

// The heat supply's combined sums (kWh): row, use, part of day, kind.
Single C(int row, int use, int part, int kind) { return MyPrimEnergy()->Combined.at(row, use, part, kind); }

constexpr Single kWhPerKWh = 1000.0f;
// The catalogue's solar collector as the combined rows count it, and the kind of heat delivered.
constexpr int kCollectorHeater = 10;
constexpr int kHeatDelivered = 2;
constexpr Single kPercent = 100.0f;
constexpr Single kCoolingMachineWeight = 3.0f;
// The version code of the old-format record whose zone comes from the standard site.
constexpr Single kSiteZoneVersionCode = 6.0f;
// The record's zone code counts down from the northern zone.
constexpr double kZoneCodeBase = 3.0;

}  // namespace bbr24_parts

void BBR24::Calc() {
  using namespace bbr24_parts;
  try {
    BvInput& bv = Bv();
    // The record's fields: 1 lighting share %, 2 appliance share %, 3 category, 4 installed
    // power kW, 5 version code, 6 zone code.
    const Single versionCode = bv.BBRMinne.at(5);
    static constexpr Single kVersions[] = {15, 16, 19, 20, 21, 22, 24};
    for (int c = 0; c < 7; ++c)
      if (versionCode == static_cast<Single>(c)) Version = kVersions[c];
    const int site = projectInput().SVEBY16;
    if (versionCode == kSiteZoneVersionCode && site > 0) {
      const Integer zoneCode = CInt(kZoneCodeBase - MyClimate().D().BBR(site));
      bv.BBRMinne.at(6) = zoneCode;
      bv.BBR_Text.at(1) = zoneCode;
    }
    UM = 0.001f;
    ByggnadsTyp = CInt(bv.BBRMinne.at(3));
    const Single A = bv.Bv_Totalyta;
    ATempArea = A;

    // The heat bought per use as the regulation check buys it: each unit's fuel in kWh, whatever
    // its unit of measure, and the heat the units left uncovered as direct electricity.
    if (A == 0.0f) Raise(Err::DivisionByZero);
    const std::array<Single, 4> bought = BoughtHeatByUse(*MyPrimEnergy(), A);
    Radiatorvärme = bought[1];
    Ventilationsvärme = bought[2];
    Varmvattenvärme = bought[3];
    const Single heat = bought[0];
    Värme = heat;

    // The result parts are per m² already.
    const Single districtCooling = E(ResultPart::CoolDistrict) / kWhPerKWh;
    Fjärrkyla = districtCooling;
    const Single coolWater = Mul(kCoolingMachineWeight, E(ResultPart::CoolMachWaterEl)) / kWhPerKWh;
    const Single coolAir = Mul(kCoolingMachineWeight, E(ResultPart::CoolMachEl)) / kWhPerKWh;
    Fastighetsel_KlylMaskWater = coolWater;
    Fastighetsel_KlylMaskAir = coolAir;

    const Single lightShare = bv.BBRMinne.at(1) / kPercent;
    FastighetselAndel_Belysning = lightShare;
    const Single light = Mul(lightShare, E(ResultPart::LightPart)) / kWhPerKWh;
    Fastighetsel_Belysning = light;
    const Single machineShare = bv.BBRMinne.at(2) / kPercent;
    FastighetselAndel_Maskiner = machineShare;
    const Single machines = Mul(machineShare, E(ResultPart::AuxPart)) / kWhPerKWh;
    Fastighetsel_Maskiner = machines;

    const Single fans = E(ResultPart::FanPart) / kWhPerKWh;
    const Single extra = E(ResultPart::ExtraEl) / kWhPerKWh;
    Fastighetsel_Fläktar = fans;
    ExtraElAnvändare = extra;
    Solceller = E(ResultPart::SolCellPart) / kWhPerKWh;

    const Single property = Add(Add(Add(Add(Add(coolWater, coolAir), light), machines), fans), extra);
    Fastighetsel = property;
    // What the collectors delivered to every use over the whole day, per m² as the heat rows are.
    Solfångare = Div(C(kCollectorHeater, 0, 0, kHeatDelivered), A);
    SpecifikEnergi = Add(Add(heat, districtCooling), property);

    MaxInstEffekt = bv.BBRMinne.at(4);
    Tillägg_Luftflöde = Integer{0};
    Tillägg_Area = Integer{0};
  } catch (const RuntimeError& e) {
    MsgBox("Error in BBRText12:BBR22,BBR24 ErrorMessage:" + e.Description());
  }
}

Single BBR24::Primärenergifaktor(const std::string& /*name*/, Integer /*own*/) const { return 1.0f; }

BBR24& SpecificEnergyBreakdown() { return CurrentRun().specificEnergyBreakdown.get(); }

void InstallSpecificEnergyBreakdownLinks() {
  RunClosingLinks& links = runClosingLinks();
  links.RegulationCalc = [] { SpecificEnergyBreakdown().Calc(); };
  links.RegulationFigures = [] {
    const BBR24& b = SpecificEnergyBreakdown();
    return RegulationCheckFigures{b.SpecifikEnergi, b.Version, b.SpecifikEnergi_Krav};
  };
}

}  // namespace qn7
