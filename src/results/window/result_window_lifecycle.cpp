/*
 * Carries the result window from loading to its first shown results and runs some of its commands.
 * Form_Load resets the shared state, lays the cover HIDECALC over the window and sets texts and
 * button states; Form_Activate translates the window and opens the energy view; CalcTimer_Timer
 * brings in the results and lifts the cover. Services outside the window are reached through links
 * that may be empty. Buttons for such services are greyed at load, and the handlers here test the
 * link again before they use it.
 */
#include "results/output/result_output_links.h"
#include "results/window/result_window_lifecycle.h"

#include <algorithm>
#include <string>

#include "common/app_state.h"
#include "platform/form_layout.h"
#include "calc/run_driver.h"
#include "economy/economi_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/chart_control.h"
#include "results/output/bar_charts.h"
#include "results/window/bar_choice.h"
#include "results/window/presentation_modes.h"
#include "results/window/result_window_layout.h"
#include "results/window/result_window_links.h"
#include "results/window/result_window_refresh.h"
#include "results/window/result_window_regulation.h"
#include "results/window/result_window_supply_panel.h"
#include "results/window/result_window_state.h"
#include "results/window/result_window_vars.h"
#include "platform/message_box.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::res {

namespace {

// One language text by number with its wording in both languages; Form_Load hands each to
// SetDefaultText.
struct DefaultText {
  Integer number;
  const char* swedish;
  const char* english;
};

// Texts the window needs whether or not the language file has them.
constexpr DefaultText kDefaultTexts[] = {
    {4330, "Producerad värme (Byggnadens behov inom parentes)", "Produced heat (Building need in brackets)"},
    {4331, "Värmeproduktion", "Heat production"},
    {4332, "Summa prod. värme", "Sum prod.heat"},
    {4333, "Summa köpt värme", "Sum bougth heat"},
    {4334, "Summa kostnad", "Sum cost"},
    {4335, "Värmeproduktion  ej tillräcklig!", "Deficit in heat production!"},
    {4336, "Producerad Värme [Wh/m²]", "Produced Heat [Wh/m²]"},
    {4337, "Köpt bränsle för värmeproduktion [Wh/m²]", "Bought fuel for heat production [Wh/m²]"},
    {4338, "Bränslekostnad för värmeproduktion [kr/m²]", "Fuel cost for heat production [kr/m²]"},
    {4339, "Stapeldiagram", "Bar chart"},
    {4340, "Producerad värme", "Produced heat"},
    {4341, "Köpt bränsle för värmeproduktion", "Bought fuel for heat production"},
    {4342, "Bränslekostnad för värmeproduktion", "Fuel cost for heat production"},
    {4343, "Producerad värme [kWh]", "Produced heat [kWh]"},
    {4344, "Köpt bränsle för värmeproduktion [kWh]", "Bought fuel for heat production [kWh]"},
    {4345, "Bränslekostnad för värmeproduktion [kr]", "Fuel cost for heat production [kr]"},
    {4346, "Radiatorer", "Radiators"},
    {4347, "Ventilation", "Ventilation"},
    {4348, "Tappvatten", "Hot water"},
    {4349, "Totalt", "Total"},
    {4350, "OBS Underskott i värmeproduktion!", "Deficit in heat production!"},
    {5259, "Nytt kontor", "New Office"},
    {5258, "Ny bostad", "New residential"},
    {5260, "Ny skola", "New School"},
    {4357, "Nytt projekt", "New project"},
    {4368, "Stapelnamn", "Bargraph name"},
};

// The caption of one control in both languages. The index picks an element of a control array, and
// kNoIndex marks a single control; name and index together must match the window's control.
struct Caption {
  const char* control;
  int index;
  const char* swedish;
  const char* english;
};

// The window's captions in both languages.
constexpr Caption kCaptions[] = {
    {"BBRLabel", kNoIndex, "BBR", "BBR"},
    {"BBR_Byggnad", kNoIndex, "BBR_Byggnad", "BBR_Building"},
    {"BBR_Byggnad_L", kNoIndex, "Typ:", "Type:"},
    {"BBR_ElCheck", kNoIndex, "Elupvärmd", "Electrical heat"},
    {"BBR_ShowHelp_Text", kNoIndex, "BBR_ShowHelp_Text", "BBR_ShowHelp_Text"},
    {"BBR_Simulated", 0, "Simulated", "Simulated"},
    {"BBR_Simulated", 1, "Simulated", "Simulated"},
    {"BBR_Simulated", 2, "Simulated", "Simulated"},
    {"BBR_StorCheck", kNoIndex, "> 50 m²", "> 50 m²"},
    {"BBR_Variable", 0, "Energi [kWh/m²]", "Energy [kWh/m²]"},
    {"BBR_Variable", 1, "Eleffekt [kW]", "Electrical power [kW]"},
    {"BBR_Variable", 2, "Um [W/m²·°C]", "Um [W/m²·°C]"},
    {"BBR_Version", kNoIndex, "BBR_Version", "BBR_Version"},
    {"BBR_Version_Label", 0, "Version", "Version"},
    {"BBR_Version_Label", 1, "Krav", "Demand"},
    {"BBR_Version_Label", 2, "Värde", "Value"},
    {"BBR_ZON", kNoIndex, "ZON", "ZONE"},
    {"BBR_ZON_Head", kNoIndex, "Klimatzon:", "Climate zone:"},
    {"CoolEnergy_Label", kNoIndex, "K Y L A", "C O O L"},
    {"Desc_E", 0, "Radiator", "Radiator"},
    {"Desc_E", 1, "Värmebatt", "Heat bat."},
    {"Desc_E", 2, "Tappvarmv", "Hot water"},
    {"Desc_E", 3, "Totalt", "Total"},
    {"Desc_E", 4, "Återvinning", "Recover"},
    {"Desc_E", 5, "Kylmaskin vattenkrets", "Cooling machine, water"},
    {"Desc_E", 6, "Kylmaskin luftkyla", "Cooling machine, air"},
    {"Desc_E", 7, "Belysning", "Light"},
    {"Desc_E", 8, "Maskiner", "Equipment"},
    {"Desc_E", 9, "Fläktar", "Fan"},
    {"Desc_E", 10, "Extra elförbrukare", "Additional electrical"},
    {"Desc_E", 11, "Totalt", "Total"},
    {"Desc_E", 12, "Vattenkrets", "Water lines"},
    {"Desc_E", 13, "Kylbatt", "Cool bat."},
    {"Desc_E", 14, "Totalt", "Total"},
    {"Desc_E", 15, "Återvinning", "Recover"},
    {"Desc_E", 16, "Radiatorvärme", "Radiator heat"},
    {"Desc_E", 17, "Ventilationsvärme", "Ventilation heat"},
    {"Desc_E", 18, "Varmvatten", "Hot water"},
    {"Desc_E", 19, "Summa värme", "Sum heat"},
    {"Desc_E", 20, "Solfångarvärme", "Solar collectors"},
    {"Desc_E", 21, "Specifik energianvändning", "Specific energy use"},
    {"Desc_E", 36, "Person", "People"},
    {"Desc_E", 37, "Solinstrålning", "Solar irradiation"},
    {"Desc_E", 38, "Total Fjärrkyla", "Total District cool"},
    {"Desc_E", 40, "Solceller", "Solar cells"},
    {"Desc_N", 0, "Värmebehov", "Heat need"},
    {"Desc_N", 1, "Kylbehov", "Cool need"},
    {"DescriptLab1Sum", 0, "SUMMA", "SUM"},
    {"DescriptLab2Sum", 0, "SUMMA", "SUM"},
    {"DescriptLab3Sum", 1, "SUMMA", "SUM"},
    {"DistrCool_Label", kNoIndex, "Fjärrkyla", "District cool"},
    {"ElEnergy_Label", kNoIndex, "E L", "E L"},
    {"FreeEnergy_Label", kNoIndex, "F R I", "F R E E"},
    {"Gruppnamn", 3, "Energier", "Energy"},
    {"Gruppnamn", 4, "Energier", "Energy"},
    {"HeadLable", 0, "Producerad värme (Byggnadens behov inom parentes)", "Produced heat (Building need in brackets)"},
    {"HeadLable", 1, "Köpt bränsle för värmeproduktion", "Bought fuel for heat"},
    {"HeadLable", 2, "Bränslekostnad för uppvärmning", "Fuel cost for heat"},
    {"Label1", 1, "V Ä R M E", "H E A T"},
    {"Label4", kNoIndex, "Krav", "Demand"},
    {"Label5", kNoIndex, "Beräknat", "Calculated"},
    {"Label9", kNoIndex, "Ställ dig i ett EXCEL ark och klistra in efter tryck.", "Paste the data into an Excel sheet."},
    {"PartLab", 0, "Radiatorer", "Radiators"},
    {"PartLab", 1, "Ventilation", "Ventilation"},
    {"PartLab", 2, "Tappvatten", "Hot water"},
    {"PartLab", 3, "Totalt", "Total"},
    {"PartLab", 4, "Totalt", "Total"},
    {"PartLab", 5, "Tappvatten", "Hot water"},
    {"PartLab", 6, "Ventilation", "Ventilation"},
    {"PartLab", 7, "Radiatorer", "Radiatores"},
    {"PartLab", 8, "Totalt", "Total"},
    {"PartLab", 9, "Tappvatten", "Hot water"},
    {"PartLab", 10, "Ventilation", "Ventilation"},
    {"PartLab", 11, "Radiatorer", "Radiators"},
    {"PrimEnergy_Label", kNoIndex, "Primärenergi värme", "Primary energy heat"},
    {"Resdag_E", 21, "BBRVersion", "BBR Version"},
    {"TighilyLabel", kNoIndex, "De inställningar du har gör att det bara blir nollor i tabellen.",
     "Settings are as high and only zero are showed."},
    {"Underprod", 0, "OBS Underskott i värmeproduktion!", "OBS Deficit in heat production!"},
    {"Underprod", 1, "OBS Underskott i värmeproduktion!", "OBS Deficit in heat production!"},
    {"fork", 9, "Totalt", "Total"},
    {"fork", 10, "Natt", "Night"},
    {"fork", 11, "Dag", "Day"},
    {"fork", 12, "Totalt", "Total"},
    {"fork", 13, "Natt", "Night"},
    {"fork", 14, "Dag", "Day"},
};

// The language text of a command whose service is not in the program yet.
constexpr Integer kNotYetAvailableText = 9780;

// Greys the control and explains why in its tooltip. Nothing here undoes this, so a caller whose
// service can appear later must enable the control and clear the tooltip itself.
void Unavailable(FormAccess& res, const char* control) {
  res.SetEnabled(control, false);
  res.SetToolTipText(control, popt().Language().Strings(kNotYetAvailableText));
}

// The supply panel's printout needs its sheet and the printing services.
bool HeatUsagePrintable() {
  // All three links must be set. The button's state and the click handler both ask this function,
  // so the two cannot disagree about what is needed.
  const ResultOutputLinks& output = resultOutputLinks();
  return resultWindowLinks().PrintHeatUsage && output.PreparePrinter && output.PrintBlankett;
}

// The buttons whose windows are not in the program yet: the heat-production export, the
// regulation options, the tariff dialog, and the supply panel's printout while its
// sheet or the printing services are missing; and the duration view while its diagrams cannot
// be drawn (it would show two empty panes).
void DisableUnbuiltCommands(FormAccess& res) {
  const ResultWindowLinks& links = resultWindowLinks();
  if (!links.ShowExportProduction) Unavailable(res, "Export");
  if (!links.ShowBBR_Options) Unavailable(res, "BBR_Options_Button");
  // Two conditions: the link must be set, and it must answer that the diagrams can be drawn. The
  // event dispatcher reads this enabled state before it opens the duration choices, so greying the
  // button also stops the choices from opening on hover.
  if (!(links.DurationDiagramsDrawable && links.DurationDiagramsDrawable())) Unavailable(res, "ViewDurationSelect");
  if (!links.ShowTariffWindow) Unavailable(res, "EditTaxa");
  // The one button in this function with a way back: it is enabled and its tooltip emptied when
  // the services are present.
  if (HeatUsagePrintable()) {
    res.SetEnabled("Print_heatusage_Command", true);
    res.SetToolTipText("Print_heatusage_Command", "");
  } else {
    Unavailable(res, "Print_heatusage_Command");
  }
  UpdateOutputCommandAvailability(res);
}

}  // namespace

