#pragma once
// Reading the numbers users type. Almost every dialog reads its text boxes through NumValue,
// which takes a decimal comma and a decimal point alike on every system and keeps the leading
// number of the text ("12 kW" is 12). A few older dialogs use the locale-aware readers below,
// which read with the system's decimal sign and offer to correct a text written with the other
// one. The remaining procedures are small companions of those readers.
//
// Two readings, never mixed:
// - leading-number reading (LeadingNumber): locale-independent, "." the only decimal sign;
// - locale reading (IsNumeric / CDbl of the runtime): the system's decimal and thousands signs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/numeric_helpers.h"
#include "runtime/types.h"

namespace qn7 {

class FormAccess;
class Variant;
struct ControlId;

// Blanks, tabs and line feeds are skipped wherever they stand; then a sign, digits with at most
// one "." and an exponent (E or e) are read up to the first character that cannot continue the
// number. Nothing readable gives 0. Error 6 when the number is beyond the range of a Double.
double LeadingNumber(std::string_view text);

// Integer 0 for an empty text, else the Double of the leading number with every comma read as a
// point. Only when that reading overflows does it fall back to the system's decimal sign, with
// its warnings; the fallback may correct the caller's text and gives Integer 0 when it fails.
Variant NumValue(std::string& text);
// The same for a text the caller does not keep (a control's text, a literal).
Variant NumValue(std::string_view text);

// A box's whole text as a number, for the boxes that refuse what they cannot read instead of
// taking its leading number: blanks around it and between digit groups ("1 000"), a sign, digits
// with at most one decimal sign, an exponent. A comma and a point are both the decimal sign, as
// NumValue reads them on every system. Empty for an empty text, any other character, a second
// decimal sign, or a number beyond the range of a Double.
std::optional<double> StrictNumber(std::string_view text);

// A stored number's text as the user's language writes it: a text that StrictNumber reads,
// written with the other decimal sign ("1.2" under a decimal comma), gets the language's sign;
// any other text is returned as it stands.
std::string InLanguageSign(std::string_view text);

// What a box that writes back the number it was typed with shows: `normalised`, the number read
// from the box's text `typed` in the program's number form (CStr), where that form is plain
// digits; where it takes an exponent ("1E+30" of a typed 1e30, "1E-07" of 0.0000001) the text
// stays as typed, for the user to read what was typed and its OK to name it.
std::string NormalisedNumberText(const std::string& normalised, std::string_view typed);

// Commas read as points, leading-number reading; Double 0 for an empty text. No fallback and no
// messages: an overflow is error 6 for the caller.
double TextToDouble(std::string_view text);

// The Double of TextToDouble when every character is one of "1234567890+-,. ", else the text
// itself. An empty text gives Double 0.
Variant NumberOrText(std::string_view text);

// Reads a text box with the system's decimal sign. A text written with the other sign makes it
// beep and ask (texts 3512 to 3515) whether to change the sign; on Yes the box is corrected and
// read again. Integer 0 when the text stays no number. alwaysAsk asks even where the other sign
// is also a thousands or monetary sign of the system.
Variant TextBoxNumber(FormAccess& form, const ControlId& box, bool alwaysAsk = false);

// The answer CheckedNumber gives when the user cancels its question.
inline constexpr double kCheckedNumberCancelled = -9.530226;

// Reads a text with the system's decimal sign; name is the input's name shown in the messages.
// Integer 0 for an empty text, empty for a text that is no number (after a message), Double
// otherwise; a text holding the other decimal sign is asked about (Yes keeps it, No replaces
// it, Cancel gives kCheckedNumberCancelled).
Variant CheckedNumber(const std::string& text, const std::string& name);

// Colours NumValue_A gives a text box: red for a text that is no number, the system's window
// background for a number.
inline constexpr std::int32_t kNumberBoxRed = 0x000000FF;
inline constexpr std::int32_t kNumberBoxWindowBackground = static_cast<std::int32_t>(0x80000005u);

// The question whether a number typed with the other decimal sign is to take `sign` (the
// system's), and its title, in the language in use.
std::string DecimalSignQuestion(const std::string& sign);
std::string DecimalSignTitle();

// Reads a text box with the system's decimal sign: a whole number as an Integer or a Long (by
// range, halves to even), else a Double. A text written with the other sign is offered for
// correction ("Decimaltecken"). A text that stays no number gives Integer 0 and a red box.
// While the user is still typing (`ask` false) the other sign is read as the system's without a
// question, which comes once, when the box is left.
Variant NumValue_A(FormAccess& form, const ControlId& box, bool ask = true);

// NumValue of the box as a Single, raised to lower and then lowered to upper. A value beyond
// the Single range is error 6 for the caller.
Single TextBoxNumberInRange(FormAccess& form, const ControlId& box, Single lower, Single upper);

// A control's number as a Double: a text box's text by locale reading, a check box's value 0, 1 or
// 2; a kind "Single<d>" (d 1 to 9) multiplies it by 10^d, another seventh character gives an empty
// result. Any other control gets the message "unknowen in Global.SetValue <kind>" and an empty
// result. A text that is no number is error 13 for the caller.
Variant SetValue(FormAccess& form, const ControlId& control, std::string_view kind = "Single");

// The first index from first to last whose option button is set; 0 when none is.
Integer SelectedOptionIndex(FormAccess& form, std::string_view arrayName, Integer first, Integer last);

// -1 when lower <= index <= upper. Otherwise, for a reader that goes on without the line, at
// start-up too: a message naming the file, the line and the broken limit, with an OK button
// (none while the automatic calculation runs), and 0.
Integer ReportFileIndex(Integer index, Integer lower, Integer upper, const std::string& fileName,
                        const std::string& lineText, Integer lineNumber);

// Shows the text with the program's title; mode 1 then ends the program at once.
void ShowMessageAndEnd(Long mode, const std::string& text);


}  // namespace qn7
