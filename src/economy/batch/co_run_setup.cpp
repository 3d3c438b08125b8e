/*
 * Works on the zone counts and the Bv_BatchFiler table of the BvInput passed in; apart from the
 * loaded flag, no state is kept here between calls. Loops that read the table take their limits
 * from CoRunAreaCount and CoRunTimeCount, which clamp the stored counts to the table's size. The
 * setters write zone definitions into row 0 and column 0, and the checks and status texts read
 * them back from there. A time correction needs the sum found by an earlier CheckCoRunTimes, and a
 * restore needs a copy saved before the edits.
 */
#include "economy/batch/co_run_setup.h"

#include <algorithm>
#include <cmath>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

std::string CoRunSetupText(Integer n) { return popt().Language().Strings(n); }

// The shares' tolerance on a full week.
constexpr double kCoRunWeekTolerance = 0.005;
// An area share of exactly this much in percent marks the files' own areas.
constexpr Single kCoRunWholeArea = 100.0f;
// Stands in for 100 when the set-up is in percent: a zone left at exactly 100 would read as
// file-area mode while its neighbours hold percentages.
constexpr Single kCoRunAlmostWholeArea = 99.0f;

}  // namespace

// Returns a reference to one function-local flag, so callers both set and test the same value
// through this call.
bool& BatchFormLoaded() {
  static bool loaded = false;
  return loaded;
}

// The stored count is a Single, so it is rounded before clamping: 2.6 gives 3 zones, and 0 gives
// 1.
Integer CoRunAreaCount(const BvInput& bv) {
  return static_cast<Integer>(std::clamp<Single>(std::round(bv.Bv_ZonAntalArea), 1, kBatchAreaMax));
}

Integer CoRunTimeCount(const BvInput& bv) {
  return static_cast<Integer>(std::clamp<Single>(std::round(bv.Bv_ZonAntalTime), 1, kBatchTimeMax));
}

// Bringing both sorts to a fraction of the week lets them be mixed: 3.5 days gives 0.5 and 50
// percent gives 0.5, which together fill the week.
Single CoRunTimeFraction(const BatchFileEntry& definition) {
  if (definition.TimeSort == 0) return definition.Time / 7;
  if (definition.TimeSort == 1) return definition.Time / 100;
  return 0;
}

CoRunTimeSum SumCoRunTimes(const BvInput& bv) {
  CoRunTimeSum out;
  const Integer m = CoRunTimeCount(bv);
  for (Integer t = 1; t <= m; ++t) out.sum += CoRunTimeFraction(bv.Bv_BatchFiler(t, 0));
  // A single time zone is not flagged whatever its share. With two zones of 4 and 2 days the sum
  // is 6/7, about 0.857, which misses 1 by more than the tolerance and sets wrong to 1.
  out.wrong = std::abs(out.sum - 1) > kCoRunWeekTolerance && m > 1 ? 1 : 0;
  return out;
}

CoRunAreaMode CoRunAreaModeOf(const BvInput& bv) {
  const BatchFileEntry& zone1 = bv.Bv_BatchFiler(0, 1);
  // The exact comparison works because 100 is representable in a Single and the setters here store
  // that same constant; 99.99 counts as an ordinary percentage.
  if (zone1.AreaSort == 0) return zone1.Area == kCoRunWholeArea ? CoRunAreaMode::FileArea : CoRunAreaMode::Percent;
  if (zone1.AreaSort == 1) return CoRunAreaMode::SquareMetres;
  return CoRunAreaMode::Other;
}

std::optional<std::string> CheckCoRunAreas(const BvInput& bv) {
  const Integer n = CoRunAreaCount(bv);
  // With one area zone neither the file areas nor the total is tested.
  if (n == 1) return std::nullopt;
  const Integer m = CoRunTimeCount(bv);
  const auto& table = bv.Bv_BatchFiler;
  // The file comparison needs at least two time zones, and it concerns only zones that use the
  // files' own areas; zones in percent or m² are skipped. The areas must match exactly, without a
  // tolerance.
  for (Integer a = 1; a <= n && m >= 2; ++a) {
    const BatchFileEntry& zone = table(0, a);
    if (zone.AreaSort != 0 || zone.Area != kCoRunWholeArea) continue;
    for (Integer t = 1; t <= m; ++t)
      if (table(t, a).TotArea != zone.TotArea)
        return CaptionByLanguage("Det är olika stora areor i filerna för olika tidszoner i areazon ",
                                 "The files of the time zones of area zone ") +
               Format(a) + CaptionByLanguage("", " have different areas");
  }
  const Single total = table(0, 0).TotArea;
  if (total < 0.5f) return CoRunTooSmallAreaMessage(total);
  return std::nullopt;
}

