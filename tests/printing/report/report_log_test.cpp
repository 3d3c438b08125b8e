/*
 * Checks the text dump of a report's variables and equations, first as a UTF-8 string and then as
 * the bytes written to the temp folder. The definition supplies names and numbers, the value
 * memory the values of each column.
 */
#include "printing/report/report_log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "printing/report/report_definition.h"
#include "printing/report/report_value_memory.h"
#include "settings/settings_startup.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ReportLogTest : public test::StateTest {};

TEST_F(ReportLogTest, EveryColumnListsItsVariablesAndEquationsWithTheirNumbers) {
  auto def = std::make_unique<ReportDefinition>();
  auto memory = std::make_unique<ReportValueMemory>();
  def->TemplateVariableNr = 2;
  def->TemplateVariableName(1) = "HEAT";
  def->NrVariable(1) = 1004;
  def->TemplateVariableName(2) = "AREA";
  def->NrVariable(2) = 52;
  def->EquationNr = 2;
  def->Equation(1, 1) = "E1";
  def->Equation(1, 2) = "E2";
  // Equation e takes its number from slot TemplateVariableNr + e, here 2 + 2 = 4. Slot 3 is left
  // at 0, which ends the E1 rows.
  def->NrVariable(4) = -5;  // the slot behind the variables of equation 2
  memory->NrOfSimFiles = 1;
  memory->ValueMemory(1, 0) = "12,5";
  memory->ValueMemory(2, 0) = "1200";
  memory->ValueMemory(1, 1) = "V\u00E5rd";
  memory->EquationMemory(1, 0) = "15000";
  memory->ValueMemory(1, 2) = "not read";  // beyond the files read

  // Column, index, name and value run together. The number has a blank before it unless a minus
  // takes that place, so E2 without a value gives "E2-5".
  const std::string expected =
      "VariableFileNr=1\r\n"
      "VariableNr=2\r\n"
      "01HEAT12,5 1004 \r\n"
      "02AREA1200 52 \r\n"
      "EquationNr=2\r\n"
      "01E115000 0 \r\n"
      "02E2-5 \r\n"
      "VariableNr=2\r\n"
      "11HEATV\u00E5rd 1004 \r\n"
      "12AREA 52 \r\n"
      "EquationNr=2\r\n"
      "11E1 0 \r\n"
      "12E2-5 \r\n";
  EXPECT_EQ(ReportLogText(*def, *memory), expected);

  const test::ScratchFolder folder;
  settingsStartupState().Ps_TempFolder = folder.path().string() + "/";
  test::WriteFile(folder / "qn7log.log", "old");
  ASSERT_EQ(WriteReportLog(*def, *memory), "");
  const std::string bytes = test::ReadFile(folder / "qn7log.log");
  EXPECT_NE(bytes.find("11HEATV\xE5rd 1004 \r\n"), std::string::npos);  // one 1252 byte for å
  // å shrinks from two bytes to one, and nothing of "old" is left.
  EXPECT_EQ(bytes.size(), expected.size() - 1);
}

}  // namespace
}  // namespace qn7
