#pragma once
// What the constant-air-volume dialog V_CAV asks of the climate-control dialog that opened it
// (KlimateControl, V_VAL_I or V_VAL_II): V_CAV reaches its opener through this alone, so that it
// never reads a dialog that is not loaded.
#include "runtime/types.h"

namespace qn7 {

class FormAccess;

class VCavHost {
 public:
  virtual ~VCavHost() = default;
  // The weekday/holiday split of the climate-control system is on.
  virtual bool DaySplitOn() const = 0;
  // The opener requires a highest indoor temperature (controlled cooling).
  virtual bool CoolingRequirementOn() const = 0;
  // The lowest indoor temperature by day that the opener shows, degC.
  virtual Single LowestDayTemperature() const = 0;
  // The form whose box tvarde(1) holds the opener's highest day temperature, for the design flow.
  virtual FormAccess* DesignFlowForm() = 0;
  // The opener's working set was edited: its OK must store.
  virtual void MarkEdited() = 0;
  // The opener is greyed while V_CAV is open.
  virtual void SetOpenerEnabled(bool enabled) = 0;
};

}  // namespace qn7
