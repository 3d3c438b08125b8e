/*
 * Adds up the heat loss of the envelope's thermal bridges and combines it with the building's
 * areas and U-values into UA values, areas and mean U-values for six directions. IntegratedCalc
 * runs the three bridge sums first, because the net areas need the bridge surfaces, and then works
 * through roof, walls and slab. The rest keeps three lists of bridge groups: setters mark the
 * results out of date when a value changes, and each list sizes its storage by its own rule.
 * Groups count from 1, and slot 0 takes no part in the sums. An overflow in the calculation leaves
 * the stored results untouched.
 */
#include "model/envelope/um_class.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>

#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "model/envelope/construction_work_set.h"
#include "model/input/bv_input.h"
#include "model/project.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kPointGroupNameText = 4157;
// Direction 5, the ground slab; the walls lie between it and direction 0, the roof.
constexpr int kLastDirection = UmClass::kDirections - 1;

// Every step of the sums is a Single; a result beyond its range (or no number at all) is the
// classic overflow.
Single Chk(Single v) {
  // Because each step is checked and not just the end result, 1e30 * 1e10 * 1e-5 fails at the
  // first product, although the final value would fit a Single.
  if (!std::isfinite(v)) throw RuntimeError(Err::Overflow);
  return v;
}

// The areas and U-values the model takes from one input set.
struct EnvelopeInputs {
  // The zero defaults matter: they are what a caller sees when ReadInputs does not know the set.
  Single roofGross = 0, roofU = 0, roofWindowArea = 0, roofWindowU = 0;
  // Indexed by facade 0..3, which is the envelope direction less 1.
  Single wallGross[4] = {}, wallU[4] = {}, windowArea[4] = {}, windowU[4] = {}, doorArea[4] = {}, doorU[4] = {};
  Single slabArea = 0, slabU = 0;
};

// False for a set other than 0 and 1.
bool ReadInputs(Integer set, EnvelopeInputs& in) {
  // Both sets share one layout: in the roof, wall and slab data index 0 is the gross area and 2
  // the U-value. The roof keeps its windows in the same array, area at 3 and U-value at 6, while
  // windows of walls have an array of their own with area at 0 and U-value at 2.
  if (set == 0) {
    const BvInput& b = Bv();
    in.roofGross = b.Bv_Roof[0];
    in.roofU = b.Bv_Roof[2];
    in.roofWindowArea = b.Bv_Roof[3];
    in.roofWindowU = b.Bv_Roof[6];
    for (int f = 0; f < 4; ++f) {
      in.wallGross[f] = b.Bv_Wall(f, 0);
      in.wallU[f] = b.Bv_Wall(f, 2);
      in.windowArea[f] = b.Bv_Window(f, 0);
      in.windowU[f] = b.Bv_Window(f, 2);
      in.doorArea[f] = b.Bv_PortArea[f];
      in.doorU[f] = b.Bv_PortUVal[f];
    }
    in.slabArea = b.Bv_Base[0];
    in.slabU = b.Bv_Base[2];
    return true;
  }
  if (set == 1) {
    const ConstructionWorkSet& w = Work();
    in.roofGross = w.Bvtt_Roof[0];
    in.roofU = w.Bvtt_Roof[2];
    in.roofWindowArea = w.Bvtt_Roof[3];
    in.roofWindowU = w.Bvtt_Roof[6];
    for (int f = 0; f < 4; ++f) {
      in.wallGross[f] = w.Bvtt_Wall(f, 0);
      in.wallU[f] = w.Bvtt_Wall(f, 2);
      in.windowArea[f] = w.Bvtt_Window(f, 0);
      in.windowU[f] = w.Bvtt_Window(f, 2);
      in.doorArea[f] = w.Bvtt_PortArea[f];
      in.doorU[f] = w.Bvtt_PortUVal[f];
    }
    in.slabArea = w.Bvtt_Base[0];
    in.slabU = w.Bvtt_Base[2];
    return true;
  }
  return false;
}

void CheckIndex(Integer i) {
  // Has to run before Beyond: a negative index cast to size_t becomes huge, so Beyond would report
  // it as past the end and the silent readers would return an empty value instead of the error.
  if (i < 0) throw RuntimeError(Err::SubscriptOutOfRange);
}