// Despite its name it serves both languages: each caption is passed in Swedish and English, and
// SetCaptionByLanguage makes the choice. Form_Load runs it after TranslateForm, so for these
// controls the table has the later word.
void EnglishIt(FormAccess& res) {
  for (const Caption& c : kCaptions)
    SetCaptionByLanguage(res, ControlId(c.control, c.index), c.swedish, c.english);
}

// With a single bar there is nothing to choose: the automatic setting is forced on, the count is
// fixed at 1, and the fields for several bars are locked or hidden. The values go to the program
// settings, not to controls of this window.
void setOneStaple() {
  ProgramSettings& s = popt();
  s.AutoSetData_Value = 1;
  s.AutoSetData_Enabled = false;
  s.AutotNrC_Text = "1";
  s.AutotNrC_Enabled = false;
  s.AutoStapletextLab_Visible = false;
  s.AutoStapletext_Visible = false;
  s.Locks_Visible = false;
}

// Unlocks and shows what setOneStaple locked and hid. It does not restore AutoSetData_Value or
// AutotNrC_Text, so the values 1 and "1" remain until something else changes them.
void setseveralStaple() {
  ProgramSettings& s = popt();
  s.AutoSetData_Enabled = true;
  s.AutotNrC_Enabled = true;
  s.AutoStapletextLab_Visible = true;
  s.AutoStapletext_Visible = true;
  s.Locks_Visible = true;
}

