#include "printing/report/report_value_memory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/economi_class.h"
#include "model/input/bs_input.h"
#include "model/project_input.h"
#include "platform/message_box.h"
#include "printing/report/report_definition.h"
#include "results/data_container.h"
#include "runtime/locale_signs.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ReportValueMemoryTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    def = std::make_unique<ReportDefinition>();
    memory = std::make_unique<ReportValueMemory>();
    catalogue = std::make_unique<DataContainer>();
    Bs().Bs_beskriv.at(0) = "K-17";
    Bs().Bs_beskriv.at(1) = "Kontor";
    PresentCase().HeatPrice = 0.85f;
    ReferenceCase().HeatPrice = 0.6f;
    // The heat price with 2 decimals, no unit; the project's name; the price in öre.
    def->TemplateVariableNr = 2;
    def->TemplateVariableName(1) = "PRICE";
    def->NrVariable(1) = 100;
    def->CodeVariable(1) = "000020";
    def->TemplateVariableName(2) = "NAME";
    def->NrVariable(2) = 2;
    def->EquationNr = 1;
    def->Equation(1, 1) = "ORE";
    def->Equation(2, 1) = "PRICE*100";
  }
  void Fill(Integer column, const char* marker = "") { SetDataMemory(*memory, *def, *catalogue, column, marker); }

  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  std::unique_ptr<ReportDefinition> def;
  std::unique_ptr<ReportValueMemory> memory;
  std::unique_ptr<DataContainer> catalogue;
};

TEST_F(ReportValueMemoryTest, TheReferenceColumnAlsoFillsTheEconomyReferenceBesideIt) {
  memory->DataReadFlag = 1;
  Fill(0);
  const auto& vm = memory->ValueMemory;
  // An empty code string submits the unit; a text has none, which leaves one blank.
  EXPECT_EQ(vm(-1, 0), "K-17 ");
  EXPECT_EQ(vm(-2, 0), "Kontor ");
  EXPECT_EQ(vm(1, 0), "0.85");
  EXPECT_EQ(vm(2, 0), "Kontor ");
  // Column -1: the reference case's price as a plain Single; the name has no economy reference.
  EXPECT_EQ(vm(-1, -1), "K-17 ");
  EXPECT_EQ(vm(1, -1), "0.6");
  EXPECT_EQ(vm(2, -1), "Kontor ");
  // Each column's equation reads its own column: 0.85 * 100 and 0.6 * 100.
  EXPECT_EQ(memory->EquationMemory(1, 0), "85");
  EXPECT_EQ(memory->EquationMemory(1, -1), "60");
  EXPECT_EQ(vm(0, -1), "");  // the label is the caller's
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(ReportValueMemoryTest, AMarkerFillsItsColumnWithMarkerTexts) {
  memory->ValueMemory(1, -1) = "kept";
  Fill(3, "unset");
  const auto& vm = memory->ValueMemory;
  EXPECT_EQ(vm(1, 3), "0000 unset");
  EXPECT_EQ(vm(2, 3), "0000 unset");
  EXPECT_EQ(vm(-1, 3), "unset K-17 ");
  EXPECT_EQ(vm(-2, 3), "unset Kontor ");
  EXPECT_EQ(vm(1, -1), "kept");
  // Before any reading the equation takes the catalogue's current value: 0.85 * 100.
  EXPECT_EQ(memory->EquationMemory(1, 3), "85");
  memory->DataReadFlag = 1;
  Fill(3, "unset");
  EXPECT_EQ(memory->EquationMemory(1, 3), "0");  // "0000 unset" read as 0
  EXPECT_EQ(test::ErrorNumberOf([&] { Fill(33); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { Fill(-6); }), 9);
}

TEST_F(ReportValueMemoryTest, TheWindowFillsItsFirstColumnsFromTheOpenProject) {
  memory->DataReadFlag = 1;
  FillReportMemoryAtLoad(*memory, *def, *catalogue);
  EXPECT_EQ(memory->DataReadFlag, 0);
  for (Long c : {-1L, 0L, 1L, 2L, 3L, 4L}) EXPECT_EQ(memory->ValueMemory(2, c), "Kontor ") << c;
  EXPECT_EQ(memory->ValueMemory(2, 5), "");
  EXPECT_EQ(memory->ValueMemory(1, -1), "0.6");

  FillReportMemoryForExamples(*memory, *def, *catalogue);
  EXPECT_EQ(memory->ValueMemory(0, 0), "Present");
  EXPECT_EQ(memory->ValueMemory(0, 1), "Present ref");
  EXPECT_EQ(memory->ValueMemory(1, 0), "0.85");
  EXPECT_EQ(memory->ValueMemory(1, 1), "0.85");  // column 1 keeps what the load put there
  for (Long c : {2L, 3L, 4L}) EXPECT_EQ(memory->ValueMemory(1, c), "0000 unset") << c;
}

}  // namespace
}  // namespace qn7
