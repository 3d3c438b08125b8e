/*
 * Fills the project climate from a built-in site or from a climate file's header, turns site
 * numbers into file and display names and back, and keeps the large tables that hang on a climate.
 * Header values and detailed temperatures are first gathered apart and taken over only when they
 * have been read whole. The detailed temperatures and the standard-site table are made on demand,
 * and copying a climate treats the two differently. The program-wide climate belongs to the
 * current project and is reached through MyClimate().
 */
#include "model/climate/climate_class.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <tuple>
#include <vector>

#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/file_lookup.h"
#include "runtime/file_system.h"
#include "runtime/runtime_error.h"
#include "model/climate/standard_site_table.h"
#include "model/climate/sveby16_data_class.h"
#include "model/project.h"
#include "model/project_input.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/binary_primitives.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Single kNoValue = -999.0f;
// Plane 0 holds the hour or day number and planes 1..51 the heaviness indexes 0..50, hence the +1
// on each heaviness subscript below.
constexpr int kPlanes = ClimateClass::kMaxHeavy + 2;  // -1..50
constexpr int kRecordValues = ClimateClass::kMaxHeavy + 1;
// One record of the detailed file: a two-byte hour and 51 eight-byte doubles, 2 + 8 * 51 = 410
// bytes.
constexpr std::size_t kRecordBytes = 2 + 8 * kRecordValues;

void Require(bool inside) {
  if (!inside) Raise(Err::SubscriptOutOfRange);
}

// The six built-in sites of the old version: name, description text, measurement years and the
// position (latitude degrees north, longitude degrees east), the one each site's year was made at.
struct BuiltInSite {
  const char* name;
  Integer description;
  const char* years;
  Single latitude;
  Single longitude;
  const char* upperName;
  const char* fileName;
  const char* displayName;
};

constexpr BuiltInSite kBuiltIn[6] = {
    {"MALMÖ", 1235, "-", 55.72f, 13.22f, "MALMÖ", "Malmo.klm", "(version 2000) Malmö"},
    {"Växjö (Kronhjorten)", 1237, "87 - 88", 56.93f, 14.73f, "VÄXJÖ", "Vaxjo.klm", "(version 2000) Växjö"},
    {"Göteborg (Särö)", 1240, "90 - 96", 57.70f, 12.0f, "GÖTEBORG", "Goteborg.klm", "(version 2000) Göteborg"},
    {"Stockholm", 1235, "-", 59.35f, 18.07f, "STOCKHOLM", "Stokholm.klm", "(version 2000) Stockholm"},
    {"Borlänge (Säter)", 1245, "91 - 94", 60.48f, 15.3f, "BORLÄNGE", "Borlange.klm", "(version 2000) Borlänge"},
    {"Östersund (Torvalla)", 1248, "83 - 85", 63.20f, 14.64f, "ÖSTERSUND", "Ostersnd.klm", "(version 2000) Östersund"},
};

// Only the whole numbers 0 to 5 qualify; 2.5 fails the last test and is then handled like a
// climate file's number.
bool IsBuiltIn(double site) { return site >= 0 && site <= 5 && site == static_cast<int>(site); }

// The site number of a Variant as the program writes it in file names ("12345").
std::string SiteText(const Variant& site) { return site.IsString() ? site.GetString() : CStr(CLng(site.ToDouble())); }

// Reads at the position of an open Binary file and notes whether the file ended inside a value.
class HeaderReader {
 public:
  explicit HeaderReader(int fileNumber) : fn_(fileNumber) {}
  template <class T>
  T Value() {
    T v{};
    Get(fn_, v);
    Note();
    return v;
  }
  std::string Text() {
    std::string s = ReadFileString(fn_);
    Note();
    return s;
  }
  // The header must lie wholly in the file.
  void Finish() const {
    if (ended_) Raise(Err::InputPastEndOfFile);
  }

 private:
  // The flag is never cleared, so a single Finish() after the last read covers every value before
  // it.
  void Note() {
    if (Eof(fn_)) ended_ = true;
  }
  int fn_;
  bool ended_ = false;
};

// Holds the header while it is being read, so that a file that ends early has not yet touched the
// climate's own fields.
struct Header {
  std::string name, siteName, description;
  Single latitude = 0, longitude = 0, averageTemperature = 0;
  Single typeCode = 0, altitude = 0, humidity = 0, station = 0;
  Integer siteArea = 0;
};

