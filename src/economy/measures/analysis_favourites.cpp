/*
 * Recognises the code behind a favourite, fills an analysis from a built-in package or with the
 * heat pumps, and keeps the favourites' tables and the measure slots in line with their counts.
 * KindOfFavourite and BuildStandardPackage look a code up in the same table, so the kind Package
 * and a successful build go together. The names and codes are parallel tables with a separate
 * count: entries at or beyond the count are leftovers, not favourites.
 */
#include "economy/measures/analysis_favourites.h"

#include <algorithm>
#include <cmath>

#include "economy/measures/presets.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr const char* kHeatPumpsCode = "¤Värmepumpar";
constexpr Integer kHeatingType = 8;
constexpr Integer kHeatingPartSubtype = 2;

struct PackageCode {
  const char* code;
  void (*build)(TotalAnalysClass&);
};
// Codes are compared whole and exactly. A row added here is at once recognised by KindOfFavourite
// and built by BuildStandardPackage.
constexpr PackageCode kPackages[] = {
    {"¤SBN", &Set_Flerbostadshus_Nybyggnation}, {"¤SBA", &Set_Flerbostadshus_Ombyggnad},
    {"¤SKN", &Set_Kontor_Nybyggnation},         {"¤SKA", &Set_Kontor_Ombyggnad},
    {"¤SSN", &Set_Skola_Nybyggnation},          {"¤SSA", &Set_Skola_Ombyggnad},
};

// With start position 0, rfind can match only at the very beginning, so this is a prefix test that
// does not search the rest of the text.
bool StartsWithCurrencySign(const std::string& code) { return code.rfind("¤", 0) == 0; }

}  // namespace

// The order matters: whatever lacks the "¤" is taken as a path before the built-in names are
// tried, so "SKN" is a Template, "¤SKN" a Package and "¤XYZ" Unknown.
FavouriteKind KindOfFavourite(const std::string& code) {
  if (code == "*") return FavouriteKind::Nothing;
  if (code.empty()) return FavouriteKind::Empty;
  if (!StartsWithCurrencySign(code)) return FavouriteKind::Template;
  if (code == kHeatPumpsCode) return FavouriteKind::HeatPumps;
  for (const PackageCode& p : kPackages) {
    if (code == p.code) return FavouriteKind::Package;
  }
  return FavouriteKind::Unknown;
}

bool BuildStandardPackage(TotalAnalysClass& analysis, const std::string& code) {
  for (const PackageCode& p : kPackages) {
    if (code == p.code) {
      p.build(analysis);
      return true;
    }
  }
  return false;
}

void SetHeatPumpPackage(TotalAnalysClass& analysis) {
  analysis.MedelBrukstid = 30.0f;
  analysis.DrawBruksLines = 1;
  analysis.AnvändBrukstidsfärg = 1;
  while (analysis.AntalÅtgärder > 0) analysis.Deldata(analysis.AntalÅtgärder);
  analysis.Gruppnamn(3, 1) = "Värmepump";
  // Parameter 4 rises with the pump's size; costs in the unit of the measure's cost kind.
  const struct {
    const char* data4;
    Single cost;
  } pumps[] = {{"4", 34.0f}, {"9", 94.0f}, {"14", 114.0f}, {"22", 154.0f}, {"34", 224.0f}};
  for (int slot = 1; slot <= 5; ++slot) {
    // A fresh measure replaces the slot's content first, so no field that is not set below
    // survives from an earlier measure. Slots count from 1 and the pump table from 0: slot 3 takes
    // pumps[2], "14" at 114.
    analysis.RawSlot(slot) = TotalAnalysÅtgärdClass();
    TotalAnalysÅtgärdClass& m = analysis.Åtgärd(slot);
    m.nr = static_cast<Integer>(slot);
    m.Namn = "Bergvärmepump " + std::to_string(slot);
    m.typ = kHeatingType;
    m.UnderTyp = kHeatingPartSubtype;
    m.Data(1, "0,1");
    m.Data(3, "1");
    m.Data(4, pumps[slot - 1].data4);
    m.kostnad = pumps[slot - 1].cost;
    m.Brukstid = 1;
    m.EjKombinationsIndex = 1;
  }
  analysis.AntalÅtgärder = 5;
}

std::optional<Integer> MeasureCountOf(std::string_view text) {
  // The whole text: read by its leading number, "abc" or an emptied box hid every measure.
  const std::optional<double> number = StrictNumber(text);
  if (!number) return std::nullopt;
  const double v = *number;
  // Written as !(v > -0.5) so that a NaN is refused too. The test comes before CInt, which
  // therefore only sees values that round into the range: "2,5" gives 2, "3,5" gives 4, "-0,4"
  // gives 0, while -0.5 itself is refused.
  if (!(v > -0.5) || v >= kMaxMeasureCount + 0.5) return std::nullopt;
  return CInt(v);
}

void SetMeasureCount(TotalAnalysClass& analysis, Integer& known, Integer count) {
  analysis.AntalÅtgärder = count;
  // Going from 3 to 5 visits slots 4 and 5; going from 5 to 3 visits none. A slot still filled
  // from an earlier, larger count keeps its measure, so raising the count again brings it back.
  for (int m = known + 1; m <= count && m < TotalAnalysClass::kSlots; ++m) {
    if (analysis.HasÅtgärd(m)) continue;
    analysis.Åtgärd(m).nr = static_cast<Integer>(m);
  }
  analysis.AntalÅtgärder = count;
  known = count;
}

bool AddFavourite(Integer& count, std::vector<std::string>& names) {
  // The size of the table is the capacity and is not changed here; a table shorter than
  // kMaxFavourites is full earlier.
  if (count >= kMaxFavourites || count >= static_cast<Integer>(names.size())) return false;
  names[static_cast<std::size_t>(count)] = "Ny favorit";
  ++count;
  return true;
}

void DeleteFavourite(Integer& count, std::vector<std::string>& names, std::vector<std::string>& files, int i) {
  if (i < 0 || i >= count || count > static_cast<Integer>(std::min(names.size(), files.size()))) return;
  // With five entries and i = 1, entries 2 to 4 move to 1 to 3. Entry 4 keeps its old text but
  // falls outside the new count of 4.
  for (int k = i; k + 1 < count; ++k) {
    names[static_cast<std::size_t>(k)] = names[static_cast<std::size_t>(k + 1)];
    files[static_cast<std::size_t>(k)] = files[static_cast<std::size_t>(k + 1)];
  }
  --count;
}

void ResetFavourites(Integer& count, std::vector<std::string>& names, std::vector<std::string>& files) {
  const ProgramSettings& s = popt();
  const Integer n = s.TotalAnalys_StdFav_Ant();
  // The tables only grow: a longer one keeps its length, and its entries from n on keep their old
  // text.
  if (names.size() < static_cast<std::size_t>(n)) names.resize(static_cast<std::size_t>(n));
  if (files.size() < static_cast<std::size_t>(n)) files.resize(static_cast<std::size_t>(n));
  count = n;
  for (int i = 0; i < n; ++i) {
    names[static_cast<std::size_t>(i)] = s.TotalAnalys_StdFav_Name(i);
    files[static_cast<std::size_t>(i)] = s.TotalAnalys_StdFav_File(i);
  }
}

}  // namespace qn7
