#pragma once
// The thermal-bridge groups as the integrated mean U-value dialog lists and edits them, without
// widgets: the texts of a family's lists and of its editing panel, which group a row of a
// scrolled list stands for, and the Add, Delete and panel store on the dialog's working UmClass.
//
// Families, also the index of their editing panel: 0 point, 1 linear, 2 area. A list holds at
// most kBridgeVisibleRows rows; with more groups its scroll bar runs 0 .. count - 17 and at value
// v row r shows, and stands for, group v + r + 1.
#include <array>
#include <string>
#include <vector>

#include "model/envelope/um_class.h"
#include "runtime/types.h"

namespace qn7 {

enum class BridgeFamily : int { Point = 0, Linear = 1, Area = 2 };

inline constexpr Integer kBridgeVisibleRows = 17;
inline constexpr Integer kBridgeMostGroups = 1000;

// Language texts the commands show.
inline constexpr Integer kBridgeDeleteAreaQuestionText = 4153;
inline constexpr Integer kBridgeDeleteNoChoiceText = 4154;
inline constexpr Integer kBridgeDeleteRefusedText = 4155;
inline constexpr Integer kBridgeEditNoChoiceText = 4156;
inline constexpr Integer kBridgeDeletePointQuestionText = 4157;
inline constexpr Integer kBridgeDeleteQuestionMiddleText = 4189;

// What the lists of one family show.
struct BridgeListRows {
  std::string numbering;  // the row-number label: each number followed by "\n\r"
  std::vector<std::string> names, values, sizes;  // sizes: length or area; none for points
  std::array<std::vector<std::string>, UmClass::kDirections> directions;
  bool scrollShown = false;
  Integer scrollMax = 0;
  Integer scrollValue = 0;  // row 0 shows group scrollValue + 1
};

// The group count the rebuild reads from the count label: the label's number as an Integer;
// the linear and area families keep it within 0..1000, the point family within 0..its groups.
Integer BridgeCountFromText(UmClass& um, BridgeFamily family, const std::string& countText);

// The rebuild of a family's lists from its count label. The linear and area lists keep the
// scroll value they had (within the new range); the point list opens on its last page.
BridgeListRows BridgeFamilyRows(UmClass& um, BridgeFamily family, const std::string& countText, Integer scrollValue);
// The lists at scroll value v, for `count` groups (the scroll bar's own change).
BridgeListRows BridgeRowsAt(UmClass& um, BridgeFamily family, Integer count, Integer v);
// One direction cell: " " for no quantity, else the quantity, and for a linear or area group in
// mode 1 the effective number rounded in brackets: 0.05(12).
std::string BridgeDirectionCell(UmClass& um, BridgeFamily family, Integer group, Integer direction);

// The group a row stands for at scroll value v; 0 for no row (row -1).
Integer BridgeGroupOfRow(Integer scrollValue, Integer row);

// The editing panel of a family: the caption texts, fixed units and the group's values.
struct BridgePanelLayout {
  Integer nameText = 4141;
  Integer valueText = 0;
  Integer sizeText = 0;  // 0: the panel has no length or area row
  std::array<Integer, UmClass::kDirections> directionTexts{};
  const char* valueUnit = "";
  const char* sizeUnit = "";
  Integer directionUnitText = 0;
};
const BridgePanelLayout& BridgePanelLayoutOf(BridgeFamily family);

struct BridgePanelTexts {
  std::string name, value, size;
  std::array<std::string, UmClass::kDirections> quantities;
};
// What the writer puts in the panel's boxes: the entered quantities, never the effective ones.
BridgePanelTexts BridgeGroupPanel(UmClass& um, BridgeFamily family, Integer group);

Integer BridgeGroupCount(const UmClass& um, BridgeFamily family);
std::string BridgeGroupName(UmClass& um, BridgeFamily family, Integer group);

// Add: appends a group with the family's defaults and returns its number. The linear and point
// counts include it at once, the area count only once the panel stores it.
Integer AddBridgeGroup(UmClass& um, BridgeFamily family);
// Cancel of the panel after Add: the group Add appended goes again.
void DropAddedBridgeGroup(UmClass& um, BridgeFamily family, Integer group);
// The model's delete; 1 when it deleted the group, 0 when it had no such group.
Integer DeleteBridgeGroup(UmClass& um, BridgeFamily family, Integer group);
// The question Delete asks before it deletes `group`.
std::string BridgeDeleteQuestion(UmClass& um, BridgeFamily family, Integer group);
// The panel's OK: every number is read and checked against its range before anything is
// written, then a new group's count is set and the group stored. A box that is no number in its
// range is refused: the answer is the message naming it, and nothing is written. Nothing happens
// for a group below 1. A facade's quantity left blank is none.
std::string StoreBridgeGroup(UmClass& um, BridgeFamily family, Integer group, bool newGroup,
                             const BridgePanelTexts& typed);

// Whether two sets hold the same groups and the same Exist flag (what an OK hands back changes
// the project only when it differs).
bool SameThermalBridges(const UmClass& a, const UmClass& b);

// The built-in Swedish texts of the dialog (numbers 4132..4202 and 4369..4387).
void RegisterUmItegatedTexts();

}  // namespace qn7
