/*
 * Owns the envelope parts next to the ground, copies and stores them as one unit, and derives the
 * basement temperature from them. The walls sit in a list of pointers beside a separate count, and
 * the list may be longer than the count, so index checks use the list while copying and storing
 * use the count. CopyOf checks its source, and load reads into locals, before either touches the
 * shield. TempOfBasement picks one of two branches, and both rest on BasementBalance, which draws
 * on the base part, the run's indoor temperatures and the project input.
 */
#include "model/envelope/building_sheild_class.h"

#include <cmath>
#include <utility>

#include "common/physical_constants.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "common/shared_copies.h"
#include "model/input/lv_input.h"
#include "model/project.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

// The value a class of the run's indoor-temperature table holds where the run computed nothing.
constexpr Single kNotComputed = 99.0f;

// The value is narrowed to Single before the comparison. A NaN compares as false and so counts as
// not below the limit.
bool Below(double value, double limit) { return std::fabs(static_cast<Single>(value)) < limit; }

void CheckClassIndex(Integer index) {
  if (index < -100 || index > 100) Raise(Err::SubscriptOutOfRange);
}

}  // namespace

BuildingSheild_Class::BuildingSheild_Class() {
  Base.Zero();
  walls_.resize(kDefaultWalls);
  // resize leaves the slots empty, and each needs a part of its own; one shared part would make an
  // edit of one wall show in all four.
  for (auto& w : walls_) w = std::make_shared<XX_WallPart_Class>();
  ROOF.Zero();
}

BuildingSheild_Class::BuildingSheild_Class(const BuildingSheild_Class& other)
    : Base(other.Base), ROOF(other.ROOF), nrOfWall_(other.nrOfWall_) {
  // A part that two slots hold stays one part in the copy.
  SharedCopies copies;
  // Runs over the whole list rather than the first nrOfWall_ slots, so the copy's list has the
  // same length.
  walls_.reserve(other.walls_.size());
  for (const auto& w : other.walls_) walls_.push_back(copies.Of(w));
}

BuildingSheild_Class& BuildingSheild_Class::operator=(const BuildingSheild_Class& other) {
  if (this != &other) {
    // Cloning is done on a local, so a failure there leaves this shield as it was; the move that
    // follows cannot throw.
    BuildingSheild_Class copy(other);
    *this = std::move(copy);
  }
  return *this;
}

const std::shared_ptr<XX_WallPart_Class>& BuildingSheild_Class::Wall(Integer index) const {
  // The limit is the list length, not nrOfWall_: after a load with two walls, Wall(3) gives an
  // empty pointer and Wall(5) raises. The returned reference points into the list, so it must not
  // be kept across NrOfWall(n), load or an assignment.
  if (index < 1 || static_cast<std::size_t>(index) > walls_.size()) Raise(Err::SubscriptOutOfRange);
  return walls_[static_cast<std::size_t>(index - 1)];
}

void BuildingSheild_Class::SetWall(Integer index, std::shared_ptr<XX_WallPart_Class> part) {
  if (index < 1 || static_cast<std::size_t>(index) > walls_.size()) Raise(Err::SubscriptOutOfRange);
  // An empty part is accepted here, but Save and a CopyOf from this shield raise for one within
  // the count.
  walls_[static_cast<std::size_t>(index - 1)] = std::move(part);
}

void BuildingSheild_Class::NrOfWall(Integer n) {
  if (n < 0) Raise(Err::SubscriptOutOfRange);
  // From four walls, 2 replaces the list with two new parts, while 4 or 6 changes nothing. After
  // such a cut, a CopyOf from a shield with three walls is refused.
  if (n >= nrOfWall_) return;
  std::vector<std::shared_ptr<XX_WallPart_Class>> fresh(static_cast<std::size_t>(n));
  for (auto& w : fresh) w = std::make_shared<XX_WallPart_Class>();
  walls_ = std::move(fresh);
  nrOfWall_ = n;
}

void BuildingSheild_Class::CopyOf(const BuildingSheild_Class& source) {
  if (&source == this) return;
  const Integer count = source.nrOfWall_;
  // Checked first, so that a failing copy changes nothing.
  if (count < 0 || static_cast<std::size_t>(count) > walls_.size()) Raise(Err::SubscriptOutOfRange);
  for (Integer k = 1; k <= count; ++k)
    if (!source.walls_[static_cast<std::size_t>(k - 1)]) Raise(Err::ObjectNotSet);

  Base.CopyOf(source.Base);
  // A smaller count does not shorten the list; slots above it keep the parts they had.
  nrOfWall_ = count;
  for (Integer k = 1; k <= count; ++k) {
    auto& mine = walls_[static_cast<std::size_t>(k - 1)];
    if (!mine) mine = std::make_shared<XX_WallPart_Class>();
    // Fills the existing part instead of replacing it, so a pointer taken earlier from Wall still
    // refers to this shield's part.
    mine->CopyOf(*source.walls_[static_cast<std::size_t>(k - 1)]);
  }
  ROOF.CopyOf(source.ROOF);
}