void SetCoRunAreaCount(BvInput& bv, Integer count) {
  count = std::clamp<Integer>(count, 1, kBatchAreaMax);
  const BatchFileEntry& zone1 = bv.Bv_BatchFiler(0, 1);
  // The old count is read here to find the first added zone, so Bv_ZonAntalArea may be overwritten
  // only after the loop. Going from 1 to 3 with zone 1 at 60 percent, a zone 2 still holding 100
  // becomes 99, while a zone 3 holding 25 keeps its value. When the count is lowered the loop does
  // not run.
  for (Integer g = CoRunAreaCount(bv) + 1; g <= count; ++g) {
    BatchFileEntry& zone = bv.Bv_BatchFiler(0, g);
    zone.AreaSort = zone1.AreaSort;
    if (zone.AreaSort != 0) continue;
    if (zone1.Area == kCoRunWholeArea)
      zone.Area = kCoRunWholeArea;
    else if (zone.Area == kCoRunWholeArea)
      zone.Area = kCoRunAlmostWholeArea;
  }
  bv.Bv_ZonAntalArea = static_cast<Single>(count);
}

void SetCoRunTimeCount(BvInput& bv, Integer count) {
  bv.Bv_ZonAntalTime = static_cast<Single>(std::clamp<Integer>(count, 1, kBatchTimeMax));
}

CoRunAreaChoice CoRunAreaChoiceOf(const BvInput& bv, Integer zone) {
  const BatchFileEntry& e = bv.Bv_BatchFiler(0, zone);
  if (e.AreaSort == 0 && e.Area == kCoRunWholeArea) return CoRunAreaChoice::FileArea;
  return e.AreaSort == 1 ? CoRunAreaChoice::SquareMetres : CoRunAreaChoice::Percent;
}

// The edited zone is written first and then serves as the pattern for the zones in use. Changing
// zone 1 from 100 to 60 percent leaves it at 60 and turns the others from 100 to 99; storing 100
// in percent sets them all to 100.
void StoreCoRunAreaZone(BvInput& bv, Integer zone, CoRunAreaChoice choice, Single value) {
  BatchFileEntry& k = bv.Bv_BatchFiler(0, zone);
  if (choice == CoRunAreaChoice::FileArea) {
    k.AreaSort = 0;
    k.Area = kCoRunWholeArea;
  } else {
    k.Area = value;
    k.AreaSort = choice == CoRunAreaChoice::Percent ? 0 : 1;
  }
  const Integer n = CoRunAreaCount(bv);
  for (Integer j = 1; j <= n; ++j) {
    BatchFileEntry& e = bv.Bv_BatchFiler(0, j);
    e.AreaSort = k.AreaSort;
    // In m² only the sort is spread; the other zones keep their numbers, which are then read as
    // square metres.
    if (k.AreaSort != 0) continue;
    if (k.Area == kCoRunWholeArea)
      e.Area = kCoRunWholeArea;
    else if (e.Area == kCoRunWholeArea)
      e.Area = kCoRunAlmostWholeArea;
  }
}

std::optional<Single> CoRunShareToHundred(const BvInput& bv, Single typed) {
  Single s = 0;
  const Integer n = CoRunAreaCount(bv);
  for (Integer a = 1; a <= n; ++a) s += bv.Bv_BatchFiler(0, a).Area;
  // The loop has added the edited zone's stored share too, so taking off the typed value leaves
  // the others' sum only if the two are equal. Stored shares of 30, 50 and 10 with 30 typed leave
  // 60, and the result is 40. Others that sum to exactly 100 give 0.
  s -= typed;
  if (s > 100) return std::nullopt;
  return 100 - s;
}

void StoreCoRunTimeZone(BvInput& bv, Integer zone, Integer sort, Single value) {
  BatchFileEntry& e = bv.Bv_BatchFiler(zone, 0);
  e.Time = value;
  e.TimeSort = sort == 1 ? 1 : 0;
}

