#pragma once
// The climate-control working set: the copies of the stored climate-control values that the
// climate-control system dialogs edit and their OK copies back. Each copy has the type and index
// ranges of its stored variable (model/input) and its name with "t" after the two-letter prefix;
// the calculation reads only the stored ones. Besides the copies: the dialog's own cooling power
// limit, the dialog's cooling memory per week type and the dialog's copy of the schedule group.
#include <memory>
#include <string>

#include "runtime/bounded_array.h"
#include "runtime/types.h"
#include "model/hvac/fan_detalj_class.h"

namespace qn7 {

class ShemaGrupp;

// The stored values a library file holds beside its copies: those of the project it was saved
// from.
struct ClimateLibraryStored {
  FixedArray<Integer, 1, 2> Bv_Systemval{};
  FixedArray<Integer, 1, 2> Bl_UserFlowSel{};
  FixedArray<Single, 1, 2> Bv_SupplyAirFlow_Dim{};
  FixedArray2<Single, 1, 2, 1, 2> Bv_HygienFlow{};
};

// The plain values of the set.
struct ClimateControlCopies {
  // Per week type (user day) 1..2 unless given.
  FixedArray<Integer, 1, 2> Bvt_Systemval{};
  FixedArray<Integer, 1, 2> Blt_UserFlowSel{};
  FixedArray<Single, 1, 2> Bvt_Verkningsgrad{};
  FixedArray<Single, 1, 2> Bvt_VerkningsgradLimit{};
  FixedArray<Single, 1, 2> Bvt_VerkningsgradVariOn{};
  FixedArray<Integer, 1, 2> Bvt_VerkningsgradFull{};
  FixedArray2<Single, 1, 2, 0, 10> Bvt_VerkningsgradVariUse{};
  BoundedArray<Single> Bvt_VerkningsgradVariabel{1, 2, 0, 1, 1, 10};
  FixedArray<Single, 1, 2> Bvt_SupplyAirTemp_low{};
  FixedArray<Single, 1, 2> Bvt_SupplyAirTemp_high{};
  FixedArray<Single, 1, 2> Bvt_UteTempMin_inblås{};
  FixedArray<Single, 1, 2> Bvt_UteTempMax_inblås{};
  FixedArray2<Single, 1, 2, 0, 1> Bvt_MinFlow{};
  FixedArray2<Single, 1, 2, 0, 1> Bvt_DFlowBreak{};
  FixedArray2<Single, 1, 2, 1, 2> Bvt_HygienFlow{};
  FixedArray<Integer, 1, 2> Blt_TwoFlow{};
  FixedArray<Integer, 1, 2> Bvt_NightOnlyLowFlow{};
  FixedArray<Single, 1, 2> Bvt_SupplyAirFlow_Max{};
  FixedArray<Single, 1, 2> Bvt_SupplyAirFlow_Dim{};
  FixedArray<Single, 1, 2> Bvt_Max_int_Belastning{};
  FixedArray<Single, 1, 2> Bvt_Fantal{};
  FixedArray<Integer, 1, 2> Bvt_FreqContr{};
  FixedArray<Integer, 1, 2> Bvt_NightFan{};
  FixedArray<Single, 1, 2> Blt_ForcedNightCool{};
  FixedArray<Single, 1, 2> Bvt_ForcedNightCool_OFF{};
  FixedArray<Integer, 1, 2> Blt_FreeCool{};
  FixedArray<Single, 1, 2> Bvt_FreeCoolTemp{};
  FixedArray<Integer, 1, 2> Bvt_CoolRegen{};
  FixedArray<Integer, 1, 2> Blt_AC{};
  FixedArray<Integer, 1, 2> Blt_ACnight{};
  FixedArray<Single, 1, 2> Bvt_CoolFactor{};
  FixedArray<Integer, 1, 2> Pvt_BrytPunkt{};
  FixedArray<Integer, 1, 2> Bvt_MaximeraCoolingPower{};
  FixedArray<Single, 1, 2> Bvt_MaxCoolingPower{};
  FixedArray<Single, 1, 2> Bvt_AirPathFactor{};
  FixedArray<Integer, 1, 2> Bvt_HygExist{};
  FixedArray<Integer, 1, 2> Bvt_UseAdvancedSystem{};
  FixedArray<Single, 1, 2> Bvt_SFP_ZeroFlow{};
  FixedArray<Single, 1, 2> Bvt_SFP_Exponent{};
  FixedArray<Integer, 1, 2> Bvt_SFP_ExponentType{};
  FixedArray<Single, 1, 2> Bvt_SFP_Aux{};
  FixedArray<Single, 1, 2> Bvt_Sfp_HygDay{};
  FixedArray<Single, 1, 2> Bvt_SFP_HygNight{};
  FixedArray2<Single, 1, 2, 0, 12> Bvt_SFP_Detail{};
  FixedArray2<Integer, 1, 2, 0, 2> Bvt_SFP_SVType{};
  FixedArray2<Single, 1, 2, 0, 2> Bvt_SFP_SV{};
  FixedArray<Single, 1, 2> Bvt_InAirProtected{};
  FixedArray<Single, 1, 2> Bvt_HeatingPart_In{};
  FixedArray<Single, 1, 2> Bvt_HeatingPart_Exhaust{};
  FixedArray2<Integer, 1, 2, 1, 4> Bvt_SpecialInairI{};
  FixedArray2<Single, 1, 2, 0, 12> Bvt_SpecialInairV{};
  // (rule 0..1, week type): the supply-air temperature rules.
  FixedArray2<bool, 0, 1, 1, 2> Bvt_DiffrentInAirTemp{};
  FixedArray<Single, 1, 2> Bvt_DiffrentInAirTempValue{};
  BoundedArray<Single> Bvt_Details{1, 2, 1, 6, 0, 6};
  FixedArray2<std::string, 1, 2, 0, 12> Bvt_FlowExcData{};
  FixedArray2<Integer, 1, 2, 0, 12> Bvt_FlowExcSort{};
  Single Bvt_Leaking = 0.0f;
  Single Bvt_Leaking2 = 0.0f;
  Single Bvt_Leakfakt = 0.0f;
  FixedArray<fanDetalj_Class, 1, 2> Blt_DetaljFan{};
  // (user day 0..2): no ventilation flow in day part 1.
  FixedArray<Integer, 0, 2> Bvt_NoFlowDaytime{};
  // The flows and the supply-air curve follow the intake-air temperature.
  FixedArray<Integer, 1, 2> Bvt_InAirTempRef{};
  // (week type, value 0..1, period 0..6).
  BoundedArray<Single> Lvt_extrem{1, 2, 0, 1, 0, 6};
  // (week type, day part 1..2), degC.
  FixedArray2<Single, 1, 2, 1, 2> Lvt_MinTillatenTemp{};
  FixedArray2<Single, 1, 2, 1, 2> Lvt_MaxTillatenTemp{};
  FixedArray2<Single, 1, 2, 1, 2> Lvt_BörTemp{};

