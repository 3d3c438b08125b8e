/*
 * Turns an English refusal of the workbook layer into Swedish by plain text replacement. The
 * function copies the message and goes once through the phrase table from top to bottom, replacing
 * each phrase wherever it occurs; what no phrase matches, such as a figure, passes through as it
 * is. Each entry searches the text as the entries above it left it, so the order of the table is
 * part of the result.
 */
#include "settings/workbook_refusal_text.h"

#include <string_view>
#include <utility>

#include "settings/form_translation.h"

namespace qn7 {

namespace {

// The workbook layer's phrases and their Swedish, longer phrases before the shorter ones they
// hold, so that each is replaced whole.
constexpr std::pair<std::string_view, std::string_view> kPhrases[] = {
    {"The file is no readable Excel workbook (.xlsx): ", "Filen är ingen läsbar Excel-arbetsbok (.xlsx): "},
    {"The workbook is left as it was: written, it could not be read again (",
     "Arbetsboken lämnas som den var: skriven kunde den inte läsas igen ("},
    {"its parts are too large together", "dess delar är tillsammans för stora"},
    {"a part is too large", "en del är för stor"},
    {"an entry cannot be read", "en post i arkivet kan inte läsas"},
    {"not a zip archive", "inget zip-arkiv"},
    {" cells, rows and other elements", " celler, rader och andra element"},
    {" elements, attributes and texts", " element, attribut och texter"},
    {" MB, four times its unpacked size and 100 MB", " MB, fyra gånger dess uppackade storlek och 100 MB"},
    {"reading it would take more than ", "att läsa den skulle kräva mer än "},
    {"it holds more than ", "den har fler än "},
    {"a cell holds more than ", "en cell har fler än "},
    {" characters", " tecken"},
    {"it holds no workbook", "den har ingen arbetsbok"},
    {"it holds no sheet", "den har inget blad"},
    {"two sheets name one part", "två blad anger samma del"},
    {"a row number is wrong", "ett radnummer är fel"},
    {"a cell reference is wrong", "en cellreferens är fel"},
    {"a cell lies outside the sheet", "en cell ligger utanför bladet"},
    {"a cell names a shared text that is not there", "en cell anger en delad text som inte finns"},
    {"a cell holds no number", "en cell har inget tal"},
    {"a sheet name is wrong or given twice", "ett bladnamn är fel eller givet två gånger"},
    {"the workbook's relations are missing", "arbetsbokens relationer saknas"},
    {"the workbook has no sheet list", "arbetsboken har ingen bladlista"},
    {" is no well-formed XML", " är ingen välformad XML"},
    {" cannot be unpacked", " kan inte packas upp"},
    {" is damaged", " är skadad"},
    {" is missing", " saknas"},
    {" has no cells part", " har ingen del med celler"},
    {"(part ", "(delen "},
    {"(sheet ", "(bladet "},
    {"A cell cannot hold an infinite number", "En cell kan inte hålla ett oändligt tal"},
    {" heads a formula of several cells and cannot be written", " inleder en formel över flera celler och kan inte skrivas"},
    {"The cell lies outside the worksheet", "Cellen ligger utanför bladet"},
    {"\" cannot be the name of a sheet", "\" kan inte vara namnet på ett blad"},
    {" holds no cells (a chart sheet)", " har inga celler (ett diagramblad)"},
    {" of sheet ", " på bladet "},
    {"Cell ", "Cellen "},
    {"Sheet ", "Bladet "},
};

}  // namespace

// For example, "Cell B2 of sheet Data heads a formula of several cells and cannot be written"
// matches three entries and becomes "Cellen B2 på bladet Data inleder en formel över flera celler
// och kan inte skrivas".
std::string WorkbookRefusalText(const std::string& english) {
  // Every language setting other than English gets the Swedish wording.
  if (IsEnglishLanguage()) return english;
  std::string text = english;
  for (const auto& [from, to] : kPhrases) {
    // The search goes on behind the inserted text, so a replacement is not searched again for its
    // own phrase and the loop must end. With "(part " found at 10, the 7 bytes of "(delen " go in
    // and the next search starts at 17.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace qn7
