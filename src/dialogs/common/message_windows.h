#pragma once
// The small status, message, information and question boxes the whole program opens:
//   Message     status box: one large centred text, closed by its own timer or by the caller
//   Message_ok  a message with OK that ends the caller's wait (or 20 s pass)
//   Ok_Form     yes/no question, optionally with a third "no more checks" answer (modal)
//   Infobox     help text inside the main window
//   nci_box     the same help text as a modal box
// Core code uses them through the calling protocols below; the windows themselves are shown by
// the provider the program installs (Qt windows), and by a scripted provider in tests and
// wherever no window can be shown. The answer of the question boxes is left in
// appState().Ps_OkAnswer, which the boxes never reset.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

// Answers left in Ps_OkAnswer.
inline constexpr Integer kOkAnswerYes = -1;
inline constexpr Integer kOkAnswerNo = 0;
inline constexpr Integer kOkAnswerNoMoreChecks = 12;  // skip the rest of the current series

// ---- Geometry (twips) ------------------------------------------------------------------------

// A control's place: left, top, width, height.
struct ControlRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const ControlRect&, const ControlRect&) = default;
};

struct TwipsPlace {
  Long left = 0;
  Long top = 0;
  friend bool operator==(const TwipsPlace&, const TwipsPlace&) = default;
};

// Client areas of the windows.
inline constexpr int kMessageWidth = 7830, kMessageHeight = 1965;
inline constexpr int kMessageOkWidth = 6525, kMessageOkHeight = 4590;
inline constexpr int kOkFormWidth = 5340, kOkFormHeight = 3045;
inline constexpr int kInfoboxWidth = 8190, kInfoboxHeight = 5085;

// Where Message and Message_ok go in the main window: half of the free width less 50 and half of
// the free height less 300, each difference rounded to a whole twip and then halved toward zero.
TwipsPlace StatusBoxPlace(double mainWidth, double mainHeight, double ownWidth, double ownHeight);

// The places of Ok_Form's three buttons inside their panel: the design places, or with Tangent1
// set the narrower three-button row with no_check shown.
struct OkFormButtonPlaces {
  ControlRect Command3D1;
  ControlRect Command3D2;
  ControlRect no_check;
  bool no_checkVisible = false;
};
inline constexpr int kOkFormButtonTop = 120;
inline constexpr int kOkFormButtonHeight = 615;
OkFormButtonPlaces OkFormButtonLayout(Integer Tangent1);

// ---- The calling protocols -----------------------------------------------------------------------

// What a caller fills into Ok_Form before it is shown.
struct OkFormQuestion {
  std::string Info;   // the question
  std::string Rtext;  // a second text some callers pass; neither shown nor read
  Integer Tangent1 = 0;  // 1 offers the third button
  std::optional<std::string> no_checkCaption;  // relabels the third button
  bool no_checkEnabled = true;
};

class MessageWindows {
 public:
  virtual ~MessageWindows() = default;

  // Message: sets the text (loading and showing the box first when needed); a font size above
  // 0 replaces the box's 12 pt.
  virtual void MessageText(const std::string& text, int fontSize) = 0;
  virtual void MessageHide() = 0;
  virtual void MessageUnload() = 0;       // nothing when not loaded
  virtual void MessageCloseLater() = 0;   // enables Stopme: unloads 1.2 s later
  virtual bool MessageLoaded() const = 0;

  // Message_ok: shows the text and waits for OK or the main window's 20-second timer.
  virtual void MessageOkWait(const std::string& text) = 0;

  // Ok_Form: modal; its buttons set Ps_OkAnswer to -1, 0 or 12.
  virtual void OkFormAsk(const OkFormQuestion& question) = 0;

  // Infobox: shown in the main window until Cancel or the next caller; an empty caption leaves
  // the window's caption as it is (empty when the box is loaded anew).
  virtual void InfoboxShow(const std::string& text, const std::string& windowCaption) = 0;

  // nci_box: modal.
  virtual void NciBoxShow(const std::string& text) = 0;
};

// Installs a provider for the whole program and returns the previous one (the caller keeps
// ownership; nullptr restores the built-in scripted provider).
MessageWindows* setMessageWindows(MessageWindows* windows);
MessageWindows& messageWindows();

// The calling protocols, as the callers use them.
void ShowStatusMessage(const std::string& text, int fontSize = 0);
void HideStatusMessage();
void UnloadStatusMessage();
void CloseStatusMessageLater();
void ShowMessageOkAndWait(const std::string& text);
// Returns Ps_OkAnswer after the box.
Integer AskOkForm(const OkFormQuestion& question);
Integer AskOkForm(const std::string& question);
void ShowInfobox(const std::string& text, const std::string& windowCaption = {});
void ShowNciBox(const std::string& text);

// Answers the question boxes from a queue and records every call; never blocks. With an empty
// queue Ok_Form gets Yes (its first button), recorded as answered by default.
class ScriptedMessageWindows : public MessageWindows {
 public:
  enum class Box { Message, Message_ok, Ok_Form, Infobox, nci_box };
  struct Record {
    Box box = Box::Message;
    std::string action;   // "text", "hide", "unload", "closeLater", "show"
    std::string text;     // the text shown (Info for Ok_Form)
    std::string heading;  // Infobox's window caption
    int fontSize = 0;
    OkFormQuestion question;
    Integer answer = 0;   // Ok_Form: what the box left in Ps_OkAnswer
    bool answeredByDefault = false;
  };

  // The answer of the next Ok_Form: -1, 0 or 12 (anything else throws std::logic_error).
  void QueueOkAnswer(Integer answer);

  void MessageText(const std::string& text, int fontSize) override;
  void MessageHide() override;
  void MessageUnload() override;
  void MessageCloseLater() override;
  bool MessageLoaded() const override { return messageLoaded_; }
  void MessageOkWait(const std::string& text) override;
  void OkFormAsk(const OkFormQuestion& question) override;
  void InfoboxShow(const std::string& text, const std::string& windowCaption) override;
  void NciBoxShow(const std::string& text) override;

  const std::vector<Record>& Records() const { return records_; }
  std::size_t Count(Box box) const;
  // Whether the status box is loaded and shown, and its text.
  bool MessageVisible() const { return messageVisible_; }
  const std::string& MessageShownText() const { return messageText_; }
  std::size_t PendingAnswers() const { return answers_.size(); }
  void Clear();

 private:
  std::deque<Integer> answers_;
  std::vector<Record> records_;
  bool messageLoaded_ = false;
  bool messageVisible_ = false;
  std::string messageText_;
};

// A scripted provider installed for the scope (tests).
class ScopedMessageWindows : public ScriptedMessageWindows {
 public:
  ScopedMessageWindows() : previous_(setMessageWindows(this)) {}
  ~ScopedMessageWindows() override { setMessageWindows(previous_); }
  ScopedMessageWindows(const ScopedMessageWindows&) = delete;
  ScopedMessageWindows& operator=(const ScopedMessageWindows&) = delete;

 private:
  MessageWindows* previous_;
};

}  // namespace qn7
