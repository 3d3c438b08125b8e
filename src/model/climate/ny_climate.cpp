/*
 * Reads two tab-separated station libraries into tables of fixed size and serves their values by
 * station number. ReadLibrary finds and opens a file through the directory table, passes its
 * number to the line reader and closes it again. Each line reader works on copies and moves them
 * into the tables after the last line, followed by the count. The accessors check station and
 * value numbers and raise an error outside the range, while WMO and STdP answer by a type letter
 * from fields set during the reading.
 */
#include "model/climate/ny_climate.h"

#include <array>
#include <string_view>
#include <vector>

#include "common/app_state.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/climate/climate_lib_class.h"
#include "model/climate/open_file_at_near.h"
#include "model/climate/startup_status.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Used twice: as the start-up step shown for both libraries and as the description of the ASHRAE
// file.
constexpr Integer kNyReadingLibrariesText = 1438;
constexpr Integer kNyEnergyLibraryText = 1429;
constexpr Integer kDescriptionType = 513;
constexpr Integer kWmoNameText = 2064;
constexpr Integer kWmoDescriptionText = 2065;
constexpr Integer kStdPNameText = 2060;
constexpr Integer kStdPDescriptionText = 2061;
// Stands for a value not given in two forms: as text in an empty energy column, and as an Integer
// when WMO or STdP is asked for a value without a station.
constexpr Integer kNotGiven = -999;

// Index 0 passes, but the line readers count up before they check, so they fill 1..999 and a
// 1000th station or heading raises.
void CheckStation(int i) {
  if (i < 0 || i >= NyClimate::kStations) Raise(Err::SubscriptOutOfRange);
}

std::string Text(Integer n) { return popt().Language().Strings(n); }

// Opens a library through the directory table, shows the start-up step and reads it; the file is
// closed whatever happens.
template <class Read>
void ReadLibrary(AdressSpec& entry, const char* kind, const char* defaultName, Integer descriptionText, Read read) {
  // The default name must be in the table entry before the open call, since OpenFileAtNear takes
  // the name from the table and not from an argument.
  if (entry.FileName.empty()) entry.FileName = defaultName;
  // A named variable is needed here: OpenFileAtNear takes the description by reference and may
  // rewrite it.
  std::string description = Text(descriptionText);
  Integer fileNumber = 0;
  if (OpenFileAtNear(fileNumber, kind, "input", description) != 1) return;
  try {
    if (appState().RunMode == 0) ShowStartupStatus(Text(kNyReadingLibrariesText));
    read(fileNumber);
  } catch (...) {
    // The file is closed before the error goes on to the caller; otherwise the number would stay
    // in use after a damaged line.
    Close(fileNumber);
    throw;
  }
  Close(fileNumber);
}

}  // namespace

struct NyClimate::Tables {
  struct Ashrae {
    std::string name;
    std::array<Single, kAshraeValues + 1> value{};  // 1..50
    Long wmo = 0;
    Single latitude = 0.0f;
    Single longitude = 0.0f;
    Single elevation = 0.0f;
    Single stdP = 0.0f;
    Single period = 0.0f;
  };
  struct Energy {
    std::string name;
    std::array<std::string, kEnergyValues + 1> value{};  // 0..20
  };
  // All three tables get their full length here and keep it. The readers and accessors index into
  // them and never append, and the copies moved in have the same length.
  std::vector<Ashrae> ashrae = std::vector<Ashrae>(kStations);
  std::vector<std::string> heading = std::vector<std::string>(kStations);
  std::vector<Energy> energy = std::vector<Energy>(kStations);
};

NyClimate::NyClimate() : t_(std::make_unique<Tables>()) {}
// Defined here, where Tables is complete, because unique_ptr needs the full type to delete it; the
// header only declares it.
NyClimate::~NyClimate() = default;