CoRunTimeCheck CheckCoRunTimes(const BvInput& bv) {
  CoRunTimeCheck check;
  const Integer m = CoRunTimeCount(bv);
  // The default result, with ran false, tells the caller that there was nothing to compare.
  if (m == 1) return check;
  check.ran = true;
  const Integer n = CoRunAreaCount(bv);
  const auto& table = bv.Bv_BatchFiler;
  // Compares the files pairwise within one area zone and stops at the first difference, before the
  // time sum is worked out, so timeSum is still 0 when areaMessage is set.
  for (Integer a = 1; a <= n; ++a)
    for (Integer t = 1; t <= m; ++t)
      for (Integer u = t; u <= m; ++u)
        if (table(t, a).TotArea != table(u, a).TotArea) {
          check.areaMessage = CaptionByLanguage("Olika areor ger fel värde!", "Different areas give a wrong value!");
          return check;
        }
  check.timeSum = SumCoRunTimes(bv).sum;
  if (std::abs(check.timeSum - 1) <= kCoRunWeekTolerance) return check;
  check.correct = true;
  const double S = check.timeSum;
  const std::string days = CoRunSetupText(290);
  // Each caption shows the present share and the share that would fill the week if this zone alone
  // took up the difference. With zones of 4 and 2 days, S is 6/7, so zone 1 is offered 5.0 days
  // and zone 2 is offered 3.0.
  for (Integer t = 1; t <= m; ++t) {
    const BatchFileEntry& e = table(t, 0);
    const auto i = static_cast<std::size_t>(t);
    const std::string head = CoRunSetupText(307) + Format(t) + CoRunSetupText(304);
    if (e.TimeSort == 0) {
      check.captions[i] = head + Format(e.Time, "0") + days + CoRunSetupText(305) +
                          Format(static_cast<double>(e.Time) + 7 * (1 - S), "0.0") + days;
    } else if (e.TimeSort == 1) {
      check.captions[i] = head + Format(e.Time, "0") + "%" + CoRunSetupText(305) +
                          Format(100 * (static_cast<double>(e.Time) / 100 + 1 - S), "0.0") + "%";
    }
    check.shown[i] = true;
  }
  // Index count + 1 stays hidden between the zone buttons and this one. With the maximum of 7 time
  // zones the index is 9, inside the 13 entries.
  const auto leave = static_cast<std::size_t>(m + 2);
  check.captions[leave] = CoRunSetupText(306);
  check.shown[leave] = true;
  return check;
}

// timeSum must be the sum from before the correction. A second call with the same value would add
// the same difference again: 4 days with a sum of 6/7 becomes 5, and repeating it gives 6.
std::optional<Single> CorrectCoRunTime(BvInput& bv, Integer button, double timeSum) {
  if (button < 1 || button > CoRunTimeCount(bv)) return std::nullopt;
  BatchFileEntry& e = bv.Bv_BatchFiler(button, 0);
  if (e.TimeSort == 0)
    e.Time = static_cast<Single>(7 * (static_cast<double>(e.Time) / 7 + 1 - timeSum));
  else if (e.TimeSort == 1)
    e.Time = static_cast<Single>(100 * (static_cast<double>(e.Time) / 100 + 1 - timeSum));
  else
    return std::nullopt;
  return e.Time;
}

CoRunStatus CoRunStatusOf(const BvInput& bv) {
  CoRunStatus s;
  const Integer m = CoRunTimeCount(bv);
  const Integer n = CoRunAreaCount(bv);
  const auto& table = bv.Bv_BatchFiler;
  // Top of the line with 0-based index k; the heading takes the first pitch. The third line is at
  // 120 + 240 * 3 = 840, so a list of three ends at 1140.
  const auto lineTop = [](Integer k) { return kCoRunStatusTop + kCoRunStatusPitch * (k + 1); };
  if (m < 2) {
    // Without a time list the area list moves to the left edge; otherwise it starts at 2760, to
    // the right of the time list.
    s.areaLeft = 120;
    s.timeListEnd = kCoRunStatusTop;
  } else {
    s.areaLeft = 2760;
    s.timeListShown = true;
    s.timeHeading = CaptionByLanguage("Tidszoner, Antal = ", "Time zones, number = ") + Format(m);
    for (Integer t = 1; t <= m; ++t) {
      const BatchFileEntry& e = table(t, 0);
      const std::string head =
          CaptionByLanguage("Tidszon ", "Time zone ") + Format(t) + CaptionByLanguage(" Tid = ", " Time = ") + Format(e.Time);
      if (e.TimeSort == 0) s.timeLines[static_cast<std::size_t>(t - 1)] = head + CaptionByLanguage(" dagar/vecka", " days/week");
      if (e.TimeSort == 1) s.timeLines[static_cast<std::size_t>(t - 1)] = head + " %";
    }
    s.timeListEnd = lineTop(m - 1) + 300;
  }
  if (n > 1) {
    s.areaListShown = true;
    s.areaHeading = CaptionByLanguage("Areazoner, Antal = ", "Area zones, number = ") + Format(n);
    for (Integer a = 1; a <= n; ++a) {
      const BatchFileEntry& e = table(0, a);
      const std::string head = CaptionByLanguage("Areazon ", "Area zone ") + Format(a) + " Area = " + Format(e.Area);
      if (e.AreaSort == 1) s.areaLines[static_cast<std::size_t>(a - 1)] = head + " m²";
      if (e.AreaSort == 0) s.areaLines[static_cast<std::size_t>(a - 1)] = head + " %";
    }
    s.areaListEnd = lineTop(n - 1) + 300;
  }
  for (Integer a = 1; a <= n; ++a) {
    for (Integer t = 1; t <= m; ++t) {
      const std::string zones =
          (m > 1 ? CaptionByLanguage(" Tid=", " Time=") + Format(t) : std::string()) + (n > 1 ? " Area=" + Format(a) : std::string());
      const std::string& file = table(t, a).Filname;
      s.files.push_back(file.empty() ? zones + CaptionByLanguage(std::string(kCoRunNoFileLine), " *  No file chosen!  *")
                                     : zones + CaptionByLanguage(" Fil: ", " File: ") + file);
      // Overwritten for every cell, so after the loops it describes the last time zone of the last
      // area zone, not whether some earlier cell lacks a file.
      s.lastLineHasNoFile = file.empty();
    }
  }
  return s;
}

