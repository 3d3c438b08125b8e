/*
 * Finds or creates plan points for coordinate pairs and records, by number, which bodies and lines
 * use them. AddNewCubePunkt and AddNewLinePunkt get a number from AddNewPunktI, then add the owner
 * to that point in the plan's table, not to the object they are called on. Each owner list is a
 * one-based vector with its own count, and both kinds share the same helpers. A point that loses
 * its single line owner while no body owns it is marked free, and AddNewPunktI may hand its number
 * out again.
 */
#include "model/geometry/point_class.h"

#include <cmath>
#include <string>

#include "runtime/runtime_error.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"
#include "platform/message_box.h"
#include "settings/formatting.h"

namespace qn7 {

namespace {

void CheckOwnerIndex(Long i) {
  if (i < 1 || i > PointClass::kMaxOwners) Raise(Err::SubscriptOutOfRange);
}

// A slot not yet written reads as 0 and the list does not grow, but an index outside 1 to 999
// still raises.
Integer ReadOwner(const std::vector<Integer>& list, Long i) {
  CheckOwnerIndex(i);
  const auto k = static_cast<std::size_t>(i - 1);
  return k < list.size() ? list[k] : Integer{0};
}

void WriteOwner(std::vector<Integer>& list, Long i, Integer value) {
  CheckOwnerIndex(i);
  const auto k = static_cast<std::size_t>(i - 1);
  // Grows just far enough and fills the gap with 0: writing owner 5 into an empty list makes five
  // entries. The owner count is left to the caller.
  if (k >= list.size()) list.resize(k + 1, 0);
  list[k] = value;
}

// The point's number as the warnings show it: a whole number in digits.
std::string NumberText(Single n) { return std::to_string(static_cast<long long>(std::lround(n))); }

// Appends to a dense owner list; a full list takes nothing more (error 9, list unchanged).
void Append(std::vector<Integer>& list, Integer& count, Integer value) {
  if (count >= PointClass::kMaxOwners) Raise(Err::SubscriptOutOfRange);
  WriteOwner(list, count + 1, value);
  ++count;
}

// RemoveLineOwner up to its last step. Returns whether the first step applied (a single owner equal to `owner`) and whether anything was removed.
struct RemoveOutcome {
  bool single = false;
  bool removed = false;
};

RemoveOutcome RemoveFrom(std::vector<Integer>& list, Integer& count, Integer owner) {
  RemoveOutcome out;
  // A sole owner is removed through the count alone; its number stays in the slot until a later
  // write replaces it.
  if (ReadOwner(list, 1) == owner && count == 1) {
    count = 0;
    out.single = true;
    return out;
  }
  const Integer n = count;
  for (Integer i = 1; i <= n; ++i) {
    if (i > PointClass::kMaxOwners) break;
    if (ReadOwner(list, i) == owner) {
      // Moves the later owners down one place, which keeps their order: taking 5 out of 7, 5, 8
      // leaves 7, 8 and a count of 2.
      for (Integer k = i; k < count; ++k) WriteOwner(list, k, ReadOwner(list, k + 1));
      --count;
      out.removed = true;
    }
  }
  return out;
}

}  // namespace

PointClass::PointClass(PlanModel* plan) : plan_(plan) {}

PlanModel& PointClass::Plan() const { return plan_ != nullptr ? *plan_ : Graph_Menu(); }

Integer PointClass::Owner(Long i) const { return ReadOwner(owner_, i); }
void PointClass::OwnerInternt(Long i, Integer body) { WriteOwner(owner_, i, body); }
Integer PointClass::LineOwner(Long i) const { return ReadOwner(lineOwner_, i); }
void PointClass::LineOwnerInternt(Long i, Integer line) { WriteOwner(lineOwner_, i, line); }

void PointClass::AddCubeOwner(Integer body) {
  for (Integer i = 1; i <= ownerNr_; ++i) {
    if (Owner(i) == body) {
      MsgBox("there are already Cube owner " + std::to_string(body) + " regestrated for point " + NumberText(MyNr),
             vbOKOnly);
    }
  }
  Append(owner_, ownerNr_, body);
}

void PointClass::AddLineOwner(Integer line) {
  for (Integer i = 1; i <= lineOwnerNr_; ++i) {
    if (LineOwner(i) == line) {
      const int answer = MsgBox("There are already Line owner " + std::to_string(line) + " regestrated for point " +
                                    NumberText(MyNr),
                                vbRetryCancel, "Warning");
      // Retry and Cancel both leave the list unchanged; they differ only in Katastrof.
      if (answer == vbCancel) Plan().Katastrof = 1;
      return;
    }
  }
  Append(lineOwner_, lineOwnerNr_, line);
}

bool PointClass::RemoveLineOwner(Integer OwnerToDelete) {
  const RemoveOutcome out = RemoveFrom(lineOwner_, lineOwnerNr_, OwnerToDelete);
  if (out.single) {
    if (ownerNr_ == 0) free = true;
    return true;
  }
  // A line that was not listed gives false, as the result needs both a removal and an owner left
  // over.
  return out.removed && lineOwnerNr_ > 0;
}


Integer PointClass::AddNewPunktI(Integer /*setowner*/, Single X, Single Yv) {
  PlanModel& plan = Plan();
  if (plan.PunktNr == 0) {
    plan.PunktNr = 1;
    auto first = std::make_shared<PointClass>(&plan);
    first->MyNr = 1;
    first->x = X;
    first->Y = Yv;
    plan.SetPunkt(1, std::move(first));
    return 1;
  }
  // The reach is a little under one step: a step of 0.55 gives 0.5. Both axes must lie inside it,
  // and the first match in table order wins even if a later point is closer.
  const Single snapX = plan.Udx / 1.1f;
  const Single snapY = plan.Udy / 1.1f;
  for (Integer n = 1; n <= plan.PunktNr; ++n) {
    const PointClass& p = plan.Punkt(n);
    // A free entry still holds its old coordinates, so it must not attract a new point.
    if (p.free) continue;
    const Single dx = std::fabs(p.x - X);
    const Single dy = std::fabs(p.Y - Yv);
    if (dx < snapX && dy < snapY) return n;
  }
  Integer taken = 0;
  for (Integer a = 1; a <= plan.PunktNr; ++a) {
    PointClass& p = plan.Punkt(a);
    if (p.free) {
      p.free = false;
      taken = a;
      break;
    }
    if (a == plan.PunktNr) break;
  }
  if (taken == 0) {
    // Tested before PunktNr rises, so a full table raises with the count unchanged.
    if (plan.PunktNr >= PlanModel::kTableHigh) Raise(Err::SubscriptOutOfRange);
    ++plan.PunktNr;
    taken = plan.PunktNr;
    auto fresh = std::make_shared<PointClass>(&plan);
    fresh->MyNr = static_cast<Single>(taken);
    plan.SetPunkt(taken, std::move(fresh));
  }
  // Only a point that found no neighbour is rounded; the distance test above used the raw
  // coordinates.
  PointClass& p = plan.Punkt(taken);
  p.x = RoundToStep(X, plan.Udx);
  p.Y = RoundToStep(Yv, plan.Udy);
  return taken;
}

Integer PointClass::AddNewCubePunkt(Integer setowner, Single X, Single Yv) {
  const Integer n = AddNewPunktI(setowner, X, Yv);
  Plan().Punkt(n).AddCubeOwner(setowner);
  return n;
}

Integer PointClass::AddNewLinePunkt(Integer setowner, Single X, Single Yv) {
  const Integer n = AddNewPunktI(setowner, X, Yv);
  Plan().Punkt(n).AddLineOwner(setowner);
  return n;
}

Integer PointClass::ExsistPunkt(Single X, Single Yv) const {
  PlanModel& plan = Plan();
  for (Integer n = 1; n <= plan.PunktNr; ++n) {
    const PointClass& p = plan.Punkt(n);
    if (std::fabs(p.Y - Yv) < 0.1f && std::fabs(p.x - X) < 0.1f) return n;
  }
  return 0;
}

}  // namespace qn7
