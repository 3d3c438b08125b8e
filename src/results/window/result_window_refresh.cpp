/*
 * Runs one pass from the presentation settings to the window's controls. The pass settles view G
 * and figures D, derives the display mode from them, then sets buttons, headings and bar list,
 * fills the figures and draws, and places the energy table's rows last. The other parts are
 * reached through the function table of resultRefreshLinks, so an entry must be installed before
 * the first refresh that needs it; until then its step is skipped. State kept between passes lives
 * in popt(), appState() and ResVars(), and later steps overwrite some controls set by earlier
 * ones, so the order of the calls matters.
 */
#include "results/window/result_window_refresh.h"

#include <array>
#include <exception>
#include <string>

#include "common/app_state.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "model/input/pv_input.h"
#include "model/results/electricity_net_of_cells.h"
#include "model/results/result_bar_store.h"
#include "model/results/run_results.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "results/window/bar_choice.h"
#include "results/window/headings.h"
#include "results/window/presentation_modes.h"
#include "results/window/result_window_rows.h"
#include "results/window/result_window_vars.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {


// One row of the energy table is these five controls under the same index; PlaceRow moves and
// shows them together.
constexpr std::array<const char*, 5> kRowControls = {"Desc_E", "HelpE", "Resdag_E", "Resnatt_E", "Restot_E"};
constexpr std::array<const char*, 4> kViewButtons = {"ViewEnergyStapleSelect", "ViewDurationSelect",
                                                     "ViewPowerStapleSelect", "ViewSystemSelect"};

// The search resumes behind the inserted text because that text may contain the searched one:
// "kWh" becomes "kWh/m²", and searching again from the same place would never end. For the same
// reason an empty `what` must not be passed.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

// The check mark of the main window's "figures shown" item, when the main window is open.
void SetFiguresMenuChecked(bool checked) {
  if (FormAccess* main = Forms().Find(kMainWindowFormName); main && main->HasControl("MNUHelp_ShowResInSiff"))
    main->SetValue("MNUHelp_ShowResInSiff", checked ? -1 : 0);
}

// The link is tested first because calling an empty std::function throws, which would end the
// whole refresh.
void Layout(FormAccess& Res) {
  if (resultRefreshLinks().Form_Resize) resultRefreshLinks().Form_Resize(Res);
}

// Captions are built afresh from the language texts on each pass, so switching the basis back and
// forth never piles up a second "/m²". The CO2 captions are literals and do not pass through the
// language texts.
void QuantityOptions(FormAccess& Res) {
  if (appState().Ps_PerM2Index == 1) {
    Res.SetCaption({"Graf", 1}, ReplaceAll(ResText(4343), "kWh", "kWh/m²"));
    Res.SetCaption({"Graf", 2}, ReplaceAll(ResText(4344), "kWh", "kWh/m²"));
    Res.SetCaption({"Graf", 3}, ReplaceAll(ResText(4345), "kr", "kr/m²"));
    Res.SetCaption({"Graf", 4}, "CO2 [kg/m²]");
  } else {
    Res.SetCaption({"Graf", 1}, ResText(4343));
    Res.SetCaption({"Graf", 2}, ResText(4344));
    Res.SetCaption({"Graf", 3}, ResText(4345));
    Res.SetCaption({"Graf", 4}, "CO2 [kg]");
  }
}

// All four buttons are made plain before one is made bold, so at most one is marked. A view
// without a button, such as G = 4, leaves none bold. With ShowButton at 0 the fonts are left
// untouched.
void ViewButtons(FormAccess& Res, Long G) {
  if (Res.Value("ShowButton") == 0) return;
  FormLayout& layout = LayoutOf(Res);
  for (const char* b : kViewButtons) layout.SetFontBold(b, false);
  const char* current = G == 1 ? "ViewEnergyStapleSelect"
                        : G == 2 ? "ViewPowerStapleSelect"
                        : G == 3 ? "ViewDurationSelect"
                        : G == 6 ? "ViewSystemSelect"
                                 : nullptr;
  if (current) layout.SetFontBold(current, true);
}

