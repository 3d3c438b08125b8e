/*
 * Reads three TAB-separated reference libraries (Ashrae, Energy and AverageYear) into slots of
 * records, and computes the factors that bring a year's mean temperature to a target. Each loader
 * opens its file through LoadLibrary, whose reader builds all records aside and hands them to
 * Commit only after the last line, so a damaged file leaves the library as it was. The factors are
 * a separate path: CreateTempFactor_AverageYear collects hours from the run tables, and
 * ComputeAverageYearFactors shapes them with the weights of AverageYearWeights.
 */
#include "model/climate/climate_lib_class.h"

#include <cmath>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "common/app_state.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/climate/open_file_at_near.h"
#include "model/climate/startup_status.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr const char* kSource = "ClimateLibClass";
constexpr Integer kReadingLibrariesText = 1438;
constexpr Integer kEnergyLibraryText = 1429;

[[noreturn]] void Malformed(Err number, const std::string& why) {
  throw RuntimeError(static_cast<int>(number), ErrorText(static_cast<int>(number)) + ": " + why, kSource);
}

// The same error with the file and line in front of its text, so the user can find the damage.
[[noreturn]] void Located(const RuntimeError& e, const std::string& fileName, Long line) {
  throw RuntimeError(e.Number(), fileName + ", line " + std::to_string(line) + ": " + e.Description(),
                     e.Source().empty() ? std::string(kSource) : e.Source());
}

// The positions (0-based bytes) of every TAB of a line.
std::vector<std::size_t> TabPositions(std::string_view line) {
  std::vector<std::size_t> tabs;
  // The search resumes one byte after the last hit, so two TABs in a row give two positions, with
  // an empty field between them.
  for (std::size_t p = line.find('\t'); p != std::string_view::npos; p = line.find('\t', p + 1)) tabs.push_back(p);
  return tabs;
}

std::string_view Between(std::string_view line, std::size_t tabBefore, std::size_t tabAfter) {
  return line.substr(tabBefore + 1, tabAfter - tabBefore - 1);
}

// A number field of the average-year file: a comma reads as the decimal point.
double PointNumber(std::string field) {
  // Val stops at a comma, so "12,5" would read as 12 without this.
  for (char& c : field)
    if (c == ',') c = '.';
  return Val(field);
}

Long CheckedPosition(Long position) {
  // Positions are handed back as 16-bit Integers; a larger one would be cut to a wrong value by
  // the cast, so it raises an overflow instead.
  if (position > 32767) Raise(Err::Overflow);
  return position;
}

// Where a reader's fresh records start from: a copy of the record already in the slot (a
// re-read overwrites only what the line fills), or a new one.
template <class T>
std::unique_ptr<T> Fresh(const std::unique_ptr<T>& slot) {
  return slot ? std::make_unique<T>(*slot) : std::make_unique<T>();
}

// Puts the records read into their slots (first slot `first`), keeping the slot objects that
// exist, so references to them stay valid.
template <class T, std::size_t N>
void Commit(std::array<std::unique_ptr<T>, N>& slots, std::vector<std::unique_ptr<T>>& fresh, std::size_t first) {
  // Slots beyond the records read keep what an earlier, longer file put there, so the count set by
  // the caller tells how many are current. The caller must also have made sure that first plus the
  // number of records fits the array.
  for (std::size_t n = 0; n < fresh.size(); ++n) {
    std::unique_ptr<T>& slot = slots[first + n];
    if (slot) {
      *slot = std::move(*fresh[n]);
    } else {
      slot = std::move(fresh[n]);
    }
  }
}

void CheckSlot(int i) {
  if (i < 0 || i >= ClimateLibClass::kSlots) Raise(Err::SubscriptOutOfRange);
}

}  // namespace

// ---- ASHRAE record ---------------------------------------------------------------------------

Variant ClimateRefAshraeClass::Data(int i) const {
  // An index outside the record gives -1 rather than an error, unlike the slot lookups of the
  // library.
  if (i < 0 || i > kMaxValue) return Variant(Integer{-1});
  return data_[static_cast<std::size_t>(i)];
}

Variant ClimateRefAshraeClass::LoadFromFile(int fileNumber) {
  LoadFromLine(LineInput(fileNumber));
  return Variant();
}

