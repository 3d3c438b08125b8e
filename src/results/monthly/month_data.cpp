/*
 * Builds the monthly table window and its print twin from lists of control records, fills them
 * with figures and answers the window's events. BuildControls makes the records and MakeMonthForm
 * turns them into a form. Nearly every event ends in dataval, which reads the chosen options,
 * refreshes the value table for the screen and writes the heading, the energy rows and the
 * heat-supply rows. MonthDataState carries the tables and the figures shown from one call to the
 * next. Clicks on the screen also record their choice in MonthTableChoice, which
 * MonthDataPrint_Load later replays on the print form.
 */
#include "results/monthly/month_data.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <string_view>
#include <tuple>

#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/geometry/floor_area_units.h"
#include "model/results/electricity_net_of_cells.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/heat_supply_cost.h"
#include "model/supply/production_unit.h"
#include "model/supply/fuel_names_shown.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/decimal_digits.h"
#include "runtime/runtime_error.h"
#include "results/result_rows.h"
#include "results/window/headings.h"
#include "settings/form_translation.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Column m starts at 2760 + 840 * m: the year at 2760, December at 12840 and the screen's unit
// column, index 13, at 13680. The pitch exceeds the value width by 40, which keeps neighbouring
// columns apart.
constexpr int kYearColumnLeft = 2760;
constexpr int kColumnPitch = 840;
constexpr int kValueWidth = 800;
constexpr int kUnitColumnWidth = 800;
constexpr int kElColumnLeft = 13920;
constexpr int kRightColumnLeft = 14800;
constexpr int kRightColumnWidth = 2175;

// Rows 36 and 37 stand between rows 15 and 16 on the page, so they are tested by number before the
// last formula could catch them. Row 13 gives 3960 + 300 = 4260 and row 17 gives 6000 + 240 =
// 6240.
int RowTop(Integer row) {
  if (row <= 4) return 360 + 300 * row;
  if (row <= 11) return 1860 + 300 * (row - 5);
  if (row <= 15) return 3960 + 300 * (row - 12);
  if (row == 36) return 5280;
  if (row == 37) return 5580;
  if (row <= 19) return 6000 + 240 * (row - 16);
  if (row <= 23) return 7080 + 240 * (row - 20);
  return 8280 + 240 * (row - 24);
}

// Rows 16 to 23 fall through to "Person" together with row 36. On the screen WriteSupplyRow gives
// the supply rows it shows their real names, which depend on the units.
const char* DesignCaption(Integer row) {
  static constexpr std::array<const char*, 16> kCaptions = {
      "Radiator", "Värmebatt", "Tappvarmv", "Totalt", "Återvinning", "Kylmaskin vattenkrets", "Kylmaskin luftkyla", "Belysning",
      "Maskiner", "Fläktar",   "Extra",     "Totalt", "Vattenkrets", "Kylbatt",     "Totalt",      "Återvinning"};
  if (row <= 15) return kCaptions[static_cast<std::size_t>(row)];
  if (row == 37) return "Solinstrålning";
  if (row == 24) return "Total El";
  if (row == 25) return "Total Värme";
  if (row == 26) return "Total Kyla";
  return "Person";
}

// The row each EL box stands beside.
constexpr std::array<Integer, 5> kIsElRow = {3, 11, 14, 19, 23};

// Declared ahead because BuildControls translates its captions in a last pass.
const char* EnglishOf(std::string_view swedish);

// A negative `fillColour` means no fill, which MakeMonthForm tests for. The visible, enabled and
// checked flags keep their defaults here; callers that need others set them on the record
// afterwards.
MonthControlDesign DesignRow(std::string name, std::string kind, int index, std::string caption, int left, int top,
                      int width, int height, std::string parent, Long fillColour) {
  MonthControlDesign s;
  s.name = std::move(name);
  s.kind = std::move(kind);
  s.index = index;
  s.caption = std::move(caption);
  s.left = left;
  s.top = top;
  s.width = width;
  s.height = height;
  s.parent = std::move(parent);
  s.fillColour = fillColour;
  return s;
}

// One selector frame with its option buttons. An item's position in `items` becomes its control
// index, and that index is the number SelectedItem returns, so reordering the items changes what a
// choice means to dataval.
struct Options {
  const char* frame;
  const char* caption;
  const char* array;
  std::vector<const char*> items;
};

