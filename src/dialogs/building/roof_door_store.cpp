/*
 * Fills the boxes of the roof and doors dialogs from the pending construction set and takes them
 * back on OK. Each OK converts into local variables and copies them over once no conversion has
 * thrown, so a failure midway cannot leave a half-written set. The roof OK compares with the old
 * values and reports the outcome; the doors OK compares nothing. Both append to the same shared
 * text of edited parts.
 */
#include "dialogs/building/roof_door_store.h"

#include <cmath>

#include "common/app_state.h"
#include "dialogs/building/build_part_check.h"
#include "model/envelope/construction_work_set.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

// Named apart from the other files of this folder, which build as one unit.
namespace roof_door_detail {

constexpr double kEnvelopeChangeLimit = 0.001;

std::string LanguageText(Integer n) { return popt().Language().Strings(n); }

// The later form brings its own separator: roof followed by doors gives "Tak - Port". Names are
// not checked for repeats, so a second OK of the same dialog adds its name again.
void AddEditedPart(const char* first, const char* later) {
  std::string& parts = appState().Ps_EditedParts;
  parts += parts.empty() ? first : later;
}

// A Single widened to double need not equal the typed decimal: 0.2 is stored as about 0.200000003.
// An edit below the limit, such as 0.18 to 0.1805, is still written by the roof OK but does not
// count as a change.
bool Differs(Single stored, double typed) { return std::fabs(static_cast<double>(stored) - typed) > kEnvelopeChangeLimit; }

// A typed number as a Single: NumValue of the text; an error only beyond the Single range.
Single TypedSingle(const std::string& text) { return CSng(CDbl(NumValue(std::string_view(text)))); }

}  // namespace roof_door_detail

// One flag for the whole program, returned by reference so that callers can set it as well as read
// it.
bool& Bl_RoofDialogOpen() {
  static bool open = false;
  return open;
}

Integer RoofHeavinessOption(Single factor) {
  // Both comparisons are strict, so a factor exactly on either limit stays medium, as does a NaN.
  Integer option = 1;
  if (factor > 0.035f) option = 0;
  if (factor < 0.01375f) option = 2;
  return option;
}

RoofDialogTexts RoofDialogTextsOf(const ConstructionWorkSet& w) {
  RoofDialogTexts t;
  for (int i = 0; i <= 6; ++i) t.rvarde[static_cast<std::size_t>(i)] = CStr(w.Bvtt_Roof[i]);
  // Slot 7 holds a box state in an array of Singles, hence the rounding. The OK writes any
  // non-zero state back as 1.
  t.skugg_af = static_cast<Integer>(std::lround(w.Bvtt_Roof[7]));
  t.intshade = CStr(w.Bvtt_Roof[8]);
  t.Bvtt_Roofalfa = CStr(w.Bvtt_Roofalfa);
  t.Bvtt_Roofdeep = CStr(w.Bvtt_Roofdeep);
  t.Bvtt_Roofsunheat = CStr(w.Bvtt_Roofsunheat);
  return t;
}

