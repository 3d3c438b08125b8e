/*
 * Turns the text of dialog boxes into numbers along two paths. The tolerant path makes every comma
 * a point and takes the leading number, asking nothing unless the value overflows. The locale path
 * first tries the text as the system writes numbers and, when that fails, looks for the other
 * decimal sign, which it may swap in the box after a question. Signs and message texts come from
 * the shared program settings. The kind of the returned Variant carries meaning: Integer 0, Double
 * 0 and an empty Variant stand for different outcomes, so a change to one return can mislead a
 * caller.
 */
#include "settings/number_input.h"

#include <charconv>
#include <cmath>
#include <string>

#include "common/app_state.h"
#include "common/program_end.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "common/value_ref.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

std::string Text(Integer n) { return popt().Language().Strings(n); }

// Every comma changes, so a grouped "1,234.5" becomes "1.234.5" and its leading number is 1.234.
std::string CommasToPoints(std::string_view text) {
  std::string copy(text);
  for (char& c : copy)
    if (c == ',') c = '.';
  return copy;
}

// `value` is meaningful only after a true result; the callers here read it only then.
bool IsLocaleNumber(const std::string& text, double& value) { return TryParseLocaleNumber(text, value); }

// "." for ",", "," for ".", empty for any other sign.
std::string OtherDecimalSign(const std::string& sign) {
  // The empty result is the signal to callers that no correction can be offered.
  if (sign == ",") return ".";
  if (sign == ".") return ",";
  return {};
}

// The text with the occurrence of `find` at the 1-based position p replaced by `with`.
std::string ReplaceAt(const std::string& text, Long p, const std::string& find, const std::string& with) {
  // With "1,5", p = 2 and "." for ",": Left gives "1", Mid from position 3 gives "5", together
  // "1.5". An empty `find` at p = 1 removes nothing and puts `with` in front.
  return Left(text, p - 1) + with + Mid(text, p + Len(find));
}

// The overflow fallback of NumValue: the text is taken to be written with the other decimal
// sign of the system.
Variant NumValueFallback(std::string& text) {
  // The second character of 1.1 written by CStr is the decimal sign the conversion itself uses; it
  // is not taken from the settings.
  const std::string sign = Mid(CStr(1.1), 2, 1);
  std::string other;
  std::string note;
  if (sign == ".") {
    other = ",";
    note = Text(1728);
  } else if (sign == ",") {
    other = ".";
    note = Text(1729);
  } else {
    MsgBox(Text(1420) + "\n" + sign + "\n" + Text(1421), vbOKOnly, Text(1419));
  }
  // An empty other sign is found at the first character, as InStr finds an empty text.
  const Long p = other.empty() ? 1 : InStr(text, other);
  if (p > 0) {
    MsgBox(Text(1730) + "\n" + Text(1731) + note + "\n" + Text(1732) + "\n" + Text(1733), vbOKOnly, Text(1734));
  } else {
    // Without the other sign there is nothing to correct: the caller's text stays as it was and no
    // message about a correction appears.
    return Variant(Integer{0});
  }
  std::string corrected = ReplaceAt(text, p, other, sign);
  // A text that started with its decimal sign gets a leading zero: ",5" becomes ".5" and then
  // "0.5".
  if (!sign.empty() && corrected.compare(0, sign.size(), sign) == 0) corrected.insert(0, "0");
  // Stored before the reading below, so the caller keeps the corrected text even when that reading
  // overflows again and NumValue answers 0.
  text = corrected;
  return Variant(LeadingNumber(text));
}

// The value scaled by the digit after "Single" in the kind ("Single3" multiplies by 1000).
Variant ScaledByKind(double value, std::string_view kind) {
  // Plain "Single" has six characters and falls through unscaled. With "Single3" the digit at
  // index 6 is 3, so 2.5 becomes 2500; "Single0" gives an empty Variant. Characters after the
  // seventh are not looked at.
  if (kind.size() > 6 && kind.substr(0, 6) == "Single") {
    const char digit = kind[6];
    if (digit < '1' || digit > '9') return Variant();
    return Variant(value * std::pow(10.0, digit - '0'));
  }
  return Variant(value);
}