// Sets the state in which the first layout pass runs. Content and the end of Refresh decide the
// chart's visibility and the menu mark again from the view and the display mode, so a change here
// alone may not show in the finished window. Values of D not listed change nothing.
void FiguresMode(FormAccess& Res, Long D) {
  switch (D) {
    case 0:
      Res.SetVisible("ChartHolder", true);
      SetFiguresMenuChecked(false);
      break;
    case 1:
    case 2:
      Res.SetVisible("ChartHolder", false);
      SetFiguresMenuChecked(true);
      break;
    case 3:
      Res.SetVisible("ChartHolder", true);
      SetFiguresMenuChecked(true);
      break;
    case 6:
      Res.SetVisible("ChartHolder", false);
      Res.SetVisible("EnergySupplyInSiff", true);
      Res.SetVisible({"SERIEL", 0}, false);
      Res.SetCaption({"Gruppnamn", 3}, "Res.Sett.1");
      Res.SetCaption({"Gruppnamn", 4}, "Res.Sett.2");
      break;
    default: break;
  }
}

// The list of stored bars is offered only for the energy and power views, and only when at least
// two bars are set up. In the other cases there is nothing to choose, and the else branch just
// makes sure that a first bar exists.
void BarList(FormAccess& Res, Long G) {
  const Integer N = popt().StaplesPropNrOfCol;
  if ((G == 1 || G == 2) && N >= 2) {
    Res.SetVisible("SERIE", true);
    Res.SetVisible({"SERIEL", 0}, true);
    Res.SetVisible("Diag", true);
    // Queued events are handled here, in the middle of the refresh, so other handlers of the
    // program can run before the list is filled.
    ProcessPendingEvents();
    if (appState().Ps_StoreResultPending == 1) {
      BarChoice().Witch_do = 1;
      if (resultRefreshLinks().select_staple) resultRefreshLinks().select_staple(Res);
      // Cleared only after the choice has returned: if it throws, the result stays pending and the
      // next refresh offers it again.
      appState().Ps_StoreResultPending = 0;
    }
    // Read before Clear, since the list is rebuilt from nothing. Entries count from 0 while bars
    // count from 1: with N = 3 the valid entries are 0 to 2, so a remembered 2 is kept and a
    // remembered 3 becomes 0.
    const int remembered = Res.ListIndex("SERIE");
    Res.Clear("SERIE");
    for (Integer bar = 1; bar <= N; ++bar) Res.AddItem("SERIE", ShownBarName(ResultBars().GetStaplename(bar).ToString()));
    // A remembered entry beyond a shortened list falls back to the first.
    Res.SetListIndex("SERIE", remembered > 0 && remembered < N ? remembered : 0);
    Res.SetVisible("Diag", false);
  } else {
    Res.SetVisible("SERIE", false);
    Res.SetVisible({"SERIEL", 0}, false);
    Res.SetVisible("Diag", false);
    // A value of 0 is taken to mean that bar 1 holds nothing yet, and the current result is stored
    // there; a bar with a value is left as it is.
    if (ResultBars().StapelValue(Variant(Integer{1})) == 0 && resultRefreshLinks().StoreData)
      resultRefreshLinks().StoreData(1);
  }
}

// Mode1 picks the heading and unit: 1 for the energy view, 2 for the power view. The duration view
// borrows one of them, 1 when D is 1 or 3 and otherwise 2. Other views keep G - 2, so G = 6 gives
// 4.
void HeadingAndUnit(FormAccess& Res, Long G, Long D) {
  Integer Mode1 = static_cast<Integer>(G - 2);
  if (G == 1 || (G == 3 && (D == 3 || D == 1))) Mode1 = 1;
  if (G == 2 || (G == 3 && !(D == 3 || D == 1))) Mode1 = 2;
  ResVars().BarUnitText = GetSortText(Mode1, 1);
  const std::string heading = HeadWithSort(Mode1, 1);
  Res.SetCaption({"Gruppnamn", 3}, heading);
  Res.SetCaption({"Gruppnamn", 4}, heading);
}

