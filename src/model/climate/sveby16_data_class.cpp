/*
 * Builds a table of climate sites from fixed rows and, for a chosen site, loads its test year and
 * scales its radiation against a reference station. Build fills the table once: site rows at
 * indexes 1..NrOfSite, reference stations copied to -1..-NrOfRef, then each site linked to a
 * nearby factor site, its files and its nearest station. CalcCorr later reads the hourly files and
 * leaves the two correction factors and the year that YearOfTheRun and PlaceOfTheRun answer from.
 * Copies of the table share texts and years until one of them needs to change its own.
 */
#include "model/climate/sveby16_data_class.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <vector>

#include "runtime/convert.h"
#include "runtime/file_lookup.h"
#include "runtime/file_system.h"  // CurDir
#include "runtime/file_thread_rule.h"
#include "runtime/runtime_error.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_climate_class.h"
#include "model/run/climate_tables.h"
#include "model/climate/sveby16_site_rows.h"
#include "model/program_libraries.h"
#include "platform/message_box.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Indexed by generation, in step with kGenerationLabel: generation 3 reads from "Climate/Sveby18/"
// and is labelled " SVEBY 2018". Each entry ends in "/", so a file name can be appended to it
// directly.
constexpr const char* kDataSetFolders[] = {"Climate/Sveby16/", "Climate/Sveby15/", "Climate/Sveby162/",
                                           "Climate/Sveby18/", "Climate/Sveby19/"};
constexpr int kFolderCount = 5;
// Labels run to 6 while folders stop at 4, so generations 5 and 6 can be named by SiteName, but
// CalcCorr treats them as having no test year.
constexpr const char* kGenerationLabel[] = {"", " SVEBY TESTÅR 2015", " SVEBY TESTÅR 2016", " SVEBY 2018",
                                            " SVEBY 2019", " SVEBY 2020", " SVEBY 2021"};
constexpr int kLastLabelled = 6;
// Larger than any distance in degrees: the start value of a search for the smallest, and the
// answer of GetDistance for site 0.
constexpr Single kFar = 1E+25f;
// At most this many site lines in one message; the rest are counted.
constexpr std::size_t kListedInMessage = 12;

// Sites already reported as having no test year: the data-set folder and the folded name.
std::set<std::string>& ReportedSites() { return CurrentLibraries().reportedStandardSites; }

std::string MissingText(const std::string& folded) { return "Site " + folded + " do not have any file!"; }

// Reports the sites not reported before, all in one message.
void ReportMissing(const std::string& folder, const std::vector<std::string>& folded) {
  std::vector<std::string> fresh;
  // insert().second is true only for a key not yet in the set, so this both tests and marks the
  // site. The folder is part of the key: a site missing in two data sets is reported once for
  // each.
  for (const std::string& n : folded)
    if (ReportedSites().insert(folder + "|" + n).second) fresh.push_back(n);
  if (fresh.empty()) return;
  std::string text;
  for (std::size_t i = 0; i < fresh.size() && i < kListedInMessage; ++i) {
    if (!text.empty()) text += "\r\n";
    text += MissingText(fresh[i]);
  }
  // The number is the count of all fresh sites, not of those left out: 20 fresh sites give 12
  // lines and then "... (20)".
  if (fresh.size() > kListedInMessage)
    text += "\r\n... (" + std::to_string(fresh.size()) + ")";
  MsgBox(text, vbOKOnly);
}

// Puts exactly one separator between the parts when base has at most one at its end; an empty base
// gives a path relative to the current directory.
std::string JoinFolder(const std::string& base, const char* sub) {
  if (base.empty()) return sub;
  const char last = base.back();
  return (last == '/' || last == '\\') ? base + sub : base + "/" + sub;
}

// The configured root folder, or the current directory at the time of the call when none is set.
std::string ProgramFolder() {
  const std::string& root = popt().SROOTDIR;
  return root.empty() ? CurDir() : root;
}

