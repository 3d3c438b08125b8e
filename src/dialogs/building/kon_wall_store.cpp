/*
 * Takes the facade dialog's OK from typed texts to the pending construction set in two phases. The
 * first parses the texts, refuses negative values, converts to Single and may ask about walls
 * smaller than their windows; each of these can return early with StayOpen. The second compares
 * each new value with the stored one before overwriting it, and the outcome drives the project's
 * wall change flag. Last come the summary captions and the list of edited parts.
 */
#include "dialogs/building/kon_wall_store.h"

#include <cmath>
#include <optional>

#include "common/app_state.h"
#include "dialogs/building/construction_summary_inputs.h"
#include "dialogs/common/message_windows.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/um_class.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// A number counts as changed only when it moves by more than this. Going from 0.18 to 0.1805 is
// stored but does not raise the change flag.
constexpr double kKonWallChangeLimit = 0.001;
constexpr char kKonWallFirstPart[] = "Fasader";
constexpr char kKonWallLaterPart[] = " - Fasad";

std::string KonWallText(Integer n) { return popt().Language().Strings(n); }

double KonWallNumber(const std::string& text) { return CDbl(NumValue(std::string_view(text))); }

bool KonWallAnyBelowZero(const std::array<double, 4>& values) {
  for (const double v : values)
    if (v < 0.0) return true;
  return false;
}

void KonWallRefuse(Integer first, Integer second) {
  MsgBox(KonWallText(first) + "\n" + KonWallText(second), vbCritical, KonWallText(kKonWallCheckTitle));
}

// Every value in its stored form; the progress code tells where one does not fit a Single.
struct KonWallConverted {
  Single walls[kKonWallRows][4] = {};
  Single alfa = 0.0f, deep = 0.0f, sunheat = 0.0f;
};

// Hands the error back as a value, so the caller can show it along with `progress`. After an error
// `out` may be partly filled and must not be used.
std::optional<RuntimeError> KonWallConvert(const KonWallControls& c, const double (&typed)[kKonWallRows][4],
                                           KonWallConverted& out, Integer& progress) {
  try {
    progress = 0;
    out.alfa = CSng(KonWallNumber(c.wallAlfa));
    out.deep = CSng(KonWallNumber(c.wallDeep));
    out.sunheat = CSng(KonWallNumber(c.wallSunheat));
    for (int r = 0; r < kKonWallRows; ++r) {
      for (int k = 0; k <= 3; ++k) {
        // Names the box being converted: row 2, orientation 3 gives 500 + 200 + 30 = 730. Code 0
        // means one of the three hidden boxes.
        progress = static_cast<Integer>(500 + 100 * r + 10 * k);
        out.walls[r][k] = CSng(typed[r][k]);
      }
    }
    return std::nullopt;
  } catch (const RuntimeError& e) {
    return e;
  }
}

bool KonWallDiffers(Single stored, Single value) {
  return std::fabs(static_cast<double>(stored) - static_cast<double>(value)) > kKonWallChangeLimit;
}

}  // namespace

Single HeavinessClassFactor(Integer heavinessClass) {
  switch (heavinessClass) {
    case 0: return 0.05f;
    case 1: return 0.02f;
    // Covers class 2 and also any value outside 0 to 2.
    default: return 0.0075f;
  }
}