void Form_Load(FormAccess& res) {
  ResultWindowState& state = ResWindow();
  // Overwrites the shared state object in place, so references obtained from ResWindow() elsewhere
  // see the fresh values.
  state = ResultWindowState{};
  ResVars().LastLayoutKey = 0;
  // Zero makes the next Form_Resize choose the display mode from the settings again.
  ResVars().myPrecentation_Mode_D = 0;
  LayoutOf(res).SetLeft("HIDECALC", LayoutOf(res).Left(""));
  LayoutOf(res).SetTop("HIDECALC", LayoutOf(res).Top(""));
  LayoutOf(res).SetWidth("HIDECALC", LayoutOf(res).Width(""));
  LayoutOf(res).SetHeight("HIDECALC", LayoutOf(res).Height(""));
  // The cover stays up until CalcTimer_Timer hides it.
  res.SetVisible("HIDECALC", true);
  LayoutOf(res).BringToFront("HIDECALC");
  LayoutOf(res).SetTop("CAVWP", 2);
  LayoutOf(res).SetLeft("CAVWP", 2);
  // CAVWP lies inside CAVW with 2 twips free above and below, and starts with no width.
  LayoutOf(res).SetHeight("CAVWP", std::max(0.0, LayoutOf(res).Height("CAVW") - 4));
  LayoutOf(res).SetWidth("CAVWP", 0);
  ResVars().ShowBBRFrame = false;
  res.SetEnabled("TimerToViewBBR", true);
  res.SetVisible(ControlId("PerM2", 0), true);
  res.SetVisible(ControlId("PerM2", 1), true);
  res.SetVisible(ControlId("Graf", 4), true);
  LayoutOf(res).SetTop("EnergiInSiff", 1440);
  LayoutOf(res).SetLeft("EnergiInSiff", 45);
  LayoutOf(res).SetTop("EnergySupplyInSiff", 480);
  LayoutOf(res).SetLeft("EnergySupplyInSiff", 45);
  // Registered before the captions are set, so the steps that follow can count on these texts.
  for (const DefaultText& t : kDefaultTexts) SetDefaultText(t.number, t.swedish, t.english);
  // In the language in use from the first showing, not only from the first activation.
  if (const auto& translate = resultWindowLinks().TranslateForm) translate(res);
  EnglishIt(res);
  const ProgramSettings& settings = popt();
  // 1 only when the bars are not stored automatically and there is more than one:
  // StaplesPropAutoStore 0 with 3 bars gives 1, while StaplesPropAutoStore 1, or a single bar,
  // gives 0.
  BarChoice().Witch_do = settings.StaplesPropAutoStore != 1 && settings.StaplesPropNrOfCol > 1 ? 1 : 0;
  // Only exactly 1 counts as a single bar; any other number, 0 included, unlocks the fields for
  // several.
  if (settings.StaplesPropNrOfCol == 1) {
    setOneStaple();
  } else {
    setseveralStaple();
  }
  // Last, so the button states and tooltips it sets are not overwritten by the translation above.
  DisableUnbuiltCommands(res);
}

