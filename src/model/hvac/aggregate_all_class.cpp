/*
 * Keeps the units in one flat array addressed by year part, week part and unit index, and fills an
 * empty place the first time Aggregat asks for it. PlaceOf does the range check for the
 * constructor and both lookups. CopyOf and Clone give a table units of its own, so editing the
 * copy leaves the source as it was.
 */
#include "model/hvac/aggregate_all_class.h"

#include "model/project.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"

namespace qn7 {

void Aggregate_One_Class::CopyOf(const Aggregate_One_Class& source) {
  Name = source.Name;
  Year = source.Year;
  Week = source.Week;
  nr = source.nr;
  Enabled = source.Enabled;
  AggregatTyp = source.AggregatTyp;
}

Aggregate_All_Class::Aggregate_All_Class() {
  auto first = NewUnit(0);
  first->Year = 1;
  first->Week = 1;
  units_[PlaceOf(1, 1, 0)] = std::move(first);
}

std::size_t Aggregate_All_Class::PlaceOf(Integer year, Integer week, Integer index) {
  if (year < 0 || year > 2 || week < 0 || week > 2 || index < 0 || index >= kUnits) Raise(Err::SubscriptOutOfRange);
  // The unit index runs fastest, then the week part, then the year part: (1, 1, 0) gives 0 + 256 ×
  // (1 + 3 × 1) = 1024, and (2, 2, 255) gives 2303, the last place.
  return static_cast<std::size_t>(index) + kUnits * (static_cast<std::size_t>(week) + 3 * static_cast<std::size_t>(year));
}

std::shared_ptr<Aggregate_One_Class> Aggregate_All_Class::NewUnit(Integer index) {
  auto unit = std::make_shared<Aggregate_One_Class>();
  unit->nr = static_cast<Integer>(index + 1);
  unit->Name = "Aggregat " + CStr(unit->nr);
  return unit;
}

std::shared_ptr<Aggregate_One_Class> Aggregate_All_Class::Aggregat(Integer year, Integer week, Integer index) {
  std::shared_ptr<Aggregate_One_Class>& place = units_[PlaceOf(year, week, index)];
  if (!place) place = NewUnit(index);
  return place;
}

bool Aggregate_All_Class::HasAggregat(Integer year, Integer week, Integer index) const {
  return units_[PlaceOf(year, week, index)] != nullptr;
}

void Aggregate_All_Class::CopyOf(const Aggregate_All_Class& source) {
  if (&source == this) return;
  std::array<std::shared_ptr<Aggregate_One_Class>, 3 * 3 * kUnits> copies{};
  for (std::size_t i = 0; i < copies.size(); ++i) {
    const auto& unit = source.units_[i];
    if (!unit) continue;
    copies[i] = std::make_shared<Aggregate_One_Class>();
    copies[i]->CopyOf(*unit);
  }
  // The copies are complete before they replace the old units, so a failed allocation leaves this
  // table unchanged.
  units_ = std::move(copies);
  NrOfAggregat = source.NrOfAggregat;
}

std::unique_ptr<Aggregate_All_Class> Aggregate_All_Class::Clone() const {
  auto copy = std::make_unique<Aggregate_All_Class>();
  copy->CopyOf(*this);
  return copy;
}

Aggregate_All_Class& Aggregates() { return CurrentProject().aggregates.get(); }

}  // namespace qn7
