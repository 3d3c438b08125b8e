/*
 * Moves the window dialog's typed values into the pending construction set once they pass a chain
 * of checks. Negative areas, solar factors and U-values are refused outright, while unusually high
 * values or low glass shares only need the user's consent. Parsing and conversion work on local
 * tables, so an early return leaves stored data alone. The write phase gathers one change mark
 * across its steps, and that mark sets the project's window change flag.
 */
#include "dialogs/building/kon_win_store.h"

#include <cmath>
#include <optional>

#include "common/app_state.h"
#include "dialogs/common/message_windows.h"
#include "model/envelope/construction_work_set.h"
#include "model/input/pv_input.h"
#include "model/run/climate_tables.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Differences up to this size do not count as a change, though the new value is stored all the
// same.
constexpr double kKonWinChangeLimit = 0.001;
constexpr char kKonWinFirstPart[] = "Fönster";
constexpr char kKonWinLaterPart[] = " - Fönst";

std::string KonWinText(Integer n) { return popt().Language().Strings(n); }

double KonWinNumber(const std::string& text) { return CDbl(NumValue(std::string_view(text))); }

// The test is a plain function pointer, so the lambdas passed in cannot capture anything.
bool KonWinAny(const std::array<double, 4>& values, bool (*test)(double)) {
  for (const double v : values)
    if (test(v)) return true;
  return false;
}

void KonWinRefuse(Integer first, Integer second) {
  MsgBox(KonWinText(first) + "\n" + KonWinText(second), vbCritical, KonWinText(kKonWinCheckTitle));
}

bool KonWinConfirmed(Integer question) {
  OkFormQuestion q;
  q.Info = KonWinText(question);
  // Anything but an explicit yes counts as a no.
  return AskOkForm(q) == kOkAnswerYes;
}

bool KonWinDiffers(Single stored, Single value) {
  return std::fabs(static_cast<double>(stored) - static_cast<double>(value)) > kKonWinChangeLimit;
}

struct KonWinConverted {
  Single rows[kKonWinRows][4] = {};
  Single intshade = 0.0f;
};

// Returns the conversion error instead of throwing it. `out` is then only partly filled, and the
// caller leaves without using it.
std::optional<RuntimeError> KonWinConvert(const std::array<std::array<double, 4>, kKonWinRows>& typed,
                                          double intshade, KonWinConverted& out) {
  try {
    for (int r = 0; r < kKonWinRows; ++r)
      for (int k = 0; k <= 3; ++k) out.rows[r][k] = CSng(typed[r][k]);
    out.intshade = CSng(intshade);
    return std::nullopt;
  } catch (const RuntimeError& e) {
    return e;
  }
}

}  // namespace

