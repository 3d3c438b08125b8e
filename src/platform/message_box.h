#pragma once
// Message boxes and input boxes with the classic Windows codes. Every box goes through the
// program-wide provider: Qt dialogs in the program, a scripted provider in tests and in the
// automatic-calculation mode, so no test ever blocks on a box.
#include <cstddef>
#include <deque>
#include <initializer_list>
#include <optional>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qn7 {

// Button sets (low four bits).
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
// Icons.
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
// Default button.
inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;
inline constexpr int vbDefaultButton4 = 768;
// Modality flags are accepted and ignored: every box is modal to the application.
inline constexpr int vbApplicationModal = 0;
inline constexpr int vbSystemModal = 4096;

// Answers.
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

// MessageBeep sound types.
inline constexpr int kBeepDefault = 0;
inline constexpr int kBeepAsterisk = 64;  // MB_ICONASTERISK

// The parts of a buttons value.
int MsgBoxButtonSet(int buttons);     // 0..5; unknown sets count as vbOKOnly
int MsgBoxIcon(int buttons);          // 0, vbCritical, vbQuestion, vbExclamation, vbInformation
// The answers of the box's buttons, left to right (vbOKOnly: {vbOK}; vbYesNoCancel: {vbYes, vbNo, vbCancel}).
std::vector<int> MsgBoxAnswers(int buttons);
// The answer of the default button; a default beyond the last button falls back to the first.
int MsgBoxDefaultAnswer(int buttons);
// The answer closing the box with Escape gives, as Windows does: Cancel when there is one,
// OK for a lone OK button; nullopt when the box cannot be closed that way (Yes/No, Abort/Retry/Ignore).
std::optional<int> MsgBoxEscapeAnswer(int buttons);

struct MsgBoxRequest {
  std::string prompt;
  int buttons = vbOKOnly;
  std::string title;  // already resolved: never empty when it reaches a provider
};

struct InputBoxRequest {
  std::string prompt;
  std::string title;
  std::string defaultText;
  std::optional<int> xposTwips;  // left edge from the screen's left, in twips
  std::optional<int> yposTwips;
};

struct InputBoxAnswer {
  std::string text;        // empty when cancelled
  bool cancelled = false;  // tells Cancel apart from an empty answer
};

class MessageBoxProvider {
 public:
  virtual ~MessageBoxProvider() = default;
  // Shows the box and returns the answer code of the button pressed.
  virtual int ShowMsgBox(const MsgBoxRequest& request) = 0;
  virtual InputBoxAnswer ShowInputBox(const InputBoxRequest& request) = 0;
  virtual void Beep(int soundType) = 0;
};

// Installs a provider for the whole program and returns the previous one. The caller keeps
// ownership; nullptr restores the built-in scripted provider.
MessageBoxProvider* setMessageBoxProvider(MessageBoxProvider* provider);
MessageBoxProvider& messageBoxProvider();

const std::string& DefaultMsgBoxTitle();

int MsgBox(std::string_view prompt, int buttons = vbOKOnly, std::string_view title = {});
InputBoxAnswer AskInputBox(const InputBoxRequest& request);
// The message and input boxes put on this thread so far: a step that showed none said nothing.
std::uint64_t BoxesAskedOnThisThread();
// MessageBeep: plays the system sound of that type.
void Beep(int soundType = kBeepDefault);

// Answers boxes from queues and records every prompt. With an empty queue a message box gets its
// default button and an input box its default text (as if OK was pressed); both are recorded as
// answered by default. It never blocks.
class ScriptedMessageBoxProvider : public MessageBoxProvider {
 public:
  enum class Kind { MsgBox, InputBox };
  struct Record {
    Kind kind = Kind::MsgBox;
    std::string prompt;
    std::string title;
    int buttons = 0;           // message boxes
    std::string defaultText;   // input boxes
    int answer = 0;            // message boxes: the answer given
    InputBoxAnswer input;      // input boxes: the answer given
    bool answeredByDefault = false;
  };

  // Queues the answer of the next message box. Answering with a button the box does not have
  // throws std::logic_error when the box is shown: the script and the code disagree.
  void QueueAnswer(int answer);
  void QueueAnswers(std::initializer_list<int> answers);
  void QueueInput(std::string text);
  void QueueInputCancel();

  int ShowMsgBox(const MsgBoxRequest& request) override;
  InputBoxAnswer ShowInputBox(const InputBoxRequest& request) override;
  void Beep(int soundType) override;

  const std::vector<Record>& Records() const { return records_; }
  // Only the message boxes, or only their prompts, for short assertions.
  std::vector<std::string> Prompts() const;
  std::size_t MsgBoxCount() const;
  const std::vector<int>& Beeps() const { return beeps_; }
  std::size_t PendingAnswers() const { return answers_.size() + inputs_.size(); }
  void Clear();

 private:
  std::deque<int> answers_;
  std::deque<InputBoxAnswer> inputs_;
  std::vector<Record> records_;
  std::vector<int> beeps_;
};

// Installs a provider for the lifetime of the scope (tests), restoring the previous one after.
class ScopedMessageBoxProvider {
 public:
  explicit ScopedMessageBoxProvider(MessageBoxProvider& provider)
      : previous_(setMessageBoxProvider(&provider)) {}
  ~ScopedMessageBoxProvider() { setMessageBoxProvider(previous_); }
  ScopedMessageBoxProvider(const ScopedMessageBoxProvider&) = delete;
  ScopedMessageBoxProvider& operator=(const ScopedMessageBoxProvider&) = delete;

 private:
  MessageBoxProvider* previous_;
};

// Installs a provider for the calling thread alone, for the lifetime of the scope: the boxes of a
// worker thread go to it, never to the program-wide provider (whose windows live on the window
// thread), and other threads keep theirs.
class ThreadMessageBoxScope {
 public:
  explicit ThreadMessageBoxScope(MessageBoxProvider& provider);
  ~ThreadMessageBoxScope();
  ThreadMessageBoxScope(const ThreadMessageBoxScope&) = delete;
  ThreadMessageBoxScope& operator=(const ThreadMessageBoxScope&) = delete;

 private:
  MessageBoxProvider* previous_;
};

// A scripted provider installed for the scope: the usual way tests script their boxes.
class ScriptedMessageBoxes : public ScriptedMessageBoxProvider {
 public:
  ScriptedMessageBoxes() : scope_(*this) {}

 private:
  ScopedMessageBoxProvider scope_;
};

}  // namespace qn7