// The number before the first TAB chooses the kind of row: 1 sets only Land, 2 fills the station,
// and any other leaves the record as it was. ReadAshrae stores a record for all of them, so a
// slot's index is the line number less one.
void ClimateRefAshraeClass::LoadFromLine(const std::string& line) {
  const std::vector<std::size_t> tabs = TabPositions(line);
  if (tabs.empty()) Malformed(Err::InvalidCall, "the line has no TAB");
  const Integer type = CInt(Val(std::string_view(line).substr(0, tabs[0])));
  if (type != 1 && type != 2) return;
  if (tabs.size() < 2)
    Malformed(Err::InvalidCall, type == 1 ? "no TAB after the region name" : "no TAB after the station name");

  if (type == 1) {
    Land = std::string(Between(line, tabs[0], tabs[1]));
    return;
  }

  Name = std::string(Between(line, tabs[0], tabs[1]));
  // The first column read is the name itself, so value 2 is the first column after it.
  const std::size_t values = tabs.size();  // values 1 .. tabs.size()
  if (values > static_cast<std::size_t>(kMaxValue))
    Malformed(Err::SubscriptOutOfRange, "more than 49 numbers after the station name");
  // Numbering starts at the name, whose Val lands in value 1. In "2", "Lund", "77", "55.7" there
  // are three TABs: value 1 comes from "Lund", value 2 is 77, and value 3, which has no TAB after
  // it, is 55.7 and is stored by the line below the loop.
  for (std::size_t k = 1; k < values; ++k) data_[k] = Variant(Val(Between(line, tabs[k - 1], tabs[k])));
  data_[values] = Variant(Val(std::string_view(line).substr(tabs.back() + 1)));

  // A row with fewer columns leaves the later values as the record held them, and these members
  // then take those.
  WMO = CLng(data_[2]);
  Latitud = CSng(data_[3]);
  Longitud = CSng(data_[4]);
  Elevation = CSng(data_[5]);
  STdP = CSng(data_[6]);
  Dates = CSng(data_[7]);
}

// ---- Energy record ---------------------------------------------------------------------------

Variant ClimateRefEnergyClass::Data(int i) const {
  if (i < 0 || i > kMaxValue) return Variant(Integer{-1});
  return Variant(data_[static_cast<std::size_t>(i)]);
}

// `start` is the position before the first field and `tab` that of the TAB ending it, counted from
// 1. "Lund", "5", "", "7" with start 0 and tab 5 gives the name "Lund" and the values 0, 5, -999
// and 7, the first being Val of the name. On return `start` is the last TAB and `tab` is 0.
Integer ClimateRefEnergyClass::LoadFromFile(const std::string& line, Integer& start, Integer& tab) {
  static constexpr std::string_view kTab = "\t";
  Long a = start;
  Long b = tab;
  // InStr gives 0 for a line without a TAB, which is caught here before Left is asked for a
  // negative length.
  if (b <= a) Malformed(Err::InvalidCall, "the line has no TAB");
  Name = Left(line, b - 1);

  int k = 1;
  auto store = [&](Single value) {
    if (k > kMaxValue) Malformed(Err::SubscriptOutOfRange, "more than 20 columns");
    data_[static_cast<std::size_t>(k)] = value;
  };
  do {
    const std::string text = Mid(line, a + 1, b - a - 1);
    // An empty field between two TABs is marked -999 to set it apart from a written 0; the last
    // field, stored after the loop, has no such mark and reads as 0 when empty.
    store(text.empty() ? -999.0f : CSng(Val(text)));
    a = b;
    b = CheckedPosition(InStr(a + 1, line, kTab));
    ++k;
  } while (b != 0);
  store(CSng(Val(Mid(line, a + 1))));

  start = static_cast<Integer>(CheckedPosition(a));
  tab = static_cast<Integer>(b);
  return 1;
}

// ---- Average-year record ---------------------------------------------------------------------

Variant ClimateRefAverageYearClass::Data(int i) const {
  if (i < 0 || i > kMaxValue) return Variant(Integer{-1});
  return data_[static_cast<std::size_t>(i)];
}

Variant ClimateRefAverageYearClass::LoadFromFile(int fileNumber, Long* linesRead) {
  std::string line;
  do {
    // Counted before the read, so that when the read fails the error names the line it failed on.
    // Skipped comment lines are counted too.
    if (linesRead) ++*linesRead;
    line = Trim(LineInput(fileNumber));
  } while (!line.empty() && line.front() == '\'');
  LoadFromLine(line);
  return Variant();
}

