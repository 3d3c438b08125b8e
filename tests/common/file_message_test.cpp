#include "common/file_message.h"

#include <gtest/gtest.h>

#include "common/app_state.h"
#include "platform/message_box.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class FileMessage : public test::StateTest {};

TEST_F(FileMessage, IsShownWithOkAndKeptAsTheLastFileMessage) {
  ScriptedMessageBoxes boxes;
  ShowFileMessage("Fel version 201705 - 201611\n");
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Fel version 201705 - 201611\n");
  EXPECT_EQ(boxes.Records()[0].buttons, vbOKOnly);
  EXPECT_EQ(appState().Ps_LastFileMessage, "Fel version 201705 - 201611\n");
}

TEST_F(FileMessage, TheAutomaticCalculationOnlyKeepsItForItsLog) {
  ScriptedMessageBoxes boxes;
  appState().AutoCalcActive = 1;
  ShowFileMessage("Okänd filtyp");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_EQ(appState().Ps_LastFileMessage, "Okänd filtyp");
}

}  // namespace
}  // namespace qn7
