/*
 * Sizes the report tables and answers questions about the names in them. Bar levels point at
 * variables by name, so LevelVariable turns such a name into a table position, while CheckMallName
 * tells whether a name is already in use. Both scan the tables up to their current counts.
 */
#include "printing/report/report_definition.h"

#include <string>

#include "platform/message_box.h"
#include "printing/report/report_messages.h"
#include "settings/program_settings.h"

namespace qn7 {

ReportDefinition::ReportDefinition()
    : RefFiles(0, kLastEntry),
      TemplateVariableName(0, kLastEntry),
      NrVariable(0, kLastEntry),
      NameVariable(0, kLastEntry),
      CodeVariable(0, kLastEntry),
      TemplateVariableExtra(0, kLastEntry),
      Equation(1, kEquationSlots, 0, kLastEntry),
      MallNameGraph(0, kLastEntry),
      NameGraph(0, kLastEntry),
      RefObjectVariable(0, kLastEntry),
      NrOfStapesv(0, kLastEntry),
      NrOfLevelsv(0, kLastEntry),
      StapleRefNr(0, kLastEntry, 1, kLastStaple),
      StapleRefText(0, kLastEntry, 1, kLastStaple),
      StapleRefType(0, kLastEntry, 1, kLastStaple),
      LevelsRefColor(0, kLastEntry, 1, kLastStaple, 1, kLastStaple),
      LevelsRefVariable(0, kLastEntry, 1, kLastStaple, 1, kLastStaple),
      LevelsRefTextType(0, kLastEntry, 1, kLastStaple, 1, kLastStaple),
      LevelsRefText(0, kLastEntry, 1, kLastStaple, 1, kLastStaple),
      Yax(0, kLastEntry, 1, kLastStaple) {}

Integer ReportDefinition::LevelVariable(Integer g, Integer l, Integer s) const {
  const std::string& name = LevelsRefVariable(g, l, s);
  // With duplicate names the lowest position wins.
  for (Integer i = 1; i <= TemplateVariableNr; ++i)
    if (TemplateVariableName(i) == name) return i;
  return 0;
}

std::string ReportMessage(int number) { return popt().Language().Strings(number); }

Integer CheckMallName(const ReportDefinition& def, std::string_view name, Integer item, std::string_view splitSign) {
  // An empty sign is skipped because find would report it in any text.
  if (!splitSign.empty() && name.find(splitSign) != std::string_view::npos) {
    const std::string sign(splitSign);
    MsgBox(ReportMessage(kReportSignInNameText) + " " + sign, vbOKOnly);
    return 2;
  }
  // With at most 999 entries of a kind, the item ranges 1001..1999, 2001..2999 and 3001..3999
  // cannot overlap: item 2005 exempts graph 5 alone.
  for (Integer i = 1; i <= def.TemplateVariableNr; ++i)
    if (item != 1000 + i && def.TemplateVariableName(i) == name) return 1;
  for (Integer g = 1; g <= def.GraphNr; ++g)
    if (item != 2000 + g && def.MallNameGraph(g) == name) return 1;
  for (Integer e = 1; e <= def.EquationNr; ++e)
    if (item != 3000 + e && def.Equation(1, e) == name) return 1;
  // Levels have no exemption by item, so a variable keeping its own name gets 3 when a bar level
  // shows it. A clash found above returns 1 first.
  for (Integer g = 1; g <= def.GraphNr; ++g)
    for (Integer l = 1; l <= def.NrOfLevelsv(g); ++l)
      for (Integer s = 1; s <= def.NrOfStapesv(g); ++s)
        if (def.LevelsRefVariable(g, l, s) == name) return 3;
  return 0;
}

}  // namespace qn7
