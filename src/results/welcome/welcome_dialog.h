#pragma once
// The welcome dialog (Welcome): at start the user chooses graphic or numerical input and how
// results are presented; the choice can be kept for later starts. Qt-free, through form access.
#include "runtime/types.h"
#include "platform/form_access.h"

#include <functional>
#include <string>

namespace qn7::welcome {

// The mode value of the dialog opened again from the main window's view menu.
inline constexpr Long kReopenedFromMenu = 899;

// The dialog's members: they keep their values while the program runs, also after it closed.
struct WelcomeState {
  // 0 while the dialog waits, 1 once a presentation mode is chosen.
  Integer GoOn = 0;
  Integer ChosenPresentationMode = 0;
  Integer ChosenInputMode = 0;
};
WelcomeState& Welcome();

// What the dialog needs of the main window; the window layer fills these.
struct WelcomeLinks {
  std::function<void()> LOCKME;
  std::function<void()> UNLOCKME;
  std::function<void()> ResActivate;
  // Runs a main-window menu command by its item's name ("MNUEdit_ucalc").
  std::function<void(const std::string& item)> RunMenuCommand;
  // Unloads the dialog.
  std::function<void()> Unload;
  // Translates the dialog.
  std::function<void(FormAccess& dialog)> TranslateForm;
};
WelcomeLinks& welcomeLinks();

void Form_Load(FormAccess& dialog);
void Form_Resize(FormAccess& dialog);
void IndataMode_Click(FormAccess& dialog, Integer Index);
void PrecentationMode_Click(FormAccess& dialog, Integer Index);
void HelpC_Click(FormAccess& dialog, Integer Index);

// The left edge of the body in the main window's width W for a body w wide (likewise the top,
// with 5775 in place of 11760): centred in the room right of (below) the start picture.
double BodyOffset(double outer, double body, double reserved);

}  // namespace qn7::welcome
