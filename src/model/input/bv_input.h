#pragma once
// Input variables of the Bv_ family (building values).
#include <array>
#include <cstddef>
#include <string>

#include "runtime/bounded_array.h"
#include "runtime/hot_inline.h"
#include "runtime/types.h"
#include "model/project.h"

namespace qn7 {

// Forced (active) night cooling: cooling the building at night with outdoor air.
struct AktivNattKylaRecord {
  Single IndoorTempMin = 0.0f;      // lowest indoor temperature while it runs, degC
  Integer IndoorTempMinSet = 0;     // 1: that temperature as the climate system says
  Single IndoorTempStart = 0.0f;    // indoor temperature of start condition 5, degC
  Integer IndoorTempStartSet = 0;   // start condition 0..5
  Integer Lowtempaction = 0;        // at too low a temperature: 0 go down to hygiene flow, 1 heat
  Single MaxInAirTemp = 0.0f;       // highest supply-air temperature, degC
  Integer MaxInAirTempSet = 0;      // 1: as the climate system says
  Single MaxTempUte = 0.0f;         // highest outdoor temperature at which it runs, degC
  Single MinInAirTemp = 0.0f;       // lowest supply-air temperature, degC
  Integer MinInAirTempSet = 0;      // 1: as the climate system says
  Single MinTempUte = 0.0f;         // lowest outdoor temperature at which it runs, degC
  Single UseCoolingset = 0.0f;      // 1: a cooling machine may be used at night
};

// What the pressure-test window remembers between openings: Stored -1 once it has remembered,
// Value(0..8) its boxes and list index, Choice(0..3) its wind options (-1/0), Choice(4..9) its
// envelope-part boxes; the Texts and the other entries are carried unchanged.
struct LeakTestInputRecord {
  Integer Stored = 0;
  FixedArray<std::string, 0, 10> Text{};
  FixedArray<Single, 0, 10> Value{};
  FixedArray<Integer, 0, 10> Choice{};
};

// Power sizing: design outdoor temperatures and powers; 2 x 2 tables in memory order.
struct EffDimRecord {
  Integer DiffDay = 0;
  Integer DUT_Choise = 0;
  FixedArray2<Single, 0, 1, 0, 1> DUT_Eg{};
  FixedArray2<Single, 0, 1, 0, 1> DUT_EgA{};
  FixedArray2<Single, 0, 1, 0, 1> DUTEff{};
  Integer DUTEff_Choise = 0;
  FixedArray2<Single, 0, 1, 0, 1> DUTEffA{};
  Integer Fixed = 0;
  Single I_Temp = 0.0f;
  Integer I_Temp_Bv = 0;
  Integer Sort = 0;
  Integer Temptyp = 0;
  Integer TempType = 0;
  Single UA = 0.0f;
  Integer UA_Bv = 0;
  Integer EUT_Choise = 0;
  FixedArray2<Single, 0, 1, 0, 1> EUT_Eg{};
  FixedArray2<Single, 0, 1, 0, 1> EUTEff{};
  Integer EUTEff_Choise = 0;
  FixedArray2<Single, 0, 1, 0, 1> EUTEffA{};
};

// The investment calculation of the project.
struct KalkylInstRecord {
  FixedArray<Single, 0, 2> EnergyCost{};
  FixedArray<Single, 0, 3> Energiprisökning{};
  Single kostnadt = 0.0f;
  Single InvestCost = 0.0f;
  Single Kalkylränta = 0.0f;
  Single Kalkylperiod = 0.0f;
  Integer prisfix = 0, Ökningsfix = 0, rentfix = 0, periodfix = 0;
  std::string Text;
};

// The reference calculation the investment is compared with.
struct RefKalkylRecord {
  Single värmemängd = 0.0f, elmängd = 0.0f, kylmängd = 0.0f;
  Integer Cool = 0;
  FixedArray<Single, 0, 2> pris{};
  FixedArray<Single, 0, 3> ökning{};
  FixedArray<Single, 0, 3> Kost{};
  Single Period = 0.0f;
  Single Ränta = 0.0f;
  Integer prisfix = 0, Ökningsfix = 0, rentfix = 0, periodfix = 0;
  std::string Text;
  // Kept in the project file's extension section (absent: 0): the older field list has no place.
  Single Underhåll = 0.0f;    // other maintenance when taken, kr a year
  Single Investering = 0.0f;  // investment when taken, kr
};

// Airing through opened windows.
struct FönsteröppningarRecord {
  Integer typ = 0;
  Single TempHigh = 0.0f;
  Single TempLow = 0.0f;
  FixedArray2<Single, 0, 1, 0, 1> Öppningsgr{};
};

// One extra electrical load.
struct ExtraElRecord {
  std::string Beskriv;
  Single Antal = 0.0f;
  Single Drifttid = 0.0f;
  Integer typ = 0;
  Single Data_1 = 0.0f;
  Single Data_2 = 0.0f;
  Single Data_3 = 0.0f;
  Single Effekt = 0.0f;
};

struct BvInput {

