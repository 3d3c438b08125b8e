/*
 * Carries the layer calculator's U-value to its receiver and stores the layer list beside it. The
 * opener and the active envelope dialog choose the target: a callback, the boxes of an open
 * dialog, the pending construction set or the building input. Only a write to the building input
 * starts a calculation, while pending values are just marked as touched. The facade cases exist
 * twice, once for box texts and once for arrays, so a change to one usually needs the same change
 * in the other.
 */
#include "dialogs/building/uval_calc_store.h"

#include <cmath>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/lager_material_typ.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/supply/heat_supply.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "results/window/bar_choice.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

constexpr Integer kUvalSummary = 1;
constexpr Integer kUvalWallDialog = 2;
constexpr Integer kUvalRoofDialog = 3;
constexpr Integer kUvalGroundDialog = 4;
constexpr int kUvalRow = 2;  // the U-value row of the envelope dialogs' box arrays
// Two U-values closer than this count as alike: 0.18 and 0.18005 do, 0.18 and 0.181 do not.
constexpr Single kUvalSameWithin = 0.0001f;

bool UvalAnyFacade(const UvalParts& p) { return p[kUvalSouth] || p[kUvalEast] || p[kUvalWest] || p[kUvalNorth]; }

Single UvalBoxNumber(FormAccess& form, const char* name) {
  return static_cast<Single>(NumValue(form.Text(ControlId(name, kUvalRow))).ToDouble());
}

void UvalSetBox(FormAccess& form, const char* name, const std::string& text) {
  form.SetText(ControlId(name, kUvalRow), text);
}

// The calls below each pass exactly one true, so the panels replace one another and never show
// together.
void UvalShowPanels(FormAccess& form, bool one, bool pairs, bool each) {
  form.SetVisible(ControlId("Panel1", kUvalRow), one);
  form.SetVisible(ControlId("Panel2", kUvalRow), pairs);
  form.SetVisible(ControlId("Panel4", kUvalRow), each);
}

void UvalWallDialogRule(const UvalParts& p, FormAccess& wall, const std::string& text) {
  const bool s = p[kUvalSouth], e = p[kUvalEast], w = p[kUvalWest], n = p[kUvalNorth];
  if (s && e && w && n) {
    // The text goes into the boxes of all three panels, not just the visible one, so the hidden
    // boxes hold the same number.
    for (const char* box : {"v0", "vns0", "vov0", "vs0", "vo0", "vv0", "vn0"}) UvalSetBox(wall, box, text);
    UvalShowPanels(wall, true, false, false);
  } else if ((s && n) || (e && w)) {
    Single a, b;
    if (s && n) {
      for (const char* box : {"vns0", "vn0", "vs0"}) UvalSetBox(wall, box, text);
      a = UvalBoxNumber(wall, "vo0");
      b = UvalBoxNumber(wall, "vv0");
    } else {
      for (const char* box : {"vov0", "vo0", "vv0"}) UvalSetBox(wall, box, text);
      a = UvalBoxNumber(wall, "vn0");
      b = UvalBoxNumber(wall, "vs0");
    }
    // The pair that was not written decides the panel. After south and north are set, east and
    // west at 0.20 and 0.20 fit the paired panel; 0.20 and 0.25 need one box per facade.
    const bool same = std::fabs(a - b) < kUvalSameWithin;
    UvalShowPanels(wall, false, same, !same);
  } else if (UvalAnyFacade(p)) {
    if (s) UvalSetBox(wall, "vs0", text);
    if (e) UvalSetBox(wall, "vo0", text);
    if (w) UvalSetBox(wall, "vv0", text);
    if (n) UvalSetBox(wall, "vn0", text);
    UvalShowPanels(wall, false, false, true);
  }
}

// A template, so that the pending set and the building input go through the same rule. It works on
// a copy of the U-value row and writes back only when a facade was ticked.
template <class Walls, class Flags>
bool UvalFacadesInto(const UvalParts& p, Single u, Walls& walls, Flags& flags) {
  std::array<Single, 4> wallU{};
  for (int f = 0; f < 4; ++f) wallU[static_cast<std::size_t>(f)] = walls(f, kUvalRow);
  Integer way = flags[kUvalRow];
  if (!UvalFacadeRule(p, u, wallU, way)) return false;
  for (int f = 0; f < 4; ++f) walls(f, kUvalRow) = wallU[static_cast<std::size_t>(f)];
  flags[kUvalRow] = way;
  return true;
}

