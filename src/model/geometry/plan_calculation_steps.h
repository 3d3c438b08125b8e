#pragma once
// The steps of the shape editor's geometry calculation, each on the plan it is given: splitting
// and marking plan lines, joining marked lines into polygons and their areas, the height levels,
// the wall and window sums per level, the floor, roof and ground areas, the exposed lengths of the
// facade lines and the oblique sketch of the approval dialog. CalculatePlan runs them in order;
// they are public so that each can be checked on its own.
//
// Levels are 1..HeigthNr, facade directions 1..4 the editor's (+y, +x, -y, -x). Where a step draws
// (a polygon flagged as degenerate, the outline edges) it draws on `picture` when one is given.
#include <functional>

#include "runtime/types.h"

namespace qn7 {

class Canvas;
class LineClass;
class PlanModel;

// The body a plan line belongs to (through its side), and whether a body spans level h.
Integer PlanLineBody(PlanModel& plan, Integer line);
bool BodySpansLevel(PlanModel& plan, Integer body, Integer h);

// ---- Polygon tests -------------------------------------------------------------------------------
// Removes the first point of polygon Index at which its outline runs back along itself (the
// segment test's code 1); true when one was removed. Reads entries 0..PunktNr as a ring.
bool LineIsInLine(PlanModel& plan, Integer Index);
// True when the segment between plan points P1 and P2 crosses or lies along an edge of polygon
// Index (the edge that is the segment itself excepted); false when it is free.
bool LineIsNotCrossing(PlanModel& plan, Integer P1, Integer P2, Integer Index);

// ---- Splitting and marking ----------------------------------------------------------------------
// Splits every pair of plan lines where they cross or overlap, scanning again after each split.
// `pass` is told each new scan (so a window can keep its events running). False when a split
// failed (Katastrof set): the lines are then partly split and must not be used.
bool SplitAllLines(PlanModel& plan, const std::function<void()>& pass = {});
bool TheCubeIsOne(const PlanModel& plan, Integer Nr, Integer BodyNr);
// Used = 1 on the outline lines of level h.
void SetInOrOutOnAllLinesSurr(PlanModel& plan, Integer h, Integer FromBody, Integer ToBody, Integer Nr);
// Used = 1 on the lines bounding the overlap of the bodies at CubeOrder positions Pos1 and Pos2.
void SetInOrOutOnAllLines(PlanModel& plan, Integer h, Integer Pos1, Integer Pos2, Integer Nr);
// Used = 1 on the lines bounding the overlap of the body at position Pos with those before it; a
// side it shares with an earlier body counts once, and only when both stand on the same side of it.
void SetInOrOutOnAllLinesNext(PlanModel& plan, Integer h, Integer Pos);
// Settles coinciding lines of two bodies whose Used equals UsedVal.
void CheckSameIfLine(PlanModel& plan, Integer h, Integer UsedVal, Integer Nr);

// ---- Polygons -------------------------------------------------------------------------------------
// Joins the lines with Used > 0 of bodies spanning h into Polynom(1..PolynomNr); none: PolynomNr 0.
void CreatePolygons(PlanModel& plan, Integer h);
void Fill_This_Polynom(PlanModel& plan, Integer h, Integer p, Integer NextPoint);
// The enclosed area of polygon p by cutting off ears; the point list is used up (3 points or none
// remain).
Single CalcAreaForPolygon(PlanModel& plan, Integer p, Canvas* picture = nullptr);
// Steps PolygonColor and draws polygon p in it.
void DrawPolynom(PlanModel& plan, Integer p, Canvas* picture = nullptr);

// ---- Levels, walls, windows, sketch ---------------------------------------------------------------
// The sorted levels Heigth(0..HeigthNr) from the bodies' base levels and tops, and each body's
// HeightRef per level.
void CalcHeights(PlanModel& plan);
// Outline polygons, edge table and wall sums of level h into LevelResults(h).
void CalcSurrounding(PlanModel& plan, Integer h, Canvas* picture = nullptr);
// Window sums of direction d at level h (needs CalcProjcting(d, h)); false, with a message, when
// a wall face's facade references form a circle.
bool CalcFasadeFace(PlanModel& plan, Integer d, Integer h);
// The oblique sketch StreckX(1..lStreckNr) of the building for the approval dialog.
void SetPointForDrawing(PlanModel& plan);

// ---- Floor, roof and ground --------------------------------------------------------------------
void CalcArea(PlanModel& plan, Integer h, Canvas* picture = nullptr);
Single CalcAreaForTwoCube(PlanModel& plan, Integer h, Integer Pos1, Integer Pos2, Canvas* picture = nullptr);
Single CalcAreaNextCube(PlanModel& plan, Integer h, Integer Pos, Canvas* picture = nullptr);
void CalcAreaRoof(PlanModel& plan, Canvas* picture = nullptr);
void CalcAreaBase(PlanModel& plan, Integer Level, Canvas* picture = nullptr);

// ---- Exposed lengths ---------------------------------------------------------------------------
// ExposedArea(Direction, Height) of every plan line.
void CalcProjcting(PlanModel& plan, Integer Direction, Integer Height);
// -1 TestLine hides MyLine wholly, 0 not at all, 1 partly over [MinValueShade, MaxValueShade].
Integer GetShading(PlanModel& plan, const LineClass& MyLine, const LineClass& TestLine, Integer Direction,
                   Single& MinValueShade, Single& MaxValueShade);

}  // namespace qn7
