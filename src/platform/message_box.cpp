/*
 * Decodes a Windows-style buttons value and routes message boxes, input boxes and beeps to a
 * provider. MsgBox and AskInputBox count the box for the calling thread, fill in the default title
 * when none is given, and pass the request to messageBoxProvider(), which picks the thread's own
 * provider, then the program-wide one, then a built-in scripted one. The scripted provider takes
 * its answers from queues, checks message box answers against the buttons of the box, and records
 * what was shown.
 */
#include "platform/message_box.h"

#include <algorithm>
#include <stdexcept>

namespace qn7 {

namespace {

// Built on the first call, and shared by threads that have no other provider to go to.
ScriptedMessageBoxProvider& BuiltInProvider() {
  static ScriptedMessageBoxProvider provider;
  return provider;
}

MessageBoxProvider* g_provider = nullptr;
// A worker thread's own provider, which comes before the program-wide one.
thread_local MessageBoxProvider* t_provider = nullptr;

std::string& DefaultTitleStorage() {
  static std::string title = "QN7";
  return title;
}

}  // namespace

int MsgBoxButtonSet(int buttons) {
  // The low four bits are a number, not flags: 292 (vbDefaultButton2 + vbQuestion + vbYesNo) & 0xF
  // gives 4, vbYesNo.
  const int set = buttons & 0xF;
  return set <= vbRetryCancel ? set : vbOKOnly;
}

int MsgBoxIcon(int buttons) {
  const int icon = buttons & 0xF0;
  // Icons are compared whole, since 48 (vbExclamation) has the same bits as 16 and 32 together.
  switch (icon) {
    case vbCritical:
    case vbQuestion:
    case vbExclamation:
    case vbInformation:
      return icon;
    default:
      return 0;
  }
}

std::vector<int> MsgBoxAnswers(int buttons) {
  switch (MsgBoxButtonSet(buttons)) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
  }
}

int MsgBoxDefaultAnswer(int buttons) {
  const std::vector<int> answers = MsgBoxAnswers(buttons);
  // Bits 8 to 11 give a zero-based button index. vbYesNo + vbDefaultButton2 is 260, which gives
  // index 1 and so vbNo; with vbDefaultButton3 the index is 2, past both buttons, and the answer
  // is vbYes.
  const std::size_t position = static_cast<std::size_t>((buttons & 0xF00) >> 8);
  return position < answers.size() ? answers[position] : answers.front();
}

std::optional<int> MsgBoxEscapeAnswer(int buttons) {
  const std::vector<int> answers = MsgBoxAnswers(buttons);
  if (std::find(answers.begin(), answers.end(), vbCancel) != answers.end()) return vbCancel;
  if (answers.size() == 1) return answers.front();
  return std::nullopt;
}

MessageBoxProvider* setMessageBoxProvider(MessageBoxProvider* provider) {
  MessageBoxProvider* previous = g_provider;
  g_provider = provider;
  return previous;
}

MessageBoxProvider& messageBoxProvider() {
  if (t_provider != nullptr) return *t_provider;
  return g_provider != nullptr ? *g_provider : BuiltInProvider();
}

// The old pointer is saved before the body replaces it, so scopes can nest. A scope has to end on
// the thread that began it, because the destructor writes the thread-local pointer of the thread
// it runs on.
ThreadMessageBoxScope::ThreadMessageBoxScope(MessageBoxProvider& provider) : previous_(t_provider) {
  t_provider = &provider;
}
ThreadMessageBoxScope::~ThreadMessageBoxScope() { t_provider = previous_; }

const std::string& DefaultMsgBoxTitle() { return DefaultTitleStorage(); }

namespace {
thread_local std::uint64_t t_boxesAsked = 0;
}  // namespace

std::uint64_t BoxesAskedOnThisThread() { return t_boxesAsked; }

