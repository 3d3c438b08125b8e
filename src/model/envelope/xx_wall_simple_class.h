#pragma once
// The simple values of one facade: wall area, heaviness and U-value; window area, glass share,
// solar factor, U-value, reflection choice, outside shading and inside curtain; six window
// shading values; door area and U-value; the sun-exposed area and its shading. The shape
// editor's results are summed and averaged per facade in it (the graph result keeps six, the
// roof, the four facades and the base) and the graph file stores it per facade; each facade of
// the simple-wall input (XX_Wall_Class) holds one for the simple-wall dialog.
//
// The fields ending in Rev are companions carried with the facade: nothing here clears, copies,
// sums, averages or stores them.
#include <memory>
#include <string>
#include <string_view>

#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class XX_Walls_Class;

class XX_WallSimple_Class {
 public:
  // The simple-wall collection that owns the facade (set by the transfers of XX_Wall_Class).
  std::weak_ptr<XX_Walls_Class> Mother;
  // Entries chosen in the simple-wall dialog's lists: 0 the facade's own values ("Unikt värde"),
  // i the values of facade i. A for all values, F wall, W window, P door.
  Integer SameAs_A = 0;
  Integer SameAs_F = 0;
  Integer SameAs_W = 0;
  Integer SameAs_P = 0;
  Single PortArea = 0.0f;  // m²
  Single PortUVal = 0.0f;  // W/m²K
  Single SolarArea = 0.0f;
  Single SolarShade = 0.0f;
  Single WallArea = 0.0f;  // the whole facade, m²
  Single WallHeavy = 0.0f;
  // Heaviness class shown in the dialog: 1 light, 2 medium-heavy, 3 heavy.
  Single WallHeavyIndex = 0.0f;
  Single WallUval = 0.0f;
  Single WindowArea = 0.0f;     // m²
  Single WindowGlasArea = 0.0f; // glass share of the window area
  // In the dialog the index 0..2 of the reflection option; in averaged results a per-cent value.
  Single WindowProp = 0.0f;
  Single WindowSolarfactor = 0.0f;
  Single WindowUval = 0.0f;
  // Outside shading: the dialog's check box (0 off, 1 on); a fraction after averaging.
  Single WindowShade = 0.0f;
  Single WindowShadeRev = 0.0f;
  // Inside curtain factor: 0 tight, 1 no damping of the sun.
  Single WindowIndCur = 0.0f;
  Single WindowIndCurRev = 0.0f;
  Integer SolarAreaRev = 0;
  Integer SolarShadeRev = 0;
  Integer WallAreaRev = 0;
  Integer WallHeavyRev = 0;
  Integer WallUvalRev = 0;
  Integer WindowAreaRev = 0;
  Integer WindowPropRev = 0;
  Integer WindowSolarfactorRev = 0;
  Integer WindowUvalRev = 0;

  // k 0..5 (error 9 outside): the construction's solarParDir1, solarParDiff1, solarParDir2,
  // solarParDiff2, solarParTemp1, solarParTemp2.
  Single& WindowShadeProp(Integer k) { return WindowShadeProp_.at(k); }
  Single WindowShadeProp(Integer k) const { return WindowShadeProp_.at(k); }
  Single& WindowShadePropRev(Integer k) { return WindowShadePropRev_.at(k); }
  Single WindowShadePropRev(Integer k) const { return WindowShadePropRev_.at(k); }

  // The 17 stored values to 0; door values, heaviness class, glass share, list choices and
  // companions stay. 0.
  Integer Clear();
  // Adds W: areas as they are, wall values weighted by W's wall area, window values by its
  // window area (each step in double precision, stored as a Single; error 6 beyond the Single
  // range). SolarArea and SolarShade are not added.
  void AddResult(const XX_WallSimple_Class& W);
  // Turns the sums into means (4 significant digits); a part without area gets neutral values.
  void CalcAverageMe();

  // "save" (any letter case) writes the simple-wall record with `name`; anything else reads one
  // (tags in any order; "Name" into `name`). A record that ends early or holds an unknown tag
  // raises (error 62 or 380, the messages below as the description) and leaves the facade and
  // `name` as they were: the file is damaged. 0.
  Integer FileWork(int fileNumber, std::string_view direction, std::string& name);

 private:
  FixedArray<Single, 0, 5> WindowShadeProp_{};
  FixedArray<Single, 0, 5> WindowShadePropRev_{};
};

// Messages of the record reader.
inline constexpr const char* kSimpleWallUnknownTagMessage = "XX_WallSimple_Class FileLoad unknown indata type";
inline constexpr const char* kSimpleWallFileEndMessage = "GraphResultClass uncorrect file end NrMaxt= Nr=";

}  // namespace qn7
