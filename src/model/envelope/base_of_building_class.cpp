/*
 * Clears, copies and stores the base part by passing each operation on to the basement, floor
 * heating and ground slab. Saving and reading must visit the same fields in the same order,
 * because values are found by position alone. The ground temperature tables and the fixed ground
 * temperature are left untouched by all of these operations.
 */
#include "model/envelope/base_of_building_class.h"

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"

namespace qn7 {


// ---- GroundSlab_Class --------------------------------------------------------------------------

void GroundSlab_Class::CopyOf(const GroundSlab_Class& source) {
  AirInfluence = source.AirInfluence;
  Area = source.Area;
  Uval = source.Uval;
  UA = source.UA;
  GroundTemp = source.GroundTemp;
}

void GroundSlab_Class::Zero() { *this = GroundSlab_Class(); }

void GroundSlab_Class::Save(int fileNr) const {
  // Five Singles of 4 bytes make up the 20 of kRecordBytes.
  for (Single v : {AirInfluence, Area, Uval, UA, GroundTemp}) Put(fileNr, v);
}

void GroundSlab_Class::ReadFields(int fileNr) {
  for (Single* v : {&AirInfluence, &Area, &Uval, &UA, &GroundTemp}) Get(fileNr, *v);
}

// ---- BaseOfBuilding_Class ----------------------------------------------------------------------

void BaseOfBuilding_Class::Zero() {
  Basement.Zero();
  FloorHeat.Zero();
  GroundSlab.Zero();
}

void BaseOfBuilding_Class::CopyOf(const BaseOfBuilding_Class& source) {
  // Copying onto itself ends here, before any part is asked to copy from itself.
  if (&source == this) return;
  Basement.CopyOf(source.Basement);
  FloorHeat.CopyOf(source.FloorHeat);
  GroundSlab.CopyOf(source.GroundSlab);
}

void BaseOfBuilding_Class::Save(int fileNr) const {
  Basement.Save(fileNr);
  FloorHeat.Save(fileNr);
  GroundSlab.Save(fileNr);
}

void BaseOfBuilding_Class::ReadFields(int fileNr) {
  Basement.ReadFields(fileNr);
  FloorHeat.ReadFields(fileNr);
  GroundSlab.ReadFields(fileNr);
}

}  // namespace qn7
