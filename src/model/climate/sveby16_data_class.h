#pragma once
// The standard climate sites: 310 Swedish places with county, position, regulation climate zone
// and geographic adjustment factor of the primary-energy requirement, the test-year file of each
// site in each data set (generation) and the nearest of the eleven reference stations. Built
// from the rows of sveby16_site_rows.h when the object is created; the test-year files are looked
// up in the data-set folders at that moment.
//
// Site numbers run 1..NrOfSite; the reference stations are copied to -1..-NrOfRef. Every column
// is indexed -15..315; reads outside the bounds raise error 9.
//
// A site whose test year is missing from data set 0 stays in the table with an empty FileName
// and is reported once as unavailable (one message for all sites found missing at a time); the
// program goes on. CalcCorr of such a site loads nothing and says so.
#include <memory>
#include <optional>
#include <string>

#include "runtime/bounded_array.h"
#include "runtime/types.h"
#include "model/climate/sveby_loaded_test_year.h"
#include "model/climate/year_place.h"

namespace qn7 {

class SVEBY16_ClimateClass;

class SVEBY16_DataClass {
 public:
  static constexpr int kLow = -15;
  static constexpr int kHigh = 315;
  static constexpr int kMaxGeneration = 10;

  // Builds the table with the data-set folders under the program folder (popt().SROOTDIR, or the
  // current folder when that is not known): "<folder>/Climate/Sveby16/" and so on.
  SVEBY16_DataClass();
  // The same with the data-set folders under `baseFolder`.
  explicit SVEBY16_DataClass(const std::string& baseFolder);
  ~SVEBY16_DataClass();
  // The table as it stands, for a copy of the project climate: no folder is listed again, and the
  // hourly year is shared until either reads one of its own (CalcCorr).
  SVEBY16_DataClass(const SVEBY16_DataClass&);
  SVEBY16_DataClass& operator=(const SVEBY16_DataClass&) = delete;

  // ---- Public fields, in slot order --------------------------------------------------------
  Integer Generation = 0;                  // the data set CalcCorr uses
  std::shared_ptr<SVEBY16_ClimateClass> R;  // the shared hourly year, made on first use
  Integer NrOfSite = 0;
  Integer NrOfRef = 0;

  // ---- Operations, in slot order -----------------------------------------------------------
  // R, made empty first when there is none.
  SVEBY16_ClimateClass& SVEBYFIL();
  // Folder of data set i (0..10), ending in a separator.
  const std::string& Fileplace(int i) const;
  void Fileplace(int i, const std::string& value);
  // Generation -1 (a special site): ""; 0: the plain name; 1..6: the name with the data set's
  // label; any other: "ERROR in sweby 16 climate name!".
  std::string SiteName(int nr, int generation) const;
  // Test-year file (name only) of site nr in data set generation (0..10); "" when none.
  const std::string& FileName(int nr, int generation) const;
  Single RadCorrection(int RT) const;  // RT 1..2
  // The hours of the test year CalcCorr loaded, shared with the table's copies; none for a site
  // without a test year of its own and before a load.
  const SVEBY16_ClimateClass* TestYear() const { return testYear_.get(); }
  // The hours a plane's sun stands on: the test year the run's classes come from, else (a site
  // without one) the reference station's year.
  const SVEBY16_ClimateClass& YearOfTheRun();
  // Where the hours of YearOfTheRun were made: the place its file names, else, for a test year,
  // its site's; none when neither is known (the climate's own position then stands).
  std::optional<YearPlace> PlaceOfTheRun();
  Single NearPrimEnergyFaktorOrt(int nr) const;
  Single PrimEnergyFaktor(int nr) const;
  const std::string& Lan(int nr) const;
  Single BBR(int nr) const;
  Single Latitude(int nr) const;
  Single Longitud(int nr) const;
  const std::string& QN7_Name(int nr) const;
  Long QN7_NR(int nr) const;
  const std::string& SVEBY_Name(int nr) const;
  // Sum of the absolute differences of latitude and longitude between site SelSiteIndex and
  // reference station SelRefSite (stored at -SelRefSite); 1E+25 for site 0.
  Single GetDistance(int SelSiteIndex, int SelRefSite) const;
  Single GetDistanceFromLatAndLong(Single TestLatitud, Single TestLongitud, int SelSiteIndex) const;
  // Adds one row (nothing when NrOfFile < 1). Error 9 beyond site 315.
  void SetData(Integer NrOfFile, const std::string& Name, Single Latitud, Single Longitud, const std::string& Lan,
               Integer BBR, Single PrimEnergi, Integer RefFlag, const std::string& RefName_SVEBY,
               const std::string& RefName_QN7);
  static std::string RemoveSwedSign(const std::string& InStrang);
  // The site nearest to the point by the sum of the absolute differences; the lower number on a
  // tie.
  Integer SelSiteFromLatAndLong(Single TestLatitud, Single TestLongitud) const;
  // Loads the test year of site nr in data set Generation into the program-wide climate tables,
  // the nearest reference station's hourly year into R, and sets RadCorrection to the ratio of
  // the two years' radiation totals (1.0 where the reference total is 0, and for a data set
  // without test years, 0..4 excepted). False, with nothing changed, when the site's test year
  // is missing (reported once).
  bool CalcCorr(int nr);