Long NyClimate::ReadClimatRefFile() {
  ReadLibrary(popt().Adress().Ashrae(), "Ashrae", "Ashrae_SW.QNI", kNyReadingLibrariesText,
              [this](int fn) { ReadClimatRef(fn); });
  return 0;
}

Long NyClimate::ReadEnergyRefFile() {
  ReadLibrary(popt().Adress().Energy(), "Energy", "Energy_SW.QNI", kNyEnergyLibraryText,
              [this](int fn) { ReadEnergyRef(fn); });
  return 0;
}

void NyClimate::ReadClimatRef(int fileNumber) {
  // Read into copies of the stations and headings; they replace the tables when the whole file
  // has been read.
  std::vector<Tables::Ashrae> stations = t_->ashrae;
  std::vector<std::string> headings = t_->heading;
  int i = 0;
  int j = 0;
  // The end of the file is tested after the read, so the first line is asked for even when the
  // file is empty.
  do {
    const std::string line = LineInput(fileNumber);
    ClimateRefAshraeClass record;
    record.LoadFromLine(line);  // the TAB rules, the type and the numbers of the library format
    const std::size_t tab = line.find('\t');
    // The number before the first TAB selects the kind of line: 1 is a heading, 2 a station, and
    // other numbers are passed over. Without a TAB, find gives npos and the whole line is read as
    // the number.
    const Integer type = CInt(Val(std::string_view(line).substr(0, tab)));
    if (type == 1) {
      CheckStation(++j);
      headings[static_cast<std::size_t>(j)] = record.Land;
    } else if (type == 2) {
      CheckStation(++i);
      Tables::Ashrae& s = stations[static_cast<std::size_t>(i)];
      s.name = record.Name;
      for (int k = 1; k <= kAshraeValues; ++k) {
        const Variant v = record.Data(k);
        // An empty value is not converted; the element keeps what the copy already held, which is
        // 0 on the first read.
        if (!v.IsEmpty()) s.value[static_cast<std::size_t>(k)] = CSng(v);
      }
      // Taken from the record as a Long, not by way of the Single in value[2].
      s.wmo = CLng(record.Data(2));
      // These fields are set only while reading. The Data setter changes value alone, so WMO and
      // STdP go on answering with the figures from the file.
      s.latitude = s.value[3];
      s.longitude = s.value[4];
      s.elevation = s.value[5];
      s.stdP = s.value[6];
      s.period = s.value[7];
    }
  } while (!Eof(fileNumber));
  t_->ashrae = std::move(stations);
  t_->heading = std::move(headings);
  StationNumber = i;
}

void NyClimate::ReadEnergyRef(int fileNumber) {
  std::vector<Tables::Energy> stations = t_->energy;
  int i = 0;
  // Without this test an empty file would skip the loop and set the count to 0; raising keeps the
  // earlier stations.
  if (Eof(fileNumber)) Raise(Err::InputPastEndOfFile);
  while (!Eof(fileNumber)) {
    const std::string line = LineInput(fileNumber);
    // Lines that begin with an apostrophe are remarks, and lines under three characters count as
    // blank; neither uses up a station number.
    if (!line.empty() && line.front() == '\'') continue;
    if (Len(line) < 3) continue;
    const std::size_t firstTab = line.find('\t');
    if (firstTab == std::string::npos) Raise(Err::InvalidCall);
    CheckStation(++i);
    Tables::Energy& s = stations[static_cast<std::size_t>(i)];
    s.name = line.substr(0, firstTab);
    // Column k (the name column first) as its number in the system's number format; an empty
    // column other than the last is -999.
    std::size_t from = 0;
    // k counts from 1 with the name as column 1, so element 0 is not filled here. For the columns
    // A, 12.5, empty, 7 the elements 2 to 4 become 12.5 in the system's format, -999 and 7.
    int k = 1;
    for (;;) {
      const std::size_t tab = line.find('\t', from);
      const bool last = tab == std::string::npos;
      const std::string column = line.substr(from, last ? std::string::npos : tab - from);
      // A 21st column raises, even an empty one made by a TAB at the end of a line with 20
      // columns.
      if (k > kEnergyValues) Raise(Err::SubscriptOutOfRange);
      s.value[static_cast<std::size_t>(k)] =
          (!last && column.empty()) ? std::to_string(kNotGiven) : CStr(CSng(Val(column)));
      if (last) break;
      from = tab + 1;
      ++k;
    }
  }
  t_->energy = std::move(stations);
  EnergyStationNr = i;
}