// The ".csv" files of a folder in the order a directory search lists them (by name without
// regard to case, hidden files left out). Listed here rather than through Dir, so that building
// a table never disturbs a directory search under way in the code that builds it.
std::vector<std::string> CsvFilesOf(const std::string& folder) {
  std::vector<std::string> names;
  if (folder.empty()) return names;
  RequireFileAccess("A climate folder listed");
  std::error_code ec;
  const std::filesystem::path dir = ResolvePathNoCase(ToNativePath(folder));
  std::filesystem::directory_iterator it(dir, ec);
  // A folder that does not exist or cannot be opened counts as empty, so a data set that is not
  // installed just gives no matches.
  if (ec) return names;
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    // A separate error code, so that an entry whose type cannot be read is skipped without ending
    // the listing.
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc)) continue;
    // u8string gives the name as UTF-8 whatever the platform's own path encoding; the bytes are
    // copied unchanged into the std::string.
    const std::u8string u8 = it->path().filename().u8string();
    std::string name(u8.begin(), u8.end());
    if (name.empty() || name.front() == '.' || !MatchesPatternNoCase(name, "*.csv")) continue;
    names.push_back(std::move(name));
  }
  // directory_iterator promises no order, and the search for test years takes the first match, so
  // without the sort the chosen file could differ between machines.
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return CompareNamesNoCase(a, b) < 0; });
  return names;
}

}  // namespace

void ResetStandardSiteReports() { ReportedSites().clear(); }

SVEBY16_DataClass::SVEBY16_DataClass() { Build(ProgramFolder()); }

SVEBY16_DataClass::SVEBY16_DataClass(const std::string& baseFolder) { Build(baseFolder); }

SVEBY16_DataClass::~SVEBY16_DataClass() = default;

// Copies share the texts, the reference year and the test year through their pointers; OwnTexts
// and CalcCorr make separate ones before changing what is shared.
SVEBY16_DataClass::SVEBY16_DataClass(const SVEBY16_DataClass&) = default;

// The order of the steps matters: the nearest-factor search needs all rows, the file search
// creates the negative station rows that SetReferenceStations measures against, and the report
// needs the file names found. The corrections start at 1, which leaves radiation unscaled until
// CalcCorr or Restore sets them.
void SVEBY16_DataClass::Build(const std::string& baseFolder) {
  texts_ = std::make_shared<Texts>();
  for (int g = 0; g < kFolderCount; ++g) fileplace_.at(g) = JoinFolder(baseFolder, kDataSetFolders[g]);
  radCorrection_.at(1) = 1.0f;
  radCorrection_.at(2) = 1.0f;
  NrOfSite = 0;
  for (const Sveby16SiteRow& row : Sveby16SiteRows()) {
    SetData(row.NrOfFile, row.Name, row.Latitud, row.Longitud, row.Lan, row.BBR, row.PrimEnergi, row.RefFlag,
            row.RefName_SVEBY, row.RefName_QN7);
  }
  SetNearestFactorSites();
  FindTestYearFiles();
  SetReferenceStations();
  ReportMissingTestYears();
}

// Copy on write: when another table holds the same texts, this one takes its own copy before
// handing out a reference that can be written to.
SVEBY16_DataClass::Texts& SVEBY16_DataClass::OwnTexts() {
  if (texts_.use_count() > 1) texts_ = std::make_shared<Texts>(*texts_);
  return *texts_;
}

// Appends one row at NrOfSite + 1. A row with NrOfFile below 1 is dropped without using an index,
// so the site numbers stay consecutive.
void SVEBY16_DataClass::SetData(Integer NrOfFile, const std::string& Name, Single Latitud, Single Longitud,
                                const std::string& Lan, Integer BBR, Single PrimEnergi, Integer RefFlag,
                                const std::string& RefName_SVEBY, const std::string& RefName_QN7) {
  if (NrOfFile < 1) return;
  const int i = NrOfSite + 1;
  if (i > kHigh) Raise(Err::SubscriptOutOfRange);
  Texts& texts = OwnTexts();
  NrOfSite = static_cast<Integer>(i);
  texts.siteName.at(i) = Name;
  latitude_.at(i) = Latitud;
  longitud_.at(i) = Longitud;
  texts.lan.at(i) = Lan;
  bbr_.at(i) = BBR;
  primEnergyFaktor_.at(i) = PrimEnergi;
  // 0 means that no substitute site is recorded; SetNearestFactorSites may replace it.
  nearPrimEnergyFaktorOrt_.at(i) = 0.0f;
  if (RefFlag != 1) return;
  refFlag_.at(i) = 1;
  texts.qn7Name.at(i) = RefName_QN7;
  texts.svebyName.at(i) = RefName_SVEBY;
  // The station number is the text before the first blank: "1234 Town" gives 1234. Without a
  // blank, find returns npos and substr keeps the whole name. A result of 0 is reported, but the
  // row stays in the table.
  const std::size_t blank = RefName_QN7.find(' ');
  qn7Nr_.at(i) = CLng(Val(RefName_QN7.substr(0, blank)));
  if (qn7Nr_.at(i) == 0) MsgBox(" Not correct filenr for file " + RefName_QN7, vbOKOnly);
}

