#pragma once
// What the heat-sources editor user_2017_edit ("ÄNDRA INTERNVÄRMER BELYSNING BRUKAREL") does
// apart from its widgets: it edits one heat source of user_2017's working list at a time (the
// list's active item itself), shows which of its controls apply, keeps the source's switch
// points in time order and, at OK, takes the typed values. The window draws what View() says.
//
// Switch points: point 0 starts the day, row r of the lists is the interval from point r to
// point r + 1 and shows the value of point r + 1; the last point is normally 24:00.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class InternalLoad_All_Class;
class InternalLoad_OneClass;

inline constexpr char kUser2017EditForm[] = "user_2017_edit";
inline constexpr char kUser2017EditCaption[] = "ÄNDRA INTERNVÄRMER BELYSNING BRUKAREL";
inline constexpr int kHeatSourceValueModes = 6;  // Option_Simple 0..5
inline constexpr int kHeatSourceOptions = 6;     // Options 0..5
// Points a source can hold; Add stops below it.
inline constexpr int kHeatSourcePointLimit = 255;

// Decimal hours as "hh:mm", or "hh:mm:ss" from one second on; each part cut, not rounded.
std::string PCloc(double hours);
// "h", "h:m" or "h:m:s" in hours; each part's leading number, read with a point ("" or "x" is 0).
// Any other count of parts is 0; a part beyond the range of a Double gives infinity.
double Cloc(std::string_view text);

// The three lists: start time, end time and value of every row.
struct SwitchPointRows {
  std::vector<std::string> start, end, value;
};
SwitchPointRows DrwClock(const InternalLoad_OneClass& source);

// Rows whose end time may be edited: every row but the last, which ends the day.
bool EndTimeEditable(const InternalLoad_OneClass& source, int row);
// The end time of a row typed in the point editor: false (after a beep) for a time outside
// 0..24 h, which stores nothing; else stored and the points put back in time order.
bool StoreEndTime(InternalLoad_OneClass& source, int row, std::string_view text);
// The value of a row; false (after a beep) for a number beyond the range of a Single.
bool StoreRowValue(InternalLoad_OneClass& source, int row, std::string_view text);
// Time order from point 1 on: a point later than its follower swaps with it (value too); equal
// times move the follower one second later, or the point one second before a final 24:00.
void OrderSwitchPoints(InternalLoad_OneClass& source);
// One more point at 24:00 (and the slot after it), keeping its value; false at the limit.
bool AddSwitchPoint(InternalLoad_OneClass& source);
// Removes the end point of a row (not the last row's, nor the day's only interval); the
// following interval keeps its own value. False when nothing was removed.
bool RemoveSwitchPoint(InternalLoad_OneClass& source, int row);
// OK's write-back: the point count from the end-time rows and each row's end time and value.
// False, storing nothing, when a text is beyond the range of a Single.
bool WriteBackSwitchPoints(InternalLoad_OneClass& source, const std::vector<std::string>& endTimes,
                           const std::vector<std::string>& values);

// What the opener sets before it shows the window.
struct HeatSourceEditorOpening {
  Integer EnergyType = 0;  // the opener's kind 1..6
  Integer Year = 0;
  Integer Week = 0;
  Integer zone = 0;
  std::string heading;  // kind head, a carriage return, the selection's text
};

// What the window shows, from the edited source and the list.
struct HeatSourceEditorView {
  std::string ThisMeny;
  std::array<bool, kHeatSourceValueModes> valueModeShown{};
  Integer valueMode = 0;  // Option_Simple
  bool sourcesShown = false;       // NrSourcesCombo
  std::vector<std::string> sources;  // "Inmatning nr 1", ...
  int sourceIndex = -1;
  bool removeShown = false;
  bool indataShown = false;  // IndataFrame and Sort
  bool sourceChoiceShown = false;  // NrSourcesComboSource
  bool zoneChoiceShown = false;    // ZonCombo
  // The "same as" choices: the list's sources and the zones, by 0-based index.
  std::vector<std::string> sourceChoices, zones;
  int sourceChoiceIndex = -1, zoneIndex = -1;
  bool shareShown = false;         // AndelBrukarEl and its unit
  Integer timeMode = 0;            // Option_Type
  bool ownTimes = false;           // the switch-point controls instead of the mean-power boxes
  std::array<bool, kHeatSourceOptions> options{};
  bool energyFactorsShown = false;
  bool powerFactorsShown = false;
  std::string Sort;
  bool personHeatShown = false;
  bool indoorParameterShown = false, outdoorParameterShown = false, summerShown = false;
};

// The typed values OK takes; texts as they stand in the boxes.
struct HeatSourceTypedValues {
  std::string AndelBrukarEl;
  int zoneIndex = -1;  // ZonCombo's list index
  std::array<std::string, 2> Power_Average, Sammanlagring_Energy, Sammanlagring_Power;  // day, night
  std::string PersonAntal, Andelsomvärmzon;
  std::vector<std::string> endTimes, values;  // the switch-point lists
};

// Texts of a source's boxes as activation fills them.
struct HeatSourceBoxTexts {
  std::string AndelBrukarEl;
  std::array<std::string, 2> Power_Average, Sammanlagring_Energy, Sammanlagring_Power;
  std::string PersonAntal, Andelsomvärmzon;
};

class HeatSourceEditor {
 public:
  // list: user_2017's working list, or nullptr when that dialog is not open: the editor then
  // edits a source of its own.
  HeatSourceEditor(InternalLoad_All_Class* list, HeatSourceEditorOpening opening);

  InternalLoad_OneClass& EditHeat() { return *editHeat_; }
  const HeatSourceEditorOpening& Opening() const { return opening_; }
  HeatSourceEditorView View() const;
  HeatSourceBoxTexts BoxTexts() const;

  // The list's sources: adding one chooses it; removing the chosen one chooses the last.
  void AddHeats();
  void Remove(int selected);
  void ChooseSource(int index);
  // Choices stored into the source at once.
  void SetValueMode(int mode);
  void SetTimeMode(int mode);
  void SetOption(int k, bool checked);
  void SetZoneChoice(int index);
  void SetSourceChoice(int index);

  // Takes the typed values into the source; false (storing nothing) when a number is beyond the
  // range of a Single.
  bool Ok(const HeatSourceTypedValues& typed);

 private:
  InternalLoad_All_Class* list_;
  HeatSourceEditorOpening opening_;
  std::shared_ptr<InternalLoad_OneClass> editHeat_;
  int chosenSource_ = 0;
};

}  // namespace qn7