std::vector<MonthControlDesign> BuildControls(MonthWindowKind kind) {
  const bool print = kind == MonthWindowKind::Print;
  std::vector<MonthControlDesign> c;
  // The reference returned points into the vector and holds only until the next `add`, which may
  // move the records. Flags are therefore set on it straight away, before another control is
  // added.
  auto add = [&c](MonthControlDesign s) -> MonthControlDesign& {
    c.push_back(std::move(s));
    return c.back();
  };
  // The table area.
  add(DesignRow("EnergiInSiff", "PictureBox", kNoIndex, "", print ? 360 : 120, print ? 1800 : 120, print ? 14295 : 14600, 9255, "", 0xFFFFFF));
  struct Band {
    const char* name;
    int index;
    int top;
    int height;
    Long colour;
  };
  const std::array<Band, 7> bands = {{{"Shape1", 7, 300, 1545, 0xB0B0FF},
                                      {"Shape1", 8, 1800, 2145, 0x80FF80},
                                      {"Shape1", 9, 3900, 1245, 0xFFB0B0},
                                      {"Shape2", kNoIndex, 5160, 735, 0x00FFFF},
                                      {"Shape3", 0, 5880, 1150, 0xC0C0C0},
                                      {"Shape3", 1, 7020, 1155, 0xC0C0C0},
                                      {"Shape4", kNoIndex, 8160, 975, 0xFFFFFF}}};
  for (const Band& b : bands)
    add(DesignRow(b.name, "Shape", b.index, "", 0, b.top, std::string_view(b.name) == "Shape4" ? 13935 : 13905, b.height, "EnergiInSiff", b.colour));
  add(DesignRow("Gruppnamn", "Label", 4, "Energier", 0, 0, 2700, 300, "EnergiInSiff", -1));
  for (int m = 0; m <= 12; ++m)
    add(DesignRow("MyLabel", "Label", m, "", kYearColumnLeft + kColumnPitch * m, 0, kValueWidth, 270, "EnergiInSiff", -1));
  const std::array<std::tuple<const char*, int, const char*, int, int>, 5> groups = {{{"Label1", 1, "V Ä R M E", 360, 1500},
                                                                                     {"Label3", 2, "E L", 1860, 2100},
                                                                                     {"Label4", 2, "K Y L A", 3960, 1200},
                                                                                     {"Label4", 0, "F R I", 5160, 870},
                                                                                     {"Label3", 0, "V Ä R M E P R O D .", 6030, 2130}}};
  for (const auto& [name, index, caption, top, height] : groups)
    add(DesignRow(name, "Label", index, caption, 45, top, 195, height, "EnergiInSiff", -1));
  for (Integer r : kMonthTableRows) {
    const int top = RowTop(r);
    const int descLeft = r <= 15 ? 300 : (r >= 36 ? 315 : 360);
    add(DesignRow("Desc_E", "Label", r, DesignCaption(r), descLeft, top, 2400 - descLeft, 225, "EnergiInSiff", -1));
    if (!print)
      add(DesignRow("HelpE", "CommandButton", r, "?", 2430, top, 255, 240, "EnergiInSiff", -1));
    // Rows 16 to 23 on the screen have a fourteenth label, index 13, for the unit text. ShowRow
    // must be given the matching last index, 13 for the screen's supply rows and 12 for print, or
    // it would address labels that were not built.
    const int items = !print && r >= 16 && r <= 23 ? 13 : 12;
    for (int m = 0; m <= items; ++m)
      add(DesignRow(MonthRowArray(r), "Label", m, "", kYearColumnLeft + kColumnPitch * m, top, m == 13 ? kUnitColumnWidth : kValueWidth, 240, "EnergiInSiff", -1));
  }
  add(DesignRow("Label2", "Label", kNoIndex, "EL", kElColumnLeft, 0, 400, 270, "EnergiInSiff", -1));
  for (int i = 0; i <= 4; ++i) {
    MonthControlDesign& box = add(DesignRow("IsEl", "CheckBox", i, "", kElColumnLeft, RowTop(kIsElRow[static_cast<std::size_t>(i)]), 255, 225, "EnergiInSiff", -1));
    // On the screen the boxes beside rows 19 and 23 stay hidden: their left edge, 13920, lies
    // within the unit column of those rows, which runs from 13680 to 14480. A hidden box still has
    // a value, and the totals still read it. Box 1, electricity, is ticked and disabled, so its
    // row is counted in the electricity total.
    box.visible = print ? i != 0 : (i == 1 || i == 2);
    box.enabled = i != 1;
    box.checked = i == 1;
  }

  // The selectors: a column at the right of the screen window, side by side under the print
  // twin's table.
  if (print)
    add(DesignRow("ControlPane", "PictureBox", kNoIndex, "", 360, 11400, 8175, 1575, "", 0xFFFFFF));
  // The position of a frame in this list picks its place in `screenTops`, `printLefts` and
  // `printWidths`, and the tests on 3 and 4 below mean Sort and Period. A frame inserted in
  // between must be matched in all of them. The sixth frame exists on the screen only, so the
  // print arrays have five entries.
  std::vector<Options> options = {{"TableType_Frame", "Tabell typ", "TableType_", {"Månadsdata", "Årsdata"}},
                                  {"Frame1", "Del av dygn", "DayPart_", {"Totalt", "Dag", "Natt"}},
                                  {"Frame2", "Storhet", "Types_", {"Energi", "Effekt"}},
                                  {"Frame3", "Sort", "Sort_", {"kWh", "MWh", print ? "Wh/m2" : "Wh/m²"}},
                                  {"Frame4", "Period", "Periody", {"Hela året", "Del av året"}}};
  if (!print) options.push_back({"Frame5", "Typ av värmeproduktion", "Heat_type", {"Producerad värme", "Köpt energi", "Kostnad"}});
  const std::array<int, 6> screenTops = {120, 1000, 2800, 3720, 1920, 4860};
  const std::array<int, 5> printLefts = {120, 2400, 3960, 5640, 10320};
  const std::array<int, 5> printWidths = {2175, 1455, 1575, 1575, 1575};
  for (std::size_t f = 0; f < options.size(); ++f) {
    const Options& o = options[f];
    MonthControlDesign frame = DesignRow(o.frame, "Frame", kNoIndex, o.caption, 0, 0, 0, 0, "", -1);
    if (print) {
      frame.left = printLefts[f];
      frame.top = f == 4 ? 120 : 0;
      frame.width = printWidths[f];
      frame.height = 1455;
      frame.parent = f == 4 ? "" : "ControlPane";
    } else {
      frame.left = kRightColumnLeft;
      frame.top = screenTops[f];
      frame.width = kRightColumnWidth;
      frame.height = 360 + 240 * static_cast<int>(o.items.size());
    }
    // Sort and Period stay hidden: nothing shows them.
    frame.visible = f != 3 && f != 4;
    add(frame);
    for (std::size_t i = 0; i < o.items.size(); ++i) {
      MonthControlDesign option = DesignRow(o.array, "OptionButton", static_cast<int>(i), o.items[i], print ? 120 : 120, (print ? 360 : 240) + 240 * static_cast<int>(i), (print ? printWidths[f] : kRightColumnWidth) - 240, 240, o.frame, -1);
      // The first item starts selected, so SelectedItem finds 0 for each group on a freshly made
      // form.
      option.checked = i == 0;
      if (std::string_view(o.array) == "Types_" && i == 1) option.enabled = false;
      if (!print && std::string_view(o.array) == "TableType_" && i == 1) option.enabled = false;
      add(option);
    }
    // The period frame's button opens the days panel; it stands only while part of the year is chosen.
    if (f == 4) {
      const int width = print ? printWidths[f] : kRightColumnWidth;
      add(DesignRow("PartSet", "CommandButton", kNoIndex, "Data", width - 855, print ? 1080 : 480, 735, 240, o.frame, -1)).visible = false;
    }
  }
  // The days panel: the days in operation of each month, never shown.
  MonthControlDesign& panel = add(DesignRow("Part", "PictureBox", kNoIndex, "", print ? 14160 : 17640, -240, 14295, 2055, "", 0xC0C0C0));
  panel.visible = false;
  add(DesignRow("Label1", "Label", 0, "Ange antal dagar med drift", 120, 120, 4200, 240, "Part", -1));
  static constexpr std::array<const char*, 13> kPeriodNames = {"Totalt", "Jan", "Feb", "Mar", "Apr", "Maj", "Jun",
                                                               "Jul", "Aug", "Sep", "Okt", "Nov", "Dec"};
  // These are the texts the boxes start with. They match the day counts that ResetWindowValues
  // stores and reset_Click writes back; a change to one needs the same change to the other.
  static constexpr std::array<int, 13> kDesignDays = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 0; m <= 12; ++m) {
    const int left = 120 + 1080 * m;
    add(DesignRow("TPartL", "Label", m, kPeriodNames[static_cast<std::size_t>(m)], left, 480, 975, 240, "Part", -1));
    add(DesignRow("TPart", "TextBox", m, std::to_string(kDesignDays[static_cast<std::size_t>(m)]), left, 720, 975, 285, "Part", -1));
  }
  add(DesignRow("reset", "CommandButton", kNoIndex, "Återställ original", 120, 1320, 2055, 360, "Part", -1));
  add(DesignRow("ok", "CommandButton", kNoIndex, "ok", 2280, 1320, 975, 360, "Part", -1));
  if (!print) {
    add(DesignRow("Unit_Check_Frame", "Frame", kNoIndex, "Visad värmeenhet", kRightColumnLeft, 6000, kRightColumnWidth, 2640, "", -1));
    for (int i = 0; i <= 9; ++i) {
      MonthControlDesign box = DesignRow("Unit_Check", "CheckBox", i, i == 0 ? "Totalen för varje enhet" : std::to_string(i), 120, 240 + 235 * i, kRightColumnWidth - 240, 235, "Unit_Check_Frame", -1);
      box.checked = true;
      add(box);
    }
    add(DesignRow("Export", "CommandButton", kNoIndex, "Exportera till MS Excel", 14880, 8880, 2055, 240, "", -1));
    add(DesignRow("Print", "CommandButton", kNoIndex, "Skriv ut", 14880, 9120, 2055, 240, "", -1));
  }
  // Captions missing from the dictionary, such as "kWh" or "Jan", get an empty English text, which
  // MonthCaption takes as a sign to use the caption in both languages.
  for (MonthControlDesign& s : c) s.english = EnglishOf(s.caption);
  return c;
}