void ClimateRefAverageYearClass::LoadFromLine(const std::string& line) {
  const std::vector<std::size_t> tabs = TabPositions(line);
  // A line has one field more than it has TABs, and the fields go to indexes 0 up to kMaxValue, so
  // as many TABs as kMaxValue still fit.
  if (tabs.size() > static_cast<std::size_t>(kMaxValue)) Malformed(Err::SubscriptOutOfRange, "more than 51 fields");

  std::vector<std::string> fields;
  fields.reserve(tabs.size() + 1);
  std::size_t from = 0;
  for (std::size_t t : tabs) {
    fields.emplace_back(line, from, t - from);
    from = t + 1;
  }
  fields.emplace_back(line, from);
  // Data() gives these fields as the text in the file. Fields the line does not have keep their
  // earlier text here, whereas the named members below become empty or 0.
  for (std::size_t k = 0; k < fields.size(); ++k) data_[k] = Variant(fields[k]);

  auto text = [&](std::size_t k) { return k < fields.size() ? fields[k] : std::string(); };
  auto number = [&](std::size_t k) { return k < fields.size() ? PointNumber(fields[k]) : 0.0; };
  Name = text(0);
  NameSec = text(1);
  WMO = CLng(number(2));
  Latitud = CSng(number(3));
  Longitud = CSng(number(4));
  Elevation = CSng(number(5));
  n1 = CSng(number(6));
  n2 = CSng(number(7));
  // n2 is preferred, and n1 stands in only when n2 carries the missing mark.
  N = n2 == kMissing ? n1 : n2;
}

// ---- Library ---------------------------------------------------------------------------------

ClimateLibClass::ClimateLibClass() = default;
ClimateLibClass::~ClimateLibClass() = default;

ClimateRefAshraeClass& ClimateLibClass::Ashrae(int i) {
  CheckSlot(i);
  const auto& slot = ashrae_[static_cast<std::size_t>(i)];
  // All empty slots share this one default record, so a caller that writes through the reference
  // changes what every empty slot shows.
  return slot ? *slot : defaultAshrae_;
}

ClimateRefEnergyClass& ClimateLibClass::Energy(int i) {
  CheckSlot(i);
  const auto& slot = energy_[static_cast<std::size_t>(i)];
  return slot ? *slot : defaultEnergy_;
}

ClimateRefAverageYearClass& ClimateLibClass::AverageYear(int i) {
  CheckSlot(i);
  const auto& slot = averageYear_[static_cast<std::size_t>(i)];
  return slot ? *slot : defaultAverageYear_;
}

void ClimateLibClass::ReadAshrae(int fileNumber, const std::string& fileName) {
  std::vector<std::unique_ptr<ClimateRefAshraeClass>> fresh;
  Long line = 0;
  try {
    do {
      ++line;
      // Tested before the line is read, because the next statement uses the count as a slot index.
      if (fresh.size() >= kSlots) Malformed(Err::SubscriptOutOfRange, "more than 1000 lines");
      std::unique_ptr<ClimateRefAshraeClass> record = Fresh(ashrae_[fresh.size()]);
      record->LoadFromFile(fileNumber);
      fresh.push_back(std::move(record));
    } while (!Eof(fileNumber));
  } catch (const RuntimeError& e) {
    Located(e, fileName, line);
  }
  Commit(ashrae_, fresh, 0);
  AshraeNr = static_cast<Integer>(fresh.size());
}

void ClimateLibClass::ReadEnergy(int fileNumber, const std::string& fileName) {
  std::vector<std::unique_ptr<ClimateRefEnergyClass>> fresh;
  Long line = 0;
  try {
    if (Eof(fileNumber)) {
      line = 1;
      Raise(Err::InputPastEndOfFile);  // an empty file
    }
    while (!Eof(fileNumber)) {
      ++line;
      const std::string text = LineInput(fileNumber);
      // Comment lines and lines under three characters take no slot, but they have been counted,
      // so line numbers in errors stay right.
      if (Left(text, 1) == "'" || Len(text) < 3) continue;
      // Stations start at slot 1 and slot 0 is left alone, so 999 stations fit and EnergyNr is
      // also the index of the last one.
      const std::size_t slot = fresh.size() + 1;
      if (slot >= kSlots) Malformed(Err::SubscriptOutOfRange, "more than 999 stations");
      std::unique_ptr<ClimateRefEnergyClass> record = Fresh(energy_[slot]);
      Integer start = 0;
      Integer tab = static_cast<Integer>(CheckedPosition(InStr(text, "\t")));
      record->LoadFromFile(text, start, tab);
      fresh.push_back(std::move(record));
    }
  } catch (const RuntimeError& e) {
    Located(e, fileName, line);
  }
  Commit(energy_, fresh, 1);
  EnergyNr = static_cast<Integer>(fresh.size());
}

