#pragma once
// What the extra-electricity dialog ExtraEl does apart from its widgets: the working list
// (ExtraElWork()) filled from the stored one, the grid of five rows over it with its active row,
// scroll state and the column being typed into, the rows' and totals' texts, and OK's store
// with its runs. The list never grows beyond the stored list's 101 users, so OK keeps them all.
#include <array>
#include <functional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

inline constexpr char kExtraElOperation[] = "Extra elanvändare";
inline constexpr int kExtraElRows = 5;

// The column whose typing is stored (EditColumn).
namespace extra_el_column {
inline constexpr Integer kNone = 0;
inline constexpr Integer kCount = 2;
inline constexpr Integer kHours = 3;
inline constexpr Integer kData1 = 5;
inline constexpr Integer kData2 = 6;
inline constexpr Integer kData3 = 7;
inline constexpr Integer kScrolling = 100;  // the scroll bar is being used
}  // namespace extra_el_column

// Language texts of the grid: the kind names by kind 0..2, the data columns' captions, the count
// suffix and the two parts of the totals line.
inline constexpr Integer kExtraElKindTexts[3] = {1108, 1109, 1110};
inline constexpr Integer kExtraElPowerCaptionText = 1100;
inline constexpr Integer kExtraElFactorCaptionText = 1101;
inline constexpr Integer kExtraElPressureCaptionText = 1102;
inline constexpr Integer kExtraElFlowCaptionText = 1103;
inline constexpr Integer kExtraElEfficiencyCaptionText = 1104;
inline constexpr Integer kExtraElCountSuffixText = 1099;
inline constexpr Integer kExtraElTotalEnergyText = 1105;
inline constexpr Integer kExtraElTotalPowerText = 1106;

// What one grid row shows. An empty text stands for a box left as it is (it is being typed into);
// with kindKnown false the kind box, the data boxes with their captions and the power and energy
// labels stay as they are.
struct ExtraElRowView {
  Integer slot = 0;
  std::string description;
  bool countShown = true, hoursShown = true;
  std::string count, hours;
  bool kindKnown = true;
  Integer kind = 0;
  bool data2Visible = false, data3Visible = false;
  Integer data1Caption = 0, data2Caption = 0, data3Caption = 0;
  std::array<bool, 3> dataShown{};  // Data_1..Data_3 written into their boxes
  std::array<std::string, 3> data;
  std::string power, energy;
};

struct ExtraElView {
  std::string position;  // the scroll position box
  std::array<ExtraElRowView, kExtraElRows> rows;
  std::string totals;
};

// The printout of the list (source 0 the working list, else the stored one); the printing
// installs it. Empty: the dialog's print button is disabled.
struct ExtraElLinks {
  std::function<void(Integer source)> PrintExtraElectrical;
};
ExtraElLinks& extraElLinks();

// The grid's form-level state and its handlers. Each handler changes the working list and this
// state; the window then shows the scroll bar, the remove button, the count and the active row
// as they stand here, and the rows (sco_upp) where the handler's description says so.
class ExtraElGrid {
 public:
  Integer Act_Index = -1;  // the active row 0..4; -1 none
  Integer Act_Rad = 0;     // the slot of the active row
  Integer Old_Scroll = 0;
  bool Act_Remove = false;  // the remove button has the focus
  Integer EditColumn = extra_el_column::kNone;
  // The scroll bar: its position (the slot shown in row 0), maximum and visibility; the remove
  // button's visibility.
  Integer position = 0;
  Integer scrollMax = 0;
  bool scrollShown = false;
  bool removeShown = false;

  // Working list from the stored one; no active row; scroll bar at the top. Slots beyond the
  // users hold new users, so that what a row below the list shows is what typing there adds.
  void Form_Load();
  Integer Count() const;
  // The count with its suffix (Antnamn).
  std::string CountText() const;
  // Row activation: entering the last row at the bottom of the list appends a user.
  void pradd(Integer row);
  // Typing into a row; typing below the last user first makes that slot a user.
  void DescriptionTyped(Integer row, const std::string& text);
  // A number typed into the box of a column; stored only while that column is being typed into.
  // True when stored (the rows are to be refreshed).
  bool NumberTyped(Integer row, Integer column, Single value);
  // Leaving a data box (Data_1..Data_3): its number is stored.
  void DataBoxLeft(Integer row, Integer column, Single value);
  void KindChosen(Integer row, Integer kind);
  // The scroll bar's change event at its new position.
  void ScrollChanged(Integer newPosition);
  // The remove button: the active row's user goes; nothing with fewer than six users. True when
  // one was removed.
  bool remov_Click();
  // The main window's Edit > Delete: the active row's user goes, whatever the count. True when
  // one was removed.
  bool Tabort_Click();
  // The rows and totals; the power of every shown slot is stored with it.
  ExtraElView sco_upp();

 private:
  // True when slot is a user now; a slot below the last user becomes one (with new users
  // between), up to the stored list's size.
  bool MakeUser(Integer slot);
  void RemoveSlot(Integer slot);
  // The scroll bar and the remove button for the count; the position moves only to the top.
  void FollowCount();
  void SetPosition(Integer p);
};

// The working list differs from the stored one (the count, or any member of a user).
bool ExtraElListChanged();
// OK: the result is to be stored as a bar; with a change, the list is stored, the project marked
// changed and calculated twice, the year's results summed and the bar stored. False when nothing
// changed.
bool StoreExtraElList();

}  // namespace qn7
