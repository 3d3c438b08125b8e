#pragma once
// The result window's load, activation, translation and the deferred refresh after each run.
#include "runtime/types.h"
#include "platform/form_access.h"

namespace qn7::res {

// The window has just been made: cover, progress bar, positions, default texts, captions, the
// bar choice and the bar options.
void Form_Load(FormAccess& res);
// The window became the active one: translated, maximised, energy-bar view.
void Form_Activate(FormAccess& res);
// Translates the captions, renames the result parts and redraws the energy table's names.
void RenameMyForm(FormAccess& res);
// Sets the window's captions in Swedish or English by the language's name.
void EnglishIt(FormAccess& res);
// The deferred refresh, 500 ms after each run.
void CalcTimer_Timer(FormAccess& res);

// The start-up calculation 2 s after the window is made: the project calculated twice, the
// project's shown names put back from the start's copies, the caption set.
void TimerLoadFile_Timer(FormAccess& res);
// The unit basis of the figures: 1 per m² of floor, 0 the whole building; the window refreshed.
void PerM2_Click(FormAccess& res, Integer Index);
// The quantity of the energy-supply chart, stored and drawn at once.
void Graf_Click(FormAccess& res, Integer Index);

// The supply panel's print button: the sheet ResPrint_Form on the program's printer.
void Print_heatusage_Command_Click(FormAccess& res);
void Export_Click(FormAccess& res);
void CO2show_MouseUp(FormAccess& res);
void BBR_Options_Button_Click(FormAccess& res);

// The bar options for one bar or for several.
void setOneStaple();
void setseveralStaple();

// Connects the refresh's layout link to this window's layout pass.
void InstallResultWindowLogic();

}  // namespace qn7::res
