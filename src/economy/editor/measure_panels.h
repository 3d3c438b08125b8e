#pragma once
// The input panels of the measure editor, one per measure type, as plain descriptions the window
// renders: which rows show, their captions, values and units, the lists, check boxes and buttons
// of the panel, and the editor-wide controls the measure type switches. Choosing a type or a
// subtype rebuilds the panel from the measure; the value handlers store what the user types into
// the working measure, so the window holds no logic of its own.
//
// A build changes only what it names; the rest of a panel keeps what an earlier build (or the
// design) left, as the panels of shading and lighting rely on.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/editor/measure_editor.h"
#include "economy/measures/measure_ranges.h"
#include "runtime/types.h"

namespace qn7 {

inline constexpr int kMeasurePanelTypes = 17;
inline constexpr int kMeasurePanelRows = 16;

// Twips from the panel's left edge: the value columns and where the unit labels stand.
inline constexpr Integer kPanelFirstColumnLeft = 4320;
inline constexpr Integer kPanelSecondColumnLeft = 5520;
inline constexpr Integer kPanelUnitsBesideOneColumn = 5520;
inline constexpr Integer kPanelUnitsBesideTwoColumns = 6600;

// The text of a number box as the editor shows a stored value: the number read with a decimal
// comma or point, written back in the system's number form ("2,50" is "2,5" on a comma system).
std::string Num(std::string_view text);

// A label, box or button: shown or not, and its caption or text.
struct PanelItem {
  bool shown = false;
  std::string text;
};

// Where a row's three parts stand: lines from 1 (0 the heading line above the columns), value
// columns 0 and 1; a unit in column 2 stands right of the values.
struct PanelPlace {
  int captionLine = 0;
  int valueLine = 0;
  int valueColumn = 0;
  int unitLine = 0;
  int unitColumn = 2;
};

struct PanelRow {
  bool exists = false;  // the panel has this row's controls
  PanelItem caption, value, unit;
  Integer unitLeft = 0;  // twips; 0 keeps the unit where its place puts it
  PanelPlace place;
};

struct PanelList {
  bool exists = false;
  bool shown = false;
  std::vector<std::string> entries;
  Integer index = -1;
};

struct PanelCheck {
  bool exists = false;
  bool shown = false;
  std::string caption;
  Integer value = 0;  // 0 clear, 1 ticked
};

struct MeasurePanel {
  Integer type = 0;
  std::string title;
  PanelList subtypes;
  std::string subtypeNr;
  // rows[1..16]; rows[0] is the file row: caption DataLabel_0, box TextText_1.
  std::array<PanelRow, kMeasurePanelRows + 1> rows{};
  PanelItem fileButton;                 // FilFetch
  std::array<PanelList, 4> lists{};     // DataList_1..3 at 1..3
  PanelList methodList;                 // DataListSort_2, in place of row 2's unit
  PanelCheck check, check2;             // DataCheck, DataCheck_2
  PanelItem doit;                       // "Sätt in aktuella data"
  bool hasDoit = false;
  PanelItem description;                // ÅtgDescript or DescriptionText
  PanelItem head1, head2;               // the column headings
  std::string help, help2;              // the old and new values
  std::array<PanelItem, 4> facade{};    // FacadePart1..4 (shown = the panel has them)
  PanelItem roof, ground;               // RoofPart, GroundPart
  std::array<std::string, 4> doorTexts{};
  bool cover = false;                   // the losses panel's unfinished rows lie under a cover
};

// The panel of a measure type (1..17) as designed, before a build.
MeasurePanel DesignedPanel(Integer type);

// The editor-wide controls the type list sets.
struct MeasureScreen {
  bool notImplementedShown = false;
  std::string typeNr;
  Integer selIndex = -1;       // list position of the type shown
  Integer selTyp = 0;          // its type number
  Integer subSelIndex = -1;
  Integer subSelTyp = 0;
  bool detailedEnabled = false;
  bool detailButtonShown = false;
  bool dayTypesEnabled = false;
  bool workDayEnabled = true;  // one of the two day types can be ticked at a time
  bool weekEndEnabled = true;
  bool roomEnabled = false;
  bool roomButtonShown = false;
  bool horizonShown = false;
  bool horizonFileShown = false;
  bool batchEnabled = false;
  bool batchButtonShown = false;
  bool shareShown = true;
  bool inputReady = false;
  bool newItem = false;
  bool autoName = false;
  std::string costCaption;     // ÅKostnadLabel
};

class MeasurePanels {
 public:
  MeasurePanels(MeasureEditor& editor, bool batchLoaded, bool newItem);