void ProjectLabels(FormAccess& Res) {
  const AppState& app = appState();
  Res.SetCaption({"Text1", 0}, app.Ps_AktuelProjectFile.empty() ? ResText(2893) : app.Ps_ProjectFileTitle);
  const double changed = Pv().Pv_ChangeTime;
  // The start's origin names the project only while it is still the start's: a type building
  // opened later may carry the same unedited stamp and is no "office" of the start.
  const bool startsOwn = app.StartOriginStamp == changed && app.Ps_ProjectFileName == app.Ps_StartProjectFileName;
  if (!startsOwn) {
    // The label stands beside "Ändrad:" in the window's copy, as in the heat-production window and
    // the results workbook: the time of the last edit, or the new project's text before the first.
    Res.SetCaption({"Text2", 0}, ChangeStampText(changed));
    return;
  }
  // An origin outside 1 to 6 leaves the label with the text it already had.
  switch (app.StartOrigin) {
    case 1: Res.SetCaption({"Text2", 0}, app.StartOriginName); break;
    case 2: Res.SetCaption({"Text2", 0}, ResText(5259)); break;
    case 3: Res.SetCaption({"Text2", 0}, ResText(4352) + app.StartOriginName); break;
    case 4: Res.SetCaption({"Text2", 0}, ResText(5258)); break;
    case 5: Res.SetCaption({"Text2", 0}, ResText(4353) + app.StartOriginName); break;
    case 6: Res.SetCaption({"Text2", 0}, ResText(5260)); break;
    default: break;
  }
}

// The bar chart and the two duration diagrams exclude each other, so all three controls are
// switched together.
void ChartAndDiagrams(FormAccess& Res, bool chartShown) {
  Res.SetVisible("ChartHolder", chartShown);
  Res.SetVisible({"Varak", 1}, !chartShown);
  Res.SetVisible({"Varak", 2}, !chartShown);
}

// Figures are filled before the drawing. The bar views skip them when display is 0, whereas views
// 3 and 6 always fill theirs. The visibility is set even when the drawing link is empty.
void Content(FormAccess& Res, Long G, Integer display) {
  const ProgramSettings& s = popt();
  const ResultRefreshLinks& links = resultRefreshLinks();
  switch (G) {
    case 1:
      if (display != 0) Dataval_Click(Res, 1);
      if (links.DrawEnergy) links.DrawEnergy(Res, s.StaplesPropEAuto, s.StaplesPropESort);
      ChartAndDiagrams(Res, true);
      break;
    case 2:
      if (display != 0) Dataval_Click(Res, 1);
      if (links.DrawPower) links.DrawPower(Res, s.StaplesPropPAuto, s.StaplesPropPSort);
      ChartAndDiagrams(Res, true);
      break;
    case 3:
      Dataval_Click(Res, 1);
      if (links.DrawResultDiagrams) links.DrawResultDiagrams();
      ChartAndDiagrams(Res, false);
      break;
    case 6: {
      dataval21_Click(Res, 1);
      // Automatic scaling is fixed at 1 here, unlike the energy and power charts, which take it
      // from the settings; the unit is the one chosen for the energy chart.
      if (links.DrawPrimEnergy) links.DrawPrimEnergy(Res, 1, s.StaplesPropESort, s.Precentation_Mode_PE);
      ChartAndDiagrams(Res, true);
      break;
    }
    default: break;
  }
}

void FigureButtons(FormAccess& Res, Integer display) {
  // The duration view's energy/power buttons, the frame marking the kind of figures shown.
  if (display < 0 || display > 6) return;
  // Both buttons show for modes 3 and 4; the frame stands at energy for 3 and at power for 4.
  const bool duration = display == 3 || display == 4;
  Res.SetVisible("ViewEnergy", duration);
  Res.SetVisible("ViewEnergyFr", display == 3);
  Res.SetVisible("ViewPower", duration);
  Res.SetVisible("ViewPowerFr", display == 4);
}

void Place(FormLayout& layout, const ControlId& id, int top) { layout.SetTop(id, top); }

