#pragma once
// The shape editor's plan: the working geometry it derives from the building bodies (tables of
// plan points, plan lines and body sides, each -5..999 with a count), the height levels, the
// coordinate and edge tables of the calculation, the working values of the picked body, the
// result records and the error state of line cutting. The editor's window wraps one program-wide
// instance, Graph_Menu(); the geometry classes reach it through their Plan().
//
// Reading an empty entry of the three object tables creates an object there numbered with the
// index (that is how the geometry classes extend the tables); the *Slot readers do not create.
#include <array>
#include <memory>
#include <vector>

#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class Canvas;
class Fasade;
class GraphResultClass;
class LineClass;
class PointClass;
class Polynomclass;
class QN7ArchFile;

class PlanModel {
 public:
  static constexpr Long kTableLow = -5;
  static constexpr Long kTableHigh = 999;
  static constexpr Long kPolyLow = -1;
  static constexpr Long kPolyHigh = 998;

  PlanModel();
  ~PlanModel();
  PlanModel& operator=(const PlanModel&) = delete;
  // A copy of every value and table with objects of its own: an object at two positions is one
  // copied object, and the copied objects work on the copy. The document reference stays.
  std::unique_ptr<PlanModel> Clone() const;

  // ---- Object tables (error 9 outside -5..999) ---------------------------------------------------
  PointClass& Punkt(Long i);
  void SetPunkt(Long i, std::shared_ptr<PointClass> point);  // nullptr empties the entry
  const std::shared_ptr<PointClass>& PunktSlot(Long i) const;
  LineClass& Streck(Long i);
  void SetStreck(Long i, std::shared_ptr<LineClass> line);
  const std::shared_ptr<LineClass>& StreckSlot(Long i) const;
  qn7::Fasade& Fasade(Long i);
  void SetFasade(Long i, std::shared_ptr<qn7::Fasade> side);
  const std::shared_ptr<qn7::Fasade>& FasadeSlot(Long i) const;

  // Outline polygons of the area calculation (-1..998), with their count; read creates.
  Polynomclass& Polynom(Long i);
  const std::shared_ptr<Polynomclass>& PolynomSlot(Long i) const;
  Integer PolynomNr = 0;

  // ---- Height levels -----------------------------------------------------------------------------
  Single& Heigth(Long i) { return heigth_.at(i); }  // 0..999
  Single Heigth(Long i) const { return heigth_.at(i); }
  Integer HeigthNr = 0;
  // Heigth(i) - Heigth(i - 1), i 1..999 (error 9 otherwise).
  Single Heigth_interval(Long i) const;

  // ---- Coordinate tables of the calculation ------------------------------------------------------
  BoundedArray<Single> StreckX;     // (0..999, 1..4): x1, y1, x2, y2 of line i
  BoundedArray<Single> PunktX;      // (0..1999, 1..2): x, y of point i
  BoundedArray<Integer> PstrecknrX; // (0..256, 0..256)
  // (0..256, 0..999, 1..4): edges per level; (0, 0, 1..4) extremes. 4 MB that a run only reads:
  // a copy of the plan shares it, and a writer takes PStreckXToWrite(), the plan's own.
  const BoundedArray<Single>& PStreckX() const { return *pStreckX_; }
  BoundedArray<Single>& PStreckXToWrite();
  std::array<Integer, 257> PstreckCount{};  // the 16-bit table 0..256 of the calculation

  // ---- Working values of the picked body --------------------------------------------------------
  Single& DrawX(Long i) { return drawX_.at(i); }  // -1..25
  Single& DrawY(Long i) { return drawY_.at(i); }
  Single DrawX(Long i) const { return drawX_.at(i); }
  Single DrawY(Long i) const { return drawY_.at(i); }
  Single PickedXL = 0, PickedYL = 0, PickedAngle = 0;
  Single AngleSector = 0;
  Integer AngleStep = 0;
  Single MouseDownX = 0, MouseDownY = 0;
  Single LastChangeX = 0, LastChangeY = 0;
  Single TurnStartAngle = 0;  // start angle of a turn by mouse
  // A turn by mouse: the pointer's angle about the working centre (degrees, sign reversed), the
  // pointer angle when the turn began, and 1 once it has begun.
  Single RotatePointerAngle = 0, RotateStartPointerAngle = 0;
  Single RotateStarted = 0;

  // Bounding box of all bodies: (1 min / 2 max, 1 x / 2 y).
  Single& HouseCorner(Long i, Long j) { return houseCorner_.at(i, j); }
  Single HouseCorner(Long i, Long j) const { return houseCorner_.at(i, j); }
  Single OutlineWidthX = 0, OutlineWidthY = 0;

  // ---- Results ---------------------------------------------------------------------------------
  // The values calculated from the drawing; reading or writing when empty first creates one.
  GraphResultClass& Results();
  // The revised copy the user may edit before it is handed over (none until one is given).
  std::shared_ptr<GraphResultClass> Rev;

