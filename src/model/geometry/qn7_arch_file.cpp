/*
 * Holds the records of one architecture document in fixed-size lists and provides copying,
 * swapping and some building calculations on top of them. Access by position comes in two kinds:
 * the plain and Ref readers create a missing record, while the At readers return an empty pointer.
 * Clone and SwapContent both pass the plain values through ForEachValue and treat the lists, their
 * counts and the levels separately. The functions at the end reach the document of the current
 * project and replace it, never leaving the project without one.
 */
#include "model/geometry/qn7_arch_file.h"

#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "common/shared_copies.h"
#include "model/geometry/construct_data.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/fasade.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/graph_result_class.h"
#include "model/geometry/leakage_data.h"
#include "model/geometry/level_class.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/point_class.h"
#include "model/project.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Reads position i of a list, creating and numbering a record there when it is empty.
template <class T, std::size_t N>
std::shared_ptr<T>& CreateOnRead(std::array<std::shared_ptr<T>, N>& list, int i) {
  // The position is not checked here, so each caller runs CheckSubscript first. That check also
  // keeps position 0 out of the one-based lists, although their arrays have such a slot.
  auto& slot = list[static_cast<std::size_t>(i)];
  if (!slot) {
    slot = std::make_shared<T>();
    slot->MyNr = static_cast<decltype(slot->MyNr)>(i);
  }
  return slot;
}

}  // namespace

QN7ArchFile::QN7ArchFile() : levels_(std::make_unique<LevelClass>()) {}

// Defined here because the header only declares LevelClass, and the unique_ptr needs the complete
// type to delete it.
QN7ArchFile::~QN7ArchFile() = default;

// ---- Lists -----------------------------------------------------------------------------------

CubeClass& QN7ArchFile::Cube(int i) { return *CubeRef(i); }

std::shared_ptr<CubeClass> QN7ArchFile::CubeRef(int i) {
  CheckSubscript(i, 0, kCubeMax);
  return CreateOnRead(cube_, i);
}

// Stores the pointer as given: neither the record's MyNr nor CubeNr is adjusted to the position.
void QN7ArchFile::SetCube(int i, std::shared_ptr<CubeClass> body) {
  CheckSubscript(i, 0, kCubeMax);
  cube_[static_cast<std::size_t>(i)] = std::move(body);
}

std::shared_ptr<CubeClass> QN7ArchFile::CubeAt(int i) const {
  CheckSubscript(i, 0, kCubeMax);
  return cube_[static_cast<std::size_t>(i)];
}

// The reference stays valid after the temporary pointer is gone because the list still owns the
// record. It lasts until the position is given another record, unless something else shares the
// old one.
ConstructData& QN7ArchFile::Construct(int i) { return *ConstructRef(i); }

std::shared_ptr<ConstructData> QN7ArchFile::ConstructRef(int i) {
  CheckSubscript(i, 1, kConstructMax);
  return CreateOnRead(construct_, i);
}

void QN7ArchFile::SetConstruct(int i, std::shared_ptr<ConstructData> record) {
  CheckSubscript(i, 1, kConstructMax);
  construct_[static_cast<std::size_t>(i)] = std::move(record);
}

std::shared_ptr<ConstructData> QN7ArchFile::ConstructAt(int i) const {
  CheckSubscript(i, 1, kConstructMax);
  return construct_[static_cast<std::size_t>(i)];
}

// Inside this class the plain name FasadeData means this method, which is why the record type is
// written with its namespace.
qn7::FasadeData& QN7ArchFile::FasadeData(int i) { return *FasadeDataRef(i); }

std::shared_ptr<qn7::FasadeData> QN7ArchFile::FasadeDataRef(int i) {
  CheckSubscript(i, 1, kFasadeDataMax);
  return CreateOnRead(fasadeData_, i);
}

void QN7ArchFile::SetFasadeData(int i, std::shared_ptr<qn7::FasadeData> record) {
  CheckSubscript(i, 1, kFasadeDataMax);
  fasadeData_[static_cast<std::size_t>(i)] = std::move(record);
}

std::shared_ptr<qn7::FasadeData> QN7ArchFile::FasadeDataAt(int i) const {
  CheckSubscript(i, 1, kFasadeDataMax);
  return fasadeData_[static_cast<std::size_t>(i)];
}

LeakageData& QN7ArchFile::Leakage(int i) { return *LeakageRef(i); }

std::shared_ptr<LeakageData> QN7ArchFile::LeakageRef(int i) {
  CheckSubscript(i, 1, kLeakageMax);
  return CreateOnRead(leakage_, i);
}

void QN7ArchFile::SetLeakage(int i, std::shared_ptr<LeakageData> record) {
  CheckSubscript(i, 1, kLeakageMax);
  leakage_[static_cast<std::size_t>(i)] = std::move(record);
}

std::shared_ptr<LeakageData> QN7ArchFile::LeakageAt(int i) const {
  CheckSubscript(i, 1, kLeakageMax);
  return leakage_[static_cast<std::size_t>(i)];
}

