#pragma once
// The architecture text printout: the text report of the drawn building, 70 lines a page under
// the frame "Grafisk indata". Lines print as text at their places on paper and on the preview
// page alike, so the preview shows every line.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

inline constexpr int kArchLinesPerPage = 70;
inline constexpr int kArchTextLines = 256;  // lines 0..255; line 0 is not printed
inline constexpr double kArchFirstLineCm = 4.5;
inline constexpr double kArchLineLeftCm = 1.6;
inline constexpr double kArchLineHeightTwips = 255;
inline constexpr double kArchTextLeftTwips = 120;
inline constexpr double kArchTextWidthTwips = 10095;
inline constexpr const char* kArchPrintTitle = "Grafisk indata";

class PrintArch {
 public:
  std::array<std::string, kArchTextLines> TextLines{};
  Integer LineCount = 0;
  Integer LineNr = 0;

  // Refreshes the lines from the project's architecture file; Int(lines / 70) + 1 pages, 0
  // without lines.
  Integer NrOfPage();
  // Every page: the frame with its page text, the lines, the page end (the print selection's, or
  // in the sheet job the job's page break between the pages).
  void PrintData(bool inSheetJob = false);
  // Int(lines / 70) + 1, the whole quotient plus one; 0 without lines.
  static Integer PagesOf(Integer lines);
  // "Sida n av totalt m" with two or more pages, else "En sida".
  static std::string PageText(Integer page, Integer pages);
};

// The one page form of the program.
PrintArch& ArchTextPrintout();

}  // namespace qn7
