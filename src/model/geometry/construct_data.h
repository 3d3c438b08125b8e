#pragma once
// One construction of the drawn building (wall, roof, slab, door or window kind): its U-value,
// glazing, shading, heaviness and the air-leakage record it uses. The records live in the
// construction list of the current architecture document; facade-data records refer to them by
// number.
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

class ConstructData {
 public:
  // Name: language text 76.
  ConstructData();

  // Air-leakage record LeakageRef + 1 of the document; -1: none.
  Integer LeakageRef = 0;
  std::string Name;
  Integer MyNr = 0;
  Single GlasPart = 0.0f;
  Single SolarFactor = 0.67f;
  Integer InternalShades = 0;
  Single solarParDir1 = 1.0f;
  Single solarParDir2 = 0.0f;
  Single solarParDiff1 = 1.0f;
  Single solarParDiff2 = 1.0f;
  Single solarParTemp1 = 10.0f;
  Single solarParTemp2 = 25.0f;
  Integer Shades = 0;
  Integer heavyness = 1;
  Single Uval = 1.0f;
  Single Thickness = 0.0f;
  // Below 3 opaque, 3 and above windows; air leakage is taken only from kind 1.
  Integer MenuType = 0;
  Single Area = 0.0f;

  // True when every value equals the record's (the name exactly, case-sensitive).
  bool FormIsSameAsMe(std::string_view NameT, Integer LeakageRefT, Single GlasPartT, Single SolarFactorT,
                      Integer InternalShadesT, Single solarParDir1T, Single solarParDir2T, Single solarParDiff1T,
                      Single solarParDiff2T, Single solarParTemp1T, Single solarParTemp2T, Integer HeavynessT,
                      Integer ShadesT, Single UvalT, Single ThicknessT, Single AreaT, Integer MenuTypeT) const;

  // Mode 1 stores the values in the record; any other mode copies the record's values out.
  void SetData(Integer Mode, std::string& NameT, Integer& LeakageRefT, Single& GlasPartT, Single& SolarFactorT,
               Integer& InternalShadesT, Single& solarParDir1T, Single& solarParDir2T, Single& solarParDiff1T,
               Single& solarParDiff2T, Single& solarParTemp1T, Single& solarParTemp2T, Integer& HeavynessT,
               Integer& ShadesT, Single& UvalT, Single& ThicknessT, Single& AreaT, Integer& MenuTypeT);

  // Appends a construction to the current architecture document, named after language text 76
  // and its number. Error 9 (count unchanged) when the list is full.
  void Add();
  // Removes construction Nr from the current document and moves the later ones down; the last
  // remaining construction is never removed. The facade-data records' references follow the
  // move, and a reference to the removed construction becomes -1 (none).
  void Del(Integer Nr);

  // Writes the tagged record when direction in lower case is "save", otherwise reads it. A tag
  // the record does not know raises (error 380, "unknown indata type" and the tag): the file is
  // damaged.
  Integer FileWork(int fileNumber, std::string_view direction);
};

}  // namespace qn7