  // What a test-year load leaves that the shipped rows do not give again: the data set and the
  // radiation corrections. A copy of the project climate carries it to the table it builds.
  SvebyLoadedTestYear Loaded() const { return {Generation, radCorrection_.at(1), radCorrection_.at(2)}; }
  void Restore(const SvebyLoadedTestYear& loaded);

  // The bytes the table holds, its test year's included (the reference station's year, which
  // every table shares, not).
  std::size_t Bytes() const;

  // ---- Further reads -----------------------------------------------------------------------
  Integer RefFlag(int nr) const;
  // True when site nr has a test-year file in data set generation (0..10).
  bool HasTestYear(int nr, int generation) const { return !FileName(nr, generation).empty(); }
  // Reports the sites without a test year in data set 0 not reported before (as a build does).
  void ReportMissingTestYears() const;

 private:
  void Build(const std::string& baseFolder);
  void FindTestYearFiles();
  void SetNearestFactorSites();
  void SetReferenceStations();

  // The table's texts (some 5,000), shared by the table's copies: a project's copy of the table
  // takes no text of its own. Written while the table is built, and by SetData after a copy of
  // its own (OwnTexts).
  struct Texts {
    FixedArray<std::string, kLow, kHigh> siteName;
    FixedArray<std::string, kLow, kHigh> lan;
    FixedArray<std::string, kLow, kHigh> qn7Name;
    FixedArray<std::string, kLow, kHigh> svebyName;
    FixedArray2<std::string, kLow, kHigh, 0, kMaxGeneration> fileName;
  };
  std::shared_ptr<Texts> texts_;
  Texts& OwnTexts();
  FixedArray<Single, kLow, kHigh> latitude_;
  FixedArray<Single, kLow, kHigh> longitud_;
  FixedArray<Integer, kLow, kHigh> bbr_;
  FixedArray<Single, kLow, kHigh> primEnergyFaktor_;
  FixedArray<Single, kLow, kHigh> nearPrimEnergyFaktorOrt_;
  FixedArray<Integer, kLow, kHigh> refFlag_;
  FixedArray<Integer, kLow, kHigh> sameLanFlag_;
  FixedArray<Long, kLow, kHigh> qn7Nr_;
  FixedArray<std::string, 0, kMaxGeneration> fileplace_;
  FixedArray<Single, 1, 2> radCorrection_;
  std::shared_ptr<const SVEBY16_ClimateClass> testYear_;
  int testYearSite_ = 0;
};

// Forgets which sites were reported as unavailable (part of the program-wide reset).
void ResetStandardSiteReports();

}  // namespace qn7
