#include "dialogs/common/message_windows.h"

#include <stdexcept>

#include "common/app_state.h"
#include "runtime/convert.h"

namespace qn7 {

namespace {

ScriptedMessageWindows& builtIn() {
  static ScriptedMessageWindows windows;
  return windows;
}

MessageWindows*& current() {
  static MessageWindows* windows = nullptr;
  return windows;
}

Long HalfOfDifference(double whole, double part) { return CLng(whole - part) / 2; }

ScriptedMessageWindows::Record MakeRecord(ScriptedMessageWindows::Box box, const char* action) {
  ScriptedMessageWindows::Record r;
  r.box = box;
  r.action = action;
  return r;
}

}  // namespace

TwipsPlace StatusBoxPlace(double mainWidth, double mainHeight, double ownWidth, double ownHeight) {
  return {HalfOfDifference(mainWidth, ownWidth) - 50, HalfOfDifference(mainHeight, ownHeight) - 300};
}

OkFormButtonPlaces OkFormButtonLayout(Integer Tangent1) {
  constexpr int t = kOkFormButtonTop;
  constexpr int h = kOkFormButtonHeight;
  if (Tangent1 == 1) return {{120, t, 1210, h}, {1210, t, 2255, h}, {3465, t, 1125, h}, true};
  return {{120, t, 2415, h}, {2520, t, 2175, h}, {3555, t, 1125, h}, false};
}

MessageWindows* setMessageWindows(MessageWindows* windows) {
  MessageWindows* previous = current();
  current() = windows;
  return previous;
}

MessageWindows& messageWindows() { return current() != nullptr ? *current() : builtIn(); }

// ---- The calling protocols -----------------------------------------------------------------------

void ShowStatusMessage(const std::string& text, int fontSize) { messageWindows().MessageText(text, fontSize); }
void HideStatusMessage() { messageWindows().MessageHide(); }
void UnloadStatusMessage() { messageWindows().MessageUnload(); }
void CloseStatusMessageLater() { messageWindows().MessageCloseLater(); }
void ShowMessageOkAndWait(const std::string& text) { messageWindows().MessageOkWait(text); }

Integer AskOkForm(const OkFormQuestion& question) {
  messageWindows().OkFormAsk(question);
  return appState().Ps_OkAnswer;
}

Integer AskOkForm(const std::string& question) {
  OkFormQuestion q;
  q.Info = question;
  return AskOkForm(q);
}

void ShowInfobox(const std::string& text, const std::string& windowCaption) {
  messageWindows().InfoboxShow(text, windowCaption);
}

void ShowNciBox(const std::string& text) { messageWindows().NciBoxShow(text); }

// ---- Scripted provider -----------------------------------------------------------------------------

void ScriptedMessageWindows::QueueOkAnswer(Integer answer) {
  if (answer != kOkAnswerYes && answer != kOkAnswerNo && answer != kOkAnswerNoMoreChecks)
    throw std::logic_error("Ok_Form has no button answering " + std::to_string(answer));
  answers_.push_back(answer);
}

void ScriptedMessageWindows::MessageText(const std::string& text, int fontSize) {
  messageLoaded_ = true;
  messageVisible_ = true;
  messageText_ = text;
  Record r;
  r.box = Box::Message;
  r.action = "text";
  r.text = text;
  r.fontSize = fontSize;
  records_.push_back(std::move(r));
}

void ScriptedMessageWindows::MessageHide() {
  messageVisible_ = false;
  records_.push_back(MakeRecord(Box::Message, "hide"));
}

void ScriptedMessageWindows::MessageUnload() {
  messageLoaded_ = false;
  messageVisible_ = false;
  messageText_.clear();
  records_.push_back(MakeRecord(Box::Message, "unload"));
}

void ScriptedMessageWindows::MessageCloseLater() {
  // The timer belongs to the box: nothing to enable while it is not loaded. A scripted box
  // closes at once.
  records_.push_back(MakeRecord(Box::Message, "closeLater"));
  if (!messageLoaded_) return;
  messageLoaded_ = false;
  messageVisible_ = false;
  messageText_.clear();
}

void ScriptedMessageWindows::MessageOkWait(const std::string& text) {
  Record r;
  r.box = Box::Message_ok;
  r.action = "show";
  r.text = text;
  records_.push_back(std::move(r));
}

void ScriptedMessageWindows::OkFormAsk(const OkFormQuestion& question) {
  Record r;
  r.box = Box::Ok_Form;
  r.action = "show";
  r.text = question.Info;
  r.question = question;
  if (answers_.empty()) {
    r.answer = kOkAnswerYes;
    r.answeredByDefault = true;
  } else {
    r.answer = answers_.front();
    answers_.pop_front();
  }
  appState().Ps_OkAnswer = r.answer;
  records_.push_back(std::move(r));
}

void ScriptedMessageWindows::InfoboxShow(const std::string& text, const std::string& windowCaption) {
  Record r;
  r.box = Box::Infobox;
  r.action = "show";
  r.text = text;
  r.heading = windowCaption;
  records_.push_back(std::move(r));
}

void ScriptedMessageWindows::NciBoxShow(const std::string& text) {
  Record r;
  r.box = Box::nci_box;
  r.action = "show";
  r.text = text;
  records_.push_back(std::move(r));
}

std::size_t ScriptedMessageWindows::Count(Box box) const {
  std::size_t n = 0;
  for (const Record& r : records_)
    if (r.box == box) ++n;
  return n;
}

void ScriptedMessageWindows::Clear() {
  answers_.clear();
  records_.clear();
  messageLoaded_ = false;
  messageVisible_ = false;
  messageText_.clear();
}

}  // namespace qn7
