/*
 * Runs the simple total analysis, in which a ground case in place 0 is compared with numbered
 * alternatives by the energy each saves. Data moves through copies: Open takes the program's
 * analysis into TS, EnterEdit takes TS into Temp for editing places, and EditOk carries Temp back
 * through TS to the program's analysis. Variants take another path: NewVariant resets the form
 * values in Pro, the setters check typed text into them, and TakeVariant appends them with a fresh
 * calculation to Alternativ. Ground has to have run before TakeVariant for an alternative to be
 * priced, since the saving is measured against place 0 of TS.
 */
#include "dialogs/economy/total_simple.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "economy/measures/case_copies.h"
#include "common/numeric_helpers.h"
#include "economy/measures/measure_apply.h"
#include "economy/measures/measure_ranges.h"
#include "economy/measures/result_rows.h"
#include "economy/present_value.h"
#include "model/input/bv_input.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/adress.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/system_file_io.h"

namespace qn7 {

namespace fs = std::filesystem;

namespace {

constexpr int kSimpleNoNumberText = 9001;
constexpr int kSimpleLifeTimeText = 9354;
constexpr int kSimpleFolderNameText = 9358;
constexpr int kSimpleFileUnreadableText = 9359;
constexpr int kSimpleRemoveAlternativesText = 9241;
constexpr int kSimpleRemoveTitleText = 4014;
// Pairs of shown text and pattern, separated by bars, as the file dialog expects them.
constexpr char kSimpleFilter[] = "Totalfil (*.tos)|*.tos|Alla filer (*.*)|*.*";

std::string SimpleText(int n) { return popt().Language().Strings(static_cast<Integer>(n)); }

// A box's number stored, or the message that refuses it (the box, its range, nothing changed).
std::optional<std::string> SimpleNumber(const std::string& text, Single& target, MeasureField field,
                                        const std::string& box) {
  // An empty optional means success here and in SimpleLifeTime; the target is written only after
  // the check has passed, so a refused text leaves the old value standing.
  const FieldCheck check = CheckMeasureText(field, text, box);
  if (!check.ok) return check.message;
  target = static_cast<Single>(check.value);
  return std::nullopt;
}

std::optional<std::string> SimpleLifeTime(const std::string& text, Single& target) {
  const std::optional<double> v = StrictNumber(text);
  if (!v) return SimpleText(kSimpleNoNumberText) + " " + text;
  // Zero is refused and 1000 is accepted. The negated form also refuses a value that is not a
  // number, which would fail both comparisons.
  if (!(*v > 0.0 && *v <= 1000.0)) return SimpleText(kSimpleLifeTimeText);
  target = static_cast<Single>(*v);
  return std::nullopt;
}

FileDialogRequest SimpleFileRequest(bool save) {
  FileDialogRequest request;
  request.fileName = "*.tos";
  request.filter = kSimpleFilter;
  request.defaultExt = "tos";
  if (save) {
    request.title = "Spara totalanalys";
    request.flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly;
  } else {
    request.title = "Hämta Totalanalys";
    request.initialFolder = popt().Adress().Project().Dir;
    request.flags = cdlOFNFileMustExist | cdlOFNHideReadOnly;
  }
  return request;
}

// Numbers and names follow the current order, so after a removal or a move the measures are
// renumbered from 1. Place 0, the ground case, is left alone, and the Change flag is not raised
// here.
void FillPlaces(TotalAnalyse_Simple_Class& a) {
  for (int i = 1; i <= a.Measures_NrOf(); ++i) {
    TotalAnalyse_Simple_Measure_Class* m = a.Measures(i);
    m->Index = static_cast<Integer>(i);
    m->Name = "Åtgärd nr " + std::to_string(i);
  }
}

}  // namespace

// One object shared by all callers, created at the first call and kept until the program ends.
// Callers get a reference, so edits through it are seen everywhere; the session therefore works on
// its own copies.
TotalAnalyse_Simple_Class& ProgramSimpleAnalysis() {
  static TotalAnalyse_Simple_Class analysis;
  return analysis;
}

// CopyOf is followed by the flags and by each measure's calculated results, rate and present
// value, carried one by one. The loop starts at 0 so that the ground case's results go along, and
// it relies on CopyOf having given the destination as many places as the source.
void CopySimpleAnalysisWhole(TotalAnalyse_Simple_Class& destination, TotalAnalyse_Simple_Class& source) {
  if (&destination == &source) return;
  destination.CopyOf(source);
  destination.Flag_GroundDefined = source.Flag_GroundDefined;
  destination.Change = source.Change;
  for (int i = 0; i <= source.Measures_NrOf(); ++i) {
    TotalAnalyse_Simple_Measure_Class* from = source.Measures(i);
    TotalAnalyse_Simple_Measure_Class* to = destination.Measures(i);
    to->CalcData.CopyOf(from->CalcData);
    to->Rent = from->Rent;
    to->Nuvalue = from->Nuvalue;
  }
}

// An empty answer means the name can be used as a folder; otherwise the message quotes the name.
// Windows drops a trailing dot or space, so such a name would not match the folder made from it.
std::string SimpleAnalysisFolderFault(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.back() == '.' || name.back() == ' ')
    return SimpleText(kSimpleFolderNameText) + " \"" + name + "\"";
  // Read as unsigned, the bytes of letters such as Å lie above 127 and pass; as signed values they
  // would be negative and be caught by the test for control characters.
  for (unsigned char c : name) {
    if (c < 32 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' ||
        c == '|')
      return SimpleText(kSimpleFolderNameText) + " \"" + name + "\"";
  }
  return {};
}

