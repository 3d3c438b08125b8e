#pragma once
// One side of one building body in the shape editor's side table, with the plan lines that make
// it up (by number). Lines point back to their side through their Owner, and the side to its body.
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class PlanModel;

class Fasade {
 public:
  static constexpr Long kMaxLines = 999;

  explicit Fasade(PlanModel* plan = nullptr);

  // ---- Data, in the order of the class ---------------------------------------------------------
  Integer MyNr = 0;              // index in the side table
  Integer Owner = 0;             // body number
  Integer Ref = 1;               // only held and copied
  Integer StreckNr = 0;          // lines in use in Streck
  Integer FasadDataPointer = 0;  // which side of its body, 1..4

  // Line numbers 1..StreckNr (index outside 1..999 is error 9).
  Integer Streck(Long i) const;
  void Streck(Long i, Integer line);

  Integer P1() const { return 0; }
  Integer P2() const { return 0; }
  Single P1_X() const { return 0; }
  Single P1_Y() const { return 0; }
  Single P2_X() const { return 0; }
  Single P2_Y() const { return 0; }

  // Table-level, on the scratch side 0: a new side of body `owner` holding one new plan line from
  // P1 to P2; returns the side's number.
  Integer Add(Integer owner, Integer P1, Integer P2);
  // A new side (no owner) holding the existing line LineNr; `place` is not used.
  Integer NumberOfLines() const { return 1; }

  PlanModel& Plan() const;
  void SetPlan(PlanModel* plan) { plan_ = plan; }

 private:
  PlanModel* plan_ = nullptr;
  std::vector<Integer> streck_;  // grown on first write; entry k-1 holds line k
};

}  // namespace qn7
