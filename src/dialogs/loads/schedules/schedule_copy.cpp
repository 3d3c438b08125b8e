// The copy panel, which takes over the schedule another slot of the group holds, and the name
// box of the editor.
#include <algorithm>
#include <cmath>
#include <string>

#include "dialogs/loads/schedules/schedule_editor.h"
#include "model/input/lv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

double RoomNumber(const std::string& text) { return NumValue(std::string_view(text)).ToDouble(); }

std::string RoomText(double room) { return CStr(room); }

}  // namespace

void PowerScheEditor::OpenCopyPanel() {
  CopyPanel.Framerum = RumNr >= 2;
  // Has to be set before the call below, because Frrum_Change returns at once while the panel is
  // hidden.
  CopyPanel.Visible = true;
  Frrum_Change();
}

void PowerScheEditor::ShowCopyPreview() {
  ScheduleCopyPanel& p = CopyPanel;
  p.Fr_no_gr = false;
  p.fr_ok = true;
  p.Fr_g_text = PickShema->Namn;
  // As the drawing of the preview does, which the labels follow.
  PickShema->SetMax();
  const double top = PickShema->MaxEVärde;
  // Eleven scale labels from the top down to zero: a top of 5 gives 5.0, 4.5 and so on to 0.0.
  for (int i = 0; i <= 10; ++i) p.Yex[i] = Format(top - i * top / 10, "0.0");
}

void PowerScheEditor::Frrum_Change() {
  ScheduleCopyPanel& p = CopyPanel;
  if (!p.Visible) return;
  // Used wherever there is nothing to copy. It turns OK off, so an older PickShema cannot be taken
  // over by fr_ok_Click.
  auto cover = [&] {
    p.Fr_no_gr = true;
    p.fr_ok = false;
  };
  const double room = RoomNumber(p.Frrum);
  if (room > RumNr || room < 1) return cover();
  const Integer whole = CInt(room);
  // Keeps the table index within 0 to 99; the test against kLastRoom comes only after the lookup.
  const Integer r = std::clamp<Integer>(whole, 0, 99);
  const Integer type = p.FrType;
  const bool varies = type >= 1 && type <= 3 && Lv().LI_Different_in_Year.at(UserDay, type, r) != 0;
  p.Frame_SameYear = !varies;
  // Part 2 is asked for only if the type differs within the year; otherwise part 1 serves,
  // whichever year button is set.
  const Integer part = varies && p.Frår == 2 ? 2 : 1;
  if (whole > ShemaGrupp::kLastRoom || type < ShemaGrupp::kFirstType || type > ShemaGrupp::kLastType)
    return cover();
  ShemaGrupp& group = Group();
  // The result is the list number that ListSlot takes, with 0 for no schedule.
  const Integer n = group.ExistShema(UserDay, type, part, whole);
  if (n == 0) return cover();
  const std::shared_ptr<Shema>& stored = group.ListSlot(UserDay, n);
  if (!stored) return cover();
  PickShema = stored;
  ShowCopyPreview();
}

void PowerScheEditor::Frrum_LostFocus() {
  const std::string limited = RoomText(std::clamp(RoomNumber(CopyPanel.Frrum), 0.0, 99.0));
  // "120" becomes "99" and "-3" becomes "0"; a text already in its limited form needs no new
  // lookup.
  if (limited == CopyPanel.Frrum) return;
  CopyPanel.Frrum = limited;
  Frrum_Change();
}

void PowerScheEditor::frrum_Up_Click() {
  const double room = RoomNumber(CopyPanel.Frrum) + 1;
  // Stops at the edited room's own number, the highest that Frrum_Change accepts.
  CopyPanel.Frrum = RoomText(room > RumNr ? RumNr : room);
  Frrum_Change();
}

void PowerScheEditor::frrum_Ned_Click() {
  const double room = RoomNumber(CopyPanel.Frrum) - 1;
  CopyPanel.Frrum = RoomText(room < 1 ? 1 : room);
  Frrum_Change();
}

void PowerScheEditor::FrType_Click(Integer index) {
  CopyPanel.FrType = index;
  if (index == 0) {
    // The fan schedule, type 0, is kept under room 1, so there is no room to choose.
    if (CopyPanel.Frrum == "0") CopyPanel.Frrum = "1";
    CopyPanel.Framerum = false;
  } else {
    CopyPanel.Framerum = RumNr >= 2;
  }
  Frrum_Change();
}

void PowerScheEditor::Frår_Click(Integer index) {
  CopyPanel.Frår = index;
  Frrum_Change();
}

// Closes the panel in either case, but takes the schedule only while the last lookup found one.
void PowerScheEditor::fr_ok_Click() {
  // A copy: later edits never reach the other slot's schedule.
  if (CopyPanel.fr_ok) EditShema = PickShema->Tilldela_shema();
  CopyPanel.Visible = false;
}

void PowerScheEditor::Namn_Change(const std::string& text) {
  // FormReady is set to 1 by Open; with another value the box's text does not reach the schedule.
  if (FormReady == 1) EditShema->Namn = text;
}

}  // namespace qn7