// The ground dialog may be open under either of two names. The first one found is used, and the
// result is null when neither is open.
FormAccess* UvalGroundDialog() {
  if (FormAccess* f = Forms().Find("Kon_base")) return f;
  return Forms().Find("Kon_base_2");
}

}  // namespace

UvalCalcLinks& uvalCalcLinks() {
  static UvalCalcLinks links;
  return links;
}

UvalParts UvalPreselection(Integer envelopeDialog, FormAccess* wallDialog, const std::string& wallActiveControl) {
  UvalParts p{};
  switch (envelopeDialog) {
    case kUvalWallDialog: {
      if (wallDialog == nullptr) break;
      auto chosen = [&](const char* option) { return wallDialog->Value(ControlId(option, kUvalRow)) != 0; };
      // The chosen option limits which control names count, and the last focused control picks the
      // facades among them. With a_val_2, "vns0" ticks south and north, while a name from another
      // panel ticks nothing.
      const std::string& a = wallActiveControl;
      if (chosen("a_val_1")) {
        p[kUvalSouth] = p[kUvalEast] = p[kUvalWest] = p[kUvalNorth] = true;
      } else if (chosen("a_val_2")) {
        if (a == "vns0")
          p[kUvalSouth] = p[kUvalNorth] = true;
        else if (a == "vov0")
          p[kUvalEast] = p[kUvalWest] = true;
      } else if (chosen("a_val_4")) {
        if (a == "vs0") p[kUvalSouth] = true;
        if (a == "vo0") p[kUvalEast] = true;
        if (a == "vv0") p[kUvalWest] = true;
        if (a == "vn0") p[kUvalNorth] = true;
      }
      break;
    }
    case kUvalRoofDialog:
      p[kUvalRoof] = true;
      break;
    case kUvalGroundDialog:
      p[kUvalSlab] = true;
      break;
    default:
      break;
  }
  return p;
}

bool UvalFacadeRule(const UvalParts& p, Single u, std::array<Single, 4>& wallU, Integer& way) {
  const bool s = p[kUvalSouth], e = p[kUvalEast], w = p[kUvalWest], n = p[kUvalNorth];
  if (s && e && w && n) {
    wallU.fill(u);
  } else if (s && n) {
    wallU[0] = wallU[3] = u;
    // South and north now agree, so the flag rests on the other pair: east and west at 0.25 and
    // 0.25 give 2, at 0.25 and 0.30 they give 4, because one number cannot stand for both.
    way = std::fabs(wallU[1] - wallU[2]) < kUvalSameWithin ? Integer{2} : Integer{4};
  } else if (e && w) {
    wallU[1] = wallU[2] = u;
    way = std::fabs(wallU[0] - wallU[3]) < kUvalSameWithin ? Integer{2} : Integer{4};
  } else if (UvalAnyFacade(p)) {
    if (s) wallU[0] = u;
    if (e) wallU[1] = u;
    if (w) wallU[2] = u;
    if (n) wallU[3] = u;
    // Single facades, or neighbours such as south and east, form no opposite pair, so the values
    // are given per facade.
    way = 4;
  } else {
    return false;
  }
  return true;
}

bool StoreLayerList() {
  bool changed = false;
  for (int i = -1; i <= 12; ++i) {
    LagerMaterialTyp& stored = popt().LagerMaterial(i);
    const LagerMaterialTyp& working = popt().LagerMaterial_T(i);
    // Once changed is true the comparison is skipped, but the copy below still runs for every
    // layer. These four fields alone decide the result, whereas the copy takes the whole record.
    changed = changed || stored.nr != working.nr || stored.Tjocklek != working.Tjocklek ||
              stored.Editerad != working.Editerad || stored.Exist != working.Exist;
    stored = working;
  }
  return changed;
}

