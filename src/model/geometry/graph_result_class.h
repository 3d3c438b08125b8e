#pragma once
// What the shape editor works out from the drawn building: walls, roof, base, floors, volume and
// indoor heaviness, one facade result each for the roof, the four facades and the base, the
// outside-shading parameters of the windows per facade, and which values the user revised.
// Values are collected as area-weighted sums and turned into means by the averaging members.
//
// Facade results: 0 the roof, 1..4 the facades (input direction + 1: 1 south, 2 east, 3 west,
// 4 north), 5 the base.
#include <string>
#include <string_view>

#include "runtime/bounded_array.h"
#include "runtime/types.h"
#include "model/envelope/xx_wall_simple_class.h"

namespace qn7 {

class GraphResultClass {
 public:
  static constexpr Integer kFasadeCount = 6;

  GraphResultClass() = default;

  Integer MyNr = 0;
  std::string Name = "New GraphResultClass";
  Single CalcArea = 0.0f;
  Single SheildArea = 0.0f;
  Single SheildHeavy = 0.0f;
  Single SheildUval = 0.0f;
  Single WallArea = 0.0f;
  Single WallHeavy = 0.0f;
  Single WallUval = 0.0f;
  Single WallUvalF = 0.0f;
  Single WallUvalW = 0.0f;
  Single WallLeakage1 = 0.0f;
  Single WallLeakage2 = 0.0f;
  Single UserArea = 0.0f;
  Single Volume = 0.0f;
  Single IndoorHeavy = 0.0f;
  Single BaseArea = 0.0f;
  Single BaseUval = 0.0f;
  Single BaseTemp = 0.0f;
  Single BaseHeavy = 0.0f;
  Single FloorArea = 0.0f;
  Single NrFloor = 0.0f;
  Single RoofArea = 0.0f;
  Single RoofHeavy = 0.0f;
  Single RoofUVal = 0.0f;
  Single RoofSolarArea = 0.0f;
  Single RoofSolarShade = 0.0f;
  Single RoofWindowArea = 0.0f;
  Single RoofWindowProp = 0.0f;
  Single RoofWindowSolarfactor = 0.0f;
  Single RoofWindowUval = 0.0f;
  Single RoofWindowShade = 0.0f;
  Single RoofWindowIndCur = 0.0f;

  // Facade result k, 0..5 (error 9 outside).
  XX_WallSimple_Class& Fasade(Integer k) { return Fasade_.at(k); }
  const XX_WallSimple_Class& Fasade(Integer k) const { return Fasade_.at(k); }
  void SetFasade(Integer k, const XX_WallSimple_Class& f) { Fasade_.at(k) = f; }
  // Outside-shading parameters of the windows of facade Fasad (0 roof, 1..4) in the order
  // solarParDir1, solarParDiff1, solarParDir2, solarParDiff2, solarParTemp1, solarParTemp2.
  Single& WindowOutshadeP(Integer Fasad, Integer Index) { return WindowOutshadeP_.at(Fasad, Index); }
  Single WindowOutshadeP(Integer Fasad, Integer Index) const { return WindowOutshadeP_.at(Fasad, Index); }
  // 1 when the user revised value row Index (0..200) in the acknowledgement dialog.
  Integer& RevideratData(Integer Index) { return RevideratData_.at(Index); }
  Integer RevideratData(Integer Index) const { return RevideratData_.at(Index); }

  void Clear();
  // Adds a level's or a body's result into this one.
  void AddResult(const GraphResultClass& R);
  void ZeroBase();
  void ZeroRoof();
  void CalcAverageMe_Hor();
  // The whole building's means. A base without area, or a roof that is all window, gets the
  // neutral values of a surface without area (heaviness 0.02, U-value 1).
  void CalcAverageMe();

  // Writes the stored record when direction in lower case is "save", otherwise reads it. A
  // record cut off by the end of the file, a text that is no tag where a tag stands (another tag
  // is passed over) or a facade record that is damaged raises and leaves this one as it was. 0.
  Integer FileWork(int fileNumber, std::string_view direction);

  // Shares Rev's wall area over the four facades by the drawing's extents (Xa for the editor's
  // sides 1 and 3, YA for 2 and 4) and gives them the opaque wall's U-value and heaviness.
  void SplitFasade(Single Xa, Single YA, const GraphResultClass& Rev);
  // Writes this result into the project's input variables.
  void SetQN7_Data() const;

 private:
  FixedArray<XX_WallSimple_Class, 0, kFasadeCount - 1> Fasade_{};
  FixedArray2<Single, 0, 4, 0, 5> WindowOutshadeP_{};
  FixedArray<Integer, 0, 200> RevideratData_{};
};

}  // namespace qn7
