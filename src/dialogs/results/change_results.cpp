/*
 * Turns a result record's energy and power into the dialog's texts and writes typed texts back
 * through the same period order, so a column reads and writes one period. An accepted area goes
 * either to a co-run cell or to the open project, and only a real change of the latter marks the
 * project changed. Saving a copy swaps the project's names in the shared application state for the
 * length of the save.
 */
#include "dialogs/results/change_results.h"

#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/results/fysikal_class.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/adress.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"
#include "storage/project_save.h"

namespace qn7 {

namespace {
// Indexed by kind: 45000 Wh/m² shows as 45.000 (kind 0), and over 200 m² as 9.000 MWh (kind 2).
constexpr double kChangeScaleFactor[5] = {0.001, 1, 0.000001, 0.001, 1};
constexpr int kChangePeriods[3] = {1, 2, 0};  // the day, night and total (set) columns

double ChangeNumber(const std::string& text) { return NumValue(std::string_view(text)).ToDouble(); }
}  // namespace

std::string ChangeResultsText(int kind, double value) {
  if (kind < 0 || kind > 4) return "XXX";
  return Format(value * kChangeScaleFactor[kind], "0.000");
}

ChangeResultsRowTexts ChangeResultsFill(const FysikalClass& quantity, ChangeResultsMode mode, double area) {
  ChangeResultsRowTexts t;
  const bool house = mode == ChangeResultsMode::WholeHouse;
  for (int c = 0; c < 3; ++c) {
    const auto i = static_cast<std::size_t>(c);
    const double e = quantity.Ene(kChangePeriods[c]);
    const double p = quantity.MaxEff(kChangePeriods[c]);
    t.energy[i] = house ? ChangeResultsText(2, e * area) : ChangeResultsText(0, e);
    t.power[i] = house ? ChangeResultsText(3, p * area) : ChangeResultsText(1, p);
  }
  t.energyUnit = house ? "MWh" : "kWh/m2";
  t.powerUnit = house ? "kW" : "W/m2";
  return t;
}

// The texts must be in the per-m² units, since no area is divided out here. Three decimals limit
// the round trip: 45123.4 is shown as 45.123 and stored as 45123.
void ChangeResultsStore(FysikalClass& quantity, const ChangeResultsRowTexts& typed) {
  for (int c = 0; c < 3; ++c) quantity.SetEne(kChangePeriods[c], ChangeNumber(typed.energy[static_cast<std::size_t>(c)]) * 1000);
  for (int c = 0; c < 3; ++c) quantity.SetMaxEff(kChangePeriods[c], ChangeNumber(typed.power[static_cast<std::size_t>(c)]));
}

bool ChangeResultsStoreArea(double area, int forceT, int forceA) {
  const auto a = static_cast<Single>(area);
  // Either index being nonzero selects the cell.
  if (forceT != 0 || forceA != 0) {
    Bv().Bv_BatchFiler(forceT, forceA).TotArea = a;
    return false;
  }
  // Compared after narrowing to Single, so an area equal to the stored one leaves the change mark
  // alone.
  if (Bv().Bv_Totalyta == a) return false;
  Bv().Bv_Totalyta = a;
  MarkProjectChanged();
  return true;
}

bool ChangeResultsSaveAs(const std::string& file, const std::string& fileTitle) {
  popt().Adress().Project().SetDir(file);
  // The project goes on under its own name and path, and the copy is not its own file: its save
  // question must still ask as before; in every case.
  struct KeptProject {
    // Must stay the first member, as the initialisers below read through it.
    AppState& s = appState();
    const std::string title = s.Ps_ProjectFileTitle, name = s.Ps_ProjectFileName, current = s.Ps_AktuelProjectFile;
    const double savedStamp = s.Pv_SavedChangeTime;
    const bool inputChanged = s.Pl_InputChanged;
    ~KeptProject() {
      s.Ps_ProjectFileTitle = title;
      s.Ps_ProjectFileName = name;
      s.Ps_AktuelProjectFile = current;
      s.Pv_SavedChangeTime = savedStamp;
      s.Pl_InputChanged = inputChanged;
    }
  } kept;
  kept.s.Ps_ProjectFileTitle = fileTitle;
  kept.s.Ps_ProjectFileName = file;
  kept.s.Ps_AktuelProjectFile = file;
  // The save runs before `kept` is destroyed, so it sees the copy's names; the destructor then
  // restores the project's, also when the save throws.
  return SaveInTheFormatOfItsName();
}

}  // namespace qn7