void BuildingSheild_Class::Save(int fileNr) const {
  for (Integer k = 1; k <= nrOfWall_; ++k)
    if (static_cast<std::size_t>(k) > walls_.size() || !walls_[static_cast<std::size_t>(k - 1)])
      Raise(Err::ObjectNotSet);
  // The order is the file layout that load follows. With two walls the record takes 318 + 2 + 2 *
  // 150 + 150 = 770 bytes.
  Base.Save(fileNr);
  Put(fileNr, nrOfWall_);
  for (Integer k = 1; k <= nrOfWall_; ++k) walls_[static_cast<std::size_t>(k - 1)]->Save(fileNr);
  ROOF.Save(fileNr);
}

void BuildingSheild_Class::load(int fileNr) {
  // Starts from a copy of the current base, so whatever ReadFields does not fill keeps its present
  // value.
  BaseOfBuilding_Class base(Base);
  base.ReadFields(fileNr);
  Integer count = 0;
  Get(fileNr, count);
  // Must precede the loop, which uses the count to index a list of four slots.
  if (count < 0 || count > kDefaultWalls) Raise(Err::SubscriptOutOfRange);
  // The list is rebuilt with the default length whatever the count; slots above it stay empty.
  std::vector<std::shared_ptr<XX_WallPart_Class>> walls(static_cast<std::size_t>(kDefaultWalls));
  for (Integer k = 1; k <= count; ++k) {
    auto part = std::make_shared<XX_WallPart_Class>();
    part->ReadFields(fileNr);
    walls[static_cast<std::size_t>(k - 1)] = std::move(part);
  }
  XX_WallPart_Class roof(ROOF);
  roof.ReadFields(fileNr);
  // Placed after the last field and before the first assignment, so a short record raises while
  // the members are still untouched.
  envelope_detail::RequireWholeRecord(fileNr);

  Base = std::move(base);
  nrOfWall_ = count;
  walls_ = std::move(walls);
  ROOF = roof;
}

// ---- Basement temperature ----------------------------------------------------------------------

Single BuildingSheild_Class::ZoneTemperature(Integer week, Integer day, Integer index) {
  // Any value other than 2 counts as part 1, so week and day raise no range error here.
  const int userDay = week == 2 ? 2 : 1;
  const int dayPart = day == 2 ? 2 : 1;
  if (index >= -100 && index <= 100) {
    const Single t = runTables().Lv_ClassIndoorTemp.at(userDay, dayPart, index);
    // 0 before any run, 99 for a class the run did not compute.
    if (t != 0.0f && t != kNotComputed) return t;
  }
  return Lv().Lv_MinTillatenTemp.at(userDay, dayPart);
}

