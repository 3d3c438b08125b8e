/*
 * Resets, copies and stores one building part as a fixed record without tags or a length, so
 * position alone tells which value is which. Save and ReadFields must therefore list the same
 * fields in the same order and types.
 */
#include "model/envelope/xx_wall_part_class.h"

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/envelope/basement_class.h"
#include "settings/binary_primitives.h"

namespace qn7 {

// Assigning a fresh object also resets the two private shading arrays.
void XX_WallPart_Class::Zero() { *this = XX_WallPart_Class(); }

void XX_WallPart_Class::CopyOf(const XX_WallPart_Class& source) {
  if (&source != this) *this = source;
}

// The fields are gathered in `held` and go out together at Send. The sizes are 19 x 4, 12 x 4, 2 x
// 4 and 9 x 2 bytes: 76 + 48 + 8 + 18 = 150.
void XX_WallPart_Class::Save(int fileNr) const {
  HeldFields held(fileNr);
  for (Single v : {Area, Uval, UA, indoortemp, OutDoorTemp, Heating_DTemp, UVal_In, UA_In, SolarArea, SolarShade,
                   WallArea, WallHeavy, WallUval, WindowArea, WindowProp, WindowSolarfactor, WindowUval, WindowShade,
                   WindowShadeRev})
    held.Add(v);
  // Each shading value is followed directly by its companion, not array after array.
  for (Integer i = 0; i <= 5; ++i) {
    held.Add(WindowShadeProp_.at(i));
    held.Add(WindowShadePropRev_.at(i));
  }
  held.Add(WindowIndCur);
  held.Add(WindowIndCurRev);
  for (Integer v : {SolarAreaRev, SolarShadeRev, WallAreaRev, WallHeavyRev, WallUvalRev, WindowAreaRev, WindowPropRev,
                    WindowSolarfactorRev, WindowUvalRev})
    held.Add(v);
  held.Send();
}

// Reads straight into the members, so an error midway leaves the earlier fields already replaced.
void XX_WallPart_Class::ReadFields(int fileNr) {
  for (Single* v : {&Area, &Uval, &UA, &indoortemp, &OutDoorTemp, &Heating_DTemp, &UVal_In, &UA_In, &SolarArea,
                    &SolarShade, &WallArea, &WallHeavy, &WallUval, &WindowArea, &WindowProp, &WindowSolarfactor,
                    &WindowUval, &WindowShade, &WindowShadeRev})
    Get(fileNr, *v);
  for (Integer i = 0; i <= 5; ++i) {
    Get(fileNr, WindowShadeProp_.at(i));
    Get(fileNr, WindowShadePropRev_.at(i));
  }
  Get(fileNr, WindowIndCur);
  Get(fileNr, WindowIndCurRev);
  for (Integer* v : {&SolarAreaRev, &SolarShadeRev, &WallAreaRev, &WallHeavyRev, &WallUvalRev, &WindowAreaRev,
                     &WindowPropRev, &WindowSolarfactorRev, &WindowUvalRev})
    Get(fileNr, *v);
}

}  // namespace qn7
