/*
 * Flattens the year's and months' result sets into parallel arrays of figures with names, so that
 * two runs can be compared figure by figure. One function lists a set's records in a fixed order;
 * another reads twelve figures from each and appends them with their shared stem. Full names are
 * put together only on request.
 */
#include "invariants/result_figures.h"

#include <utility>

#include "model/results/run_results.h"

namespace qn7::test {

// The record pointers borrow from `set` and are good only while its records live; an empty User or
// Exch slot gives a null one.
std::vector<ResultRecord> ResultRecordsOf(ResultatClass& set) {
  static const char* const kPartNames[] = {
#define QN7_PART_NAME(name) #name,
      QN7_RESULT_SINGLE_PARTS(QN7_PART_NAME)
#undef QN7_PART_NAME
  };
  std::vector<ResultRecord> out;
  // The name and the record are paired by index alone, so the macro's list must keep the order of
  // ResultPart.
  for (int i = 0; i < ResultatClass::kSingleParts; ++i)
    out.push_back({kPartNames[i], &set.Part(static_cast<ResultPart>(i))});
  for (int a = 0; a < ResultatClass::kUserCategories; ++a)
    for (int b = 0; b < ResultatClass::kUserSubIndexes; ++b) {
      const std::string at = "(" + std::to_string(a) + "," + std::to_string(b) + ")";
      out.push_back({"User" + at, set.User(a, b).get()});
      out.push_back({"Exch" + at, set.Exch(a, b).get()});
    }
  for (int t = 0; t < ResultatClass::kTransmissionSets; ++t)
    for (int i = 0; i < ResultatClass::kTransmissionParts; ++i)
      out.push_back({"Transmission(" + std::to_string(t) + "," + std::to_string(i) + ")", &set.Transmission(t, i)});
  for (int i = 0; i < 3; ++i) out.push_back({"Vent(" + std::to_string(i) + ")", &set.Vent(i)});
  for (int i = 0; i < ResultatClass::kOfriVentSlots; ++i)
    out.push_back({"OfriVent(" + std::to_string(i) + ")", &set.OfriVent(i)});
  for (ResultRecord& r : out)
    if (r.record != nullptr && !r.record->Namn().empty()) r.name += " " + std::string(r.record->Namn());
  return out;
}

// Field 0 opens a new stem and must come first for a record; fields 1 to 11 attach to the latest
// stem and their `stem` argument is ignored.
void ResultFigures::Add(std::string stem, std::int8_t field, Single value) {
  if (field == kWhole || field == 0) stems.push_back(std::move(stem));
  stemOf.push_back(static_cast<std::uint32_t>(stems.size() - 1));
  fieldOf.push_back(field);
  values.push_back(value);
}

// Field 7 reads as kFields[2] and part 1: " MaxEff(1)".
std::string ResultFigures::Name(std::size_t i) const {
  const std::string& stem = stems[stemOf[i]];
  if (fieldOf[i] == kWhole) return stem;
  return stem + kFields[fieldOf[i] / 3] + std::to_string(fieldOf[i] % 3) + ")";
}

std::vector<std::string> ResultFigures::Names() const {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < values.size(); ++i) names.push_back(Name(i));
  return names;
}

// Differing arrays can still spell equal names: a whole stem "x Ene(0)" equals stem "x" with field
// 0.
bool ResultFigures::SameNames(const ResultFigures& other) const {
  return (stems == other.stems && stemOf == other.stemOf && fieldOf == other.fieldOf) || Names() == other.Names();
}

ResultFigures FiguresOfTheResults() {
  ResultFigures f;
  const auto add = [&f](const std::string& set, ResultatClass& results) {
    for (const ResultRecord& r : ResultRecordsOf(results)) {
      if (r.record == nullptr) continue;
      // The record's figures in the order its names had: part by part, field by field.
      Single v[3][4];
      for (int p = 0; p <= 2; ++p) {
        v[p][0] = r.record->Ene(p);
        v[p][1] = r.record->Eff(p);
        v[p][2] = r.record->MaxEff(p);
        v[p][3] = r.record->KostEne(p);
      }
      std::string stem = set + " " + r.name;
      // Fields arrive as 0, 3, 6, 9, 1, 4 and so on, so the stem is moved just once, at field 0.
      for (int p = 0; p <= 2; ++p)
        for (int i = 0; i < 4; ++i) f.Add(p == 0 && i == 0 ? std::move(stem) : std::string(), static_cast<std::int8_t>(3 * i + p), v[p][i]);
    }
  };
  add("year", YearResult());
  for (int u = 1; u <= 2; ++u)
    for (int m = 0; m <= 12; ++m) add("user day " + std::to_string(u) + " month " + std::to_string(m), MonthResults(u, m));
  return f;
}

}  // namespace qn7::test
