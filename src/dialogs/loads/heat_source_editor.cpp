/*
 * Edits one internal heat source: its switch points over the day and the options, factors and
 * shares that go with them. The points are parallel times and values, where grid row r runs from
 * point r to point r + 1 and carries the value of point r + 1. HeatSourceEditor keeps the source
 * in editHeat_; its setters write there at once, while the number boxes and the grid wait for Ok.
 * Typed texts are converted and checked before they are stored, so a refused entry leaves the
 * source as it was.
 */
#include "dialogs/loads/heat_source_editor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "model/loads/internal_load.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

// Times are kept in hours, 8.5 being 08:30, so this is one second.
constexpr double kSecond = 1.0 / 3600.0;
// A tie resolved near midnight can only move points earlier, so the ordering ends; the bound
// only guards against a cycle the float arithmetic might still find.
constexpr int kMaxOrderPasses = 1 << 20;

// A typed number as a Single; nothing for one beyond its range.
std::optional<Single> TypedSingle(std::string_view text) {
  try {
    const double v = NumValue(text).ToDouble();
    // The range is tested on the double, because converting a value beyond the Single range is
    // undefined in C++. Infinity and NaN are refused here too.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<Single>::max()) return std::nullopt;
    return static_cast<Single>(v);
  } catch (const RuntimeError&) {
    return std::nullopt;
  }
}

double ClockPart(std::string_view part) {
  try {
    return Val(part);
  } catch (const RuntimeError&) {
    // Infinity carries the failure through the sum in Cloc, and the callers' range checks then
    // refuse the time.
    return std::numeric_limits<double>::infinity();
  }
}

// NrOfTimes is a floating-point count; the cast makes it usable as an index bound. Valid points
// are 0 to Points - 1.
int Points(const InternalLoad_OneClass& source) { return static_cast<int>(source.NrOfTimes); }

// Time and value move together, so a value stays with the end time it belongs to.
void SwapPoints(InternalLoad_OneClass& s, int i) {
  std::swap(s.Klockslag(i), s.Klockslag(i + 1));
  std::swap(s.MatrisValue(i), s.MatrisValue(i + 1));
}

}  // namespace

// Rounds each part down and adds seconds from 1 upwards: 8.5 gives "08:30", and 8.5078125 gives
// 30.46875 minutes, then 28.125 seconds, so "08:30:28".
std::string PCloc(double hours) {
  const double h = std::floor(hours);
  const double minutes = (hours - h) * 60;
  const double m = std::floor(minutes);
  const double s = std::floor((minutes - m) * 60);
  std::string text = Format(h, "00") + ":" + Format(m, "00");
  if (s >= 1) text += ":" + Format(s, "00");
  return text;
}

// Each further part counts a sixtieth of the one before: "8:30:36" is 8 + 30/60 + 36/3600 = 8.51.
// Text without a colon is a single part and is read as plain hours. More than three parts give 0.
double Cloc(std::string_view text) {
  std::vector<std::string_view> parts;
  for (std::size_t from = 0;;) {
    const std::size_t colon = text.find(':', from);
    // The parts are views into text, so they are valid only while the caller's string lives.
    parts.push_back(text.substr(from, colon == std::string_view::npos ? std::string_view::npos : colon - from));
    if (colon == std::string_view::npos) break;
    from = colon + 1;
  }
  if (parts.size() > 3) return 0;
  double hours = 0;
  double unit = 1;
  for (std::string_view part : parts) {
    hours += ClockPart(part) / unit;
    unit *= 60;
  }
  return hours;
}

SwitchPointRows DrwClock(const InternalLoad_OneClass& source) {
  SwitchPointRows rows;
  // Starts at 1 because a row needs a point on either side: 4 points give 3 rows.
  for (int i = 1; i < Points(source); ++i) {
    rows.start.push_back(PCloc(source.Klockslag(i - 1)));
    rows.end.push_back(PCloc(source.Klockslag(i)));
    rows.value.push_back(CStr(source.MatrisValue(i)));
  }
  return rows;
}

// The last row's end is the closing point of the day and stays fixed. With 4 points, rows 0 and 1
// are editable and row 2 is not. RemoveSwitchPoint uses the same rule.
bool EndTimeEditable(const InternalLoad_OneClass& source, int row) { return row >= 0 && row < Points(source) - 2; }

