/*
 * Arranges the dialog for the climate system kind stored for a user day: it picks the headline,
 * shows or hides controls and fills check boxes from the working set. LayOutCavByKind builds a
 * short-lived helper and runs one method for kinds 1 to 5. The steps run in order, and some read
 * back a box that an earlier step ticked or cleared. Each step on the form catches its own
 * failure, so the layout can end partly applied without an error reaching the caller.
 */
#include "dialogs/hvac/v_cav_layout.h"

#include <cmath>
#include <exception>

#include "dialogs/hvac/v_cav_fields.h"
#include "model/hvac/climate_control_work_set.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Indexed by system kind; element 0 is a filler, since the kinds start at 1.
constexpr Integer kCavKindText[6] = {0, 3281, 896, 2460, 3284, 3990};
constexpr Integer kCavSupplyRowText = 3285;
constexpr Integer kCavNightOnlyLowFlowText = 3283;

// One action of the layout; a failing one is skipped, as a missing control or a value no check
// box holds must not stop the rest.
template <class F>
void CavAction(F&& action) {
  try {
    action();
  } catch (const std::exception&) {
  }
}

// An empty handler is skipped, and a standard exception thrown by a set one ends here, so the
// layout goes on.
void CavRun(const std::function<void()>& handler) {
  if (handler) CavAction(handler);
}

// A check box ticked from a stored value shows its absolute value.
void CavTick(FormAccess& f, const ControlId& id, double stored) {
  // When CavCheckValue returns nothing the box keeps the value it had, so later tests with Cleared
  // see that older value.
  CavAction([&] {
    if (const auto value = CavCheckValue(stored)) f.SetValue(id, *value);
  });
}

// Holds references to the form, the day name and the handlers, so it must not outlive the call
// that builds it. The working set is fetched once, at construction.
struct CavKindLayout {
  FormAccess& f;
  Integer ud;
  const std::string& dayName;
  const VCavHandlers& h;
  ClimateControlWorkSet& w = ClimateWork();

  void Show(const ControlId& id, bool shown) {
    CavAction([&] { f.SetVisible(id, shown); });
  }
  void Headline(Integer kind) {
    CavAction([&] { f.SetCaption("sysnamn", CavHeadline(kind, dayName)); });
  }
  void Clear(const ControlId& id) {
    CavAction([&] { f.SetValue(id, 0); });
  }
  // A box that cannot be read counts as not cleared, so a missing control does not disable or hide
  // what depends on it.
  bool Cleared(const ControlId& id) {
    bool cleared = false;
    CavAction([&] { cleared = f.Value(id) == 0; });
    return cleared;
  }
  void DisableFFnattWithoutTwoFS() {
    if (Cleared("TwoFS")) CavAction([&] { f.SetEnabled("FFnatt", false); });
  }
  // The stored value is rounded to a whole number before the tick: 0.4 leaves ANK cleared, while
  // 0.6 or -1 ticks it. The parameter panel is hidden after that, from the box and not from the
  // stored value.
  void ForcedNightCool() {
    CavTick(f, "ANK", std::round(w.Blt_ForcedNightCool.at(ud)));
    if (Cleared("ANK")) Show("AktivNattkylaParameter", false);
  }
  void SupplyRowCaption() {
    CavAction([&] { f.SetCaption(ControlId("airtemptext", 3), popt().Language().Strings(kCavSupplyRowText)); });
  }
  // Kinds 4 and 5: no cooling, supply-air curve, night cooling or heat recovery; the hygienic
  // flows instead of the full flow; one fan speed.
  void WithoutConditioning() {
    Show(ControlId("Explain", 0), false);
    Clear("AC");
    Show(ControlId("Explain", 1), false);
    Show(ControlId("Explain", 2), false);
    Clear("ANK");
    Show(ControlId("Explain", 5), false);
    CavAction([&] { f.SetText(ControlId("invalue", 5), "0"); });
    Show(ControlId("Explain", 7), false);
    Show(ControlId("Explain", 9), true);
    Show(ControlId("Explain", 10), true);
    // TwoFS is hidden but keeps its value, and that value decides at the end of this method
    // whether FFnatt is disabled.
    Show("TwoFS", false);
    Show(ControlId("hlp", 12), false);
    Clear(ControlId("nightfan", 0));
    Show(ControlId("hlp", 17), false);
    DisableFFnattWithoutTwoFS();
  }
  void HideHelp(std::initializer_list<int> indexes) {
    for (int i : indexes) Show(ControlId("hlp", i), false);
  }

