// Writing what the schedule editor's core has worked out into the window's controls.
#include <string>

#include "dialogs/loads/schedules/schedule_editor.h"
#include "model/loads/shema.h"
#include "platform/form_access.h"

namespace qn7 {

namespace {

// The colours hold red in the lowest byte and blue in the third, so 0x0000FF is red and 0x00FFFF
// yellow. The editable colour is instead a system colour index marked by the top bit, which is why
// it needs the cast from unsigned.
constexpr std::int32_t kScheduleFixedCellColour = 0x00FFFF;          // RGB(255, 255, 0)
constexpr std::int32_t kScheduleEditableCellColour = static_cast<std::int32_t>(0x80000005u);  // window background
constexpr std::int32_t kScheduleUnsortedColour = 0x0000FF;           // RGB(255, 0, 0)
constexpr std::int32_t kScheduleSortedColour = 0xC0C0C0;             // RGB(192, 192, 192)
constexpr int kScheduleLevelRows = 7;                                  // eff_l and the fan boxes

// The helpers below ask this first, so the same view can be written to a window that has only some
// of the controls; a control that is absent is passed over.
bool FormHas(FormAccess& form, const ControlId& id) { return form.HasControl(id); }

void SetCaptionIf(FormAccess& form, const ControlId& id, const std::string& caption) {
  if (FormHas(form, id)) form.SetCaption(id, caption);
}
void SetVisibleIf(FormAccess& form, const ControlId& id, bool visible) {
  if (FormHas(form, id)) form.SetVisible(id, visible);
}
void SetEnabledIf(FormAccess& form, const ControlId& id, bool enabled) {
  if (FormHas(form, id)) form.SetEnabled(id, enabled);
}
// A text equal to the one already in the control is not written again, so repeated refreshes leave
// it untouched.
void SetTextIf(FormAccess& form, const ControlId& id, const std::string& text) {
  if (FormHas(form, id) && form.Text(id) != text) form.SetText(id, text);
}
void SetValueIf(FormAccess& form, const ControlId& id, double value) {
  if (FormHas(form, id) && form.Value(id) != value) form.SetValue(id, value);
}

}  // namespace

// Beskrivning, caple0 and Frrum are optional: when the core leaves one unset, the control keeps
// what it shows. An empty Caption likewise leaves the window's title alone.
void ShowScheduleEditorView(FormAccess& form, const ScheduleEditorView& view) {
  if (!view.Caption.empty()) form.SetCaption(ControlId(""), view.Caption);
  if (view.Beskrivning) SetCaptionIf(form, "Beskrivning", *view.Beskrivning);
  if (view.caple0) SetCaptionIf(form, ControlId("caple", 0), *view.caple0);
  if (view.FanColumns) {
    SetCaptionIf(form, ControlId("caple", 2), view.caple2);
    SetCaptionIf(form, ControlId("caple", 3), view.caple3);
    // With fan columns the half-speed heading and boxes start hidden. ShowSchedulePointTable later
    // brings the boxes back row by row, where HalfSpeedVisible is set.
    SetVisibleIf(form, ControlId("caple", 1), false);
    for (int r = 0; r < kScheduleLevelRows; ++r) SetVisibleIf(form, ControlId("halvfart", r), false);
  }
  SetVisibleIf(form, ControlId("input_o", 0), !view.FanColumns);
  SetVisibleIf(form, ControlId("input_o", 1), view.FanColumns);
  // This only hides, and the Picture2 line only shows: neither control is switched back here when
  // the flag has its other value.
  if (!view.ScaleMenu) SetVisibleIf(form, "MNU_tools_scal", false);
  if (view.Picture2) SetVisibleIf(form, "Picture2", true);
  if (view.FanColumns) {
    SetCaptionIf(form, "Label12", view.Label12);
    SetCaptionIf(form, "Label13", view.Label13);
  }
  SetCaptionIf(form, "Nrl", view.Nrl);
  if (view.Frrum) SetTextIf(form, "Frrum", *view.Frrum);
  SetTextIf(form, "EffekttypText", view.EffekttypText);
  if (FormHas(form, "Effekttyp")) {
    // The list is emptied first because AddItem appends; a second call would otherwise list the
    // names twice.
    form.Clear("Effekttyp");
    for (const std::string& name : view.Effekttyp) form.AddItem("Effekttyp", name);
  }
  for (const char* entry : {"MNU_Arch_Del", "MNU_Arch_Loa_Mall", "MNU_Arch_Sto_Mall"})
    SetEnabledIf(form, entry, view.TemplateMenus);
  SetVisibleIf(form, "ok", view.OkVisible);
  SetCaptionIf(form, "Graph_mode", view.Graph_mode);
  SetVisibleIf(form, "Graph_mode", false);
  SetTextIf(form, "Namn", view.Namn);
}

void ShowSchedulePointTable(FormAccess& form, PowerScheEditor& editor) {
  // While a level or time cell is being typed in, the cells are not rewritten, since that would
  // replace the text under the user's cursor. Only the Rem_po state and the sorteraf colour are
  // refreshed then.
  const bool typing =
      editor.ActiveField == schedule_field::kLevelCell || editor.ActiveField == schedule_field::kTimeCell;
  const SchedulePointTable t = editor.Table();
  SetEnabledIf(form, "Rem_po", t.Rem_po);
  if (!typing) {
    SetTextIf(form, "Namn", editor.Edit().Namn);
    SetVisibleIf(form, "Sub_l", t.Sub_l);
    SetVisibleIf(form, "sorteraf", t.Sorteraf);
    if (FormHas(form, "VScrol_l")) {
      form.SetVisible("VScrol_l", t.Scroll);
      // The range is set before the position, so that a position which only the new range holds
      // can be taken.
      if (t.Scroll && form.Max("VScrol_l") != t.ScrollMax) form.SetMax("VScrol_l", t.ScrollMax);
      SetValueIf(form, "VScrol_l", editor.VScrol_l);
    }
    for (int r = 0; r < kScheduleTableRows; ++r) {
      const SchedulePointRow& row = t.Rows[r];
      const ControlId time("time_l", r);
      SetVisibleIf(form, time, row.Visible);
      if (row.Visible) {
        SetTextIf(form, time, row.Time);
        SetEnabledIf(form, time, !row.Fixed);
        if (FormHas(form, time))
          form.SetBackColor(time, row.Fixed ? kScheduleFixedCellColour : kScheduleEditableCellColour);
      }
      // Rows from index 7 on have a time cell but no level cell or fan boxes.
      if (r >= kScheduleLevelRows) continue;
      SetVisibleIf(form, ControlId("eff_l", r), row.LevelVisible);
      SetVisibleIf(form, ControlId("hygien", r), row.LevelVisible);
      SetVisibleIf(form, ControlId("helfart", r), row.LevelVisible);
      // Three cases: half speed visible shows the box, a hidden level row hides it, and a visible
      // level row without half speed leaves it as it stands.
      if (row.HalfSpeedVisible || !row.LevelVisible) SetVisibleIf(form, ControlId("halvfart", r), row.HalfSpeedVisible);
      // A hidden row keeps its old contents; they are written again once the row is visible.
      if (!row.LevelVisible) continue;
      SetTextIf(form, ControlId("eff_l", r), row.Level);
      SetValueIf(form, ControlId("hygien", r), row.Hygien ? 1 : 0);
      SetValueIf(form, ControlId("halvfart", r), row.Halvfart ? 1 : 0);
      SetValueIf(form, ControlId("helfart", r), row.Helfart ? 1 : 0);
    }
  }
  // Outside the typing test, so the colour turns red as soon as a typed time breaks the order.
  if (FormHas(form, "sorteraf"))
    form.SetBackColor("sorteraf", t.Unsorted ? kScheduleUnsortedColour : kScheduleSortedColour);
}

}  // namespace qn7
