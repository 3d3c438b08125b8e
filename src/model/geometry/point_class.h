#pragma once
// One point of the shape editor's plan: a body corner, a side mid-point, a body centre or a place
// where plan lines were cut. A point knows its coordinates and, by number only, the bodies that
// own it and the plan lines that end in it.
//
// The table-level operations (AddNewPunktI and its variants, ExsistPunkt) work on the plan the
// point belongs to, not on the point itself; callers use the scratch entry 0 of the point table.
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class PlanModel;

class PointClass {
 public:
  static constexpr Long kMaxOwners = 999;

  // A point of the plan `plan` (the program-wide plan, Graph_Menu(), when none is given).
  explicit PointClass(PlanModel* plan = nullptr);

  // ---- Data, in the order of the class ---------------------------------------------------------
  Single MyNr = 0;  // number in the point table, a whole number
  Single x = 0;     // plan x, metres east
  Single Y = 0;     // plan y, metres north
  bool free = false;  // the entry may be taken again by AddNewPunktI

  // ---- Body owners (entries 1..OwnerNr in use; index outside 1..999 is error 9) --------------
  Integer OwnerNr() const { return ownerNr_; }
  void OwnerNrInternt(Integer n) { ownerNr_ = n; }
  Integer Owner(Long i) const;
  void OwnerInternt(Long i, Integer body);
  // Appends a body owner; a body already listed is warned about ("there are already Cube owner
  // ...") and listed again.
  void AddCubeOwner(Integer body);

  // ---- Line owners -------------------------------------------------------------------------------
  Integer LineOwnerNr() const { return lineOwnerNr_; }
  void LineOwnerNrInternt(Integer n) { lineOwnerNr_ = n; }
  Integer LineOwner(Long i) const;
  void LineOwnerInternt(Long i, Integer line);
  // Appends a line owner unless it is listed: a listed one gets the "Warning" box (Retry/Cancel);
  // Cancel puts the plan into its error state (Katastrof = 1).
  void AddLineOwner(Integer line);
  bool RemoveLineOwner(Integer OwnerToDelete);

  // ---- Table-level operations on the plan's point table ----------------------------------------
  // The number of the point at (X, Y): an existing point not free within Udx/1.1 and Udy/1.1, else
  // a free entry or a new one with coordinates rounded to the steps (the very first point of an
  // empty table is stored unrounded).
  Integer AddNewPunktI(Integer setowner, Single X, Single Y);
  Integer AddNewCubePunkt(Integer setowner, Single X, Single Y);
  Integer AddNewLinePunkt(Integer setowner, Single X, Single Y);
  // First point 1..PunktNr within 0.1 of (X, Y) (free ones included), else 0.
  Integer ExsistPunkt(Single X, Single Y) const;

  // ---- Tests -------------------------------------------------------------------------------------
  bool SameAs(Single X, Single Yv) const { return x == X && Y == Yv; }
  bool InBetween_X(Single, Single) const { return false; }
  bool InBetween_Xvalue(Single, Single) const { return false; }
  bool InBetweenAndOn_Xvalue(Single, Single) const { return false; }
  bool InBetweenAndOn_X(Single, Single) const { return false; }
  bool InBetween_Yvalue(Single, Single) const { return false; }
  bool InBetween_Y(Single, Single) const { return false; }
  bool InBetweenAndOn_Yvalue(Single, Single) const { return false; }
  bool InBetweenAndOn_Y(Single, Single) const { return false; }

  PlanModel& Plan() const;
  void SetPlan(PlanModel* plan) { plan_ = plan; }

 private:
  PlanModel* plan_ = nullptr;
  Integer ownerNr_ = 0;
  Integer lineOwnerNr_ = 0;
  // Grown on first write; entry k-1 holds owner k.
  std::vector<Integer> owner_;
  std::vector<Integer> lineOwner_;
};

}  // namespace qn7