// For a site whose factor is 999 (not given), stores the index of the nearest site that has one;
// its own factor stays 999. Sites with the same lan text are preferred: if there is at least one,
// a nearer site elsewhere is ignored. The index is kept as a Single, and 0 remains if no site has
// a factor.
void SVEBY16_DataClass::SetNearestFactorSites() {
  constexpr Single kNotGiven = 999.0f;
  for (int i = 1; i <= NrOfSite; ++i) {
    if (primEnergyFaktor_.at(i) != kNotGiven) continue;
    bool anyInCounty = false;
    for (int j = 1; j <= NrOfSite; ++j) {
      const bool candidate = j != i && texts_->lan.at(j) == texts_->lan.at(i) && primEnergyFaktor_.at(j) < kNotGiven;
      // Working marks for the current site i only; the next site without a factor overwrites them.
      sameLanFlag_.at(j) = candidate ? 1 : 0;
      anyInCounty = anyInCounty || candidate;
    }
    Single best = kFar;
    int chosen = 0;
    for (int j = 1; j <= NrOfSite; ++j) {
      if (j == i || !(primEnergyFaktor_.at(j) < kNotGiven)) continue;
      if (anyInCounty && sameLanFlag_.at(j) != 1) continue;
      const double dLat = static_cast<double>(latitude_.at(i)) - static_cast<double>(latitude_.at(j));
      const double dLon = static_cast<double>(longitud_.at(i)) - static_cast<double>(longitud_.at(j));
      // Straight-line distance in degrees, with no allowance for longitude degrees being shorter
      // in the north: differences of 0.3 and 0.4 give 0.5. On a tie the lower index wins, because
      // only a smaller d replaces best.
      const Single d = static_cast<Single>(std::sqrt(dLat * dLat + dLon * dLon));
      if (d < best) {
        best = d;
        chosen = j;
      }
    }
    nearPrimEnergyFaktorOrt_.at(i) = static_cast<Single>(chosen);
  }
}

// Fills fileName for each site and folder, empty where nothing matches, and copies the flagged
// sites to the negative indexes. Each folder is listed once, before the loop over sites.
void SVEBY16_DataClass::FindTestYearFiles() {
  NrOfRef = 0;
  // Every site's patterns go through every folder's names: the names are folded for the match once.
  std::vector<std::string> listing[kFolderCount];
  std::vector<std::u32string> foldedListing[kFolderCount];
  for (int g = 0; g < kFolderCount; ++g) {
    listing[g] = CsvFilesOf(fileplace_.at(g));
    for (const std::string& name : listing[g]) foldedListing[g].push_back(FoldedForMatch(name));
  }

  // The first match of a pattern; a first match holding "81-10" is the station's reference file,
  // which lies in the same folder, and the next match is taken instead.
  auto firstMatch = [&](int g, const std::string& pattern) {
    const std::u32string folded = FoldedForMatch(pattern);
    bool skipped = false;
    for (std::size_t k = 0; k < listing[g].size(); ++k) {
      const std::string& name = listing[g][k];
      if (!MatchesFoldedPattern(foldedListing[g][k], folded)) continue;
      // Only the first such name is passed over; a later match is returned even if it also holds
      // "81-10". When the reference file is the only match, the result is empty.
      if (!skipped && name.find("81-10") != std::string::npos) {
        skipped = true;
        continue;
      }
      return name;
    }
    return std::string();
  };

  std::vector<std::string> folded(static_cast<std::size_t>(NrOfSite) + 1);
  for (int i = 1; i <= NrOfSite; ++i) folded[static_cast<std::size_t>(i)] = RemoveSwedSign(texts_->siteName.at(i));

  for (int i = 1; i <= NrOfSite; ++i) {
    const std::string& own = folded[static_cast<std::size_t>(i)];
    // Places whose names fold alike (Habo, Håbo) look under their own letters first, so that
    // each can have a test year of its own.
    bool shared = false;
    // Rows with the very same name do not count as shared; they search with the same pattern and
    // get the same file.
    for (int j = 1; j <= NrOfSite && !shared; ++j)
      shared = j != i && folded[static_cast<std::size_t>(j)] == own && texts_->siteName.at(j) != texts_->siteName.at(i);
    const std::string ownLetters = RemoveBlanks(texts_->siteName.at(i)) + "*.csv";
    const std::string pattern = own + "*.csv";
    for (int g = 0; g < kFolderCount; ++g) {
      std::string found = shared ? firstMatch(g, ownLetters) : std::string();
      // The folded name is the fallback for a shared name as well, so two such places can still
      // end up with one file if only one exists.
      if (found.empty()) found = firstMatch(g, pattern);
      texts_->fileName.at(i, g) = found;
    }
    if (refFlag_.at(i) == 1) {
      // The negative side of the tables has -kLow places; one more station would fall outside
      // them.
      if (NrOfRef + 1 > -kLow) Raise(Err::SubscriptOutOfRange);
      ++NrOfRef;
      const int r = -NrOfRef;
      texts_->siteName.at(r) = texts_->siteName.at(i);
      latitude_.at(r) = latitude_.at(i);
      longitud_.at(r) = longitud_.at(i);
      texts_->qn7Name.at(r) = texts_->qn7Name.at(i);
      texts_->svebyName.at(r) = texts_->svebyName.at(i);
      qn7Nr_.at(r) = qn7Nr_.at(i);
    }
  }
}

