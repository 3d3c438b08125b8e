#pragma once
// A project whose climate has every hour at one outdoor temperature, no sun and no wind, and the
// office type building stripped to its envelope, leakage and (optionally) one air-handling
// system, so that its heat follows from the conductances, the temperature difference and the
// hours.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "calc/class_hours.h"
#include "calc/run_driver_fixture.h"
#include "model/climate/climate_loader.h"
#include "model/climate/climate_year_generator.h"
#include "model/input/bl_input.h"
#include "model/loads/qvv_class.h"
#include "model/loads/shema_grupp.h"
#include "model/project_input.h"
#include "support/envelope_heaviness.h"

namespace qn7::test {

// A climate whose every hour has the same outdoor temperature, no sun and no wind, as the
// project's climate.
class SteadyClimate : public RunDriverFixture {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;  // the real balance
  }
  void UseSteadyClimate(float outdoor) {
    SyntheticClimateYear year;
    year.temperature.assign(kClimateYearHours, outdoor);
    UseClimateYear(year, kStation, "Steady");
  }
  // A year of the given hourly temperatures (no sun, no wind, 50 % humidity) with its month
  // statistics, as the project's climate.
  void UseClimateYear(SyntheticClimateYear year, int station, const std::string& name) {
    year.humidity.assign(kClimateYearHours, 50.0f);
    year.windSpeed.assign(kClimateYearHours, 0.0f);
    year.windDirection.assign(kClimateYearHours, 0.0f);
    year.direct.assign(kClimateYearHours, 0.0f);
    year.diffuse.assign(kClimateYearHours, 0.0f);
    ClassicClimateHeader header;
    header.name = name;
    header.description = name;
    header.latitude = 59.0;
    header.longitude = 18.0;
    header.station = station;
    const std::string file = std::to_string(station) + " " + name;
    {
      std::ofstream out(folder_.path() / "Climate" / (file + ".clm"), std::ios::binary);
      out << ClassicClimateFileBytes(year, header);
    }
    {
      // The month statistics that spread the class energies over the months, the smoothed
      // temperatures' months with them, as the program's own climates carry them.
      std::ofstream out(folder_.path() / "Climate" / (file + ".sta"), std::ios::binary);
      out << DurationFileText(year) + SmoothedMonthsText(year);
    }
    projectInput().SVEBY16 = 0;
    projectInput().Kv_ProjectSiteNr = station;
    LoadClimateFile(station);
  }
  static constexpr int kStation = 99001;
};

// One steady case: every hour at one outdoor temperature, the rooms held at one temperature, no
// hot water and (unless given) no gains, so that the heat bought for the rooms and the
// ventilation coil is the conductance times the temperature difference times the hours, less
// the gains times the hours.
struct SteadyCase {
  const char* name;
  float outdoor;      // degC, a whole class
  float indoor;       // degC, day and night
  float leakage;      // air changes per hour
  int system;         // 0 none, 1 constant flow, 2 variable flow, 3 with water-borne cooling,
                      // 4 exhaust air, 5 natural draught
  float designFlow;   // the supply-air systems' dimensioning flow, l/(s m2)
  float recovery;     // heat-recovery efficiency, %
  float boiler;       // efficiency of the one heat-supply unit
  float leastFlow = 0.0f;  // the hygiene flow, l/(s m2): the least flow of the variable and
                           // water-cooled systems, the flow of exhaust air and natural draught
  float gains = 0.0f;      // appliances day and night, W/m2
};

inline std::ostream& operator<<(std::ostream& os, const SteadyCase& c) { return os << c.name; }