  // The building's heated floor area, m²: values per m² are converted to whole-building values
  // with it.
  Single Bv_Totalyta = 0.0f;

  // Envelope input per facade direction d: 0 south, 1 east, 2 west, 3 north (0 and 3 face each
  // other, as do 1 and 2).
  // (d, 0) gross wall area m², (d, 1) heaviness coefficient 0.05 light .. 0.0075 heavy,
  // (d, 2) U-value W/(m²K), (d, 3) a fourth wall value.
  FixedArray2<Single, 0, 3, 0, 3> Bv_Wall{};
  // (d, 0..4) window area incl. frame m², solar factor, U-value, glass share %, outside shading.
  FixedArray2<Single, 0, 4, 0, 4> Bv_Window{};
  // Outside-shading parameters of the windows, position d + 1 for direction d, 0 the roof
  // windows; set 0 and set 1: factor for direct radiation, for diffuse radiation, and the
  // outdoor temperature that governs the shading.
  FixedArray2<Single, -1, 4, 0, 1> Bv_ShadeFaktorDir{};
  FixedArray2<Single, -1, 4, 0, 1> Bv_ShadeFaktorDiff{};
  FixedArray2<Single, -1, 4, 0, 1> Bv_ShadeOnTemp{};
  // The slot the solar-protection dialog edits next (0 the roof, 1..4 the facades, -1 the
  // construction window ConstructSpec); set by its openers, not stored in the project.
  Integer Bv_ShadeSlotWork = 0;
  // Doors per facade, elements 0..3 in the order of Bv_Wall.
  FixedArray<Single, 0, 5> Bv_PortArea{};
  FixedArray<Single, 0, 5> Bv_PortUVal{};
  FixedArray<Integer, 0, 3> Bv_PortFlag{};
  // 0 gross roof area m², 1 heaviness coefficient, 2 U-value, 3 roof-window area, 4 its glass
  // share %, 5 its solar factor, 6 its U-value, 7 a roof-window value (1.0 in new projects),
  // 8 its outside shading.
  FixedArray<Single, 0, 8> Bv_Roof{};
  // Ground slab: 0 area m², 2 U-value, 3 temperature below the slab (the ground temperature).
  FixedArray<Single, 0, 4> Bv_Base{};
  // Basement wall values 0..3 of the ground dialogs (not stored in the project file).
  FixedArray<Single, 0, 3> Bv_Base_Wall{};
  // 0 floor area of one storey m², 3 number of storeys above ground.
  FixedArray<Single, 0, 4> Bv_Floor{};
  // Air changes per hour at no temperature difference, at 20 K, and the leakage factor formed
  // from the two.
  Single Bv_Leaking = 0.0f;
  Single Bv_Leaking2 = 0.0f;
  Single Bv_Leakfakt = 0.0f;
  // Air volume of the building, m³.
  Single Bv_VOLYM = 0.0f;