// Counts from 0, so the last valid position is 11, unlike the one-based record lists.
const std::string& QN7ArchFile::Description(int i) const {
  CheckSubscript(i, 0, kDescriptionCount - 1);
  return description_[static_cast<std::size_t>(i)];
}

void QN7ArchFile::SetDescription(int i, std::string text) {
  CheckSubscript(i, 0, kDescriptionCount - 1);
  description_[static_cast<std::size_t>(i)] = std::move(text);
}

Integer QN7ArchFile::CombiData(int i) const {
  CheckSubscript(i, 1, kCombiMax);
  return combiData_[static_cast<std::size_t>(i)];
}

void QN7ArchFile::SetCombiData(int i, Integer value) {
  CheckSubscript(i, 1, kCombiMax);
  combiData_[static_cast<std::size_t>(i)] = value;
}

LevelClass& QN7ArchFile::Levels() {
  // The pointer can be empty, since a clone of a document without levels has none either; the
  // object is then made on first use.
  if (!levels_) levels_ = std::make_unique<LevelClass>();
  return *levels_;
}

// The stored and in-memory values (everything but the lists and the level object), visited in
// pairs of two documents.
template <class A, class B, class F>
void QN7ArchFile::ForEachValue(A& a, B& b, F&& f) {
  // A value field added to the class needs a line here. Without it, Clone would leave the field at
  // its default and SwapContent would leave it behind in the old document.
  f(a.MyID, b.MyID);
  f(a.MallName, b.MallName);
  f(a.kundnr, b.kundnr);
  f(a.UserRights, b.UserRights);
  f(a.ClimateRights, b.ClimateRights);
  f(a.LockMall, b.LockMall);
  f(a.HvacTypeRights, b.HvacTypeRights);
  f(a.HvacTempMaxRights, b.HvacTempMaxRights);
  f(a.HvacTempMinRights, b.HvacTempMinRights);
  f(a.HvacTempSetRights, b.HvacTempSetRights);
  f(a.HvacTempF1Rights, b.HvacTempF1Rights);
  f(a.HvacTempF2Rights, b.HvacTempF2Rights);
  f(a.GraphicRights, b.GraphicRights);
  f(a.Classic, b.Classic);
  f(a.Lot_LockData, b.Lot_LockData);
  f(a.Lot_BackPicture, b.Lot_BackPicture);
  f(a.Lot_UseBackPicture, b.Lot_UseBackPicture);
  f(a.Lot_Length, b.Lot_Length);
  f(a.Lot_Width, b.Lot_Width);
  f(a.Lot_ShowDirection, b.Lot_ShowDirection);
  f(a.Lot_Direction, b.Lot_Direction);
  f(a.Lot_Grid, b.Lot_Grid);
  f(a.Lot_GridDraw, b.Lot_GridDraw);
  f(a.Lot_GridDrawThick, b.Lot_GridDrawThick);
  f(a.FileId, b.FileId);
  f(a.SubDate, b.SubDate);
  f(a.SubName, b.SubName);
  f(a.SubDescript, b.SubDescript);
  f(a.EditRights, b.EditRights);
  f(a.Owner, b.Owner);
  f(a.password_, b.password_);
  f(a.Owner1, b.Owner1);
  f(a.Owner2, b.Owner2);
  f(a.Owner3, b.Owner3);
  f(a.description_, b.description_);
  f(a.combiData_, b.combiData_);
  f(a.combiNr_, b.combiNr_);
}

void QN7ArchFile::CopyValuesFrom(const QN7ArchFile& other) {
  ForEachValue(*this, other, [](auto& mine, auto& theirs) { mine = theirs; });
}

// The copy's level object is made as a copy at once, not made and then assigned, and only the
// positions that hold a record are visited twice: a clone touches what the document holds.
QN7ArchFile::QN7ArchFile(const QN7ArchFile& other, CloneTag)
    : CubeNr(other.CubeNr),
      constructNr_(other.constructNr_),
      fasadeDataNr_(other.fasadeDataNr_),
      leakageNr_(other.leakageNr_),
      levels_(other.levels_ ? std::make_unique<LevelClass>(*other.levels_) : nullptr) {
  CopyValuesFrom(other);
}

std::shared_ptr<QN7ArchFile> QN7ArchFile::Clone() const {
  auto made = std::make_shared<QN7ArchFile>(*this, CloneTag{});
  // One memory of copied records serves all four lists, so a record met a second time yields the
  // copy already made.
  SharedCopies copies;
  const auto copyList = [&copies](const auto& from, auto& to, auto&& make) {
    for (std::size_t i = 0; i < from.size(); ++i)
      if (from[i]) to[i] = copies.Of(from[i], make);
  };
  // Bodies need their own copy step because they can refer back to the document. CopyFor receives
  // both the old and the new one, so the new document has to exist before any body is copied.
  copyList(cube_, made->cube_, [&](const CubeClass& body) { return body.CopyFor(this, made.get()); });
  // The parameter's type is a const reference, and make_shared needs the bare record type, so the
  // qualifiers are stripped.
  const auto plain = [](const auto& record) { return std::make_shared<std::remove_cvref_t<decltype(record)>>(record); };
  copyList(construct_, made->construct_, plain);
  copyList(fasadeData_, made->fasadeData_, plain);
  copyList(leakage_, made->leakage_, plain);
  return made;
}