// Positive when the alternative uses less than the ground case. Electric heating and hot water
// take the electricity price, the remaining heating and hot water the heat price. With 10 saved
// electric at 1.5 and 40 saved other at 0.8 the result is (15 + 32) / 1000 = 0.047, in thousands
// of kronor.
Single SimpleYearlySaving(const Total_Status_0_Class& ground, const Total_Status_0_Class& alternative,
                          const SimpleAlternativePrices& prices) {
  const auto saved = [&](const Total_Status_1_Class Total_Status_0_Class::*item) {
    return static_cast<double>((ground.*item).ActValue.Total.Energy_m2) -
           static_cast<double>((alternative.*item).ActValue.Total.Energy_m2);
  };
  const double electric = saved(&Total_Status_0_Class::HeatingElectic) + saved(&Total_Status_0_Class::HotwaterElectic);
  const double other = saved(&Total_Status_0_Class::HeatingEnergy) + saved(&Total_Status_0_Class::HotWaterEnergy);
  return static_cast<Single>((electric * prices.electricityPrice + other * prices.heatPrice) / 1000.0);
}

// Works from the saving less the upkeep: a saving of 5 and a maintenance of 1 give a net of 4,
// passed to PresentValue as 4000 kronor and scaled back before the cost is deducted. When no
// present value can be had, Nuvalue becomes 0. CalcData, Cost, Maintenance and LifeTime must be
// filled in first.
void PriceSimpleAlternative(const Total_Status_0_Class& ground, TotalAnalyse_Simple_Measure_Class& alternative,
                            const SimpleAlternativePrices& prices) {
  alternative.Saving = SimpleYearlySaving(ground, alternative.CalcData, prices);
  const Single net = alternative.Saving - alternative.Maintenance;
  const Single life = alternative.LifeTime;
  // In kronor, which the present value rounds to.
  const std::optional<double> savings = PresentValue(static_cast<double>(net) * 1000.0, prices.rate, 0.0, life, {});
  alternative.Nuvalue = savings ? static_cast<Single>(*savings / 1000.0 - alternative.Cost) : 0.0f;
  // No investment: nothing to earn a rate on. A saving that does not cover the added upkeep
  // never repays; a loss keeps its negative rate (0 would read as breaking even).
  if (!(alternative.Cost > 0.0f)) {
    alternative.Rent = 0.0f;
  } else if (!(net > 0.0f)) {
    alternative.Rent = kNeverRepaysRate;
  } else {
    alternative.Rent = SolveEqualPoint(alternative.Cost, net, life, life, 0.0f, 0, 0, 0);
  }
}