// The lookup needs the exact Swedish caption, spaces included. A caption reworded in BuildControls
// without its entry here would go on showing in Swedish in the English window.
const char* EnglishOf(std::string_view swedish) {
  static const std::map<std::string_view, const char*> kEnglish = {
      {"Energier", "Energies"}, {"V Ä R M E", "H E A T"}, {"E L", "E L"}, {"K Y L A", "C O O L"},
      {"F R I", "F R E E"}, {"V Ä R M E P R O D .", "H E A T P R O D ."}, {"Radiator", "Radiator"},
      {"Värmebatt", "Heating coil"}, {"Tappvarmv", "Hot water"}, {"Totalt", "Total"},
      {"Återvinning", "Recovery"}, {"Kylmaskin vattenkrets", "Chiller water circuit"},
      {"Kylmaskin luftkyla", "Chiller air cooling"}, {"Belysning", "Lighting"},
      {"Maskiner", "Equipment"}, {"Fläktar", "Fans"}, {"Extra", "Extra"}, {"Vattenkrets", "Water circuit"},
      {"Kylbatt", "Cooling coil"}, {"Person", "Persons"}, {"Solinstrålning", "Solar radiation"},
      {"Total El", "Total electricity"}, {"Total Värme", "Total heat"}, {"Total Kyla", "Total cooling"},
      {"Tabell typ", "Table type"}, {"Månadsdata", "Monthly data"}, {"Årsdata", "Yearly data"},
      {"Del av dygn", "Part of day"}, {"Dag", "Day"}, {"Natt", "Night"}, {"Storhet", "Quantity"},
      {"Energi", "Energy"}, {"Effekt", "Power"}, {"Sort", "Unit"}, {"Period", "Period"},
      {"Hela året", "Whole year"}, {"Del av året", "Part of the year"},
      {"Typ av värmeproduktion", "Kind of heat production"}, {"Producerad värme", "Produced heat"},
      {"Köpt energi", "Bought energy"}, {"Kostnad", "Cost"}, {"Visad värmeenhet", "Heat unit shown"},
      {"Totalen för varje enhet", "The total of each unit"}, {"Exportera till MS Excel", "Export to MS Excel"},
      {"Skriv ut", "Print"}, {"Ange antal dagar med drift", "Enter the days in operation"},
      {"Maj", "May"}, {"Okt", "Oct"}, {"Återställ original", "Restore the original"}};
  const auto found = kEnglish.find(swedish);
  return found == kEnglish.end() ? "" : found->second;
}

// Returns the lowest selected index, or -1 when nothing is selected. The test is against 0 because
// a selected option holds -1, while a ticked check box holds 1. Controls that the form lacks are
// passed over.
Integer SelectedItem(const FormAccess& form, const char* array, int count) {
  for (int i = 0; i < count; ++i)
    if (form.HasControl(ControlId(array, i)) && form.Value(ControlId(array, i)) != 0) return static_cast<Integer>(i);
  return -1;
}

bool Checked(const FormAccess& form, int index) { return form.Value(ControlId("IsEl", index)) == 1; }

// Every row is written year first (m 0), then its months.
void ShowFigure(FormAccess& form, MonthDataState& state, Integer row, Integer m, Single shown) {
  auto& figures = state.Figures.at(static_cast<std::size_t>(row));
  figures.at(static_cast<std::size_t>(m)) = SingleAsDecimal(shown);
  // Whole figures in a row whose year is a few units leave months that do not add up to it
  // (twelve months of 1.25 show 1 each beside a year of 15): such a row shows its tenths.
  Integer decimals = popt().ResDecimals;
  // figures[0] is the year stored when m was 0, so the months take the same precision as their
  // year: a year of 15 gives tenths throughout, a year of 240 whole figures. Writing a month
  // before its year would judge it by the figure of the previous pass. A year of exactly 0 keeps
  // whole figures.
  if (decimals == 0 && figures[0] != 0.0 && std::fabs(figures[0]) < 100.0) decimals = 1;
  form.SetCaption(ControlId(MonthRowArray(row), m), FormatSignificant(decimals, shown, 0, kFormatSignificantMode));
}

// Converts first and multiplies afterwards, so `factor` must be a price per the unit that
// `unitCode` selects, or 1 when energy is shown.
void Figure(FormAccess& form, MonthDataState& state, Integer row, Integer m, Single v, double unitCode, Single factor) {
  ShowFigure(form, state, row, m, static_cast<Single>(ToEnergyUnit(v, unitCode) * factor));
}

