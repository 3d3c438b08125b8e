/*
 * Turns edited rows of service lives into the numbered classes of an analysis. StoreServiceLives
 * works on its own copies of the rows and uses the map from RemoveRepeatedLives to renumber the
 * measures, while AddServiceLife only appends and so leaves every measure's number alone.
 */
#include "economy/measures/service_life.h"

#include <algorithm>
#include <cmath>

#include "runtime/convert.h"
#include "settings/number_input.h"

namespace qn7 {

std::optional<Integer> LifeRowCount(std::string_view text) {
  // A text that is no number changes nothing (it read as 0, one row, without a word).
  const std::optional<double> number = StrictNumber(text);
  if (!number) return std::nullopt;
  const double v = *number;
  // Held before rounding, so that no typed size overflows the count.
  if (!(v >= 1.0)) return Integer{1};
  if (v > kLifeRows) return Integer{kLifeRows};
  // Only values from 1 to 25 get here, so CInt cannot overflow: 2.5 gives 2, 3.5 gives 4, and 40
  // was already held to 25.
  return std::clamp<Integer>(CInt(v), 1, kLifeRows);
}

std::array<Integer, kLifeRows + 1> RemoveRepeatedLives(LifeYearRows& years, LifeColourRows& colours, Integer& count) {
  count = std::clamp<Integer>(count, 0, kLifeRows);
  // owner[r]: the row that old row r's class is found in now.
  std::array<Integer, kLifeRows + 1> owner{};
  for (int r = 0; r <= kLifeRows; ++r) owner[static_cast<std::size_t>(r)] = static_cast<Integer>(r);
  bool removed = true;
  // The scan starts over after each removal, because row k now holds the former row k + 1 and must
  // be compared too. Years 10, 20, 10, 30 with count 4 lose row 3: owner[3] becomes 1, owner[4]
  // becomes 3 and count ends at 3.
  while (removed) {
    removed = false;
    for (int i = 1; i <= count && !removed; ++i) {
      for (int k = i + 1; k <= count; ++k) {
        if (years[static_cast<std::size_t>(k)] != years[static_cast<std::size_t>(i)]) continue;
        for (int r = k; r < kLifeRows; ++r) {
          years[static_cast<std::size_t>(r)] = years[static_cast<std::size_t>(r + 1)];
          colours[static_cast<std::size_t>(r)] = colours[static_cast<std::size_t>(r + 1)];
        }
        for (Integer& o : owner) {
          if (o == k) {
            o = static_cast<Integer>(i);
          } else if (o > k) {
            --o;
          }
        }
        if (count > 1) --count;
        removed = true;
        break;
      }
    }
  }
  return owner;
}

void StoreServiceLives(TotalAnalysClass& analysis, LifeYearRows years, LifeColourRows colours, Integer count,
                       Integer useColours, Integer drawLines) {
  const Integer rows = std::clamp<Integer>(count, 0, kLifeRows);
  // The old count stays in rows, since the measures still carry old numbers and are checked
  // against it below.
  Integer kept = rows;
  const std::array<Integer, kLifeRows + 1> owner = RemoveRepeatedLives(years, colours, kept);
  analysis.AntalBrukstider = kept;
  for (int i = 1; i <= kept; ++i) {
    analysis.BrukstidsTid(i) = years[static_cast<std::size_t>(i)];
    analysis.BrukstidsFärg(i) = colours[static_cast<std::size_t>(i)];
  }
  analysis.AnvändBrukstidsfärg = useColours;
  analysis.DrawBruksLines = drawLines;
  for (int m = 1; m <= analysis.AntalÅtgärder && m < TotalAnalysClass::kSlots; ++m) {
    if (!analysis.HasÅtgärd(m)) continue;
    TotalAnalysÅtgärdClass& measure = analysis.Åtgärd(m);
    if (measure.Brukstid >= 1 && measure.Brukstid <= rows)
      measure.Brukstid = owner[static_cast<std::size_t>(measure.Brukstid)];
  }
}

LifeAdded AddServiceLife(TotalAnalysClass& analysis, Single years, Long colour) {
  for (int i = 1; i <= analysis.AntalBrukstider && i < TotalAnalysClass::kLifeClasses; ++i) {
    // Compared exactly and before the limit, so a repeat in a full list answers Exists, not Full.
    if (analysis.BrukstidsTid(i) == years) return LifeAdded::Exists;
  }
  if (analysis.AntalBrukstider >= TotalAnalysClass::kStoredLifeClasses - 1) return LifeAdded::Full;
  // The raised count is the new class's number, so it goes up before the two writes.
  ++analysis.AntalBrukstider;
  analysis.BrukstidsTid(analysis.AntalBrukstider) = years;
  analysis.BrukstidsFärg(analysis.AntalBrukstider) = colour;
  return LifeAdded::Added;
}

}  // namespace qn7
