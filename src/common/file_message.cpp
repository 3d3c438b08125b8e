/*
 * Stores the text before testing for automatic calculation, so a suppressed message is still kept.
 */
#include "common/file_message.h"

#include "common/app_state.h"
#include "platform/message_box.h"

namespace qn7 {

void ShowFileMessage(std::string_view text) {
  appState().Ps_LastFileMessage = std::string(text);
  if (appState().AutoCalcActive == 1) return;
  MsgBox(text, vbOKOnly);
}

}  // namespace qn7