SimpleAlternativePrices ProjectSimplePrices() {
  const KalkylInstRecord& k = Bv().KalkylInst;
  // Filled by position, so the order here must follow the order of the struct's fields.
  return {k.EnergyCost.at(0), k.EnergyCost.at(1), k.Kalkylränta};
}

TotalSimpleSession::TotalSimpleSession() = default;

void TotalSimpleSession::Open() {
  CopySimpleAnalysisWhole(TS, ProgramSimpleAnalysis());
  Position = 0;
}

// False means TS is untouched: either the question was cancelled, or the user wanted to save and
// the save was cancelled or failed. Answering no replaces TS without saving.
bool TotalSimpleSession::NewAnalysis() {
  const int answer = MsgBox("Vill du spara aktuell totalanalys före skapandet av ny!", vbYesNoCancel, "Spara");
  if (answer == vbCancel) return false;
  if (answer == vbYes && !StoreToFile()) return false;
  TotalAnalyse_Simple_Class fresh;
  CopySimpleAnalysisWhole(TS, fresh);
  TS.Name.clear();
  return true;
}

void TotalSimpleSession::Ground() {
  TS.SetGround();
  // The ground case's results are those of place 0, so that they go along with every copy.
  TS.SetMeasures_NrOf(TS.Measures_NrOf());
  TS.GetResult(nullptr, TS.Measures(0));
  TS.Flag_GroundDefined = -1;
}

// The counter rises when a variant is begun, not when it is taken, so it can run ahead of the
// number of alternatives held.
void TotalSimpleSession::NewVariant() {
  ++AlternativNr;
  Position = 1;
  SetProp_II("new");
}

// Any mode other than "new" leaves Pro as it is. A new variant starts with no costs and a life of
// 50 years, which lies within the range SimpleLifeTime accepts.
void TotalSimpleSession::SetProp_II(const std::string& mode) {
  if (mode != "new") return;
  Pro.Name.clear();
  Pro.Description.clear();
  Pro.Cost = 0.0f;
  Pro.Maintenance = 0.0f;
  Pro.LifeTime = 50.0f;
}

std::optional<std::string> TotalSimpleSession::SetProCost(const std::string& text, const std::string& boxName) {
  return SimpleNumber(text, Pro.Cost, MeasureField::Investment, boxName);
}
std::optional<std::string> TotalSimpleSession::SetProMaintenance(const std::string& text, const std::string& boxName) {
  return SimpleNumber(text, Pro.Maintenance, MeasureField::RunningCost, boxName);
}
std::optional<std::string> TotalSimpleSession::SetProLifeTime(const std::string& text) {
  return SimpleLifeTime(text, Pro.LifeTime);
}

// The place is made before its pointer is fetched, because number n does not exist until the count
// has grown. Without a ground case the alternative is still kept, but it is not priced.
void TotalSimpleSession::TakeVariant() {
  const Integer n = static_cast<Integer>(Alternativ.Measures_NrOf() + 1);
  Alternativ.SetMeasures_NrOf(n);
  Alternativ.CheckMeasure(n);
  TotalAnalyse_Simple_Measure_Class* m = Alternativ.Measures(n);
  Alternativ.GetResult(m, m);
  m->CopyOf(Pro);
  if (GroundDefined()) PriceSimpleAlternative(TS.Measures(0)->CalcData, *m, ProjectSimplePrices());
}