void Print_heatusage_Command_Click(FormAccess& res) {
  // Tested again because the dispatcher passes a click on without looking at the button's enabled
  // state.
  if (!HeatUsagePrintable()) return;
  resultWindowLinks().PrintHeatUsage(res);
}

// Without the link a click does nothing and gives no sign.
void Export_Click(FormAccess&) {
  if (const auto& show = resultWindowLinks().ShowExportProduction) show();
}

void BBR_Options_Button_Click(FormAccess&) {
  const ResultWindowLinks& links = resultWindowLinks();
  // Beeps in two cases: no link is set, or the link was called and reported false. The first test
  // guards the call, as calling an empty std::function throws.
  if (!(links.ShowBBR_Options && links.ShowBBR_Options())) Beep();
}

// Brings texts into the current language in three steps: the window's controls, the names in the
// year's result, then the energy table through Disp_E. Disp_E must follow the translation, which
// resets the table's row texts.
void RenameMyForm(FormAccess& res) {
  if (const auto& translate = resultWindowLinks().TranslateForm) translate(res);
  YearResult().Rename();
  Disp_E(res);
}

void Form_Activate(FormAccess& res) {
  const ResultWindowLinks& links = resultWindowLinks();
  if (links.HideStatusMessage) links.HideStatusMessage();
  RenameMyForm(res);
  if (links.TranslateForm) links.TranslateForm(res);
  YearResult().Rename();
  // The translation gives the table's rows their design texts back; the rows carry the names of
  // the result parts, as at the main window's activation.
  Disp_E(res);
  // In this state Form_Resize takes the window's size as it finds it and does not fit it to the
  // main window's client area.
  res.SetWindowState(2);
  if (links.SetActiveForm) links.SetActiveForm(res);
  // Set before the view is opened, so the view handler already finds the new mode.
  ResWindow().ViewMode = 1;
  ViewEnergyStapleSelect_Click(res);
  // Both buttons are shown after the view is opened, so they are visible whatever the view change
  // did to them. Whether they can be clicked was settled at load.
  res.SetVisible("Export", true);
  res.SetVisible("Print_heatusage_Command", true);
}

