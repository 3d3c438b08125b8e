#pragma once
// Message and input boxes as Qt dialogs, answering with the classic codes.
#include <QMessageBox>

#include <functional>
#include <string>

#include "platform/message_box.h"

namespace qn7::gui {

class QtMessageBoxProvider : public MessageBoxProvider {
 public:
  int ShowMsgBox(const MsgBoxRequest& request) override;
  InputBoxAnswer ShowInputBox(const InputBoxRequest& request) override;
  void Beep(int soundType) override;
};

// The captions of the standard buttons in the program's language, by answer code (vbYes, ...):
// the boxes show them in place of the toolkit's own; an empty caption keeps the toolkit's. None
// is installed at first; an empty function removes the one installed.
using ButtonCaptions = std::function<std::string(int answer)>;
void SetButtonCaptions(ButtonCaptions captions);

// The Qt button of an answer code and back (NoButton / 0 when there is none).
QMessageBox::StandardButton StandardButtonOf(int answer);
int AnswerOf(QMessageBox::StandardButton button);

}  // namespace qn7::gui
