/*
 * Compares an event's control name and kind with fixed pairs and calls the one handler that
 * belongs to the match. The pairs are split by subject over seven group functions with one
 * contract: true means the event is used up, false means the next group may look at it.
 * DispatchResEvent asks the groups in turn and is the only function here visible outside. Nothing
 * is kept between events and no exception is caught, so a failing handler's exception passes
 * straight through to the caller.
 */
#include "results/window/result_window_events.h"

#include <string_view>

#include "results/window/bar_choice.h"
#include "results/window/bar_naming_panel.h"
#include "results/output/bar_charts.h"
#include "results/output/batch_results_view.h"
#include "results/output/duration_readout.h"
#include "results/output/result_printing.h"
#include "results/output/result_sheet_export.h"
#include "results/output/result_text_output.h"
#include "results/window/chart_interaction.h"
#include "results/window/headings.h"
#include "results/window/help_box.h"
#include "results/window/presentation_modes.h"
#include "results/window/result_window_handlers.h"
#include "results/window/result_window_layout.h"
#include "results/window/result_window_lifecycle.h"
#include "results/window/result_window_refresh.h"
#include "results/window/result_window_regulation.h"
#include "results/window/result_window_supply_panel.h"

namespace qn7::res {

namespace {

using K = ResEventKind;

// Both parts must be equal, letter case included, so a misspelt control name raises no error and
// just never matches. The index is not compared: the elements of a control array share one line,
// and the handler is given the index.
bool Is(const ResEvent& e, std::string_view control, K kind) { return e.control == control && e.kind == kind; }

// Stops at the first equal name; an empty list gives false. Used where several controls share one
// handler.
bool OneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names)
    if (n == name) return true;
  return false;
}

// The handlers take Integer while the event carries an int. A control without an index passes
// kNoIndex through the same cast.
Integer Index(const ResEvent& e) { return static_cast<Integer>(e.index); }

// The mouse data in the handlers' own types, in the order button, shift, x, y. The structured
// bindings in BarEvent and OutputEvent unpack by position, so reordering these fields would
// silently swap arguments.
struct Mouse {
  Integer button, shift;
  Single x, y;
};
// For an event that carries no mouse data this gives ResEvent's zeros, so it can be called before
// the kind of event is known.
Mouse MouseOf(const ResEvent& e) {
  return {static_cast<Integer>(e.button), static_cast<Integer>(e.shift), static_cast<Single>(e.x), static_cast<Single>(e.y)};
}

// The figure columns of the energy table: 1 day, 2 night, 0 total.
int FigureColumn(std::string_view control) {
  if (control == "Resdag_E") return 1;
  if (control == "Resnatt_E") return 2;
  // Restot_E ends here, and so would any unknown name; TableEvent therefore checks the name before
  // it asks for the column.
  return 0;
}

// In `return Handler(...), true` the comma operator runs the handler first and then yields true,
// so a match is reported only after its handler has finished. The other groups use the same form.
bool WindowEvent(FormAccess& res, const ResEvent& e) {
  // The empty name is the window itself. A resize of ChartHolder does not match here and goes on
  // to BarEvent.
  if (Is(e, "", K::Resize)) return Form_Resize(res), true;
  if (Is(e, "CalcTimer", K::Timer)) return CalcTimer_Timer(res), true;
  if (Is(e, "TimerLoadFile", K::Timer)) return TimerLoadFile_Timer(res), true;
  if (Is(e, "SetDataTo_Screen", K::Click)) return SetDataTo_Screen_Click(res), true;
  if (Is(e, "VScroll", K::Change)) return VScroll_Change(res), true;
  if (Is(e, "PerM2", K::Click)) return PerM2_Click(res, Index(e)), true;
  if (Is(e, "Export", K::Click)) return Export_Click(res), true;
  if (Is(e, "CO2show", K::MouseUp)) return CO2show_MouseUp(res), true;
  // This timer has no handler function: its tick only switches the timer off.
  if (Is(e, "starter", K::Timer)) return res.SetEnabled("starter", false), true;
  if (Is(e, "Wop", K::Click)) return Wop_Click(res, Index(e)), true;
  return false;
}