UvalApplied ApplyUvalCalcResult(const UvalParts& parts, const std::string& resultText, const std::string& senderName) {
  AppState& app = appState();
  const Integer dialog = app.Ps_ActiveEnvelopeDialog;
  const bool any = parts[kUvalRoof] || parts[kUvalSlab] || UvalAnyFacade(parts);
  const Single u = static_cast<Single>(NumValue(resultText).ToDouble());
  // Who would receive the number: ConstructSpec, a ticked part, or the ground
  // dialog's box, which takes it ticked or not.
  const bool hasSender = !senderName.empty();
  // Settled before anything is altered. An opener outranks the ticked parts, and an opener other
  // than ConstructSpec receives no number, so its OK goes on to store the list.
  const bool receives = hasSender ? senderName == kConstructSpecFormName
                                  : any || (dialog == kUvalGroundDialog && UvalGroundDialog() != nullptr);
  // Negated so that a NaN is refused along with 0 and negative values. Returning here also leaves
  // the layer list unstored. Without a receiver the test is skipped, so layers can be stored
  // before they give a result.
  if (receives && !(u > 0)) {
    MsgBox(popt().Language().Strings(kUvalNoValueText), vbOKOnly | vbExclamation);
    return UvalApplied::Refused;
  }
  if (!any) app.Ps_StoreResultPending = 1;
  const std::string text = CStr(u);
  bool building = false;
  if (hasSender) {
    // The link is tested because calling an empty std::function throws. It gets the result text
    // unchanged rather than the converted number.
    if (senderName == kConstructSpecFormName && uvalCalcLinks().ConstructSpecSetUVal)
      uvalCalcLinks().ConstructSpecSetUVal(resultText);
  } else {
    ConstructionWorkSet& work = Work();
    bool pending = false;
    // A ticked part goes to a box if its own dialog is the active one, otherwise to the pending
    // set. With the roof dialog active, a ticked roof lands in "rvarde" but a ticked slab in
    // Bvtt_Base.
    switch (dialog) {
      case kUvalSummary:
      case kUvalWallDialog:
      case kUvalRoofDialog:
      case kUvalGroundDialog: {
        if (parts[kUvalRoof]) {
          if (dialog == kUvalRoofDialog) {
            if (FormAccess* roof = Forms().Find("Kon_roof")) UvalSetBox(*roof, "rvarde", text);
          } else {
            work.Bvtt_Roof[kUvalRow] = u;
            pending = true;
          }
        }
        if (dialog == kUvalGroundDialog) {
          if (FormAccess* ground = UvalGroundDialog()) UvalSetBox(*ground, "bvarde", text);
        } else if (parts[kUvalSlab]) {
          work.Bvtt_Base[kUvalRow] = u;
          pending = true;
        }
        if (dialog == kUvalWallDialog) {
          if (FormAccess* wall = Forms().Find("Kon_wall")) UvalWallDialogRule(parts, *wall, text);
        } else {
          // The call must stand left of the ||. With pending first, a roof or slab already written
          // would short-circuit it and the facades would not be stored.
          pending = UvalFacadesInto(parts, u, work.Bvtt_Wall, work.Bltt_Wall) || pending;
        }
        break;
      }
      // Any dialog number outside 1 to 4 ends up here and writes straight into the building input,
      // past the pending set.
      default: {
        BvInput& bv = Bv();
        if (parts[kUvalRoof]) {
          bv.Bv_Roof[kUvalRow] = u;
          building = true;
        }
        if (parts[kUvalSlab]) {
          bv.Bv_Base[kUvalRow] = u;
          building = true;
        }
        // Called first for the same reason as above: building may already be true from the roof or
        // the slab.
        building = UvalFacadesInto(parts, u, bv.Bv_Wall, Bl().Bl_Wall) || building;
        break;
      }
    }
    // The summary's OK takes only a touched pending set into the project.
    if (pending) app.Ps_InputTouched = true;
  }
  // The stored list goes with the project file: a changed one is a change of the project.
  const bool listChanged = StoreLayerList();
  // Without a write to the building input there is nothing to calculate, so box texts, pending
  // values and a handed-over number all end here, and only a changed list stamps the project.
  if (!building) {
    if (listChanged) MarkProjectChanged();
    return UvalApplied::Stored;
  }
  MarkProjectChanged();
  app.CurrentOperation = kUvalCalcOperation;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  select_staple();
  return UvalApplied::Run;
}

}  // namespace qn7
