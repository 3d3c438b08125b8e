#pragma once
// The axis and curve routines of the result diagrams, drawing into the pane Pv_DayPart of the
// current drawing target. The printing code provides them; until it does, each is the hook of
// the same name below (nothing when empty). Colours are 0x00BBGGRR.
#include <functional>

#include "runtime/types.h"
#include "runtime/variant.h"

namespace qn7 {

// Axes, scales and grid of a result diagram (the vertical scale from DiagramScale).
void Axlar(Integer& pane, Long secondColor, Long axisColor, Long gridColor);
// The axes of the natural-ventilation indoor-temperature diagram.
void AxlarSjälvdrag(Integer& pane, Long secondColor, Long axisColor, Long gridColor);

// Climate temperature, power and user-day temperature diagrams.
void Draw_Klimat_FTemp(Long value, Integer flag);
void DrawBuilding(Long value, Integer flag);
void Draw_Build_Temp(Long value, Integer flag);
// Short climate temperature, indoor temperature and natural-ventilation indoor temperature; the
// first argument is an empty reference (draw into the pane).
void Draw_Klimat_FTemp_Short(const Variant& target, Integer flag);
void DrawBuildingTemperatur(const Variant& target, Integer flag);
void DrawBuildingTemperaturSjälvdrag(const Variant& target, Integer flag);

struct DiagramRoutineHooks {
  using AxesHook = std::function<void(Integer& pane, Long secondColor, Long axisColor, Long gridColor)>;
  using ValueHook = std::function<void(Long value, Integer flag)>;
  using TargetHook = std::function<void(const Variant& target, Integer flag)>;
  AxesHook Axlar;
  AxesHook AxlarSjälvdrag;
  ValueHook Draw_Klimat_FTemp;
  ValueHook DrawBuilding;
  ValueHook Draw_Build_Temp;
  TargetHook Draw_Klimat_FTemp_Short;
  TargetHook DrawBuildingTemperatur;
  TargetHook DrawBuildingTemperaturSjälvdrag;
};
DiagramRoutineHooks& diagramRoutineHooks();

// Whether every routine above draws: only then can each diagram kind be shown.
bool DiagramRoutinesProvided();

}  // namespace qn7