// Places the table from top to bottom with fixed distances plus the offsets A to E. Each group
// must use the offset that covers the optional rows above it, or it would overlap its neighbour or
// leave a gap.
void EnergyTable(FormAccess& Res) {
  ResultatClass& result = YearResult();
  const bool row20 = result.PrimEnergy_SolarCollector().Ene(0) > 0;
  const bool row40 = appState().Bl_SolarCellUnit == 1;
  const bool row38 = result.CoolDistrict().Ene(0) > 0;
  const EnergyTableOffsets o = EnergyTableOffsetsFor(row20, row40, row38);
  FormLayout& layout = LayoutOf(Res);

  // With row 20 shown A is 300, so it stands at 1260 and row 3 at 1560. Without it row 3 moves up
  // to 1260.
  PlaceRow(Res, 20, static_cast<Integer>(o.A + 960), row20);
  PlaceRow(Res, 3, static_cast<Integer>(o.A + 1260), true);
  PlaceRow(Res, 4, static_cast<Integer>(o.A + 1560), true);
  layout.SetHeight({"Shape1", 7}, o.A + 1545);
  Place(layout, "ElEnergy_Shape", o.A + 1800);
  layout.SetHeight("ElEnergy_Shape", o.B + 2440);
  Place(layout, "ElEnergy_Label", o.A + 1935);
  for (Integer r = 5; r <= 10; ++r) PlaceRow(Res, r, static_cast<Integer>(o.A + 1860 + 300 * (r - 5)), true);
  PlaceRow(Res, 40, static_cast<Integer>(o.A + 3660), row40);
  // The cells' yield stands among the electricity rows above their total, which is less it: the
  // caption says so, so that the rows above less this one are the total.
  if (row40) Res.SetCaption({"Desc_E", 40}, popt().Language().Strings(kSolarCellsDeductedText));
  // Uses B, not A, because row 40 may stand above it. With A = 0, row 40 stands at 3660 and row 11
  // at 3960; when row 40 is hidden B is -300 and row 11 takes 3660.
  PlaceRow(Res, 11, static_cast<Integer>(o.B + 3960), true);
  Place(layout, "CoolEnergy_Shape", o.B + 4240);
  Place(layout, "CoolEnergy_Label", o.B + 4320);
  for (Integer r = 12; r <= 15; ++r) PlaceRow(Res, r, static_cast<Integer>(o.B + 4260 + 300 * (r - 12)), true);
  Place(layout, "FreeEnergy_Shape", o.B + 5460);
  Place(layout, "FreeEnergy_Label", o.B + 5460);
  PlaceRow(Res, 36, static_cast<Integer>(o.B + 5580), true);
  PlaceRow(Res, 37, static_cast<Integer>(o.B + 5880), true);
  Place(layout, "ViewInput", o.B + 6180);
  Res.SetVisible("ViewInput", true);
  Res.SetVisible("FreeEnergy_Shape", true);
  Res.SetVisible("FreeEnergy_Label", true);
  Place(layout, "DistrCool_Shape", o.C + 5460);
  Place(layout, "DistrCool_Label", o.C + 5460);
  // Without district cooling its group takes no room, and its caption would stand on the next one.
  Res.SetVisible("DistrCool_Shape", row38);
  Res.SetVisible("DistrCool_Label", row38);
  PlaceRow(Res, 38, static_cast<Integer>(o.C + 5780), row38);
  Place(layout, "PrimEnergy_Shape", o.D + 5460);
  Place(layout, "PrimEnergy_Label", o.D + 5460);
  Res.SetVisible("PrimEnergy_Shape", true);
  Res.SetVisible("PrimEnergy_Label", true);
  for (Integer r = 16; r <= 19; ++r) PlaceRow(Res, r, static_cast<Integer>(o.D + 5780 + 240 * (r - 16)), true);
  // Must come before the BBR_Frame placement below, which reads this height to find the panel's
  // lower edge. With no optional row shown E is 2160 and the height 7710.
  layout.SetHeight("EnergiInSiff", o.E + 5550);
  Place(layout, "BBRShape", o.E + 5460);
  Place(layout, "BBRLabel", o.E + 5460);
  // The regulation frame below the table carries the check: the table's own regulation group
  // stays hidden with its shape and label, or its headings and row would stand under the frame.
  for (int i = 0; i <= 2; ++i) {
    Place(layout, {"BBR_Version_Label", i}, o.E + 5500);
    Res.SetVisible({"BBR_Version_Label", i}, false);
  }
  PlaceRow(Res, kRegulationRow, static_cast<Integer>(o.E + 5780), false);
  Res.SetVisible("BBRShape", false);
  Res.SetVisible("BBRLabel", false);
  Res.SetVisible("BBR_Frame", ResVars().ShowBBRFrame);
  layout.SetTop("BBR_Frame", layout.Top("EnergiInSiff") + layout.Height("EnergiInSiff"));
  layout.SetLeft("BBR_Frame", layout.Left("EnergiInSiff"));
}

