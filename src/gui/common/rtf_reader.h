#pragma once
// Reads the rich text (RTF) of notes and similar texts into a text document: paragraphs with
// alignment, indents, spacing and tab stops; bold, italic, underline, strike-through, font, size,
// text and highlight colours; line breaks, tabs, Windows-1252 and unicode characters; embedded
// PNG and JPEG pictures. What it does not know (styles, fields' instructions, document information,
// tables' structure) it passes over, keeping the visible text. Damaged input never fails: the
// text read up to the damage is kept.
#include <string_view>

class QTextDocument;

namespace qn7::gui {

// Twips (RTF's unit) per document pixel: the document measures indents, margins and picture
// sizes in pixels of a 96 dpi screen.
constexpr double kTwipsPerDocumentPixel = 15;

// True when the data starts as rich text does ("{\rtf", after any blanks).
bool IsRtf(std::string_view data);

// Replaces the document's content with the rich text. Data that is not rich text is taken as
// plain text: UTF-8 when it is valid UTF-8, otherwise Windows-1252.
void ReadRtf(QTextDocument& document, std::string_view data);

}  // namespace qn7::gui
