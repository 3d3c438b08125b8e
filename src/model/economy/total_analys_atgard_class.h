#pragma once
// One energy-saving measure of the measures analysis: what it changes in the building (type,
// subtype, data texts, facade shares, details), what it costs, how it is grouped, and how it is
// shown. This file holds its data, its copy and its record inside the analysis record; the
// costs, areas and the applying of a measure belong to the economy above the model.
#include <array>
#include <string>
#include <vector>

#include "runtime/date.h"
#include "runtime/types.h"

namespace qn7 {

class TotalAnalysClass;

class TotalAnalysÅtgärdClass {
 public:
  static constexpr int kRooms = 255;
  static constexpr int kAreaZones = 10;
  static constexpr int kTimeZones = 7;
  static constexpr int kDetails = 25;  // details 0..25

  TotalAnalysÅtgärdClass();

  TotalAnalysClass* Parent = nullptr;  // the owning analysis, not owned
  std::string GlobalString;
  Integer SubTyp = 0;
  Integer nr = 0;  // slot 1..255
  std::string Namn = "Ny åtgärd";
  Date Datum;
  // 14 solar collectors, 15 solar cells.
  Integer typ = 0;
  Integer UnderTyp = 0;
  Integer Version = 1;
  Single ROOF = 1.0f;    // treated share of the roof
  Single Ground = 0.0f;  // treated share of the ground slab
  std::string Beskrivning;
  Integer EfterAnnanÅtgärd = 0;
  Single kostnad = 10.0f;
  Integer KostnadSort = 1;
  Single DriftKostnad = 0.0f;
  Integer DriftKostnadSort = 1;
  Integer DriftKostnadSortAntal = 24;
  Integer KostnadSortAntal = 11;
  Integer Brukstid = 1;  // 1-based economic-life class
  Single prioritet = 0.0f;
  Long Färg = 0;  // RGB
  Single Andel = 1.0f;
  Integer SkallGrupp = 0;
  Integer KombinationsIndex = 0;
  Integer EjKombinationsIndex = 0;
  // 0 none, 1 the building's, 2 the measure's own file.
  Integer UseHorisont = 0;
  std::string UseHorisontFile;
  Integer OrdningsPlats = 0;
  Integer WorkDayAction = 0;
  Integer WeekEndAction = 0;
  Integer PartOfRoom = 0;
  Integer PartOfBatch = 0;
  Single ÅtgärdadArea = 0.0f;
  Integer ÅtgärdadAreaLock = 0;
  Integer Detajed_indata = 0;
  Integer Detajed_indata_enabled = 0;
  Single DayAction = 0.0f;
  Single NightAction = 0.0f;

  // The value of area zone i (1..10) at time zone j (1..7) of a composed building; else error 9.
  Single ZonVal(Integer i, Integer j) const;
  void ZonVal(Integer i, Integer j, Single value);
  Single RumVal(Integer i) const;  // 1..255, else error 9
  void RumVal(Integer i, Single value);
  Integer HelpAntal() const { return helpAntal_; }
  // Reading beyond the storage grows it to 0..i; writing beyond the count grows it and sets it.
  std::string Help(Integer i);
  void Help(Integer i, const std::string& text);
  Integer DataAntal() const { return dataAntal_; }
  // Reading beyond the count extends the list with "0" texts up to i.
  std::string Data(Integer i);
  void Data(Integer i, const std::string& text);
  // 1..4 the facade directions (south, east, west, north); below 1 the ground slab, above 4 the roof.
  Single fasad(Integer i) const;
  void fasad(Integer i, Single value);
  // Share 0 as the record files it: a copy sets it to the ground's share, which fasad(0) reads.
  Single FiledShare0() const { return fasadAndel_[0]; }
  void SetFiledShare0(Single value) { fasadAndel_[0] = value; }
  Single Detalj(Integer i) const;  // 0..25, else error 9
  void Detalj(Integer i, Single value);
  const std::string& DetaljText(Integer i) const;
  void DetaljText(Integer i, const std::string& text);
  // The detailed input of the solar measures: 9 details for solar collectors (type 14), 6 for
  // solar cells (type 15), none for the others; their names and units by number.
  Integer AntalDetaljer() const;
  std::string DetaljNamn(Integer i) const;
  std::string DetaljSort(Integer i) const;
  // Clears the 26 details and gives a solar measure its standard details.
  void SetStandardDetalj();

  // Copies the source's measure, share, cost-kind count, zone values and day and night actions
  // included, so that an edited copy copied back loses nothing; a measure that has an owning
  // analysis keeps it. GlobalString and the treated area stay this measure's own.
  void CopyOf(TotalAnalysÅtgärdClass& source);
  // The measure's record inside the analysis record: direction 0 writes, 1 reads.
  void FileHandler(Integer direction, int fileNumber);
  // The older fixed-order record: Save writes it when flag is 0 (any other flag writes nothing);
  // load reads it whatever the flag. The older record keeps the description as bare characters
  // without a length: it is read with the length of the description this measure holds. A record
  // that runs past the file's end is error 62, more than 255 room values error 9; either changes
  // nothing.
  void Save(Integer flag, int fileNumber);
  void load(Integer flag, int fileNumber);

 private:
  std::array<Single, 5> fasadAndel_{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  Integer dataAntal_ = 0;
  std::vector<std::string> dataText_;  // element k is text k + 1
  std::array<Single, kAreaZones * kTimeZones> zonVärde_{};
  std::array<Single, kRooms> rumVärde_{};
  Integer helpAntal_ = 0;
  std::vector<std::string> hjälpText_;  // 0..upper bound
  std::array<Single, kDetails + 1> detaljVärde_{};
  std::array<std::string, kDetails + 1> detaljTextVärde_{};

  void Write(int fileNumber);
  void Read(int fileNumber);
  void ReadOlder(int fileNumber);
};

}  // namespace qn7