// The argument counts rows to skip: 0 starts at alternative 1, 3 at alternative 4. At most kRows
// rows come back, fewer near the end and none past it.
std::vector<TotalSimpleSession::AlternativeRow> TotalSimpleSession::AlternativeRows(int first) {
  std::vector<AlternativeRow> rows;
  for (int i = first + 1; i <= Alternativ.Measures_NrOf() && static_cast<int>(rows.size()) < kRows; ++i) {
    const TotalAnalyse_Simple_Measure_Class* m = Alternativ.Measures(i);
    // Each row its own alternative's energy per m², as its own calculation gave it.
    rows.push_back({m->Name, Format(m->CalcData.Energy.ActValue.Total.Energy_m2, "0.000"), CStr(m->Cost),
                    CStr(m->Nuvalue),
                    m->Rent <= kNeverRepaysRate      ? popt().Language().Strings(kNeverRepaysText)
                    : IsNoInvestmentMarker(m->Rent) ? popt().Language().Strings(kNoInvestmentText)
                                                    : CStr(m->Rent)});
  }
  return rows;
}

// Numbers outside the list are ignored, and if none remain no question is asked. Returns how many
// went, 0 also when the user says no.
int TotalSimpleSession::RemoveAlternatives(const std::vector<int>& checked) {
  std::vector<int> numbers;
  for (int i : checked)
    if (i >= 1 && i <= Alternativ.Measures_NrOf()) numbers.push_back(i);
  if (numbers.empty()) return 0;
  if (MsgBox(SimpleText(kSimpleRemoveAlternativesText), vbYesNo, SimpleText(kSimpleRemoveTitleText)) != vbYes) return 0;
  std::sort(numbers.begin(), numbers.end());
  // A number given twice would otherwise remove the alternative that had moved into the freed
  // place. Checked 3, 1, 3 becomes 1, 3, and then 3 goes before 1.
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  // From the last, so that the numbers still to go keep their places.
  for (auto it = numbers.rbegin(); it != numbers.rend(); ++it) Alternativ.RemoveItem(*it);
  Alternativ.Change = true;
  const int removed = static_cast<int>(numbers.size());
  // The count is already the reduced one here. With the counter at 5 and four alternatives held,
  // removing two gives max(3, 2) = 3; the counter never falls below the alternatives left.
  AlternativNr = static_cast<Integer>(std::max(static_cast<int>(AlternativNr) - removed, static_cast<int>(Alternativ.Measures_NrOf())));
  return removed;
}

// Without a new place Temp keeps what it held and only its Change flag is cleared.
void TotalSimpleSession::EnterEdit(bool newPlace) {
  Temp.Change = false;
  if (newPlace) {
    CopySimpleAnalysisWhole(Temp, TS);
    // Cleared again because the whole copy brings the Change flag of TS with it.
    Temp.Change = false;
    Temp.SetMeasures_NrOf(static_cast<Integer>(Temp.Measures_NrOf() + 1));
  }
}

// Row 0 is the base building, so a row's index equals the measure's place number.
std::vector<std::string> TotalSimpleSession::PlaceList() {
  FillPlaces(Temp);
  // Shown in the language in use; the measures keep the Swedish names the analysis stores.
  std::vector<std::string> list = {CaptionByLanguage("Utgångsbyggnad", "Base building")};
  for (int i = 1; i <= Temp.Measures_NrOf(); ++i)
    list.push_back(IsEnglishLanguage() ? "Measure no. " + std::to_string(i) : Temp.Measures(i)->Name);
  return list;
}

// Returns the row to stand on afterwards, or -1 when nothing was removed. Of three places,
// removing 2 gives 2 and removing 3 gives 2; removing the only one gives 0, the base building.
int TotalSimpleSession::RemovePlace(int i) {
  if (i < 1 || i > Temp.Measures_NrOf()) return -1;
  const std::string question = "Vill du ta bort åtgärd nr" + std::to_string(i) + " " + Temp.Measures(i)->Name + "?";
  if (MsgBox(question, vbYesNo, "Ta bort") != vbYes) return -1;
  Temp.RemoveItem(i);
  Temp.Change = true;
  return i <= Temp.Measures_NrOf() ? i : Temp.Measures_NrOf();
}

// Both places must be measures, so nothing trades places with the base building: moving place 1 up
// would need place 0 and is refused.
bool TotalSimpleSession::MovePlace(int i, bool up) {
  const int other = up ? i - 1 : i + 1;
  if (i < 1 || other < 1 || i > Temp.Measures_NrOf() || other > Temp.Measures_NrOf()) return false;
  Temp.Change = true;
  Temp.SwitchItem(i, other);
  return true;
}