BuildingSheild_Class::Balance BuildingSheild_Class::BasementBalance(Integer week, Integer day, Integer index,
                                                                    bool withFloorHeat) const {
  const Basement_Class& basement = Base.Basement;
  const Basement_Value_Class& v = basement.Value(week, day);
  Balance b;
  // Only exactly 1 selects the basement's own slab. The area chosen also scales the air flows and
  // heat sources below, which are given per m² of slab.
  if (basement.GroundSlabAuto == 1) {
    b.A = basement.GroundSlab.Area;
    b.U = basement.GroundSlab.Uval;
  } else {
    b.A = Base.GroundSlab.Area;
    b.U = Base.GroundSlab.Uval;
  }
  // Dividing by 1000 turns litres into cubic metres: 0.5 l/s per m² over 100 m² is 50 l/s, or 0.05
  // m³/s.
  b.Hout = static_cast<Single>(v.FromOutAir_Flow * kAirHeatCapacity / 1000.0 * b.A);
  b.Hzone = static_cast<Single>(v.FromZone_Flow * kAirHeatCapacity / 1000.0 * b.A);
  const Single uaOut = basement.Outdoor.UA;
  const Single uaZone = basement.BuildingZon.UA;
  const Single uaGround = basement.Ground.UA;
  if (withFloorHeat) {
    const FloorheatClass& fh = Base.FloorHeat;
    // With PartOfGround 0.25 and a slab of 80 m², 20 m² count as heated floor and 60 m² as ground
    // loss. Hfloor stays out of SumH and serves only the medium temperature in
    // TempOfBasement_FloorHeat.
    b.Hfloor = fh.PartOfGround * b.A * fh.UpperUVAL;
    // The part of the slab without floor heating goes to the ground.
    b.Hground = (1.0f - fh.PartOfGround) * b.A * b.U + uaGround;
  } else {
    b.Hfloor = 0.0f;
    b.Hground = b.U * b.A + uaGround;
  }
  b.SumH = b.Hout + b.Hzone + uaOut + uaZone + b.Hground;

  // With practically no conductance the division below has no meaning, so the low set temperature
  // stands in.
  if (Below(b.SumH, 0.0001)) {
    b.T0 = v.BasementTemp_Low;
    return b;
  }
  const double tz = ZoneTemperature(week, day, index);
  const double tOut = OutdoorTemperature(index);  // both the inflowing air and the outer surfaces
  const double tg = Base.GroundTemp_NoFloorHeat_Fix;
  const double q = (static_cast<double>(v.HeatEl) + v.HeatFree) * b.A;
  // Mean of the surrounding temperatures weighted by conductance, plus the heat sources. With 20
  // W/°C to a zone at 21, 10 to outdoor air at -10, 10 to ground at 8 and 100 W of heat: (420 -
  // 100 + 80 + 100) / 40 = 12.5 °C.
  b.T0 = static_cast<Single>((tz * (static_cast<double>(b.Hzone) + uaZone) + tOut * b.Hout + tOut * uaOut +
                              tg * b.Hground + q) /
                             b.SumH);
  return b;
}

Single BuildingSheild_Class::TempOfBasement(Integer week, Integer day, Integer index) {
  if (Base.FloorHeat.Enabled == 1) return TempOfBasement_FloorHeat(week, day, index);
  return TempOfBasement_NoFloorHeat(week, day, index);
}

Single BuildingSheild_Class::TempOfBasement_NoFloorHeat(Integer week, Integer day, Integer index) const {
  return BasementBalance(week, day, index, false).T0;
}

Single BuildingSheild_Class::TempOfBasement_FloorHeat(Integer week, Integer day, Integer index) {
  // Everything that can fail is looked up before anything is changed.
  CheckClassIndex(index);
  // References into the sets in force, so with a difference flag off the writes below land in a
  // set that several week or day parts share.
  Basement_Value_Class& v = Base.Basement.Value(week, day);
  Floorheat_Value_Class& fv = Base.FloorHeat.Value(week, day);
  const Balance b = BasementBalance(week, day, index, Base.FloorHeat.Enabled == 1);

  Single share = Base.FloorHeat.PartOfHeating;
  // The share is a divisor below, so a near-zero one is raised to 1e-6; a clearly negative one is
  // stopped by the next test.
  if (Below(share, 1e-6)) share = 1e-6f;

  if (!Below(b.SumH, 1e-6) && share > 0.0f) {
    const Single fl = fv.FloorTemp_Low;
    // With fl 25, Hfloor 10, SumH 100, share 0.5 and T0 10, t is 25 * 10 / 100 / 0.5 + 10 = 15 and
    // the medium becomes (25 - 15) / 10 * 100 * 0.5 = 50. With Hfloor 20 it would come to 12.5 and
    // is raised to 25.
    const Single t = static_cast<Single>(static_cast<double>(fl) * b.Hfloor / b.SumH / share + b.T0);
    if (fv.FloorTemp_HighAuto == 1.0f) {
      // Without a floor-heating surface (H_floor 0) no medium temperature follows from the
      // balance; the medium then stays at its lowest value.
      Single media = fl;
      if (!Below(b.Hfloor, 1e-6))
        media = static_cast<Single>((static_cast<double>(fl) - t) / b.Hfloor * b.SumH * share);
      if (media < fl) media = fl;
      fv.MediaTemp(index) = media;
      // Only ever raised here, so it gathers the highest medium temperature over the classes
      // calculated so far.
      if (fv.FloorTemp_High < media) fv.FloorTemp_High = media;
    }
  }
  fv.HeatingPower(index) = 0.0f;
  v.HeatingPower(index) = 0.0f;
  return v.BasementTemp_Low;
}

// ---- The project's shield ----------------------------------------------------------------------

BuildingSheild_Class& BS() { return CurrentProject().shield.get(); }

void resetBS() { CurrentProject().shield.reset(); }

}  // namespace qn7