CoRunSetupCopy SaveCoRunSetup(const BvInput& bv) {
  CoRunSetupCopy copy;
  copy.zonAntalTime = static_cast<Integer>(bv.Bv_ZonAntalTime);
  copy.zonAntalArea = static_cast<Integer>(std::round(bv.Bv_ZonAntalArea));
  CopyStringTable2D(copy.table, bv.Bv_BatchFiler);
  return copy;
}

void RestoreCoRunSetup(BvInput& bv, const CoRunSetupCopy& copy) {
  bv.Bv_ZonAntalTime = static_cast<Single>(copy.zonAntalTime);
  bv.Bv_ZonAntalArea = static_cast<Single>(copy.zonAntalArea);
  // CopyStringTable2D takes the destination first; swapping the arguments would overwrite the
  // saved copy with the edited table.
  CopyStringTable2D(bv.Bv_BatchFiler, copy.table);
}

// Button 0 is cell (1, 1) and button 23 gives t = 23 / 10 + 1 = 3 and a = 23 - 20 + 1 = 4. The
// result is not checked against the counts in use.
CoRunCell CoRunCellOfButton(Integer button) {
  CoRunCell cell;
  cell.t = static_cast<Integer>(button / 10 + 1);
  cell.a = static_cast<Integer>(button - 10 * (cell.t - 1) + 1);
  return cell;
}

// Names only the dimensions that are divided: a plain text for a single cell, one zone number when
// one count is 1, and area before time when both are larger.
std::string CoRunCellDescription(const BvInput& bv, CoRunCell cell) {
  const Integer n = CoRunAreaCount(bv);
  const Integer m = CoRunTimeCount(bv);
  if (n == 1 && m == 1) return CoRunSetupText(291);
  if (n == 1) return CoRunSetupText(292) + Format(cell.t, "0");
  if (m == 1) return CoRunSetupText(293) + Format(cell.a, "0");
  return CoRunSetupText(294) + Format(cell.a, "0") + CoRunSetupText(295) + Format(cell.t, "0");
}

bool CoRunFileMissing(const BvInput& bv) { return FirstCoRunCellWithoutFile(bv).has_value(); }

std::optional<CoRunCell> FirstCoRunCellWithoutFile(const BvInput& bv) {
  const Integer n = CoRunAreaCount(bv);
  const Integer m = CoRunTimeCount(bv);
  // Cells outside the counts are not looked at, so an empty name left there after a count was
  // lowered does not stop the run.
  for (Integer t = 1; t <= m; ++t)
    for (Integer a = 1; a <= n; ++a)
      if (bv.Bv_BatchFiler(t, a).Filname.empty()) return CoRunCell{t, a};
  return std::nullopt;
}

std::string CoRunMissingFileMessage(CoRunCell cell) {
  return CoRunSetupText(308) + Format(cell.t, "0") + CoRunSetupText(309) + Format(cell.a, "0") + CoRunSetupText(310);
}

std::string CoRunTooSmallAreaMessage(Single total) {
  return CaptionByLanguage("För liten totalarea (", "Too small a total area (") + CStr(total) + ")";
}

std::string CoRunHelpButtonText(Integer index) {
  // Indices 0 to 5 map to texts 296 to 301; other values fall back to 302.
  return CoRunSetupText(index >= 0 && index <= 5 ? 296 + index : 302);
}

}  // namespace qn7
