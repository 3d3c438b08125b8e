#pragma once
// Synthetic hourly climate years made from monthly normals, and the files the program reads them
// from: the hourly test-year files (".csv": three header lines, then one ";"-separated line per
// hour with decimal commas) and their temperature-duration files (".sta"), plus the climate-file
// list. We have no measured test years to ship, so the program's standard-site climates are
// made here, deterministically, and every file says in its header that it is synthetic.
//
// The year: 365 days (February 28 days), hour h of a day is the clock hour h:00-h:59 local
// standard time (UTC+1). Per month the mean temperature equals the normal (to rounding) and the
// global radiation sum equals the normal (to rounding, where the sun's geometry allows it).
// Day-to-day weather is a seeded first-order autoregressive process; the daily temperature
// cycle follows the normal daily range and the day's cloudiness; the global radiation follows
// the sun's position and a daily clearness index and is split into direct and diffuse
// radiation on a horizontal surface by the hourly clearness (Erbs correlation); relative
// humidity comes from a daily dew point and the hourly temperature; wind from a plausible mean.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/climate/climate_normals.h"
#include "model/climate/solar_curve_unit.h"
#include "model/run/climate_tables.h"

namespace qn7 {

inline constexpr int kClimateYearHours = 8760;

// One synthetic year, hour i = 24 x (day of the year - 1) + hour, values exactly as written to
// the hourly file (temperature and wind in tenths, humidity whole percent, radiation in tenths).
struct SyntheticClimateYear {
  std::vector<float> temperature;    // degC
  std::vector<float> humidity;       // relative humidity, %
  std::vector<float> windSpeed;      // m/s
  std::vector<float> windDirection;  // degrees
  std::vector<float> direct;         // direct radiation on a horizontal surface, W/m2 (hour mean)
  std::vector<float> diffuse;        // diffuse radiation on a horizontal surface, W/m2