  // The building-type record of the building dialog: element 0 the building type 0..11 (2 is
  // the type counted in flats), element 1 the number of flats typed (0 when none is given).
  FixedArray<Integer, 0, 25> Bv_Byggnad_Typ{};

  // 1: turn the project's climate into an average year with the mean temperature below, degC.
  Integer bv_Korr_officiell = 0;
  Single bv_Korr_officiell_value = 0.0f;

  // Ventilation and climate-control input per user day 1..2.
  // System choice: 0 none, 1 CAV, 2 VAV, 3 water-borne cooling, 4 exhaust air, 5 natural draught.
  FixedArray<Integer, 1, 2> Bv_Systemval{};
  // The cooling power limit of the older climate-control dialogs (komcool(0)) per user day, kW;
  // not in the project file.
  FixedArray<Single, 1, 2> Bv_KomcoolMax{};
  // Dimensioning (full) supply-air flow, l/(s m²) of floor.
  FixedArray<Single, 1, 2> Bv_SupplyAirFlow_Dim{};
  // Factor on the dimensioning flow per day part 1..2 (1 in a new project).
  FixedArray<Single, 1, 2> Bv_DayPartFlowFactor{};
  // (u, 0) the low-speed flow, in % of the dimensioning flow or absolute as Bv_FlowSort says;
  // (u, 1) the absolute value, l/(s m²).
  FixedArray2<Single, 1, 2, 0, 1> Bv_MinFlow{};
  // Units of the flow inputs; one element tells whether the minimum flow is given in % (0) or
  // absolute (1).
  FixedArray<Integer, 0, 5> Bv_FlowSort{};
  // (u, 1): the outdoor temperature at which the two-speed fan changes flow, degC.
  FixedArray2<Single, 1, 2, 0, 1> Bv_DFlowBreak{};
  // Hygiene flow per user day and day part 1..2, l/(s m²).
  FixedArray2<Single, 1, 2, 1, 2> Bv_HygienFlow{};
  // Night operation of the fans: 1 on; 0 off (the CAV flow falls to the night hygiene flow);
  // 99 no night flow at all.
  FixedArray<Integer, 1, 2> Bv_NightFan{};
  // 1: only the low-speed flow at night.
  FixedArray<Integer, 1, 2> Bv_NightOnlyLowFlow{};
  // Fan and duct-loss table per user day, column 1..6, row 0..6. (u, 5, 6) = 1 switches the
  // temperature-driven air change of systems 4 and 5 on; row 6 holds its curve (1 and 2 the
  // break points in K, 3 and 4 the air changes per hour of day parts 1 and 2 at the lower one,
  // 5 and 6 at the upper one).
  BoundedArray<Single> Bv_Details{1, 2, 1, 6, 0, 6};

  // Climate-control input per user day 1..2 (further values).
  // Lower and upper supply-air temperature, degC.
  FixedArray<Single, 1, 2> Bv_SupplyAirTemp_low{};
  FixedArray<Single, 1, 2> Bv_SupplyAirTemp_high{};
  // Outdoor temperatures between which the supply-air temperature is controlled, degC.
  FixedArray<Single, 1, 2> Bv_UteTempMin_inblås{};
  FixedArray<Single, 1, 2> Bv_UteTempMax_inblås{};
  // Efficiency of the heat recovery.
  FixedArray<Single, 1, 2> Bv_Verkningsgrad{};
  // Fan function.
  FixedArray<Single, 1, 2> Bv_Fantal{};
  // Yearly mean cooling factor of the cooling machines.
  FixedArray<Single, 1, 2> Bv_CoolFactor{};
  // Value at which the forced night cooling stops, and the free-cooling temperature, degC.
  FixedArray<Single, 1, 2> Bv_ForcedNightCool_OFF{};
  FixedArray<Single, 1, 2> Bv_FreeCoolTemp{};
  // 1: cold recovery on; 1: frequency-controlled fan.
  FixedArray<Integer, 1, 2> Bv_CoolRegen{};
  FixedArray<Integer, 1, 2> Bv_FreqContr{};

