#pragma once
// The report generator's messages: numbered texts of the language files, so that each reads in
// the program's language.
#include <string>

namespace qn7 {

inline constexpr int kReportSignInNameText = 9388;       // the split sign in a name
inline constexpr int kReportFileUnreadableText = 9389;   // "The report file cannot be read:"
inline constexpr int kReportFileDamagedText = 9390;      // "The report file is damaged:"
inline constexpr int kReportCircularText = 9391;         // equations that refer to each other
inline constexpr int kReportBracketsText = 9392;         // unmatched ( and )
inline constexpr int kReportNotUnderstoodText = 9393;    // "This cannot be understood:"
inline constexpr int kReportDeleteEquationText = 9394;   // "Do you want to delete equation no."
inline constexpr int kReportParameterTakenText = 9395;   // a parameter's name in use already
inline constexpr int kReportSignInTextsText = 9433;      // the split sign in the report's texts
inline constexpr int kReportDeleteFileText = 9434;       // "Do you want to delete the file"
inline constexpr int kReportSelectGraphText = 9435;      // "Select a graph first."
inline constexpr int kReportNameTakenText = 9436;        // "The name is in use already:"
inline constexpr int kReportDeleteGraphText = 9437;      // "Do you want to delete the graph"
inline constexpr int kReportTooManyFilesText = 9438;     // more simulation files than a reading takes
inline constexpr int kReportParameterEmptyText = 9439;   // a parameter's name empty

// The numbered text in the language in use.
std::string ReportMessage(int number);

}  // namespace qn7
