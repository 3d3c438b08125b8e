#pragma once
// The diagram of a maximum-power table over the outdoor temperature: the points' power, their high
// temperature and their flow as three curves, each scaled to its own largest value, over a grid
// with a legend and scale labels. The picture's scale runs from −100 to 1050 across and from 1050
// down to −100; the plot area is 0..1000 both ways, a point at x = (OutDoorTemp −
// GridStartTemp) × AmpX.
#include <array>
#include <string>

#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class Canvas;
class CalculateMaxPFF_Class;

class DrawLIneOfMaxPower_Class {
 public:
  FixedArray<Long, 0, 50> ExplColor{};         // colour of curve n
  FixedArray<std::string, 0, 50> ExplText{};   // legend text of curve n
  FixedArray<std::string, 0, 50> ExplUnit{};   // unit text of curve n
  FixedArray<Single, 0, 50> ExplMax{};         // largest value of curve n in the last drawing
  Single TopTextX = 0.0f;                      // x of the next label at the top of the scale
  Single MidTextX = 0.0f;                      // x of the next label at the middle of the scale
  Integer GridStartTemp = 0;                   // degC at the grid's left edge
  Integer GridEndTemp = 0;                     // degC at the grid's right edge
  bool PtextFlag = false;                      // texts are printed
  bool MarkSelected = false;                   // points marked Selected get markers twice as large

  // The whole diagram of LocalData; a non-zero PtextIn prints the texts. Every point of the table
  // is recalculated on the way (its Result changes). An empty table gets the background and grid.
  void DrawFig(Canvas& TempCurv, CalculateMaxPFF_Class& LocalData, Integer PtextIn);
  // The source power window's form: texts printed, only the curves shown[Nr − 1] drawn with
  // their legend and labels, selected points marked larger, the unit texts as the window's
  // lists read them.
  void DrawChosen(Canvas& TempCurv, CalculateMaxPFF_Class& LocalData, const std::array<bool, 3>& shown,
                  const std::string& resultUnit, const std::string& flowUnit);
  // Curve Nr (1 power, 2 high temperature, 3 flow, 4 power again; others 0), scaled to its
  // largest value, which it returns. MinValueX and MaxValueX do not change the drawing.
  Single DrawLines(Canvas& TempCurv, CalculateMaxPFF_Class& LocalData, Integer Nr, Single MinValueX,
                   Single MaxValueX, Single AmpX);
  // Legend entry and the two scale labels of curve Nr; the width of the middle label when texts
  // are printed, else 0.
  Single DrawExpl(Canvas& TempCurv, CalculateMaxPFF_Class& LocalData, Integer Nr);
  // A scale label of curve Nr: ExplMax(Nr) / divisor with its unit.
  std::string PrintText(Canvas& TempCurv, CalculateMaxPFF_Class& LocalData, Integer Nr, double divisor);

 private:
  void Draw(Canvas& TempCurv, CalculateMaxPFF_Class& LocalData, const std::array<bool, 3>& shown,
            const std::string& resultUnit, const std::string& flowUnit);
};

}  // namespace qn7
