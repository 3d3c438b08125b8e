// A type building is a building of its kind with a margin: opened from the start panel, as a
// user opens it (the start's site, Gothenburg, geographic factor 0.9), each lies at least a tenth
// under the regulation's limit of its primary-energy number.
#include <gtest/gtest.h>

#include <string>

#include "calc/run_driver.h"
#include "model/regulation/bbr_class.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "support/start_panel_project.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

TEST(TypeBuildingMargin, EachTypeBuildingFromTheStartPanelIsATenthUnderItsLimit) {
  struct Case {
    const char* file;
    Integer category;  // 1 a multi-dwelling building, 2 premises
  };
  for (const Case& c : {Case{"Kontor.QN7", 2}, Case{"Skola.QN7", 2}, Case{"Hyresfast.QN7", 1}}) {
    SCOPED_TRACE(c.file);
    test::StartedProgram program(c.file, true);
    ASSERT_TRUE(program.loaded());
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(test::OpenFromStartPanel(c.file));
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    BBR_Class& check = RegulationCheck();
    check.Calc();
    // The shipped data give every standard site its test year.
    for (const std::string& prompt : boxes.Prompts())
      EXPECT_EQ(prompt.find("do not have any file"), std::string::npos) << prompt;
    // The start's site, not a file without one (factor 1).
    EXPECT_FLOAT_EQ(check.Primärenergifaktor_Ort, 0.9f);
    EXPECT_EQ(check.Byggnads_Index, c.category);
    ASSERT_GT(check.SpecifikEnergi_Max, 0.0f);
    // A number of 0 would be no building at all: heat, hot water and fans always cost something.
    EXPECT_GT(check.Byggnadens_primärenergital, 20.0f);
    EXPECT_LE(check.Byggnadens_primärenergital, 0.9f * check.SpecifikEnergi_Max)
        << check.Byggnadens_primärenergital << " against a limit of " << check.SpecifikEnergi_Max;
  }
}

}  // namespace
}  // namespace qn7