// Finishes a calculation on screen. The refresh is left out while a scenario runs, but the steps
// after it always follow, so the main window is usable and the cover gone in both cases.
void CalcTimer_Timer(FormAccess& res) {
  AppState& app = appState();
  if (!app.ScenarioRunning) {
    // The order matters: SetRef takes the present case as its argument, so that case must be
    // filled first, and the bars, figures and regulation values are brought up to date after both.
    PresentCase().SetPrecent();
    ReferenceCase().SetRef(PresentCase());
    Staples_NewData(res);
    // Put back before the refresh because the shared day may hold another value; Form_Resize, for
    // example, sets it to 1 for the duration diagrams.
    runTables().USERDAY_I = app.Ps_DiagramUserDay;
    SetDataTo_Screen_Click(res);
    BBR_Calc(res);
  }
  // Cleared only after the refresh, so a layout pass during it still spreads the cover over the
  // whole window. From here on PlaceCover uses the small strip.
  app.Ps_FirstCalculation = 0;
  if (const auto& enable = resultWindowLinks().EnableMainWindow) enable(true);
  // The timer works once per start: it stays off until something enables it again.
  res.SetEnabled("CalcTimer", false);
  res.SetVisible("HIDECALC", false);
  runTables().Ps_RunCount = 0;
}

void TimerLoadFile_Timer(FormAccess& res) {
  // Switched off before the calculations, so a further tick cannot start them again while they run
  // or after they end.
  res.SetEnabled("TimerLoadFile", false);
  // The whole calculation runs twice in a row with the same arguments before the names are put
  // back.
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  // Only the shown names come back from the start's copies: the path the project is saved to
  // stays the project's own.
  AppState& app = appState();
  // An empty start name means there is nothing to bring back, and the current project name stays.
  // The caption below uses the title, not this file name.
  if (!app.Ps_StartProjectFileName.empty()) app.Ps_ProjectFileName = app.Ps_StartProjectFileName;
  res.SetCaption("", app.Ps_ProjectFileTitle);
}

// The choice is kept in the application state, so later refreshes use it as well; the refresh here
// shows it at once.
void PerM2_Click(FormAccess& res, Integer Index) {
  appState().Ps_PerM2Index = Index;
  SetDataTo_Screen_Click(res);
}

void Graf_Click(FormAccess& res, Integer Index) {
  ProgramSettings& settings = popt();
  // Stored first, so the choice outlasts this drawing and Form_Resize can use it when it next has
  // to pick a display mode. Only ChartEP is redrawn here; the figures are not refreshed.
  settings.Precentation_Mode_PE = Index;
  Integer quantity = static_cast<Integer>(settings.Precentation_Mode_PE);
  DrawPrimEnergy(res, ChartOf(res, "ChartEP"), static_cast<Integer>(settings.StaplesPropEAuto),
                 static_cast<Integer>(settings.StaplesPropESort), quantity);
}

// Goes to the supply view and keeps the display mode held in the settings.
void CO2show_MouseUp(FormAccess& res) { SetMeAt(res, kViewSupply, static_cast<Integer>(popt().Precentation_Mode_D)); }

// Hands the layout pass to the refresh code as a link. It has to run before a refresh that should
// lay out the window; until then this function has not filled the link.
void InstallResultWindowLogic() { resultRefreshLinks().Form_Resize = [](FormAccess& res) { Form_Resize(res); }; }

}  // namespace qn7::res
