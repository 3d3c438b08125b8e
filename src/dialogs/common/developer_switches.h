#pragma once
// The developer windows' logic: the command interpreter's table of switches (CmdCmd) and the
// debug window's check flags and shading values (debugg). Re-running the calculation after the
// interpreter and writing the balance-step dump are the program's (app/menu_command_logic.h).
#include <string>
#include <string_view>
#include <vector>

namespace qn7 {

class FormAccess;

// Runs a command text, compared exactly and case-sensitively with the table, and gives the answer
// line: the first equal command takes effect; any other text changes nothing and answers
// "Do not understand".
std::string RunDeveloperCommand(std::string_view text);
// The commands the help list offers, in order ("DEBUG" .. "DONT SHOW PRIMHEAT").
std::vector<std::string> DeveloperCommandHelp();

// The debug window's controls: debug_flagg(0..4) check boxes, shon(0..1) and sueff(0..3) text
// boxes. The shading values are elements 1 and 7 of the shading tables, the column-major order of
// their (facade -1..4, season 0..1) cells: facade 0 in both seasons.
void debugg_Form_Load(FormAccess& form);
// Stores the flags and the six values (read with the point as decimal sign, up to the first
// character that cannot continue a number); a changed shading value marks the project changed.
void debugg_ok_Click(FormAccess& form);

}  // namespace qn7
