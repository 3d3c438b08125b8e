#pragma once
// One straight line of the shape editor's plan: at first one line per side of each body, later
// the segments those are cut into where they cross lines of other bodies. Everything is referred to
// by number: the end points P1 and P2 in the plan's point table, the Owner (a body side) in its
// side table, and through that side the body in the architecture document.
//
// The line caches its geometry when told to (Set_myPrimValues); P1_X and friends read the points
// afresh each time.
//
// Implemented in line_class.cpp, except the neighbour and shared-wall members (HaveAPoint,
// ConnectionLineP, ConnectionLine, ConnectLine, SetAllConnections, SetAllConnectionsOnaLine,
// TypeOfSameLines), which live in line_neighbours.cpp.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class CubeClass;
class PlanModel;

class LineClass {
 public:
  static constexpr Long kMaxHeight = 999;
  // Slots 0..256 of the neighbour arrays of one shared-wall classification.
  static constexpr std::size_t kConnectionSlots = 257;
  using ConnectionArray = std::array<std::shared_ptr<LineClass>, kConnectionSlots>;

  explicit LineClass(PlanModel* plan = nullptr);

  // ---- Data, in the order of the class (all read/write) ----------------------------------------
  bool free = false;          // removed from its owner
  Integer MyNr = 0;
  Integer P1 = 0, P2 = 0;     // end-point numbers
  Integer Used = 0, UsedSec = 0;
  double Xp1 = 0, Xp2 = 0, Yp1 = 0, Yp2 = 0;  // cached end coordinates
  Single Xmax = 0, Ymax = 0, Xmin = 0, Ymin = 0;
  Integer XmaxP = 0, YmaxP = 0, XminP = 0, YminP = 0;
  Single Xcenter = 0, Ycenter = 0;
  Integer Indoors = 0;
  Single Length = 0;
  Single Height = 0;

  // The owning body side; writing also sets free to false.
  Integer Owner() const { return owner_; }
  void Owner(Integer side) {
    owner_ = side;
    free = false;
  }
  // Exposed length per facade direction 1..4 and height level 1..999 (error 9 outside).
  Single ExposedArea(Long Fasad, Long HeightLevel) const;
  void ExposedArea(Long Fasad, Long HeightLevel, Single value);

  // ---- Coordinates -------------------------------------------------------------------------------
  Single P1_XTurned() const { return P1_X(); }
  Single P2_XTurned() const { return P2_X(); }
  Single P1_YTurned() const { return P1_Y(); }
  Single P2_YTurned() const { return P2_Y(); }
  Single P1_X() const;
  Single P1_Y() const;
  Single P2_X() const;
  Single P2_Y() const;
  Integer LineRef(Long) const { return 0; }
  // x of the line at height Yin / y at X, from the cached extremes.
  Single Xv(Single Yin) const;
  Single Yv(Single X) const;
  // Length over the projection on x (directions 1, 3) or y (2, 4); 1 for a zero projection; no
  // value for another direction (callers read 0).
  std::optional<Single> Vinkelfak(Integer Direction, Integer HeightLevel) const;

  // ---- Comparisons and inside tests -------------------------------------------------------------
  bool SameAs(const LineClass& OtherLine) const { return SameAsP(OtherLine.P1, OtherLine.P2); }
  bool SameAsLineNr(Integer TestLineNr) const;
  bool SameAsP(Integer Pin1, Integer Pin2) const {
    return (Pin1 == P1 && Pin2 == P2) || (Pin1 == P2 && Pin2 == P1);
  }
  bool InsideCubeNr(Integer body) const;
  // False for the line's own body; else whether the body holds the line's centre.
  bool InsideCube(const CubeClass& body) const;
  // The body the line belongs to: the Owner of its side (0 for a line without a side).
  Integer MyBodyNr() const;

  // ---- Neighbours and shared walls (line_neighbours.cpp) ---------------------------------------
  Integer HaveAPoint(Integer point) const;
  bool ConnectionLineP(Integer Pa, Integer Pb) const;
  bool ConnectionLine(Integer TestLineNr) const;
  Integer ConnectLine(Integer NotThisLine = -1) const;
  void SetAllConnections(LineClass& TheOtherLine, std::shared_ptr<LineClass>& MyConP1,
                         std::shared_ptr<LineClass>& MyConP2, std::shared_ptr<LineClass>& OtConP1,
                         std::shared_ptr<LineClass>& OtConP2);
  Integer SetAllConnectionsOnaLine(ConnectionArray& MyConlineP1, ConnectionArray& MyConlineP2,
                                   ConnectionArray& OtherConlineP1, ConnectionArray& OtherConlineP2,
                                   Integer point);
  Integer TypeOfSameLines(LineClass& TheOtherLine);

  // ---- Building and cutting ----------------------------------------------------------------------
  // Table-level, on the scratch line: a new line of `owner` from p1 to p2 registered with both
  // points, its geometry cached; 0 (nothing made) when p1 = p2.
  Integer AddNewLine(Integer owner, Integer p1, Integer p2);
  // Split at (X, Y) (a new or snapped point) / at an existing point; the line keeps its number and
  // P1, a new line takes the rest. Return 0.
  Integer SplitMeInTwoLineXY(Single X, Single Yv);
  Integer SplitMeInTwoLineP(Integer point);
  Integer SplitMeInTwoLinePost(Integer point);
  // Cuts this line and the other where they cross or overlap; 1 when something was cut.
  Integer LineSherPoints(LineClass& TheOtherLine);

  // 0 sloped, 1 vertical, 2 horizontal, 3, 4, 10, 11, 12 for huge extents, -99 a point (with a
  // warning box).
  Integer LineStyle() const;
  void Set_myPrimValues();

  PlanModel& Plan() const;
  void SetPlan(PlanModel* plan) { plan_ = plan; }

 private:
  PlanModel* plan_ = nullptr;
  Integer owner_ = 0;
  // Allocated on first write: most lines never carry exposed areas.
  std::vector<Single> exposedArea_;  // (Fasad 1..4) fastest, then level 1..999
};

}  // namespace qn7
