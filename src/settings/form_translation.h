#pragma once
// Translating a window into the chosen language. Windows are designed with numbers in place of
// texts: a caption, tag or tool tip holding a number stands for the language text of that number
// (popt().Language().Strings). TranslateForm walks the window's controls by kind and puts the
// texts in place; the other procedures are the small companions windows use around it.
#include <concepts>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/types.h"
#include "runtime/variant.h"

namespace qn7 {

class FormAccess;
struct ControlId;

// The parts of the controls that hold several: the tabs of a tab strip ("TabStrip": caption, tag,
// tool tip), the buttons of a toolbar ("Toolbar": tag, tool tip) and the column headers of a list
// view ("ListView": text as the caption, tag). A window's form access offers it besides
// FormAccess when the window has such controls; items count from 0.
class ControlItemsAccess {
 public:
  virtual ~ControlItemsAccess() = default;
  virtual int ItemCount(const ControlId& control) const = 0;
  virtual std::string ItemCaption(const ControlId& control, int item) const = 0;
  virtual void SetItemCaption(const ControlId& control, int item, const std::string& caption) = 0;
  virtual std::string ItemTag(const ControlId& control, int item) const = 0;
  virtual std::string ItemToolTip(const ControlId& control, int item) const = 0;
  virtual void SetItemToolTip(const ControlId& control, int item, const std::string& tip) = 0;
};

// The text number a caption, tag or tool tip holds: a locale number rounded to an Integer (halves
// to even); nothing when the text is no number or the number lies outside 16 bits.
std::optional<Integer> TextNumberOf(std::string_view text);

// True when the loaded language is English (the language file's name, in any letter case).
bool IsEnglishLanguage();

// Translates the window in place: its caption from its tag (the result window "Res": a caption
// "-----" becomes text 31 without its first character), then every control by its kind. Items of
// tab strips, toolbars and list views are reached when the form access is also a
// ControlItemsAccess. Every step that fails is skipped; it never reports an error. The language
// argument is not read (callers pass "en").
void TranslateForm(FormAccess& window, std::string_view language = "en");

// Replaces every tool tip that holds a text number by its text; nothing else changes. It never
// reports an error.
void TranslateToolTips(FormAccess& window);

// What GetControlText reads of a control of a kind.
enum class ControlTextSource { Text, Caption, Nothing, NotImplemented };
ControlTextSource ControlTextSourceOf(std::string_view kind);
// The message GetControlText shows for a kind it does not handle.
void ReportKindNotImplemented(std::string_view kind);

// The text the control shows: a text box its text; a label, button, frame or option button its
// caption; pictures, timers, lines, scroll bars, list and combo boxes the empty text. Any other
// kind (a check box among them) is reported in a message box and gives the empty text.
std::string GetControlText(FormAccess& window, const ControlId& control);

// Registers a built-in text for number n, used while the language file has only the number's
// placeholder "<n>": the English text when the language is English and english is not "False",
// else the Swedish one.
void SetDefaultText(Integer n, const std::string& swedish, const std::string& english);

// Joins the parts left to right: a text is appended as it stands (even one that looks like a
// number), any other value is rounded to a whole number and replaced by the language text of
// that number.
std::string JoinLanguageTexts(std::span<const Variant> parts);
std::string JoinLanguageTexts(std::initializer_list<Variant> parts);
template <class... Parts>
  requires(sizeof...(Parts) >= 1 && sizeof...(Parts) <= 24 && (std::constructible_from<Variant, const Parts&> && ...))
std::string JoinLanguageTexts(const Parts&... parts) {
  return JoinLanguageTexts({Variant(parts)...});
}

// The English text when the language is English, else the Swedish one.
const std::string& CaptionByLanguage(const std::string& swedish, const std::string& english);
// Sets the control's caption to CaptionByLanguage.
void SetCaptionByLanguage(FormAccess& window, const ControlId& control, const std::string& swedish,
                          const std::string& english);

// True when every character is one of " 0123456789-+,." (the empty text included).
bool IsNumberText(std::string_view text);

// The caption of a message box's standard button in the loaded language, by the answer code of
// the button (vbOK, vbCancel, vbAbort, vbRetry, vbIgnore, vbYes, vbNo); empty while the language
// has no text for it, and for any other code.
std::string StandardButtonCaption(int answer);
// The loaded language as the window toolkit's locale code ("sv", "et"); empty for English.
std::string ToolkitLanguageCode();

}  // namespace qn7