  float Global(int i) const { return direct[static_cast<std::size_t>(i)] + diffuse[static_cast<std::size_t>(i)]; }
};

// Calendar of the climate year.
int ClimateYearMonthDays(int month);     // 1..12
int ClimateYearMonthOfHour(int i);       // 1..12
// The sun's declination (radians) on day 0..364 of the year, by its Fourier series: the sun the
// years were made under, and that every plane's hour-by-hour sun takes.
double SunDeclinationOnDay(int day);
int ClimateYearDayOfHour(int i);         // 1..31

// Mean extraterrestrial radiation on a horizontal surface in each hour of the year, W/m2.
std::vector<double> ExtraterrestrialHourly(double latitude, double longitude);

// Which fields of the year to make. The sun on a plane and the temperature classes read the
// temperature and the radiation alone; the humidity and the wind take about half of the work. A
// year made without them has them empty, and every other field as the whole year has it.
enum class ClimateYearFields { kAll, kTemperatureAndRadiation };

SyntheticClimateYear GenerateClimateYear(const MonthlyNormals& normals, double latitude, double longitude,
                                         std::uint64_t seed, ClimateYearFields fields = ClimateYearFields::kAll);

// The first `count` standard normal numbers the weather of a year with this seed draws, in order:
// the seed's xoshiro256** stream (its state filled by splitmix64 from the seed), each number
// sqrt(-2 ln u1) cos(2 pi u2) of the next two uniform numbers (the top 53 bits, plus a half, over
// 2^53).
std::vector<double> ClimateYearWeatherNormals(std::uint64_t seed, int count);

// What the three header lines of an hourly file say (UTF-8; written as Windows-1252).
struct TestYearHeader {
  std::string siteName;
  double latitude = 0.0;
  double longitude = 0.0;
  std::string sources;  // which stations' normals, e.g. "Kiruna 62 %, Abisko 38 %"
  std::uint64_t seed = 0;
};

// The hourly file's bytes (Windows-1252, CR LF line ends).
std::string TestYearFileText(const SyntheticClimateYear& year, const TestYearHeader& header);
// The duration file's bytes: three blocks of 201 lines (classes -100..100, class = 2 x degC):
// hours of all day, of the day hours 8..17 and of the other hours; a line holds the temperature,
// then the hours of the year and of months 1..12, TAB-separated. CR LF line ends.
std::string DurationFileText(const SyntheticClimateYear& year);
// The same, followed by the sun's months of a site at latitude and longitude (degrees north and
// east): their marker line, then ten blocks of 201 lines, day part 1 (hours 8..17) then 2, each of the horizontal and the
// facades towards south, east, west and north; a line holds the temperature, then the class's
// hours' radiation on the surface in months 1..12, Wh/m2 (the beam by the sun's angle to the
// surface, the isotropic sky's half on a facade).
std::string DurationFileText(const SyntheticClimateYear& year, double latitude, double longitude);
// The month hours of the smoothed temperatures, which a duration file may carry last: their
// marker line, then eight blocks of 201 lines, day part 1 (hours 8..17) then 2, each of heaviness
// levels 2..5 as the classic climate file counts their year; a line holds the temperature, then
// the hours of the year and of months 1..12. CR LF line ends.
std::string SmoothedMonthsText(const SyntheticClimateYear& year);
// The same month hours as the climate tables hold them (Kv_SmoothedMonthHours).
std::array<MonthClassHoursTable, kSmoothedMonthBlocks> SmoothedMonthHoursOf(const SyntheticClimateYear& year);
// Hours of the year per month (0 = year) and class, as block 1 of the duration file counts them.
using ClimateClassHours = std::vector<std::array<int, 13>>;  // index class + 100
ClimateClassHours CountClassHours(const SyntheticClimateYear& year, int dayPart);  // 0 all, 1 day, 2 night

// ---- The classic climate file (".clm") of a reference station ------------------------------
//
// Binary, little-endian: the header (code strings of 16-bit codes, Singles, Integers), then the
// table part: two header Singles; hours per class -100..100 of the day hours 8..17 and of the
// other hours for the five building-heaviness levels (level 1 the hour's own temperature, levels
// 2..5 the temperature smoothed with the hourly decay factors the hourly reader uses, started
// from 0 degC); per heaviness row 0..40 the highest day, lowest day, highest night and lowest
// night temperature in tenths (rows 0, 10, .., 40 are levels 1..5, the rows between have time
// constants in between); the marker 1111; radiation curves of the ordinary-glass set; the marker
// 2222; the marker 20061 and the no-reflection set; the marker 20062, the protective-glass set
// and a closing 0.
//
// A radiation curve is the mean intensity over all hours of the day (in the curves' unit:
// W/m2 divided by kSolarCurveUnit) on a surface facing direction 0..4 (horizontal, south, east,
// west, north), direct or diffuse, against the outdoor temperature: a polynomial of degree 4
// (lower where that would turn negative) fitted by hour-weighted least squares to the hours'
// intensities at their class temperatures inside the range that leaves the coldest and warmest
// 0.5 % of the hours out, and the mean intensity of those hours below and above it. So the
// year's radiation on every surface comes back as the sum over the classes of hours times curve
// value times kSolarCurveUnit, in Wh/m2.
// Vertical surfaces get the direct radiation by the sun's angle and half the diffuse radiation
// (isotropic sky, ground reflection is added by the program); glass sets weight both by the
// glass's transmission at the angle of incidence relative to normal incidence.

struct ClassicClimateHeader {
  std::string name;         // UTF-8
  std::string description;  // UTF-8
  double latitude = 0.0;
  double longitude = 0.0;
  int station = 0;          // the number that leads the file name
};

// Transmission of the glass of curve set 1..3 at the angle of incidence, relative to normal
// incidence (cosine of the angle given); set 1 is no glass (1 at every angle).
double ClassicGlassTransmission(int set, double cosIncidence);

// The file's bytes for a year at the header's position.
std::string ClassicClimateFileBytes(const SyntheticClimateYear& year, const ClassicClimateHeader& header);

// The length of a table part that holds the curves of all three glass sets: the basic form's
// 4720 bytes (set 2 alone), then marker, set 1, marker, set 3 and a closing word.
inline constexpr long kClassicTablePartWithGlassSetsBytes = 4720 + 2 + 360 + 2 + 360 + 2;

// The table part alone with the curves of every glass set: an old site's ".klm" file.
std::string ClassicClimateTablePartBytes(const SyntheticClimateYear& year, const ClassicClimateHeader& header);

// The radiation curves of every glass set, as the table part of a classic climate file of the
// year holds them (Kv_SolarCoef's sets 1..3), for a year whose sun stood at latitude and
// longitude.
SolarCoefficients SolarCurvesOfYear(const SyntheticClimateYear& year, double latitude, double longitude);

// The classic climate file name of a reference station's hourly file name ("57401 Malmo.clm" for
// "Malmö 81-10 SvebySMHI.csv"), its station number and the station's name; empty, 0 and empty
// for any other file name.
std::string ClassicClimateFileNameOf(std::string_view hourlyFileName, int* station = nullptr,
                                     std::string* stationName = nullptr);

// ---- The shipped data set ------------------------------------------------------------------

struct SyntheticClimateSite {
  int number = 0;          // site number in the standard-site table
  std::string name;        // name shown in the file, UTF-8
  std::string fileName;    // file name in the data-set folder, with ".csv"
  double latitude = 0.0;
  double longitude = 0.0;
  std::uint64_t seed = 0;
};

// The data set the program ships: folder "Sveby16" of the climate folder.
inline constexpr std::string_view kSyntheticDataSetFolder = "Sveby16";
// Seeds of the shipped years: one weather sequence for all standard sites (so that neighbouring
// sites share their weather and differ by their normals), another for the reference stations'
// years. Chosen for typical extremes (for example about -16 degC in Stockholm, -32 in Kiruna).
inline constexpr std::uint64_t kSyntheticSiteSeed = 7;
inline constexpr std::uint64_t kSyntheticReferenceSeed = 19;

// Every standard site's test year (sites 1..310, under Sveby16TestYearFileName) and the eleven
// reference stations' years (under their reference file names), at the sites' positions.
std::vector<SyntheticClimateSite> StandardSiteClimateFiles();

// Writes `<climateFolder>/<dataSetFolder>/<fileName>` and its ".sta" for every site (a file
// name met twice is written once, for its first site), the classic climate file of every
// reference station's year beside them, and `<climateFolder>/ClimateFiles.qni`
// listing them. Folders are created; generated files of an earlier run ("... Sveby16.csv",
// "... SvebySMHI.csv" and their ".sta") that are not made again are removed. Returns the number
// of hourly files written; throws std::runtime_error naming the file when one cannot be written.
int WriteSyntheticClimateData(const std::filesystem::path& climateFolder, std::string_view dataSetFolder,
                              const std::vector<SyntheticClimateSite>& sites, int threads = 1);

// The climate-file list's bytes for these sites.
std::string ClimateFileListText(std::string_view dataSetFolder, const std::vector<SyntheticClimateSite>& sites);

// ---- The older site files -------------------------------------------------------------------

// A site of the older site lists: its climate file "<number> <name>.clm" and month statistics
// "<number> <name>.sta" lie in the climate folder itself.
struct OlderClimateSite {
  int number = 0;
  const char* name = "";  // UTF-8
  double latitude = 0.0;
  double longitude = 0.0;  // degrees east
};
const std::vector<OlderClimateSite>& OlderClimateSites();

// One of the six old built-in sites 0..5, whose ".klm" file (the table part alone) lies in the
// climate folder's "klm" folder.
struct KlmClimateSite {
  const char* fileName = "";
  const char* name = "";
  double latitude = 0.0;
  double longitude = 0.0;
};
const std::vector<KlmClimateSite>& KlmClimateSites();

// The temperature and radiation of the synthetic year the files of older site `number` or of old
// built-in site 0..5 were made from (its humidity and wind empty); none for any other number.
std::optional<SyntheticClimateYear> OlderSiteYear(long number);

// Writes the older sites' climate and statistics files into `climateFolder` and the old sites'
// ".klm" files and their month statistics (".sta") into its "klm" folder, from the same synthetic
// years as the test years (the standard sites' weather sequence at the sites' positions).
// Returns the number of years written; throws std::runtime_error naming a file that cannot be
// written.
int WriteOlderClimateFiles(const std::filesystem::path& climateFolder, int threads = 1);

}  // namespace qn7