// The builder's own figures follow the settings' energy unit alone.
void SupplyFigure(FormAccess& form, MonthDataState& state, Integer row, Integer m, Single v) {
  ShowFigure(form, state, row, m,
             static_cast<Single>(ToEnergyUnit(v, static_cast<double>(popt().StaplesPropESort))));
}

// `help` must be false for the print form, which is built without the HelpE buttons.
void ShowRow(FormAccess& form, Integer row, bool visible, int lastItem, bool help) {
  form.SetVisible(ControlId("Desc_E", row), visible);
  if (help) form.SetVisible(ControlId("HelpE", row), visible);
  const std::string array = MonthRowArray(row);
  for (int m = 0; m <= lastItem; ++m) form.SetVisible(ControlId(array, m), visible);
}

// The figures come from EVal_Spec and not from the reconciled table, so the twelve months may not
// add up exactly to the year beside them. Unit 0 stands for the units together and consumer 0 for
// the uses together. SortCode runs from 1 to 3, and each of these makes EVal_Spec divide by the
// floor area.
void WriteSupplyRow(FormAccess& form, MonthDataState& state, Integer row, const std::string& caption, Integer unit,
                    Integer consumer, Integer heatKind, Integer day) {
  form.SetCaption(ControlId("Desc_E", row), caption);
  for (Integer m = 0; m <= 12; ++m)
    SupplyFigure(form, state, row, m, state.ShowValues->EVal_Spec(unit, consumer, heatKind, m, day, state.SortCode));
}

std::string UnitName(Integer unit) { return ShownUnitName(MyPrimEnergy()->Unit(unit)); }

// The use a heat-supply row names after its unit (radiators, ventilation, hot water, the total),
// with its leading space, in the language in use: the window and its page name the rows alike.
std::string SupplyUseWord(std::size_t use) {
  static constexpr std::array<const char*, 4> swedish = {" Radiatorer", " Ventilation", " Tappvarmvatten", " Totalt"};
  static constexpr std::array<const char*, 4> english = {" Radiators", " Ventilation", " Hot water", " Total"};
  return IsEnglishLanguage() ? english.at(use) : swedish.at(use);
}

// There are three layouts. A single unit fills rows 16 to 19 with its four uses, and rows 20 to 23
// are hidden. With more units, rows 20 to 23 hold the totals over the units, and Unit_Check 0
// decides the rest: ticked, rows 16 to 19 show one total for each ticked unit; unticked, they show
// the four uses of the first ticked unit.
void ScreenSupplyRows(FormAccess& form, MonthDataState& state, Integer heatKind, Integer day) {
  const Integer n = MyPrimEnergy()->NrOfUnits;
  const bool english = IsEnglishLanguage();
  const auto word = SupplyUseWord;
  if (n == 1) {
    for (Integer r = 16; r <= 19; ++r) ShowRow(form, r, true, 13, true);
    for (Integer r = 20; r <= 23; ++r) ShowRow(form, r, false, 13, true);
    for (std::size_t i = 0; i < 4; ++i)
      WriteSupplyRow(form, state, static_cast<Integer>(16 + i), UnitName(1) + word(i), 1, kSupplyUses[i], heatKind, day);
    return;
  }
  for (Integer r = 20; r <= 23; ++r) ShowRow(form, r, true, 13, true);
  // Only units that exist get a row: boxes beyond the heat supply's units are never examined.
  const Integer last = std::min<Integer>(n, 8);
  std::vector<Integer> units;
  if (form.Value(ControlId("Unit_Check", 0)) == 1) {
    // There are only four rows to fill, so ticks after the fourth are ignored. With units 1, 3 and
    // 5 ticked, rows 16 to 18 show them in that order and row 19 is hidden, which keeps figures of
    // an earlier choice out of sight.
    const std::size_t max = static_cast<std::size_t>(std::min<Integer>(n, 4));
    for (Integer k = 1; k <= last && units.size() < max; ++k)
      if (form.Value(ControlId("Unit_Check", k)) == 1) units.push_back(k);
    for (std::size_t i = 0; i < 4; ++i) ShowRow(form, static_cast<Integer>(16 + i), units.size() > i, 13, true);
    for (std::size_t i = 0; i < units.size(); ++i)
      WriteSupplyRow(form, state, static_cast<Integer>(16 + i), std::to_string(units[i]) + ":" + UnitName(units[i]) + word(3),
                     units[i], 0, heatKind, day);
  } else {
    // Stops at the first ticked unit, since its four uses take up the four rows. With no tick,
    // `units` stays empty and the rows are hidden instead of written.
    for (Integer k = 1; k <= last; ++k)
      if (form.Value(ControlId("Unit_Check", k)) == 1) {
        units.push_back(k);
        break;
      }
    for (Integer r = 16; r <= 19; ++r) ShowRow(form, r, !units.empty(), 13, true);
    if (!units.empty())
      for (std::size_t i = 0; i < 4; ++i)
        WriteSupplyRow(form, state, static_cast<Integer>(16 + i), std::to_string(units[0]) + ":" + UnitName(units[0]) + word(i),
                       units[0], kSupplyUses[i], heatKind, day);
  }
  const std::array<const char*, 4> totalSwedish = {"Totalt Radiatorer", "Totalt Ventilation", "Totalt Tappvarmvatten", "Totalt"};
  const std::array<const char*, 4> totalEnglish = {"Total Radiators", "Total Ventilation", "Total Hot water", "Total"};
  for (std::size_t i = 0; i < 4; ++i)
    WriteSupplyRow(form, state, static_cast<Integer>(20 + i), english ? totalEnglish[i] : totalSwedish[i], 0,
                   kSupplyUses[i], heatKind, day);
}

