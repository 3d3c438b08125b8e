#pragma once
// The program's start-up initialisation, run once before the user picks a type building or a
// project: start values of the program-wide state, fresh program-wide objects, the check of the
// system's number format, the library files and the heat-production catalogue, the registry-kept
// settings, the climate reference libraries, the solar-load table, and a new default project on
// site 37405 with its climate loaded. It expects the settings object to be initialised (its
// directory table pointing at the program's data folder).
//
// Errors are reported by phase: one in the start values ends the initialisation; one in reading
// the data files or the settings is shown and the later steps still run, so that a default
// project is always set up; one in the closing steps costs only that step.
#include <string>

namespace qn7 {

void InitProgram();
// Hands the catalogue's standard heater to the heat supply.
void InitPriceAdvanced();
// The text in a message box with only an OK button.
void ShowMessage(const std::string& text);

}  // namespace qn7