template <class List>
bool Beyond(const List& list, Integer i) {
  // Compares with the storage, not with the count, so a group above a lowered count can still be
  // reached.
  return static_cast<std::size_t>(i) >= list.size();
}

}  // namespace

// Each list starts with slots 0 and 1 while the counts are 0. Slot 1 therefore lies within the
// storage from the start, and touching point group 1 of a new model raises that count to 1 through
// PointRule.
UmClass::UmClass() : area_(2), length_(2), point_(2) {}

Single UmClass::At(const PerDirection& a, Integer d) { return a[static_cast<std::size_t>(Dir(d))]; }

int UmClass::Dir(Integer d) {
  if (d < 0 || d > kLastDirection) throw RuntimeError(Err::SubscriptOutOfRange);
  return d;
}

// ---- Calculation ------------------------------------------------------------------------------

Single UmClass::GetFasadDirection(Integer direction) {
  // Mode picks the input set here and is reset to 0 on a bad value, so that the message does not
  // come up again on the next call.
  if (Mode != 0 && Mode != 1) {
    MsgBox("Error in Class:UmClass.GetFasadeArea Mode=" + CStr(Mode), vbOKOnly);
    Mode = 0;
    return 0;
  }
  if (direction < 0 || direction > kLastDirection) {
    MsgBox("Error in Class:UmClass.GetFasadeArea Mode=" + CStr(Mode) + " Index=" + CStr(direction), vbOKOnly);
    Mode = 0;
    return 0;
  }
  EnvelopeInputs in;
  // The result can be ignored, since Mode was checked above to be 0 or 1.
  ReadInputs(Mode, in);
  if (direction == 0) return Chk(in.roofGross - in.roofWindowArea);
  if (direction == kLastDirection) return in.slabArea;
  const int f = direction - 1;
  // For a wall of 50 m² with 8 m² of windows and 2 m² of doors this gives 40 m². Surfaces of area
  // bridges stay in, because AreaSums itself uses this area to work them out.
  return Chk(Chk(in.wallGross[f] - in.windowArea[f]) - in.doorArea[f]);
}

void UmClass::AreaSums(Results& r) {
  // The sums start from 0 on each run; otherwise the copied results of the last run would be
  // counted again.
  r.areaBridgeUA.fill(0);
  r.areaBridgeArea.fill(0);
  for (Integer i = 1; i <= areaNr_; ++i) {
    const Group& g = area_[static_cast<std::size_t>(i)];
    for (Integer d = 0; d <= kLastDirection; ++d) {
      const Single N = g.Number[d];
      const Single U = g.Uvalue;
      const Single A = g.Size;
      Single& ua = r.areaBridgeUA[d];
      Single& surface = r.areaBridgeArea[d];
      // Items on the part: 3 items of 0.5 m² with U 0.4 give a UA of 0.6 and a surface of 1.5 m².
      if (g.Meas == kBridgeCountPerPart) {
        ua = Chk(ua + Chk(Chk(U * N) * A));
        surface = Chk(surface + Chk(A * N));
      } else if (g.Meas == kBridgeCountPerSquareM) {
        // Items per m²: with 0.5 items per m², U 0.4, 0.2 m² per item and a net area of 100 m² the
        // UA is 4 and the surface 10 m². The net area comes from the input set named by Mode.
        const Single F = GetFasadDirection(d);
        ua = Chk(ua + Chk(Chk(Chk(N * U) * A) * F));
        surface = Chk(surface + Chk(Chk(N * A) * F));
      } else {
        ua = -1;
        surface = -1;
      }
    }
  }
}

void UmClass::LengthSums(Results& r) {
  // Works like AreaSums with psi and a length per item, but yields no surface, so linear bridges
  // leave the net areas alone.
  r.lengthBridgeUA.fill(0);
  for (Integer i = 1; i <= lengthNr_; ++i) {
    const Group& g = length_[static_cast<std::size_t>(i)];
    for (Integer d = 0; d <= kLastDirection; ++d) {
      const Single N = g.Number[d];
      const Single psi = g.Uvalue;
      const Single L = g.Size;
      Single& ua = r.lengthBridgeUA[d];
      if (g.Meas == kBridgeCountPerPart) {
        // For example 4 items of 2.5 m with psi 0.1 give a UA of 1.
        ua = Chk(ua + Chk(Chk(N * psi) * L));
      } else if (g.Meas == kBridgeCountPerSquareM) {
        ua = Chk(ua + Chk(Chk(Chk(psi * N) * L) * GetFasadDirection(d)));
      } else {
        ua = -1;
      }
    }
  }
}