// Unlike the screen, the page takes its supply figures from the value table, so its months are the
// reconciled ones. The table must therefore have been filled by `start` beforehand, which
// MonthDataPrint_Load sees to.
void PrintSupplyRows(FormAccess& form, MonthDataState& state, Integer day) {
  const Integer n = MyPrimEnergy()->NrOfUnits;
  auto rowFigures = [&](Integer r) {
    // The year goes first, because ShowFigure picks the number of decimals for the months from it.
    SupplyFigure(form, state, r, 0, state.ShowValues->EValTotal(r, day));
    for (Integer m = 1; m <= 12; ++m) SupplyFigure(form, state, r, m, state.ShowValues->EVal1(r, m, day));
  };
  if (n == 1) {
    for (Integer r = 16; r <= 19; ++r) ShowRow(form, r, true, 12, false);
    for (Integer r = 20; r <= 23; ++r) ShowRow(form, r, false, 12, false);
    // The second grey band belongs to rows 20 to 23 and disappears with them.
    form.SetVisible(ControlId("Shape3", 1), false);
    for (std::size_t i = 0; i < 4; ++i) {
      const Integer r = static_cast<Integer>(16 + i);
      form.SetCaption(ControlId("Desc_E", r), UnitName(1) + SupplyUseWord(i));
      rowFigures(r);
    }
    return;
  }
  if (n == 2) {
    for (Integer r = 16; r <= 23; ++r) ShowRow(form, r, true, 12, false);
    form.SetVisible(ControlId("Shape3", 1), true);
    const std::string unit = IsEnglishLanguage() ? "Unit" : "Enhet";
    for (Integer r = 16; r <= 23; ++r) {
      // The use repeats every four rows: row 21 gives (21 - 16) % 4 = 1, so its English name is
      // "Unit2 Ventilation". Row 19 is the exception and bears the name of unit 1 itself.
      const auto use = static_cast<std::size_t>((r - 16) % 4);
      const std::string caption = r == 19 ? UnitName(1) + SupplyUseWord(3) : unit + (r < 20 ? "1" : "2") + SupplyUseWord(use);
      form.SetCaption(ControlId("Desc_E", r), caption);
      rowFigures(r);
    }
    return;
  }
  for (Integer r = 19; r <= 22; ++r) form.SetVisible(ControlId("Desc_E", r), n > r - 18);
  for (Integer r = 17; r <= 20; ++r)
    for (int m = 0; m <= 12; ++m) form.SetVisible(ControlId(MonthRowArray(r), m), n > 0);
  if (n > 0)
    for (Integer r = 20; r >= 16; --r) set_rad_month_ene(form, state, r, day);
}

// Creating ShowValues also fills it, since its constructor runs `start`, so the results are read
// at that moment. The click handlers call this first because they write to DetailTable straight
// away.
void EnsureObjects(MonthDataState& state) {
  if (!state.DetailTable) state.DetailTable = std::make_unique<DetailedData_Class>();
  if (!state.ShowValues) state.ShowValues = std::make_unique<MonthValueToShow_Class>();
}

// A factor of exactly 1 on user day 1 leaves the box unticked, and another factor ticks it. With
// HVACDAY 1 the second day counts too: factors 1 and 1 leave it unticked, while 1 and 3 tick it
// and hide it, as one box cannot speak for two different days. It is disabled in each case, so the
// value comes from the input and not from the user.
void SetCoolingElBox(FormAccess& form) {
  const ControlId box("IsEl", 2);
  const BvInput& bv = Bv();
  const bool day1 = bv.Bv_CoolFactor.at(1) == 1.0F;
  const bool day2 = bv.Bv_CoolFactor.at(2) == 1.0F;
  bool checked = !day1;
  bool hidden = false;
  if (Bl().HVACDAY == 1) {
    checked = !(day1 && day2);
    hidden = day1 != day2;
  }
  form.SetValue(box, checked ? 1 : 0);
  form.SetVisible(box, !hidden);
  form.SetEnabled(box, false);
}

void ResetWindowValues(MonthDataState& state) {
  // Index 0 is the year and equals the sum of the twelve months. TPart_Change divides by these
  // counts, so none of them may be 0.
  state.MonthDays = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  state.MonthPart.fill(1.0F);
  state.EnergyKind = 3;
}

}  // namespace

const std::string& MonthCaption(const MonthControlDesign& control) {
  return control.english.empty() ? control.caption : CaptionByLanguage(control.caption, control.english);
}

// The builder and the code that writes figures both take the array name from here, such as "Res16"
// for row 16, which keeps the two in step.
std::string MonthRowArray(Integer row) { return "Res" + std::to_string(row); }

// Both lists are built on the first call and kept. They hold both languages, so a later change of
// language needs no rebuilding; MonthCaption picks the text when a form is made.
const std::vector<MonthControlDesign>& MonthControls(MonthWindowKind kind) {
  static const std::vector<MonthControlDesign> screen = BuildControls(MonthWindowKind::Screen);
  static const std::vector<MonthControlDesign> print = BuildControls(MonthWindowKind::Print);
  return kind == MonthWindowKind::Print ? print : screen;
}

std::unique_ptr<MapFormLayout> MakeMonthForm(MonthWindowKind kind) {
  auto form = std::make_unique<MapFormLayout>(kind == MonthWindowKind::Print ? "MonthDataPrint" : "MonthData");
  for (const MonthControlDesign& s : MonthControls(kind)) {
    MapFormAccess::Control& c = form->Add(s.name, s.kind, s.index);
    // BuildControls stores a text box's starting content in `caption`, so it goes to `text` here,
    // and untranslated.
    if (s.kind == "TextBox") c.text = s.caption;
    else c.caption = MonthCaption(s);
    c.visible = s.visible;
    c.enabled = s.enabled;
    // An option button is on at -1 and a check box at 1. Checked compares with exactly 1, so the
    // two must not be mixed.
    c.value = s.checked ? (s.kind == "OptionButton" ? -1 : 1) : 0;
    if (s.fillColour >= 0) c.backColor = static_cast<std::int32_t>(s.fillColour);
    const ControlId id(s.name, s.index);
    form->SetLeft(id, s.left);
    form->SetTop(id, s.top);
    form->SetWidth(id, s.width);
    form->SetHeight(id, s.height);
    if (s.fillColour >= 0) form->SetFillColor(id, static_cast<std::int32_t>(s.fillColour));
  }
  const bool print = kind == MonthWindowKind::Print;
  form->SetWidth("", print ? kMonthDataPrintWidth : kMonthDataWidth);
  form->SetHeight("", print ? kMonthDataPrintHeight : kMonthDataHeight);
  return form;
}

// One array shared by the program: table type, part of day, quantity, sort and period, in that
// order. It starts at zeros, the first item of each group. The screen's click handlers write it
// and MonthDataPrint_Load reads it by position.
std::array<Integer, 5>& MonthTableChoice() {
  static std::array<Integer, 5> choice{};
  return choice;
}