// Takes a header that was read whole; the humidity compensation follows the site humidity.
void ApplyHeader(ClimateClass& c, const Header& h) {
  c.Name = h.name;
  c.Latitude = h.latitude;
  c.Longitude = h.longitude;
  c.AverageTemperature = h.averageTemperature;
  c.mvarSiteName = h.siteName;
  c.Description = h.description;
  c.TypeCode = h.typeCode;
  c.Altitude = h.altitude;
  c.Humidity = h.humidity;
  c.Station = h.station;
  c.SiteArea = h.siteArea;
  c.Fuktkompensering = c.Humidity;
}

}  // namespace

// ---- Detailed temperatures ------------------------------------------------------------------

struct ClimateClass::Detail {
  // Row 0 of the hours and of the days is not filled from the file, as records and days count from
  // 1. The two tables take about 4 MB, which is why they are allocated only when detailed
  // temperatures are used.
  double hourTemp[kMaxHour + 1][kPlanes] = {};
  double dayTemp[3][kMaxDay + 1][kPlanes] = {};
};

ClimateClass::ClimateClass() = default;
ClimateClass::~ClimateClass() = default;
ClimateClass::ClimateClass(const ClimateClass&) = default;
// The detailed temperatures are duplicated, but the site table is not: only its loaded test year
// is remembered, and D() puts that back when the copy first needs a table. If the original has no
// table yet either, its own remembered test year is passed on. The copy starts with sitesShared
// false, since it holds no table.
ClimateClass::Tables::Tables(const Tables& other)
    : detail(other.detail ? std::make_unique<Detail>(*other.detail) : nullptr),
      loaded(other.sites ? std::optional<SvebyLoadedTestYear>(other.sites->Loaded()) : other.loaded) {}
ClimateClass::Tables::~Tables() = default;

std::unique_ptr<ClimateClass> ClimateClass::Clone() const {
  // The copy constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<ClimateClass>(new ClimateClass(*this));
}

void ClimateClass::TakeSiteTableOf(const ClimateClass& from) {
  if (!from.tables_.sites) return;
  tables_.sitesShared = from.tables_.sitesShared;
  // A lent table gains one more owner and lives until the last climate using it is gone. The flag
  // is taken along with the pointer, so a climate that borrowed the table can pass it on as lent
  // in turn.
  tables_.sites = from.tables_.sitesShared ? from.tables_.sites : std::make_shared<SVEBY16_DataClass>(*from.tables_.sites);
}

void ClimateClass::LendSiteTable() {
  if (!tables_.sites) return;
  tables_.sites->SVEBYFIL();
  tables_.sitesShared = true;
}

// std::tie compares the fields in place without copying the texts, and numbers must match exactly.
// A new field that influences a load has to be added to this list, or two different starts would
// count as the same.
bool ClimateClass::SameStartOfLoad(const ClimateClass& o) const {
  const auto fields = [](const ClimateClass& c) {
    return std::tie(c.Fuktkompensering, c.Latitude, c.Longitude, c.AverageTemperature, c.mvarFileName, c.FilenameFull,
                    c.Description, c.DescriptionSmall, c.TypeCode, c.Altitude, c.Humidity, c.mvarSiteName, c.Station,
                    c.SiteNr, c.SiteNrLoaded, c.TestYearSite, c.TestYearSiteName, c.SiteNrOld, c.WMO, c.Years, c.Name,
                    c.SiteArea, c.DetaljedTemp, c.DetaljedTempNr, c.MaxTempDag, c.MaxTempNatt, c.MaxTempDygn,
                    c.MinTempDag, c.MinTempNatt, c.MinTempDygn, c.AverageTempDag, c.AverageTempNatt, c.AverageTempDygn);
  };
  const auto loaded = [](const ClimateClass& c) {
    // Takes the test year from the table when it exists, else the remembered one, so a copy that
    // has not built its table yet still equals its original.
    const std::optional<SvebyLoadedTestYear> l = c.tables_.sites ? c.tables_.sites->Loaded() : c.tables_.loaded;
    return l ? std::optional<std::tuple<Integer, Single, Single>>(std::tuple{l->generation, l->direct, l->diffuse})
             : std::nullopt;
  };
  return !tables_.detail && !o.tables_.detail && fields(*this) == fields(o) && loaded(*this) == loaded(o);
}