class SteadyClimateCases : public SteadyClimate, public ::testing::WithParamInterface<SteadyCase> {
 protected:
  // The type building stripped to its envelope and leakage, light enough that the run takes the
  // outdoor temperature as it stands and every hour falls into the outdoor class.
  void Prepare(const SteadyCase& k) {
    ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
    UseSteadyClimate(k.outdoor);
    StripToEnvelope(k);
  }
  // The same building on the type building's own climate.
  void PrepareOnOwnClimate(const SteadyCase& k) {
    ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
    StripToEnvelope(k);
  }
  void StripToEnvelope(const SteadyCase& k) {
    LvInput& lv = Lv();
    lv.Lv_Load = {};
    lv.Lv_SamEne = {};
    lv.Lv_PersonAntal = 0;
    lv.Lv_PersonVärmeValue = 0.0f;
    lv.Bv_VVC_Split = 0;
    lv.Bv_VVC_Loss = 0.0f;
    lv.Bv_VVC_HotWater = 0.0f;
    QVV().SetEne(0, 0.0f);
    // No schedule: the fans run at their set flows, the appliances at one power.
    popt().GS().RemoveShema_All();
    if (k.gains != 0.0f) {
      // Appliances all day and all year in every room type.
      for (int u = 1; u <= 2; ++u)
        for (int I = 1; I <= static_cast<int>(lv.Ll_Max_rumstyper); ++I)
          for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b) {
              lv.Lv_Load.at(u, kAppliances, a, b, I) = k.gains;
              lv.Lv_SamEne.at(u, kAppliances, a, b, I) = 1.0f;
              lv.Lv_SamEff.at(u, kAppliances, a, b, I) = 1.0f;
            }
    }
    BvInput& bv = Bv();
    bv.Bv_Base.at(0) = 0.0f;
    bv.Bv_Base.at(2) = 0.0f;
    bv.Bv_Leaking = k.leakage;
    bv.Bv_Leaking2 = k.leakage;
    bv.Bv_Leakfakt = 0.0f;
    // One user day, every day of the week; no electricity users beside the appliances.
    Bl().HVACDAY = 0;
    Bl().Bl_TwoZone = 0;
    Bl().Bl_HotWaterWeekSplit = 0;
    bv.Bv_Antal_ExtraEl = 0;
    for (int d = 0; d <= 3; ++d) bv.Bv_Wall.at(d, 1) = kLightEnvelope;
    bv.Bv_Roof.at(1) = kLightEnvelope;
    for (int u = 1; u <= 2; ++u) {
      bv.Bv_Systemval.at(u) = k.system;
      bv.Bv_SupplyAirFlow_Dim.at(u) = k.designFlow;
      if (k.system == 1 || k.system == 2) {
        // The run takes the largest flow as the dimensioning flow.
        Bl().Bl_UserFlowSel.at(u) = 1;
        bv.Bv_SupplyAirFlow_Max.at(u) = k.designFlow;
      }
      bv.Bv_NightFan.at(u) = 1;
      bv.Bv_Verkningsgrad.at(u) = k.recovery;
      // Supply air below the room, above what the exchanger alone reaches.
      bv.Bv_SupplyAirTemp_low.at(u) = k.indoor - kSupplyBelowRoom;
      bv.Bv_SupplyAirTemp_high.at(u) = k.indoor - kSupplyBelowRoom;
      if (k.system != 0) {
        // One flow day and night, not following the outdoor temperature.
        for (int d = 1; d <= 2; ++d) bv.Bv_HygienFlow.at(u, d) = k.leastFlow;
        bv.Bv_MinFlow.at(u, 0) = k.leastFlow;
        bv.Bv_SpecialInairI.at(u, 1) = 0;
        bv.Bv_SpecialInairI.at(u, 2) = 0;
        bv.Bv_NoFlowDaytime.at(u) = 0;
        Bl().Bl_TwoFlow.at(u) = 0;
        // Fans that use no power: the exhaust air leaves at the room's temperature.
        bv.Bv_Fantal.at(u) = 0.0f;
      }
      for (int d = 1; d <= 2; ++d) {
        lv.Lv_MinTillatenTemp.at(u, d) = k.indoor;
        lv.Lv_BörTemp.at(u, d) = k.indoor;
        lv.Lv_MaxTillatenTemp.at(u, d) = k.indoor + 6.0f;
      }
    }
    FansOutsideTheAirStream();
    // One boiler for the rooms, the coil and the hot water: heat 1 kWh per kWh of fuel times its
    // efficiency.
    Primärenergi& supply = *MyPrimEnergy();
    supply.UseZone = 0;
    supply.UnitNr = 1;
    PrimärEnergiUnits& boiler = supply.Unit(1);
    boiler.Use = 1;
    boiler.DoRad = 1;
    boiler.DoVent = 1;
    boiler.DoWater = 1;
    boiler.Heater_TypeNr = 0;
    boiler.Heater_Nr = 0;
    boiler.Limited = 0;
    boiler.Energy = 1.0f;
    boiler.Efficiency = k.boiler;
  }
  // Only the notice that the envelope is lighter than the lightest column (it names that bound,
  // 0.2, last).
  void ExpectOnlyTheLightEnvelopeNotice() {
    const auto& records = boxes_.Records();
    ASSERT_EQ(records.size(), 1u);
    const std::string& prompt = records.front().prompt;
    EXPECT_TRUE(prompt.size() >= 2 && prompt.compare(prompt.size() - 2, 2, ".2") == 0) << prompt;
  }
  static void SetMeanHeaviness(double mean) { test::SetMeanHeaviness(mean); }
  static constexpr float kLightEnvelope = 0.5f;
  // The supply-air systems' supply air reaches the room this much below it, K.
  static constexpr float kSupplyBelowRoom = 2.0f;
  static constexpr int kAppliances = 3;  // load kind of the appliances
};

}  // namespace qn7::test
