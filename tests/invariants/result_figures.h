#pragma once
// Every figure of every record of the run's year and month result sets, named, as the invariants
// compare a project's runs bit for bit. Compiled optimised, unlike the rest of the tests: a
// project's fifty thousand figures are read a dozen times a test.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/results/resultat_class.h"

namespace qn7::test {

// Every record a result set holds, in one order for every set, with a name to report it by (an
// empty User or Exch slot as none).
struct ResultRecord {
  std::string name;
  FysikalClass* record;
};
std::vector<ResultRecord> ResultRecordsOf(ResultatClass& set);

// A record's twelve figures share one stem and a name is made of it only when asked for.
struct ResultFigures {
  static constexpr const char* kFields[] = {" Ene(", " Eff(", " MaxEff(", " KostEne("};
  static constexpr std::int8_t kWhole = -1;  // the stem is the figure's whole name
  std::vector<std::string> stems;
  std::vector<std::uint32_t> stemOf;  // each figure's stem
  std::vector<std::int8_t> fieldOf;   // each figure's field and part, 3 x field + part, or kWhole
  std::vector<Single> values;

  void Add(std::string stem, std::int8_t field, Single value);
  std::string Name(std::size_t i) const;
  std::vector<std::string> Names() const;
  // The same names, figure by figure; where the stems differ, the names are compared whole.
  bool SameNames(const ResultFigures& other) const;
};

// The figures of the year's set and of each user day's month sets (0 to 12).
ResultFigures FiguresOfTheResults();

}  // namespace qn7::test