bool StoreEndTime(InternalLoad_OneClass& source, int row, std::string_view text) {
  const double t = Cloc(text);
  // The negated form refuses NaN as well as times outside 0 to 24.
  if (!(t >= 0 && t <= 24) || !EndTimeEditable(source, row)) {
    Beep();
    return false;
  }
  source.Klockslag(row + 1) = static_cast<Single>(t);
  // The new time may pass its neighbours. With times 0, 8, 17, 24, typing 18 in row 0 gives 0, 18,
  // 17, 24, which is sorted to 0, 17, 18, 24 with the values following. The caller's row may then
  // name another period.
  OrderSwitchPoints(source);
  return true;
}

bool StoreRowValue(InternalLoad_OneClass& source, int row, std::string_view text) {
  const std::optional<Single> v = TypedSingle(text);
  // Unlike the end time, the value of the last row can be changed, so the limit is one row further
  // than in EndTimeEditable.
  if (!v || row < 0 || row + 1 >= Points(source)) {
    Beep();
    return false;
  }
  source.MatrisValue(row + 1) = *v;
  return true;
}

// A tie moves the follower a second later while that stays before midnight; otherwise the
// earlier point goes a second back, so that points added at 24:00 spread out before the day's
// end instead of trading places for ever.
void OrderSwitchPoints(InternalLoad_OneClass& s) {
  // The first pair compared is points 1 and 2, so point 0, the start of the day, is neither
  // compared nor moved.
  const int last = Points(s) - 1;
  for (int pass = 0; pass < kMaxOrderPasses; ++pass) {
    bool changed = false;
    // A pass stops at its first change and the next starts from the beginning, because a moved
    // point may now clash with the one before it.
    for (int i = 1; i < last && !changed; ++i) {
      const Single a = s.Klockslag(i), b = s.Klockslag(i + 1);
      if (a > b) {
        SwapPoints(s, i);
        changed = true;
      } else if (a == b) {
        const Single later = static_cast<Single>(b + kSecond);
        // Two points at 8:00 become 8:00:00 and 8:00:01. Two at 24 become 23:59:59 and 24, which
        // keeps the closing point at the end of the day.
        if (b != 24 && later < 24)
          s.Klockslag(i + 1) = later;
        else
          s.Klockslag(i) = static_cast<Single>(b - kSecond);
        changed = true;
      }
    }
    if (!changed) return;
  }
}

// The old closing point becomes the end of an ordinary row and a new closing point follows it:
// times 0, 8, 24 become 0, 8, 24, 24. The tie remains until OrderSwitchPoints next runs.
bool AddSwitchPoint(InternalLoad_OneClass& source) {
  if (Points(source) >= kHeatSourcePointLimit) return false;
  source.NrOfTimes = source.NrOfTimes + 1;
  const int n = Points(source);
  source.Klockslag(n - 1) = 24;
  source.Klockslag(n) = 24;
  return true;
}

// Drops the end point of the row together with its value, so the following row's period begins
// earlier. With times 0, 8, 17, 24, removing row 0 leaves 0, 17, 24, and the first row now carries
// the value that held from 8 to 17. The last row is refused, which keeps the closing point.
bool RemoveSwitchPoint(InternalLoad_OneClass& source, int row) {
  const int n = Points(source);
  if (!EndTimeEditable(source, row)) return false;
  for (int i = row + 1; i < n - 1; ++i) {
    source.Klockslag(i) = source.Klockslag(i + 1);
    source.MatrisValue(i) = source.MatrisValue(i + 1);
  }
  source.NrOfTimes = source.NrOfTimes - 1;
  return true;
}

// Replaces the whole schedule from the grid's texts. Row r becomes point r + 1 and point 0 is left
// alone, so 3 rows make 4 points.
bool WriteBackSwitchPoints(InternalLoad_OneClass& source, const std::vector<std::string>& endTimes,
                           const std::vector<std::string>& values) {
  const std::size_t rows = endTimes.size();
  if (values.size() != rows || rows + 1 > static_cast<std::size_t>(kHeatSourcePointLimit)) return false;
  // Everything is converted into these buffers first; a bad text in a late row returns before the
  // source is touched.
  std::vector<Single> times(rows), levels(rows);
  for (std::size_t r = 0; r < rows; ++r) {
    const double t = Cloc(endTimes[r]);
    const std::optional<Single> v = TypedSingle(values[r]);
    if (!std::isfinite(t) || std::fabs(t) > std::numeric_limits<Single>::max() || !v) return false;
    times[r] = static_cast<Single>(t);
    levels[r] = *v;
  }
  source.NrOfTimes = static_cast<Single>(rows + 1);
  for (std::size_t r = 0; r < rows; ++r) {
    source.Klockslag(static_cast<int>(r) + 1) = times[r];
    source.MatrisValue(static_cast<int>(r) + 1) = levels[r];
  }
  return true;
}