  // The dialog's cooling power limit (the field komcool(0)), W/m²; it has no stored variable.
  FixedArray<Single, 1, 2> Bvt_Komcool{};
  // The dialog's memory of the cooling check box per week type.
  FixedArray<Integer, 1, 2> iMemory_CoolOn{};
  // The dialog's memories per week type: the texts of its lowest, set-point and highest
  // temperature (kinds 0..2) and its cooling and heating check boxes.
  FixedArray2<std::string, 1, 2, 0, 2> MemorySet_TVarde{};
  FixedArray<Integer, 1, 2> MemorySet_CoolOn{};
  FixedArray<Integer, 1, 2> MemorySet_HeatOn{};
  // Those of the library file last loaded into the set; the project keeps its own until the
  // dialog's OK.
  ClimateLibraryStored LibraryStored{};
};

struct ClimateControlWorkSet : ClimateControlCopies {
  ClimateControlWorkSet();
  ~ClimateControlWorkSet();
  ClimateControlWorkSet& operator=(ClimateControlWorkSet&&) noexcept;
  // A copy with its own schedule group (a deep copy).
  std::unique_ptr<ClimateControlWorkSet> Clone() const;

  // The dialog's own copy of the project's schedule group; made empty with the set.
  std::unique_ptr<ShemaGrupp> GSt;
};

// The project's working set, and a fresh one in its place.
ClimateControlWorkSet& ClimateWork();
void resetClimateWork();

// Natural draught chosen for user day d in place of another kind: the draught alone, without
// support ventilation and so without hygiene flows, as a saved project gives it back until the
// system's own dialog sets support ventilation.
void NaturalDraughtWithoutSupportVentilation(ClimateControlWorkSet& w, Integer d);

}  // namespace qn7