void QN7ArchFile::SwapContent(QN7ArchFile& other) noexcept {
  if (&other == this) return;
  ForEachValue(*this, other, [](auto& mine, auto& theirs) { std::swap(mine, theirs); });
  std::swap(CubeNr, other.CubeNr);
  // Swapping the lists exchanges pointers only. No record is copied, and a reference held
  // elsewhere keeps pointing at the same record, now listed in the other document.
  std::swap(cube_, other.cube_);
  std::swap(construct_, other.construct_);
  std::swap(fasadeData_, other.fasadeData_);
  std::swap(leakage_, other.leakage_);
  std::swap(constructNr_, other.constructNr_);
  std::swap(fasadeDataNr_, other.fasadeDataNr_);
  std::swap(leakageNr_, other.leakageNr_);
  std::swap(levels_, other.levels_);
}

// ---- Calculations --------------------------------------------------------------------------

void QN7ArchFile::CalcMyBuilding() {
  // Works on the program-wide plan, which is reset first; the levels are then set before the first
  // body is visited. Bodies run from 1 to CubeNr, so the spare at 0 is left out, and an empty
  // position within that range gets a new body through Cube.
  PlanModel& plan = Graph_Menu();
  plan.reset();
  Levels().SetAll(*this);
  for (int b = 1; b <= CubeNr; ++b) Cube(b).SetPunktsAndLines();
}

// Uses the numbering of the side references: 3 gives the text "Samma som fasad 3", 5 gives the
// name of record 1, and 1003 that of record 999. An empty record position raises instead of being
// filled, and so does a number outside 1 to 1003.
std::string QN7ArchFile::FasadDesc(Integer n) {
  if (n >= 1 && n <= 4) return "Samma som fasad " + CStr(n);
  if (n >= 5 && n <= kFasadeDataMax + 4) {
    auto record = FasadeDataAt(n - 4);
    if (!record) Raise(Err::ObjectNotSet);
    return record->Name;
  }
  Raise(Err::SubscriptOutOfRange);
}

void QN7ArchFile::SetForQN7_Hor(GraphResultClass& result, Integer cubeNr, Single BaseArea, Single HeightValue) {
  CubeClass& body = Cube(cubeNr);
  // Entry 5 is used directly as a record number here, without the shift by 4 that FasadDesc
  // applies.
  const Integer baseRef = body.FasadDataRef(5);
  // Fills an empty position with a default record but does not number it, unlike a read through
  // FasadeData.
  if (!FasadeDataAt(baseRef)) SetFasadeData(baseRef, std::make_shared<qn7::FasadeData>());
  qn7::FasadeData& base = *FasadeDataAt(baseRef);
  result.BaseArea = base.FormFactor * BaseArea;
  result.BaseUval = base.AverageUValue(BaseArea);
  // The temperature comes from body 1, whichever body is being calculated.
  result.BaseTemp = FasadeData(Cube(1).FasadDataRef(5)).Temp;
  result.FloorArea = BaseArea;
  // Takes the share of the body's floors that falls within HeightValue: 3 floors in a body of
  // height 6 give 1.5 for a HeightValue of 3. The next line then makes a BaseArea of 100 into a
  // UserArea of 150.
  result.NrFloor = static_cast<Single>(body.NrFloor) * HeightValue / body.Height;
  result.UserArea = result.NrFloor * BaseArea;
  result.Volume = BaseArea * HeightValue;
  switch (body.heavyness) {
    case 0: result.IndoorHeavy = 2000000.0f; break;
    case 1: result.IndoorHeavy = 500000.0f; break;
    case 2: result.IndoorHeavy = 100000.0f; break;
    // Any other heavyness leaves IndoorHeavy as the caller passed it in.
    default: break;
  }
}

// ---- The current document ----------------------------------------------------------------

QN7ArchFile& ProjectArchFile() { return CurrentProject().archFile.get(); }

// Shares ownership, so the caller's document stays alive even if the project adopts another one.
std::shared_ptr<QN7ArchFile> ProjectArchFilePtr() { return CurrentProject().archFile.ptr(); }

void SetProjectArchFile(std::shared_ptr<QN7ArchFile> document) {
  // A null argument becomes a fresh empty document, so the project is never handed a null pointer.
  if (!document) document = std::make_shared<QN7ArchFile>();
  CurrentProject().archFile.adopt(std::move(document));
}

void ResetProjectArchFile() { CurrentProject().archFile.adopt(std::make_shared<QN7ArchFile>()); }

}  // namespace qn7