// ---- The editor -----------------------------------------------------------------------------------

HeatSourceEditor::HeatSourceEditor(InternalLoad_All_Class* list, HeatSourceEditorOpening opening)
    : list_(list), opening_(std::move(opening)) {
  editHeat_ = list_ != nullptr ? list_->TempHeat() : nullptr;
  // With no list, or no source from it, the editor works on a source of its own, so editHeat_ is
  // not null in the other methods.
  if (!editHeat_) editHeat_ = std::make_shared<InternalLoad_OneClass>();
  if (list_ != nullptr) chosenSource_ = list_->TempHeatsActiveNr;
}

HeatSourceEditorView HeatSourceEditor::View() const {
  HeatSourceEditorView v;
  const InternalLoad_OneClass& e = *editHeat_;
  if (list_ != nullptr) {
    v.ThisMeny = opening_.heading;
    v.valueModeShown[1] = list_->Weekpart == 1;
    v.valueModeShown[2] = list_->YearPart == 1;
    v.valueModeShown[3] = list_->TempHeatsNr > 1;
    v.sourcesShown = list_->TempHeatsNr > 1;
    v.valueModeShown[4] = list_->NrOfZone > 1;
    for (int k = 1; k <= list_->TempHeatsNr; ++k) v.sources.push_back(CaptionByLanguage("Inmatning nr ", "Input no. ") + std::to_string(k));
    v.sourceChoices = v.sources;
    for (int z = 1; z <= list_->NrOfZone; ++z) v.zones.push_back(CaptionByLanguage("Zon ", "Zone ") + std::to_string(z));
    v.sourceIndex = v.sourcesShown ? chosenSource_ : -1;
    v.removeShown = v.sourcesShown;
  } else {
    v.ThisMeny = CaptionByLanguage("Värden uttryckt i kWh/m2", "Values expressed in kWh/m2");
  }
  v.valueModeShown[0] = true;
  // The kind the source is edited for: a source added here has no kind of its own yet.
  v.valueModeShown[5] = opening_.EnergyType == 1 || opening_.EnergyType == 4;
  v.valueMode = e.Option_Simple;
  v.indataShown = e.Option_Simple == 0;
  // The choice needs both the mode and its being offered: a source left in mode 3 shows no choice
  // once it is the only one.
  v.sourceChoiceShown = e.Option_Simple == 3 && v.valueModeShown[3];
  v.zoneChoiceShown = e.Option_Simple == 4 && v.valueModeShown[4];
  v.shareShown = e.Option_Simple == 5;
  v.zoneIndex = v.zones.empty() ? -1 : e.ZonCombo;
  // -1 selects nothing, since a stored index has no entry to point at in an empty list.
  v.sourceChoiceIndex = v.sourceChoices.empty() ? -1 : e.NrSourcesComboSource;
  v.timeMode = e.Option_Type;
  v.ownTimes = e.Option_Type == 1;
  for (int k = 0; k < kHeatSourceOptions; ++k) v.options[static_cast<std::size_t>(k)] = e.Options(k) != 0;
  v.energyFactorsShown = v.options[0];
  v.powerFactorsShown = v.options[1];
  v.Sort = v.options[2] ? CaptionByLanguage("Värden uttryckt i antal personer i hela zonen", "Values expressed as the number of persons in the whole zone")
                      : CaptionByLanguage("Värden uttryckt i W/m²", "Values expressed in W/m²");
  v.personHeatShown = v.options[2];
  v.indoorParameterShown = v.options[3];
  v.outdoorParameterShown = v.options[4];
  v.summerShown = v.options[5];
  return v;
}

HeatSourceBoxTexts HeatSourceEditor::BoxTexts() const {
  const InternalLoad_OneClass& e = *editHeat_;
  HeatSourceBoxTexts t;
  t.AndelBrukarEl = CStr(e.AndelBrukarEl);
  for (int k = 0; k < 2; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // The source's pairs are indexed from 1 and the text arrays from 0.
    t.Power_Average[i] = CStr(e.Power_Average(k + 1));
    t.Sammanlagring_Energy[i] = CStr(e.Sammanlagring_Energy(k + 1));
    t.Sammanlagring_Power[i] = CStr(e.Sammanlagring_Power(k + 1));
  }
  t.PersonAntal = CStr(e.PersonAntal);
  t.Andelsomvärmzon = CStr(e.Andelsomvärmzon);
  return t;
}