std::size_t ClimateClass::Bytes() const {
  std::size_t bytes = sizeof(*this) + (tables_.detail ? sizeof(Detail) : 0) + (tables_.sites ? tables_.sites->Bytes() : 0);
  // A short text lives inside the string object, which sizeof has counted already; only a capacity
  // above that of an empty string means a separate buffer, with one byte more for the terminator.
  for (const std::string* s : {&mvarFileName, &FilenameFull, &Description, &DescriptionSmall, &mvarSiteName,
                               &TestYearSiteName, &Name})
    if (s->capacity() > std::string().capacity()) bytes += s->capacity() + 1;
  return bytes;
}

// Builds the table on the first call and restores the remembered test year into it. Once a table
// is there, `loaded` is no longer consulted, neither here nor when the climate is copied.
SVEBY16_DataClass& ClimateClass::D() {
  if (!tables_.sites) {
    tables_.sites = StandardSiteTable();
    if (tables_.loaded) tables_.sites->Restore(*tables_.loaded);
  }
  return *tables_.sites;
}

namespace {
void CheckDay(int part, int day, int heavy) {
  Require(part >= 0 && part <= 2 && day >= 0 && day <= ClimateClass::kMaxDay && heavy >= -1 &&
          heavy <= ClimateClass::kMaxHeavy);
}
}  // namespace

// Gives -999 until a detailed file has been read, whatever the tables hold. Heaviness -1 reads
// plane 0, where SetDetailedTemp stores the day number.
Single ClimateClass::OutdoorTempDay(int DayPeriod, int Daynr, int heavyness) const {
  CheckDay(DayPeriod, Daynr, heavyness);
  if (!DetaljedTemp) return kNoValue;
  return tables_.detail ? static_cast<Single>(tables_.detail->dayTemp[DayPeriod][Daynr][heavyness + 1]) : 0.0f;
}

void ClimateClass::OutdoorTempDay(int DayPeriod, int Daynr, int heavyness, Single value) {
  CheckDay(DayPeriod, Daynr, heavyness);
  // Writing a value creates zeroed tables when there are none, but does not set DetaljedTemp, so
  // the reading overload still answers -999 until a file is read.
  if (!tables_.detail) tables_.detail = std::make_unique<Detail>();
  tables_.detail->dayTemp[DayPeriod][Daynr][heavyness + 1] = value;
}

