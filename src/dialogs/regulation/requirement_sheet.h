#pragma once
// The logic of the window BBRText25, the requirement result sheet of the regulation versions 25
// to 28: on one scrollable sheet the primary-energy number's terms per energy use, the number,
// the mean U-value and the installed electric heating power against their requirements, then the
// user electricity and the solar electricity. Every fill runs the data object's calculation and
// reads all values anew. The window itself (gui/regulation) builds the controls of the design
// below and calls these handlers.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"
#include "dialogs/regulation/requirement_sheet_source.h"
#include "platform/form_access.h"
#include "results/window/result_window_controls.h"

namespace qn7 {

class FormAccess;
class MapFormLayout;

inline constexpr char kRequirementSheetFormName[] = "BBRText25";
inline constexpr char kCoRunWindowName[] = "ResultCoOp";

// What the sheet needs of windows and services that are not part of it. An empty entry leaves
// its button disabled, with the "not yet available" tool tip.
struct RequirementSheetLinks {
  // Prints the sheet's picture box on a page of its own: the printer prepared, the page frame
  // with language text 7450, the picture at 1.6 cm, 5.0 cm, the job ended.
  std::function<void(FormAccess& sheet)> PrintSheet;
  // The regulation options dialog (BBR_Options), not modal; it refreshes the sheet when it ends.
  std::function<void()> ShowOptions;
  // The requirement list window (BBR_Krav), not modal.
  std::function<void()> ShowRequirementList;
  // The co-run's combined zone, zone(0, 0) of the regulation zones, created when missing.
  std::function<std::unique_ptr<RequirementSheetSource>()> CoRunZoneSource;
};
RequirementSheetLinks& requirementSheetLinks();

// ---- The sheet's controls ------------------------------------------------------------------
// The controls as designed, containers first; places in twips within their container. The sheet
// `PicBox` holds every label; the buttons and the scroll bar stand on the window.
const std::vector<res::ControlDesign>& RequirementSheetDesign();
// The window's inner size, twips.
inline constexpr double kRequirementSheetWidth = 12500;
inline constexpr double kRequirementSheetHeight = 8400;
// Adds the design's controls to a map-backed window (tests, windowless runs).
void AddRequirementSheetControls(MapFormLayout& sheet);
// The same for any of the result sheets: its design on a window of `width` × `height` twips.
void AddSheetControls(MapFormLayout& sheet, const std::vector<res::ControlDesign>& design, double width,
                      double height);

// Shows each design caption that has no language text of its own in the language in use (the
// window's translation puts the numbered ones in place).
void ShowSheetCaptionsInLanguage(FormAccess& sheet, const std::vector<res::ControlDesign>& design);

// What the result sheets' design lists are built with; each sheet adds its own rows and columns.
class SheetDesignBuilder {
 public:
  std::vector<res::ControlDesign> controls;
  res::ControlDesign& Add(std::string_view kind, std::string_view parent, std::string name, int index, double left,
                          double top, double width, double height, std::string caption, int textNumber = 0);
};

// ---- Data object and filling ---------------------------------------------------------------
// The program's regulation check, or, while a co-run window is open (count of open windows named
// "ResultCoOp" of 1 or more) and the co-run's zones are linked, its combined zone.
std::unique_ptr<RequirementSheetSource> PickRequirementSheetSource(Long openCoRunWindows);

// An energy in kWh with its unit scaled to MWh, GWh or TWh above 1000, 10^6 and 10^9 kWh.
std::string PS(Single energy);

// Runs the data object's calculation and fills every label of the sheet from it. A member the
// data object lacks shows "-". Each requirement is judged by the program's one verdict rule: a
// value equal to its limit meets it; a limit of 9999 is no requirement and a negative limit no
// verdict, both shown "-".
void FillData(FormAccess& sheet, RequirementSheetSource& source);

// ---- Events ----------------------------------------------------------------------------------
// Load after the window has made its controls: the scroll range. The window then translates
// itself, sets its commands' availability (the translation writes tool tips too) and fills the
// sheet (FillData).
void BBRText25_PrepareLoad(FormAccess& sheet);
// Fills the sheet again; "BBR Krav" is shown for regulation versions 25 and later only.
void BBRText25_Form_Activate(FormAccess& sheet, RequirementSheetSource& source);
// Moves the sheet up by the scroll value; the buttons under it follow, "BBR Krav" stays.
void BBRText25_VScroll1_Change(FormAccess& sheet);
void BBRText25_CmdPrint_Click(FormAccess& sheet);
void BBRText25_ShowSetting_Click();
void BBRText25_BBRKrav_Click();
// Opens the authority's page on the regulations; a failure is shown, never passed over.
void BBRText25_ViewInfo_BBR_Click();
// The commands enabled or disabled, with their tool tips, by what is linked.
void UpdateRequirementSheetCommands(FormAccess& sheet);

// The address of the authority's page: its fixed path on the host that the registry value
// "RegulationInfoHost" of the program key names (a host name, reached over https, or a base
// address "http(s)://host[:port]"); the authority's own host when the value is empty or no
// plain host.
std::string RegulationInfoAddress();
inline constexpr char kRegulationInfoPath[] = "/sv/lag--ratt/forfattningssamling/gallande/bbr---bfs-20116/";
inline constexpr char kRegulationInfoDefaultHost[] = "www.boverket.se";

// ---- Pieces the primary-energy sheet of the versions from 29 on shares ------------------------
// One requirement's limit label and verdict line with the line's three texts.
struct RequirementRow {
  ControlId limitLabel;
  ControlId verdictLine;
  const char* noRequirement;  // nullptr: the row's verdict line for a limit of 9999 is its met line
  const char* met;
  const char* notMet;
};
// The figures the sheets of 25 and later show alike: heat, cooling, property and user
// electricity per use with their sums, the chillers' note and the solar line.
void FillSheetFigures(FormAccess& sheet, const RequirementSheetValues& v);
// A value as "0.00" (or the pattern), "-" when the data object lacks it.
std::string SheetNumber(const RequirementSheetValues::Number& value, std::string_view pattern = "0.00");
// A weighting factor as "0.00", with up to four decimals where it has them: a sum shown times the
// factor shown gives the product shown ("15.02 * 0.7676 => 11.53", not "* 0.77"). "-" when the
// data object lacks it.
std::string SheetFactor(const RequirementSheetValues::Number& value);
// A caption in the colour, not bold.
void SetSheetLine(FormAccess& sheet, const ControlId& label, const std::string& text, std::int32_t color);
// Shows the limit and the verdict of one requirement by the program's verdict rule (met black,
// not met red; 9999 and a negative marker "-"); true when the texts explaining the limit belong
// under it.
bool ShowSheetRequirement(FormAccess& sheet, const RequirementRow& row, const RequirementSheetValues::Number& actual,
                          const RequirementSheetValues::Number& limit);
// A button enabled, or disabled with the "not yet available" tool tip.
void ShowSheetCommand(FormAccess& sheet, const char* button, bool available);

// Language texts of the sheet.
inline constexpr Integer kSheetPrintTitleText = 7450;
inline constexpr Integer kSheetNotAvailableText = 9780;

}  // namespace qn7
