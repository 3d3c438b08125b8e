/*
 * Reacts to a new choice in the flow unit lists and in the break-point kind list. A flow handler
 * first stores the list index in the dialog's copies for the user day, then rewrites the shown box
 * from the internal one, which stays the source of the value. The click handler puts the list's
 * name in EditingField, so the text set here is not converted back by CavFlowLimitChange.
 */
#include "dialogs/hvac/v_cav_flow_units.h"

#include <string_view>

#include "calc/air_flow_units.h"
#include "common/numeric_helpers.h"
#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/hvac/v_cav_layout.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kCavBreakPointKindTexts[2] = {9616, 9617};
constexpr Integer kCavBreakPointFailureText = 3332;

Single CavUnitNumber(const FormAccess& f, const ControlId& id) { return CSng(NumValue(std::string_view(f.Text(id)))); }

// The internal box shown in the list's unit; in l/(s m2) its text as it stands.
void CavShowInUnit(FormAccess& f, const VCavFormState& s, const ControlId& internal, const ControlId& shown, Integer sort) {
  // Copying the text keeps the digits as they stand; the conversion below goes through a Single
  // and five significant digits.
  if (sort == 0) {
    f.SetText(shown, f.Text(internal));
    return;
  }
  const Single q = FlowToDisplayUnit(CavUnitNumber(f, internal), sort, Bv().Bv_Totalyta, Bv().Bv_VOLYM, s.PercentBaseFlow);
  f.SetText(shown, SignificantText(q, 5));
}

void CavRedraw(const VCavHandlers& h) {
  if (h.FanPic_Click) h.FanPic_Click();
}

}  // namespace

void CavFlowUnitClick(VCavFormState& s, const std::string& list) { s.EditingField = list; }

// The order matters: the automatic flow must reach invalueMaxFlow before the shown box is
// converted from it, and the label must be composed after that, as it reads MaxFlowExc.
void CavMaxFlowUnitChange(FormAccess& f, const VCavFormState& s, const VCavHandlers& h, const CavAutoFlow& autoFlow) {
  const Integer ud = runTables().USERDAY_I;
  Integer& sort = CavCopies().Bv_FlowUnitSort.at(ud, 1);
  sort = static_cast<Integer>(f.ListIndex("SelSortMaxFlow"));
  const bool automatic = f.Value("Auto_flow") == 1;
  if (automatic && autoFlow)
    f.SetText("invalueMaxFlow", SignificantText(autoFlow(CavUnitNumber(f, ControlId("invalue", 1))), 5));
  CavShowInUnit(f, s, "invalueMaxFlow", "MaxFlowExc", sort);
  if (f.HasControl("Auto_flowShow")) f.SetVisible("Auto_flowShow", automatic);
  if (automatic && f.HasControl("Auto_flowShowLabel")) {
    // With no item selected the index is negative, so the unit stays empty and the list is not
    // read.
    const int item = f.ListIndex("SelSortMaxFlow");
    const std::string unit = item >= 0 ? f.List("SelSortMaxFlow", item) : std::string();
    f.SetCaption("Auto_flowShowLabel", f.Text("MaxFlowExc") + " " + unit);
  }
  CavRedraw(h);
}

void CavMinFlowUnitChange(FormAccess& f, const VCavFormState& s, const VCavHandlers& h) {
  const Integer ud = runTables().USERDAY_I;
  Integer& sort = CavCopies().Bv_FlowUnitSort.at(ud, 2);
  sort = static_cast<Integer>(f.ListIndex("SelSortMinFlow"));
  CavShowInUnit(f, s, "invalueMinFlow", "MinFlowExc", sort);
  CavRedraw(h);
}

void CavHygienicUnitChange(FormAccess& f, const VCavFormState& s, bool day, int index) {
  const char* list = day ? "SelSortHygDay" : "SelSortHygNight";
  // Without this test a list set by code could overwrite the stored units of both slots.
  if (s.EditingField != list) return;
  const Integer ud = runTables().USERDAY_I;
  const int first = day ? 3 : 4, second = day ? 5 : 6;
  auto& sorts = CavCopies().Bv_FlowUnitSort;
  // The two rows of a day part share one unit: a pick in either day list sets slots 3 and 5, in
  // either night list 4 and 6. Only the box of the row that changed is rewritten here.
  sorts.at(ud, first) = sorts.at(ud, second) = static_cast<Integer>(f.ListIndex(ControlId(list, index)));
  const ControlId internal(day ? "invalueHygDay" : "invalueHygNight", index);
  const ControlId shown(day ? "HygDayExc" : "HygNightExc", index);
  CavShowInUnit(f, s, internal, shown, sorts.at(ud, index == 0 ? first : second));
}

std::string CavBreakPointKindText(int kind) {
  return kind == 0 || kind == 1 ? popt().Language().Strings(kCavBreakPointKindTexts[kind]) : std::string();
}

void CavBreakPointKindChange(FormAccess& f, VCavFormState& s, const VCavHandlers& h) {
  try {
    const ControlId list("SelSort", 8), value("invalue", 8);
    const int chosen = f.ListIndex(list);
    const Integer remembered = s.UnitSortShown.at(5);
    // A default goes in only when the kind really switches: from 1 to 0 gives 66.65, from 0 to 1
    // gives 17, and choosing the same kind again keeps the user's value. Element 5 must therefore
    // be updated after both tests, and code that selects a kind but wants to keep the value must
    // set it beforehand.
    if (remembered == 1 && chosen == 0) f.SetText(value, CavNumberText(66.65));
    if (remembered == 0 && chosen == 1) f.SetText(value, "17");
    s.UnitSortShown.at(5) = static_cast<Integer>(chosen);
    CavRedraw(h);
  } catch (const std::exception&) {
    MsgBox(popt().Language().Strings(kCavBreakPointFailureText), vbOKOnly, "Module:V_CAV-SelSort()");
  }
}

}  // namespace qn7
