#pragma once
// Input variables of the Bl_ family (building choices and flags).
#include "runtime/bounded_array.h"
#include "runtime/types.h"
#include "model/hvac/fan_detalj_class.h"

namespace qn7 {

struct BlInput {

  // Selectors of the wall input: 0 area, 1 heaviness, 2 U-value; 1 one value for all facades,
  // 2 one per pair of facing facades (the pair takes direction 0's, respectively 1's, values),
  // 4 one per facade.
  FixedArray<Integer, 0, 3> Bl_Wall{};
  // Selectors of the window input, values as Bl_Wall: 0 area and glass share, 1 solar factor
  // (with the outside-shading flags), 2 U-value.
  FixedArray<Integer, 0, 3> Bl_Window{};
  // 1 when the windows of direction 0..3 have outside shading.
  FixedArray<Integer, 0, 4> Bl_Avskuggning{};
  // Per user day 1..2: the user's own flow selection; a cooling machine present; forced night
  // cooling (a Single in the project file); free cooling present.
  FixedArray<Integer, 1, 2> Bl_UserFlowSel{};
  FixedArray<Integer, 1, 2> Bl_AC{};
  FixedArray<Single, 1, 2> Bl_ForcedNightCool{};
  FixedArray<Integer, 1, 2> Bl_FreeCool{};
  // 1 per user day 1..2: the supply-air fan has two speeds.
  FixedArray<Integer, 1, 2> Bl_TwoFlow{};
  // The fan detail record of user day 1..2.
  FixedArray<fanDetalj_Class, 1, 2> Bl_DetaljFan{};
  // -1 where the project-identification label 0..10 has a text of the user's own, 0 where it
  // shows its default (which follows the user-interface language).
  FixedArray<Integer, 0, 10> Bl_beskriv{};
  // Per user day 1..2: the cooling machine also runs at night; the day option of the fans.
  FixedArray<Integer, 1, 2> Bl_ACnight{};
  FixedArray<Integer, 1, 2> Bl_VentDayOption{};
  // The solar-protection value the construction summary carries with its pending set.
  Integer Bl_ShadeData = 0;
  // 1: the climate-control system differs between weekdays and holidays (user day 2).
  Integer HVACDAY = 0;
  // The solar-load choice of the climate-control system.
  Integer SOLBELASTNING = 0;
  // The fan detail record of user day 1..2 as the climate-control system dialogs hold it.
  FixedArray<fanDetalj_Class, 1, 2> Bl_DetaljFan2{};

  // ---- Stored by the project file (header, envelope and loads) ----
  Integer Bl_Vind = 0;        // wind exposure choice
  Integer Bl_BaseArea = 0;    // how the ground slab area is given
  Integer Bl_FloorInEnvelope = 0;  // 1: the ground slab counts in the envelope area
  Single Bl_CoolLimit = 0.0f;
  Integer Bl_VolChange = 0;   // 1: the volume typed, not computed

  // ---- Stored by the project file (sizing, economy, user-day settings) ----
  Long BL_ArchFileUsed = 0;
  Long BL_GraphmenuStarted = 0;
  // 1: user day 2 has loads of its own (two zones).
  Integer Bl_TwoZone = 0;

  // ---- Project file reader ----
  // 1: hot water is split between weekdays and the weekend (user day 2 has its own); with the
  // two switches above it decides whether a project uses user day 2.
  Integer Bl_HotWaterWeekSplit = 0;

  // ---- Construction summary (not in the project file) ----
  // 1: the floor area is given as storeys and an area per storey on the summary's areas panel,
  // 0: as the total.
  Integer Bl_AreaPerPlane = 0;
};

BlInput& Bl();

}  // namespace qn7
