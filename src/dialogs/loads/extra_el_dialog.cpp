/*
 * Edits a working copy of the user list through a window of five rows and copies it back when the
 * list is stored. A row becomes a list slot by adding position, and handlers that change the count
 * finish with FollowCount so that the scroll range and the remove button fit it. Form_Load has to
 * run before the handlers, because it fills the slots past the last user that they read. Building
 * the view also writes: sco_upp puts the power of the shown rows into the working list, and the
 * totals are summed from there.
 */
#include "dialogs/loads/extra_el_dialog.h"

#include <algorithm>

#include "calc/run_driver.h"
#include "calc/year_component_results.h"
#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/loads/extra_electricity_users.h"
#include "model/supply/heat_supply.h"
#include "results/window/bar_choice.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

// Below this many users the five rows show the whole list: no scrolling, no remove button.
constexpr Integer kExtraElScrollFrom = 6;

std::string ExtraElText(Integer n) { return popt().Language().Strings(n); }

ExtraElRecord& ExtraElSlot(Integer slot) { return ExtraElWork().Bv_ExtraElEdit.at(slot); }

// Returns a reference, so callers compare and store through the same lookup. Any column without a
// case of its own, kNone and kScrolling included, falls through to Data_3, so callers must pass a
// real number column.
Single& ExtraElMember(ExtraElRecord& u, Integer column) {
  switch (column) {
    case extra_el_column::kCount:
      return u.Antal;
    case extra_el_column::kHours:
      return u.Drifttid;
    case extra_el_column::kData1:
      return u.Data_1;
    case extra_el_column::kData2:
      return u.Data_2;
    default:
      return u.Data_3;
  }
}

}  // namespace

ExtraElLinks& extraElLinks() {
  static ExtraElLinks links;
  return links;
}

void ExtraElGrid::Form_Load() {
  Act_Index = -1;
  ExtraElWorkList& w = ExtraElWork();
  const BvInput& bv = Bv();
  // The stored count is brought into range before it bounds the copy; a count of -1, for example,
  // opens as an empty list.
  const Integer n = std::clamp<Integer>(bv.Bv_Antal_ExtraEl, 0, kExtraElStoredUsers);
  w.Bv_Antal_ExtraElEdit = n;
  for (Integer i = 0; i < n; ++i) w.Bv_ExtraElEdit.at(i) = bv.Bv_ExtraEl.at(i);
  for (Integer i = n; i <= w.Bv_ExtraElEdit.UBound(); ++i) w.Bv_ExtraElEdit.at(i) = NewExtraElUser();
  EditColumn = extra_el_column::kNone;
  // Reset before FollowCount, which compares position with the new scrollMax and keeps it if it
  // fits.
  position = 0;
  Old_Scroll = 0;
  FollowCount();
}

Integer ExtraElGrid::Count() const { return ExtraElWork().Bv_Antal_ExtraElEdit; }

std::string ExtraElGrid::CountText() const { return CStr(Long{Count()}) + ExtraElText(kExtraElCountSuffixText); }

void ExtraElGrid::pradd(Integer row) {
  Act_Index = row;
  Act_Rad = position + row;
  // With 5 users scrollMax is 0, so entering row 4 at position 0 appends a sixth. FollowCount then
  // raises scrollMax to 1 but leaves position at 0, so row 4 still shows slot 4 and the new user
  // is one scroll step below. Act_Remove holds the append back while the remove button has the
  // focus.
  if (row == kExtraElRows - 1 && position == scrollMax && Count() < kExtraElStoredUsers && !Act_Remove) {
    ExtraElWorkList& w = ExtraElWork();
    w.Bv_ExtraElEdit.at(w.Bv_Antal_ExtraElEdit) = NewExtraElUser();
    ++w.Bv_Antal_ExtraElEdit;
    FollowCount();
  }
}

// Raises the count just far enough to include slot: with 2 users, typing into slot 4 makes the
// count 5, and slots 2 and 3 become users with their initial values. It fails when slot lies past
// the stored list's size, and the callers then drop the typed value.
bool ExtraElGrid::MakeUser(Integer slot) {
  ExtraElWorkList& w = ExtraElWork();
  if (slot < w.Bv_Antal_ExtraElEdit) return true;
  if (slot >= kExtraElStoredUsers) return false;
  // The slots up to it already hold new users.
  w.Bv_Antal_ExtraElEdit = static_cast<Integer>(slot + 1);
  FollowCount();
  return true;
}