void UmClass::PointSums(Results& r) {
  // Point bridges have no size: the UA is the number times chi, and per m² also times the net
  // area.
  r.pointBridgeUA.fill(0);
  for (Integer i = 1; i <= pointNr_; ++i) {
    const Group& g = point_[static_cast<std::size_t>(i)];
    for (Integer d = 0; d <= kLastDirection; ++d) {
      const Single N = g.Number[d];
      const Single chi = g.Uvalue;
      Single& ua = r.pointBridgeUA[d];
      if (g.Meas == kBridgeCountPerPart) {
        ua = Chk(ua + Chk(N * chi));
      } else if (g.Meas == kBridgeCountPerSquareM) {
        ua = Chk(ua + Chk(Chk(chi * N) * GetFasadDirection(d)));
      } else {
        ua = -1;
      }
    }
  }
}

Integer UmClass::IntegratedCalc(Integer set) {
  // Worked on a copy, so that an overflow leaves the results of the last run.
  Results r = r_;
  // These sums come before the loop below, which takes areaBridgeArea off the net areas. They get
  // their net areas through Mode, whereas the areas of the parts are read from `set`.
  AreaSums(r);
  LengthSums(r);
  PointSums(r);

  EnvelopeInputs in;
  // With an unknown set the areas and the UA values taken from the inputs keep the figures of the
  // last run, and just the bridge sums are new.
  const bool known = ReadInputs(set, in);
  r.toOutdoorUA = 0;
  for (int d = 0; d <= kLastDirection; ++d) {
    r.allBridgeUA[d] = Chk(Chk(r.lengthBridgeUA[d] + r.areaBridgeUA[d]) + r.pointBridgeUA[d]);
    Single fallbackU = 0;
    if (d == 0) {
      // Collects directions 0 to 4, roof and walls; the slab's bridges are kept apart because they
      // face another temperature.
      r.toOutdoorUA = Chk(r.toOutdoorUA + r.allBridgeUA[0]);
      if (known) {
        r.totalArea[0] = in.roofGross;
        r.netArea[0] = Chk(Chk(in.roofGross - in.roofWindowArea) - r.areaBridgeArea[0]);
        r.netAreaUA[0] = Chk(in.roofU * r.netArea[0]);
        r.windowArea[0] = in.roofWindowArea;
        r.windowUA[0] = Chk(in.roofWindowU * r.windowArea[0]);
        r.noBridgeUA[0] = Chk(r.netAreaUA[0] + r.windowUA[0]);
        r.totalUA[0] = Chk(r.noBridgeUA[0] + r.allBridgeUA[0]);
        // Net area and bridges without the windows; for walls the doors are left out as well.
        r.netDirectionUA[0] = Chk(r.netAreaUA[0] + r.allBridgeUA[0]);
        // Used further down if the roof has a UA but no gross area.
        fallbackU = in.roofWindowU;
      }
    } else if (d < kLastDirection) {
      const int f = d - 1;
      r.toOutdoorUA = Chk(r.toOutdoorUA + r.allBridgeUA[d]);
      if (known) {
        r.totalArea[d] = in.wallGross[f];
        // A worked wall: 50 m² gross, 8 m² of windows, 2 m² of doors and 4 m² of area bridges
        // leave 36 m² net. With U 0.2 for the wall, 1.5 for windows and 1 for doors the UA values
        // are 7.2, 12 and 2, so noBridgeUA is 21.2. Bridges of 3 make totalUA 24.2 and
        // netDirectionUA 10.2, and the mean U-value is 24.2 / 50 = 0.484.
        r.netArea[d] = Chk(Chk(Chk(in.wallGross[f] - in.windowArea[f]) - in.doorArea[f]) - r.areaBridgeArea[d]);
        fallbackU = in.wallU[f];
        r.netAreaUA[d] = Chk(in.wallU[f] * r.netArea[d]);
        r.windowArea[d] = in.windowArea[f];
        r.windowUA[d] = Chk(in.windowU[f] * r.windowArea[d]);
        r.portArea[d] = in.doorArea[f];
        r.portUA[d] = Chk(r.portArea[d] * in.doorU[f]);
      }
      r.noBridgeUA[d] = Chk(Chk(r.windowUA[d] + r.netAreaUA[d]) + r.portUA[d]);
      r.totalUA[d] = Chk(r.allBridgeUA[d] + r.noBridgeUA[d]);
      r.netDirectionUA[d] = Chk(r.allBridgeUA[d] + r.netAreaUA[d]);
    } else {
      if (known) {
        r.totalArea[d] = in.slabArea;
        r.netArea[d] = Chk(in.slabArea - r.areaBridgeArea[d]);
        fallbackU = in.slabU;
        r.netAreaUA[d] = Chk(r.netArea[d] * in.slabU);
      }
      // The slab has no windows or doors, so its UA without bridges is that of the net area, and
      // netDirectionUA equals the total.
      r.noBridgeUA[d] = r.netAreaUA[d];
      r.totalUA[d] = Chk(r.noBridgeUA[d] + r.allBridgeUA[d]);
      r.netDirectionUA[d] = r.totalUA[d];
    }

    // Tested before the area, so a part with neither UA nor area gets 0 and not the fallback.
    if (r.totalUA[d] == 0) {
      r.totalUvalue[d] = 0;
    } else if (r.totalArea[d] == 0) {
      // A UA without a gross area can come from bridges entered as items on a part that has no
      // area. There is nothing to divide by, so an input U-value is shown: the windows' for the
      // roof, otherwise that of the wall or slab itself.
      r.totalUvalue[d] = fallbackU;
    } else {
      const double q = SafeDivide(r.totalUA[d], r.totalArea[d]);
      // Checked while still a double, because converting a value beyond the Single range is
      // undefined: 1e10 / 1e-30 = 1e40 would not fit. The negated comparison also catches NaN,
      // which fails every comparison.
      if (!(std::fabs(q) <= FLT_MAX)) throw RuntimeError(Err::Overflow);
      r.totalUvalue[d] = static_cast<Single>(q);
    }
  }
  r.toUnderBuildingUA = r.allBridgeUA[kLastDirection];

  // The results are stored once all checks have passed; nothing after this line can overflow.
  r_ = r;
  Integer result = 1;
  // The slab's bridges do not count here: a model whose only bridges lie in the slab returns 0 and
  // sets Exist to 1. Exist is never set back to 0 here.
  if (r_.toOutdoorUA == 0) {
    result = 0;
    Exist = 1;
  }
  Aktuell = -1;
  return result;
}