  MeasurePanel& Panel(Integer element) { return panels_.at(static_cast<std::size_t>(element)); }
  MeasureScreen& Screen() { return screen_; }
  const MeasureScreen& Screen() const { return screen_; }
  // The name the type list and the subtype list give the measure.
  std::string TypeText(Integer position) const;

  // The type list's click at position p (−1 none). False when the type has no subtypes: the
  // window's "not implemented" panel covers it and nothing else changes.
  bool ChooseType(Integer position);
  // The subtype list of panel element `index` chosen at `position` (−1 none): the panel is
  // rebuilt from the measure. False after the message for a subtype its type does not know.
  bool ChooseSubtype(Integer index, Integer position);
  // The user's choice in the subtype list: as ChooseSubtype, the boxes whose unit the subtype
  // sets given the value of the new unit that changes nothing, or none where no value does.
  bool PickSubtype(Integer index, Integer position);

  // One row of a panel: value box `step` with caption row `row` (−1 the same row, 0 leaves the
  // captions as they are).
  void showit(Integer step, Integer index, const std::string& caption, const std::string& value,
              const std::string& unit, Integer row = -1);
  void Hideit(Integer step, Integer index);

  // The value handlers. A number box refuses a text that is no number, or a number outside the
  // range of what its row holds, with a message naming the box and the range; the measure keeps
  // its value and the box the text, for a correction. They return whether it was taken.
  bool SetDataText(Integer index, int n, std::string_view text);
  void SetFileText(Integer index, std::string_view text);  // TextText_1
  void ChooseDataList(Integer index, int n, Integer position);
  void ChooseMethod(Integer index, Integer position);       // DataListSort_2
  void ClickCheck(Integer index, int which, Integer value);  // which 1 DataCheck, 2 DataCheck_2
  bool SetFacadePart(Integer index, int n, std::string_view text);
  bool SetRoofPart(Integer index, std::string_view text);
  bool SetGroundPart(Integer index, std::string_view text);
  // "Sätt in aktuella data": the building's current values into the panel's boxes, each stored
  // as if typed. Whether the button has anything to insert:
  bool CanInsertCurrentValues(Integer index) const;
  void InsertCurrentValues(Integer index);
  // The refresh after a value changed: the first value, the treated area, the old/new texts and
  // the cost caption.
  void RefreshValues(Integer index);
  void SetAutoName(bool on) { screen_.autoName = on; }
  void NameFocused() { screen_.newItem = false; }
  // The day-type boxes: ticking one clears and disables the other.
  void ClickDayType(bool workDay, Integer value);
  // The detailed-input box: the "Detaljerade data" button follows it.
  void ClickDetailed(Integer value);

  // The editor's OK: while a box of the panel shown (or a cost or share box) holds a refused
  // text, its message again and nothing written; otherwise the editor's OK.
  bool Ok();

 private:
  MeasureEditor& editor_;
  bool batchLoaded_;
  MeasureScreen screen_;
  std::array<MeasurePanel, kMeasurePanelTypes> panels_;
  // The boxes whose text was refused, by panel and box (RefusalKey): the text and its message.
  // A rebuild that replaces the text ends the refusal.
  struct Refused {
    std::string text, message;
  };
  std::map<int, Refused> refused_;
  static int RefusalKey(Integer index, int box) { return static_cast<int>(index) * 100 + box; }
  // The box's refusal kept or ended; whether the text was taken.
  bool Note(Integer index, int box, std::string_view text, const FieldCheck& check);
  const std::string* BoxText(Integer index, int box);

  TotalAnalysÅtgärdClass& M() { return editor_.Working(); }
  std::string Shown(Integer k);  // Num of Data(k)
  static Integer StoredIndex(const std::string& text);
  bool SubtypeError(Integer type, Integer subtype);
  bool BuildPanel(Integer index);
  void EndStep(Integer index);
  void BuildColumnsPanel(Integer index, const char* const descriptions[4], const char* const units[4]);
  // The caption that names value box n in a message.
  std::string RowName(Integer index, int n);
  // What box `n` of panel `index` holds; nullopt for the heating system's file path.
  std::optional<MeasureField> RowField(Integer index, int n);
  // The first shown box of the panel whose text its field refuses, with the refusal.
  std::optional<std::string> ShownRowRefusal(Integer index);
  // The stored system a climate-system or heating measure of the panel shown reads: none named,
  // or a name of no file, is refused.
  std::optional<std::string> FileRefusal(Integer index);
  // A share box's text into the box and, when in range, the measure's share; false after the
  // message. `box` numbers it for the refusals: 21..24 the facades, 25 the roof, 26 the ground.
  bool TakeShare(Integer index, int box, std::string_view text, PanelItem& item, Single& share, const char* name);
};

}  // namespace qn7