bool ViewEvent(FormAccess& res, const ResEvent& e) {
  if (Is(e, "ViewEnergyStapleSelect", K::Click)) return ViewEnergyStapleSelect_Click(res), true;
  if (Is(e, "ViewPowerStapleSelect", K::Click)) return ViewPowerStapleSelect_Click(res), true;
  if (Is(e, "ViewPowerStapleSelect", K::MouseMove)) return ViewPowerStapleSelect_MouseMove(res), true;
  // Hovering opens the duration choices just as a click does, so both kinds share one test of the
  // button's state.
  if (e.control == "ViewDurationSelect" && (e.kind == K::Click || e.kind == K::MouseMove)) {
    // A pointer passing over the greyed button opens no choice of diagrams that cannot be drawn.
    if (res.Enabled("ViewDurationSelect")) ViewDurationSelect_Click(res);
    // True even when the button is greyed: the event is used up and no later group sees it.
    return true;
  }
  if (Is(e, "ViewSystemSelect", K::Click)) return ViewSystemSelect_Click(res), true;
  if (Is(e, "TypeOfDurSelV", K::Click)) return TypeOfDurSelV_Click(res, Index(e)), true;
  if (Is(e, "TypeOfDurSelH", K::Click)) return TypeOfDurSelH_Click(res, Index(e)), true;
  if (Is(e, "ViewEnergy", K::Click)) return ViewEnergy_Click(res), true;
  if (Is(e, "ViewPower", K::Click)) return ViewPower_Click(res), true;
  if (Is(e, "ViewInput", K::MouseUp)) return ViewInput_MouseUp(res), true;
  if (Is(e, "Graf", K::Click)) return Graf_Click(res, Index(e)), true;
  return false;
}

bool TableEvent(FormAccess& res, const ResEvent& e) {
  if (e.kind == K::MouseMove && OneOf(e.control, {"Resdag_E", "Resnatt_E", "Restot_E"})) {
    // The caption is read from the very element under the pointer. For Resnatt_E with index 4 the
    // handler gets column 2, index 4 and the caption of Resnatt_E(4).
    ShowFulltext(res, static_cast<Integer>(FigureColumn(e.control)), Index(e), res.Caption(ControlId(e.control, e.index)));
    return true;
  }
  if (e.kind == K::MouseMove && OneOf(e.control, {"EnergiInSiff", "Desc_E", "fork"})) return HideFullText(res), true;
  // HelpE appears twice in this function: moving over it only clears pop-ups, while a click goes
  // to HelpE_Click below.
  if (Is(e, "HelpE", K::MouseMove)) return HideFullTextAndDurationChoices(res), true;
  if (Is(e, "ViewResInSiff", K::MouseMove)) {
    // The figures area: the pop-ups of the table and the print-choice panel go.
    HideFullTextAndDurationChoices(res);
    SifferRes_MouseMove(res);
    return true;
  }
  if (Is(e, "HelpE", K::Click)) return HelpE_Click(res, Index(e)), true;
  if (Is(e, "Help_N", K::Click)) return Help_N_Click(res, Index(e)), true;
  if (Is(e, "HelpCancel", K::Click)) return HelpCancel_Click(res), true;
  if (Is(e, "HelpMenu", K::Click)) return HelpMenu_Click(res), true;
  return false;
}

bool RegulationEvent(FormAccess& res, const ResEvent& e) {
  if (Is(e, "TimerToViewBBR", K::Timer)) return TimerToViewBBR_Timer(res), true;
  if (Is(e, "SETBBR", K::Click)) return SETBBR(res), true;
  if (Is(e, "BBR_Calc", K::Click)) return BBR_Calc(res), true;
  // The shared handler receives only the window, so it is not told which of the five labels was
  // clicked.
  if (e.kind == K::Click && OneOf(e.control, {"BBR_Version", "BBR_StorCheck", "BBR_Byggnad", "BBR_ZON", "BBR_ElCheck"}))
    return BBR_OptionLabel_Click(res), true;
  if (Is(e, "BBR_Simulated", K::MouseMove)) return BBR_Simulated_MouseMove(res, Index(e)), true;
  if (Is(e, "BBR_Demand", K::MouseMove)) return BBR_Demand_MouseMove(res, Index(e)), true;
  if (Is(e, "BBR_Frame", K::MouseMove)) return BBR_Frame_MouseMove(res), true;
  if (Is(e, "BBR_Options_Button", K::Click)) return BBR_Options_Button_Click(res), true;
  return false;
}

bool SupplyEvent(FormAccess& res, const ResEvent& e) {
  if (Is(e, "ValueSum3", K::MouseMove)) return ValueSum3_MouseMove(res, Index(e)), true;
  if (Is(e, "TimerhideTaxa", K::Timer)) return TimerhideTaxa_Timer(res), true;
  if (Is(e, "EditTaxa", K::Click)) return EditTaxa_Click(res), true;
  if (Is(e, "COPY", K::Click)) return COPY_Click(res), true;
  return false;
}