MonthDataState::MonthDataState() { ResetWindowValues(*this); }
MonthDataState::~MonthDataState() = default;

void MonthData_Form_Load(FormAccess& form, MonthDataState& state) {
  form.SetVisible("Unit_Check_Frame", false);
  form.SetVisible("Frame5", false);
  // Matches Sort_ item 0, as Sort__Click stores the item's index plus 1.
  state.SortCode = 1;
  const Primärenergi& supply = *MyPrimEnergy();
  const Integer n = supply.UnitNr;
  if (n != 1) {
    // Boxes for the first nine units only; the table's rows never reach further.
    for (Integer i = 1; i <= 9; ++i) {
      // The name is asked for only when the unit exists. Boxes past the last unit are hidden but
      // keep the tick they were built with, which is why ScreenSupplyRows limits its own loop to
      // the units there are.
      const bool shown = i <= n && supply.HasUnit(i);
      form.SetVisible(ControlId("Unit_Check", i), shown);
      if (shown) form.SetCaption(ControlId("Unit_Check", i), ShownUnitName(supply.Unit(i)));
    }
    LayoutOf(form).SetWidth("", kMonthDataWidthWithUnits);
  }
  form.SetValue(ControlId("Unit_Check", 0), 1);
  form.SetValue(ControlId("TableType_", 0), -1);
  SetCoolingElBox(form);
  ResetWindowValues(state);
  // Comes last because it reads the boxes, options and state values set above.
  dataval(form, state, MonthWindowKind::Screen);
}

// The central refresh of both forms. It turns the selected options into numbers, writes the
// heading, then the energy rows, the supply rows and the totals. A selector with nothing chosen
// brings a message, and the pass goes on with the value held before.
void dataval(FormAccess& form, MonthDataState& state, MonthWindowKind kind) {
  const bool print = kind == MonthWindowKind::Print;
  try {
    EnsureObjects(state);
    DetailedData_Class& detail = *state.DetailTable;
    // Stays 0, the whole day, unless the monthly table is chosen; only then does the part-of-day
    // selector count.
    Integer day = 0;
    const Integer tableType = SelectedItem(form, "TableType_", 2);
    if (tableType == 0) {
      detail.TableType = 0;
      const Integer dp = SelectedItem(form, "DayPart_", 3);
      if (dp < 0) MsgBox("INVALID SWITCHVALUE DATAVAL:DAYPART");
      else detail.DayPart = dp;
      day = detail.DayPart;
    } else if (tableType < 0) {
      MsgBox("INVALID SWITCHVALUE DATAVAL:TABLETYPE");
    }
    // The screen rereads the results each time, so a new run shows at the next refresh. The print
    // form skips this because MonthDataPrint_Load has run `start` already and each choice it
    // replays can come through here again.
    if (!print) state.ShowValues->start();
    const Integer types = SelectedItem(form, "Types_", 2);
    if (types < 0) MsgBox("INVALID SWITCHVALUE DATAVAL:TYPES");
    else detail.Types = types;
    const Integer sort = SelectedItem(form, "Sort_", 3);
    if (sort < 0) MsgBox("INVALID SWITCHVALUE DATAVAL:SORT");
    else detail.Sort = sort;
    Integer heatKind = 2;
    // `day` has taken over the chosen part by now and goes to the row writers as an argument,
    // while the table object's own part of day returns to 0.
    detail.DayPart = 0;
    detail.SetValue(day);
    set_rad_month_ene(form, state, -1, day);
    for (Integer r = 0; r <= 15; ++r) set_rad_month_ene(form, state, r, day);
    set_rad_month_ene(form, state, 36, day);
    set_rad_month_ene(form, state, 37, day);
    if (!print) {
      const Integer heatType = SelectedItem(form, "Heat_type", 3);
      // Both numbers index the unit table, so a missing choice, -1, must not get past this test;
      // the heat kind then stays 2. Sort 1 with heat type 1 gives the unit "MWh" and the heat kind
      // 3.
      if (sort >= 0 && heatType >= 0) {
        static constexpr std::array<std::array<const char*, 3>, 3> kUnits = {
            {{"kWh/m²", "kWh", "kr"}, {"MWh", "MWh", "kr"}, {"kWh/m²", "kWh/m²", "kr/m²"}}};
        for (Integer r = 16; r <= 23; ++r)
          form.SetCaption(ControlId(MonthRowArray(r), 13),
                          kUnits[static_cast<std::size_t>(sort)][static_cast<std::size_t>(heatType)]);
        heatKind = static_cast<Integer>(2 + heatType);
      }
      ScreenSupplyRows(form, state, heatKind, day);
    } else {
      PrintSupplyRows(form, state, day);
    }
    // The net need has no line in these tables; the result window shows it.
    for (Integer r = 24; r <= 26; ++r) set_rad_month_ene(form, state, r, day);
  } catch (const RuntimeError& e) {
    // An error ends the pass where it stands: the rows written before it keep their new figures,
    // and the later ones still show the old.
    MsgBox(popt().Language().Strings(1307) + e.Description(), vbInformation, "ResSiff-dataval");
  } catch (const std::exception& e) {
    MsgBox(popt().Language().Strings(1307) + e.what(), vbInformation, "ResSiff-dataval");
  }
}

// Rows without a place here, such as 27 to 35, make set_rad_month_ene return without writing. Rows
// 24 to 26 are written before it asks, so row 26 is not stopped by its absence from this list.
std::optional<std::string> TextPlace(Integer row) {
  if ((row >= 0 && row <= 25) || row == 36 || row == 37) return MonthRowArray(row);
  return std::nullopt;
}

std::string MonthTableHeading(const FormAccess& form) {
  SetHeadingUnitTexts();
  const Integer types = SelectedItem(form, "Types_", 2);
  if (types == 0) return HeadWithSort(1, 1);
  if (types == 1) return HeadWithSort(2, 1);
  // With no quantity selected, the presentation mode of the settings decides: mode 3 gives heading
  // 1, the same as Energy.
  return HeadWithSort(static_cast<Integer>(popt().Precentation_Mode_G - 2), 1);
}