KonWinOkResult Kon_win_ok_Click(const KonWinControls& c) {
  KonWinOkResult result;
  ConstructionWorkSet& w = Work();

  std::array<std::array<double, 4>, kKonWinRows> typed{};
  for (int r = 0; r < kKonWinRows; ++r)
    for (int k = 0; k <= 3; ++k) typed[r][k] = KonWinNumber(c.single[r][k]);
  const double intshade = KonWinNumber(c.intshade);

  if (KonWinAny(typed[0], [](double v) { return v < 0.0; })) {
    KonWinRefuse(kKonWinAreaText1, kKonWinAreaText2);
    return result;
  }
  // The question comes before the refusal for the same row: factors 1.2 and -0.1 together first
  // ask about the high one and, after a yes, are refused for the negative one. Exactly 1 passes
  // without a question.
  if (KonWinAny(typed[1], [](double v) { return v > 1.0; }) && !KonWinConfirmed(kKonWinSolarQuestion)) return result;
  if (KonWinAny(typed[1], [](double v) { return v < 0.0; })) {
    KonWinRefuse(kKonWinSolarText1, kKonWinSolarText2);
    return result;
  }
  // The same pattern for U-values, where 5.0 itself passes and 5.1 asks. One yes covers all four
  // orientations.
  if (KonWinAny(typed[2], [](double v) { return v > 5.0; }) && !KonWinConfirmed(kKonWinUValueQuestion)) return result;
  if (KonWinAny(typed[2], [](double v) { return v < 0.0; })) {
    KonWinRefuse(kKonWinUValueText1, kKonWinUValueText2);
    return result;
  }
  KonWinConverted v;
  if (const std::optional<RuntimeError> error = KonWinConvert(typed, intshade, v)) {
    MsgBox(error->Description(), vbOKOnly, KonWinText(kKonWinErrorTitle));
    return result;
  }
  bool lowGlassShare = false;
  for (int k = 0; k <= 3; ++k)
    if (v.rows[3][k] < 10.0f) lowGlassShare = true;
  if (lowGlassShare && MsgBox(kKonWinGlassShareQuestion, vbYesNo, kKonWinGlassShareTitle) == vbNo) return result;

  // Everything is checked: from here on the pending set is written.
  PvInput& pv = Pv();
  bool changed = false;
  for (int k = 0; k <= 4; ++k) {
    const Single kind = c.shadeStandard[static_cast<size_t>(k)];
    // Kinds are compared exactly, without the tolerance used for measured values, since any other
    // kind is a real change.
    if (w.Bvtt_ShadeStandard[k] != kind) changed = true;
    w.Bvtt_ShadeStandard[k] = kind;
  }
  // The reflection goes straight into the climate tables; counted as a change, so that the
  // summary's OK runs the calculation with it.
  if (c.refFak >= 0 && c.refFak <= 2) {
    // Options count from 0 and coefficient sets from 1, so option 2 selects set 3. With no option
    // selected (-1) the current set stays.
    const Integer set = static_cast<Integer>(c.refFak + 1);
    if (climateTables().Kv_SolarCoefSet != set) changed = true;
    climateTables().Kv_SolarCoefSet = set;
  }
  for (int k = 0; k <= 3; ++k) {
    // Any nonzero tick is stored as 1, which keeps the comparison with the stored 0 or 1
    // meaningful.
    const Integer shaded = c.skugg[static_cast<size_t>(k)] != 0 ? 1 : 0;
    if (w.Bltt_Avskuggning[k] != shaded) changed = true;
    w.Bltt_Avskuggning[k] = shaded;
  }
  for (int r = 0; r < kKonWinRows; ++r) {
    // Row 3, the glass share, has no entry mode, and shownMode has just three entries, so this
    // test also keeps the index in range.
    if (r < 3) {
      const Integer mode = c.shownMode[static_cast<size_t>(r)];
      if (mode == 1 || mode == 2 || mode == 4) {
        if (w.Bltt_Window[r] != mode) changed = true;
        w.Bltt_Window[r] = mode;
      }
    }
    for (int k = 0; k <= 3; ++k) {
      // Compared before the next line overwrites the stored value; in the other order no change
      // would ever be seen.
      if (KonWinDiffers(w.Bvtt_Window(k, r), v.rows[r][k])) changed = true;
      w.Bvtt_Window(k, r) = v.rows[r][k];
    }
  }
  if (KonWinDiffers(w.Lvtt_InternalShade, v.intshade)) changed = true;
  w.Lvtt_InternalShade = v.intshade;
  if (changed) pv.Pl_WindowChange = -1;
  // Tests the flag rather than `changed`, so a change left by an earlier OK is reported again even
  // if this one altered nothing.
  if (pv.Pl_WindowChange != 0) {
    result.changed = true;
    appState().Ps_InputTouched = true;
  }

  std::string& parts = appState().Ps_EditedParts;
  // The short form follows earlier entries: "Fasader" becomes "Fasader - Fönst", while an empty
  // text becomes "Fönster".
  parts += parts.empty() ? kKonWinFirstPart : kKonWinLaterPart;
  result.outcome = KonWinOk::Stored;
  return result;
}

}  // namespace qn7