void ClimateLibClass::ReadAverageYear(int fileNumber, const std::string& fileName) {
  std::vector<std::unique_ptr<ClimateRefAverageYearClass>> fresh;
  Long line = 0;
  try {
    do {
      if (fresh.size() >= kSlots) {
        ++line;
        Malformed(Err::SubscriptOutOfRange, "more than 1000 sites");
      }
      std::unique_ptr<ClimateRefAverageYearClass> record = Fresh(averageYear_[fresh.size()]);
      // One record may use several lines, as comment lines before it are skipped, so the record
      // itself advances the line count.
      record->LoadFromFile(fileNumber, &line);
      fresh.push_back(std::move(record));
    } while (!Eof(fileNumber));
  } catch (const RuntimeError& e) {
    Located(e, fileName, line);
  }
  Commit(averageYear_, fresh, 0);
  AverageYearNr = static_cast<Integer>(fresh.size());
}

namespace {

// The frame the three loaders share: default file name, open through the data-file finder,
// the start-up step, the read, close.
Integer LoadLibrary(const char* kind, AdressSpec& entry, const char* defaultName, Integer descriptionText,
                    const std::function<void(int, const std::string&)>& read) {
  // `entry` refers to the program settings, so the default name stays there after the load.
  if (entry.FileName.empty()) entry.FileName = defaultName;
  const std::string fileName = entry.FileName;
  ProgramSettings& settings = popt();
  std::string description = settings.Language().Strings(descriptionText);
  Integer fileNumber = 0;
  // A file that could not be opened is reported by the result 0; a file that is open but damaged
  // leaves through the exception instead.
  if (OpenFileAtNear(fileNumber, kind, "input", description) != 1) return 0;
  try {
    if (appState().RunMode == 0) ShowStartupStatus(settings.Language().Strings(kReadingLibrariesText));
    read(fileNumber, fileName);
  } catch (...) {
    // Without this close a failed read would leave the file number open, as the exception passes
    // over the normal close.
    Close(fileNumber);
    throw;
  }
  Close(fileNumber);
  return 1;
}

}  // namespace

Integer ClimateLibClass::LoadAshraeFromFile() {
  return LoadLibrary("Ashrae", popt().Adress().Ashrae(), "Ashrae_SW.QNI", kReadingLibrariesText,
                     [this](int fn, const std::string& name) { ReadAshrae(fn, name); });
}

Integer ClimateLibClass::LoadEnergyFromFile() {
  return LoadLibrary("Energy", popt().Adress().Energy(), "Energy_SW.QNI", kEnergyLibraryText,
                     [this](int fn, const std::string& name) { ReadEnergy(fn, name); });
}

Integer ClimateLibClass::LoadAverageYearFromFile() {
  return LoadLibrary("AverageYear", popt().Adress().AverageYear(), "AverageYear_SW.QNI", kReadingLibrariesText,
                     [this](int fn, const std::string& name) { ReadAverageYear(fn, name); });
}

// ---- Average-year temperature factors --------------------------------------------------------

void AverageYearWeights(Single target, std::array<Single, kClassCount>& weights) {
  // Classes are half degrees, so the window runs 40 classes either side of twice the target and
  // one sine wave spans its 80 steps. For target 7.5 it covers classes -25 to 55: the weight is
  // about 1 at class -5, about 0 at class 15 and about -1 at class 35.
  constexpr float kHalfWindow = 40.0f;  // classes on each side of the target (20 degC)
  constexpr float kSteps = 80.0f;
  constexpr float kTurn = 6.28f;

  // Comparisons with a NaN are false, so the loop would stop at once and return zero weights as if
  // they were a result.
  if (!std::isfinite(target)) Raise(Err::SubscriptOutOfRange);
  const float lo = 2.0f * target - kHalfWindow;
  const float hi = 2.0f * target + kHalfWindow;
  // Positive in the colder half of the window, negative in the warmer half. With a target between
  // half degrees two points meet in each even class and the odd classes keep 0.
  std::array<Single, kClassCount> w{};
  for (int k = 0;; ++k) {
    const float point = lo + static_cast<float>(k);
    if (!(point <= hi)) break;
    // Halves round to the even class in the default rounding mode. For target 7.25 the points
    // start at -25.5, -24.5 and -23.5 and go to classes -26, -24 and -24; the later point replaces
    // the earlier one, they are not added.
    const float nearest = std::nearbyint(point);
    // Compared while still a float, before the value is turned into an array index.
    if (nearest < static_cast<float>(kClassMin) || nearest > static_cast<float>(kClassMax))
      Raise(Err::SubscriptOutOfRange);
    w[static_cast<std::size_t>(static_cast<int>(nearest) - kClassMin)] =
        std::sin(static_cast<float>(k) * kTurn / kSteps);
  }
  // Assigned only after the whole window has passed, so an error leaves the caller's array
  // unchanged.
  weights = w;
}

