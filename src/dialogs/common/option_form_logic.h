#pragma once
// The program settings window's logic: what its general page, its indoor-temperature diagram page
// and its unreachable panel show when it opens, what OK stores, and what every way of closing it
// writes. The window (gui) only moves these values between its controls and this record.
//
// Where the settings object and the program-wide values disagree (the memory curves, the power
// scale and its axis start, the symmetry option), the window shows the program-wide value and OK
// writes both, so that what the user sets is what the diagrams use and what the next opening shows.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/input/field_ranges.h"
#include "runtime/types.h"

namespace qn7 {

// The languages the page offers: every ".cod" file of the folder named up to its first ".", in
// order of name and at most as many as the page has options (a tenth is left out, not an error).
inline constexpr int kOptionLanguageSlots = 9;
std::vector<std::string> OptionLanguageNames(const std::filesystem::path& folder);

// The power-scale box after a change: a text that is no number becomes "0", then one below 1 or
// above 20000 becomes "40".
std::string EffskalaChecked(std::string_view text);

// The week days of a typed number, limited to 0..7; the holidays are the rest of the week.
struct WeekDaySplit {
  Single workDays = 5;
  Single holidays = 2;
};
WeekDaySplit WeekDaysOf(double typed);

struct OptionFormValues {
  // General page.
  bool SteadyShow = false;
  bool ExportVersion2 = false;
  bool OnlyClipboard = false;
  bool HvacMeny = false;
  std::string Vdag;
  std::string FreeSolar;
  std::string FreePerson;
  Integer SellectionOfStart = 0;
  bool AdvanceUser = false;
  bool TagLine = false;
  bool ShowNoClimateSystem = false;
  bool ShowBuildingNetNeed = false;
  bool Start_m_n_p = false;
  std::array<bool, 3> Memkurv{};
  bool ManualScale = false;
  std::string effskala;
  bool lines = false;
  bool OP_Raster = false;
  bool Timskala = false;
  bool Symetri = false;
  bool showmeny = false;
  bool showmaxandmin = false;
  // Indoor-temperature diagram page: Diag_m2(0..9) and the five curve colours.
  std::array<bool, 10> Diag_m2{};
  std::array<Long, 5> Colour{};
  // The panel no page shows.
  bool toolbar = false;
  bool Auto_calc = false;
  bool Auto_view = false;
  bool Check_change = false;
  bool color = false;
  std::string Klimat_dir;
  std::string Axelstart;
  // The language page's region choice: 0 the map, 1 the list of sites.
  Integer Region = 0;
};

// The number boxes' ranges: week days 0..7, the free-gain limits -100..100 °C (99: every
// temperature), the power scale 1..20000, the power axis start 0..100 %, the printed page's
// offsets and scale corrections -30..30 cm; the typical-values helper's flat counts 0..100000,
// presence shares 0..100 %, pipe dimensions 0..10000 (mm or m) and conductivities 0..1000 W/(m K).
enum class OptionField {
  WeekDays, FreeGainLimit, DiagramScale, PowerAxisStart, PageOffset, PageScale, FlatCount, SharePercent,
  PipeDimension, Conductivity
};
FieldCheck CheckOptionText(OptionField field, std::string_view text, const std::string& boxName);

// What the window shows when it opens.
OptionFormValues LoadOptionFormValues();

// OK's stores, in the window's order, from values whose number boxes passed their range check.
// The project's week days and free-gain limits mark the project changed when they change.
void StoreOptionFormValues(const OptionFormValues& values, Integer menuLanguageAtOpening);

// Every way of closing the window: the registry-kept settings (unless the registry is off) and
// the settings file in the user's settings folder, so that what the pages apply at once stays.
void WriteOptionFormSettings();

// The indoor-temperature diagram's curve colours live in line 3 of the settings' line colours.
inline constexpr int kIndoorDiagramColourLine = 3;

}  // namespace qn7
