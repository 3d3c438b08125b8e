#pragma once
// A building body: one rectangular block of the building on the site plan, with its centre, side
// lengths, rotation (degrees, clockwise on the plan), height, storeys, heaviness and, for each of
// its six faces (0 roof, 1..4 the sides, 5 base), a reference to the facade data of that face.
// The architecture document owns the bodies; the shape editor's plan holds the points and sides
// the body registers (by number).
//
// Implemented in cube_class.cpp (data, face references, stored record, editing, InSideMe) and
// cube_geometry.cpp (corners and mid-points, plan registration, bounding-box tests, picks,
// drawing).
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class Canvas;
class Fasade;
class LineClass;
class PlanModel;
class QN7ArchFile;

// The corner and mid-point work tables, (0..2, 0..2); positions (1,1), (2,1), (2,2), (1,2) used.
using CubeCoordTable = FixedArray2<Single, 0, 2, 0, 2>;

class CubeClass {
 public:
  static constexpr Long kMaxRefs = 999;

  CubeClass();
  ~CubeClass();
  CubeClass& operator=(const CubeClass&) = delete;
  // A copy; a document reference to `from` becomes `to`.
  std::shared_ptr<CubeClass> CopyFor(const QN7ArchFile* from, QN7ArchFile* to) const;

  // ---- Public data, in the order of the class --------------------------------------------------
  Integer TypeOfFigure = 0;
  Integer MyNr = 0;
  std::string Name = "Byggnadskropp 1";
  Single Dir1 = 0, Dir2 = 0, Dir3 = 0, Dir4 = 0;  // held only
  Single Xo = 10, Yo = 10;                        // centre, metres
  Single XL = 10, YL = 10;                        // lengths before rotation
  Single IncreaseFactorX = 0, IncreaseFactorY = 0;  // held only
  Single Radie = 0;       // half the diagonal, set by CalcCorners
  Single RotateFrom = 0;  // radians, where the rotation ring was last grabbed
  Integer HeightRefBase = 0;
  Integer HeightRefRoof = 0;
  Integer RotateFromAct = 0;
  Integer LineRefNr = 0;
  Integer free = 0;
  Integer CenterPunkt = 0;
  Single Angle = 0;
  Single GroundLevel = 0;  // not stored
  Single Height = 10;
  Single Baselevel = 0;
  Integer NrFloor = 3;
  Integer heavyness = 1;
  Single HeavynessValue = 0;
  Single UndergroundLevel = 0;
  Single MaxX = 0, MaxY = 0, MinX = 0, MinY = 0;  // bounding box of the corners

  // Work tables of the geometry; after SetPunktsAndLines they hold the corner coordinates.
  CubeCoordTable cX{}, cY{};
  // Corner and mid-point numbers by position (1..2, 1..2).
  FixedArray2<Integer, 1, 2, 1, 2> CornerNr{}, MittNr{};
  // Radius of the pick handles in plan metres, set by DrawRecs when drawn selected.
  Single HandleRadius = 0;

  // ---- Indexed members (error 9 outside the ranges) -------------------------------------------
  Integer HeightRef(Long i) const;  // 1..999
  void HeightRef(Long i, Integer value);
  Integer FasadDataRef(Long i) const;  // 0..5
  void FasadDataRef(Long i, Integer value);
  void Corner_Int(Long i, Integer point);  // 1..4
  Integer Corner(Long i) const;
  Integer LineRef(Long i) const;  // 1..999
  void LineRef(Long i, Integer side);
  Single TopLevel() const { return Height - GroundLevel; }
  void TopLevel(Single v) { Height = v - GroundLevel; }
  // Point number of mid-point 1..4 as a Single; 0 for another index.
  Single MittPunkt(Long i) const;

  // ---- Face references and editing -------------------------------------------------------------
  // Mode 1 takes the values from the arguments, any other mode copies them out. FasadDataRefT
  // needs at least six elements (its first six are faces 0..5), else error 9.
  void SetData(Integer Mode, std::string& NamnT, std::span<Integer> FasadDataRefT, Single& HeightsT,
               Single& BaselevelT, Single& UndergroundLevelT, Single& XoT, Single& YoT, Single& XlT, Single& YlT,
               Single& AngleT, Integer& NrFloorT, Integer& heavynessT, Single& HeavynessValueT);
  bool SameAsMe(const std::string& NamnT, std::span<const Integer> FasadDataRefT, Single HeightsT,
                Single BaselevelT, Single UndergroundLevelT, Single XoT, Single YoT, Single XlT, Single YlT,
                Single AngleT, Integer NrFloorT, Integer heavynessT, Single HeavynessValueT) const;
  // Copies this body into body FromCubeNr of the document, 1 m east and 1 m north.
  void CopyTo(Integer FromCubeNr);
  // Snaps the stored sizes to a resolution (0: thousandths) and the angle to tenths of a degree.
  void Checkcube(Single Resulution);

  // ---- Stored record ---------------------------------------------------------------------------
  // Writes the tagged record when direction in lower case is "save", else reads one. A tag the
  // record does not know (error 380), a record the file ends inside or an item limit below 0
  // (error 62) raises with the reader's message as the description: the file is damaged. Returns 0.
  Integer FileWork(int FileNr, std::string_view Direction);

  // ---- Fixed answers ---------------------------------------------------------------------------
  bool IsLineCrossingc(const LineClass&, Integer) const { return false; }
  bool SplitLine(Integer, Integer, Integer, Integer, Integer, Integer, Integer, Integer) const { return false; }
  bool MoveMe() const { return false; }
  void Set_myValuesChangeSquar() {}

  // ---- Geometry on the plan (cube_geometry.cpp) -------------------------------------------------
  void DrawRecs(Canvas& Objekt, Long color, Integer vald);
  // Strictly inside the rectangle (cube_class.cpp).
  bool InSideMe(Single X, Single Yv) const;
  Integer InFig(Integer Mode, Single X, Single Yv) const;
  Integer InFigControl(Integer Mode, Single X, Single Yv);
  void CalcCorners(CubeCoordTable& tX, CubeCoordTable& tY, Single x0, Single y0, Single lx, Single ly, Single a);
  void CalcMittPoints(CubeCoordTable& tX, CubeCoordTable& tY, Single x0, Single y0, Single lx, Single ly,
                      Single a) const;
  Integer SetPunktsAndLines();

  // The plan and the document the body works with (the program-wide ones unless set).
  PlanModel& Plan() const;
  void SetPlan(PlanModel* plan) { plan_ = plan; }
  QN7ArchFile& Document() const;
  void SetDocument(QN7ArchFile* document) { document_ = document; }

 private:
  PlanModel* plan_ = nullptr;
  QN7ArchFile* document_ = nullptr;
  FixedArray<Integer, 0, 5> fasadDataRef_{};
  std::vector<Integer> heightRef_;  // grown on first write
  std::vector<Integer> lineRef_;
  FixedArray<Integer, 1, 4> corner_{};
  FixedArray<Integer, 0, 28> lows_{};

  CubeClass(const CubeClass&);
};

}  // namespace qn7
