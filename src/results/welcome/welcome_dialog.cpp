/*
 * Runs the welcome dialog, where the user picks an input mode and a presentation mode. Form_Load
 * either applies the stored choice at once or shows the dialog and waits. Picking an input mode
 * only notes it in the shared WelcomeState; picking a presentation mode writes both to the program
 * settings, sets GoOn and calls the links that unlock, activate the results and unload.
 */
#include "results/welcome/welcome_dialog.h"

#include <algorithm>

#include "common/app_state.h"
#include "platform/form_layout.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::welcome {

namespace {

constexpr Long kWaitsForChoice = 900;
constexpr Long kChosen = 1001;
constexpr Long kAppliedStoredChoice = 1002;
// The room the start picture takes to the left of and above the body.
constexpr double kPictureWidth = 11760;
constexpr double kPictureHeight = 5775;

WelcomeState& State() { return appState().welcome.get(); }

// Links may be left unset, and an empty std::function would throw when called.
void Call(const std::function<void()>& f) {
  if (f) f();
}

void ShowInputMarker(FormAccess& dialog, Integer index) {
  for (int i = 0; i <= 1; ++i) dialog.SetVisible(ControlId("SelectFrame1", i), i == index);
}

void ShowPresentationMarker(FormAccess& dialog, Integer index) {
  // A stored mode without an option of its own (the energy-supply view, 6) marks none.
  for (int i = 0; i <= 3; ++i) dialog.SetVisible(ControlId("SelectFrame2", i), i == index);
}

}  // namespace

WelcomeState& Welcome() { return State(); }

WelcomeLinks& welcomeLinks() {
  static WelcomeLinks links;
  return links;
}

// Centres the body in the room left after the reserved strip, or pushes it to the far edge when
// both do not fit. With body 6000 and reserved 11760, an outer size of 20000 gives 12880, 15000
// gives 9000, and 5000 gives 0.
double BodyOffset(double outer, double body, double reserved) {
  if (body + reserved >= outer) return outer > body ? outer - body : 0;
  return (outer - body - reserved) / 2 + reserved;
}

void Form_Resize(FormAccess& dialog) {
  const AppState& app = appState();
  const double w = app.MainClientWidth;
  const double h = app.MainClientHeight;
  LayoutOf(dialog).SetTop("", 0);
  LayoutOf(dialog).SetLeft("", 0);
  LayoutOf(dialog).SetWidth("", std::max(0.0, w));
  LayoutOf(dialog).SetHeight("", std::max(0.0, h));
  LayoutOf(dialog).SetLeft("FR", BodyOffset(w, LayoutOf(dialog).Width("FR"), kPictureWidth));
  LayoutOf(dialog).SetTop("FR", BodyOffset(h, LayoutOf(dialog).Height("FR"), kPictureHeight));
  LayoutOf(dialog).SetTop("BKPIC", 0);
  LayoutOf(dialog).SetLeft("BKPIC", 0);
  LayoutOf(dialog).SetWidth("BKPIC", LayoutOf(dialog).Width(""));
  LayoutOf(dialog).SetHeight("BKPIC", LayoutOf(dialog).Width("") / 3);
}

void Form_Load(FormAccess& dialog) {
  WelcomeState& state = State();
  const WelcomeLinks& links = welcomeLinks();
  Call(links.LOCKME);
  state.GoOn = 0;
  AppState& app = appState();
  // A dialog reopened from the menu keeps its run mode, because the test below relies on it to
  // skip the stored choice.
  if (app.RunModeValue < kReopenedFromMenu) app.RunModeValue = kWaitsForChoice;
  ProgramSettings& settings = popt();
  // Opened from the menu, the dialog asks even with the stored choice: the user may want another
  // one, or to clear the option.
  if (settings.Precentation_Mode_Select == 1 && app.RunModeValue != kReopenedFromMenu) {
    app.RunModeValue = kAppliedStoredChoice;
    // The input mode and the check box must be set before PrecentationMode_Click, which copies
    // both back into the settings; otherwise it would overwrite the stored choice with old values.
    state.ChosenInputMode = static_cast<Integer>(settings.Indata_Mode);
    dialog.SetValue("Precentation_Mode_Select", 1);
    PrecentationMode_Click(dialog, static_cast<Integer>(settings.Precentation_Mode_G));
    Call(links.UNLOCKME);
    // The click has already called Unload, so the layout and translation below are left out.
    return;
  }
  Form_Resize(dialog);
  state.ChosenPresentationMode = static_cast<Integer>(settings.Precentation_Mode_G);
  ShowPresentationMarker(dialog, state.ChosenPresentationMode);
  dialog.SetValue("Precentation_Mode_Select", settings.Precentation_Mode_Select == 1 ? 1 : 0);
  IndataMode_Click(dialog, static_cast<Integer>(settings.Indata_Mode));
  if (links.TranslateForm) links.TranslateForm(dialog);
  dialog.SetVisible("FR", true);
}

void IndataMode_Click(FormAccess& dialog, Integer Index) {
  ShowInputMarker(dialog, Index);
  State().ChosenInputMode = Index;
}

// This is the step that completes the dialog. Settings and GoOn are written before any link runs,
// so that the linked code finds the new choice, and Unload comes last.
void PrecentationMode_Click(FormAccess& dialog, Integer Index) {
  WelcomeState& state = State();
  ShowPresentationMarker(dialog, Index);
  state.ChosenPresentationMode = Index;
  appState().RunModeValue = kChosen;
  ProgramSettings& settings = popt();
  settings.Precentation_Mode_G = Index;
  settings.Precentation_Mode_Select = static_cast<Long>(dialog.Value("Precentation_Mode_Select"));
  settings.Indata_Mode = state.ChosenInputMode;
  state.GoOn = 1;
  const WelcomeLinks& links = welcomeLinks();
  Call(links.UNLOCKME);
  Call(links.ResActivate);
  Call(links.Unload);
}

void HelpC_Click(FormAccess& dialog, Integer Index) {
  static constexpr const char* kCommands[] = {"MNUEdit_ucalc", "MNUEkonomiF", "MNUEdit_wincalc", "MNUEdit_UcalcBase",
                                              "MNUQtvv"};
  // The bounds match the five commands above; any other index is ignored before it reaches the
  // array.
  if (Index < 0 || Index > 4) return;
  LayoutOf(dialog).BringToFront(ControlId("HelpC", Index));
  if (const auto& run = welcomeLinks().RunMenuCommand) run(kCommands[Index]);
}

}  // namespace qn7::welcome