  // Heat recovery per user day 1..2: the lowest-exhaust-temperature limit and the variable
  // recovery switched on, recovery always at full (1), the option table (1 advanced, 2 varies
  // with the outdoor temperature, ...; the system file stores elements 0..9) and its data pairs.
  FixedArray<Single, 1, 2> Bv_VerkningsgradLimit{};
  FixedArray<Single, 1, 2> Bv_VerkningsgradVariOn{};
  FixedArray<Integer, 1, 2> Bv_VerkningsgradFull{};
  FixedArray2<Single, 1, 2, 0, 10> Bv_VerkningsgradVariUse{};
  BoundedArray<Single> Bv_VerkningsgradVariabel{1, 2, 0, 1, 1, 10};
  // Highest supply-air flow per user day, l/(s m²).
  FixedArray<Single, 1, 2> Bv_SupplyAirFlow_Max{};
  // Part-load characteristic of the fans per user day and slot 0..2: its kind and value.
  FixedArray2<Integer, 1, 2, 0, 2> Bv_SFP_SVType{};
  FixedArray2<Single, 1, 2, 0, 2> Bv_SFP_SV{};
  // Special supply-air handling per user day: switches 1..4 (4 the correction) and values 0..12.
  FixedArray2<Integer, 1, 2, 1, 4> Bv_SpecialInairI{};
  FixedArray2<Single, 1, 2, 0, 12> Bv_SpecialInairV{};
  // (k, u): k 0 a supply-air temperature of its own in user day u, k 1 a second switch of it;
  // the temperature, degC.
  FixedArray2<bool, 0, 1, 1, 2> Bv_DiffrentInAirTemp{};
  FixedArray<Single, 1, 2> Bv_DiffrentInAirTempValue{};
  // Typed flow texts per user day and entry 0..12, with the air-flow unit each was typed in.
  FixedArray2<std::string, 1, 2, 0, 12> Bv_FlowExcData{};
  FixedArray2<Integer, 1, 2, 0, 12> Bv_FlowExcSort{};
  // An extra ventilation value of the climate-control system.
  Single Bv_VentExtraValue = 0.0f;
  // Temperature at which cooling starts, per user day, degC.
  FixedArray<Single, 1, 2> Bv_CoolOnValue{};

  // Forced-night-cooling settings, one record per project.
  AktivNattKylaRecord AktivNattKyla;

  // ---- Stored by the project file (header, envelope and loads) ----
  // Surrounding area of the building, m².
  Single Bv_TotalOmgivningsyta = 0.0f;
  // Largest internal load the supply air takes per user day, W/m².
  FixedArray<Single, 1, 2> Bv_Max_int_Belastning{};
  // Units of the night and day hygiene flows.
  Integer Bv_HFlowNSort = 0;
  Integer Bv_HFlowDSort = 0;
  // Solar absorption of the outer surfaces.
  Single Bv_Wallalfa = 0.0f;
  Single Bv_Flooralfa = 0.0f;
  Single Bv_Roofalfa = 0.0f;
  Single Bv_Basealfa = 0.0f;
  // Depth and solar heat share of walls and roof.
  Single Bv_Walldeep = 0.0f;
  Single Bv_Wallsunheat = 0.0f;
  Single Bv_Roofdeep = 0.0f;
  Single Bv_Roofsunheat = 0.0f;
  // Value at which the forced night cooling starts, per user day.
  FixedArray<Single, 1, 2> Bv_ForcedNightCool_ON{};
  Integer Bv_NUTEK = 0;
  // Outdoor temperature the cooling is dimensioned for, per user day, degC.
  FixedArray<Single, 1, 2> Bv_CoolingDimTemp{};
  // 1: the same outside shading on every facade.
  Integer Bv_ShadeSame = 0;
  Integer Bv_Ene_Eff = 0;
  Integer Bv_A_Sam = 0;
  // Extra electrical loads: the count in use and the loads 0..count - 1.
  Integer Bv_Antal_ExtraEl = 0;
  FixedArray<ExtraElRecord, 0, 100> Bv_ExtraEl{};

