#pragma once
// One kind of envelope surface of the drawn building (roof, wall, ground slab or a free surface):
// the construction parts that share it, how each part's area is measured, a form factor for
// sloping roofs and the kind of temperature beyond it. Given a surface's gross area it splits it
// into part areas and gives the area-weighted U-value, heaviness, air leakage and glazing values,
// and adds roof and base sums to a shape-editor result.
//
// The records live in the facade-data list of the current architecture document; they read the
// document's construction and air-leakage records by number.
#include <string>
#include <string_view>

#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class GraphResultClass;

// Heaviness coefficient of a construction's heaviness class: 0 light 0.05, 1 0.02, 2 heavy 0.0075.
// Another class gives `previous` (the coefficient of the row before it in the same sum).
Single HeavinessCoefficientOf(Integer heavynessClass, Single previous);

class FasadeData {
 public:
  static constexpr Integer kMaxRows = 255;

  FasadeData();

  std::string Name = "Ny konstruktion";
  Integer MyNr = -99;
  // 0 roof, 1 wall, 2 ground slab, 3 free surface (other values allowed).
  Integer MenuType = 0;
  // 0 flat roof, 1..3 gable roofs of 30, 38 and 45 degrees.
  Integer FormType = 0;
  // Real surface over projected surface: multiplies the given area in CalcAreas.
  Single FormFactor = 1.0f;
  // 0 outdoor damped by the wall, 1 outdoor, 2 the fixed Temp, 3 the temperature of TempFromZone.
  Integer TempType = 0;
  Integer TempFromZone = 0;
  Single Temp = 0.0f;
  // After CalcAreas: the sum of the part areas of measure types 1 to 3.
  Single SumAreaForParts = 0.0f;
  // Results of the last glazing sum (GlasArea / GlasAreaEffective).
  Single G_SolarFactor = 0.0f;
  Single G_GlasPart = 0.0f;
  Single G_IndCur = 0.0f;
  Single G_Shades = 0.0f;
  Single G_WUval = 0.0f;
  Single GW_Area = 0.0f;

  // Rows in use of the construction list (1..255).
  Integer ConstructNr = 1;

  // The construction list, rows 1..255 (error 9 outside). A row's measure type: 0 all area the
  // other rows leave, 1 share of the surface, 2 area in m², 3 number of units of the
  // construction's own Area.
  Integer& ConstructRef(Integer i) { return ConstructRef_.at(i); }
  Integer ConstructRef(Integer i) const { return ConstructRef_.at(i); }
  Integer& ConstructMeasureType(Integer i) { return ConstructMeasureType_.at(i); }
  Integer ConstructMeasureType(Integer i) const { return ConstructMeasureType_.at(i); }
  Single& ConstructPart(Integer i) { return ConstructPart_.at(i); }
  Single ConstructPart(Integer i) const { return ConstructPart_.at(i); }
  // Part area of row i worked out by CalcAreas.
  Single PartArea(Integer i) const { return PartArea_.at(i); }
  // Area-weighted outside-shading parameters of the glazing, k 0..5 (error 9 outside):
  // solarParDir1, solarParDiff1, solarParDir2, solarParDiff2, solarParTemp1, solarParTemp2.
  Single& G_ShadesProp(Integer k) { return G_ShadesProp_.at(k); }
  Single G_ShadesProp(Integer k) const { return G_ShadesProp_.at(k); }

  // The Shades of the construction of row 1, or of the first row whose construction is glazed
  // and has a solar factor.

  // Mode 1 copies the arguments into the record (rows 1..ConstructNrT of arrays indexed from 1);
  // any other mode copies the record out into them.
  void SetData(Integer Mode, std::string& NameT, Integer& ConstructNrT, BoundedArray<Integer>& ConstructRefT,
               BoundedArray<Integer>& ConstructMeasureTypeT, BoundedArray<Single>& ConstructPartT,
               Integer& FormTypeT, Single& FormFactorT, Integer& TempTypeT, Integer& TempFromZoneT, Single& TempT,
               Integer& MenuTypeT);
  bool FormIsSameAsMe(std::string_view NameT, Integer ConstructNrT, const BoundedArray<Integer>& ConstructRefT,
                      const BoundedArray<Integer>& ConstructMeasureTypeT, const BoundedArray<Single>& ConstructPartT,
                      Integer FormTypeT, Single FormFactorT, Integer TempTypeT, Integer TempFromZoneT, Single TempT,
                      Integer MenuTypeT) const;

  // Appends a new record to the current architecture document: no Types (-1) a bare record,
  // 0 roof, 1 wall, 2 ground slab, any other value a record of that MenuType; the list of the
  // last earlier record of the same MenuType is copied into it. Error 9 (count unchanged) when
  // the list is full.
  void Add(Integer Types = -1);
  // Removes record Nr from the current document and moves the later ones down; the last
  // remaining record is never removed. Error 9 for Nr below 1. The bodies' faces follow their
  // records; a face of the removed record refers to none (-1).
  void Del(Integer Nr);
  // What a body's face reference (faces 0..5, as CubeClass::FasadDataRef holds them) becomes
  // when record deletedNr is removed: -1 for the removed record itself.
  static Integer FaceRefAfterDel(Long face, Integer ref, Integer deletedNr);

  // The construction list after construction `deletedNr` of the document was removed and the
  // later ones moved down one place: references above it follow the move, references to it
  // become -1 (no construction; such rows count with no values in the sums).
  void RenumberConstructRefs(Integer deletedNr);

  // Writes the stored record when direction in lower case is "save", otherwise reads it. A tag
  // the record does not know raises (error 380, "unknown indata type" and the tag) and leaves the
  // record as it was: the file is damaged. 0.
  Integer FileWork(int fileNumber, std::string_view direction);

  void CalcAreas(Single AreaOfFasade);
  Single AverageUValue(Single AreaOfFasade);
  Single AverageHeavyness(Single AreaOfFasade);
  // Add this surface of the given area to the base, respectively roof, sums of resultat. 0.
  Integer AddBaseData(GraphResultClass& resultat, Single Area);
  Integer AddRoofData(GraphResultClass& resultat, Single Area);
  // Area-weighted air leakage of the rows of MenuType 1: Index 0 Data1, 1 Data2.
  Single AverageLeakage(Single AreaOfFasade, Integer Index);
  // Glass area, or glass area times solar factor; both refresh the G_ fields.
  Single GlasArea(Single AreaOfFasade);
  Single GlasAreaEffective(Single AreaOfFasade);

 private:
  Single CalcGlasSums(Single A, Integer Mode);

  FixedArray<Integer, 1, kMaxRows> ConstructRef_{};
  FixedArray<Integer, 1, kMaxRows> ConstructMeasureType_{};
  FixedArray<Single, 1, kMaxRows> ConstructPart_{};
  FixedArray<Single, 1, kMaxRows> PartArea_{};
  FixedArray<Single, 0, 5> G_ShadesProp_{};
};

}  // namespace qn7