void ExtraElGrid::DescriptionTyped(Integer row, const std::string& text) {
  const Integer slot = position + row;
  // The comparison comes first, so text equal to what the slot already holds does not turn a row
  // below the list into a user.
  if (ExtraElSlot(slot).Beskriv == text || !MakeUser(slot)) return;
  ExtraElSlot(slot).Beskriv = text;
}

bool ExtraElGrid::NumberTyped(Integer row, Integer column, Single value) {
  if (EditColumn != column) return false;
  const Integer slot = position + row;
  Single& member = ExtraElMember(ExtraElSlot(slot), column);
  // An unchanged number adds no user, yet the method still returns true, so the rows are refreshed
  // for any change in the column being typed into.
  if (member != value && MakeUser(slot)) member = value;
  return true;
}

void ExtraElGrid::DataBoxLeft(Integer row, Integer column, Single value) {
  // sco_upp leaves out the box of the column named by EditColumn, so clearing it lets the next
  // view write this box again.
  EditColumn = extra_el_column::kNone;
  const Integer slot = position + row;
  Single& member = ExtraElMember(ExtraElSlot(slot), column);
  if (member != value && MakeUser(slot)) member = value;
}

void ExtraElGrid::KindChosen(Integer row, Integer kind) {
  const Integer slot = position + row;
  if (ExtraElSlot(slot).typ != kind && MakeUser(slot)) ExtraElSlot(slot).typ = kind;
  // Passing the current position leaves the active row alone but sets EditColumn to kScrolling, so
  // the next view writes the boxes of every column.
  ScrollChanged(position);
}

// The active row follows its user when the user scrolls: up one row when the list moves down.
void ExtraElGrid::ScrollChanged(Integer newPosition) {
  // Set before pradd, which works out Act_Rad from it. Going from position 3 to 2 with row 1
  // active makes row 2 active, and the slot stays 4.
  position = newPosition;
  if (EditColumn == extra_el_column::kScrolling && Act_Index >= 0 && newPosition != Old_Scroll) {
    if (newPosition < Old_Scroll)
      pradd(Act_Index == kExtraElRows - 1 ? Act_Index : static_cast<Integer>(Act_Index + 1));
    else
      pradd(Act_Index == 0 ? Act_Index : static_cast<Integer>(Act_Index - 1));
  }
  EditColumn = extra_el_column::kScrolling;
  Old_Scroll = position;
}

// Moves the later users down one slot and resets the vacated one, so that rows below the list go
// on showing a new user. With 4 users, removing slot 1 moves slots 2 and 3 to 1 and 2 and resets
// slot 3. The slot must lie below the count.
void ExtraElGrid::RemoveSlot(Integer slot) {
  ExtraElWorkList& w = ExtraElWork();
  const Integer last = static_cast<Integer>(w.Bv_Antal_ExtraElEdit - 1);
  for (Integer i = slot; i < last; ++i) w.Bv_ExtraElEdit.at(i) = w.Bv_ExtraElEdit.at(i + 1);
  w.Bv_ExtraElEdit.at(last) = NewExtraElUser();
  w.Bv_Antal_ExtraElEdit = last;
}

bool ExtraElGrid::remov_Click() {
  if (Act_Index < 0 || Count() < kExtraElScrollFrom) return false;
  // Worked out anew, because SetPosition can move the list under the active row without updating
  // Act_Rad. From six users on, all five rows show users, so the slot needs no check against the
  // count.
  Act_Rad = static_cast<Integer>(Act_Index + position);
  RemoveSlot(Act_Rad);
  FollowCount();
  return true;
}

// Without an active row nothing is chosen: Act_Rad would still name a slot of an earlier opening.
bool ExtraElGrid::Tabort_Click() {
  // A row below the list can be active: with 2 users, entering row 3 sets Act_Rad to 3, which
  // names no user.
  if (Act_Index < 0 || Act_Rad < 0 || Act_Rad >= Count()) return false;
  RemoveSlot(Act_Rad);
  FollowCount();
  return true;
}

void ExtraElGrid::FollowCount() {
  const Integer n = Count();
  if (n < kExtraElScrollFrom) {
    scrollMax = 0;
    scrollShown = false;
    removeShown = false;
    SetPosition(0);
  } else {
    scrollMax = static_cast<Integer>(n - (kExtraElRows));
    scrollShown = true;
    removeShown = true;
    // Removing one of 10 users at position 5 lowers scrollMax to 4 and pulls position back to 4,
    // so the bottom row shows the last user, slot 8.
    if (position > scrollMax) SetPosition(scrollMax);
  }
}

