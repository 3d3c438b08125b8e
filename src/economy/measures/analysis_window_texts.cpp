#include "economy/measures/analysis_window_texts.h"

#include <limits>
#include <utility>

#include "runtime/convert.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace {

void AppendGroup(std::string& line, TotalAnalysClass& analys, const char* kind, const char* english, int type,
                 Integer g) {
  if (g == 0) return;
  line += CaptionByLanguage(" Tillhör ", " Belongs to ");
  line += CaptionByLanguage(kind, english);
  line += " " + std::to_string(g) + " (" + analys.Gruppnamn(type, g) + ")";
}

// The step at package position `from` takes position `to`: its measure, its part and every result
// of its entry travel together, so the rows of the package stay true to the measures they name.
void MovePackageStep(TotalAnalysClass& a, int from, int to) {
  std::swap(a.ValdÅtgärd(from), a.ValdÅtgärd(to));
  std::swap(a.CalcPart(from), a.CalcPart(to));
  for (int v = 0; v < TotalAnalysClass::kEntryValues; ++v) {
    const auto value = static_cast<TotalAnalysClass::EntryValue>(v);
    std::swap(a.Entry(value, from), a.Entry(value, to));
  }
  for (int v = 0; v < TotalAnalysClass::kCarrierValues; ++v) {
    const auto value = static_cast<TotalAnalysClass::CarrierValue>(v);
    for (int c = 0; c < TotalAnalysClass::kCarriers; ++c) std::swap(a.Carrier(value, c, from), a.Carrier(value, c, to));
  }
}

}  // namespace

std::string MeasureListEntry(TotalAnalysClass& analys, int n) {
  TotalAnalysÅtgärdClass& m = analys.Åtgärd(n);
  std::string line = std::to_string(n) + " - " + m.Namn;
  AppendGroup(line, analys, "Skallgrupp", "required group", 1, m.SkallGrupp);
  AppendGroup(line, analys, "Kombinationsgrupp", "combination group", 2, m.KombinationsIndex);
  AppendGroup(line, analys, "EjKombinationsgrupp", "non-combination group", 3, m.EjKombinationsIndex);
  return line;
}

AnalyseTimeEstimate EstimateAnalyseTime(double n, bool stepping) {
  double s = n;
  if (!stepping) {
    const double whole = Int(n);
    s = whole * (whole + 1.0) / 2.0;
  }
  const double minutes = Int(s * 1.35 / 6.0) / 10.0;
  const std::string amount = minutes > 1.0 ? CStr(minutes) + CaptionByLanguage(" minuter", " minutes")
                                           : CStr(Int(s * 1.35)) + CaptionByLanguage(" sekunder", " seconds");
  AnalyseTimeEstimate e;
  e.text = stepping ? CaptionByLanguage("Beräknad tid för analys är ", "Estimated time of the analysis: ") + amount
                    : CaptionByLanguage("Beräknad tid för analys (", "Estimated time of the analysis (") + CStr(s) +
                          CaptionByLanguage(" st) är ", " runs): ") + amount;
  constexpr double kMost = std::numeric_limits<Integer>::max();
  e.simulations = static_cast<Integer>(s < 0 ? 0 : (s > kMost ? kMost : Int(s)));
  return e;
}

Integer ReassessPackage(TotalAnalysClass& a) {
  using V = TotalAnalysClass::EntryValue;
  const Integer steps = a.AntalImplementeringar;
  Integer count = 0;
  const auto below = [&a](int i, Single own, Single package) {
    return a.Entry(V::IntRänta, i) < own || a.Entry(V::IntRäntaTot, i) < package;
  };
  for (int i = 1; i <= steps; ++i) {
    if (a.CalcPart(i) != 1) continue;
    if (below(i, a.LägstaLönsamhetInd, a.LägstaLönsamhet)) break;
    ++count;
  }
  if (a.TaVärmeSist == 1) {
    for (int i = 1; i <= steps; ++i) {
      if (a.CalcPart(i) != 2) continue;
      if (below(i, a.LägstaLönsamhetIndVärme, a.LägstaLönsamhetVärme)) break;
      ++count;
      // The whole step moves, its measure with its figures. i and count are package positions,
      // not measure numbers: swapping the measures of those list slots would reorder the user's
      // measure list and leave every moved row's figures under another measure's name.
      if (i != count) MovePackageStep(a, i, count);
    }
  }
  a.AntalImplementeringar = count;
  a.AntalÅtgärderValda = count;
  return count;
}

}  // namespace qn7