  void Cav() {
    Show("outdtcaf", true);
    Show("OBSExaust", false);
    Show(ControlId("selflowfrcap", 0), true);
    Headline(1);
    // The first night flow is copied over the first day flow, so whatever the day box held before
    // is lost.
    CavAction([&] { f.SetText(ControlId("invalueHygDay", 0), f.Text(ControlId("invalueHygNight", 0))); });
    if (w.Bvt_NightFan.at(ud) == 0) Show(ControlId("Explain", 10), true);
    Show("TwoFS", true);
    CavTick(f, "TwoFS", w.Blt_TwoFlow.at(ud));
    // Runs after the tick so that the handler finds the stored choice in the box, and before
    // FFnatt is disabled according to TwoFS.
    if (h.TwoFS_MouseUp) CavAction([&] { h.TwoFS_MouseUp(1, 1, 1.0, 1.0); });
    Show(ControlId("nightfan", 0), true);
    CavTick(f, ControlId("nightfan", 0), w.Bvt_NightFan.at(ud));
    Show(ControlId("hlp", 17), true);
    DisableFFnattWithoutTwoFS();
    Show(ControlId("hlp", 12), true);
    Show(ControlId("Explain", 2), true);
    ForcedNightCool();
    Show("FanPic", true);
    // Comes last, so the drawing handler meets the controls as this method has set them.
    CavRun(h.rita_inair);
  }
  void Vav() {
    Show("OBSExaust", false);
    Show(ControlId("selflowfrcap", 0), true);
    Headline(2);
    Show("FreqContr", false);
    Show(ControlId("hlp", 16), false);
    CavAction([&] { f.SetCaption("FFnatt", popt().Language().Strings(kCavNightOnlyLowFlowText)); });
    Show(ControlId("nightfan", 0), true);
    CavTick(f, ControlId("nightfan", 0), w.Bvt_NightFan.at(ud));
    Show(ControlId("hlp", 17), true);
    Show(ControlId("Explain", 10), true);
    Show(ControlId("Explain", 9), true);
    // Read after the tick and kept, because it decides two things: with the night fan off, FFnatt
    // and its help button are hidden, and further down ANK is disabled and cleared instead of
    // being loaded from the working set.
    const bool nightOff = Cleared(ControlId("nightfan", 0));
    if (nightOff) {
      Show("FFnatt", false);
      Show(ControlId("hlp", 21), false);
    }
    Show(ControlId("Explain", 2), true);
    if (nightOff) {
      CavAction([&] { f.SetEnabled("ANK", false); });
      Clear("ANK");
    } else {
      ForcedNightCool();
    }
    Show("FanPic", true);
    CavRun(h.rita_inair);
  }
  void WaterCooling() {
    Show("OBSExaust", false);
    Show(ControlId("selflowfrcap", 0), false);
    // Both moves share one action, so if setting the top fails the left edge is not moved either.
    CavAction([&] {
      FormLayout& place = LayoutOf(f);
      place.SetTop("sysnamn", 435);
      place.SetLeft("sysnamn", 75);
    });
    Headline(3);
    Show(ControlId("Explain", 2), true);
    Show(ControlId("Explain", 3), true);
    Show(ControlId("Explain", 7), false);
    Show(ControlId("Explain", 9), true);
    Show(ControlId("Explain", 10), true);
    Show(ControlId("hlp", 11), true);
    Show("FreqContr", false);
    Show(ControlId("nightfan", 0), true);
    CavTick(f, ControlId("nightfan", 0), w.Bvt_NightFan.at(ud));
    HideHelp({15, 35, 29, 5});
    Show("FFnatt", false);
    Show(ControlId("hlp", 21), false);
    CavAction([&] { f.SetCaption("FFnatt", "Fläktdrift ej under nattid"); });
    Show(ControlId("selflowfrcap", 0), false);
    CavAction([&] { f.SetEnabled("ANK", false); });
    Clear("ANK");
    Show("AktivNattkylaParameter", false);
    // AC is ticked and then hidden: code that reads the box finds it on, and the user cannot
    // untick it here. Kinds 4 and 5 clear it instead.
    CavAction([&] { f.SetValue("AC", 1); });
    Show("AC", false);
    Show("nightfanhide", false);
    CavTick(f, "BegrCoolMsk", w.Bvt_MaximeraCoolingPower.at(ud));
    CavAction([&] { f.SetText("MaxCoolM", CavNumberText(w.Bvt_MaxCoolingPower.at(ud))); });
  }
  // Shares WithoutConditioning with NaturalDraught; the two differ in the headline, in OBSExaust,
  // and in the SJALVDRAG panel that only the other one places and fills.
  void ExhaustAir() {
    Show("outdtcaf", true);
    Show("OBSExaust", true);
    Show("Detalx", false);
    Show(ControlId("selflowfrcap", 0), false);
    Headline(4);
    WithoutConditioning();
    HideHelp({15, 35, 29, 5});
    Clear("ANK");
    SupplyRowCaption();
    Show("FanPic", false);
  }
  void NaturalDraught() {
    Show("OBSExaust", false);
    // The panel is moved before it is shown, and its two leakage boxes are then filled from values
    // that are not kept per user day.
    CavAction([&] {
      FormLayout& place = LayoutOf(f);
      place.SetLeft("SJALVDRAG", 120);
      place.SetTop("SJALVDRAG", 480);
    });
    Show("SJALVDRAG", true);
    CavAction([&] { f.SetText("leaking", CavNumberText(w.Bvt_Leaking)); });
    CavAction([&] { f.SetText("leakfakt", CavNumberText(w.Bvt_Leaking2)); });
    Show("Detalx", false);
    Show(ControlId("selflowfrcap", 0), false);
    Headline(5);
    WithoutConditioning();
    Clear("ANK");
    SupplyRowCaption();
    Show("FanPic", false);
    HideHelp({15, 35, 29, 5});
  }
};

}  // namespace