Integer UmClass::TotalNrBridge() const {
  // Added as int, because the sum of three Integer counts can leave the Integer range: 20000 +
  // 10000 + 5000 = 35000 is an error, not a wrapped number.
  const int total = static_cast<int>(areaNr_) + lengthNr_ + pointNr_;
  if (total > 32767 || total < -32768) throw RuntimeError(Err::Overflow);
  return static_cast<Integer>(total);
}

void UmClass::Calc() {
  // What is left of an older mean-value routine: it sums nothing any more, so UM stays 0.
  sumArea_ = 0;
  legacy_[2] = 0;
  legacy_[3] = 0;
  r_.lengthBridgeUA.fill(0);
  um_ = 0;
  Aktuell = -1;
}

std::string UmClass::Value() {
  // This makes the call more than a read: on an out-of-date model Calc clears the linear-bridge
  // sums and sets Aktuell to -1.
  if (Aktuell == 0) Calc();
  // A tolerance instead of a test for exactly 0; a reference area this small counts as none.
  if (std::fabs(sumArea_) < 1e-25) return "UNDEF";
  return Format(um_, "0.000");
}

void UmClass::CheckData() {
  // Only ever sets Exist; with groups present its value stays as it is.
  if (areaNr_ == 0 && lengthNr_ == 0 && pointNr_ == 0) Exist = 1;
}

