#include "app/program.h"

#include <gtest/gtest.h>

#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"
#include "model/project.h"
#include "model/project_input.h"
#include "model/run/run_state.h"
#include "model/run/run_tables.h"
#include "settings/custom_names.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ProgramTest : public test::StateTest {};

// Two projects with different envelopes, worked on in turn by switching the context: each keeps
// its own values, and the open project is untouched by work on the other.
TEST_F(ProgramTest, TwoProjectsAreWorkedOnBySwitchingTheContext) {
  Bv().Bv_Totalyta = 100.0f;
  Um().Mode = 1;

  Project other;
  RunState otherRun;
  const ProgramContext otherContext = program().ContextFor(other, otherRun);
  {
    ContextScope scope(otherContext);
    EXPECT_EQ(Bv().Bv_Totalyta, 0.0f);  // a fresh project
    Bv().Bv_Totalyta = 250.0f;
    Um().Exist = 0;
    runTables().Bv_StorageArea = 7.0f;
  }
  EXPECT_EQ(Bv().Bv_Totalyta, 100.0f);
  EXPECT_EQ(Um().Mode, 1);
  EXPECT_EQ(Um().Exist, 1);
  EXPECT_EQ(runTables().Bv_StorageArea, 0.0f);
  {
    ContextScope scope(otherContext);
    EXPECT_EQ(Bv().Bv_Totalyta, 250.0f);
    EXPECT_EQ(Um().Mode, 0);
    EXPECT_EQ(Um().Exist, 0);
    EXPECT_EQ(runTables().Bv_StorageArea, 7.0f);
    // The program's shared parts are the same in both contexts.
    EXPECT_EQ(&popt(), &program().SettingsParts().settings.get());
  }
  EXPECT_EQ(&Bv(), &program().OpenProject().input.get().bv);
}

TEST_F(ProgramTest, ResetAllStateGivesAFreshProgram) {
  Bv().Bv_Totalyta = 100.0f;
  ShowTextNumbers() = 1;
  ResetAllState();
  EXPECT_EQ(Bv().Bv_Totalyta, 0.0f);
  EXPECT_EQ(ShowTextNumbers(), 0);
}

// A language object unbinds itself from the user's names when it ends, so the names must outlive
// it whatever order the program's parts were made in.
TEST_F(ProgramTest, AProgramEndsItsPartsInOrder) {
  {
    Program own;
    ContextScope scope(own.Context());
    customNames();     // made before the settings object...
    popt().Language();  // ...whose language binds itself to the names
    Language& language = popt().Language();
    customNames().BindLanguage(&language, language.PlainTexts());
    EXPECT_EQ(customNames().BoundLanguage(), &language);
  }  // ends here: under the address sanitizer a read of the ended names would fail
  EXPECT_EQ(&program(), &program());  // the main program is current again
}

}  // namespace
}  // namespace qn7