// Returns 0 for a kind outside 1 to 5, which keeps the table index in range and gives an empty
// headline.
Integer CavHeadlineText(Integer kind) { return kind >= 1 && kind <= 5 ? kCavKindText[kind] : 0; }

// Only kind 2 is put in upper case, and the day name is left as it is. An empty day name still
// leaves the three trailing spaces.
std::string CavHeadline(Integer kind, const std::string& dayName) {
  const Integer number = CavHeadlineText(kind);
  if (number == 0) return {};
  std::string text = popt().Language().Strings(number);
  if (kind == 2) text = UCase(text);
  return text + "   " + dayName;
}

// A kind outside 1 to 5 changes nothing, so the form stays as it was. The kind is read from the
// working set and not from the dialog's copies, so the working set must hold the wanted kind
// before this call.
void LayOutCavByKind(FormAccess& form, Integer ud, const std::string& dayName, const VCavHandlers& handlers) {
  CavKindLayout layout{form, ud, dayName, handlers};
  switch (ClimateWork().Bvt_Systemval.at(ud)) {
    case 1: layout.Cav(); break;
    case 2: layout.Vav(); break;
    case 3: layout.WaterCooling(); break;
    case 4: layout.ExhaustAir(); break;
    case 5: layout.NaturalDraught(); break;
    default: break;
  }
}

}  // namespace qn7
