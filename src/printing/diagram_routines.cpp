/*
 * Forwards the diagram drawing calls to replaceable functions kept in one shared set of hooks. A
 * routine whose hook is empty returns without drawing or reporting anything, so callers that need
 * a complete diagram ask DiagramRoutinesProvided first.
 */
#include "printing/diagram_routines.h"

namespace qn7 {

// The set is created on the first call and lives until the program ends. Callers get a reference,
// so assigning to a member takes effect for every later drawing call.
DiagramRoutineHooks& diagramRoutineHooks() {
  static DiagramRoutineHooks hooks;
  return hooks;
}

// One empty hook is enough for false. A hook added to the struct must be added here too.
bool DiagramRoutinesProvided() {
  const DiagramRoutineHooks& h = diagramRoutineHooks();
  return h.Axlar && h.AxlarSjälvdrag && h.Draw_Klimat_FTemp && h.DrawBuilding && h.Draw_Build_Temp &&
         h.Draw_Klimat_FTemp_Short && h.DrawBuildingTemperatur && h.DrawBuildingTemperaturSjälvdrag;
}

// The pane is passed on by reference, so the hook can change the caller's variable.
void Axlar(Integer& pane, Long secondColor, Long axisColor, Long gridColor) {
  if (const auto& hook = diagramRoutineHooks().Axlar) hook(pane, secondColor, axisColor, gridColor);
}

void AxlarSjälvdrag(Integer& pane, Long secondColor, Long axisColor, Long gridColor) {
  if (const auto& hook = diagramRoutineHooks().AxlarSjälvdrag) hook(pane, secondColor, axisColor, gridColor);
}

void Draw_Klimat_FTemp(Long value, Integer flag) {
  if (const auto& hook = diagramRoutineHooks().Draw_Klimat_FTemp) hook(value, flag);
}

void DrawBuilding(Long value, Integer flag) {
  if (const auto& hook = diagramRoutineHooks().DrawBuilding) hook(value, flag);
}

void Draw_Build_Temp(Long value, Integer flag) {
  if (const auto& hook = diagramRoutineHooks().Draw_Build_Temp) hook(value, flag);
}

void Draw_Klimat_FTemp_Short(const Variant& target, Integer flag) {
  if (const auto& hook = diagramRoutineHooks().Draw_Klimat_FTemp_Short) hook(target, flag);
}

void DrawBuildingTemperatur(const Variant& target, Integer flag) {
  if (const auto& hook = diagramRoutineHooks().DrawBuildingTemperatur) hook(target, flag);
}

void DrawBuildingTemperaturSjälvdrag(const Variant& target, Integer flag) {
  if (const auto& hook = diagramRoutineHooks().DrawBuildingTemperaturSjälvdrag) hook(target, flag);
}

}  // namespace qn7