// Writes the part of the form that `row` names: -1 is the heading with the column labels, 24 to 26
// are totals summed here from other rows, and the other rows with a place are copied from the
// value table. Row numbers are those of the table, so 11 is the electricity total and 14 the
// cooling total.
void set_rad_month_ene(FormAccess& form, MonthDataState& state, Integer row, Integer day) {
  EnsureObjects(state);
  const ProgramSettings& s = popt();
  if (row == -1) {
    form.SetCaption(ControlId("Gruppnamn", 4), MonthTableHeading(form));
    for (Integer m = 0; m <= 12; ++m) state.DetailTable->SetLabel(form, ControlId("MyLabel", m), "Header", 1, m);
    return;
  }
  // The totals carry the price of what they add up: electricity, heat, cooling.
  Single price = 0;
  // The tests build on each other: the second covers only rows 5 to 11 and row 24, because rows 0
  // to 4 and row 25 have been taken by the first.
  if (row <= 4 || row == 25) price = CostViewHeatPrice().price;
  else if (row <= 11 || row == 24) price = s.EnergyCostElectr;
  else if (row <= 15 || row == 26 || row >= 36) price = s.EnergyCostCool;
  const bool cost = s.UseEnergyCost != 0;
  // With costs on, the unit code is fixed, so the price multiplies the same unit whatever energy
  // unit the settings select. A converted value of 200 at a price of 1.5 then shows 300. With
  // costs off the factor is 1.
  const double unit = cost ? 5.0 : static_cast<double>(s.StaplesPropESort);
  const Single factor = cost ? price : 1.0F;
  const MonthValueToShow_Class& v = *state.ShowValues;
  // The year comes from the raw table and the months from the shown one. For the total heating row
  // the two tables can differ in the year, as the shown year is the sum of three rows and the raw
  // one is the row as read.
  auto value = [&v, day](Integer r, Integer m) { return m == 0 ? v.EValTotal(r, day) : v.EVal1(r, m, day); };
  auto write = [&](Integer r, Integer m, Single x) { Figure(form, state, r, m, x, unit, factor); };
  if (row >= 24 && row <= 26) {
    for (Integer m = 0; m <= 12; ++m) {
      Single sum = 0;
      if (row == 24) {
        if (Checked(form, 0)) sum += value(3, m);
        if (Checked(form, 1)) sum += value(11, m);
        // Chillers not counted as electricity are taken out again, since the total in row 11
        // includes them: 100 in row 11 with 10 and 5 in rows 5 and 6 leaves 85. Row 11 itself is
        // reduced in the same way further down, so the two rows agree.
        if (!Checked(form, 2)) sum = sum - value(5, m) - value(6, m);
        if (Checked(form, 3)) sum += value(19, m);
        if (Checked(form, 4)) sum += value(23, m);
      } else if (row == 25) {
        // Boxes 3 and 4 place each supply total in just one sum, in electricity when ticked and in
        // heat when not, so it is neither counted twice nor lost.
        if (!Checked(form, 3)) sum += value(19, m);
        if (!Checked(form, 4)) sum += value(23, m);
      } else if (!Checked(form, 2) || !cost) {
        // The cooling delivered is the cooling rows' total whichever way it is made; only its
        // price goes with the chillers' electricity when they count as electricity.
        sum += value(14, m);
      }
      write(row, m, sum);
    }
    return;
  }
  const std::optional<std::string> array = TextPlace(row);
  if (!array) return;
  for (Integer m = 0; m <= 12; ++m) {
    Single x = value(row, m);
    // With the chillers not counted as electricity, their two rows show 0 and the total drops by
    // the same amount, which keeps the column adding up.
    if ((row == 5 || row == 6 || row == 11) && !Checked(form, 2)) {
      x = row == 11 ? value(11, m) - value(5, m) - value(6, m) : 0.0F;
    }
    write(row, m, x);
  }
  // The electricity total is less the cells' yield, which has no row here: its name says so with
  // the year's yield, written as the figures are, so that the rows above less it are the total.
  if (row == 11) {
    const Single cells = YearResult().SolCellPart().Ene(day);
    const Single shown = static_cast<Single>(ToEnergyUnit(cells, unit) * factor);
    // Follows the rule for tenths in ShowFigure, but judged by the yield alone, so a small yield
    // can show a decimal beside a whole total.
    Integer decimals = s.ResDecimals;
    if (decimals == 0 && shown != 0.0F && std::fabs(shown) < 100.0F) decimals = 1;
    const std::string total = CaptionByLanguage(DesignCaption(11), EnglishOf(DesignCaption(11)));
    form.SetCaption(ControlId("Desc_E", 11),
                    ElectricityTotalNameNetOfCells(total, static_cast<double>(cells),
                                                   FormatSignificant(decimals, shown, 0, kFormatSignificantMode)));
  }
}

// The choice is kept for the print form, and dataval then reads the option again from the form.
// The value set on DetailTable here matters when no option is found selected, because dataval
// falls back on it.
void DayPart__Click(FormAccess& form, MonthDataState& state, Integer index) {
  EnsureObjects(state);
  state.DetailTable->DayPart = index;
  MonthTableChoice()[1] = index;
  dataval(form, state, MonthWindowKind::Screen);
}

void TableType__Click(FormAccess& form, MonthDataState& state, Integer index) {
  EnsureObjects(state);
  MonthTableChoice()[0] = index;
  state.DetailTable->TableType = index;
  dataval(form, state, MonthWindowKind::Screen);
}

void Types__Click(FormAccess& form, MonthDataState& state, Integer index) {
  EnsureObjects(state);
  MonthTableChoice()[2] = index;
  state.DetailTable->Types = index;
  dataval(form, state, MonthWindowKind::Screen);
}

void Sort__Click(FormAccess& form, MonthDataState& state, Integer index) {
  EnsureObjects(state);
  MonthTableChoice()[3] = index;
  state.DetailTable->Sort = index;
  // Turns the option's index 0 to 2 into the code 1 to 3 that WriteSupplyRow hands to EVal_Spec.
  state.SortCode = static_cast<Integer>(index + 1);
  dataval(form, state, MonthWindowKind::Screen);
}

void Periody_Click(FormAccess& form, MonthDataState& state, MonthWindowKind kind, Integer index) {
  // Only the screen records its choice, so working with the print form leaves the remembered
  // period alone.
  if (kind == MonthWindowKind::Screen) MonthTableChoice()[4] = index;
  dataval(form, state, kind);
  // The button follows the option's state on the form and not `index`, so it goes away again once
  // the whole year is chosen.
  form.SetVisible("PartSet", form.Value(ControlId("Periody", 1)) != 0);
}

void PartSet_Click(FormAccess& form) { form.SetVisible("Part", true); }