// Works in three steps: the records go into the hour table, the end marker is dropped from the
// count, and the hours are summed into day, day-hour and night-hour means. The tables, the count
// and DetaljedTemp change together at the end.
void ClimateClass::SetDetailedTemp(const std::string& FileName) {
  const std::filesystem::path path = ResolvePathNoCase(ToNativePath(FileName));
  std::error_code ec;
  if (FileName.empty() || !std::filesystem::is_regular_file(path, ec)) return;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RuntimeError(Err::PathFileAccessError, FileName);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  // The tables are filled in a copy, so that a file too long for them changes nothing.
  auto work = tables_.detail ? std::make_unique<Detail>(*tables_.detail) : std::make_unique<Detail>();
  Detail& d = *work;

  // Records until the end marker or the end of the file (a last, incomplete record reads as
  // zeros where its bytes are missing).
  int records = 0;
  for (std::size_t at = 0; at < bytes.size(); at += kRecordBytes) {
    std::uint8_t rec[kRecordBytes] = {};
    std::memcpy(rec, bytes.data() + at, std::min(kRecordBytes, bytes.size() - at));
    ++records;
    // Row records + 1 is written as well, so there must be room for it; with 8800 as the last row,
    // at most 8799 records fit, the end marker included.
    Require(records + 1 <= kMaxHour);
    Integer h = 0;
    std::memcpy(&h, rec, 2);
    d.hourTemp[records][0] = h;
    // Puts a lower hour after the last record so that the day loop sees the last day end. It also
    // hides a row left by an earlier, longer file, as the work copy starts from the old tables.
    d.hourTemp[records + 1][0] = 0.0;
    for (int i = 0; i < kRecordValues; ++i) std::memcpy(&d.hourTemp[records][i + 1], rec + 2 + 8 * i, 8);
    if (h == -1) break;
  }

  // Hours kept.
  int kept = records;
  // The end marker was stored like a record and is not an hour to keep: 8760 hours and a marker
  // give records 8761 and kept 8760. A last record with hour 0 is dropped by the same test.
  if (kept > 0 && !(d.hourTemp[kept][0] > 0.0)) --kept;

  // Day, day-hour and night-hour means per heaviness index.
  if (records > 0) {
    double dayHours[kRecordValues] = {};
    double nightHours[kRecordValues] = {};
    int day = 0;
    for (int j = 1;; ++j) {
      Require(j + 1 <= kMaxHour);
      const double h = d.hourTemp[j][0];
      // Hours 8 to 17 are the ten day hours and the other fourteen are night hours; the divisors
      // 10, 14 and 24 below rest on this split.
      double* sums = (h >= 8 && h <= 17) ? dayHours : nightHours;
      for (int i = 0; i < kRecordValues; ++i) sums[i] += d.hourTemp[j][i + 1];
      // A day ends where the hour number falls, as from 24 to 1, or from 24 to the marker's -1 or
      // the closing 0.
      if (h > d.hourTemp[j + 1][0]) {
        ++day;
        Require(day <= kMaxDay);
        for (int p = 0; p <= 2; ++p) d.dayTemp[p][day][0] = day;
        for (int i = 0; i < kRecordValues; ++i) {
          // With ten day hours at 12 degrees and fourteen night hours at 2, the sums are 120 and
          // 28, giving 148 / 24 = 6.17 for the whole day, 12 for the day part and 2 for the night
          // part. The divisors are fixed and do not count the hours met.
          d.dayTemp[0][day][i + 1] = (nightHours[i] + dayHours[i]) / 24.0;
          d.dayTemp[1][day][i + 1] = dayHours[i] / 10.0;
          d.dayTemp[2][day][i + 1] = nightHours[i] / 14.0;
          dayHours[i] = 0.0;
          nightHours[i] = 0.0;
        }
      }
      // Tested after the work, so that the last kept hour is still added and can close its day.
      if (j >= kept) break;
    }
  }
  tables_.detail = std::move(work);
  DetaljedTempNr = static_cast<Integer>(kept);
  DetaljedTemp = true;
}

// ---- Loading ----------------------------------------------------------------------------------

Integer ClimateClass::LoadFromFile(const Variant& ClimateFileNr) {
  // This value stands for the built-in sites and the unset climate; a header read from a file
  // replaces it with the file's humidity.
  Fuktkompensering = 0.3f;
  const double site = ClimateFileNr.ToDouble();
  if (site == -1) {
    MsgBox("Unset climatefile", vbOKOnly);
    return 0;
  }
  if (IsBuiltIn(site)) {
    const BuiltInSite& b = kBuiltIn[static_cast<int>(site)];
    Name = b.name;
    // No header is read: the site's name is the built-in one, not the climate's before.
    mvarSiteName = b.name;
    WMO = -1;
    Years = -1.0f;
    Description = BuiltInDescription(static_cast<Long>(site));
    DescriptionSmall = b.years;
    Latitude = b.latitude;
    Longitude = b.longitude;
    return 0;
  }
  // The values in the file carry no names, so the order and the type of each read below are the
  // format; changing one shifts everything after it.
  HeaderReader r(1);
  Header h;
  h.name = r.Text();
  h.latitude = r.Value<float>();
  h.longitude = r.Value<float>();
  h.averageTemperature = r.Value<float>();
  h.siteName = r.Text();
  h.description = r.Text();
  h.typeCode = static_cast<Single>(r.Value<Integer>());
  h.altitude = r.Value<float>();
  h.humidity = r.Value<float>();
  h.station = r.Value<float>();
  // These values and the twelve further down are read only to move through the header, so that
  // Finish() can tell whether all of it was there.
  for (int i = 0; i < 3; ++i) r.Value<float>();
  h.siteArea = r.Value<Integer>();
  for (int i = 0; i < 4; ++i) r.Value<Integer>();
  for (int i = 0; i < 5; ++i) r.Text();
  r.Finish();

  ApplyHeader(*this, h);
  return 0;
}

