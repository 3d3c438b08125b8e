// Work on a copy of the open project: kept only on success; a failure or an error also puts back
// the program's parts that a project file carries.
#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/convert.h"
#include "model/envelope/lager_material_typ.h"
#include "model/loads/shema_grupp.h"
#include "model/project_input.h"
#include "model/results/result_bar_store.h"
#include "settings/custom_names.h"
#include "settings/program_settings.h"
#include "storage/project_copy.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using ProjectCopy = test::StateTest;

// What a reader might change before it fails: project fields and the program's parts.
void ChangeEverything() {
  Bv().Bv_Totalyta = 999;
  popt().Partdesk(2) = 7;
  popt().StaplesPropNrOfCol = 5;
  popt().FileVersion = 199801;
  popt().LagerMaterial(3).Tjocklek = 0.5f;
  popt().GS().ExistShema(1, 0, 1, 1) = 42;
  customNames().SetBenämning_Mitt_Nr(2, "Changed");
  ResultBars().SetStaplename(4, "Changed");
}

TEST_F(ProjectCopy, SuccessKeepsWhatTheBodyDid) {
  Bv().Bv_Totalyta = 100;
  EXPECT_TRUE(OnProjectCopy([] {
    ChangeEverything();
    return true;
  }));
  EXPECT_FLOAT_EQ(Bv().Bv_Totalyta, 999);
  EXPECT_EQ(popt().Partdesk(2), 7);
  EXPECT_EQ(popt().GS().ExistShema(1, 0, 1, 1), 42);
  EXPECT_EQ(CStr(ResultBars().GetStaplename(4)), "Changed");
}

TEST_F(ProjectCopy, FailureOrErrorLeavesProjectAndProgramPartsAsTheyWere) {
  for (bool throws : {false, true}) {
    SCOPED_TRACE(throws);
    Bv().Bv_Totalyta = 100;
    popt().Partdesk(2) = 1;
    popt().StaplesPropNrOfCol = 2;
    popt().FileVersion = 201705;
    popt().LagerMaterial(3).Tjocklek = 0.2f;
    popt().GS().ExistShema(1, 0, 1, 1) = 0;
    customNames().SetBenämning_Mitt_Nr(2, "Mine");
    ResultBars().SetStaplename(4, "Bar");
    const auto body = [throws] {
      ChangeEverything();
      if (throws) throw std::runtime_error("read failed");
      return false;
    };
    if (throws)
      EXPECT_THROW(OnProjectCopy(body), std::runtime_error);
    else
      EXPECT_FALSE(OnProjectCopy(body));
    EXPECT_FLOAT_EQ(Bv().Bv_Totalyta, 100);
    EXPECT_EQ(popt().Partdesk(2), 1);
    EXPECT_EQ(popt().StaplesPropNrOfCol, 2);
    EXPECT_EQ(popt().FileVersion, 201705);
    EXPECT_FLOAT_EQ(popt().LagerMaterial(3).Tjocklek, 0.2f);
    EXPECT_EQ(popt().GS().ExistShema(1, 0, 1, 1), 0);
    EXPECT_EQ(customNames().Benämning_Mitt_Nr(2), "Mine");
    EXPECT_EQ(CStr(ResultBars().GetStaplename(4)), "Bar");
  }
}

}  // namespace
}  // namespace qn7