// The folder is named after TS while the file's place is recorded in Temp. An empty path means
// that nothing was stored.
std::string TotalSimpleSession::StoreCurrentBuilding(int i) {
  const std::string fault = SimpleAnalysisFolderFault(TS.Name);
  if (!fault.empty()) {
    MsgBox(fault, vbExclamation);
    return {};
  }
  const fs::path folder = AppDataFolder() / "QN7" / "TOTAL" / fs::u8path(TS.Name);
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    MsgBox(SimpleText(kSimpleFolderNameText) + " " + folder.string() + "\n" + ec.message(), vbExclamation);
    return {};
  }
  std::string place = std::to_string(i);
  // Pads to three digits: 7 becomes "007" and the file "Fil_007", while 1234 stays as it is. The
  // size test keeps the unsigned subtraction from wrapping round for longer numbers.
  place.insert(0, place.size() < 3 ? 3 - place.size() : 0, '0');
  const std::string path = (folder / ("Fil_" + place)).string();
  if (!WriteCaseCopy(path)) return {};
  // The base building, place 0, is written to disk too, but its path is only returned and not
  // recorded in a measure.
  if (i >= 1 && i <= Temp.Measures_NrOf()) {
    TotalAnalyse_Simple_Measure_Class* m = Temp.Measures(i);
    m->FileName = "Fil_" + place;
    m->FilenameDir = folder.string();
    Temp.Change = true;
  }
  return path;
}

void TotalSimpleSession::EditOk() {
  CopySimpleAnalysisWhole(TS, Temp);
  // Cleared before the second copy, so that the program's analysis also gets an unraised flag.
  TS.Change = false;
  CopySimpleAnalysisWhole(ProgramSimpleAnalysis(), TS);
}

// Asks only when Temp was changed. Yes takes the edits into TS alone; the program's analysis is
// not written here.
void TotalSimpleSession::EditCancel() {
  if (!Temp.Change) return;
  if (MsgBox("Ändringarna kommer att försvinna. Vill du spara dessa?", vbYesNo, "Ändringar") != vbYes) return;
  CopySimpleAnalysisWhole(TS, Temp);
  TS.Change = false;
}

// NewAnalysis depends on false covering both a cancelled dialog and a failed write, since it then
// keeps the analysis. The chosen folder is remembered before writing, so it stays even when the
// write fails.
bool TotalSimpleSession::StoreToFile() {
  const FileDialogResult chosen = ShowSave(SimpleFileRequest(true));
  if (chosen.cancelled || chosen.fileName.empty()) return false;
  const std::string path = chosen.fileName.string();
  popt().Adress().Project().SetDir(path);
  try {
    WriteSystemFile(path, [this](int fileNumber) { TS.Save(kVersion, fileNumber); });
  } catch (const RuntimeError& e) {
    MsgBox(e.Description() + "\n" + path, vbExclamation, "Spara totalanalys");
    return false;
  } catch (const fs::filesystem_error& e) {
    MsgBox(std::string(e.what()) + "\n" + path, vbExclamation, "Spara totalanalys");
    return false;
  }
  return true;
}

// Reads straight into TS; Temp and the program's analysis get the loaded figures only through
// EnterEdit and EditOk.
bool TotalSimpleSession::LoadFromFile() {
  const FileDialogResult chosen = ShowOpen(SimpleFileRequest(false));
  if (chosen.cancelled || chosen.fileName.empty()) return false;
  const std::string path = chosen.fileName.string();
  popt().Adress().Project().SetDir(path);
  try {
    ReadSystemFile(path, [this](int fileNumber) { TS.load(kVersion, fileNumber); });
  } catch (const RuntimeError& e) {
    MsgBox(SimpleText(kSimpleFileUnreadableText) + " " + path + "\n" + e.Description(), vbExclamation,
           "Hämta Totalanalys");
    return false;
  }
  return true;
}

}  // namespace qn7