// Gives each site the names and number of its nearest station, flagged sites included. Reading
// from the negative copies is what makes this possible in one pass, since the positive rows are
// overwritten as it goes. A tie goes to the station with the lower number, and without stations
// the rows are left alone.
void SVEBY16_DataClass::SetReferenceStations() {
  for (int i = 1; i <= NrOfSite; ++i) {
    if (NrOfRef < 1) break;
    int best = 1;
    Single bestDistance = GetDistance(i, 1);
    for (int r = 2; r <= NrOfRef; ++r) {
      const Single d = GetDistance(i, r);
      if (d < bestDistance) {
        bestDistance = d;
        best = r;
      }
    }
    texts_->qn7Name.at(i) = texts_->qn7Name.at(-best);
    texts_->svebyName.at(i) = texts_->svebyName.at(-best);
    qn7Nr_.at(i) = qn7Nr_.at(-best);
  }
}

// Checks data set 0 only; a gap in another one is reported by CalcCorr when that generation is
// chosen.
void SVEBY16_DataClass::ReportMissingTestYears() const {
  std::vector<std::string> missing;
  for (int i = 1; i <= NrOfSite; ++i)
    if (texts_->fileName.at(i, 0).empty()) missing.push_back(RemoveSwedSign(texts_->siteName.at(i)));
  ReportMissing(fileplace_.at(0), missing);
}

// Creates the reference year on first use, so before a read it is an object with HumSet 0 and no
// place.
SVEBY16_ClimateClass& SVEBY16_DataClass::SVEBYFIL() {
  if (!R) R = std::make_shared<SVEBY16_ClimateClass>();
  return *R;
}

const std::string& SVEBY16_DataClass::Fileplace(int i) const { return fileplace_.at(i); }

// Changes the folder only. The file names found by Build stay, and CalcCorr joins them to the new
// folder, which must therefore end in a separator.
void SVEBY16_DataClass::Fileplace(int i, const std::string& value) { fileplace_.at(i) = value; }

std::string SVEBY16_DataClass::SiteName(int nr, int generation) const {
  // The special sites (generation -1) have no name in the table.
  if (generation == -1) return {};
  if (generation < 0 || generation > kLastLabelled) return "ERROR in sweby 16 climate name!";
  return texts_->siteName.at(nr) + kGenerationLabel[generation];
}

const std::string& SVEBY16_DataClass::FileName(int nr, int generation) const { return texts_->fileName.at(nr, generation); }

Single SVEBY16_DataClass::RadCorrection(int RT) const { return radCorrection_.at(RT); }

