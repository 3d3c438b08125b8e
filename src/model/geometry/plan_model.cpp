/*
 * Builds, hands out, copies and clears the plan's tables. Points, lines and sides sit in slots
 * offset from index -5, and their non-const accessors fill an empty slot on first use. The counts
 * PunktNr, StreckNr and FasadeNr are kept apart from the slots and bound the clearing loops, so
 * whoever extends a table must also raise its count. Points, lines, sides and polygons are tied to
 * one plan, and Clone ties their copies to the new one. The large edge table stays shared between
 * plans until one of them asks to write it.
 */
#include "model/geometry/plan_model.h"

#include <cmath>
#include <utility>

#include "runtime/runtime_error.h"
#include "common/shared_copies.h"
#include "model/geometry/fasade.h"
#include "model/geometry/graph_result_class.h"
#include "model/geometry/line_class.h"
#include "model/geometry/point_class.h"
#include "model/geometry/polynomclass.h"
#include "model/project.h"
#include "platform/canvas.h"

namespace qn7 {

namespace {

// The edges of a plan never written: shared by every such plan, so that a fresh or reset plan
// costs no 4 MB of zeros; held here for good, so that no plan writes it.
const std::shared_ptr<BoundedArray<Single>>& NoEdges() {
  // This static holds a reference of its own, so a plan using the table always sees a use count of
  // at least 2 and PStreckXToWrite() copies before writing.
  static const std::shared_ptr<BoundedArray<Single>> edges = std::make_shared<BoundedArray<Single>>(0, 256, 0, 999, 1, 4);
  return edges;
}

}  // namespace

PlanModel::PlanModel()
    : StreckX(0, 999, 1, 4),
      PunktX(0, 1999, 1, 2),
      PstrecknrX(0, 256, 0, 256),
      polynom_(static_cast<std::size_t>(kPolyHigh - kPolyLow + 1)),
      levelResults_(1000),
      pStreckX_(NoEdges()) {
  // Entry 0 of each object table exists from the start; reset() restores it if it has been
  // emptied.
  punkt_[Slot(0)] = std::make_shared<PointClass>(this);
  streck_[Slot(0)] = std::make_shared<LineClass>(this);
  fasade_[Slot(0)] = std::make_shared<qn7::Fasade>(this);
}

PlanModel::~PlanModel() = default;

// Copy on write: the table is duplicated only while someone else holds it too. Don't keep the
// returned reference across a Clone(), because the table is shared again afterwards and a write
// through the old reference would show in both plans.
BoundedArray<Single>& PlanModel::PStreckXToWrite() {
  if (pStreckX_.use_count() > 1) pStreckX_ = std::make_shared<BoundedArray<Single>>(std::as_const(*pStreckX_));
  return *pStreckX_;
}

std::unique_ptr<PlanModel> PlanModel::Clone() const {
  // The copy constructor is private, so std::make_unique could not call it. At this point both
  // plans still point to the same objects.
  std::unique_ptr<PlanModel> made(new PlanModel(*this));
  // One instance serves all the tables, so that an object met twice is copied once.
  SharedCopies copies;
  const auto own = [&](auto& table) {
    for (auto& slot : table) {
      slot = copies.Of(slot);
      // Without this the copied object would go on working on the source plan.
      if (slot) slot->SetPlan(made.get());
    }
  };
  own(made->punkt_);
  own(made->streck_);
  own(made->fasade_);
  own(made->polynom_);
  // The edge table is left out on purpose: pStreckX_ stays shared until either plan writes.
  made->results_ = copies.Of(results_);
  made->Rev = copies.Of(Rev);
  for (auto& level : made->levelResults_) level = copies.Of(level);
  made->scratchA_ = copies.Of(scratchA_);
  made->scratchB_ = copies.Of(scratchB_);
  return made;
}

std::size_t PlanModel::Slot(Long i) {
  // Index -5 gives position 0, index 0 gives 5 and index 999 gives 1004, the last of the 1005
  // positions.
  if (i < kTableLow || i > kTableHigh) Raise(Err::SubscriptOutOfRange);
  return static_cast<std::size_t>(i - kTableLow);
}

std::size_t PlanModel::PolySlot(Long i) {
  // Index -1 gives position 0 and 998 gives 999, matching the 1000 entries made in the
  // constructor.
  if (i < kPolyLow || i > kPolyHigh) Raise(Err::SubscriptOutOfRange);
  return static_cast<std::size_t>(i - kPolyLow);
}

// Creating an entry leaves PunktNr unchanged. Use PunktSlot() to test whether a point exists,
// since this call would create it.
PointClass& PlanModel::Punkt(Long i) {
  auto& slot = punkt_[Slot(i)];
  if (!slot) {
    slot = std::make_shared<PointClass>(this);
    slot->MyNr = static_cast<Single>(i);
  }
  return *slot;
}

void PlanModel::SetPunkt(Long i, std::shared_ptr<PointClass> point) { punkt_[Slot(i)] = std::move(point); }
const std::shared_ptr<PointClass>& PlanModel::PunktSlot(Long i) const { return punkt_[Slot(i)]; }

LineClass& PlanModel::Streck(Long i) {
  auto& slot = streck_[Slot(i)];
  if (!slot) {
    slot = std::make_shared<LineClass>(this);
    slot->MyNr = static_cast<Integer>(i);
  }
  return *slot;
}

void PlanModel::SetStreck(Long i, std::shared_ptr<LineClass> line) { streck_[Slot(i)] = std::move(line); }
const std::shared_ptr<LineClass>& PlanModel::StreckSlot(Long i) const { return streck_[Slot(i)]; }

qn7::Fasade& PlanModel::Fasade(Long i) {
  auto& slot = fasade_[Slot(i)];
  if (!slot) {
    slot = std::make_shared<qn7::Fasade>(this);
    slot->MyNr = static_cast<Integer>(i);
  }
  return *slot;
}

void PlanModel::SetFasade(Long i, std::shared_ptr<qn7::Fasade> side) { fasade_[Slot(i)] = std::move(side); }
const std::shared_ptr<qn7::Fasade>& PlanModel::FasadeSlot(Long i) const { return fasade_[Slot(i)]; }

Polynomclass& PlanModel::Polynom(Long i) {
  auto& slot = polynom_[PolySlot(i)];
  if (!slot) slot = std::make_shared<Polynomclass>(this);
  return *slot;
}

const std::shared_ptr<Polynomclass>& PlanModel::PolynomSlot(Long i) const { return polynom_[PolySlot(i)]; }

GraphResultClass& PlanModel::LevelResults(Long j) {
  if (j < 1 || j > 999) Raise(Err::SubscriptOutOfRange);
  auto& slot = levelResults_[static_cast<std::size_t>(j)];
  if (!slot) slot = std::make_shared<GraphResultClass>();
  return *slot;
}

GraphResultClass& PlanModel::ScratchResultA() {
  if (!scratchA_) scratchA_ = std::make_shared<GraphResultClass>();
  return *scratchA_;
}

GraphResultClass& PlanModel::ScratchResultB() {
  if (!scratchB_) scratchB_ = std::make_shared<GraphResultClass>();
  return *scratchB_;
}

Single PlanModel::Heigth_interval(Long i) const {
  // Index 0 is refused because it has no level below it. With levels 2.5 at i - 1 and 6 at i the
  // result is 3.5.
  if (i < 1 || i > 999) Raise(Err::SubscriptOutOfRange);
  return heigth_.at(i) - heigth_.at(i - 1);
}

// Entries at 0 and below stay. Each count is zeroed only after its loop, which needs it as the
// bound.
void PlanModel::ClearObjectTables() {
  for (Long i = 1; i <= PunktNr; ++i) punkt_[Slot(i)].reset();
  PunktNr = 0;
  for (Long i = 1; i <= StreckNr; ++i) streck_[Slot(i)].reset();
  StreckNr = 0;
  for (Long i = 1; i <= FasadeNr; ++i) fasade_[Slot(i)].reset();
  FasadeNr = 0;
}

// Results, Rev, the level and scratch results, CubeOrder, PolygonColor and the document reference
// also keep their values.
void PlanModel::reset() {
  // The coordinate steps and the picture's start ratio are the window's load-time settings, not
  // working state: the plan is rebuilt right after a reset, and without its steps new points would
  // neither snap nor round to the grid, so bodies that share a corner would not share a point.
  TempSelFig = 0;
  MyTest = 0;
  StatusFlag = 0;
  Moved = 0;
  GraphicMode = 0;
  HB = 0;
  HBK = 0;
  XIn = 0;
  Yin = 0;
  Sida = 0;
  Passiv = 0;
  ValdFigur = 0;
  ValdFigurControl = 0;
  ValdFigurOld = 0;
  ScaleModes = 0;
  ScrollDirectionX = 0;
  ScrollValue = 0;
  NotFigur = 0;
  CalcMyRect = 0;
  TreatMovement = 0;
  BuildPartIsLoaded = 0;
  OptionBuildPartIsLoaded = 0;
  OptionsGrafIsLoaded = 0;
  myCopyNr = 0;
  MouseDownX = 0;
  MouseDownY = 0;
  LastChangeX = 0;
  LastChangeY = 0;

  for (Long i = 1; i <= PunktNr; ++i) punkt_[Slot(i)].reset();
  PunktNr = 0;
  // An existing entry 0 is kept as it is, with its values.
  if (!punkt_[Slot(0)]) punkt_[Slot(0)] = std::make_shared<PointClass>(this);
  for (Long i = 1; i <= StreckNr; ++i) streck_[Slot(i)].reset();
  StreckNr = 0;
  if (!streck_[Slot(0)]) streck_[Slot(0)] = std::make_shared<LineClass>(this);
  for (Long i = 1; i <= FasadeNr; ++i) fasade_[Slot(i)].reset();
  FasadeNr = 0;
  if (!fasade_[Slot(0)]) fasade_[Slot(0)] = std::make_shared<qn7::Fasade>(this);

  PickedXL = 0;
  PickedYL = 0;
  PickedAngle = 0;
  AngleSector = 0;
  AngleStep = 0;
  for (Long i = 0; i <= 25; ++i) {
    drawX_.at(i) = 0;
    drawY_.at(i) = 0;
  }

  houseCorner_.Fill(0);
  OutlineWidthX = 0;
  OutlineWidthY = 0;
  TurnStartAngle = 0;
  RotatePointerAngle = 0;
  RotateStartPointerAngle = 0;
  RotateStarted = 0;

  // Starting at -1 empties slots -1 and 0 even when PolynomNr is 0. The second bound keeps
  // PolySlot() from raising an error on a count above 998.
  for (Long i = kPolyLow; i <= PolynomNr && i <= kPolyHigh; ++i) polynom_[PolySlot(i)].reset();
  PolynomNr = 0;
  SurrLength = 0;
  SurrLengtha = 0;
  WaitFlag = 0;

  for (Long i = 0; i <= HeigthNr && i <= 999; ++i) heigth_.at(i) = 0;
  HeigthNr = 0;

  PstreckCount.fill(0);
  PstrecknrX.Fill(0);
  // Going back to the shared zeros, instead of filling the table, leaves a clone that shares the
  // old one untouched.
  pStreckX_ = NoEdges();

  // Only rows up to the count are cleared, so code that fills StreckX must keep lStreckNr up to
  // date; the same holds for PunktX and lPunktNr.
  for (Long i = 0; i <= lStreckNr && i <= 999; ++i)
    for (Long j = 1; j <= 4; ++j) StreckX(i, j) = 0;
  lStreckNr = 0;
  for (Long i = 0; i <= lPunktNr && i <= 1999; ++i)
    for (Long j = 1; j <= 2; ++j) PunktX(i, j) = 0;
  lPunktNr = 0;
  lHightNr = 0;
  Katastrof = 0;
}

Integer PlanModel::AddStreck(Integer owner, Integer P1, Integer P2) {
  if (StreckNr >= kTableHigh) Raise(Err::SubscriptOutOfRange);
  ++StreckNr;
  const Integer n = StreckNr;
  auto line = std::make_shared<LineClass>(this);
  line->MyNr = n;
  line->Owner(owner);
  line->P1 = P1;
  line->P2 = P2;
  streck_[Slot(n)] = line;
  // The line is already in its slot when its points learn its number, and Set_myPrimValues() runs
  // last, once the ends and both registrations are in place. An empty point entry is created here.
  Punkt(P1).AddLineOwner(n);
  Punkt(P2).AddLineOwner(n);
  line->Set_myPrimValues();
  return n;
}

// An empty entry is created and then measured to. Offsets of 3 and 4 give 5.
Single PlanModel::PointDistanceP(Single X, Single Yv, Integer Point1nr) {
  const PointClass& p = Punkt(Point1nr);
  const Single dx = X - p.x;
  const Single dy = Yv - p.Y;
  return std::sqrt(dx * dx + dy * dy);
}

void PlanModel::DrawLineP(Canvas& Objekt, Integer Point1nr, Integer Point2nr, Long SelectColor) {
  const PointClass& a = Punkt(Point1nr);
  const PointClass& b = Punkt(Point2nr);
  Objekt.Line(a.x, a.Y, b.x, b.Y, SelectColor);
}

void PlanModel::DrawCircleP(Canvas& Objekt, Integer Nr, Single Radie, Long SelectColor) {
  const PointClass& p = Punkt(Nr);
  Objekt.Circle(p.x, p.Y, Radie, SelectColor);
}

// Inverse of QN7ToNorm() for 0..5, so change both switches together: 1 becomes 4 here, and 4
// becomes 1 there. Other values become 0 and cannot be recovered.
Integer PlanModel::NormToQN7(Integer side) {
  switch (side) {
    case 0: return 0;
    case 1: return 4;
    case 2: return 2;
    case 3: return 1;
    case 4: return 3;
    case 5: return 5;
    default: return 0;
  }
}

Integer PlanModel::QN7ToNorm(Integer side) {
  switch (side) {
    case 0: return 0;
    case 1: return 3;
    case 2: return 2;
    case 3: return 4;
    case 4: return 1;
    case 5: return 5;
    default: return 0;
  }
}

PlanModel& Graph_Menu() { return CurrentProject().plan.get(); }

// Resets the project's plan holder, not PlanModel::reset(), which would keep the coordinate steps
// and StartHBK.
void ResetGraphMenu() { CurrentProject().plan.reset(); }

}  // namespace qn7