RoofOkResult Kon_roof_ok_Click(const RoofDialogTexts& t, bool boxLeft) {
  using roof_door_detail::Differs;
  using roof_door_detail::LanguageText;
  const BusyPointer busy;
  ConstructionWorkSet& w = Work();
  // Everything is read first; the stage tells the message which value it failed on.
  int stage = 0;
  FixedArray<Single, 0, 8> roof{};
  Single alfa = 0.0f, deep = 0.0f, sunheat = 0.0f;
  bool changed = boxLeft;
  try {
    alfa = roof_door_detail::TypedSingle(t.Bvtt_Roofalfa);
    deep = roof_door_detail::TypedSingle(t.Bvtt_Roofdeep);
    sunheat = roof_door_detail::TypedSingle(t.Bvtt_Roofsunheat);
    changed = changed || Differs(w.Bvtt_Roofalfa, alfa) || Differs(w.Bvtt_Roofdeep, deep) ||
              Differs(w.Bvtt_Roofsunheat, sunheat);
    for (int i = 0; i <= 8; ++i) {
      // Set before the conversion, since the handler picks its message by it: 0 is the three
      // pass-through values, 1 the area, 2 the heaviness and 3 the rest.
      stage = i == 0 ? 1 : i == 1 ? 2 : 3;
      double typed = 0.0;
      if (i <= 6) {
        typed = CDbl(t.rvarde[static_cast<std::size_t>(i)]);
      } else if (i == 7) {
        typed = t.skugg_af != 0 ? 1.0 : 0.0;
      } else {
        typed = CDbl(t.intshade);
      }
      if (Differs(w.Bvtt_Roof[i], typed)) changed = true;
      // The text has been read as a number by now. If it is too large for a Single, the failure
      // gets the general values message, even for the area or heaviness box.
      stage = 3;
      roof[i] = CSng(typed);
    }
  } catch (const RuntimeError& e) {
    if (stage == 0) {
      MsgBox(e.Description() + "Pr=", vbExclamation, LanguageText(kRoofUnexpectedTitle));
    } else {
      const Integer text = stage == 1 ? kRoofAreaFailedText : stage == 2 ? kRoofHeavinessFailedText : kRoofValuesFailedText;
      MsgBox(LanguageText(text) + "\n" + LanguageText(kRoofFailedHintText) + e.Description(), vbInformation,
             LanguageText(kRoofFailedTitle));
    }
    return {};
  }
  w.Bvtt_Roofalfa = alfa;
  w.Bvtt_Roofdeep = deep;
  w.Bvtt_Roofsunheat = sunheat;
  for (int i = 0; i <= 8; ++i) w.Bvtt_Roof[i] = roof[i];
  if (changed) appState().Ps_InputTouched = true;
  roof_door_detail::AddEditedPart("Tak", " - Tak");
  return {true, changed};
}

DoorDialogTexts DoorDialogTextsOf(const ConstructionWorkSet& w) {
  DoorDialogTexts t;
  for (int i = 0; i <= 3; ++i) {
    t.Area[static_cast<std::size_t>(i)] = CStr(w.Bvtt_PortArea[i]);
    t.Uval[static_cast<std::size_t>(i)] = CStr(w.Bvtt_PortUVal[i]);
  }
  t.equal = {w.Bvtt_PortFlag[0], w.Bvtt_PortFlag[1]};
  return t;
}

bool Kon_Port_ok_Click(const DoorDialogTexts& t) {
  std::array<Single, 4> area{};
  std::array<Single, 4> uval{};
  try {
    for (std::size_t i = 0; i < 4; ++i) {
      // With a flag at 1 the other three boxes are not read at all, so a leftover text in them
      // cannot cause a refusal.
      area[i] = roof_door_detail::TypedSingle(t.Area[t.equal[0] == 1 ? 0 : i]);
      uval[i] = roof_door_detail::TypedSingle(t.Uval[t.equal[1] == 1 ? 0 : i]);
    }
  } catch (const RuntimeError& e) {
    // Only an overflow becomes a message; other conversion errors go on to the caller, with the
    // pending set still unwritten.
    if (e.Number() != static_cast<int>(Err::Overflow)) throw;
    MsgBox(roof_door_detail::LanguageText(kNumberBeyondFieldText), vbOKOnly);
    return false;
  }
  ConstructionWorkSet& w = Work();
  for (int i = 0; i <= 3; ++i) {
    w.Bvtt_PortArea[i] = area[static_cast<std::size_t>(i)];
    w.Bvtt_PortUVal[i] = uval[static_cast<std::size_t>(i)];
  }
  w.Bvtt_PortFlag[0] = t.equal[0];
  w.Bvtt_PortFlag[1] = t.equal[1];
  appState().Ps_InputTouched = true;
  roof_door_detail::AddEditedPart("Portar", " - Port");
  return true;
}

}  // namespace qn7