// SetValue passes the control's type here, so the message names the type and not the scaling kind
// that was asked for.
Variant UnknownKind(std::string_view kind) {
  MsgBox("unknowen in Global.SetValue " + std::string(kind), vbOKOnly);
  return Variant();
}

}  // namespace

// ---- Leading-number reading --------------------------------------------------------------------

double LeadingNumber(std::string_view text) {
  // The runtime's Val also takes "D" as an exponent and "&H"/"&O" prefixes; both end the
  // reading here, and neither can continue a number any other way, so cutting there is exact.
  const std::size_t stop = text.find_first_of("dD&");
  // Without a stop character the whole text is read. "1.5d3" is cut to "1.5", and "&H10" to an
  // empty text, which reads as 0.
  return Val(text.substr(0, stop));
}

// ---- NumValue and its companions ---------------------------------------------------------------

Variant NumValue(std::string& text) {
  // An empty text is Integer 0, whereas a text with no readable number, such as "abc", comes out
  // below as Double 0.
  if (text.empty()) return Variant(Integer{0});
  try {
    return Variant(LeadingNumber(CommasToPoints(text)));
  } catch (const RuntimeError& e) {
    // Only an overflow leads to the fallback; any other error goes on to the caller.
    if (e.Number() != static_cast<int>(Err::Overflow)) throw;
  }
  try {
    return NumValueFallback(text);
  } catch (const RuntimeError&) {
    // Covers a second overflow as well as an error raised while the message texts are looked up,
    // so the fallback itself never raises a RuntimeError.
    return Variant(Integer{0});
  }
}

// A correction made by the fallback lands in the copy and is lost.
Variant NumValue(std::string_view text) {
  std::string copy(text);
  return NumValue(copy);
}

std::string InLanguageSign(std::string_view text) {
  std::string shown(text);
  const std::string& sign = popt().SDECIMAL;
  if (sign != "," && sign != ".") return shown;
  // A text that passes holds at most one decimal sign, so the loop below changes at most one
  // character. "1.2.3" does not pass and keeps its points.
  if (!StrictNumber(text)) return shown;
  const char other = sign == "," ? '.' : ',';
  for (char& c : shown)
    if (c == other) c = sign[0];
  return shown;
}

std::string NormalisedNumberText(const std::string& normalised, std::string_view typed) {
  // Only the normalised form is tested: a typed "1e3" that normalises to "1000" is shown as
  // "1000".
  return normalised.find_first_of("Ee") != std::string::npos ? std::string(typed) : normalised;
}