Single NyClimate::Data(int i, int nr) const {
  CheckStation(i);
  CheckSubscript(nr, 1, kAshraeValues);
  return t_->ashrae[static_cast<std::size_t>(i)].value[static_cast<std::size_t>(nr)];
}

void NyClimate::Data(int i, int nr, const Variant& value) {
  CheckStation(i);
  CheckSubscript(nr, 1, kAshraeValues);
  t_->ashrae[static_cast<std::size_t>(i)].value[static_cast<std::size_t>(nr)] = CSng(value);
}

std::string NyClimate::StationName(int i) const {
  CheckStation(i);
  return t_->ashrae[static_cast<std::size_t>(i)].name;
}

void NyClimate::StationName(int i, const std::string& value) {
  CheckStation(i);
  t_->ashrae[static_cast<std::size_t>(i)].name = value;
}

std::string NyClimate::Heading(int j) const {
  CheckStation(j);
  return t_->heading[static_cast<std::size_t>(j)];
}

std::string NyClimate::EnergyData(int i, int nr) const {
  CheckStation(i);
  CheckSubscript(nr, 0, kEnergyValues);
  return t_->energy[static_cast<std::size_t>(i)].value[static_cast<std::size_t>(nr)];
}

void NyClimate::EnergyData(int i, int nr, const std::string& value) {
  CheckStation(i);
  CheckSubscript(nr, 0, kEnergyValues);
  t_->energy[static_cast<std::size_t>(i)].value[static_cast<std::size_t>(nr)] = value;
}

std::string NyClimate::EnergySationName(int i) const {
  CheckStation(i);
  return t_->energy[static_cast<std::size_t>(i)].name;
}

void NyClimate::EnergySationName(int i, const std::string& value) {
  CheckStation(i);
  t_->energy[static_cast<std::size_t>(i)].name = value;
}

// The letters are told apart by case, "l" from "L". The description key is itself a language text,
// looked up at each call, so it follows the current language. Asking for "v" without a station
// gives -999, a station outside 0..999 raises, and a station not read gives 0.
Variant NyClimate::WMO(const std::string& type, std::optional<Integer> nr) const {
  if (type == "l") return Variant(std::string("WMO#"));
  if (type == "L") return Variant(Text(kWmoNameText));
  if (type == Text(kDescriptionType)) return Variant(Text(kWmoDescriptionText));
  if (type == "s") return Variant(std::string("-"));
  if (type == "v") {
    if (!nr) return Variant(Integer{kNotGiven});
    CheckStation(*nr);
    return Variant(t_->ashrae[static_cast<std::size_t>(*nr)].wmo);
  }
  return Variant();
}

// Answers by the same type keys as WMO, with the unit in kPa and the station's sixth value as it
// was read.
Variant NyClimate::STdP(const std::string& type, std::optional<Integer> nr) const {
  if (type == "l") return Variant(std::string("STdP"));
  if (type == "L") return Variant(Text(kStdPNameText));
  if (type == Text(kDescriptionType)) return Variant(Text(kStdPDescriptionText));
  if (type == "s") return Variant(std::string("[kPa]"));
  if (type == "v") {
    if (!nr) return Variant(Integer{kNotGiven});
    CheckStation(*nr);
    return Variant(t_->ashrae[static_cast<std::size_t>(*nr)].stdP);
  }
  return Variant();
}

void NyClimate::filing(int /*fileNumber*/, Integer /*direction*/, const std::string& /*description*/) const {}

}  // namespace qn7