  // ---- Stored by the project file (sizing, economy, user-day settings, closing sections) ----
  EffDimRecord EffDim;
  KalkylInstRecord KalkylInst;
  RefKalkylRecord RefKalkyl;
  FönsteröppningarRecord Fönsteröppningar;
  // 1: the cooling power is limited to Bv_MaxCoolingPower, per user day.
  FixedArray<Integer, 1, 2> Bv_MaximeraCoolingPower{};
  FixedArray<Single, 1, 2> Bv_MaxCoolingPower{};
  // Advanced fan and heat-recovery settings per user day.
  FixedArray<Integer, 1, 2> Bv_UseAdvancedSystem{};
  FixedArray<Single, 1, 2> Bv_SFP_ZeroFlow{};
  FixedArray<Single, 1, 2> Bv_SFP_Exponent{};
  FixedArray<Integer, 1, 2> Bv_SFP_ExponentType{};
  FixedArray<Single, 1, 2> Bv_Sfp_HygDay{};
  FixedArray<Single, 1, 2> Bv_SFP_HygNight{};
  FixedArray<Single, 1, 2> Bv_InAirProtected{};
  FixedArray<Single, 1, 2> Bv_HeatingPart_In{};
  FixedArray<Single, 1, 2> Bv_HeatingPart_Exhaust{};
  Integer Bv_NrFloor = 0;
  // The standard outside shading per facade and the roof.
  FixedArray<Single, 0, 5> Bv_ShadeStandard{};
  // The climate station whose average year bv_Korr_officiell takes.
  Integer bv_Korr_officiell_nr = 0;
  FixedArray2<Integer, 0, 3, 0, 3> BV_PartStatus{};
  Single Bv_FreeSolarHeat = 0.0f;
  Single Bv_FreePersonalHeat = 0.0f;
  FixedArray<Single, 1, 15> BBRMinne{};
  FixedArray<Single, 0, 1> BBR_Part{};
  FixedArray<Integer, 0, 2> BBR_Text{};
  Integer Bv_PersonVariated = 0;
  Single Bv_BaseFloor_AirInfluence = 0.0f;
  Integer Bv_HeavySelect = 0;
  Integer Bv_HeavySelectValue = 0;
  // 1: the notes are kept in a formatted file whose path Bs_Note holds.
  Integer Bv_NoteMode = 0;
  // The pressure-test window's remembered inputs.
  LeakTestInputRecord LeakTestInput{};
  // The extra energy losses: on (1) or off, the 32 values (user day 1..2, day part 1..2, block
  // 1..2, row 1..4; block 1 radiators and ventilation heating, block 2 cooling and hot water;
  // odd rows absolute in kWh/m2, even rows relative in per cent), the user day fastest as the
  // calculation reads them (LossisIndex), and the spreading by temperature difference (1) or
  // hours (0), day and night apart, weekday and holiday apart.
  Integer Bv_LossisSet = 0;
  std::array<Single, 32> Bv_LossisFactor{};
  Integer Bv_LossisChoice1 = 0, Bv_LossisChoice2 = 0, Bv_LossisChoice3 = 0;
  FixedArray<Single, 1, 2> Bv_CtrlValue1{};
  FixedArray<Single, 1, 2> Bv_CtrlValue2{};
  FixedArray<Integer, 1, 2> Bv_CtrlType{};
  FixedArray<Single, 1, 2> Bv_CtrlValue3{};
  FixedArray<Single, 1, 2> Bv_CtrlValue4{};
  // Hot water: 1 summed with the heating; its operating hours a year.
  Integer Bv_HotWaterSamman = 0;
  Single Bv_HeatHotWaterDrifttid = 0.0f;
  // The advanced heat exchanger's settings.
  FixedArray<Single, 0, 4> Bv_HeatExchAdvanced{};
  // The co-run table: numbers of time and area zones and the cells (time zone 0..7, area zone
  // 0..10), the time zones' hours and the area zones' areas with the units they were typed in.
  Single Bv_ZonAntalTime = 0.0f;
  Single Bv_ZonAntalArea = 0.0f;
  struct BatchFileEntry {
    Single Time = 0.0f;
    Integer TimeSort = 0;
    Single Area = 0.0f;
    Integer AreaSort = 0;
    // The entry's project file, the way it is combined, the identity text of its project file
    // and the total area.
    std::string Filname;
    Integer Satt = 0;
    std::string FileId;
    Single TotArea = 0.0f;
  };
  FixedArray2<BatchFileEntry, 0, 7, 0, 10> Bv_BatchFiler{};