// Checks the text character by character while building a plain copy with "." as the sign and no
// group blanks, then converts the copy with from_chars, which ignores the locale. "+ 1 234,5" is
// copied as "1234.5".
std::optional<double> StrictNumber(std::string_view text) {
  constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
  auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  text = text.substr(begin, end - begin);

  std::string ascii;
  ascii.reserve(text.size());
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    // A plus is dropped because from_chars does not accept one in front of the number; in the
    // exponent it does, so there the sign is copied.
    if (text[i] == '-') ascii += '-';
    ++i;
    while (i < text.size() && isBlank(text[i])) ++i;
  }
  bool digits = false;
  bool decimal = false;
  while (i < text.size()) {
    const char c = text[i];
    if (isDigit(c)) {
      ascii += c;
      digits = true;
      ++i;
      continue;
    }
    if (c == ',' || c == '.') {
      if (decimal) return std::nullopt;
      decimal = true;
      ascii += '.';
      ++i;
      continue;
    }
    // A group blank stands between digits of the whole part only.
    const std::size_t blank = c == ' ' ? 1 : text.substr(i, kNoBreakSpace.size()) == kNoBreakSpace ? kNoBreakSpace.size() : 0;
    if (blank > 0) {
      // A group blank needs a digit on both sides and no decimal sign before it: "1 000" passes,
      // while "1  000" with two blanks and "1,5 0" are refused. Group length is not checked, so "1
      // 0" reads as 10.
      if (decimal || !digits || i + blank >= text.size() || !isDigit(text[i + blank])) return std::nullopt;
      i += blank;
      continue;
    }
    break;
  }
  // Refuses a lone sign or decimal sign; ",5" and "5," have a digit and pass.
  if (!digits) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ascii += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ascii += text[i++];
    const std::size_t first = i;
    while (i < text.size() && isDigit(text[i])) ascii += text[i++];
    // An exponent letter needs at least one digit after it, so "1e" and "1e+" are refused.
    if (i == first) return std::nullopt;
  }
  // Leftover characters refuse the whole text: "12kW" gives nothing here, where NumValue gives 12.
  if (i != text.size()) return std::nullopt;
  double value = 0.0;
  const char* const last = ascii.data() + ascii.size();
  const auto [stop, error] = std::from_chars(ascii.data(), last, value, std::chars_format::general);
  if (error != std::errc() || stop != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

double TextToDouble(std::string_view text) {
  if (text.empty()) return 0.0;
  return LeadingNumber(CommasToPoints(text));
}

Variant NumberOrText(std::string_view text) {
  if (text.empty()) return Variant(0.0);
  constexpr std::string_view kAllowed = "1234567890+-,. ";
  // Tests the characters, not their arrangement: "1-2" passes and reads as 1, and "-" reads as 0.
  // "1e5" stays text because of its letter.
  for (const char c : text)
    if (kAllowed.find(c) == std::string_view::npos) return Variant(text);
  return Variant(TextToDouble(text));
}

// ---- Locale readers with a correction question ---------------------------------------------------

Variant TextBoxNumber(FormAccess& form, const ControlId& box, bool alwaysAsk) {
  const Variant result(Integer{0});
  // Each round reads the box afresh. It ends at the latest after a correction, since the text then
  // no longer holds the other sign and is either a number or answered with Integer 0.
  for (;;) {
    std::string text = form.Text(box);
    if (text.empty()) return result;
    double value = 0.0;
    if (IsLocaleNumber(text, value)) return Variant(value);

    const ProgramSettings& settings = popt();
    const std::string sign = settings.SDECIMAL;
    const std::string other = OtherDecimalSign(sign);
    if (other.empty() || InStr(text, other) == 0) return result;
    const bool otherIsAlsoASystemSign = settings.STHOUSAND == other || settings.SMONDECIMALSEP == other ||
                                        settings.SMONTHOUSANDSEP == other;
    // A sign that also groups digits or belongs to money amounts may have been meant that way, so
    // without `alwaysAsk` the answer is a silent 0.
    if (otherIsAlsoASystemSign && !alwaysAsk) return result;

    Beep(kBeepAsterisk);
    const std::string question = Text(3512) + " '" + sign + "' " + Text(3513) + " '" + other + "' " + "\r" +
                                 Text(3514) + " '" + sign + "' ?";
    if (MsgBox(question, vbYesNo, Text(3515)) != vbYes) return result;
    // Replaces every occurrence, not just the first, and writes the box after each one.
    for (Long p = InStr(text, other); p > 0; p = InStr(text, other)) {
      text = ReplaceAt(text, p, other, sign);
      form.SetText(box, text);
    }
  }
}

Variant CheckedNumber(const std::string& text, const std::string& name) {
  const ProgramSettings& settings = popt();
  double value = 0.0;
  if (IsLocaleNumber(text, value)) {
    // The text did parse, yet it holds the sign that is not the system's decimal sign. Where that
    // sign is the thousands sign it is taken as grouping and not asked about.
    const std::string& inverse = settings.SDECIMALINV;
    // With no other sign (a system sign that is neither point nor comma) there is nothing to ask.
    if (!inverse.empty() && InStr(text, inverse) > 0 && inverse != settings.STHOUSAND) {
      const std::string question = "You have used a " + inverse + " sign in the data of " + name +
                                   " is this right? Anser no if you want to change it to a " + settings.SDECIMAL +
                                   " sign (your decimal sign is " + settings.SDECIMAL + ")";
      switch (MsgBox(question, vbYesNoCancel, "Crypt indata")) {
        case vbYes:
          return Variant(value);
        case vbNo:
          // All occurrences are replaced, and CDbl raises an error to the caller if the result is
          // no number.
          return Variant(CDbl(Replace(text, inverse, settings.SDECIMAL)));
        default:
          return Variant(kCheckedNumberCancelled);
      }
    }
    return Variant(value);
  }
  if (!text.empty()) {
    MsgBox(name + "=(" + text + ") Data must be numeric! Change it before you press ok! (your decimal sign is " +
               settings.SDECIMAL + ")",
           vbOKOnly, "Non numeric");
    // Empty rather than 0, so that a caller can tell a refused text from an empty one.
    return Variant();
  }
  return Variant(Integer{0});
}

Variant NumValue_A(FormAccess& form, const ControlId& box, bool ask) {
  // Taken from how Format writes 0.0, not from SDECIMAL in the settings.
  const std::string sign = Mid(Format(0.0, "0.0"), 2, 1);
  const std::string kind = form.Kind(box);
  if (kind != "TextBox") {
    MsgBox("TypeName = " + kind + " is undefined in the routine NumValue_A", vbOKOnly);
    return Variant(Integer{0});
  }
  auto fail = [&] {
    form.SetBackColor(box, kNumberBoxRed);
    return Variant(Integer{0});
  };

  std::string text = form.Text(box);
  // An empty box turns red too.
  if (text.empty()) return fail();
  for (;;) {
    double value = 0.0;
    if (IsLocaleNumber(text, value)) {
      form.SetBackColor(box, kNumberBoxWindowBackground);
      // A text with the decimal sign stays a Double even when it is whole. Without one, "12"
      // becomes an Integer, "40000" a Long and "3000000000" a Double.
      if (InStr(text, sign) > 0) return Variant(value);
      const double whole = std::nearbyint(value);  // halves to even
      if (whole >= -32768.0 && whole <= 32767.0) return Variant(static_cast<Integer>(whole));
      if (whole >= -2147483648.0 && whole <= 2147483647.0) return Variant(static_cast<Long>(whole));
      return Variant(value);
    }
    const std::string other = OtherDecimalSign(sign);
    if (other.empty()) return fail();
    const Long p = InStr(text, other);
    if (p == 0) return fail();
    // Only the first occurrence is replaced, so a text with two of the other sign usually stays
    // unreadable and turns the box red.
    const std::string candidate = ReplaceAt(text, p, other, sign);
    double candidateValue = 0.0;
    if (!IsLocaleNumber(candidate, candidateValue)) return fail();
    if (!ask) {
      // The box keeps the text as typed; only the returned value uses the system's sign, so typing
      // is not disturbed.
      form.SetBackColor(box, kNumberBoxWindowBackground);
      return Variant(candidateValue);
    }

    if (MsgBox(DecimalSignQuestion(sign), vbYesNo, DecimalSignTitle()) == vbYes) {
      form.SetText(box, candidate);
      // The box is read back, so the next round judges what it really holds and picks the result
      // type as for any other number.
      text = form.Text(box);
      if (!IsLocaleNumber(text, value)) return fail();
      continue;
    }
    // After a No the part before the other sign counts: "12,5" under a decimal point gives 12, and
    // ",5" gives Integer 0. The box is red in both cases.
    const std::string before = Left(text, p - 1);
    double beforeValue = 0.0;
    form.SetBackColor(box, kNumberBoxRed);
    if (IsLocaleNumber(before, beforeValue)) return Variant(beforeValue);
    return Variant(Integer{0});
  }
}

Single TextBoxNumberInRange(FormAccess& form, const ControlId& box, Single lower, Single upper) {
  Single value = CSng(NumValue(form.Text(box)));
  // Written as a negated comparison so that a NaN also becomes `lower`. If `lower` exceeds
  // `upper`, the result is `upper`. The box itself is not rewritten.
  if (!(value >= lower)) value = lower;
  if (value > upper) value = upper;
  return value;
}

Variant SetValue(FormAccess& form, const ControlId& control, std::string_view kind) {
  const std::string type = form.Kind(control);
  if (type == "TextBox") return ScaledByKind(CDbl(form.Text(control)), kind);
  if (type == "CheckBox") return ScaledByKind(form.Value(control), kind);
  return UnknownKind(type);
}

// ---- Small companions ----------------------------------------------------------------------------

Integer SelectedOptionIndex(FormAccess& form, std::string_view arrayName, Integer first, Integer last) {
  // The counter is an int, wider than Integer, so the loop still ends when `last` is the largest
  // Integer. When `first` is 0, a result of 0 means either that button or none.
  for (int i = first; i <= last; ++i)
    if (form.Value(ControlId(arrayName, i)) != 0) return static_cast<Integer>(i);
  return 0;
}

namespace {

constexpr const char* kFileIndexTitle = "Error in conversion";

std::string WrongFileIndexText(Integer index, Integer lower, Integer upper, const std::string& fileName,
                               const std::string& lineText, Integer lineNumber) {
  std::string message = "A wrong index in the file \"" + fileName + "\"\r\n on row " +
                        std::to_string(lineNumber) + " ( " + lineText + " )\r\n it is " + std::to_string(index);
  // Expects an index already known to be out of range: whatever is not below `lower` is reported
  // as above `upper`.
  if (index < lower) {
    message += " and cannot be less than " + std::to_string(lower);
  } else {
    message += " and cannot be greater than " + std::to_string(upper);
  }
  return message;
}

}  // namespace

// The message has an OK button only and asks nothing about ending the program: ending it there
// would skip the save question, so that one bad row of a catalogue lost every unsaved edit of the
// open project. The reader skips the row and goes on.
Integer ReportFileIndex(Integer index, Integer lower, Integer upper, const std::string& fileName,
                        const std::string& lineText, Integer lineNumber) {
  if (lower <= index && index <= upper) return -1;
  // The result is the same 0 as after the message, so the caller treats the row alike whether or
  // not the user was told.
  if (appState().AutoCalcActive != 0) return 0;
  MsgBox(WrongFileIndexText(index, lower, upper, fileName, lineText, lineNumber), vbOKOnly + vbExclamation,
         kFileIndexTitle);
  return 0;
}

void ShowMessageAndEnd(Long mode, const std::string& text) {
  MsgBox(text, vbOKOnly);
  if (mode == 1) EndProgram("ShowMessageAndEnd");
}

std::string DecimalSignQuestion(const std::string& sign) {
  // Any sign other than a comma gets the wording for a point.
  if (sign == ",")
    return CaptionByLanguage(
        "Datorns nuvarande decimaltecken är ett kommatecken och här används en punkt vill du ändra det till ett "
        "kommatecken?",
        "The computer's decimal sign is a comma and a point is used here. Do you want to change it to a comma?");
  return CaptionByLanguage(
      "Datorns nuvarande decimaltecken är punkt och här används ett kommatecken vill du ändra det till en punkt?",
      "The computer's decimal sign is a point and a comma is used here. Do you want to change it to a point?");
}

std::string DecimalSignTitle() { return CaptionByLanguage("Decimaltecken", "Decimal sign"); }

}  // namespace qn7
