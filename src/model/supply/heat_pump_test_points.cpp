/*
 * Builds a set of test points behind shared references and hands them out by checked place.
 */
#include "model/supply/heat_pump_test_points.h"

#include "runtime/runtime_error.h"

namespace qn7 {

void HEATPUMP_EN_Class::CopyOf(const HEATPUMP_EN_Class& source) { *this = source; }

HEATPUMP_EN_ALL_Class::HEATPUMP_EN_ALL_Class() { SetNewPointNr(2); }

const HEATPUMP_EN_ALL_Class::PointRef& HEATPUMP_EN_ALL_Class::Point(Integer index) const {
  // PointsNr itself passes and gives the empty last reference.
  if (index < 0 || static_cast<std::size_t>(index) >= points_.size()) Raise(Err::SubscriptOutOfRange);
  return points_[static_cast<std::size_t>(index)];
}

void HEATPUMP_EN_ALL_Class::SetNewPointNr(Integer n) {
  if (n < 0) Raise(Err::SubscriptOutOfRange);
  std::vector<PointRef> fresh(static_cast<std::size_t>(n) + 1);
  for (Integer i = 0; i < n; ++i) fresh[static_cast<std::size_t>(i)] = std::make_shared<HEATPUMP_EN_Class>();
  // References from Point dangle after this; a copied PointRef keeps its old point alive.
  points_ = std::move(fresh);
  PointsNr = n;
}

}  // namespace qn7