void ComputeAverageYearFactors(Single target, const AverageYearHours& hours, AverageYearFactorTable& factors) {
  constexpr float kTolerance = 0.00001f;
  // Ten and fourteen hours a day over 365 days, for the day part and the night part; the sums are
  // divided by these rather than by the hours found in the tables.
  constexpr float kYearHours[2] = {3650.0f, 5110.0f};

  // First the weights: a window outside the class range fails before any factor is written.
  std::array<Single, kClassCount> weight{};
  AverageYearWeights(target, weight);

  for (int d = 0; d < 2; ++d) {
    float s1 = 0.0f, s2 = 0.0f, s3 = 0.0f, s4 = 0.0f;
    for (int i = 0; i < kClassCount; ++i) {
      const float t = static_cast<float>(i + kClassMin);
      const float h = hours.effective[static_cast<std::size_t>(d)][static_cast<std::size_t>(i)];
      const float c = static_cast<float>(hours.climate[static_cast<std::size_t>(d)][static_cast<std::size_t>(i)]);
      // Full-strength factor of the class: above 1 on the cold side of the target and below 1 on
      // the warm side. It serves to measure how far the weights move the mean.
      const float w = 1.0f + weight[static_cast<std::size_t>(i)];
      s1 += t * h;
      s2 += t * h * w;
      s3 += t * c;
      s4 += t * c * w;
    }
    // The sums are in half-degree classes, so after the division by the hours a further division
    // by 2 gives degrees, in which the target is also given.
    s1 = s1 / kYearHours[d] / 2.0f;
    s2 = s2 / kYearHours[d] / 2.0f;
    s3 = s3 / kYearHours[d] / 2.0f;
    s4 = s4 / kYearHours[d] / 2.0f;

    // The weighted mean is linear in the scale, so this scale gives the day part the mean target.
    auto fill = [&](int j, float plain, float weighted) {
      // When the weights do not move the mean, for instance because the part has no hours, the
      // division below would be by nearly zero; factors of 1 leave the temperatures as they are.
      if (std::fabs(plain - weighted) < kTolerance) {
        for (int i = 0; i < kClassCount; ++i) factors.cells[j][i] = 1.0f;
        return;
      }
      // A scale a moves the mean from plain to plain + a * (weighted - plain). With plain 8,
      // weighted 6 and target 7, a is 1 / 2 and the mean becomes 8 - 1 = 7. Nothing limits a, so
      // it grows large when the weights have little effect and the target is far off.
      const float a = (plain - target) / (plain - weighted);
      for (int i = 0; i < kClassCount; ++i) factors.cells[j][i] = 1.0f + a * weight[static_cast<std::size_t>(i)];
    };
    // Rows 0 and 1 hold the factors from the effective hours for the two day parts, rows 2 and 3
    // those from the climate hours.
    fill(d, s1, s2);
    fill(d + 2, s3, s4);
  }
}

void ClimateLibClass::CreateTempFactor_AverageYear() {
  RunTables& state = runTables();
  AverageYearHours hours;
  // The run tables count the day parts from 1 and the temperature classes from kClassMin, while
  // the arrays of `hours` count both from 0.
  for (int d = 1; d <= 2; ++d) {
    for (int t = kClassMin; t <= kClassMax; ++t) {
      const auto i = static_cast<std::size_t>(t - kClassMin);
      hours.effective[static_cast<std::size_t>(d - 1)][i] = state.Kv_EffectiveHours.at(d, t);
      hours.climate[static_cast<std::size_t>(d - 1)][i] = state.Kv_ClimateHours.at(d, 1, t);
    }
  }
  // The factors go straight into the run tables, so both hour tables must be filled before this
  // method is called.
  ComputeAverageYearFactors(Bv().bv_Korr_officiell_value, hours, state.Kv_AverageYearFactor);
}

}  // namespace qn7
