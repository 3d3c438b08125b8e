#pragma once
// The six functions over the shape editor's plan that find where two plan lines cross or overlap
// and split them there.
//
// They work on the editor's plan through the two small interfaces below, which the shape editor's
// model implements.
#include "runtime/types.h"

namespace qn7 {

// A plan line of the shape editor, as these functions read and split it.
class PlanLineAccess {
 public:
  virtual ~PlanLineAccess() = default;
  // Numbers of the end points in the editor's point table.
  virtual Integer P1() const = 0;
  virtual Integer P2() const = 0;
  // End-point coordinates, read afresh.
  virtual Single P1_X() const = 0;
  virtual Single P1_Y() const = 0;
  virtual Single P2_X() const = 0;
  virtual Single P2_Y() const = 0;
  // Extents, and the end points at the smaller and the larger x; current after a split.
  virtual Single Xmin() const = 0;
  virtual Single Xmax() const = 0;
  virtual Single Ymin() const = 0;
  virtual Single Ymax() const = 0;
  virtual Integer XminP() const = 0;
  virtual Integer XmaxP() const = 0;
  // Adds (or snaps to) a point at (x, y) on the line and splits the line there: the line keeps its
  // number and first end point, a new line takes the part beyond. Returns the number of the new
  // line, 0 when the line was not split.
  virtual Integer SplitMeInTwoLineXY(Single x, Single y) = 0;
  // The same at an existing point.
  virtual Integer SplitMeInTwoLineP(Integer point) = 0;
};

// The shape editor's plan: points, lines and error state.
class ShapeEditorAccess {
 public:
  virtual ~ShapeEditorAccess() = default;
  virtual Integer PunktNr() const = 0;
  virtual Single PunktX(Integer i) const = 0;
  virtual Single PunktY(Integer i) const = 0;
  virtual PlanLineAccess& Streck(Integer i) = 0;
  // 0 while no split has failed.
  virtual Integer Katastrof() const = 0;
};

// Splitting two plan lines where they cross or overlap, each called with the lines in the role
// order of its name. Each returns 1 when it split something, else 0, so that the editor's scan
// over all pairs comes to an end.
Integer LineSherPoints_SlopedSloped(ShapeEditorAccess& editor, PlanLineAccess& A, PlanLineAccess& B);
Integer LineSherPoints_VerticalSloped(ShapeEditorAccess& editor, PlanLineAccess& A, PlanLineAccess& B);
Integer LineSherPoints_HorizontalSloped(ShapeEditorAccess& editor, PlanLineAccess& A, PlanLineAccess& B);
Integer LineSherPoints_HorizontalVertical(ShapeEditorAccess& editor, PlanLineAccess& A, PlanLineAccess& B);
Integer LineSherPoints_HorizontalHorizontal(ShapeEditorAccess& editor, PlanLineAccess& A, PlanLineAccess& B);
Integer LineSherPoints_VerticalVertical(ShapeEditorAccess& editor, PlanLineAccess& A, PlanLineAccess& B);

}  // namespace qn7
