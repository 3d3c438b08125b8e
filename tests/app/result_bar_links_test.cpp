// The refresh and the file commands reach the stored bars through the links the start installs.
#include "app/result_bar_links.h"

#include <gtest/gtest.h>

#include "app/file_commands.h"
#include "model/results/result_bar_store.h"
#include "model/run/run_tables.h"
#include "results/window/bar_choice.h"
#include "results/window/result_window_refresh.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ResultBarLinksTest : public test::StateTest {};

TEST_F(ResultBarLinksTest, TheStartConnectsTheStoreAndTheNewBarCommand) {
  InstallResultBarLinks();
  runTables().Ps_RunSummary(3, 4) = 5.0f;  // the total electricity energy: slot 9
  ASSERT_TRUE(resultRefreshLinks().StoreData);
  resultRefreshLinks().StoreData(3);
  EXPECT_EQ(CSng(ResultBars().GetStoredData(3, 9)), 5.0f);
  EXPECT_TRUE(resultRefreshLinks().Staples_NewData);
  EXPECT_TRUE(resultRefreshLinks().select_staple);
  ASSERT_TRUE(fileCommandLinks().StoreNextRunAsNewBar);
  fileCommandLinks().StoreNextRunAsNewBar();
  EXPECT_EQ(BarChoice().Witch_do, 1);
}

}  // namespace
}  // namespace qn7
