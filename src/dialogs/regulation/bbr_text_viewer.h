#pragma once
// The logic of the window "BBR 2006:12" (BBR): five passages of the energy chapter of the
// building regulations (as amended up to BFS 2006:12), one page at a time, chosen from a list,
// with a scroll bar when the chosen page reaches below the window. Reads no project data.
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;

inline constexpr char kBbrViewerFormName[] = "BBR";
inline constexpr int kBbrPassages = 5;
// The design sizes, twips: the window's inside, the header panel and the pages.
inline constexpr double kBbrViewerWidth = 12645, kBbrViewerHeight = 11790, kBbrHeadHeight = 3135;
double BbrPageHeight(int passage);

// The list title of passage 0..4, in the language in use.
std::string BbrPassageTitle(int passage);
// Our own page text of passage 0..4 in the language in use: what the passage requires, in brief,
// with its figures.
std::string BbrPassageText(int passage);

class BBR_Viewer {
 public:
  // Fills SelText with the titles and shows the first passage.
  void Form_Load(FormAccess& form);
  // Shows the chosen passage directly under the header; the scroll bar when it reaches below.
  void SelText_Click(FormAccess& form);
  // Slides the shown page by the scroll bar's value (0..10).
  void ScrollPic_Change(FormAccess& form);

  Integer Current() const { return current_; }
  Single Overflow() const { return overflow_; }

 private:
  Integer current_ = 0;
  Single overflow_ = 0;
};

}  // namespace qn7