void UmClass::CopyOf(const UmClass& source) {
  // Needed for correctness, not just speed: assigning a vector from a range of its own elements is
  // not allowed.
  if (&source == this) return;
  auto take = [](GroupList& to, Integer& count, const GroupList& from, Integer fromCount) {
    // Slots 0 to count are taken, so groups the source still stores above its count are left
    // behind: a count of 2 with storage up to 5 copies three slots.
    const std::size_t n = static_cast<std::size_t>(fromCount < 0 ? 0 : fromCount) + 1;
    to.assign(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(std::min(n, from.size())));
    // Fills up with empty groups if the source stores fewer slots than its count calls for, so
    // that index `count` is valid in the copy.
    to.resize(n);
    count = fromCount;
  };
  take(area_, areaNr_, source.area_, source.areaNr_);
  take(length_, lengthNr_, source.length_, source.lengthNr_);
  take(point_, pointNr_, source.point_, source.pointNr_);

  // Saved across the assignment of the whole result block, as this one array is not taken from the
  // source.
  const PerDirection netDirection = r_.netDirectionUA;
  r_ = source.r_;
  r_.netDirectionUA = netDirection;
  Aktuell = source.Aktuell;
  Mode = source.Mode;
  Exist = source.Exist;
}

// ---- Groups -----------------------------------------------------------------------------------

// GetFasadDirection touches only Mode, so `g` stays valid.
Single UmClass::Effective(const Group& g, Integer nr) {
  // The number of items on part `nr`: 0.5 per m² on 40 m² net gives 20, a number per part is
  // returned unchanged, and any other mode gives -1.
  const Single n = g.Number[static_cast<std::size_t>(nr)];
  if (g.Meas == kBridgeCountPerPart) return n;
  if (g.Meas == kBridgeCountPerSquareM) return Chk(n * GetFasadDirection(nr));
  return -1;
}

Integer UmClass::DeleteGroup(GroupList& list, Integer& count, Integer pos) {
  // A position above the count is refused even if the storage still holds a group there.
  if (count == 0 || pos > count) return 0;
  if (pos < 0) throw RuntimeError(Err::SubscriptOutOfRange);
  const Integer newCount = static_cast<Integer>(count - 1);
  if (pos < count) {
    // Closes the gap by moving each later group down one place: with 3 groups and pos 2, group 3
    // moves to 2. The last read is at index `count`, which the storage has to contain. When the
    // last group is deleted nothing moves and the resize is enough.
    for (Integer k = pos; k <= newCount; ++k) list[static_cast<std::size_t>(k)] = list[static_cast<std::size_t>(k) + 1];
  }
  // Cuts the storage to the new count, so groups kept above a lowered area or point count go as
  // well.
  list.resize(static_cast<std::size_t>(newCount) + 1);
  count = newCount;
  return 1;
}

// Area list.

void UmClass::Area_Bridge_Check(Integer n) {
  // Changes the storage only; the count is set by SetArea_Bridge_Nr. A lower n does nothing here,
  // which is why groups survive a lowered count.
  if (areaNr_ < n) {
    Aktuell = 0;
    // The storage ends at exactly n: with a count of 1 and groups stored up to 5, raising the
    // count to 3 brings groups 2 and 3 back and ends the storage at 3.
    area_.resize(static_cast<std::size_t>(n) + 1);
  }
}

void UmClass::SetArea_Bridge_Nr(Integer n) {
  // A negative count would be stored and then refused by the reader, losing every group.
  if (n < 0) throw RuntimeError(Err::SubscriptOutOfRange);
  Area_Bridge_Check(n);
  areaNr_ = n;
}

std::string UmClass::Area_Bridge_Name(Integer i) const {
  CheckIndex(i);
  return Beyond(area_, i) ? std::string() : area_[static_cast<std::size_t>(i)].Name;
}

void UmClass::SetArea_Bridge_Name(Integer i, const std::string& value) {
  CheckIndex(i);
  if (Beyond(area_, i)) {
    // A name that is ignored still marks the results out of date, unlike the numeric setters of
    // this list.
    Aktuell = 0;
    return;
  }
  std::string& name = area_[static_cast<std::size_t>(i)].Name;
  // The comparison has to come before the assignment, here and in the other setters; afterwards
  // the two would be equal and the change would go unnoticed.
  Touch(name != value);
  name = value;
}