  // ---- Project file reader ----
  // The ground's air influence that a file without a building-shield record gives its slab.
  Single Bv_AirInfluenceWork = 0.0f;

  // ---- Indoor temperature with ventilation ----
  // 1: no ventilation flow in day part 1 (check box "Inget flöde dagtid"), per user day.
  FixedArray<Integer, 0, 2> Bv_NoFlowDaytime{};
  // Coil power limits of the climate system per user day: element 0 the limits are in use
  // ("Begränsa dimensionerande effekt på batterier"), 1 heating coil, 2 cooling coil, 3 cooling
  // baffles; the limits in W per m2 of floor.
  FixedArray2<Integer, 1, 2, 0, 3> Bv_PowerLimitOn{};
  FixedArray2<Single, 1, 2, 1, 3> Bv_PowerLimitValue{};
  // 1: the flows and the supply-air curve follow the intake-air temperature instead of the
  // outdoor temperature (check box TempRef_Check), per user day.
  FixedArray<Integer, 1, 2> Bv_InAirTempRef{};

  // ---- Climate-control settings the system dialogs keep per user day 1..2 ----
  // An air-path factor of the heat recovery.
  FixedArray<Single, 1, 2> Bv_AirPathFactor{};
  // 1: support (hygienic) ventilation present.
  FixedArray<Integer, 1, 2> Bv_HygExist{};
  // A further value of the SFP curve, and the detailed SFP settings (entry 0 the "detailed" box).
  FixedArray<Single, 1, 2> Bv_SFP_Aux{};
  FixedArray2<Single, 1, 2, 0, 12> Bv_SFP_Detail{};
  // The night fan value of the climate-control system; the system dialogs store 1.
  FixedArray<Single, 1, 2> Bv_NightFanValue{};

  // ---- Second user day ----
  // Computed design flow per user day: ten times the ventilation flow at the design point.
  FixedArray<Single, 1, 2> Bv_DesignFlow{};

  // ---- Dimensioning air flow ----
  // The computed design flow a VAV user day last took as its maximum flow, l/(s m2).
  FixedArray<Single, 1, 2> Bv_CalcFlowMem{};
};

// Where loss value (u, dp, block, row) sits in Bv_LossisFactor.
constexpr std::size_t LossisIndex(int u, int dp, int block, int row) {
  return static_cast<std::size_t>((u - 1) + 2 * (dp - 1) + 4 * (block - 1) + 8 * (row - 1));
}

struct ProjectInput;
namespace project_input_detail {
// The input's first use makes it.
[[gnu::noinline, gnu::cold]] BvInput& MakeBvFirst();
}  // namespace project_input_detail

// The current project's Bv_ variables. In line: the balance reads them in every class step. They
// are the project input's first member, which is of standard layout (model/project_input.cpp
// checks both), so the input's address is theirs.
QN7_HOT inline BvInput& Bv() {
  if (ProjectInput* input = CurrentProject().input.made()) [[likely]]
    return *reinterpret_cast<BvInput*>(input);
  return project_input_detail::MakeBvFirst();
}

}  // namespace qn7