void ok_Click(FormAccess& form, MonthDataState& state, MonthWindowKind kind) {
  form.SetVisible("Part", false);
  dataval(form, state, kind);
}

// Restores the twelve months from the stored day counts. TPart_Change adds up the twelve boxes
// each time, so the totals in between mix old and restored months, and the call for December
// leaves the final one. Box 0 needs no text from here because TPart_Change writes it.
void reset_Click(FormAccess& form, MonthDataState& state) {
  for (Integer m = 1; m <= 12; ++m) {
    form.SetText(ControlId("TPart", m), std::to_string(state.MonthDays[static_cast<std::size_t>(m)]));
    TPart_Change(form, state, m);
  }
}

// Recomputes the twelve shares and the year from the boxes, whichever box changed. Box 0 is output
// only: text typed there is replaced by the sum. With March at 15.5 days its share is 0.5, the sum
// is 349.5 and the year's share about 0.958.
void TPart_Change(FormAccess& form, MonthDataState& state, Integer /*index*/) {
  Single sum = 0;
  for (Integer m = 1; m <= 12; ++m) {
    const std::size_t i = static_cast<std::size_t>(m);
    const Single days = static_cast<Single>(CDbl(NumValue(std::string_view(form.Text(ControlId("TPart", m))))));
    state.MonthPart[i] = days / static_cast<Single>(state.MonthDays[i]);
    sum = static_cast<Single>(sum + days);
  }
  form.SetText(ControlId("TPart", 0), CStr(sum));
  // A sum within 0.001 of 365 counts as the full year and gives exactly 1, so rounding in the
  // single-precision sum leaves no trace.
  state.MonthPart[0] = std::fabs(sum - 365.0F) <= 0.001F ? 1.0F : sum / static_cast<Single>(state.MonthDays[0]);
}

// Sends the screen window's events to their handlers by control name; names and events that are
// not listed do nothing.
void MonthDataEvent(FormAccess& form, MonthDataState& state, const std::string& name, int index,
                    const std::string& event) {
  const Integer item = static_cast<Integer>(index);
  if (event == "MouseUp") {
    // These two groups act on MouseUp and have no branch under Click, so one press refreshes the
    // table once.
    if (name == "Heat_type" || name == "Unit_Check") dataval(form, state, MonthWindowKind::Screen);
    return;
  }
  if (event == "Change") {
    if (name == "TPart") TPart_Change(form, state, item);
    return;
  }
  if (event != "Click") return;
  // An option fires for the item it leaves too; only the selected one acts.
  auto selected = [&] { return form.Value(ControlId(name, index)) != 0; };
  // The name is compared first, so the value is asked for only from the option groups. The IsEl
  // boxes skip the test on purpose of the value, as removing a tick changes the totals just as
  // setting one does.
  if (name == "DayPart_" && selected()) DayPart__Click(form, state, item);
  else if (name == "TableType_" && selected()) TableType__Click(form, state, item);
  else if (name == "Types_" && selected()) Types__Click(form, state, item);
  else if (name == "Sort_" && selected()) Sort__Click(form, state, item);
  else if (name == "Periody" && selected()) Periody_Click(form, state, MonthWindowKind::Screen, item);
  else if (name == "PartSet") PartSet_Click(form);
  else if (name == "ok") ok_Click(form, state, MonthWindowKind::Screen);
  else if (name == "reset") reset_Click(form, state);
  else if (name == "IsEl") dataval(form, state, MonthWindowKind::Screen);
}

void ScalePage(FormAccess& printForm, Long Size) {
  FormLayout& layout = LayoutOf(printForm);
  // The thirteen columns share the width to the right of 2100. A Size of 10000 gives 7900 / 13,
  // about 607.7, rounded to 608, so the last column ends at 2100 + 13 * 608 = 10004. The bands are
  // made 100 wider than Size, which covers that rounding.
  const Long w = CLng((static_cast<double>(Size) - 2100.0) / 13.0);
  Long x = 2100;
  for (int i = 0; i <= 12; ++i) {
    layout.SetLeft(ControlId("MyLabel", i), x);
    layout.SetWidth(ControlId("MyLabel", i), w);
    for (Integer r : kMonthTableRows) {
      layout.SetLeft(ControlId(MonthRowArray(r), i), x);
      layout.SetWidth(ControlId(MonthRowArray(r), i), w);
    }
    x += w;
  }
  for (const auto& [name, index] : std::array<std::pair<const char*, int>, 7>{
           {{"Shape1", 7}, {"Shape1", 8}, {"Shape1", 9}, {"Shape2", kNoIndex}, {"Shape3", 0}, {"Shape3", 1}, {"Shape4", kNoIndex}}})
    layout.SetWidth(ControlId(name, index), Size + 100);
}

// Fills the print form in a fixed order: fresh values, the cooling box, the first table, the page
// widths, and last the choices made on the screen. `start` is called here even when the table
// exists, because dataval does not refresh it for print.
void MonthDataPrint_Load(MapFormAccess& printForm, MonthDataState& state) {
  EnsureObjects(state);
  state.ShowValues->start();
  SetCoolingElBox(printForm);
  ResetWindowValues(state);
  dataval(printForm, state, MonthWindowKind::Print);
  ScalePage(printForm, 10000);
  // Restoring a choice clicks its option, which rebuilds the table.
  printForm.SetEventHandler([&printForm, &state](const std::string& name, int, const std::string& event) {
    // Calls dataval directly and not the screen's click handlers, so replaying the choices does
    // not write to MonthTableChoice while it is being read.
    if (event == "Click" && name != "Periody") dataval(printForm, state, MonthWindowKind::Print);
  });
  const std::array<std::pair<const char*, int>, 4> selectors = {{{"TableType_", 2}, {"DayPart_", 3}, {"Types_", 2}, {"Sort_", 3}}};
  // `selectors` must keep the order of MonthTableChoice, as one index serves both. The fifth
  // choice, the period, is not replayed. A stored number outside its group is skipped, and the
  // form keeps its first option.
  for (std::size_t i = 0; i < selectors.size(); ++i) {
    const Integer item = MonthTableChoice()[i];
    if (item >= 0 && item < selectors[i].second) printForm.SetValue(ControlId(selectors[i].first, item), -1);
  }
  // The handler holds references to the form and the state, so it is removed before they can go
  // out of use. It serves only the replay above.
  printForm.SetEventHandler(nullptr);
}

}  // namespace qn7