Single UmClass::Area_Bridge_Uvalue(Integer i) const {
  CheckIndex(i);
  return Beyond(area_, i) ? 0 : area_[static_cast<std::size_t>(i)].Uvalue;
}

void UmClass::SetArea_Bridge_Uvalue(Integer i, Single value) {
  CheckIndex(i);
  if (Beyond(area_, i)) return;
  Single& v = area_[static_cast<std::size_t>(i)].Uvalue;
  Touch(v != value);
  v = value;
}

Single UmClass::Area_Bridge_Area(Integer i) const {
  CheckIndex(i);
  return Beyond(area_, i) ? 0 : area_[static_cast<std::size_t>(i)].Size;
}

void UmClass::SetArea_Bridge_Area(Integer i, Single value) {
  CheckIndex(i);
  if (Beyond(area_, i)) return;
  Single& v = area_[static_cast<std::size_t>(i)].Size;
  Touch(v != value);
  v = value;
}

Integer UmClass::Area_Bridge_Meas(Integer i) const {
  CheckIndex(i);
  return Beyond(area_, i) ? Integer{0} : area_[static_cast<std::size_t>(i)].Meas;
}

void UmClass::SetArea_Bridge_Meas(Integer i, Integer value) {
  CheckIndex(i);
  if (Beyond(area_, i)) return;
  Integer& v = area_[static_cast<std::size_t>(i)].Meas;
  Touch(v != value);
  v = value;
}

Integer UmClass::Area_Bridge_Detalj(Integer i) const {
  CheckIndex(i);
  return Beyond(area_, i) ? Integer{0} : area_[static_cast<std::size_t>(i)].Detalj;
}

void UmClass::SetArea_Bridge_Detalj(Integer i, Integer value) {
  CheckIndex(i);
  if (Beyond(area_, i)) return;
  Integer& v = area_[static_cast<std::size_t>(i)].Detalj;
  Touch(v != value);
  v = value;
}

Single UmClass::Area_Bridge_NumberPerDirection(Integer nr, Integer i) const {
  // The direction is checked before the index, so a bad direction is an error even for a group
  // that does not exist.
  const int d = Dir(nr);
  CheckIndex(i);
  return Beyond(area_, i) ? 0 : area_[static_cast<std::size_t>(i)].Number[d];
}

void UmClass::SetArea_Bridge_NumberPerDirection(Integer nr, Integer i, Single value) {
  const int d = Dir(nr);
  CheckIndex(i);
  if (Beyond(area_, i)) return;
  Single& v = area_[static_cast<std::size_t>(i)].Number[d];
  Touch(v != value);
  v = value;
}

Single UmClass::Area_Bridge_NumberPerDirectionC(Integer nr, Integer i) {
  Dir(nr);
  CheckIndex(i);
  if (Beyond(area_, i)) return 0;
  return Effective(area_[static_cast<std::size_t>(i)], nr);
}

Integer UmClass::yk_Delete(Integer pos) {
  const Integer done = DeleteGroup(area_, areaNr_, pos);
  // Clears legacy term B; deleting from the linear or the point list clears term C instead.
  if (done) legacy_[1] = 0;
  return done;
}

// Linear list.

void UmClass::Length_Bridge_Check(Integer n) {
  // An unchanged count leaves both the groups and Aktuell alone.
  if (lengthNr_ == n) return;
  Aktuell = 0;
  if (n < 0) throw RuntimeError(Err::SubscriptOutOfRange);
  // Lowering the count discards groups for good: going from 4 to 2 and back to 4 leaves groups 3
  // and 4 empty, with zeros that add nothing to the sums.
  length_.resize(static_cast<std::size_t>(n) + 1);
  lengthNr_ = n;
}

std::string UmClass::Length_Bridge_Name(Integer i) const {
  CheckIndex(i);
  return Beyond(length_, i) ? std::string() : length_[static_cast<std::size_t>(i)].Name;
}

void UmClass::SetLength_Bridge_Name(Integer i, const std::string& value) {
  CheckIndex(i);
  // A write past the end is an error here, where the area list ignores it; the linear Detalj
  // setter below is the exception and ignores it too.
  if (Beyond(length_, i)) throw RuntimeError(Err::SubscriptOutOfRange);
  std::string& name = length_[static_cast<std::size_t>(i)].Name;
  Touch(name != value);
  name = value;
}

