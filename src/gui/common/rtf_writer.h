#pragma once
// Writes a text document as rich text (RTF) in the subset that ReadRtf reads back: paragraphs
// with alignment and indents; bold, italic, underline, strike-through, font, size and text
// colour; line breaks, tabs and every character (unicode escapes); pictures as embedded PNG.
// Reading the written text gives the same text, formats and pictures.
#include <string>

class QTextDocument;

namespace qn7::gui {

std::string WriteRtf(const QTextDocument& document);

// The rich text written to a file through a temporary file beside it, so that a failed write
// loses the file's former content; false when it could not be written.
bool WriteRtfFile(const QTextDocument& document, const std::string& path);

}  // namespace qn7::gui