  // ---- Public variables, in their declaration order ----------------------------------------------
  Integer TempSelFig = 0;
  Integer MyTest = 0;
  Integer StatusFlag = 0;  // acknowledgement: 0 open, 1 accepted, 2 cancelled
  Integer Moved = 0;
  Single Udx = 0.1f, Udy = 0.1f;  // coordinate steps
  Integer GraphicMode = 0;
  Integer HB = 0;
  Single HBK = 0;
  Long XIn = 0, Yin = 0;
  Single StartHBK = 4815.0f / 7695.0f;
  Integer Sida = 0;
  Integer Passiv = 0;
  Integer ValdFigur = 0;
  Integer ValdFigurControl = 0, ValdFigurOld = 0;
  Integer ScaleModes = 0, ScrollDirectionX = 0;
  Single ScrollValue = 0;
  Integer NotFigur = 0;
  Integer CalcMyRect = 0, TreatMovement = 0;
  Integer BuildPartIsLoaded = 0;
  Integer OptionBuildPartIsLoaded = 0, OptionsGrafIsLoaded = 0, myCopyNr = 0;
  Integer FasadeNr = 0, StreckNr = 0, PunktNr = 0;
  Long SurrLength = 0, SurrLengtha = 0;
  Integer WaitFlag = 0;
  Integer lStreckNr = 0, lPunktNr = 0;
  Integer lHightNr = 0;
  // Error state of line cutting: 1 once the user cancelled a duplicate-owner warning; while it is
  // set, splits are not carried out.
  Integer Katastrof = 0;

  // ---- Working state of the geometry calculation (kept between runs) ---------------------------
  // The result of height level j, 1..999 (error 9 outside); read creates.
  GraphResultClass& LevelResults(Long j);
  // One body's horizontal values before they are added to a level's result; read creates.
  GraphResultClass& ScratchResultA();
  GraphResultClass& ScratchResultB();
  // Body numbers in the order footprint areas are attributed; positions 1..256.
  FixedArray<Integer, 0, 256> CubeOrder{};
  // Colour of the next polygon drawn (bytes blue, green, red from high to low).
  Long PolygonColor = 0;

  // ---- Operations ------------------------------------------------------------------------------
  // Clears the working state (see the .cpp for what keeps its value).
  void reset();
  // Empties the three object tables and lets every body of the document register its points,
  // lines and sides again.
  void Set_all_point_and_lines();
  // Appends a line of `owner` from P1 to P2, registers it with both points and caches its
  // geometry; returns its number. Does not check P1 = P2; error 9 beyond line 999.
  Integer AddStreck(Integer owner, Integer P1, Integer P2);
  Single PointDistanceP(Single X, Single Yv, Integer Point1nr);
  void DrawLineP(Canvas& Objekt, Integer Point1nr, Integer Point2nr, Long SelectColor);
  void DrawCircleP(Canvas& Objekt, Integer Nr, Single Radie, Long SelectColor);
  // Editor side 1..4 (+y, +x, -y, -x) to the input facade result number and back; 0 and 5 kept,
  // anything else 0.
  static Integer NormToQN7(Integer side);
  static Integer QN7ToNorm(Integer side);

  // The document whose bodies the plan is built from (the current one unless set).
  QN7ArchFile& Document() const;
  void SetDocument(QN7ArchFile* document) { document_ = document; }

 private:
  // Shares the objects: only Clone uses it, and then copies them.
  PlanModel(const PlanModel&) = default;
  template <class T>
  using Table = std::array<std::shared_ptr<T>, static_cast<std::size_t>(kTableHigh - kTableLow + 1)>;
  static std::size_t Slot(Long i);
  static std::size_t PolySlot(Long i);
  void ClearObjectTables();

  QN7ArchFile* document_ = nullptr;
  Table<PointClass> punkt_{};
  Table<LineClass> streck_{};
  Table<qn7::Fasade> fasade_{};
  std::vector<std::shared_ptr<Polynomclass>> polynom_;
  FixedArray<Single, 0, 999> heigth_{};
  FixedArray<Single, -1, 25> drawX_{}, drawY_{};
  FixedArray2<Single, 1, 2, 1, 2> houseCorner_{};
  std::shared_ptr<GraphResultClass> results_;
  std::vector<std::shared_ptr<GraphResultClass>> levelResults_;  // 0..999, 0 unused
  std::shared_ptr<GraphResultClass> scratchA_, scratchB_;
  std::shared_ptr<BoundedArray<Single>> pStreckX_;
};

// The shape editor's plan (program-wide).
PlanModel& Graph_Menu();
// A fresh plan (a reset of the program-wide state).
void ResetGraphMenu();

}  // namespace qn7
