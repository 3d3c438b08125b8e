#pragma once
// A second reader of the ASHRAE station library and the energy station library, keeping the
// stations in its own tables by station number, and two descriptor properties (WMO number and
// standard pressure) that answer by a type letter with a label, a language text, a unit or one
// station's value. The old site list (Sites) owns one and files it; the tables stay empty in
// the program unless a reader is called.
//
// A reader that stops on a damaged file raises its error and leaves the tables and counts as
// they were.
#include <memory>
#include <optional>
#include <string>

#include "runtime/types.h"
#include "runtime/variant.h"

namespace qn7 {

class NyClimate {
 public:
  static constexpr int kStations = 1000;  // index 0..999
  static constexpr int kAshraeValues = 50;
  static constexpr int kEnergyValues = 20;

  NyClimate();
  ~NyClimate();
  NyClimate(const NyClimate&) = delete;
  NyClimate& operator=(const NyClimate&) = delete;

  Long EnergyStationNr = 0;  // energy stations 1..EnergyStationNr read
  Long StationNumber = 0;    // ASHRAE stations 1..StationNumber read

  // The owner; kept, never read.
  void Source(const void* owner) { source_ = owner; }

  // Read the libraries named by the directory table (entries Ashrae and Energy). 0 always;
  // nothing changes when the file cannot be opened.
  Long ReadClimatRefFile();
  Long ReadEnergyRefFile();
  // The same readers on a file already open for input.
  void ReadClimatRef(int fileNumber);
  void ReadEnergyRef(int fileNumber);

  // Value nr (1..50) of ASHRAE station i (0..999).
  Single Data(int i, int nr) const;
  void Data(int i, int nr, const Variant& value);
  std::string StationName(int i) const;
  void StationName(int i, const std::string& value);
  // Region heading j (0..999) of the ASHRAE file.
  std::string Heading(int j) const;
  // Value nr (0..20) of energy station i (0..999) as text.
  std::string EnergyData(int i, int nr) const;
  void EnergyData(int i, int nr, const std::string& value);
  std::string EnergySationName(int i) const;
  void EnergySationName(int i, const std::string& value);

  // "l" the label, "L" the language text of the name, language text 513 the description,
  // "s" the unit, "v" the value of station nr (the Integer -999 without nr); anything else Empty.
  Variant WMO(const std::string& type, std::optional<Integer> nr = std::nullopt) const;
  Variant STdP(const std::string& type, std::optional<Integer> nr = std::nullopt) const;

  // Files nothing in either direction.
  void filing(int fileNumber, Integer direction, const std::string& description) const;

  struct Tables;

 private:
  std::unique_ptr<Tables> t_;
  const void* source_ = nullptr;
};

}  // namespace qn7
