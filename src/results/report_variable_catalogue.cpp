/*
 * Holds the fixed list of variables a report can use, and gives the group names and the names
 * shown in Swedish or English. The list is put together at compile time from a hand-written table
 * for groups 1 to 4 and a loop that makes the bar variables of group 5. Its names also serve as
 * keys: ReportVariableShownName looks them up, exactly as spelled, in a second table of display
 * names. Group names pass through the same lookup. A name changed in one table must therefore be
 * changed in the other as well.
 */
#include "results/report_variable_catalogue.h"

#include <cstddef>

#include "settings/form_translation.h"

namespace qn7 {

namespace {

using Entry = ReportVariableEntry;

// Sentence heads that several help texts share; each is followed directly by its tail.
#define QN7_HEAD_SOLAR "This is a numerical variable that tell the average solar factor for windows of the specified facade,"
// These heads are macros because the compiler joins only adjacent string literals; a constexpr
// view could not be glued to its tail this way. A head ends with a comma and no blank, so the tail
// has to start with a blank. This one serves entries 16 and 65, the windows in the facade and in
// the roof, and a change reaches both help texts.
#define QN7_HEAD_WINDOW_U "This is a numerical variable that tell the u-value of the window for the specified facade,"
// Shared by entries 17 and 66. The tail names the menu and the unit, so neither belongs in the
// head.
#define QN7_HEAD_GLASS "This is a numerical variable that tell the glass area of the specified window on facade construction,"
// Shared by entries 18 and 64, whose tails differ only in the menu they point to.
#define QN7_HEAD_PORT "This is a numerical variable that tell the port area of the specified facade construction,"
// The heads are needed only while kFixed is written out and are undefined straight after it. A new
// head needs its own #undef there, or the macro stays defined for the rest of the translation
// unit.
#define QN7_HEAD_PORT_U "This is a numerical variable that tell the U-value of the specified port on facade,"

// Entries 7 to 11, the date and ID1 to ID4, all refer to this text, so an edit shows up at five
// variables.
constexpr std::string_view kHelpDate =
    "This is a text variable that tell the simulation project date, it is set in the menu project id.";
// Shared by entries 51, 52 and 55 to 58. It is a list of field names and not a sentence, as are
// the help texts of several other building entries.
constexpr std::string_view kHelpBuilding =
    "Bv_Floor(3), Bv_Totalyta, Bv_VOLYM, Bv_Leaking, Bv_Leaking2, Lv_MaxStoreEffekt";
constexpr std::string_view kHelpHeatPrice =
    "This is a numerical variable that tell the energy cost per kWh of the heating";
constexpr std::string_view kHelpHeatIncrease =
    "This is a numerical variable that tell the energy cost increasing of the heating for actual building";
constexpr std::string_view kHelpHeatCost =
    "This is a numerical variable that tell the energy cost of the heating for actual building";

// Second-level numbers within group 1. They double as positions in kIndataGroups, so 3 leads to
// "Climate control"; renumbering here without moving the names there would file the variables
// under the wrong heading. Position 5, "Extra data", has no constant because no entry of the table
// uses it.
constexpr Integer kInfo = 1, kDesign = 2, kClimate = 3, kInternal = 4;

// Groups 1 to 4; the bar variables of group 5 follow from the loop in Build().
constexpr Entry kFixed[] = {
    // Group 1 "Indata", "Information": texts of the project identity.
    {1, 0, 0, 1, kInfo, "Commission number",
     "This is a text variable that tell the commission number, it is set in the menu project id."},
    {2, 0, 0, 1, kInfo, "Project",
     "This is a text variable that describe the project, it is set in the menu project id."},
    {3, 0, 0, 1, kInfo, "Customer",
     "This is a text variable that describe the name of the customer, it is set in the menu project id."},
    {4, 0, 0, 1, kInfo, "Customer reference",
     "This is a text variable that give the name of the customer reference, it is set in the menu project id."},
    {5, 0, 0, 1, kInfo, "Our reference",
     "This is a text variable that give the name of our reference, it is set in the menu project id."},
    {6, 0, 0, 1, kInfo, "Description",
     "This is a text variable that is used for a description of this simulation, it is set in the menu project "
     "id."},
    {7, 0, 0, 1, kInfo, "Date", kHelpDate},
    {8, 0, 0, 1, kInfo, "ID1", kHelpDate},
    {9, 0, 0, 1, kInfo, "ID2", kHelpDate},
    {10, 0, 0, 1, kInfo, "ID3", kHelpDate},
    {11, 0, 0, 1, kInfo, "ID4", kHelpDate},

    // "Design".
    {12, 4, 4, 1, kDesign, "Wall Facade Area",
     "This is a numerical variable that tell the area of the specified facade inkl. window area, it is set in the menu "
     "indata, konstruction, facades. The figures are set in m²"},
    {13, 105, 4, 1, kDesign, "Wall Facade Heavyness",
     "This is a numerical variable that tell the heavyness of the specified facade construction, it is set in the "
     "menu indata, konstruction, facades. The figures are set in a choise from light,medium,heavy"},
    {14, 7, 4, 1, kDesign, "Wall Facade U-Value",
     "This is a numerical variable that tell the u-value of the specified facade construction, it is set in the menu "
     "indata, konstruction, facades. The figures are set in W/°C,m²"},
    {15, 4, 4, 1, kDesign, "Window Window Area",
     "This is a numerical variable that tell the window area of the specified facade, it is set in the menu indata, "
     "konstruction, window. The figures are set in m²"},
    {16, 0, 4, 1, kDesign, "Window Solar factor",
     QN7_HEAD_SOLAR " it is set in the menu indata, konstruction, window. The figures are sortless"},
    {17, 7, 4, 1, kDesign, "Window U-Value",
     QN7_HEAD_WINDOW_U " it is set in the menu indata, konstruction, window. The figures are set in W/°C,m²"},
    {18, 2, 4, 1, kDesign, "Window Glassarea",
     QN7_HEAD_GLASS " it is set in the menu indata, konstruction, window. The figures are set in %"},
    {19, 4, 4, 1, kDesign, "Port area",
     QN7_HEAD_PORT " it is set in the menu indata, konstruction, port. The figures are set in m²"},
    {20, 7, 4, 1, kDesign, "Port U-value",
     QN7_HEAD_PORT_U " it is set in the menu indata, konstruction, port. The figures are set in W/°C,m²"},
    {50, 4, 1, 1, kDesign, "Area per floor", "Bv_Floor(0)"},
    {51, 0, 1, 1, kDesign, "Nr of Floors over ground", kHelpBuilding},
    {52, 4, 1, 1, kDesign, "Building total area", kHelpBuilding},
    {55, 5, 1, 1, kDesign, "Building volume", kHelpBuilding},
    {56, 0, 1, 1, kDesign, "Building leakage 1", kHelpBuilding},
    {57, 0, 1, 1, kDesign, "Building leakage 2", kHelpBuilding},
    {58, 0, 1, 1, kDesign, "Building indoor heavyness", kHelpBuilding},
    {60, 4, 1, 1, kDesign, "Roof area", "Bv_Roof(0)"},
    {61, 105, 1, 1, kDesign, "Heavyness of roof construction", "Bv_Roof(1)"},
    {62, 7, 1, 1, kDesign, "U-value of roof construction", "Bv_Roof(2)"},
    {63, 4, 1, 1, kDesign, "Roof window area",
     "This is a numerical variable that tell the window area of the specified facade, it is set in the menu indata, "
     "konstruction, roof. The figures are set in m²"},
    {64, 2, 1, 1, kDesign, "Roof window glaspart",
     QN7_HEAD_GLASS " it is set in the menu indata, konstruction, roof. The figures are set in %"},
    {65, 0, 1, 1, kDesign, "Roof window solarfactor",
     QN7_HEAD_SOLAR " it is set in the menu indata, konstruction, roof. The figures are sortless"},
    {66, 7, 1, 1, kDesign, "Roof window u-value",
     QN7_HEAD_WINDOW_U " it is set in the menu indata, konstruction, roof. The figures are set in W/°C,m²"},
    {67, 0, 1, 1, kDesign, "Roof window shade", "Bv_Roof(7)"},
    {70, 4, 1, 1, kDesign, "Base area", "Base area"},
    {71, 0, 1, 1, kDesign, "Base construction", "Base construction"},
    {72, 7, 1, 1, kDesign, "U-value of base construction", ""},
    {73, 6, 1, 1, kDesign, "Temp below base construction", ""},

    // "Climate control": inputs of the current user day.
    {22, 9, 2, 1, kClimate, "Max flow", ""},
    {23, 9, 2, 1, kClimate, "Hygien flow day time", ""},
    {24, 9, 2, 1, kClimate, "Hygien flow night time", ""},
    {25, 9, 2, 1, kClimate, "Min flow", ""},
    {26, 101, 1, 1, kClimate, "Night only low flow", "Bv_NightOnlyLowFlow(USERDAY_I)"},
    {27, 6, 1, 1, kClimate, "Supply air temp low", "Bv_SupplyAirTemp_low(USERDAY_I)"},
    {28, 6, 1, 1, kClimate, "Supply air temp high", "Bv_SupplyAirTemp_high(USERDAY_I)"},
    {29, 6, 1, 1, kClimate, "Min outdoor temp set point for flow temp control", "Bv_UteTempMin_inblås(USERDAY_I)"},
    {30, 6, 1, 1, kClimate, "Max outdoor temp set point for flow temp control", "Bv_UteTempMax_inblås(USERDAY_I)"},
    {31, 2, 1, 1, kClimate, "Heat recovery efficiency", "Bv_Verkningsgrad(USERDAY_I)"},
    {32, 101, 1, 1, kClimate, "User flow seleted", "Bl_UserFlowSel(USERDAY_I)"},
    {33, 101, 1, 1, kClimate, "Flow break point Day", "Bv_DFlowBreak(USERDAY_I, 1)"},
    {34, 101, 1, 1, kClimate, "Cool recovery function", "Bv_CoolRegen(USERDAY_I)"},
    {35, 101, 1, 1, kClimate, "Fan function", "Bv_Fantal(USERDAY_I)"},
    {36, 101, 1, 1, kClimate, "Frequency controled fan", "Bv_FreqContr(USERDAY_I)"},
    {37, 101, 1, 1, kClimate, "Fan operation nighttime", "Bv_NightFan(USERDAY_I)"},
    {38, 0, 1, 1, kClimate, "Yearly average cooling factor", "Bv_CoolFactor(USERDAY_I)"},
    {39, 101, 1, 1, kClimate, "Cooling machine present", "Bl_AC(USERDAY_I)"},
    {40, 101, 1, 1, kClimate, "Forced night cool", "Bl_ForcedNightCool(USERDAY_I)"},
    {41, 6, 1, 1, kClimate, "Forced night cool stop value", "Bv_ForcedNightCool_OFF(USERDAY_I)"},
    {42, 6, 1, 1, kClimate, "Free Cooling Temp", "Bv_FreeCoolTemp(USERDAY_I)"},
    {43, 6, 1, 1, kClimate, "Break point", "Pv_BrytPunkt(USERDAY_I)"},
    {44, 101, 1, 1, kClimate, "Free Cooling present", "Bl_FreeCool(USERDAY_I)"},
    {45, 101, 1, 1, kClimate, "Detalj Fan set", "Bl_DetaljFan(USERDAY_I).IsSet"},
    {46, 0, 1, 1, kClimate, "Detalj Fan nr", "Bl_DetaljFan(USERDAY_I).nr"},
    {47, 0, 1, 1, kClimate, "Detalj Fan text", "Bl_DetaljFan(USERDAY_I).Text"},
    {95, 6, 1, 1, kClimate, "Min indoor temp", ""},
    {96, 6, 1, 1, kClimate, "Setpoint indoor temp(cooling)", ""},
    {97, 6, 1, 1, kClimate, "Max indoor temp", ""},
    {98, 0, 1, 1, kClimate, "Type of system", ""},

    // "Internal heat": the names end with a blank.
    {74, 11, 3, 1, kInternal, "Light summer ", ""},
    {75, 11, 3, 1, kInternal, "Light winter ", ""},
    {76, 11, 3, 1, kInternal, "Light ", ""},
    {81, 11, 3, 1, kInternal, "Person summer ", ""},
    {82, 11, 3, 1, kInternal, "Person winter ", ""},
    {83, 11, 3, 1, kInternal, "Person ", ""},
    {88, 11, 3, 1, kInternal, "Aux.elec. summer ", ""},
    {89, 11, 3, 1, kInternal, "Aux.elec. winter ", ""},
    {90, 11, 3, 1, kInternal, "Aux.elec. ", ""},

    // Group 2 "Results": parts of the year result.
    {1001, 11, 3, 2, 1, "Radiator Heat", ""},
    {1002, 11, 3, 2, 1, "Supply air heat", ""},
    {1003, 11, 3, 2, 1, "Domestic and service hot water", ""},
    {1004, 11, 3, 2, 1, "Total Heat", ""},
    {1005, 11, 3, 2, 1, "Heat recovery", ""},
    {1006, 11, 3, 2, 1, "chiller.Hydronic Cooling", ""},
    {1007, 11, 3, 2, 1, "Air -chiller", ""},
    {1008, 11, 3, 2, 1, "Light", ""},
    {1009, 11, 3, 2, 1, "Equipments", ""},
    {1010, 11, 3, 2, 1, "Fans", ""},
    {1011, 11, 3, 2, 1, "Additional", ""},
    {1012, 11, 3, 2, 1, "Total electricity", ""},
    {1013, 11, 3, 2, 1, "Cooling , Hydronic", ""},
    {1014, 11, 3, 2, 1, "Cooling battery", ""},
    {1015, 11, 3, 2, 1, "Total cooling requirement", ""},
    {1016, 11, 3, 2, 1, "Cooling recovery", ""},
    {1017, 11, 3, 2, 1, "Net Heat requirement of the building", ""},
    {1018, 11, 3, 2, 1, "Net Cooling requirement of the building", ""},

    // Group 3 "Economy": the two economy cases and their comparison.
    {100, 14, 1, 3, 1, "Energy price heat", kHelpHeatPrice},
    {101, 2, 1, 3, 1, "Real alteration Heat", kHelpHeatIncrease},
    {102, 8, 1, 3, 1, "Cost Heat", kHelpHeatCost},
    {103, 14, 1, 3, 1, "Energy price Electrical",
     "This is a numerical variable that tell the energy cost per kWh of the electicity"},
    {104, 2, 1, 3, 1, "Real alteration Electrical",
     "This is a numerical variable that tell the energy cost of the electicity for actual building"},
    {105, 8, 1, 3, 1, "Cost Electrical",
     "This is a numerical variable that tell the energy cost increasing of the electicity for actual building"},
    {106, 14, 1, 3, 1, "Energy price Cooling", kHelpHeatPrice},
    {107, 2, 1, 3, 1, "Real alteration Cooling", kHelpHeatCost},
    {108, 8, 1, 3, 1, "Cost Cooling", kHelpHeatIncrease},
    {109, 8, 1, 3, 1, "Other mantinence",
     "This is a numerical variable that tell the energy cost per kWh of the cooling"},
    {110, 2, 1, 3, 1, "Real alteration Other mantinence",
     "This is a numerical variable that tell the energy cost of the cooling for actual building"},
    {111, 8, 1, 3, 1, "Cost Other mantinence",
     "This is a numerical variable that tell the energy cost increasing of the cooling for actual building"},
    {112, 2, 1, 3, 1, "Interest rate", ""},
    {113, 13, 1, 3, 1, "Calculated economical lifetime", ""},
    {114, 8, 1, 3, 1, "Total operation cost", ""},
    {115, 8, 1, 3, 1, "Precent value of operation cost", ""},
    {116, 8, 1, 3, 1, "Investment", ""},
    {117, 8, 1, 3, 1, "Total precent value", ""},
    {118, 8, 1, 3, 1, "Differance in operation cost", ""},
    {119, 8, 1, 3, 1, "Precent value of Differance in operation cost", ""},
    {120, 8, 1, 3, 1, "Differance in Investment", ""},
    {121, 8, 1, 3, 1, "Results", ""},
    {122, 13, 1, 3, 1, "Payback time", ""},
    {123, 14, 1, 3, 1, "Ref. Energy price heat", ""},
    {124, 8, 1, 3, 1, "Ref. Cost Heat", ""},
    {125, 2, 1, 3, 1, "Ref. Real alteration Heat", ""},
    {126, 14, 1, 3, 1, "Ref. Energy price Electrical", ""},
    {127, 2, 1, 3, 1, "Ref. Real alteration Electrical", ""},
    {128, 8, 1, 3, 1, "Ref. Cost Electrical", ""},
    {129, 14, 1, 3, 1, "Ref. Energy price Cooling", ""},
    {130, 2, 1, 3, 1, "Ref. Real alteration Cooling", ""},
    {131, 8, 1, 3, 1, "Ref. Cost Cooling", ""},
    {132, 14, 1, 3, 1, "Ref. Other mantinence", ""},
    {133, 2, 1, 3, 1, "Ref. Real alteration Other mantinence", ""},
    {134, 8, 1, 3, 1, "Ref. Cost Other mantinence", ""},
    {135, 2, 1, 3, 1, "Ref. nterest rate", ""},
    {136, 13, 1, 3, 1, "Ref. Calculated economical lifetime", ""},
    {137, 8, 1, 3, 1, "Ref. Total operation cost", ""},
    {138, 8, 1, 3, 1, "Ref. Precent value of operation cost", ""},
    {139, 8, 1, 3, 1, "Ref. Investment", ""},
    {140, 8, 1, 3, 1, "Ref. Total Precent value", ""},
    {141, 11, 1, 3, 1, "Differance in Heat Energy", ""},
    {142, 14, 1, 3, 1, "Differance in Heat Price", ""},
    {143, 2, 1, 3, 1, "Differance in Heat Alteration", ""},
    {144, 8, 1, 3, 1, "Differance in Heat Cost", ""},
    {145, 8, 1, 3, 1, "Differance in Heat NuValue", ""},
    {146, 11, 1, 3, 1, "Differance in Electrical Energy", ""},
    {147, 14, 1, 3, 1, "Differance in Electrical Price", ""},
    {148, 2, 1, 3, 1, "Differance in Electrical Alteration", ""},
    {149, 8, 1, 3, 1, "Differance in Electrical Cost", ""},
    {150, 8, 1, 3, 1, "Differance in Electrical NuValue", ""},
    {151, 11, 1, 3, 1, "Differance in Cooling Energy", ""},
    {152, 14, 1, 3, 1, "Differance in Cooling Price", ""},
    {153, 2, 1, 3, 1, "Differance in Cooling Alteration", ""},
    {154, 8, 1, 3, 1, "Differance in Cooling Cost", ""},
    {155, 8, 1, 3, 1, "Differance in Cooling NuValue", ""},
    {156, 11, 1, 3, 1, "Differance in Mantinence", ""},
    {157, 14, 1, 3, 1, "Differance in Mantinence Price", ""},
    {158, 2, 1, 3, 1, "Differance in Mantinence Alteration", ""},
    {159, 8, 1, 3, 1, "Differance in Mantinence Cost", ""},
    {160, 8, 1, 3, 1, "Differance in Mantinence NuValue", ""},
    {161, 2, 1, 3, 1, "Differance in Interest Rate", ""},
    {162, 13, 1, 3, 1, "Differance in LifeTime", ""},
    {163, 8, 1, 3, 1, "Differance in Investment", ""},
    {164, 8, 1, 3, 1, "Differance in OpCost", ""},

    // Group 4 "Functions".
    {1500, 0, 1, 4, 1, "Tobeset", "free text"},
};

#undef QN7_HEAD_SOLAR
#undef QN7_HEAD_WINDOW_U
#undef QN7_HEAD_GLASS
#undef QN7_HEAD_PORT
#undef QN7_HEAD_PORT_U

// Taken from the table itself, so adding or removing a row changes it without further work. The
// table has 162 rows: 78 in group 1, 18 in group 2, 65 in group 3 and 1 in group 4.
constexpr int kFixedCount = static_cast<int>(sizeof(kFixed) / sizeof(kFixed[0]));
// Ties the declared size of the catalogue to its contents. Twelve bars with eleven variables each
// would require 162 + 11 * 12 = 294. After adding a row the build stops here until
// kReportVariableCount is adjusted, so the array can neither overflow nor end in blank entries.
static_assert(kFixedCount + kBarVariablesPerBar * kCatalogueBars == kReportVariableCount);

// The bar variables: number 200 + 12 g + b for quantity g (0..10) of bar b.
constexpr std::string_view kBarNames[kBarVariablesPerBar] = {
    "Name",          "Heat",
    "Destr.Cool",    "Ciller",
    "Fan electrical", "Light electrical",
    "Aux electrical", "External electrical",
    "Other electrical (aux + External)", "Total electrical",
    "Cool"};

// Fills the array in two passes, first the fixed rows in the order they are written and then the
// bar variables, bar after bar. The order of the array is therefore the order of the tables and
// not that of the variable numbers: 73 is followed by 22, and the bar numbers from 201 on come
// after 1500.
constexpr std::array<Entry, kReportVariableCount> Build() {
  // The empty braces give each element a defined value, which a constant expression needs before
  // the elements are assigned one by one.
  std::array<Entry, kReportVariableCount> all{};
  int k = 0;
  for (const Entry& e : kFixed) all[k++] = e;
  // Bars count from 1, as in the variable numbers and in the second-level names. All variables of
  // one bar lie next to each other, although their numbers are 12 apart: bar 1 has 201, 213, 225
  // and so on up to 321.
  for (int bar = 1; bar <= kCatalogueBars; ++bar) {
    for (int g = 0; g < kBarVariablesPerBar; ++g) {
      // Quantity 0 is the bar's name, which is text. It gets other values in the second and third
      // fields than the figures, which carry the same pair, 11 and 3, as the rows of group 2.
      const bool name = g == 0;
      // Quantity 4 of bar 3 becomes 200 + 48 + 3 = 251. The step of 12 leaves room for twelve
      // bars: a bar 13 would get 213 for its name, the number that quantity 1 of bar 1 already
      // has. With twelve bars the numbers run from 201 to 332, clear of group 3, which ends at
      // 164, and of group 2, which starts at 1001. The casts are written out because braces do not
      // accept narrowing conversions.
      all[k++] = Entry{static_cast<Integer>(200 + 12 * g + bar), static_cast<Integer>(name ? 0 : 11),
                       static_cast<Integer>(name ? 1 : 3), 5, static_cast<Integer>(bar), kBarNames[g], ""};
    }
  }
  return all;
}

// Being constexpr, this makes the compiler run Build(), so the list exists before any code runs
// and does not depend on the order in which other globals are initialised. A write beyond the end
// of the array would be a compile error here.
constexpr std::array<Entry, kReportVariableCount> kCatalogue = Build();

// Indexed directly by the group number, which counts from 1, so position 0 is an empty filler.
// Position 6 is empty too but may be asked for. The names are also keys in kShownNames: "Multi
// Staplesdata" is translated there, and a changed spelling would lose its translation.
constexpr std::string_view kFirstLevelNames[7] = {"",          "Indata",           "Results", "Economy",
                                                  "Functions", "Multi Staplesdata", ""};
// Position 0 is a filler here as well. Positions 1 to 4 match the constants kInfo to kInternal.
constexpr std::string_view kIndataGroups[6] = {"",         "Information",   "Design",
                                               "Climate control", "Internal heat", "Extra data"};


// The names the lists show, by the catalogue's name: Swedish, and English where the catalogue's
// spelling is not the one to show (nullptr: the catalogue's own).
struct ShownVariableName {
  // Compared character for character, so capitals, misspellings and trailing blanks count. "Light
  // " with a blank is the internal heat of entry 76, while "Light" without it is entry 1008, and
  // each has its own row.
  std::string_view name;
  // Must be set in each row. Unlike the English name it is turned into a string without a check
  // for nullptr.
  const char* swedish;
  // With nullptr the key itself is shown, so "Roof area" needs no English text, while "Differance
  // in Heat Cost" gets one with the spelling to show.
  const char* english;
};
// Searched from the top, and the first match wins, so one row can serve several uses: "Results"
// names both group 2 and entry 121, and "Differance in Investment" both 120 and 163. Names
// starting with "Ref. " have no rows, because the prefix is taken off before the search. That is
// why "nterest rate" is a key of its own: it is what remains of entry 135. "Total precent value"
// and "Total Precent value" are likewise two keys, for entries 117 and 140.
constexpr ShownVariableName kShownNames[] = {
    {"Commission number", "Uppdragsnummer", nullptr},
    {"Project", "Projekt", nullptr},
    {"Customer", "Kund", nullptr},
    {"Customer reference", "Kundens referens", nullptr},
    {"Our reference", "Vår referens", nullptr},
    {"Description", "Beskrivning", nullptr},
    {"Date", "Datum", nullptr},
    {"Wall Facade Area", "Fasadens väggarea", "Wall facade area"},
    {"Wall Facade Heavyness", "Fasadens tyngd", "Wall facade heaviness"},
    {"Wall Facade U-Value", "Fasadens U-värde", "Wall facade U-value"},
    {"Window Window Area", "Fönsterarea", "Window area"},
    {"Window Solar factor", "Fönstrets solfaktor", "Window solar factor"},
    {"Window U-Value", "Fönstrets U-värde", "Window U-value"},
    {"Window Glassarea", "Fönstrets glasarea", "Window glass area"},
    {"Port area", "Portarea", nullptr},
    {"Port U-value", "Portens U-värde", nullptr},
    {"Area per floor", "Area per våning", nullptr},
    {"Nr of Floors over ground", "Antal våningar ovan mark", "Number of floors above ground"},
    {"Building total area", "Byggnadens totala area", nullptr},
    {"Building volume", "Byggnadens volym", nullptr},
    {"Building leakage 1", "Byggnadens läckage 1", nullptr},
    {"Building leakage 2", "Byggnadens läckage 2", nullptr},
    {"Building indoor heavyness", "Byggnadens inre tyngd", "Building indoor heaviness"},
    {"Roof area", "Takarea", nullptr},
    {"Heavyness of roof construction", "Takkonstruktionens tyngd", "Heaviness of roof construction"},
    {"U-value of roof construction", "Takkonstruktionens U-värde", nullptr},
    {"Roof window area", "Takfönsterarea", nullptr},
    {"Roof window glaspart", "Takfönstrets glasandel", "Roof window glass part"},
    {"Roof window solarfactor", "Takfönstrets solfaktor", "Roof window solar factor"},
    {"Roof window u-value", "Takfönstrets U-värde", "Roof window U-value"},
    {"Roof window shade", "Takfönstrets solskydd", nullptr},
    {"Base area", "Grundens area", nullptr},
    {"Base construction", "Grundkonstruktion", nullptr},
    {"U-value of base construction", "Grundkonstruktionens U-värde", nullptr},
    {"Temp below base construction", "Temperatur under grundkonstruktionen", "Temperature below base construction"},
    {"Max flow", "Största flöde", nullptr},
    {"Hygien flow day time", "Hygienflöde dagtid", "Hygienic flow day time"},
    {"Hygien flow night time", "Hygienflöde nattetid", "Hygienic flow night time"},
    {"Min flow", "Minsta flöde", nullptr},
    {"Night only low flow", "Endast lågt flöde nattetid", nullptr},
    {"Supply air temp low", "Låg tilluftstemperatur", nullptr},
    {"Supply air temp high", "Hög tilluftstemperatur", nullptr},
    {"Min outdoor temp set point for flow temp control", "Lägsta utetemperatur för styrning av tilluftstemperaturen", nullptr},
    {"Max outdoor temp set point for flow temp control", "Högsta utetemperatur för styrning av tilluftstemperaturen", nullptr},
    {"Heat recovery efficiency", "Värmeåtervinningens verkningsgrad", nullptr},
    {"User flow seleted", "Valt brukarflöde", "User flow selected"},
    {"Flow break point Day", "Flödets brytpunkt dagtid", "Flow break point day"},
    {"Cool recovery function", "Kylåtervinning", nullptr},
    {"Fan function", "Fläktfunktion", nullptr},
    {"Frequency controled fan", "Varvtalsstyrd fläkt", "Frequency-controlled fan"},
    {"Fan operation nighttime", "Fläktdrift nattetid", nullptr},
    {"Yearly average cooling factor", "Årsmedelvärde av köldfaktorn", nullptr},
    {"Cooling machine present", "Kylmaskin finns", nullptr},
    {"Forced night cool", "Forcerad nattkyla", nullptr},
    {"Forced night cool stop value", "Stoppvärde för forcerad nattkyla", nullptr},
    {"Free Cooling Temp", "Temperatur för frikyla", "Free cooling temperature"},
    {"Break point", "Brytpunkt", nullptr},
    {"Free Cooling present", "Frikyla finns", "Free cooling present"},
    {"Detalj Fan set", "Detaljerade fläktar", "Detailed fan set"},
    {"Detalj Fan nr", "Detaljerad fläkt nr", "Detailed fan no."},
    {"Detalj Fan text", "Detaljerad fläkts text", "Detailed fan text"},
    {"Min indoor temp", "Lägsta inomhustemperatur", nullptr},
    {"Setpoint indoor temp(cooling)", "Börvärde för inomhustemperatur (kyla)", "Set point indoor temp. (cooling)"},
    {"Max indoor temp", "Högsta inomhustemperatur", nullptr},
    {"Type of system", "Systemtyp", nullptr},
    {"Light summer ", "Belysning sommar ", nullptr},
    {"Light winter ", "Belysning vinter ", nullptr},
    {"Light ", "Belysning ", nullptr},
    {"Person summer ", "Personer sommar ", nullptr},
    {"Person winter ", "Personer vinter ", nullptr},
    {"Person ", "Personer ", nullptr},
    {"Aux.elec. summer ", "Övrig el sommar ", nullptr},
    {"Aux.elec. winter ", "Övrig el vinter ", nullptr},
    {"Aux.elec. ", "Övrig el ", nullptr},
    {"Radiator Heat", "Radiatorvärme", "Radiator heat"},
    {"Supply air heat", "Tilluftsvärme", nullptr},
    {"Domestic and service hot water", "Tappvarmvatten", nullptr},
    {"Total Heat", "Total värme", "Total heat"},
    {"Heat recovery", "Värmeåtervinning", nullptr},
    {"chiller.Hydronic Cooling", "Kylmaskin, vattenburen kyla", "Chiller, hydronic cooling"},
    {"Air -chiller", "Luftkylare", "Air chiller"},
    {"Light", "Belysning", nullptr},
    {"Equipments", "Apparater", "Equipment"},
    {"Fans", "Fläktar", nullptr},
    {"Additional", "Övrigt", nullptr},
    {"Total electricity", "Total el", nullptr},
    {"Cooling , Hydronic", "Kyla, vattenburen", "Cooling, hydronic"},
    {"Cooling battery", "Kylbatteri", "Cooling coil"},
    {"Total cooling requirement", "Totalt kylbehov", nullptr},
    {"Cooling recovery", "Återvunnen kyla", nullptr},
    {"Net Heat requirement of the building", "Byggnadens nettovärmebehov", "Net heat requirement of the building"},
    {"Net Cooling requirement of the building", "Byggnadens nettokylbehov", "Net cooling requirement of the building"},
    {"Energy price heat", "Energipris värme", nullptr},
    {"Real alteration Heat", "Real prisändring värme", "Real price change heat"},
    {"Cost Heat", "Kostnad värme", "Cost heat"},
    {"Energy price Electrical", "Energipris el", "Energy price electricity"},
    {"Real alteration Electrical", "Real prisändring el", "Real price change electricity"},
    {"Cost Electrical", "Kostnad el", "Cost electricity"},
    {"Energy price Cooling", "Energipris kyla", "Energy price cooling"},
    {"Real alteration Cooling", "Real prisändring kyla", "Real price change cooling"},
    {"Cost Cooling", "Kostnad kyla", "Cost cooling"},
    {"Other mantinence", "Övrigt underhåll", "Other maintenance"},
    {"Real alteration Other mantinence", "Real prisändring övrigt underhåll", "Real price change other maintenance"},
    {"Cost Other mantinence", "Kostnad övrigt underhåll", "Cost other maintenance"},
    {"Interest rate", "Kalkylränta", nullptr},
    {"nterest rate", "kalkylränta", "interest rate"},
    {"Calculated economical lifetime", "Ekonomisk livslängd", "Calculated economic lifetime"},
    {"Total operation cost", "Total driftkostnad", nullptr},
    {"Precent value of operation cost", "Nuvärde av driftkostnaden", "Present value of operation cost"},
    {"Investment", "Investering", nullptr},
    {"Total precent value", "Totalt nuvärde", "Total present value"},
    {"Total Precent value", "Totalt nuvärde", "Total present value"},
    {"Differance in operation cost", "Skillnad i driftkostnad", "Difference in operation cost"},
    {"Precent value of Differance in operation cost", "Nuvärde av skillnaden i driftkostnad", "Present value of difference in operation cost"},
    {"Differance in Investment", "Skillnad i investering", "Difference in investment"},
    {"Results", "Resultat", nullptr},
    {"Payback time", "Återbetalningstid", nullptr},
    {"Differance in Heat Energy", "Skillnad i värmeenergi", "Difference in heat energy"},
    {"Differance in Heat Price", "Skillnad i värmepris", "Difference in heat price"},
    {"Differance in Heat Alteration", "Skillnad i prisändring värme", "Difference in heat price change"},
    {"Differance in Heat Cost", "Skillnad i värmekostnad", "Difference in heat cost"},
    {"Differance in Heat NuValue", "Skillnad i nuvärde värme", "Difference in heat present value"},
    {"Differance in Electrical Energy", "Skillnad i elenergi", "Difference in electrical energy"},
    {"Differance in Electrical Price", "Skillnad i elpris", "Difference in electricity price"},
    {"Differance in Electrical Alteration", "Skillnad i prisändring el", "Difference in electricity price change"},
    {"Differance in Electrical Cost", "Skillnad i elkostnad", "Difference in electricity cost"},
    {"Differance in Electrical NuValue", "Skillnad i nuvärde el", "Difference in electricity present value"},
    {"Differance in Cooling Energy", "Skillnad i kylenergi", "Difference in cooling energy"},
    {"Differance in Cooling Price", "Skillnad i kylpris", "Difference in cooling price"},
    {"Differance in Cooling Alteration", "Skillnad i prisändring kyla", "Difference in cooling price change"},
    {"Differance in Cooling Cost", "Skillnad i kylkostnad", "Difference in cooling cost"},
    {"Differance in Cooling NuValue", "Skillnad i nuvärde kyla", "Difference in cooling present value"},
    {"Differance in Mantinence", "Skillnad i underhåll", "Difference in maintenance"},
    {"Differance in Mantinence Price", "Skillnad i underhållspris", "Difference in maintenance price"},
    {"Differance in Mantinence Alteration", "Skillnad i prisändring underhåll", "Difference in maintenance price change"},
    {"Differance in Mantinence Cost", "Skillnad i underhållskostnad", "Difference in maintenance cost"},
    {"Differance in Mantinence NuValue", "Skillnad i nuvärde underhåll", "Difference in maintenance present value"},
    {"Differance in Interest Rate", "Skillnad i kalkylränta", "Difference in interest rate"},
    {"Differance in LifeTime", "Skillnad i livslängd", "Difference in lifetime"},
    {"Differance in OpCost", "Skillnad i driftkostnad", "Difference in operation cost"},
    {"Indata", "Indata", "Input data"},
    {"Economy", "Ekonomi", nullptr},
    {"Functions", "Funktioner", nullptr},
    {"Multi Staplesdata", "Data för flera staplar", "Multi-bar data"},
    {"Information", "Information", nullptr},
    {"Design", "Utformning", nullptr},
    {"Climate control", "Klimathållning", nullptr},
    {"Internal heat", "Internvärme", nullptr},
    {"Extra data", "Extradata", nullptr},
    {"Name", "Namn", nullptr},
    {"Heat", "Värme", nullptr},
    {"Destr.Cool", "Bortkyld värme", "Heat cooled away"},
    {"Ciller", "Kylmaskin", "Chiller"},
    {"Fan electrical", "Fläktel", "Fan electricity"},
    {"Light electrical", "Belysningsel", "Lighting electricity"},
    {"Aux electrical", "Hjälpel", "Auxiliary electricity"},
    {"External electrical", "Extern el", "External electricity"},
    {"Other electrical (aux + External)", "Övrig el (hjälpel + extern)", "Other electricity (auxiliary + external)"},
    {"Total electrical", "Total el", "Total electricity"},
    {"Cool", "Kyla", "Cooling"},
};

}  // namespace

// Gives a reference to the one constant list, which callers may keep for as long as the program
// runs. A position in the list is not a variable number: position 0 holds number 1, but position
// 20 holds number 50. To find a variable, search for its number.
const std::array<ReportVariableEntry, kReportVariableCount>& ReportVariableCatalogue() { return kCatalogue; }

std::string_view FirstLevelGroupName(int group) {
  // The check keeps the index inside the table of seven names. A group outside 1 to 6 gives an
  // empty name, and so does group 6 itself, so an empty result alone does not tell an unknown
  // group from an unnamed one.
  return group >= 1 && group <= 6 ? kFirstLevelNames[group] : std::string_view{};
}

// Only groups 1 and 5 are divided further. The entries of groups 2, 3 and 4 all carry second-level
// number 1 although the count for these groups is 0, so a caller listing them has to take the
// entries straight from the group.
Integer SecondLevelGroupCount(int group) {
  switch (group) {
    case 1:
      // Counts "Extra data" too, which has a name but no entries in the catalogue. The number must
      // match the index limit in SecondLevelGroupName and the length of kIndataGroups without its
      // filler.
      return 5;
    case 5:
      return kCatalogueBars;
    default:
      return 0;
  }
}

// Gives the untranslated name; the text to show comes from passing it on to
// ReportVariableShownName. Indexes count from 1 up to SecondLevelGroupCount, and anything else
// gives an empty string.
std::string SecondLevelGroupName(int group, int index) {
  if (group == 1 && index >= 1 && index <= 5) return std::string(kIndataGroups[index]);
  // ReportVariableShownName recognises these names by the prefix "Staple nr " including its blank.
  // Changing the wording here alone would leave the bar headings untranslated.
  if (group == 5 && index >= 1 && index <= kCatalogueBars) return "Staple nr " + std::to_string(index);
  return {};
}

// Tries the two prefixes first and the table last. "Staple nr 3" becomes "Bar no. 3" or "Stapel nr
// 3", and "Ref. Cost Heat" becomes "Ref. Cost heat" or "Ref. Kostnad värme". The result is for
// display only and cannot be used to look up an entry again.
std::string ReportVariableShownName(std::string_view name) {
  // Asked anew on each call, so a change of language takes effect the next time the names are
  // fetched, with nothing stored to refresh.
  const bool english = IsEnglishLanguage();
  static constexpr std::string_view kBar = "Staple nr ", kReference = "Ref. ";
  // Taking a part from position 0 is also allowed when the name is shorter than the prefix; the
  // part is then just shorter and does not match. An empty name passes through both tests in this
  // way.
  if (name.substr(0, kBar.size()) == kBar)
    return (english ? "Bar no. " : "Stapel nr ") + std::string(name.substr(kBar.size()));
  // The rest of the name goes through the whole function again, so the reference case uses the
  // same table rows as the ordinary one. Each round removes five characters, so the recursion
  // ends. The prefix itself is the same in both languages.
  if (name.substr(0, kReference.size()) == kReference)
    return std::string(kReference) + ReportVariableShownName(name.substr(kReference.size()));
  // A plain search through the table for each name. If calls become frequent, the order of the
  // rows still has to decide between equal keys.
  for (const ShownVariableName& shown : kShownNames)
    if (shown.name == name) return english ? std::string(shown.english != nullptr ? shown.english : name) : shown.swedish;
  // A name without a row is shown as it stands in both languages, as happens with ID1 to ID4 and
  // "Tobeset". A newly added variable therefore appears under its catalogue name until it gets a
  // row in kShownNames.
  return std::string(name);
}

}  // namespace qn7