bool BarEvent(FormAccess& res, const ResEvent& e) {
  // Unpacked once for the whole function, although only the mouse lines use it.
  const auto [button, shift, x, y] = MouseOf(e);
  if (Is(e, "SERIE", K::Click)) return SERIE_Click(res), true;
  if (Is(e, "SERIE", K::MouseUp)) return SERIE_MouseUp(res, button, shift, x, y), true;
  if (Is(e, "StapleName", K::Click)) return StapleName_Click(res, Index(e)), true;
  if (Is(e, "witchsaple_ok", K::Click)) return witchsaple_ok_Click(res), true;
  if (Is(e, "EditName_List", K::Click)) return EditName_List_Click(res), true;
  if (Is(e, "EditName_Text", K::GotFocus)) return EditName_Text_GotFocus(res), true;
  if (Is(e, "EditName_Text", K::LostFocus)) return EditName_Text_LostFocus(res), true;
  if (Is(e, "EditName_Text", K::Change)) return EditName_Text_Change(res), true;
  if (Is(e, "EditName_Ok", K::Click)) return EditName_Ok_Click(res), true;
  if (Is(e, "EditName_Cancel", K::Click)) return EditName_Cancel_Click(res), true;
  if (Is(e, "ChartEP", K::MouseMove)) return ChartEP_MouseMove(res, button, shift, x, y), true;
  if (Is(e, "ChartEP", K::MouseDown)) return ChartEP_MouseDown(res, button, shift, x, y), true;
  // A selected chart part travels in series and point; index and the mouse fields are not used for
  // it.
  if (Is(e, "ChartEP", K::PointSelected))
    return ChartEP_PointSelected(res, static_cast<Integer>(e.series), static_cast<Integer>(e.point)), true;
  if (Is(e, "ChartHolder", K::Resize)) return ChartHolder_Resize(res), true;
  if (Is(e, "ChartHolder", K::MouseMove)) return ChartHolder_MouseMove(res, button, shift, x, y), true;
  if (Is(e, "Flyttarutatimer", K::Timer)) return Flyttarutatimer_Timer(res), true;
  if (Is(e, "Flytta", K::Click)) return Flytta_Click(res, Index(e)), true;
  return false;
}

// Several handlers here take no window argument, so a new line must follow the handler's own
// signature rather than copy its neighbour.
bool OutputEvent(FormAccess& res, const ResEvent& e) {
  const auto [button, shift, x, y] = MouseOf(e);
  if (Is(e, "CopyFigures", K::Click)) return SetToString(), true;
  if (Is(e, "CopyClipboard", K::Click)) return CopyClipboard_Click(), true;
  if (Is(e, "CopyResToFile", K::Click)) return CopyResToFile_Click(), true;
  if (Is(e, "CopyToExcel", K::Click)) return CopyToExcel_Click(), true;
  if (Is(e, "CopyPanelOk", K::Click)) return CopyPanelOk_Click(), true;
  if (Is(e, "CopyPanelCancel", K::Click)) return CopyPanelCancel_Click(), true;
  if (Is(e, "Print", K::Click)) return Print_Click(), true;
  if (Is(e, "printmu2", K::Click)) return printmu2_Click(), true;
  if (Is(e, "Print_heatusage_Command", K::Click)) return Print_heatusage_Command_Click(res), true;
  if (Is(e, "Selection", K::Click)) return Selection_Click(Index(e)), true;
  if (Is(e, "PrintCopy", K::MouseMove)) return PrintCopy_MouseMove(res, button, shift, x, y), true;
  if (Is(e, "PrintCopyLabel", K::MouseMove)) return PrintCopyLabel_MouseMove(res, button, shift, x, y), true;
  if (Is(e, "Knappar", K::Click)) return Knappar_Click(Index(e)), true;
  if (Is(e, "Cancel", K::Click)) return Cancel_Click(Index(e)), true;
  if (Is(e, "HelpText", K::Click)) return HelpText_Click(Index(e)), true;
  if (Is(e, "Varak", K::MouseMove)) return Varak_MouseMove(res, Index(e), button, shift, x, y), true;
  if (Is(e, "Varak", K::MouseUp)) return Varak_MouseUp(res, Index(e), button, shift, x, y), true;
  return false;
}

}  // namespace

// The || chain stops at the first group that returns true, so one event runs at most one group's
// handler. No pair of control and kind is listed twice at present, which makes the order of the
// groups irrelevant; if a pair were added to two groups, the earlier one would win.
void DispatchResEvent(FormAccess& res, const ResEvent& e) {
  if (WindowEvent(res, e) || ViewEvent(res, e) || TableEvent(res, e) || RegulationEvent(res, e) || BarEvent(res, e) ||
      OutputEvent(res, e))
    return;
  // The last group's answer is dropped, because nothing is left to ask: an unclaimed event ends
  // here without an error.
  SupplyEvent(res, e);
}

}  // namespace qn7::res
