/*
 * Makes the dialog follow the night-fan box and supplies a few small services around it.
 * CavNightFanClick switches the controls that belong to the kind of system, refreshes the internal
 * night flow and then has the flow diagram redrawn. The other functions gather the texts now on
 * the form, remember the highest cooling figure and rename the fan schedule. They work on the form
 * and the dialog's copies, while the working set is read only for the kind.
 */
#include "dialogs/hvac/v_cav_night.h"

#include <exception>

#include "calc/air_flow_units.h"
#include "common/numeric_helpers.h"
#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/hvac/v_cav_layout.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Language text numbers for the caption of the night row, with the night fan ticked and unticked.
constexpr Integer kCavNightRowOnText = 3255;
constexpr Integer kCavNightRowOffText = 3320;
// The night hygienic flow's slot among the typed flows.
constexpr int kCavNightHygSlot = 4;
// The fixed place of the fan schedule within a day's schedules, passed to LShema in this order.
constexpr int kCavFanScheduleType = 0, kCavFanSchedulePart = 1, kCavFanScheduleRoom = 1;

// A control the kind lacks must not stop the other steps.
template <class F>
void CavNightStep(F&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

// On and Off are not mirror images: kind 3 has a case only in On, and kind 5 has none in either.
// When one kind changes, check both methods.
struct CavNightOptions {
  FormAccess& f;
  void Show(const ControlId& id, bool shown) {
    CavNightStep([&] { f.SetVisible(id, shown); });
  }
  void Enable(const ControlId& id) {
    CavNightStep([&] { f.SetEnabled(id, true); });
  }
  void Caption(const ControlId& id, Integer text) {
    // The text lookup is inside the step too, so if it fails the old caption stays.
    CavNightStep([&] { f.SetCaption(id, popt().Language().Strings(text)); });
  }
  bool Ticked(const ControlId& id) {
    // Stays false when the box cannot be read, so a missing control counts as not ticked.
    bool ticked = false;
    CavNightStep([&] { ticked = f.Value(id) != 0; });
    return ticked;
  }

  void On(Integer kind) {
    switch (kind) {
      case 1: {
        const bool twoSpeed = Ticked("TwoFS");
        if (twoSpeed) {
          Show("FFnatt", true);
          Show(ControlId("hlp", 21), true);
        }
        // Shown only for a two-speed fan whose FFnatt box is not ticked; ticking FFnatt hides it
        // even though TwoFS is on.
        Show(ControlId("Explain", 8), twoSpeed && !Ticked("FFnatt"));
        Show(ControlId("Explain", 2), true);
        Enable("ANK");
        Show(ControlId("Explain", 10), false);
        break;
      }
      case 2:
      case 3:
        Show(ControlId("Explain", 2), true);
        Enable("ANK");
        Caption(ControlId("Hygtext", 1), kCavNightRowOnText);
        Show(ControlId("Explain", 10), true);
        break;
      case 4:
        Caption(ControlId("Hygtext", 1), kCavNightRowOnText);
        Show(ControlId("Explain", 10), true);
        break;
      default: break;
    }
  }
  void Off(Integer kind) {
    switch (kind) {
      case 1:
        // Only hidden: the tick of FFnatt is kept and counts again when On next reads it.
        Show("FFnatt", false);
        Show(ControlId("hlp", 21), false);
        Show(ControlId("Explain", 2), true);
        Caption(ControlId("Hygtext", 1), kCavNightRowOffText);
        Show(ControlId("Explain", 10), true);
        break;
      case 2:
        Show(ControlId("Explain", 2), true);
        Show("FFnatt", false);
        Show(ControlId("hlp", 21), false);
        break;
      case 4:
        // For kind 4 the ANK box is also cleared, not just left without its explanation.
        CavNightStep([&] { f.SetValue("ANK", 0); });
        Show(ControlId("Explain", 2), false);
        break;
      default: break;
    }
  }
};

}  // namespace

void CavNightFanClick(FormAccess& f, Integer ud, const VCavFormState& state, const VCavHandlers& h) {
  CavNightOptions options{f};
  const Integer kind = ClimateWork().Bvt_Systemval.at(ud);
  if (options.Ticked(ControlId("nightfan", 0)))
    options.On(kind);
  else
    options.Off(kind);
  // Does the same conversion as CavHygienicFlowChange, but without asking which box is being
  // edited, since here the click and not typing sets it off. If any part fails, the internal box
  // keeps its old text.
  CavNightStep([&] {
    const ControlId typed("HygNightExc", 0), internal("invalueHygNight", 0);
    if (f.ListIndex(ControlId("SelSortHygNight", 0)) != 0) {
      const Single q = FlowTextToInternal(f.Text(typed), CavCopies().Bv_FlowUnitSort.at(ud, kCavNightHygSlot),
                                          Bv().Bv_Totalyta, Bv().Bv_VOLYM, state.PercentBaseFlow);
      f.SetText(internal, SignificantText(q, 5));
    } else {
      f.SetText(internal, f.Text(typed));
    }
  });
  // Last, so that the diagram is drawn after the night flow has been brought up to date.
  if (h.FanPic_Click) CavNightStep(h.FanPic_Click);
}

CavViewTempTexts CavLookTexts(const FormAccess& f) {
  // Taken from the boxes and not from the working set, so values typed but not yet stored are
  // included.
  CavViewTempTexts t;
  t.maxFlow = f.Text("MaxFlowExc");
  t.dayHygienicFlow = f.Text(ControlId("HygDayExc", 0));
  // The panel's night row takes the night hygienic flow; element 1 of the day boxes is the
  // support ventilation.
  t.nightHygienicFlow = f.Text(ControlId("HygNightExc", 0));
  // While the advanced fan panel is open its SFP box holds the SFP being edited; otherwise the
  // dialog's own box, which that panel copies on opening and gets back on its OK.
  const ControlId panelSfp("Lees", 8);
  // Both controls are tested for existence before Visible is asked, as the panel need not be on
  // the form.
  const bool panelOpen = f.HasControl(panelSfp) && f.HasControl("AdvancedPic") && f.Visible("AdvancedPic");
  t.sfp = panelOpen ? f.Text(panelSfp) : f.Text("fantal");
  return t;
}

void CavMaxCoolChange(const FormAccess& f) {
  CavNightStep([&] {
    const Variant number = NumValue(std::string_view(f.Text("maxcoolmp")));
    // If the text cannot be converted, the last good number stays in the copies; the next load
    // shows it again in maxcoolmp.
    CavCopies().MaxCoolShown = CSng(CDbl(number));
  });
}

void CavRenameFanSchedule(Integer ud, const std::string& name) {
  VCavCopies& copies = CavCopies();
  // The schedules exist only once the load has copied them. Before that, or when the day has no
  // fan schedule, the new name is dropped silently.
  if (!copies.ProjectShemas) return;
  if (Shema* schedule =
          copies.ProjectShemas->LShema(ud, kCavFanScheduleType, kCavFanSchedulePart, kCavFanScheduleRoom))
    schedule->Namn = name;
}

}  // namespace qn7