Single UmClass::Length_Bridge_Uvalue(Integer i) const {
  CheckIndex(i);
  return Beyond(length_, i) ? 0 : length_[static_cast<std::size_t>(i)].Uvalue;
}

void UmClass::SetLength_Bridge_Uvalue(Integer i, Single value) {
  CheckIndex(i);
  if (Beyond(length_, i)) throw RuntimeError(Err::SubscriptOutOfRange);
  Single& v = length_[static_cast<std::size_t>(i)].Uvalue;
  Touch(v != value);
  v = value;
}

Single UmClass::Length_Bridge_Length(Integer i) const {
  CheckIndex(i);
  return Beyond(length_, i) ? 0 : length_[static_cast<std::size_t>(i)].Size;
}

void UmClass::SetLength_Bridge_Length(Integer i, Single value) {
  CheckIndex(i);
  if (Beyond(length_, i)) throw RuntimeError(Err::SubscriptOutOfRange);
  Single& v = length_[static_cast<std::size_t>(i)].Size;
  Touch(v != value);
  v = value;
}

Integer UmClass::Length_Bridge_Meas(Integer i) const {
  CheckIndex(i);
  if (Beyond(length_, i)) throw RuntimeError(Err::SubscriptOutOfRange);
  return length_[static_cast<std::size_t>(i)].Meas;
}

void UmClass::SetLength_Bridge_Meas(Integer i, Integer value) {
  CheckIndex(i);
  if (Beyond(length_, i)) throw RuntimeError(Err::SubscriptOutOfRange);
  Integer& v = length_[static_cast<std::size_t>(i)].Meas;
  Touch(v != value);
  v = value;
}

Integer UmClass::Length_Bridge_Detalj(Integer i) const {
  CheckIndex(i);
  return Beyond(length_, i) ? Integer{0} : length_[static_cast<std::size_t>(i)].Detalj;
}

void UmClass::SetLength_Bridge_Detalj(Integer i, Integer value) {
  CheckIndex(i);
  if (Beyond(length_, i)) return;
  Integer& v = length_[static_cast<std::size_t>(i)].Detalj;
  Touch(v != value);
  v = value;
}

Single UmClass::Length_Bridge_NumberPerDirection(Integer nr, Integer i) const {
  const int d = Dir(nr);
  CheckIndex(i);
  return Beyond(length_, i) ? 0 : length_[static_cast<std::size_t>(i)].Number[d];
}

void UmClass::SetLength_Bridge_NumberPerDirection(Integer nr, Integer i, Single value) {
  const int d = Dir(nr);
  CheckIndex(i);
  if (Beyond(length_, i)) throw RuntimeError(Err::SubscriptOutOfRange);
  Single& v = length_[static_cast<std::size_t>(i)].Number[d];
  Touch(v != value);
  v = value;
}

Single UmClass::Length_Bridge_NumberPerDirectionC(Integer nr, Integer i) {
  Dir(nr);
  CheckIndex(i);
  if (Beyond(length_, i)) return 0;
  return Effective(length_[static_cast<std::size_t>(i)], nr);
}

Integer UmClass::Length_Bridge_Delete(Integer pos) {
  const Integer done = DeleteGroup(length_, lengthNr_, pos);
  if (done) legacy_[2] = 0;
  return done;
}

// Point list.

void UmClass::Point_Bridge_Check(Integer n) {
  // Returns before Aktuell is cleared, as nothing changes.
  if (n < 0 || pointNr_ < 0 || pointNr_ == n) return;
  Aktuell = 0;
  // A lower count is only noted as a change; the groups stay stored and SetPoint_Bridge_Nr lowers
  // the count itself.
  if (n < pointNr_) return;
  const std::string stem = popt().Language().Strings(kPointGroupNameText);
  point_.resize(static_cast<std::size_t>(n) + 1);
  // Starts above the old count, so groups kept from an earlier, higher count are overwritten with
  // the defaults: going from 3 to 1 and back to 3 makes groups 2 and 3 new. The int counter can
  // step past the largest Integer.
  for (int i = pointNr_ + 1; i <= n; ++i) {
    Group& g = point_[static_cast<std::size_t>(i)];
    g.Name = stem + CStr(static_cast<Long>(i));
    g.Uvalue = 1.0f;
    g.Size = 0;
    g.Meas = kBridgeCountPerSquareM;
    g.Detalj = 1;
    g.Number.fill(1.0f);
  }
  pointNr_ = n;
}