// The site's own test year after a CalcCorr that loaded one, otherwise the reference station's
// year.
const SVEBY16_ClimateClass& SVEBY16_DataClass::YearOfTheRun() {
  if (testYear_) return *testYear_;
  return SVEBYFIL();
}

std::size_t SVEBY16_DataClass::Bytes() const {
  std::size_t bytes = sizeof(*this) + (testYear_ ? testYear_->Bytes() : 0);
  const auto heap = [&](const std::string* from, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
      if (from[i].capacity() > std::string().capacity()) bytes += from[i].capacity() + 1;
  };
  for (const auto* column : {&texts_->siteName, &texts_->lan, &texts_->qn7Name, &texts_->svebyName}) heap(column->data(), column->size());
  heap(texts_->fileName.data(), texts_->fileName.size());
  heap(fileplace_.data(), fileplace_.size());
  return bytes;
}

// The place named in the year's file comes first; the table's coordinates stand in only for a test
// year, because a reference year belongs to the station and not to the selected site.
std::optional<YearPlace> SVEBY16_DataClass::PlaceOfTheRun() {
  if (const std::optional<YearPlace>& place = YearOfTheRun().Place()) return place;
  if (testYear_) return YearPlace{latitude_.at(testYearSite_), longitud_.at(testYearSite_)};
  return std::nullopt;
}

// Sets the generation and the factors without reading a file; the years held by this object stay
// as they are.
void SVEBY16_DataClass::Restore(const SvebyLoadedTestYear& loaded) {
  Generation = loaded.generation;
  radCorrection_.at(1) = loaded.direct;
  radCorrection_.at(2) = loaded.diffuse;
}

Single SVEBY16_DataClass::NearPrimEnergyFaktorOrt(int nr) const { return nearPrimEnergyFaktorOrt_.at(nr); }

Single SVEBY16_DataClass::PrimEnergyFaktor(int nr) const { return primEnergyFaktor_.at(nr); }

const std::string& SVEBY16_DataClass::Lan(int nr) const { return texts_->lan.at(nr); }

Single SVEBY16_DataClass::BBR(int nr) const { return static_cast<Single>(bbr_.at(nr)); }

Single SVEBY16_DataClass::Latitude(int nr) const { return latitude_.at(nr); }

Single SVEBY16_DataClass::Longitud(int nr) const { return longitud_.at(nr); }

const std::string& SVEBY16_DataClass::QN7_Name(int nr) const { return texts_->qn7Name.at(nr); }

Long SVEBY16_DataClass::QN7_NR(int nr) const { return qn7Nr_.at(nr); }

const std::string& SVEBY16_DataClass::SVEBY_Name(int nr) const { return texts_->svebyName.at(nr); }

Integer SVEBY16_DataClass::RefFlag(int nr) const { return refFlag_.at(nr); }

// Sum of the latitude and longitude differences in degrees, not the straight line used for the
// factor sites: 0.3 and 0.4 give 0.7. SelRefSite is the positive station number and is negated
// here to reach its row.
Single SVEBY16_DataClass::GetDistance(int SelSiteIndex, int SelRefSite) const {
  if (SelSiteIndex == 0) return kFar;
  return std::fabs(latitude_.at(SelSiteIndex) - latitude_.at(-SelRefSite)) +
         std::fabs(longitud_.at(SelSiteIndex) - longitud_.at(-SelRefSite));
}

Single SVEBY16_DataClass::GetDistanceFromLatAndLong(Single TestLatitud, Single TestLongitud, int SelSiteIndex) const {
  return std::fabs(latitude_.at(SelSiteIndex) - TestLatitud) + std::fabs(longitud_.at(SelSiteIndex) - TestLongitud);
}

std::string SVEBY16_DataClass::RemoveSwedSign(const std::string& InStrang) { return qn7::RemoveSwedSign(InStrang); }

// Returns the site with the smallest distance sum; on a tie the lower index wins. The result is at
// least 1.
Integer SVEBY16_DataClass::SelSiteFromLatAndLong(Single TestLatitud, Single TestLongitud) const {
  Integer best = 1;
  Single bestDistance = GetDistanceFromLatAndLong(TestLatitud, TestLongitud, 1);
  for (int s = 2; s <= NrOfSite; ++s) {
    const Single d = GetDistanceFromLatAndLong(TestLatitud, TestLongitud, s);
    if (bestDistance > d) {
      bestDistance = d;
      best = static_cast<Integer>(s);
    }
  }
  return best;
}

