#pragma once
// Message and input boxes as Qt dialogs, answering with the classic codes.
#include <QMessageBox>

#include "platform/message_box.h"

namespace qn7::gui {

class QtMessageBoxProvider : public MessageBoxProvider {
 public:
  int ShowMsgBox(const MsgBoxRequest& request) override;
  InputBoxAnswer ShowInputBox(const InputBoxRequest& request) override;
  void Beep(int soundType) override;
};

// The Qt button of an answer code and back (NoButton / 0 when there is none).
QMessageBox::StandardButton StandardButtonOf(int answer);
int AnswerOf(QMessageBox::StandardButton button);

}  // namespace qn7::gui