// A position set here is not the user's scrolling: the active row stays where it is.
void ExtraElGrid::SetPosition(Integer p) {
  position = p;
  Old_Scroll = p;
}

ExtraElView ExtraElGrid::sco_upp() {
  using namespace extra_el_column;
  ExtraElView view;
  view.position = CStr(Long{position});
  for (int r = 0; r < kExtraElRows; ++r) {
    ExtraElRowView& row = view.rows[static_cast<std::size_t>(r)];
    row.slot = static_cast<Integer>(position + r);
    ExtraElRecord& u = ExtraElSlot(row.slot);
    row.description = u.Beskriv;
    row.countShown = EditColumn != kCount;
    row.count = CStr(u.Antal);
    row.hoursShown = EditColumn != kHours;
    row.hours = CStr(u.Drifttid);
    const std::optional<Single> power = ExtraElPower(u);
    row.kindKnown = power.has_value();
    // Without a power for this kind the slot's Effekt is left as it was, and the totals below
    // still count it.
    if (!power) continue;
    row.kind = u.typ;
    switch (u.typ) {
      case extra_el_kind::kPower:
        row.data1Caption = kExtraElPowerCaptionText;
        break;
      case extra_el_kind::kFactor:
        row.data1Caption = kExtraElPowerCaptionText;
        row.data2Caption = kExtraElFactorCaptionText;
        break;
      default:
        row.data1Caption = kExtraElPressureCaptionText;
        row.data2Caption = kExtraElFlowCaptionText;
        row.data3Caption = kExtraElEfficiencyCaptionText;
        break;
    }
    row.data2Visible = row.data2Caption != 0;
    row.data3Visible = row.data3Caption != 0;
    row.dataShown = {EditColumn != kData1, row.data2Visible && EditColumn != kData2,
                     row.data3Visible && EditColumn != kData3};
    row.data = {CStr(u.Data_1), CStr(u.Data_2), CStr(u.Data_3)};
    // Stored before the totals are summed, since they read Effekt from the list. Users outside the
    // five rows count with the power they already hold.
    u.Effekt = *power;
    row.power = CStr(u.Effekt);
    row.energy = CStr(ExtraElYearEnergy(u));
  }
  Single P = 0.0f, E = 0.0f;
  // Bounded by the count, so shown rows below the last user add nothing.
  for (Integer i = 0; i < Count(); ++i) {
    const ExtraElRecord& u = ExtraElSlot(i);
    P += u.Effekt;
    E += ExtraElYearEnergy(u);
  }
  view.totals = ExtraElText(kExtraElTotalEnergyText) + CStr(E) + ExtraElText(kExtraElTotalPowerText) + CStr(P) + " kW";
  return view;
}

bool ExtraElListChanged() {
  const ExtraElWorkList& w = ExtraElWork();
  const BvInput& bv = Bv();
  // Unequal counts settle the answer at once, and past this test one loop bound fits both lists.
  if (w.Bv_Antal_ExtraElEdit != bv.Bv_Antal_ExtraEl) return true;
  for (Integer i = 0; i < w.Bv_Antal_ExtraElEdit; ++i)
    if (!SameExtraElUser(w.Bv_ExtraElEdit.at(i), bv.Bv_ExtraEl.at(i))) return true;
  return false;
}

bool StoreExtraElList() {
  AppState& app = appState();
  // Set ahead of the early return, so the result is marked as pending even when the list is
  // unchanged.
  app.Ps_StoreResultPending = 1;
  if (!ExtraElListChanged()) return false;
  const ExtraElWorkList& w = ExtraElWork();
  BvInput& bv = Bv();
  bv.Bv_Antal_ExtraEl = w.Bv_Antal_ExtraElEdit;
  // Copies the slots below the count; stored slots from there on keep their old contents.
  for (Integer i = 0; i < w.Bv_Antal_ExtraElEdit; ++i) bv.Bv_ExtraEl.at(i) = w.Bv_ExtraElEdit.at(i);
  MarkProjectChanged();
  app.CurrentOperation = kExtraElOperation;
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  SumYearComponentResultsStep();
  select_staple();
  return true;
}

}  // namespace qn7