void Refresh(FormAccess& Res) {
  ProgramSettings& s = popt();
  ResultWindowVars& vars = ResVars();
  FormLayout& layout = LayoutOf(Res);
  // The welcome dialog's "Varaktighetskurvor" has no view of its own: it is shown as the energy
  // bar view with its figures, so the refresh never has to start itself again.
  if (s.Precentation_Mode_G == 0) {
    s.Precentation_Mode_G = kViewEnergyBars;
    if (s.Precentation_Mode_D == 0) s.Precentation_Mode_D = 1;
  }
  // Copied after the replacement of view 0 above, so the steps below work with one settled pair.
  const Long G = s.Precentation_Mode_G;
  const Long D = s.Precentation_Mode_D;

  layout.SetTop("b_netto", 0);
  layout.SetLeft("b_netto", 0);
  // The previous mode is an input as well as the result, so this line must run once per pass,
  // before the mode is read for the content and the buttons.
  vars.myPrecentation_Mode_D = DisplayModeFor(G, D, s.Precentation_Mode_PE, vars.myPrecentation_Mode_D);
  if (G == 1 || G == 2 || G == 6) Res.SetVisible("ChartHolder", false);
  if (G == 3) Res.SetVisible("ChartHolder", true);
  QuantityOptions(Res);
  s.StaplesPropESortText = EnergyUnitText(static_cast<double>(s.StaplesPropESort));
  s.StaplesPropPSortText = PowerUnitText(static_cast<double>(s.StaplesPropPSort));
  ViewButtons(Res, G);
  // These captions stand only until HeadingAndUnit writes the final ones later in the pass.
  const std::string first = HeadWithSort(static_cast<Integer>(G - 2), 1);
  Res.SetCaption({"Gruppnamn", 3}, first);
  Res.SetCaption({"Gruppnamn", 4}, first);
  FiguresMode(Res, D);
  Layout(Res);
  BarList(Res, G);
  HeadingAndUnit(Res, G, D);
  ProjectLabels(Res);
  const Integer display = vars.myPrecentation_Mode_D;
  Content(Res, G, display);
  // The display mode, not D, has the last word on the figures panel and the menu mark. A mode
  // outside 0 to 6 leaves both as they are.
  if (display >= 1 && display <= 6) {
    Res.SetVisible("ViewResInSiff", true);
    SetFiguresMenuChecked(true);
  } else if (display == 0) {
    Res.SetVisible("ViewResInSiff", false);
    SetFiguresMenuChecked(false);
  }
  FigureButtons(Res, display);
  // View and mode in one number: view 3 with mode 4 gives 34. The second layout pass runs only
  // when this differs from the last refresh, since the content may then need other areas; a plain
  // redraw keeps the first pass.
  const auto key = static_cast<Integer>(10 * G + display);
  if (key != vars.LastLayoutKey) {
    vars.LastLayoutKey = key;
    Layout(Res);
  }
  // Comes after the layout passes, because it takes the panel's top and left as they stand and
  // sets its rows and height itself.
  EnergyTable(Res);
  layout.SetTop("BuildingNetNeedLabel", 8580);
  layout.SetTop("BuildingNetNeed", 8820);
}

}  // namespace

// The table is created on the first call and lives until the program ends, so installers and the
// refresh see the same entries.
ResultRefreshLinks& resultRefreshLinks() {
  static ResultRefreshLinks links;
  return links;
}

// Each offset builds on the one before, so a shown row pushes down everything below it. With no
// optional row: A 0, B -300, C 795, D 795, E 2160. With all three: A 300, B 300, C 1395, D 1950, E
// 3315.
EnergyTableOffsets EnergyTableOffsetsFor(bool row20, bool row40, bool row38) {
  EnergyTableOffsets o;
  o.A = row20 ? 300 : 0;
  o.B = row40 ? o.A : o.A - 300;
  o.C = o.B + 1095;
  o.D = row38 ? o.C + 555 : o.C;
  o.E = o.D + 1365;
  return o;
}

// Hidden rows are moved too, so a row already has its right place when it is shown again.
void PlaceRow(FormAccess& Res, Integer Index, Integer TopPlace, bool Visible) {
  FormLayout& layout = LayoutOf(Res);
  for (const char* name : kRowControls) layout.SetTop({name, Index}, TopPlace);
  for (const char* name : kRowControls) Res.SetVisible({name, Index}, Visible);
}

// A failure stops the pass where it occurs: steps already done stay on the screen and later ones
// are left out, so the window may show a mix until the next refresh succeeds. Exceptions of these
// two kinds do not reach the caller.
void SetDataTo_Screen_Click(FormAccess& Res) {
  try {
    Refresh(Res);
  } catch (const RuntimeError& e) {
    MsgBox(ResText(1307) + e.Description(), vbInformation, "ResSiff-FormLoad");
  } catch (const std::exception& e) {
    MsgBox(ResText(1307) + e.what(), vbInformation, "ResSiff-FormLoad");
  }
}

}  // namespace qn7