std::string ClimateClass::BuiltInDescription(Long site) {
  return IsBuiltIn(static_cast<double>(site)) ? popt().Language().Strings(kBuiltIn[site].description) : std::string();
}

// ---- Site numbers and file names ----------------------------------------------------------------

Long ClimateClass::CheckSiteNr(std::string& strang) {
  const std::string upper = UCase(strang);
  if (InStr(upper, ".CLM") > 0) {
    if (Len(strang) > 1) strang = LTrim(strang);
    std::string digits;
    for (char ch : strang) {
      if (ch < '0' || ch > '9') break;
      digits += ch;
    }
    return digits.empty() ? 0 : CLng(Val(digits));
  }
  static constexpr struct {
    const char* text;
    Long site;
  } kNames[] = {{"MALMO", 0},    {"MALMÖ", 0},    {"VAXJO", 1},     {"VAXJÖ", 1},     {"GOTEBORG", 2}, {"GÖTEBORG", 2},
                {"STOKHOLM", 3}, {"STOCKHOLM", 3}, {"BORLANGE", 4}, {"BORLÄNGE", 4}, {"OSTERS", 5},   {"ÖSTERS", 5}};
  for (const auto& n : kNames)
    if (InStr(upper, n.text) > 0) return n.site;
  return -1;
}

namespace {
// The first climate file of the climate folder whose name begins with the site number.
std::string FirstClimateFile(const std::string& n) {
  const std::string folder = popt().Adress().Climate().Dir;
  return Dir(folder + "/" + n + "*.clm");
}
}  // namespace

std::string ClimateClass::CheckFilenameId(const Variant& Sitenr_) {
  const double site = Sitenr_.ToDouble();
  if (IsBuiltIn(site)) return kBuiltIn[static_cast<int>(site)].displayName;
  return CheckFilenameId(Sitenr_, FirstClimateFile(SiteText(Sitenr_)));
}

std::string ClimateClass::CheckFilenameId(const Variant& Sitenr_, const std::string& FileName) {
  const double site = Sitenr_.ToDouble();
  if (IsBuiltIn(site)) return kBuiltIn[static_cast<int>(site)].displayName;
  const std::string n = SiteText(Sitenr_);
  // For site 12345 and "12345 Lund.clm" the number is found at 1, the rest is "Lund.clm", the
  // ending starts at 5, and the four characters before it, "Lund", are the result. A file name
  // without the number falls back to "Site 12345".
  const Long at = FileName.empty() ? 0 : InStr(FileName, n);
  if (at == 0) return "Site " + n;
  const std::string rest = Trim(Mid(FileName, at + Len(n)));
  const Long clm = InStr(LCase(rest), ".clm");
  if (clm >= 2) return Left(rest, clm - 1);
  return rest;
}

std::string ClimateClass::CheckFilename(const Variant& Sitenr_) {
  const double site = Sitenr_.ToDouble();
  if (IsBuiltIn(site)) return kBuiltIn[static_cast<int>(site)].fileName;
  return FirstClimateFile(SiteText(Sitenr_));
}

std::string ClimateClass::CheckFilenameFull(const Variant& Sitenr_) {
  const double site = Sitenr_.ToDouble();
  // Built-in sites have their files in a folder of their own, apart from the numbered climate
  // files.
  const std::string& folder = IsBuiltIn(site) ? popt().Adress().ClimateKLM().Dir : popt().Adress().Climate().Dir;
  return folder + "/" + CheckFilename(Sitenr_);
}

// ---- The program-wide project climate ---------------------------------------------------------

ClimateClass& MyClimate() { return CurrentProject().climate.get(); }
void resetMyClimate() { CurrentProject().climate.reset(); }

YearPlace SunPlaceOfTheClimate() {
  ClimateClass& climate = MyClimate();
  // The table is asked only when the project input has SVEBY16 above 0, and D() may build it at
  // this point. When it knows no place for the run, the climate's own position is used.
  if (projectInput().SVEBY16 > 0)
    if (const std::optional<YearPlace> made = climate.D().PlaceOfTheRun()) return *made;
  return {climate.Latitude, climate.Longitude};
}

}  // namespace qn7
