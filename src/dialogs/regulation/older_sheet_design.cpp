// The design of the older specific-energy sheet: the printed sheet with its table of energy per
// use, the day and night columns beside it, the settings panel over it and the help and
// information panels.
#include <string>
#include <string_view>
#include <utility>

#include "dialogs/regulation/older_energy_sheet.h"
#include "dialogs/regulation/requirement_sheet.h"
#include "platform/form_layout.h"
#include "regulation/regulation_texts.h"

namespace qn7 {

namespace older_sheet {

using res::ControlDesign;

// Both the distance between table rows and the default height of a label, in twips, so
// neighbouring rows touch without overlapping.
constexpr double kRow = 240;
// Columns of the table on the sheet.
constexpr double kCaptionLeft = 240;
// The columns are fitted to each other: captions end at 240 + 2700 = 2940, just before the signs
// at 2960. A wider column means moving those to its right.
constexpr double kCaptionWidth = 2700;
constexpr double kSignLeft = 2960;
constexpr double kValueLeft = 3300;
// Figures end at 4300, before the units at 4380; the units are 900 wide and end at 5280, before
// the day panel at 5400.
constexpr double kValueWidth = 1000;
constexpr double kUnitLeft = 4380;
constexpr double kLineWidth = 9900;
// The day and night panel stands over the sheet, right of the total column.
constexpr double kSheetLeft = 120;
constexpr double kSheetTop = 120;
// Counted from the sheet's corner although the panel lies directly in the window, so SheetPart
// adds kSheetLeft and kSheetTop when placing it.
constexpr double kDayPanelLeft = 5400;
// Row subtracts this from a row's top to get the place inside the panel, which keeps the day and
// night figures level with the totals.
constexpr double kDayPanelTop = 1320;
constexpr double kDayValueLeft = 120;
constexpr double kNightValueLeft = 1380;
// Rows of the table (tops in the sheet).
constexpr double kPropertyTop = 1440;   // heading; items follow a row apart, the sum at 3360
// The group tops are fixed numbers, not derived from the rows above. The heating rows run from
// 4320 to the sum at 5040, which ends at 5280, so one more row would run into the cooling heading
// at 5400.
constexpr double kHeatingTop = 4080;
constexpr double kCoolingTop = 5400;
constexpr double kSpecificTop = 6480;
constexpr double kRequirementTop = 6840;
// The day panel's height is counted from this top: 7320 + 4 * 240 = 8280, the lower edge of the
// last sum row. Another row in this group needs a larger factor there.
constexpr double kUserTop = 7320;
constexpr double kLinesTop = 8400;

// Shorthands over Add that fix the control kind and the usual height. Those returning the design
// let the caller chain Right or Hide, or change a field, in the same statement.
class Builder : public SheetDesignBuilder {
 public:
  // The height comes last because nearly every label is one row high; the few longer texts pass
  // it.
  ControlDesign& Label(std::string_view parent, const char* name, int index, double left, double top, double width,
                       std::string caption, int textNumber = 0, double height = kRow) {
    return Add("Label", parent, name, index, left, top, width, height, std::move(caption), textNumber);
  }
  // One row of the table: its caption `SheetText`(label), the sign before the figure, the figure
  // `Value0`(item) and, for the day and night columns, `Value1`/`Value2`(item).
  void Row(int label, int item, double top, std::string caption, int textNumber = 0, bool dayNight = true) {
    // Caption and figure have separate numbers: the solar cell row is SheetText(22) with
    // Value0(19). Code that fills the sheet must use each array's own number.
    Label("PicBox", "SheetText", label, kCaptionLeft, top, kCaptionWidth, std::move(caption), textNumber);
    Label("PicBox", "Value0", item, kValueLeft, top, kValueWidth, "0.00").Right();
    // Items above 14 get no day and night boxes even if the flag is left at its default, so Value1
    // and Value2 have gaps and an upper end that Value0 does not share.
    if (dayNight && item <= 14) {
      // A row at 1680 lies at 1680 - 1320 = 360 in the panel; with the panel's own offset added
      // back it is level with the total.
      Label("Picture2", "Value1", item, kDayValueLeft, top - kDayPanelTop, kValueWidth, "0.00").Right();
      Label("Picture2", "Value2", item, kNightValueLeft, top - kDayPanelTop, kValueWidth, "0.00").Right();
    }
  }
  void Sign(int index, double top, const char* sign, double width = 320) {
    Label("PicBox", "Label1", index, kSignLeft, top, width, sign);
  }
  // The index is the item number of the figure beside it, except on the requirement line, which
  // has item 15 but unit 0.
  void Unit(int index, double top) { Label("PicBox", "Sort", index, kUnitLeft, top, 900, "[kWh/m²]"); }
  // Headings start 120 twips left of the captions, so the rows beneath look indented.
  void Heading(int index, double top, std::string caption, int textNumber = 0) {
    Label("PicBox", "Dayc", index, kCaptionLeft - 120, top, 4000, std::move(caption), textNumber);
  }
  ControlDesign& Button(std::string_view parent, const char* name, int index, double left, double top, double width,
                        std::string caption, int textNumber = 0) {
    return Add("CommandButton", parent, name, index, left, top, width, 345, std::move(caption), textNumber);
  }
  ControlDesign& Box(std::string_view parent, const char* name, int index, double left, double top, double width,
                     double height, std::string caption = {}) {
    return Add("PictureBox", parent, name, index, left, top, width, height, std::move(caption));
  }
  // The starting text travels in the caption field; AddOlderSheetControls copies it into the text
  // of the box.
  ControlDesign& Text(std::string_view parent, const char* name, double left, double top, double width,
                      std::string text = {}) {
    return Add("TextBox", parent, name, kNoIndex, left, top, width, 285, std::move(text));
  }
  ControlDesign& Check(std::string_view parent, const char* name, int index, double left, double top, double width,
                       std::string caption) {
    return Add("CheckBox", parent, name, index, left, top, width, kRow, std::move(caption));
  }
  ControlDesign& Option(std::string_view parent, const char* name, int index, double left, double top, double width,
                        std::string caption) {
    return Add("OptionButton", parent, name, index, left, top, width, kRow, std::move(caption));
  }
  // The index identifies the button to Help_Click. The settings panel uses 0 to 7 once each, not
  // in order from top to bottom.
  void HelpButton(std::string_view parent, int index, double left, double top) {
    Button(parent, "Help", index, left, top, 300, "?");
  }
};

// The sheet's parts are placed in its own coordinates, but Picture2 is a separate child of the
// window laid beside the table, so it does not belong to the PicBox picture.
void SheetPart(Builder& d) {
  d.Box({}, "PicBox", kNoIndex, kSheetLeft, kSheetTop, 10400, 13000);
  d.Label("PicBox", "ShowType", kNoIndex, kCaptionLeft, 120, 1800, "BBR 24 (2016)");
  d.Label("PicBox", "Dayc", 3, 2160, 120, 6000, "Specifik energianvändning").height = 330;
  d.Label("PicBox", "ZonD", kNoIndex, 8400, 120, 360, "1").Hide();
  d.Button("PicBox", "CmdPrint", kNoIndex, 8400, 480, 1800, "Skriv ut", 38);
  d.Button("PicBox", "ShowSetting", kNoIndex, 8400, 900, 1800, "Settings", 314);

  // Property electricity; the sum row moves down under the Estonian rules.
  d.Heading(4, kPropertyTop, "Fastighetsel", 7418);
  // From here y is the line last used. A call with `y += kRow` opens the next line, and one with
  // plain y stays on the same line, as the sign and unit of a row do.
  double y = kPropertyTop + kRow;
  d.Row(0, 0, y, "Kylmaskin vattenkrets", 7419);
  d.Row(1, 1, y += kRow, "Kylmaskin luftkyla", 7420);
  d.Row(2, 2, y += kRow, "Belysning");
  d.Row(3, 3, y += kRow, "Maskiner");
  d.Row(4, 4, y += kRow, "Fläktar");
  d.Row(5, 5, y += kRow, "Extra elförbrukare", 7424);
  // The sign opens the line at 3120 and the solar cell row joins it with plain y; stepping in both
  // calls would push the sum off 3360.
  d.Sign(4, y += kRow, "-");
  d.Row(22, 19, y, "Solceller", 0, false);
  d.Row(6, 6, y += kRow, "Summa", 7415);
  d.Sign(0, y, "=>", 960);  // room for the Estonian weighting "*  1.5  ="
  d.Unit(6, y);
  // A second sum, caption 19 and figure 18, lies exactly on the first one and therefore starts
  // hidden.
  d.Label("PicBox", "SheetText", 19, kCaptionLeft, y, kCaptionWidth, "Summa", 7415).Hide();
  d.Label("PicBox", "Value0", 18, kValueLeft, y, kValueWidth, "0.00").Right().Hide();

  d.Heading(11, kHeatingTop, "Värmeenergi", 7411);
  y = kHeatingTop + kRow;
  // The numbers cross in this group: the caption of hot water is SheetText(10) but its figure is
  // Value0(12), while Value0(10) is the radiator heat.
  d.Row(11, 10, y, "Radiatorvärme", 2892);
  d.Row(12, 11, y += kRow, "Värmning av tilluft", 2889);
  d.Row(10, 12, y += kRow, "Varmvatten", 2882);
  d.Row(14, 14, y += kRow, "Summa", 7415);
  d.Sign(1, y, "=>");
  d.Unit(14, y);

  d.Heading(5, kCoolingTop, "Kylenergi", 7416);
  y = kCoolingTop + kRow;
  // The cooling rows have totals only, so the day and night columns stay empty beside them.
  d.Row(17, 16, y, "Fjärrkyla", 7417, false);
  d.Row(23, 20, y += kRow, "Egenproducerad kyla", 0, false);
  // Here the row has already opened the line, so the sign takes plain y, the reverse of the solar
  // cell row.
  d.Sign(14, y, "-");
  d.Row(18, 17, y += kRow, "Summa", 7415, false);
  d.Sign(2, y, "=>");
  d.Unit(17, y);

  // The frame leaves 30 twips above and below the line and ends at 180 + 5200 = 5380, between the
  // unit and the day panel.
  d.Add("Shape", "PicBox", "Shape1", 0, kCaptionLeft - 60, kSpecificTop - 30, 5200, kRow + 60, {});
  d.Row(13, 13, kSpecificTop, "Specifik energianvändning");
  d.Unit(13, kSpecificTop);
  d.Add("Shape", "PicBox", "Shape1", 1, kCaptionLeft - 60, kRequirementTop - 30, 5200, kRow + 60, {});
  d.Label("PicBox", "SheetText", 15, kCaptionLeft, kRequirementTop, kCaptionWidth, "Krav på specifik energianvändning enligt BBR");
  d.Label("PicBox", "Value0", 15, kValueLeft, kRequirementTop, kValueWidth, "0.00").Right();
  d.Unit(0, kRequirementTop);
  // Reaches 30 twips beyond the frame on every side, so that when shown it can cover the whole
  // requirement line, frame included.
  d.Box("PicBox", "NoBBr", kNoIndex, kCaptionLeft - 90, kRequirementTop - 60, 5260, kRow + 120).Hide();

  d.Heading(7, kUserTop, "Verksamhets / Hushållsel", 7426);
  y = kUserTop + kRow;
  d.Row(7, 7, y, "Maskiner");
  d.Row(8, 8, y += kRow, "Belysning");
  d.Row(9, 9, y += kRow, "Summa", 7415);
  d.Sign(3, y, "=>");
  d.Unit(9, y);

  // The lines under the table.
  y = kLinesTop;
  d.Label("PicBox", "SheetText", 20, kCaptionLeft, y, kLineWidth, {});
  d.Label("PicBox", "SheetText", 21, kCaptionLeft, y += kRow, kLineWidth, {});
  d.Label("PicBox", "SheetText", 16, kCaptionLeft, y += kRow, kLineWidth, {}).Hide();
  // Shares the line of SheetText(16), at 8880, as its frame, so the two are placed by the same y.
  d.Add("Shape", "PicBox", "Shape1", 2, kCaptionLeft - 60, y, kLineWidth, kRow, {}).Hide();
  for (int i = 0; i < 3; ++i) d.Label("PicBox", "mx", i, kCaptionLeft, y += kRow, kLineWidth, {}).Hide();
  d.Label("PicBox", "Label2", kNoIndex, kCaptionLeft, y += 1.5 * kRow, kLineWidth,
          "Ovanstående gäller med nedanstående villkor");
  d.Label("PicBox", "BuildingTypesLa", kNoIndex, kCaptionLeft, y += kRow, kLineWidth, {});
  d.Label("PicBox", "ZonSelLa", kNoIndex, kCaptionLeft, y += kRow, kLineWidth, {});
  d.Label("PicBox", "LightPartSelLa", kNoIndex, kCaptionLeft, y += kRow, kLineWidth, {}, 0, 2 * kRow);
  // The step is two rows because the label above is two rows high.
  d.Label("PicBox", "AuxPartSelLa", kNoIndex, kCaptionLeft, y += 2 * kRow, kLineWidth, {}, 0, 2 * kRow);
  // The label above is also two rows high: this step and the first one in the loop together clear
  // it. The last line then ends at 12840, inside the sheet's height of 13000.
  y += kRow;
  // The lines stand in the order 2, 1, 0, 3, 4, so an index does not tell a line's place.
  // FlowSelLa(4) has no option button of the same number; FlowSel ends at 3.
  for (int i : {2, 1, 0, 3, 4}) d.Label("PicBox", "FlowSelLa", i, kCaptionLeft, y += kRow, kLineWidth, {});

  // The Estonian notes; printed as a second picture.
  d.Box("PicBox", "HideSweden", kNoIndex, 8400, 5520, 1900, 1400).Hide();
  d.Label("HideSweden", "HideSwedenText", kNoIndex, 60, 60, 1780, "Fastighetselen vägs med faktorn 1,5 enligt de estniska reglerna.", 0, 1280);

  // Day and night columns.
  d.Box({}, "Picture2", kNoIndex, kSheetLeft + kDayPanelLeft, kSheetTop + kDayPanelTop, 2600, kUserTop + 4 * kRow - kDayPanelTop);
  // The column titles continue the Dayc array of the headings but lie in the day panel,
  // right-aligned like the figures under them.
  d.Add("Label", "Picture2", "Dayc", 8, kDayValueLeft, 0, kValueWidth, kRow, "Dagtid").Right();
  d.Add("Label", "Picture2", "Dayc", 9, kNightValueLeft, 0, kValueWidth, kRow, "Nattid").Right();
}

// The panel starts hidden and lies over the sheet when shown. Its left side stacks the choices,
// its right side holds the map and the numeric inputs.
void SettingsPart(Builder& d) {
  d.Box({}, "Settings", kNoIndex, 120, 360, 10400, 9200).Hide();
  d.Label("Settings", "Label7", kNoIndex, 120, 60, 3000, "  DATA ");
  d.Label("Settings", "sitecap", kNoIndex, 120, 420, 1500, "Regelverk");
  d.Add("ComboBox", "Settings", "Site", kNoIndex, 1680, 400, 3000, 315, {});
  d.Label("Settings", "ValInfo", kNoIndex, 4800, 420, 1800, {});
  d.Box("Settings", "Picture1", kNoIndex, 7200, 120, 3000, 4200);
  // The three maps lie on the same spot and all start hidden, so the code that shows one must hide
  // the others.
  for (int i = 0; i < 3; ++i) d.Add("Canvas", "Picture1", "Image3", i, 0, 0, 3000, 4200, {}).Hide();

  // Each later step of y is the height of the box before it plus a gap of 80: 700 + 80 = 780, then
  // 860 + 80 = 940. Changing a box's height therefore means changing the step in the next Box
  // call.
  double y = 900;
  d.Box("Settings", "BuildingTypesCH", kNoIndex, 120, y, 6900, 700, "Typ av byggnad");
  d.Label("BuildingTypesCH", "BuildingTypesCHLabel", kNoIndex, 60, 30, 3000, "Typ av byggnad");
  d.Option("BuildingTypesCH", "BuildingTypes", 0, 120, 330, 2000, "Lokalbyggnad");
  d.Option("BuildingTypesCH", "BuildingTypes", 1, 2200, 330, 2000, "Bostadshus");
  // Lies over the two option buttons as the other way to choose the type, so it starts hidden;
  // only one of the two ways fits there at a time.
  d.Add("ComboBox", "BuildingTypesCH", "BuildType_Combo", kNoIndex, 120, 300, 4400, 315, {}).Hide();
  d.HelpButton("BuildingTypesCH", 2, 6480, 300);

  // Two zones a row, each with its colour bar before it: the captions of the older divisions are
  // long.
  d.Box("Settings", "ZonSelCH", kNoIndex, 120, y += 780, 6900, 860);
  d.Label("ZonSelCH", "ZonSelCHLabel", kNoIndex, 60, 30, 3000, "Byggnadens lokalisering");
  for (int i = 0; i < 4; ++i) {
    // Fills row by row: zone 3 goes to column 1, row 1, at left 3240 and top 560. Its option ends
    // at 6280, clear of the help button at 6480.
    const double left = 120 + (i % 2) * 3120;
    const double top = 300 + (i / 2) * 260;
    // The bar is 180 high and 30 down, which centres it on the 240 high option beside it.
    d.Box("ZonSelCH", "Picture3", i, left, top + 30, 180, 180);
    d.Option("ZonSelCH", "ZonSel", i, left + 240, top, 2800, "Klimatzon");
  }
  d.HelpButton("ZonSelCH", 3, 6480, 300);

  d.Box("Settings", "LightPartSelCH", kNoIndex, 120, y += 940, 6900, 600);
  d.Label("LightPartSelCH", "LightPartFLab", kNoIndex, 60, 30, 5300, {});
  d.Text("LightPartSelCH", "LightPartFVal", 5400, 30, 700, "0");
  d.Label("LightPartSelCH", "LightPartFLabX", kNoIndex, 60, 330, 5000, {});
  d.HelpButton("LightPartSelCH", 0, 6480, 30);

  d.Box("Settings", "AuxPartSelCH", kNoIndex, 120, y += 680, 6900, 600);
  d.Label("AuxPartSelCH", "AuxPartFLab", kNoIndex, 60, 30, 5300, {});
  d.Text("AuxPartSelCH", "AuxPartFVal", 5400, 30, 700, "0");
  d.Label("AuxPartSelCH", "AuxPartFLabX", kNoIndex, 60, 330, 5000, {});
  d.HelpButton("AuxPartSelCH", 1, 6480, 30);

  d.Box("Settings", "FlowSelCH", 0, 120, y += 680, 6900, 1400);
  // FlowSelCH is a control array, so its children name their parent with the index; the electric
  // heating box further down is FlowSelCH(1).
  d.Label("FlowSelCH(0)", "FlowSelCHLabel", kNoIndex, 60, 30, 5000, "Medelflöde uteluft [l/s,m²]");
  d.Option("FlowSelCH(0)", "FlowSel", 0, 120, 300, 3900, "för uppvärmningsperiod");
  d.Option("FlowSelCH(0)", "FlowSel", 1, 120, 560, 3900, "när värme aktivt behöver tillföras");
  d.Option("FlowSelCH(0)", "FlowSel", 2, 120, 820, 3900, "vid uppvärmningsbehov");
  d.Option("FlowSelCH(0)", "FlowSel", 3, 120, 1080, 3900, "matat in eget värde");
  d.Text("FlowSelCH(0)", "AvFlow", 4200, 300, 900, "0");
  d.HelpButton("FlowSelCH(0)", 5, 6480, 300);

  d.Box("Settings", "FlowSelCH", 1, 120, y += 1480, 6900, 400);
  d.Check("FlowSelCH(1)", "ElectricHeat", kNoIndex, 120, 60, 6000, "Byggnaden är en- och tvåbostadshus med direktverkande el");
  d.HelpButton("FlowSelCH(1)", 7, 6480, 60);

  d.Box("Settings", "BBRhelpCH", kNoIndex, 120, y += 480, 6900, 400);
  d.Check("BBRhelpCH", "BBRhelp", kNoIndex, 120, 60, 6000, "Visa BBR:s krav för denna byggnad");
  d.HelpButton("BBRhelpCH", 4, 6480, 60);

  d.Box("Settings", "Picture4", kNoIndex, 120, y += 480, 6900, 400);
  d.Check("Picture4", "Primenergy", kNoIndex, 120, 60, 6000, "Använd data från värmeproducerande enheter");
  d.HelpButton("Picture4", 6, 6480, 60);

  // The inputs of electric heating, right of the choices.
  d.Box("Settings", "AtempData", kNoIndex, 7200, 4440, 3000, 700);
  // The Qminl numbers do not follow the places: from the top they are 1, 0, 3 and 2.
  d.Label("AtempData", "Qminl", 1, 60, 30, 1850, "ytan ATemp");
  d.Text("AtempData", "Atemp", 1950, 30, 900);
  d.Check("AtempData", "Edi", 1, 60, 360, 2880, "Ändra");
  d.Box("Settings", "InstdPw", kNoIndex, 7200, 5220, 3000, 700);
  d.Label("InstdPw", "Qminl", 0, 60, 30, 1850, "Installerad eleffekt");
  d.Text("InstdPw", "InstallPower", 1950, 30, 900);
  // By their captions the two Edi boxes work in opposite senses: a tick here locks the power,
  // while a tick at Edi(1) opens the area for change.
  d.Check("InstdPw", "Edi", 0, 60, 360, 2880, "Lås värdet");
  d.Box("Settings", "qData", kNoIndex, 7200, 6000, 3000, 700);
  d.Label("qData", "Qminl", 3, 60, 30, 1850, "maxflöde vid DVUT");
  d.Text("qData", "q", 1950, 30, 900);
  d.Check("qData", "qsame", kNoIndex, 60, 360, 2880, "Samma som nedanstående");
  d.Box("Settings", "Picture5", kNoIndex, 7200, 6780, 3000, 900);
  d.Label("Picture5", "Qminl", 2, 60, 30, 2800, "Frikyla till kylanläggningen från egen anläggning", 0, 2 * kRow);
  // Placed below the two-row label, which ends at 30 + 480 = 510.
  d.Text("Picture5", "MyCool", 60, 540, 900, "0");

  d.Button("Settings", "OK_Settings", kNoIndex, 8400, 8700, 1800, "Ok", 286);
}

// Every panel here starts hidden and is a direct child of the window, so it can be shown whether
// or not the settings panel is.
void PanelPart(Builder& d) {
  d.Box({}, "Helpruta", kNoIndex, 360, 1360, 6600, 2600).Hide();
  d.Label("Helpruta", "TextInHelp", kNoIndex, 120, 120, 6360, {}, 0, 1900);
  d.Button("Helpruta", "HelpOk", 0, 5000, 2100, 1400, "Ok", 286);

  // The requirement boxes of premises and dwellings, with their fixed notes.
  const char* const kBoxTitle[2] = {"Byggnadstyp: LOKALER", "Byggnadstyp: BOSTÄDER"};
  // Four notes for premises and then four for dwellings, read as 4 * b + i; adding one means
  // changing the factor and the loop below as well.
  const char* const kNotes[8] = {
      "Krav på specifik energianvändning: 80-120 kWh/m² Atemp och år efter klimatzon (BBR 19)",
      "Tillägg vid uteluftsflöde över 0,35 l/s,m² under uppvärmningssäsongen",
      "Genomsnittlig värmegenomgångskoefficient högst 0,6 W/m²K",
      "Eluppvärmda lokaler: 55-95 kWh/m² och installerad eleffekt 4,5-5,5 kW med tillägg",
      "Krav på specifik energianvändning: 90-130 kWh/m² Atemp och år efter klimatzon (BBR 19)",
      "Inget tillägg för uteluftsflöde",
      "Genomsnittlig värmegenomgångskoefficient högst 0,4 W/m²K",
      "Eluppvärmda bostäder: 55-95 kWh/m² och installerad eleffekt 4,5-5,5 kW med tillägg för Atemp över 130 m²",
  };
  // The parent field keeps a view of its text: literals, not texts made here.
  const char* const kBoxName[2] = {"BBRTEXTLOKALER(0)", "BBRTEXTLOKALER(1)"};
  for (int b = 0; b < 2; ++b) {
    const std::string_view box = kBoxName[b];
    d.Box({}, "BBRTEXTLOKALER", b, 600, 960, 8400, 2600).Hide();
    d.Add("Label", box, "BBRTEXTLOKALERTitle", b, 120, 120, 8000, kRow, kBoxTitle[b]);
    for (int i = 0; i < 4; ++i) d.Label(box, "bbrtextc", 4 * b + i, 120, 480 + i * 360, 8100, kNotes[4 * b + i]);
    // HelpOk is one array across the panels: 0 closes the help text, 1 and 2 are the Ok of the two
    // requirement boxes.
    d.Button(box, "HelpOk", b == 0 ? 1 : 2, 6900, 2100, 1300, "Ok", 286);
    // The button leads to the other box, so premises have number 4 and dwellings number 3.
    d.Button(box, "HelpOk", b == 0 ? 4 : 3, 4800, 2100, 1900, b == 0 ? "Visa för bostäder" : "Visa för lokaler");
  }

  // The information panels cover the whole window when shown (the load fits them).
  for (const char* panel : {"BostadInfo", "Lokalinfo"}) {
    // Compared as text; comparing the two pointers would compare addresses, which equal literals
    // need not share.
    const bool dwellings = std::string_view(panel) == "BostadInfo";
    d.Box({}, panel, kNoIndex, 0, 0, kOlderSheetWidth, kOlderSheetHeight).Hide();
    d.Add("Canvas", panel, dwellings ? "BostadInfoPage" : "LokalinfoPage", kNoIndex, 240, 240, 10000, 12400, {});
    d.Button(panel, dwellings ? "BostadInfoCommand" : "LokalinfoCommand", kNoIndex, 8400, 12900, 1800, "Avbryt");
  }
}

void CommandPart(Builder& d) {
  // Below the sheet, which ends at 120 + 13000 = 13120; the buttons end at 13645, inside the
  // window's 13800.
  const double y = 13300;
  d.Button({}, "ViewInfo_BBR", kNoIndex, 240, y, 3200, "Gå till Boverkets hemsida om BBR");
  d.Button({}, "ViewInfo", kNoIndex, 3600, y, 2200, "Information BBR19").Hide();
  d.Button({}, "Print", kNoIndex, 6600, y, 1500, "Skriv ut", 38);
  d.Button({}, "ok", kNoIndex, 8400, y, 1500, "Ok", 286);
  ControlDesign& print = d.Add("Timer", {}, "Timer1", kNoIndex, 0, 0, 0, 0, {});
  // Set before the next Add, because a growing vector may move its elements and leave this
  // reference dangling.
  print.interval = 1000;
  print.enabled = false;
  ControlDesign& help = d.Add("Timer", {}, "HelpTimer", kNoIndex, 0, 0, 0, 0, {});
  help.interval = 10000;
  // Unlike the print timer this one runs from the start, so its first tick comes ten seconds after
  // the window opens unless it is stopped.
  help.enabled = true;
}

// The order of the parts is the order of the controls, and within each part a container is added
// before its children, as the header promises to those who build the window.
std::vector<ControlDesign> BuildDesign() {
  Builder d;
  SheetPart(d);
  SettingsPart(d);
  PanelPart(d);
  CommandPart(d);
  // The list is a member of the local builder, which a plain return would copy; the move hands it
  // over.
  return std::move(d.controls);
}

}  // namespace older_sheet

// Built once on the first call and kept until the program ends, so callers may hold the reference
// and the name pointers in it.
const std::vector<res::ControlDesign>& OlderSheetDesign() {
  static const std::vector<res::ControlDesign> design = older_sheet::BuildDesign();
  return design;
}

const char* OlderSheetVersionText(int index) {
  static constexpr const char* kVersions[kOlderSheetVersions] = {
      "SVERIGE BBR 15",       "SVERIGE BBR 16(2010)", "SVERIGE BBR 19(2011)", "SVERIGE BBR 20(2013)",
      "SVERIGE BBR 21(2014)", "SVERIGE BBR 22(2015)", "SVERIGE BBR 24(2016)", "ESTLAND"};
  return index >= 0 && index < kOlderSheetVersions ? kVersions[index] : "";
}

// Only the country is looked up for the Swedish versions: "SVERIGE BBR 19(2011)" becomes the
// translated "SVERIGE " followed by "BBR 19(2011)" unchanged. The key includes the trailing space,
// so the text entry must have it too. The Estonian entry is looked up whole.
std::string ShownOlderSheetVersion(int index) {
  const std::string text = OlderSheetVersionText(index);
  constexpr std::string_view kSweden = "SVERIGE ";
  if (text.starts_with(kSweden)) return RegulationText(kSweden) + text.substr(kSweden.size());
  return RegulationText(text);
}

// The controls must exist before the loop, which looks each one up by name and index to complete
// it.
void AddOlderSheetControls(MapFormLayout& sheet) {
  AddSheetControls(sheet, OlderSheetDesign(), kOlderSheetWidth, kOlderSheetHeight);
  // Text boxes start with their designed text; everything else keeps what the caption gave.
  for (const res::ControlDesign& c : OlderSheetDesign()) {
    MapFormAccess::Control& control = sheet.At(ControlId(c.name, c.index));
    if (c.kind == "TextBox") control.text = c.caption;
    control.toolTip = c.toolTip;
  }
}

}  // namespace qn7
