#pragma once
// The status string of a report variable: six digits that tell the catalogue how to select and
// format its value (time part or facade, per m² or whole building, power/energy/flow/price, unit
// step, decimals, unit written after the number); the template names the report generator makes
// for a variable; and the captions of the unit steps.
#include <array>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

class DataContainer;
struct ReportFreeTexts;

// The variable panel's selection: the entry being set up and its status fields.
struct ReportSelection {
  Integer SelVariableNr = 0;
  Integer SelTimePart = 0;   // position 1
  Integer SelPerSqM = 0;     // position 2
  Integer SelPE = 0;         // position 3
  Integer SelSortIndex = 0;  // position 4
  Integer NrOfDigRow = 1;    // list index of the decimals list ("0".."25"); -1 no row
  bool AddSort = true;       // position 6
  std::string SelSortText;
};

// Which option of each group of the panel is set; -1 none.
struct ReportStatusOptions {
  Integer Timeop = 0;           // 0..3
  Integer DirectionOption = 0;  // 0..5
  Integer Squar = 0;            // 0..1
  Integer SquarX = 0;           // 0..1
  Integer PowerType = 0;        // 0..3
  Integer SortO = 0;            // 0..7
};

// The six digits of the selection; decimals outside 0..9 are written "0".
std::string StatusString(const ReportSelection& sel);

// Loads a stored status into the selection and the option groups; `unitless` is true for an
// entry without a unit (UnitlessEntry). A digit a group has no option for leaves that group's
// option as it was; the field still takes the digit. An "x" counts as 0; a status beginning with
// "x" sets only the unit check box (cleared for an entry with a unit, else from position 5).
// An entry without a unit offers neither the time options nor the mirrored basis pair.
void SetFromStaus(std::string_view status, bool unitless, ReportSelection& sel, ReportStatusOptions& options);
// The catalogue entry has no unit (unit code 1).
bool UnitlessEntry(const DataContainer& catalogue, Integer number);

// The automatic template name: style 0 long, 1 short, 2 complete, any other the empty text.
// `facade` is true when the panel offers the facade options; `back` is unused.
std::string CreateName(DataContainer& catalogue, Integer Valss, Integer objet, std::string_view myStatus,
                       bool facade, Integer back);

// The name a free text (catalogue number from 1501) is offered: "QN7_CONST_" and its label; the
// label is empty for a number outside the free texts.
std::string FreeTextConstantName(const ReportFreeTexts& freeTexts, Integer number);

// The captions of the unit steps 0..3 for the options "Value per m2" and "Power".
std::array<std::string, 4> SortStepCaptions(bool perSquareMetre, bool power);

// What "Create a name" writes for the selection: the free-text constant name while the
// catalogue's current first-level group is "Functions", else CreateName in style `nameType` with
// the selection's status.
std::string AutoNameOf(DataContainer& catalogue, const ReportSelection& sel, Integer nameType, bool facadeShown,
                       const ReportFreeTexts& freeTexts);

// The preview of the selection: the value as the status formats it (decimals not limited to 9)
// and the help panel's two boxes.
struct ReportPreview {
  std::string presentValue;
  bool helpVisible = false;
  std::string helpText0;
  std::string helpText1;
};
ReportPreview PreviewOf(DataContainer& catalogue, const ReportSelection& sel, bool helpInfo,
                        const ReportFreeTexts& freeTexts);

}  // namespace qn7
