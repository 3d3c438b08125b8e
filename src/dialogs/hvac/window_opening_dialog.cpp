/*
 * Moves the airing settings between the record in Bv() and the dialog's texts, and guards the way
 * back. Typed text goes through one number conversion, so the caption, the checks and the store
 * read the same text alike. On OK the checks run first, then the conversion to Single, then the
 * store, and a failed check ends in a message box with the record untouched.
 */
#include "dialogs/hvac/window_opening_dialog.h"

#include "common/window_state.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Box k of föd holds Öppningsgr(part k / 2, level k % 2): part 0 day, 1 night; level 0 the high,
// 1 the low temperature.
Single& WindowOpeningDegree(FönsteröppningarRecord& r, int k) { return r.Öppningsgr.at(k / 2, k % 2); }

double WindowOpeningNumber(std::string_view text) { return NumValue(text).ToDouble(); }

std::string WindowOpeningText(Integer n) { return popt().Language().Strings(n); }

}  // namespace

WindowOpeningTexts LoadWindowOpening() {
  FönsteröppningarRecord& r = Bv().Fönsteröppningar;
  WindowOpeningTexts t;
  t.TempHigh = CStr(r.TempHigh);
  t.TempLow = CStr(r.TempLow);
  // Box 1 reads Öppningsgr(0, 1) and box 2 reads Öppningsgr(1, 0); the store uses the same
  // mapping, so each degree returns to the place it came from.
  for (int k = 0; k < 4; ++k) t.föd[static_cast<std::size_t>(k)] = CStr(WindowOpeningDegree(r, k));
  t.typ = r.typ;
  return t;
}

std::string WindowOpeningSecondModeCaption(std::string_view tempLow) {
  const double lowest = Lv().Lv_MinTillatenTemp.at(runTables().USERDAY_I, 1);
  // Strictly above: a low temperature equal to the limit gets the other caption.
  if (WindowOpeningNumber(tempLow) > lowest)
    return WindowOpeningText(kWindowOpeningAboveLowestText) + std::string(tempLow) + "°C";
  return WindowOpeningText(kWindowOpeningNotAboveLowestText);
}

WindowOpeningCheck CheckWindowOpening(const WindowOpeningTexts& typed) {
  // Equal temperatures pass. This test comes first, so typed values that break both rules give the
  // temperature message alone.
  if (WindowOpeningNumber(typed.TempHigh) < WindowOpeningNumber(typed.TempLow)) return WindowOpeningCheck::HighBelowLow;
  for (const std::string& degree : typed.föd) {
    const double d = WindowOpeningNumber(degree);
    // Both ends are allowed: 0 and 1 pass, 1.01 and -0.1 do not.
    if (d > 1.0 || d < 0.0) return WindowOpeningCheck::DegreeOutside;
  }
  return WindowOpeningCheck::Accepted;
}

bool WindowOpening_ok_Click(const WindowOpeningTexts& typed) {
  switch (CheckWindowOpening(typed)) {
    case WindowOpeningCheck::HighBelowLow:
      MsgBox(WindowOpeningText(kWindowOpeningHighBelowLowText), vbOKOnly, WindowOpeningText(kWindowOpeningTitleText));
      return false;
    case WindowOpeningCheck::DegreeOutside:
      MsgBox(WindowOpeningText(kWindowOpeningDegreeText), vbOKOnly, WindowOpeningText(kWindowOpeningTitleText));
      return false;
    case WindowOpeningCheck::Accepted:
      break;
  }
  // Every value is read before any is stored: a number beyond the Single range stops OK whole.
  FönsteröppningarRecord& r = Bv().Fönsteröppningar;
  const Single high = CSng(WindowOpeningNumber(typed.TempHigh));
  const Single low = CSng(WindowOpeningNumber(typed.TempLow));
  std::array<Single, 4> degrees{};
  for (int k = 0; k < 4; ++k) degrees[static_cast<std::size_t>(k)] = CSng(WindowOpeningNumber(typed.föd[static_cast<std::size_t>(k)]));
  SetIfChanged(r.TempHigh, Variant(high));
  SetIfChanged(r.TempLow, Variant(low));
  for (int k = 0; k < 4; ++k) SetIfChanged(WindowOpeningDegree(r, k), Variant(degrees[static_cast<std::size_t>(k)]));
  // Any option other than 1 is stored as 0.
  SetIfChanged(r.typ, Variant(Integer{typed.typ == 1 ? Integer{1} : Integer{0}}));
  return true;
}

}  // namespace qn7
