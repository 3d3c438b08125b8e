#pragma once
// The monthly results window "MonthData" and its print twin "MonthDataPrint" without their
// widgets: the controls each carries (names, kinds, design captions and places in twips), the
// window's own copy of the run's month result sets, the set-up at opening, the table builder and
// its row writer, and the option handlers. Everything reads and writes the window through form
// access, so the gui window and a map-backed form behave alike.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/types.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "results/detailed_data_class.h"
#include "results/month_value_to_show_class.h"

namespace qn7 {


enum class MonthWindowKind { Screen, Print };

struct MonthControlDesign {
  std::string name;
  std::string kind;  // "Label", "CheckBox", "OptionButton", "Frame", "PictureBox", "CommandButton", "Shape"
  int index = kNoIndex;
  std::string caption;
  // The caption in an English user interface; empty: the same.
  std::string english;
  // Twips inside the parent; the parent empty for the window itself.
  int left = 0, top = 0, width = 0, height = 0;
  std::string parent;
  bool visible = true;
  bool enabled = true;
  bool checked = false;   // a check box's or option's design value
  Long fillColour = -1;   // a shape's solid fill
};

// The caption for the user interface's language.
const std::string& MonthCaption(const MonthControlDesign& control);

// The controls in creation order (a parent before its children).
const std::vector<MonthControlDesign>& MonthControls(MonthWindowKind kind);
// A form held in maps carrying those controls at their design state.
std::unique_ptr<MapFormLayout> MakeMonthForm(MonthWindowKind kind);

// Design client areas in twips.
inline constexpr int kMonthDataWidth = 20025;
inline constexpr int kMonthDataHeight = 13245;
inline constexpr int kMonthDataWidthWithUnits = 17760;
inline constexpr int kMonthDataPrintWidth = 15060;
inline constexpr int kMonthDataPrintHeight = 11430;

// The table rows as numbered by their label arrays.
inline constexpr std::array<Integer, 29> kMonthTableRows = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                            10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                                            20, 21, 22, 23, 24, 25, 26, 36, 37};
// "Res<row>".
std::string MonthRowArray(Integer row);

// The last choices of the window's selectors: (0) table type, (1) part of day, (2) quantity,
// (3) unit, (4) period; the print twin presets its selectors from 0..3.
std::array<Integer, 5>& MonthTableChoice();

// What one window keeps between its events.
struct MonthDataState {
  MonthDataState();
  ~MonthDataState();
  MonthDataState(const MonthDataState&) = delete;
  MonthDataState& operator=(const MonthDataState&) = delete;

  std::unique_ptr<DetailedData_Class> DetailTable;
  std::unique_ptr<MonthValueToShow_Class> ShowValues;
  Integer EnergyKind = 3;
  Integer SortCode = 1;
  std::array<Integer, 13> MonthDays{};
  std::array<Single, 13> MonthPart{};
  // The value behind each figure the table shows, row by column (row 0..37, column 0 the year),
  // in the unit shown: the export copies these rather than the rounded captions.
  std::array<std::array<double, 13>, 38> Figures{};
};

// Form_Load of MonthData: hides the unit frames, names the unit boxes, presets the EL box of the
// cooling machines and builds the table.
void MonthData_Form_Load(FormAccess& form, MonthDataState& state);
// The table builder of either window.
void dataval(FormAccess& form, MonthDataState& state, MonthWindowKind kind);
// Writes the heading line (row -1) or one row's year and month figures for a part of day.
void set_rad_month_ene(FormAccess& form, MonthDataState& state, Integer row, Integer day);
// The label array showing a row (rows 0..25, 36, 37); none for any other row.
std::optional<std::string> TextPlace(Integer row);
// The heading of the table's figures: the quantity, then the unit they are shown in.
std::string MonthTableHeading(const FormAccess& form);

// The handlers of the screen window; both windows rebuild on an IsEl click.
void DayPart__Click(FormAccess& form, MonthDataState& state, Integer index);
void TableType__Click(FormAccess& form, MonthDataState& state, Integer index);
void Types__Click(FormAccess& form, MonthDataState& state, Integer index);
// The handlers of the controls that stay hidden: the unit (screen only), the period and the
// days panel of either window, where each month's days in operation give its share (MonthPart).
void Sort__Click(FormAccess& form, MonthDataState& state, Integer index);
void Periody_Click(FormAccess& form, MonthDataState& state, MonthWindowKind kind, Integer index);
void PartSet_Click(FormAccess& form);
void ok_Click(FormAccess& form, MonthDataState& state, MonthWindowKind kind);
// Puts back the month lengths, each through TPart_Change.
void reset_Click(FormAccess& form, MonthDataState& state);
// Recomputes the shares from the days typed, without rebuilding the table; the year's share is 1
// while the days add up to 365.
void TPart_Change(FormAccess& form, MonthDataState& state, Integer index);
// A form event of the screen window ("Click" of an option, check box or button, "Change" of a
// days box, "MouseUp" of the heat-production choices) to its handler.
void MonthDataEvent(FormAccess& form, MonthDataState& state, const std::string& name, int index,
                    const std::string& event);

// Fills the print twin: the EL box, the table, the narrowed columns and the screen
// window's last choices restored; the heading keeps the builder's unit.
void MonthDataPrint_Load(MapFormAccess& printForm, MonthDataState& state);
// Narrows the thirteen value columns so that they end at `Size` twips.
void ScalePage(FormAccess& printForm, Long Size);

}  // namespace qn7
