#pragma once
// The project climate: the identity and header data of the climate file the project uses, the
// names by which the program shows and finds that file, the optional detailed outdoor
// temperatures per hour and per day for each building heaviness index (".stf" beside the
// climate file), the day/night temperature statistics of the last hourly climate year, and the
// table of standard climate sites (D).
//
// One program-wide instance, MyClimate(); loading a climate overwrites its fields, it is never
// replaced. The climate's frequency tables live in the program-wide climate tables, not here.
#include <memory>
#include <optional>
#include <string>

#include "runtime/types.h"
#include "runtime/variant.h"
#include "model/climate/sveby_loaded_test_year.h"
#include "model/climate/year_place.h"

namespace qn7 {

class SVEBY16_DataClass;
struct ClimateFilesOfLoad;

class ClimateClass {
 public:
  static constexpr int kMaxHour = 8800;
  static constexpr int kMaxDay = 370;
  static constexpr int kMaxHeavy = 50;

  ClimateClass();
  ~ClimateClass();
  ClimateClass& operator=(const ClimateClass&) = delete;
  // A copy of every field and of the detailed temperatures.
  std::unique_ptr<ClimateClass> Clone() const;

  Single Fuktkompensering = 0.0f;
  Single Latitude = 0.0f;
  Single Longitude = 0.0f;
  Single AverageTemperature = 0.0f;
  std::string mvarFileName = "Unset";
  std::string FilenameFull = "Unset";
  std::string Description = "Unset";
  std::string DescriptionSmall = "Unset";
  Single TypeCode = -1.0f;
  Single Altitude = -1.0f;
  Single Humidity = -1.0f;
  std::string mvarSiteName = "Unset";
  Single Station = -1.0f;
  // 0..5 the six built-in sites, otherwise the number that leads the climate file's name.
  Long SiteNr = -1;
  // The site whose climate file (not a test year of it) the climate in force was loaded from;
  // -1 for any other climate. A load of that site finds it loaded.
  Long SiteNrLoaded = -1;
  // The test-year site (its number and name in the standard-site table) the climate in force was
  // loaded from; 0 and empty for any other climate.
  Integer TestYearSite = 0;
  std::string TestYearSiteName;
  Long SiteNrOld = -1;
  Long WMO = -1;
  // Above 1000 the first and last year as two two-digit numbers (8788 = "87 - 88").
  Single Years = -1.0f;
  std::string Name = "Unset";
  Integer SiteArea = 0;
  Long NrOfRead = 0;
  // True once a detailed-temperature file has been read completely.
  bool DetaljedTemp = false;
  Integer DetaljedTempNr = 0;
  // Extremes and means over the day hours (Dag), night hours (Natt) and whole days (Dygn) of
  // the last hourly climate year read.
  Single MaxTempDag = 0.0f;
  Single MaxTempNatt = 0.0f;
  Single MaxTempDygn = 0.0f;
  Single MinTempDag = 0.0f;
  Single MinTempNatt = 0.0f;
  Single MinTempDygn = 0.0f;
  Single AverageTempDag = 0.0f;
  Single AverageTempNatt = 0.0f;
  Single AverageTempDygn = 0.0f;

  // The files a load of a site's climate file read, as they were then: a later load of the site
  // finds it loaded only while they are. None for any other climate.
  std::shared_ptr<const ClimateFilesOfLoad> FilesOfLoad;

  // The standard-site table of this climate object (built on first use). A table lent to side
  // cases (LendSiteTable) is the one object of all of them, read by their runs side by side: no
  // run writes it (a climate load writes the table of the climate it stages, made afresh, and
  // the windows write only the open project's), and the reference year, made on first use, is
  // made before it is lent.
  SVEBY16_DataClass& D();

  // Detailed temperatures; -999 while DetaljedTemp is false (reads). Day part 0..2, day
  // 0..370, heaviness -1..50 (-1 = the hour-of-day value). Error 9 outside.
  Single OutdoorTempDay(int DayPeriod, int Daynr, int heavyness) const;
  void OutdoorTempDay(int DayPeriod, int Daynr, int heavyness, Single value);

  // Fills the header fields for site number ClimateFileNr: -1 shows "Unset climatefile";
  // 0..5 the built-in sites (nothing read); any other number reads the header from the file
  // open for Binary as number 1. Always 0. A header that cannot be read whole raises its error
  // and leaves the fields as they were.
  Integer LoadFromFile(const Variant& ClimateFileNr);

  // The description a load of built-in site `site` (0..5) writes, in the language in force; empty
  // for any other site.
  static std::string BuiltInDescription(Long site);

  // Site number of a climate name: the leading digits of a ".CLM" name (leading blanks are
  // removed from strang), else the built-in site whose name it contains, else -1.
  Long CheckSiteNr(std::string& strang);
  // Display name of a site number; FileName, when given, is the climate file to use.
  std::string CheckFilenameId(const Variant& Sitenr_);
  std::string CheckFilenameId(const Variant& Sitenr_, const std::string& FileName);
  std::string CheckFilename(const Variant& Sitenr_);
  std::string CheckFilenameFull(const Variant& Sitenr_);

  // Reads the detailed-temperature file; nothing happens when it does not exist. A file too
  // long for the tables raises error 9 and leaves the tables as they were.
  void SetDetailedTemp(const std::string& FileName);

  // Takes `from`'s standard-site table as it stands, where it has one: a side run's copy then
  // lists no folder. A table `from` lends is shared, not copied (86 kB a case, made and freed);
  // any other is copied, its texts shared. (A plain copy makes the table again, as a climate
  // load does to see test years added since.)
  void TakeSiteTableOf(const ClimateClass& from);
  // Lends the table to the climates that take it from this one (TakeSiteTableOf), from now on:
  // the cases of a batch, made of one source that is never run. Its reference year is made here,
  // on the calling thread, so that none of the cases' runs makes it. Nothing without a table.
  void LendSiteTable();
  // Whether the table is one lent to or by another climate.
  bool SiteTableShared() const { return tables_.sitesShared; }

  // Whether a climate load would start from `o` as from this climate: every field but the count
  // of reads, the test year the standard-site table holds, and no detailed temperatures in
  // either (a load that reads them is not compared).
  bool SameStartOfLoad(const ClimateClass& o) const;
  bool HasDetailedTemperatures() const { return tables_.detail != nullptr; }
  // The bytes this object holds, its standard-site table and test year included.
  std::size_t Bytes() const;

 private:
  ClimateClass(const ClimateClass&);
  struct Detail;
  // Held apart so that the copy constructor copies the fields by themselves: a copy gets detailed
  // temperatures of its own, and builds the standard-site table (made from the shipped rows) again
  // on its first use, with the loaded test year's radiation corrections, which a project read
  // over a copy needs as much as the climate it keeps.
  struct Tables {
    Tables() = default;
    Tables(const Tables& other);
    Tables& operator=(const Tables&) = delete;
    ~Tables();
    std::unique_ptr<Detail> detail;
    std::shared_ptr<SVEBY16_DataClass> sites;
    // `sites` is lent (LendSiteTable) or borrowed, and read only.
    bool sitesShared = false;
    // The test year the original's table held, for the table this copy builds.
    std::optional<SvebyLoadedTestYear> loaded;
  };
  Tables tables_;
};

// The program-wide project climate.
ClimateClass& MyClimate();
void resetMyClimate();

// Where the sun of the climate in force stood: a standard site's hourly year was made at its own
// place (its file head's, else the site table's row), up to some 150 km from the reference station
// whose position the climate holds; any other climate's sun at the climate's position.
YearPlace SunPlaceOfTheClimate();

}  // namespace qn7
