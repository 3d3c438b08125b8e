/*
 * Moves the result window between bar charts, duration diagrams and the supply view. The commands
 * that change the mode go through SetMeAt, which stores both mode numbers in the settings and then
 * refreshes the window; the bar and duration commands afterwards call a drawing link, if one is
 * set. Opening the duration view takes two steps: a button shows the TypeOfDuration panel, and a
 * choice in that panel changes the mode.
 */
#include "results/window/presentation_modes.h"

#include <array>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "runtime/variant.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "results/window/result_window_vars.h"
#include "platform/form_access.h"
#include "results/window/result_window_refresh.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {


// The position in kDurationChoices is the Index of the panel's button, so reordering the entries
// also means reordering the buttons and changing kClimateSystemChoice.
struct DurationChoice {
  Integer captionText;
  Integer diagramType;
};
// Temperatures, power, climate-control system, indoor temperatures, flow.
constexpr std::array<DurationChoice, 5> kDurationChoices = {{{544, -1}, {5370, 1}, {3336, 0}, {1050, -2}, {1010, 4}}};
constexpr Integer kClimateSystemChoice = 2;

// The figures mode's kind carried between the bar-chart views (1, 2) and the duration view (3, 4).
Long ToBarFiguresMode(Long D) { return D == 3 ? 1 : D == 4 ? 2 : D; }
// Modes outside the pair pass through unchanged: 1 becomes 3 and 2 becomes 4, but 0 stays 0 and 6
// stays 6.
Long ToDurationFiguresMode(Long D) { return D == 1 ? 3 : D == 2 ? 4 : D; }

void SetMainMenuEnabled(const char* item, bool enabled) {
  if (FormAccess* main = Forms().Find(kMainWindowFormName); main && main->HasControl(item))
    main->SetEnabled(item, enabled);
}

void BarView(FormAccess& Res, Integer view) {
  const Long D = ToBarFiguresMode(popt().Precentation_Mode_D);
  SetMeAt(Res, view, static_cast<Integer>(D));
  Res.SetVisible("TypeOfDuration", false);
  if (resultRefreshLinks().Staples_NewData) resultRefreshLinks().Staples_NewData(Res);
}

// SetMeAt refreshes before DiagramType and Ps_DiagramUserDay change, so the closing
// DrawResultDiagrams call is what draws with the new choice. An Index outside 0..4 keeps the old
// diagram type and menu state, yet still sets the day and redraws.
void DurationChoiceClick(FormAccess& Res, Integer Index, Integer userDay) {
  Long D = ToDurationFiguresMode(popt().Precentation_Mode_D);
  SetMeAt(Res, static_cast<Integer>(kViewDuration), static_cast<Integer>(D));
  if (Index >= 0 && Index < static_cast<Integer>(kDurationChoices.size())) {
    appState().DiagramType = kDurationChoices[Index].diagramType;
    SetMainMenuEnabled("MNUHelp_ShowEnergy", Index == kClimateSystemChoice);
  }
  appState().Ps_DiagramUserDay = userDay;
  Res.SetVisible("TypeOfDuration", false);
  if (resultRefreshLinks().DrawResultDiagrams) resultRefreshLinks().DrawResultDiagrams();
}

}  // namespace

// In the duration view both numberings of D are accepted: G 3 with D 1 or 3 gives 3, D 2 or 4
// gives 4, anything else 0.
Integer DisplayModeFor(Long G, Long D, Long PE, Integer current) {
  switch (G) {
    case 0: return 0;
    case 1:
    case 2: return static_cast<Integer>(D);
    case 3: return (D == 1 || D == 3) ? Integer{3} : (D == 2 || D == 4) ? Integer{4} : Integer{0};
    case 6: return PE != 0 ? Integer{6} : Integer{5};
    default: return current;
  }
}

void SetMeAt(FormAccess& Res, Integer Mode1, Integer Mode2) {
  popt().Precentation_Mode_G = Mode1;
  popt().Precentation_Mode_D = Mode2;
  SetDataTo_Screen_Click(Res);
}

void ViewEnergyStapleSelect_Click(FormAccess& Res) { BarView(Res, static_cast<Integer>(kViewEnergyBars)); }

void ViewPowerStapleSelect_Click(FormAccess& Res) { BarView(Res, static_cast<Integer>(kViewPowerBars)); }

// The stored mode stays as it is until a choice is clicked. The holiday captions are written only
// when there are two user days.
void ViewDurationSelect_Click(FormAccess& Res) {
  Res.SetVisible("TypeOfDuration", true);
  const bool twoDays = runTables().Bl_TwoUserDays;
  for (Integer i = 0; i < static_cast<Integer>(kDurationChoices.size()); ++i) {
    const std::string text = ResText(kDurationChoices[i].captionText);
    if (twoDays) {
      Res.SetCaption({"TypeOfDurSelV", i}, text + " " + ResText(7578));
      Res.SetCaption({"TypeOfDurSelH", i}, text + " " + ResText(7579));
    } else {
      Res.SetCaption({"TypeOfDurSelV", i}, text);
    }
  }
}

void ViewSystemSelect_Click(FormAccess& Res) {
  Res.SetVisible("TypeOfDuration", false);
  SetMeAt(Res, static_cast<Integer>(kViewSupply), static_cast<Integer>(popt().Precentation_Mode_D));
}

void ViewPowerStapleSelect_MouseMove(FormAccess& Res) { Res.SetVisible("TypeOfDuration", false); }

void TypeOfDurSelV_Click(FormAccess& Res, Integer Index) { DurationChoiceClick(Res, Index, 1); }

void TypeOfDurSelH_Click(FormAccess& Res, Integer Index) { DurationChoiceClick(Res, Index, 2); }

void ViewEnergy_Click(FormAccess& Res) { SetMeAt(Res, static_cast<Integer>(popt().Precentation_Mode_G), 3); }

void ViewPower_Click(FormAccess& Res) { SetMeAt(Res, static_cast<Integer>(popt().Precentation_Mode_G), 4); }

// The flag must be stored before the runs, which take no argument for it.
void ViewInput_MouseUp(FormAccess& Res) {
  appState().Bl_ShowStoredHeat = Res.Value("ViewInput") != 0 ? Integer{1} : Integer{0};
  appState().CurrentOperation = "Res";
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
}

}  // namespace qn7
