#pragma once
// The typical-values helper's tabs without widgets: the persons per flat of the five statistical
// sources and the person heat they give a dwelling, written into every room type; the standard
// user data for the lowest indoor temperature and the hot water.
#include <array>
#include <string>
#include <string_view>

namespace qn7 {

class ShemaGrupp;

// ---- Person heat from flats ---------------------------------------------------------------

inline constexpr int kFlatSources = 5;
inline constexpr int kFlatSizes = 7;
inline constexpr double kFlatPresenceHours = 14;
inline constexpr double kFlatHeatPerPersonW = 80;

const char* FlatSourceName(int source);
const char* FlatSizeName(int size);

// What the persons label of a flat size shows: the flats times the source's persons per flat with
// two decimals, "*" where the source gives no figure for that size.
std::string FlatPersonsText(int source, int size, double flats);

struct FlatPersonHeat {
  std::string total;       // persons, "0.00"
  std::string houseHeat;   // W, "0"
  std::string dayPerM2;    // W/m², "0.00"
  std::string nightPerM2;  // W/m², "0.00"
  bool askForFlats = false;  // no person heat: the message line asks for the flats
};
// From the seven persons labels (a "*" counts nothing), the day and night shares [%] and the
// floor area; a floor area of 0 shows 0.00 per m².
FlatPersonHeat FlatPersonHeatOf(const std::array<std::string, kFlatSizes>& persons, double daySharePct,
                                double nightSharePct, double floorArea);

// "Lägg in i byggnaden" with the window of internal loads closed: every room type and both user
// days get the person heat per m² of the day and night parts, or with personsPerZone the persons
// per zone (total × hours / 2400 per percent of share) and the heat per person; the coincidence
// of the person heat becomes 1.
struct FlatPersonLoad {
  bool personsPerZone = false;
  double totalPersons = 0;
  double presenceHours = kFlatPresenceHours;
  double heatPerPerson = kFlatHeatPerPersonW;
  double daySharePct = 0;
  double nightSharePct = 0;
  double dayPerM2 = 0;
  double nightPerM2 = 0;
};
// The persons present per percent of the presence share.
double FlatPersonsPerSharePercent(const FlatPersonLoad& load);
void ApplyFlatPersonLoad(const FlatPersonLoad& load);

// ---- Person heat per activity and room ----------------------------------------------------

// Button i (0..7) of a room type: user day 1 for 0..3, 2 for 4..7; day part and season (1, 1)
// day summer, (2, 1) night summer, (1, 2) day winter, (2, 2) night winter for i mod 4 = 0..3.
inline constexpr int kActivityButtons = 8;
struct ActivityButtons {
  std::array<bool, kActivityButtons> shown{};
  std::array<std::string, kActivityButtons> captions;
  bool rowLabels = false;
};
// Which buttons a room type offers: a period whose person load follows a schedule is entered by
// hand; winter buttons only where the user day differs over the year; holidays only with two user
// days. `schedules` may be absent (no schedule anywhere); `split` is (user day, kind 2, room) and
// `captionSplit` the project's flags, which name the summer buttons.
struct ActivityButtonState {
  bool twoUserDays = false;
  const ShemaGrupp* schedules = nullptr;
  std::array<bool, 2> split{};         // user day 1, 2
  std::array<bool, 2> captionSplit{};  // user day 1, 2
};
ActivityButtons ActivityButtonsFor(int room, const ActivityButtonState& state);

// The person heat of an activity for one room type: the heat per person (a range gives its mean)
// over the floor area per person, W/m², or with persons per zone that heat over the room type's
// floor area in persons. A floor area per person or a heat per person of 0 gives 0.
struct ActivityHeat {
  double value = 0;
  bool personsPerZone = false;
};
ActivityHeat ActivityHeatOf(const std::string& heatText, double areaPerPerson, bool personsPerZone, double floorArea,
                            double roomSharePct, double heatPerPerson);
std::string ActivityHeatText(const ActivityHeat& heat);
// The button's value into the project's person load of the room type.
void StoreActivityHeat(int button, int room, float value);

// ---- Window U-value and solar factor ------------------------------------------------------

inline constexpr int kDirtClasses = 6;
struct DirtClass {
  const char* name;  // Swedish
  int lossPercent;   // of the solar transmission
  const char* english;
};
const std::array<DirtClass, kDirtClasses>& DirtClasses();

// Row 0..3 the facades south, east, west, north, 4 the roof windows.
inline constexpr int kWindowTargetRows = 5;
// Puts a U-value (or a solar factor) where the user confirms it: into the open window or roof
// dialog's box of that facade, else into the project, and while the construction summary is open
// also into its pending set, which its OK copies over the project.
void StoreSetIndataWindowValue(int row, bool uValue, float value);
// The solar factor less the dirt's loss in percent.
float DirtySolarFactor(float factor, double lossPercent);

// ---- Standard user data -------------------------------------------------------------------

inline constexpr int kNormRows = 4;
struct NormRow {
  const char* caption;  // Swedish
  const char* value;
  const char* unit;
  const char* english;
};
// The one source's rows: the lowest indoor temperature, the hot water, the saving of metering it
// flat by flat and the share of its heat that warms the building.
const std::array<NormRow, kNormRows>& NormRows();
const char* NormSourceName();

// Tab "Innetemperatur": with the row ticked the lowest allowed indoor temperature of both user days
// and day parts becomes 21 °C.
void ApplyNormIndoorTemperature(bool ticked);
// Tab "Varmvatten": the hot water's energy becomes 25 kWh/m² when row 1 is ticked, and is reduced
// by the metering saving of 20 % when row 2 is; row 3 feeds nothing.
void ApplyNormHotWater(bool waterTicked, bool meteringTicked);

}  // namespace qn7