void HeatSourceEditor::AddHeats() {
  if (list_ == nullptr) return;
  list_->AddTempHeats();
  ChooseSource(list_->TempHeatsNr - 1);
}

void HeatSourceEditor::Remove(int selected) {
  if (list_ == nullptr || selected < 0 || selected >= list_->TempHeatsNr) return;
  list_->SubTempHeats(selected);
  // The last remaining source becomes the active one, and 0 is passed when one or none is left.
  ChooseSource(list_->TempHeatsNr > 1 ? list_->TempHeatsNr - 1 : 0);
}

void HeatSourceEditor::ChooseSource(int index) {
  // The upper bound is at least 1, so index 0 is accepted even for an empty list, as Remove needs.
  if (list_ == nullptr || index < 0 || index >= std::max<int>(list_->TempHeatsNr, 1)) return;
  // Set before TempHeat is called, which takes no index and goes by the list's active number.
  list_->TempHeatsActiveNr = static_cast<Integer>(index);
  chosenSource_ = index;
  // Replaced only by a real source, which keeps editHeat_ from becoming null.
  if (auto item = list_->TempHeat()) editHeat_ = std::move(item);
}

void HeatSourceEditor::SetValueMode(int mode) {
  if (mode >= 0 && mode < kHeatSourceValueModes) editHeat_->Option_Simple = static_cast<Integer>(mode);
}

void HeatSourceEditor::SetTimeMode(int mode) {
  if (mode == 0 || mode == 1) editHeat_->Option_Type = static_cast<Integer>(mode);
}

void HeatSourceEditor::SetOption(int k, bool checked) {
  if (k >= 0 && k < kHeatSourceOptions) editHeat_->Options(k) = checked ? 1 : 0;
}

void HeatSourceEditor::SetZoneChoice(int index) { editHeat_->ZonCombo = static_cast<Integer>(index); }

void HeatSourceEditor::SetSourceChoice(int index) { editHeat_->NrSourcesComboSource = static_cast<Integer>(index); }

bool HeatSourceEditor::Ok(const HeatSourceTypedValues& typed) {
  // Every number is read before anything is stored.
  const auto share = TypedSingle(typed.AndelBrukarEl);
  const auto persons = TypedSingle(typed.PersonAntal);
  const auto heating = TypedSingle(typed.Andelsomvärmzon);
  std::array<std::optional<Single>, 2> power, energyFactor, powerFactor;
  // These test whether a number was read, not its value, so a typed 0 is accepted.
  bool read = share && persons && heating;
  for (std::size_t k = 0; k < 2; ++k) {
    power[k] = TypedSingle(typed.Power_Average[k]);
    energyFactor[k] = TypedSingle(typed.Sammanlagring_Energy[k]);
    powerFactor[k] = TypedSingle(typed.Sammanlagring_Power[k]);
    read = read && power[k] && energyFactor[k] && powerFactor[k];
  }
  if (!read) {
    Beep();
    return false;
  }
  // A trial run on a scratch source. Whether WriteBackSwitchPoints succeeds depends on the texts
  // alone, so once it passes here the call on the real source succeeds too, and the fields stored
  // before that call are not left without their schedule.
  InternalLoad_OneClass trial;
  trial.NrOfTimes = editHeat_->NrOfTimes;
  if (!WriteBackSwitchPoints(trial, typed.endTimes, typed.values)) {
    Beep();
    return false;
  }

  InternalLoad_OneClass& e = *editHeat_;
  e.AndelBrukarEl = *share;
  e.ZonCombo = static_cast<Integer>(typed.zoneIndex);
  for (int k = 0; k < 2; ++k) {
    const auto i = static_cast<std::size_t>(k);
    e.Power_Average(k + 1) = *power[i];
    e.Sammanlagring_Energy(k + 1) = *energyFactor[i];
    e.Sammanlagring_Power(k + 1) = *powerFactor[i];
  }
  WriteBackSwitchPoints(e, typed.endTimes, typed.values);
  e.PersonAntal = *persons;
  e.Andelsomvärmzon = *heating;
  return true;
}

}  // namespace qn7