int MsgBox(std::string_view prompt, int buttons, std::string_view title) {
  // Counted before the provider is called, so a box whose provider throws still counts.
  ++t_boxesAsked;
  MsgBoxRequest request;
  request.prompt = std::string(prompt);
  request.buttons = buttons;
  request.title = title.empty() ? DefaultMsgBoxTitle() : std::string(title);
  return messageBoxProvider().ShowMsgBox(request);
}

InputBoxAnswer AskInputBox(const InputBoxRequest& request) {
  ++t_boxesAsked;
  if (!request.title.empty()) return messageBoxProvider().ShowInputBox(request);
  // The caller's request is const, so the title is filled in on a copy that keeps the default text
  // and position.
  InputBoxRequest titled = request;
  titled.title = DefaultMsgBoxTitle();
  return messageBoxProvider().ShowInputBox(titled);
}

void Beep(int soundType) { messageBoxProvider().Beep(soundType); }

// --- ScriptedMessageBoxProvider ---

void ScriptedMessageBoxProvider::QueueAnswer(int answer) { answers_.push_back(answer); }

void ScriptedMessageBoxProvider::QueueAnswers(std::initializer_list<int> answers) {
  answers_.insert(answers_.end(), answers.begin(), answers.end());
}

void ScriptedMessageBoxProvider::QueueInput(std::string text) {
  inputs_.push_back(InputBoxAnswer{std::move(text), false});
}

void ScriptedMessageBoxProvider::QueueInputCancel() { inputs_.push_back(InputBoxAnswer{{}, true}); }

int ScriptedMessageBoxProvider::ShowMsgBox(const MsgBoxRequest& request) {
  Record record;
  record.kind = Kind::MsgBox;
  record.prompt = request.prompt;
  record.title = request.title;
  record.buttons = request.buttons;
  if (answers_.empty()) {
    record.answer = MsgBoxDefaultAnswer(request.buttons);
    record.answeredByDefault = true;
  } else {
    record.answer = answers_.front();
    // The answer is used up before it is checked, so a wrong one is not offered again to the next
    // box.
    answers_.pop_front();
    const std::vector<int> allowed = MsgBoxAnswers(request.buttons);
    if (std::find(allowed.begin(), allowed.end(), record.answer) == allowed.end()) {
      // The rejected box is recorded before the throw, so Records() still shows which box the
      // script got wrong.
      records_.push_back(record);
      throw std::logic_error("scripted answer " + std::to_string(record.answer) +
                             " is not a button of the box \"" + request.prompt + "\" (buttons " +
                             std::to_string(request.buttons) + ")");
    }
  }
  records_.push_back(record);
  return record.answer;
}

InputBoxAnswer ScriptedMessageBoxProvider::ShowInputBox(const InputBoxRequest& request) {
  Record record;
  record.kind = Kind::InputBox;
  record.prompt = request.prompt;
  record.title = request.title;
  record.defaultText = request.defaultText;
  if (inputs_.empty()) {
    record.input = InputBoxAnswer{request.defaultText, false};
    record.answeredByDefault = true;
  } else {
    // Moved out first, because pop_front destroys the element.
    record.input = std::move(inputs_.front());
    inputs_.pop_front();
  }
  records_.push_back(record);
  return record.input;
}

void ScriptedMessageBoxProvider::Beep(int soundType) { beeps_.push_back(soundType); }

std::vector<std::string> ScriptedMessageBoxProvider::Prompts() const {
  std::vector<std::string> prompts;
  for (const Record& r : records_)
    if (r.kind == Kind::MsgBox) prompts.push_back(r.prompt);
  return prompts;
}

std::size_t ScriptedMessageBoxProvider::MsgBoxCount() const {
  return static_cast<std::size_t>(
      std::count_if(records_.begin(), records_.end(), [](const Record& r) { return r.kind == Kind::MsgBox; }));
}

// Drops answers still queued as well as the records; later boxes are then answered by default.
void ScriptedMessageBoxProvider::Clear() {
  answers_.clear();
  inputs_.clear();
  records_.clear();
  beeps_.clear();
}

}  // namespace qn7
