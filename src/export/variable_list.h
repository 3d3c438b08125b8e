#pragma once
// The variable list of the last run: up to 40 named quantities per outdoor-temperature class,
// shown six columns by four classes at a time in the window "Export fil" and written whole to
// QN7_VAR.TXT in the work folder. Both only read what the run recorded.
#include <filesystem>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;
struct RunTables;

inline constexpr int kVariableListColumns = 40;
inline constexpr char kVariableListFileName[] = "QN7_VAR.TXT";

// Column 1..40 of ClassCurveTable at class c (-100..100) and its caption; 0 and an empty name
// outside the table.
Single VariableListValue(const RunTables& rt, int outdoorClass, int column);
const std::string& VariableListName(const RunTables& rt, int column);

// The user day the table holds: empty after a run of one user day, which covers the whole year;
// after a run of two the second's: "Helger" (language text 4429), or "Brukardag 2" (7564) where
// the internal loads' split with its own number of working days makes it. The file's and the
// window's corner headings name it in brackets.
std::string VariableListUserDay(const RunTables& rt);

// The file's text (UTF-8, CR LF): the heading line, then one line per class from lowClass to
// highClass (held to -100..100), each number followed by a blank, each field by a TAB. The
// columns are those with a name or a figure other than 0 in those classes, in their order.
std::string VariableListText(const RunTables& rt, int lowClass, int highClass);

// Writes the file in UTF-8 for the classes in use of the last run, replacing an old one.
// A failed write says so (language text 9761) and leaves the old file; the answer is the file,
// empty on failure.
std::filesystem::path WriteVariableListFile(const std::filesystem::path& file);
// "Till fil": the user chooses where the file goes (QN7_VAR.TXT proposed, in the exports' folder,
// as the other text exports), and is told where it went. Empty when cancelled or
// not written.
std::filesystem::path SaveVariableListFile();

// The window: Form_Load sets the class bar's range to -50..46 widened to the classes in use (its
// four rows within -100..100) and the bar to the lowest class in use;
// Grid fills the labels from the two scroll bars' positions, its figures in the file's form (the
// locale's decimal sign, as every window of the program shows its numbers) without the blank.
void Export_Form_Load(FormAccess& form);
void Export_Grid(FormAccess& form);

}  // namespace qn7