KonWallOkResult Kon_wall_ok_Click(const KonWallControls& c) {
  KonWallOkResult result;
  const BusyPointer busy;
  // Set before the checks, so it holds even when the OK is refused.
  appState().Ps_ActiveEnvelopeDialog = 1;
  ConstructionWorkSet& w = Work();

  double typed[kKonWallRows][4] = {};
  std::array<std::array<double, 4>, kKonWallRows> rows{};
  for (int r = 0; r < kKonWallRows; ++r)
    for (int k = 0; k <= 3; ++k) rows[r][k] = typed[r][k] = KonWallNumber(c.single[r][k]);

  // Rows are checked in order and the first bad one ends the OK, so the user sees one refusal at a
  // time. Zero is accepted.
  if (KonWallAnyBelowZero(rows[0])) {
    KonWallRefuse(kKonWallAreaText1, kKonWallAreaText2);
    return result;
  }
  if (KonWallAnyBelowZero(rows[1])) {
    KonWallRefuse(kKonWallHeavinessText1, kKonWallHeavinessText2);
    return result;
  }
  if (KonWallAnyBelowZero(rows[2])) {
    KonWallRefuse(kKonWallUValueText1, kKonWallUValueText2);
    return result;
  }
  KonWallConverted v;
  Integer progress = 0;
  if (const std::optional<RuntimeError> error = KonWallConvert(c, typed, v, progress)) {
    MsgBox(error->Description() + " Pr=" + CStr(progress), vbOKOnly, KonWallText(kKonWallErrorTitle));
    return result;
  }
  bool belowWindows = false;
  for (int k = 0; k <= 3; ++k)
    if (typed[0][k] < static_cast<double>(w.Bvtt_Window(k, 0))) belowWindows = true;
  if (belowWindows) {
    OkFormQuestion q;
    q.Info = KonWallText(kKonWallWindowQuestion);
    q.Rtext = KonWallText(kKonWallWindowReference);
    if (AskOkForm(q) != kOkAnswerYes) return result;
  }

  // Everything is checked: from here on the pending set is written.
  PvInput& pv = Pv();
  // Must be evaluated before the three assignments below, which overwrite the values it compares
  // with.
  bool changed = KonWallDiffers(w.Bvtt_Wallalfa, v.alfa) || KonWallDiffers(w.Bvtt_Walldeep, v.deep) ||
                 KonWallDiffers(w.Bvtt_Wallsunheat, v.sunheat);
  w.Bvtt_Wallalfa = v.alfa;
  w.Bvtt_Walldeep = v.deep;
  w.Bvtt_Wallsunheat = v.sunheat;
  for (int r = 0; r < kKonWallRows; ++r) {
    const Integer mode = c.shownMode[r];
    // Mode 0, no visible panel, keeps the stored entry mode.
    if (mode == 1 || mode == 2 || mode == 4) {
      if (w.Bltt_Wall[r] != mode) changed = true;
      w.Bltt_Wall[r] = mode;
    }
    for (int k = 0; k <= 3; ++k) {
      if (KonWallDiffers(w.Bvtt_Wall(k, r), v.walls[r][k])) changed = true;
      w.Bvtt_Wall(k, r) = v.walls[r][k];
    }
  }
  const Integer noSimp = c.Nonsimp != 0 ? 1 : 0;
  if (w.Pltt_NoSimp != noSimp) changed = true;
  w.Pltt_NoSimp = noSimp;
  // With no class button selected (-1) the earlier choice stays.
  if (c.heavyness >= 0 && c.heavyness <= 2) {
    if (w.Pvtt_SimpVal != c.heavyness) changed = true;
    w.Pvtt_SimpVal = static_cast<Integer>(c.heavyness);
  }
  if (changed) pv.Pl_WallChange = -1;
  // The flag is set but never cleared here, so a change left from an earlier OK still reports
  // `changed` when this one altered nothing.
  if (pv.Pl_WallChange != 0) {
    result.changed = true;
    appState().Ps_InputTouched = true;
  }

  const SummaryLineCaptions line = RefreshSummaryLine();
  result.uaText = line.uaText;
  result.heavinessText = line.heavinessText;

  // An empty pointer leaves the set's present thermal-bridge object in place.
  if (c.localCooldbrige) w.LocalCooldbrige = c.localCooldbrige;

  std::string& parts = appState().Ps_EditedParts;
  // Added on each stored OK, changed or not. An empty text becomes "Fasader", while "Fönster"
  // becomes "Fönster - Fasad".
  parts += parts.empty() ? kKonWallFirstPart : kKonWallLaterPart;
  result.outcome = KonWallOk::Stored;
  return result;
}

}  // namespace qn7
