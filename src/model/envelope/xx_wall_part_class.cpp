#include "model/envelope/xx_wall_part_class.h"

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/envelope/basement_class.h"

namespace qn7 {

void XX_WallPart_Class::Zero() { *this = XX_WallPart_Class(); }

void XX_WallPart_Class::CopyOf(const XX_WallPart_Class& source) {
  if (&source != this) *this = source;
}

void XX_WallPart_Class::Save(int fileNr) const {
  for (Single v : {Area, Uval, UA, indoortemp, OutDoorTemp, Heating_DTemp, UVal_In, UA_In, SolarArea, SolarShade,
                   WallArea, WallHeavy, WallUval, WindowArea, WindowProp, WindowSolarfactor, WindowUval, WindowShade,
                   WindowShadeRev})
    Put(fileNr, v);
  for (Integer i = 0; i <= 5; ++i) {
    Put(fileNr, WindowShadeProp_.at(i));
    Put(fileNr, WindowShadePropRev_.at(i));
  }
  Put(fileNr, WindowIndCur);
  Put(fileNr, WindowIndCurRev);
  for (Integer v : {SolarAreaRev, SolarShadeRev, WallAreaRev, WallHeavyRev, WallUvalRev, WindowAreaRev, WindowPropRev,
                    WindowSolarfactorRev, WindowUvalRev})
    Put(fileNr, v);
}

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
