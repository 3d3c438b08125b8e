/*
 * Copies the values that the levels of the wall model have in common from one record to another,
 * and builds the numbered names given to new children.
 */
#include "model/envelope/w_part_record.h"

#include <string>

namespace qn7 {

// The list is written out by hand, so a field added to the class stays uncopied until it gets a
// line here. Mother is left out: the target keeps its own owner.
void W_PartRecord::CopyRecordValues(const W_PartRecord& Source) {
  if (this == &Source) return;
  Name = Source.Name;
  nr = Source.nr;
  Enabled = Source.Enabled;
  Height = Source.Height;
  Width = Source.Width;
  Bottom = Source.Bottom;
  Left = Source.Left;
  Area = Source.Area;
  FasadIndata = Source.FasadIndata;
  FönsterIndata = Source.FönsterIndata;
  PortIndata = Source.PortIndata;
  Uval = Source.Uval;
  AirLeakage = Source.AirLeakage;
  ThermalMass = Source.ThermalMass;
  FönsterArea = Source.FönsterArea;
  FönsterUVal = Source.FönsterUVal;
  FönsterAirLeakage = Source.FönsterAirLeakage;
  FönsterThermalMass = Source.FönsterThermalMass;
  FönsterGVal = Source.FönsterGVal;
  PortArea = Source.PortArea;
  PortUVal = Source.PortUVal;
  PortAirLeakage = Source.PortAirLeakage;
  PortThermalMass = Source.PortThermalMass;
}

namespace wall_model {

std::string NumberedName(std::string_view prefix, Long number) {
  std::string name(prefix);
  name += std::to_string(number);
  return name;
}

}  // namespace wall_model

}  // namespace qn7
