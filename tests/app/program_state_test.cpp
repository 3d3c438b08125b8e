/*
 * Checks that each global accessor leads to one lasting object: Bv() and Pv() must point into
 * projectInput(), and repeated calls must give the same address.
 */
#include "app/program.h"
#include "common/app_state.h"
#include "model/project_input.h"
#include "model/run/run_tables.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ProgramStateTest : public test::StateTest {};

TEST_F(ProgramStateTest, AccessorsReachOneInstanceEach) {
  EXPECT_EQ(&projectInput().bv, &Bv());
  EXPECT_EQ(&projectInput().pv, &Pv());
  EXPECT_EQ(&program(), &program());
  EXPECT_EQ(&runTables(), &runTables());
  EXPECT_EQ(&appState(), &appState());
}

}  // namespace
}  // namespace qn7
