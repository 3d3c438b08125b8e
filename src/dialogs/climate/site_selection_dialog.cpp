/*
 * Lets the user choose a climate site from a list or by a map click and puts that choice into the
 * project. Form_Load and Form_Activate prepare the window, ShowSite and PickSite turn a highlight
 * or a map point into SelectedRow, and Command1_Click commits that row: it loads the climate, runs
 * the calculation and draws the diagrams. The handlers share Pl_InputChanged, which Form_Load
 * clears, later steps set and the commit reads. When a load fails, the values held in a snapshot
 * are put back and the window stays open.
 */
#include "dialogs/climate/site_selection_dialog.h"

#include <limits>

#include "calc/run_driver.h"
#include "calc/site_factors.h"
#include "common/app_state.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/climate/climate_to_load.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "printing/result_diagrams.h"
#include "results/window/bar_choice.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

constexpr Integer kNoSiteNearText = 2945;
constexpr Integer kOldNumberText = 9901;
constexpr Integer kNoRowText = 9902;
constexpr int kSelOrtCorrectionDay = 1;
// A site number no climate has: the loader's already-loaded test never matches it.
constexpr Long kForceLoadSiteNr = std::numeric_limits<Long>::min();
// The pick compares with a strict less-than, so a site exactly 10 degrees away is a miss: offsets
// of 6 and 8 give 36 + 64 = 100, which is not below 100.
constexpr double kPickRange = 100;  // squared degrees

std::string SelOrtText(Integer n) { return popt().Language().Strings(n); }

// What a commit may have to put back when the climate cannot be loaded.
struct SelOrtSnapshot {
  Integer sveby, bbrZone, pending;
  Long siteNr;
  FixedArray<std::string, 0, 3> texts;
  bool inputChanged;
  // The braces fill the fields by position, so this order must follow the declarations above; the
  // first three share the type Integer, and a swap among them would still compile.
  static SelOrtSnapshot Take() {
    return {projectInput().SVEBY16,           popt().GetBBRZone,          appState().Ps_StoreResultPending,
            projectInput().Kv_ProjectSiteNr, projectInput().Kv_ProjectSiteText, appState().Pl_InputChanged};
  }
  void Restore() const {
    projectInput().SVEBY16 = sveby;
    popt().GetBBRZone = bbrZone;
    appState().Ps_StoreResultPending = pending;
    projectInput().Kv_ProjectSiteNr = siteNr;
    projectInput().Kv_ProjectSiteText = texts;
    appState().Pl_InputChanged = inputChanged;
  }
};

void SelOrtSetIfChanged(Integer& target, Integer value) {
  if (target != value) target = value, appState().Pl_InputChanged = true;
}
void SelOrtSetIfChanged(Single& target, Single value) {
  if (target != value) target = value, appState().Pl_InputChanged = true;
}

}  // namespace

void SiteSelectionDialog::Form_Load(FormAccess& form) {
  // Cleared before the copies below, because SelOrtSetIfChanged raises it again when a copied
  // value differs, and in the list-only window a raised flag alone is enough for Command1_Click to
  // commit.
  appState().Pl_InputChanged = false;
  if (!listOnly_) return;
  BvInput& bv = Bv();
  ClimateControlWorkSet& work = ClimateWork();
  form.SetValue("Specialeclimate", bv.Bv_SpecialInairI.at(kSelOrtCorrectionDay, 4) == 1 ? 1 : 0);
  form.SetText("SpecialeclimateVal", CStr(bv.Bv_SpecialInairV.at(kSelOrtCorrectionDay, 12)));
  for (int u = 1; u <= 2; ++u) SelOrtSetIfChanged(bv.Bv_SpecialInairI.at(u, 4), work.Bvt_SpecialInairI.at(u, 4));
  for (int u = 1; u <= 2; ++u) SelOrtSetIfChanged(bv.Bv_SpecialInairV.at(u, 12), work.Bvt_SpecialInairV.at(u, 12));
}