namespace {

// What reading an hourly year leaves in the climate in force: the year's temperature statistics
// and the day/night split of its radiation.
struct YearStatisticsInForce {
  Single max[3], min[3], mean[3];
  bool splitSet;
  SolarDayNightShareTable split;
  // The initialisers follow the order of the fields, and each triple is day, night, whole day;
  // Restore writes them back in the same order.
  static YearStatisticsInForce Take() {
    const ClimateClass& c = MyClimate();
    const ClimateTables& t = climateTables();
    return {{c.MaxTempDag, c.MaxTempNatt, c.MaxTempDygn},
            {c.MinTempDag, c.MinTempNatt, c.MinTempDygn},
            {c.AverageTempDag, c.AverageTempNatt, c.AverageTempDygn},
            t.SolarDayNightShareSet,
            t.SolarDayNightShare};
  }
  void Restore() const {
    ClimateClass& c = MyClimate();
    c.MaxTempDag = max[0];
    c.MaxTempNatt = max[1];
    c.MaxTempDygn = max[2];
    c.MinTempDag = min[0];
    c.MinTempNatt = min[1];
    c.MinTempDygn = min[2];
    c.AverageTempDag = mean[0];
    c.AverageTempNatt = mean[1];
    c.AverageTempDygn = mean[2];
    ClimateTables& t = climateTables();
    t.SolarDayNightShareSet = splitSet;
    t.SolarDayNightShare = split;
  }
};

}  // namespace

// Returns false when the site's test year is not named or cannot be loaded; the corrections, the
// reference year and the test year of an earlier call then still hold. A damaged file raises an
// error instead, also before the corrections are changed.
bool SVEBY16_DataClass::CalcCorr(int nr) {
  const bool hasTestYears = Generation >= 0 && Generation < kFolderCount;
  auto year = std::make_shared<SVEBY16_ClimateClass>();
  SVEBY16_ClimateClass& T = *year;
  if (hasTestYears) {
    const std::string fileName = texts_->fileName.at(nr, Generation);
    if (fileName.empty()) {
      ReportMissing(fileplace_.at(Generation), {RemoveSwedSign(texts_->siteName.at(nr))});
      return false;
    }
    // Besides filling T, this writes the climate's statistics and the program-wide tables, so it
    // has to come before Take below.
    if (!T.SetTempDuration_FromFile(fileplace_.at(Generation) + fileName)) return false;
  }
  // The reference station's year below gives the radiation's scale and the hourly sun; the
  // climate's statistics and its day/night split stay the site's own test year's.
  const YearStatisticsInForce site = YearStatisticsInForce::Take();

  if (R != nullptr && R.use_count() > 1) {
    // A year a copy shares is read into one of this table's own, so that the other keeps its.
    auto own = std::make_shared<SVEBY16_ClimateClass>();
    // Read completely before R is replaced, so an error leaves the shared year in place. The
    // reference file comes from data set 0 whatever the generation.
    own->ReadHourFile(fileplace_.at(0) + texts_->svebyName.at(nr), ",");
    R = std::move(own);
  } else {
    SVEBYFIL().ReadHourFile(fileplace_.at(0) + texts_->svebyName.at(nr), ",");
  }

  // Without a test year nothing is put back, and the reference year's statistics stay in force.
  if (hasTestYears) site.Restore();

  for (int k = 1; k <= 2; ++k) {
    // Yearly sums are compared per component: 1100 in the test year against 1000 at the reference
    // gives 1.1. A reference sum of 0 gives 1, which also avoids dividing by zero.
    const Single reference = R->STRL(k);
    // Without a test year of its own (a special site) the site keeps the reference's radiation.
    radCorrection_.at(k) = (reference > 0.0f && hasTestYears) ? T.STRL(k) / reference : 1.0f;
  }
  // Replaced only now, when both reads have succeeded. A special site clears it, so that
  // YearOfTheRun falls back to the reference year; testYearSite_ goes with it for PlaceOfTheRun.
  testYear_ = hasTestYears ? std::move(year) : nullptr;
  testYearSite_ = nr;
  return true;
}

}  // namespace qn7