void UmClass::SetPoint_Bridge_Nr(Integer n) {
  // A negative count would be stored without groups and read back as one group.
  if (n < 0) throw RuntimeError(Err::SubscriptOutOfRange);
  Point_Bridge_Check(n);
  // Takes effect when n is below the old count, a case in which Point_Bridge_Check leaves the
  // count alone.
  pointNr_ = n;
}

void UmClass::PointRule(Integer i) {
  CheckIndex(i);
  if (Beyond(point_, i)) throw RuntimeError(Err::SubscriptOutOfRange);
  // Even a reader can create groups this way: with a count of 1 and storage up to 3, reading group
  // 3 gives groups 2 and 3 the defaults. The point readers that come through here are therefore
  // not const.
  if (i > pointNr_) Point_Bridge_Check(i);
}

std::string UmClass::Point_Bridge_Name(Integer i) {
  PointRule(i);
  return point_[static_cast<std::size_t>(i)].Name;
}

void UmClass::SetPoint_Bridge_Name(Integer i, const std::string& value) {
  PointRule(i);
  std::string& name = point_[static_cast<std::size_t>(i)].Name;
  Touch(name != value);
  name = value;
}

Integer UmClass::Point_Bridge_Meas(Integer i) {
  PointRule(i);
  return point_[static_cast<std::size_t>(i)].Meas;
}

void UmClass::SetPoint_Bridge_Meas(Integer i, Integer value) {
  PointRule(i);
  Integer& v = point_[static_cast<std::size_t>(i)].Meas;
  Touch(v != value);
  v = value;
}

Integer UmClass::Point_Bridge_Detalj(Integer i) {
  PointRule(i);
  return point_[static_cast<std::size_t>(i)].Detalj;
}

Single UmClass::Point_Bridge_NumberPerDirection(Integer nr, Integer i) {
  const int d = Dir(nr);
  // A negative group reads as 0 instead of raising the error PointRule would give, but the
  // direction is still checked first.
  if (i < 0) return 0;
  PointRule(i);
  return point_[static_cast<std::size_t>(i)].Number[d];
}

void UmClass::SetPoint_Bridge_NumberPerDirection(Integer nr, Integer i, Single value) {
  const int d = Dir(nr);
  PointRule(i);
  Single& v = point_[static_cast<std::size_t>(i)].Number[d];
  Touch(v != value);
  v = value;
}

Single UmClass::Point_Bridge_NumberPerDirectionC(Integer nr, Integer i) {
  Dir(nr);
  // Has to run before the reference to the group is taken, since raising the count can resize the
  // vector and leave an older reference dangling.
  PointRule(i);
  return Effective(point_[static_cast<std::size_t>(i)], nr);
}

Single UmClass::Point_Bridge_Uvalue(Integer i) const {
  // Does not go through PointRule, so the count stays as it is.
  CheckIndex(i);
  if (Beyond(point_, i)) throw RuntimeError(Err::SubscriptOutOfRange);
  return point_[static_cast<std::size_t>(i)].Uvalue;
}

void UmClass::SetPoint_Bridge_Uvalue(Integer i, Single value) {
  CheckIndex(i);
  // Raise the count before setting a value: one written to a stored slot above the count is
  // replaced by the default 1 as soon as the count reaches it.
  if (Beyond(point_, i)) throw RuntimeError(Err::SubscriptOutOfRange);
  Single& v = point_[static_cast<std::size_t>(i)].Uvalue;
  Touch(v != value);
  v = value;
}

Integer UmClass::Point_Bridge_Delete(Integer pos) {
  const Integer done = DeleteGroup(point_, pointNr_, pos);
  if (done) legacy_[2] = 0;
  return done;
}

// ---- The program-wide model -------------------------------------------------------------------

UmClass& Um() { return CurrentProject().um.get(); }
void resetUm() { CurrentProject().um.reset(); }

}  // namespace qn7
