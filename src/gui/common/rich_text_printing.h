#pragma once
// Printing formatted text (the notes) onto printer pages: the document is laid out in a column
// of the rectangle's width, in twips, and its whole lines are drawn on the page's canvas as text
// and pictures, so that a PDF keeps real text.

#include "runtime/types.h"

class QTextDocument;
class QTextEdit;

namespace qn7 {
class Canvas;
class Printer;
}  // namespace qn7

namespace qn7::gui {

// Draws the document's text from character position `from` into the rectangle (twips of the
// canvas's drawing area, whatever its scale): the lines that fit whole, at least the first one
// (clipped to the rectangle when even it is too large). Returns the position of the first
// character not drawn: the document's length when everything fitted. The canvas's font, colours,
// drawing width and position are as before afterwards. An empty rectangle draws nothing.
Long FormatRichTextRange(Canvas& canvas, const QTextDocument& document, Long from, Long left, Long top, Long right,
                         Long bottom);

// The text of a rich-text box onto the current printer page inside the rectangle left, top,
// width, height (twips). Only what fits is printed; no page is started or ended. right = left +
// width and bottom = top + height beyond the Long range raise error 6.
void PrintRichTextBox(const QTextEdit& control, Long left, Long top, Long width, Long height);
void PrintRichTextBox(const QTextDocument& document, Long left, Long top, Long width, Long height);

}  // namespace qn7::gui
