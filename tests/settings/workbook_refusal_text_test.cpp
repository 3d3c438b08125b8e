#include "settings/workbook_refusal_text.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/program_settings.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class WorkbookRefusalTextTest : public test::StateTest {};

// The workbook layer's refusals as it words them, with names and figures of their own: in Swedish
// every phrase is Swedish and the names (a part, a sheet, a cell) and figures are kept; in English
// the text is the layer's own.
TEST_F(WorkbookRefusalTextTest, SwedishGivesEveryPhraseInSwedishAndKeepsTheNames) {
  const struct {
    std::string english, swedish;
  } cases[] = {
      {"The file is no readable Excel workbook (.xlsx): /hem/a.xlsx (part xl/workbook.xml is missing)",
       "Filen är ingen läsbar Excel-arbetsbok (.xlsx): /hem/a.xlsx (delen xl/workbook.xml saknas)"},
      {"The file is no readable Excel workbook (.xlsx): b.xlsx (a cell holds more than 32767 characters)",
       "Filen är ingen läsbar Excel-arbetsbok (.xlsx): b.xlsx (en cell har fler än 32767 tecken)"},
      {"The file is no readable Excel workbook (.xlsx): c.xlsx (sheet Diagram has no cells part)",
       "Filen är ingen läsbar Excel-arbetsbok (.xlsx): c.xlsx (bladet Diagram har ingen del med celler)"},
      {"Cell B2 of sheet Indata heads a formula of several cells and cannot be written",
       "Cellen B2 på bladet Indata inleder en formel över flera celler och kan inte skrivas"},
      {"Sheet Diagram holds no cells (a chart sheet)", "Bladet Diagram har inga celler (ett diagramblad)"},
      {"\"Ut/data\" cannot be the name of a sheet", "\"Ut/data\" kan inte vara namnet på ett blad"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.english);
    popt().Language().LanguageName = "svenska";
    EXPECT_EQ(WorkbookRefusalText(c.english), c.swedish);
    popt().Language().LanguageName = "english";
    EXPECT_EQ(WorkbookRefusalText(c.english), c.english);
  }
}

}  // namespace
}  // namespace qn7