bool SiteSelectionDialog::Form_Activate(FormAccess& form) {
  form.SetValue("BBRZon", popt().GetBBRZone != 0 ? 1 : 0);
  if (!list.ReadClimateFileList(form)) return false;
  // A position in the list is not a row number; RowAt translates one into the other.
  for (int j = 0; j < form.ListCount("Ortlista"); ++j)
    if (list.RowAt(j) == list.CurrentRow) form.SetListIndex("Ortlista", j);
  // The project's own site, whose climate could not be loaded, has no row: the frame shows it,
  // with whose climate the figures are for, until the user chooses a site.
  if (list.CurrentRow < 0 && SelectedRow < 0 && ClimateIsNotTheProjectsSite()) {
    const ProjectInput& in = projectInput();
    form.SetCaption("OrtNamnet", list.DisplayName);
    form.SetText("IdNr", CStr(in.Kv_ProjectSiteNr));
    form.SetCaption("beslrivb", OtherClimateLine1() + "\n" + OtherClimateLine2());
    for (const char* box : {"latb", "longb", "tempb"}) form.SetText(box, "");
  }
  return true;
}

void SiteSelectionDialog::Läge_Click(FormAccess& form) {
  list.FillList(form);
  if (RedrawMaps) RedrawMaps(false);
}

void SiteSelectionDialog::ShowSite(FormAccess& form) {
  const int position = form.ListIndex("Ortlista");
  if (position < 0) return;
  // Set even when the same site is highlighted again, so in the list-only window OK then reloads
  // the climate and recalculates.
  appState().Pl_InputChanged = true;
  SelectedRow = list.RowAt(position);
  if (SelectedRow < 0) return;
  const SiteEntry& e = list.Rows[static_cast<std::size_t>(SelectedRow)];
  form.SetCaption("OrtNamnet", e.Name);
  form.SetText("IdNr", e.IdText);
  form.SetCaption("beslrivb", e.Description);
  form.SetText("latb", CStr(e.Latitud));
  form.SetText("longb", CStr(e.Longitud));
  form.SetText("tempb", CStr(e.Temp));
  if (!listOnly_ && RedrawMaps) RedrawMaps(true);
  // Command1_Click stores this name as the project's site text, so it has to follow the selection.
  list.DisplayName = SelectedRow < kOldSiteRows ? OldSiteDisplayName(SelectedRow) : e.Name;
}

bool SiteSelectionDialog::PickSite(FormAccess& form, double x, double y) {
  double best = kPickRange;
  Integer found = -1;
  const bool oldSites = form.Value("Läge") == 1;
  for (int i = 0; i <= list.LastRow; ++i) {
    // Rows the list does not show are passed over, so that a hit has an entry to highlight.
    if (!list.Listed(i, oldSites)) continue;
    const SiteEntry& e = list.Rows[static_cast<std::size_t>(i)];
    // Longitud counts positive to the west while x counts positive to the east, hence the plus. A
    // click at x 18, y 59 and a site with Latitud 59.3, Longitud -18.1 give 0.09 + 0.01 = 0.10.
    const double d = (y - e.Latitud) * (y - e.Latitud) + (x + e.Longitud) * (x + e.Longitud);
    if (d < best) best = d, found = static_cast<Integer>(i);
  }
  SelectedRow = found;
  if (found < 0) {
    MsgBox(SelOrtText(kNoSiteNearText), vbOKOnly);
    return false;
  }
  for (int j = 0; j < form.ListCount("Ortlista"); ++j)
    if (list.RowAt(j) == found) form.SetListIndex("Ortlista", j);
  // ShowSite takes its row from the list's highlight, so the highlight has to be set before this
  // call.
  ShowSite(form);
  return true;
}

