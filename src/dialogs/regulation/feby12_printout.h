#pragma once
// A window printed as one form page: the page frame with the window's title, then each printed
// control's text at the control's place in the window, converted from twips to page centimetres
// by the window's own divisors (x = left / divisorX + 2, y = top / divisorY + 5).
#include <string>
#include <vector>

namespace qn7 {

struct Feby12PrintedItem {
  double left = 0;  // twips in the window
  double top = 0;
  std::string text;
};

// Shows the printer dialog first; a cancel there prints nothing and returns false. The page goes
// to the current printer (the printer, or a PDF file when one is chosen).
bool PrintFormPage(const std::string& title, const std::vector<Feby12PrintedItem>& items, double divisorX,
                   double divisorY);

}  // namespace qn7
