/*
 * Moves the shape editor's settings between the window and the project. Loading gathers them from
 * the architecture document and the calculation input into one struct; storing writes that struct
 * back and stamps the project if anything differs. The two box checks turn a text into a number or
 * a message, and storing has no range checks of its own, so it relies on values that have passed
 * them.
 */
#include "dialogs/building/options_graf_logic.h"

#include <cmath>
#include <cstdlib>

#include "dialogs/building/construction_summary_inputs.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/hvac/climate_control_transfers.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "platform/form_access.h"
#include "runtime/runtime_error.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

constexpr Integer kOptionsGrafNoLengthText = 9114;  // "... must be a number above 0 (m)."
constexpr Integer kOptionsGrafNoCountText = 9115;   // "... must be a whole number from 1 to 32767."

constexpr Integer kOptionsGrafDecimalSignText = 9363;  // "The decimal sign is %1."

std::string OptionsGrafMessage(Integer text, FormAccess& form, const ControlId& box, std::string_view boxName) {
  std::string message = std::string(boxName) + ": " + popt().Language().Strings(text);
  // The hint needs a non-empty sign, because searching for an empty string would match every text
  // and add the hint to each message.
  const std::string& inverse = popt().SDECIMALINV;
  if (!inverse.empty() && form.Text(box).find(inverse) != std::string::npos)
    message += " " + Replace(popt().Language().Strings(kOptionsGrafDecimalSignText), "%1", popt().SDECIMAL);
  return message;
}

// The box's text as a decimal number in the user's regional format; none for a text that is no
// number there (the conversion refuses it).
std::optional<double> RegionalNumber(FormAccess& form, const ControlId& box) {
  try {
    const Variant read = SetValue(form, box);
    // Empty and non-finite readings count as no number, so the range checks that follow never have
    // to deal with a NaN.
    if (read.IsEmpty() || !std::isfinite(read.ToDouble())) return std::nullopt;
    return read.ToDouble();
  } catch (const RuntimeError&) {
    return std::nullopt;
  }
}

}  // namespace

OptionsGrafValues LoadOptionsGrafValues() {
  const QN7ArchFile& arch = ProjectArchFile();
  OptionsGrafValues v;
  v.Grid = arch.Lot_Grid;
  v.GridDraw = arch.Lot_GridDraw;
  v.GridDrawThick = arch.Lot_GridDrawThick;
  v.LotLength = arch.Lot_Length;
  v.LotWidth = arch.Lot_Width;
  v.Leaking = Bv().Bv_Leaking;
  v.LeakingRef = Bv().Bv_Leaking2;
  // The window gets the preset of the stored value's class, not the stored value. A value between
  // presets therefore comes back as the preset and counts as a change when stored.
  v.StoreValue = static_cast<Single>(std::atof(HeavinessPresetText(HeavinessOptionOf(Lv().Lv_MaxStoreEffekt))));
  return v;
}

int PullBodiesOntoPlot(QN7ArchFile& arch) {
  int moved = 0;
  for (Integer c = 1; c <= arch.CubeNr; ++c) {
    // Bodies are numbered from 1, and a number may have no body behind it.
    const auto body = arch.CubeAt(c);
    if (!body) continue;
    bool m = false;
    // Only the far edges are tested. On a plot 40 wide, a body with MaxX 45 and XL 10 gets Xo 30,
    // while one with XL 50 gets -10. A body moved in both directions counts once.
    if (body->MaxX > arch.Lot_Width) body->Xo = arch.Lot_Width - body->XL, m = true;
    if (body->MaxY > arch.Lot_Length) body->Yo = arch.Lot_Length - body->YL, m = true;
    if (m) ++moved;
  }
  return moved;
}

bool StoreOptionsGrafValues(const OptionsGrafValues& v) {
  QN7ArchFile& arch = ProjectArchFile();
  BvInput& bv = Bv();
  LvInput& lv = Lv();
  const Single leakfakt = LeakageFactor(v.Leaking, v.LeakingRef);
  // Has to come before the assignments, which overwrite the old values. The derived leakfakt is
  // compared as well, so a stored factor that does not fit its two air changes is also a change.
  bool changed = arch.Lot_GridDrawThick != v.GridDrawThick || arch.Lot_GridDraw != v.GridDraw ||
                 arch.Lot_Grid != v.Grid || arch.Lot_Length != v.LotLength || arch.Lot_Width != v.LotWidth ||
                 bv.Bv_Leaking != v.Leaking || bv.Bv_Leaking2 != v.LeakingRef || bv.Bv_Leakfakt != leakfakt ||
                 lv.Lv_MaxStoreEffekt != v.StoreValue;
  arch.Lot_GridDrawThick = v.GridDrawThick;
  arch.Lot_GridDraw = v.GridDraw;
  arch.Lot_Grid = v.Grid;
  arch.Lot_Length = v.LotLength;
  arch.Lot_Width = v.LotWidth;
  // Reads the plot size from arch, so the new Lot_Width and Lot_Length must already be in place. A
  // moved body is a change even when all settings are equal.
  if (PullBodiesOntoPlot(arch) > 0) changed = true;
  bv.Bv_Leaking = v.Leaking;
  bv.Bv_Leaking2 = v.LeakingRef;
  bv.Bv_Leakfakt = leakfakt;
  lv.Lv_MaxStoreEffekt = v.StoreValue;
  if (changed) MarkProjectChanged();
  return changed;
}

FieldCheck CheckPlotLength(FormAccess& form, const ControlId& box, std::string_view boxName) {
  const std::optional<double> n = RegionalNumber(form, box);
  if (!n || !(*n > 0.0) || *n > 1e6) return {false, 0.0, OptionsGrafMessage(kOptionsGrafNoLengthText, form, box, boxName)};
  return {true, *n, {}};
}

FieldCheck CheckThickLineCount(FormAccess& form, const ControlId& box, std::string_view boxName) {
  const std::optional<double> n = RegionalNumber(form, box);
  // The limits apply to the rounded number: 0.6 becomes 1 and passes, 0.5 rounds to the even 0 and
  // is refused, and 32767.4 passes as 32767.
  if (!n || std::nearbyint(*n) < 1.0 || std::nearbyint(*n) > 32767.0)
    return {false, 0.0, OptionsGrafMessage(kOptionsGrafNoCountText, form, box, boxName)};
  return {true, std::nearbyint(*n), {}};
}

}  // namespace qn7