void SiteSelectionDialog::Command1_Click(FormAccess& form) {
  // A missed map pick leaves the highlighted list entry as the choice.
  Integer row = SelectedRow >= 0 ? SelectedRow : list.RowAt(form.ListIndex("Ortlista"));
  if (row < 0 || row > list.LastRow) {
    MsgBox(SelOrtText(kNoRowText), vbOKOnly);
    return;
  }
  const SiteEntry& e = list.Rows[static_cast<std::size_t>(row)];
  // A current-format file whose id gives no number of its own would load another site.
  if (row >= kOldSiteRows && e.SiteNr < kOldSiteRows) {
    MsgBox(SelOrtText(kOldNumberText) + " " + e.FileName, vbOKOnly);
    return;
  }

  const SelOrtSnapshot before = SelOrtSnapshot::Take();
  // A project running on another climate than its site's takes the row chosen as its site anew,
  // the climate in force too.
  const bool otherClimate = ClimateIsNotTheProjectsSite();
  ProjectInput& in = projectInput();
  // The loader tells sites by number only: a test-year site of the same number is another climate.
  const bool wasTestYear = in.SVEBY16 > 0;
  in.SVEBY16 = 0;
  popt().GetBBRZone = form.Value("BBRZon") == 1 ? 1 : 0;

  bool force = wasTestYear || otherClimate;
  if (listOnly_) {
    BvInput& bv = Bv();
    const Integer on = form.Value("Specialeclimate") == 1 ? 1 : 0;
    const double typed = CDbl(NumValue(std::string_view(form.Text("SpecialeclimateVal"))));
    if (on != bv.Bv_SpecialInairI.at(kSelOrtCorrectionDay, 4) ||
        typed != bv.Bv_SpecialInairV.at(kSelOrtCorrectionDay, 12)) {
      bv.Bv_SpecialInairI.at(1, 4) = on;
      // With the box cleared the stored correction is 0 whatever the text says. The second row
      // then copies the first, so both hold the same pair.
      bv.Bv_SpecialInairV.at(1, 12) = on == 0 ? 0.0f : static_cast<Single>(typed);
      bv.Bv_SpecialInairI.at(2, 4) = bv.Bv_SpecialInairI.at(1, 4);
      bv.Bv_SpecialInairV.at(2, 12) = bv.Bv_SpecialInairV.at(1, 12);
      appState().Pl_InputChanged = true;
      force = true;
    }
  }
  appState().Ps_StoreResultPending = 1;
  in.Kv_ProjectSiteNr = e.SiteNr;

  // A site with the number already loaded and nothing forced needs no load in the map window: OK
  // then just closes it. The list-only window also commits when any input was flagged as changed.
  const bool commit = in.Kv_ProjectSiteNr != MyClimate().SiteNr || force || (listOnly_ && appState().Pl_InputChanged);
  if (commit) {
    appState().Pl_InputChanged = true;
    in.Kv_ProjectSiteText.at(3) = list.DisplayName;
    const Long loadedNr = MyClimate().SiteNr;
    const Long n = in.Kv_ProjectSiteNr;
    // The number is replaced when it would equal the one asked for, or when the same number stands
    // for another climate. The real one is kept in loadedNr for the failure path.
    if (force || n == loadedNr) MyClimate().SiteNr = kForceLoadSiteNr;
    if (n >= kOldSiteRows) in.Kv_ProjectSiteText.at(0) = e.IdText;
    LoadClimateFile(n);
    // A load hands over a new climate object: MyClimate() is asked again after it.
    ClimateClass& climate = MyClimate();
    // The number in the climate now in force is the only sign of success tested here, so it must
    // be compared before anything is copied from the load.
    if (climate.SiteNr != n) {
      // The loader said why; the project keeps its climate and the window stays open.
      if (climate.SiteNr == kForceLoadSiteNr) climate.SiteNr = loadedNr;
      before.Restore();
      return;
    }
    if (n >= kOldSiteRows) {
      in.Kv_ProjectSiteText.at(0) = ClimateToBeLoad().FileName;
      in.Kv_ProjectSiteText.at(1) = ClimateToBeLoad().FileNameFull;
      climate.Name = in.Kv_ProjectSiteText.at(3);
      climate.mvarFileName = in.Kv_ProjectSiteText.at(0);
      popt().Adress().Climate().FileName = in.Kv_ProjectSiteText.at(0);
      climate.FilenameFull = in.Kv_ProjectSiteText.at(1);
    }
    ApplySvebySiteFactors(0);
    MarkProjectChanged();
    // A commit calls this link here and again at the end, so the link must bear a second call.
    // This object must also outlive the closing, since listOnly_ is read afterwards.
    if (CloseWindow) CloseWindow();
    appState().CurrentOperation = listOnly_ ? "Ortval" : "Val av ort";
    for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    DrawResultDiagrams();
  }
  if (CloseWindow) CloseWindow();
  if (!listOnly_) select_staple();
}

}  // namespace qn7
