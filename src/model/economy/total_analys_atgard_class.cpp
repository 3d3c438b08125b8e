// A measure of the measures analysis: start values, indexed members, the copy and its record.
#include "model/economy/total_analys_atgard_class.h"

#include <algorithm>
#include <span>
#include <string>

#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/input/lv_input.h"
#include "settings/binary_primitives.h"

namespace qn7 {

namespace {

// Write puts this value after ÅtgärdadAreaLock and Read takes it into a local it ignores. It still
// holds a place in the record: without it every later field would be read from the wrong position.
constexpr Integer kRecordFiller = 5;
constexpr Integer kFirstHelpTexts = 25;  // a new measure's information texts 0..25

// Throws before a loop of a record runs on past the end of the file.
void CheckNotPastEnd(int fileNumber) {
  // The readers call this after a count is read and after each text of a counted list, so a
  // damaged count stops at the end of the file instead of looping on.
  if (Eof(fileNumber)) Raise(Err::InputPastEndOfFile);
}

// The school renovation package once stored its facade insulation as a window measure of
// subtype 2, which windows do not have, so that it was never carried out: a measure kept in an
// analysis file from then is the facade measure its name and cost per m² of facade say it is.
void MendSchoolFacadeMeasure(TotalAnalysÅtgärdClass& m) {
  // All three conditions must hold, so a window measure with another name or subtype is left
  // alone. Only the type changes, from 3 to 2; the subtype stays 2. Both readers run this on the
  // finished copy, before it replaces the measure.
  if (m.typ == 3 && m.UnderTyp == 2 && m.Namn == "Tilläggsisolering av fasad med 200 mm isolering") m.typ = 2;
}

}  // namespace

// The 26 slots are storage only. How many texts count as present is held apart, in helpAntal_.
TotalAnalysÅtgärdClass::TotalAnalysÅtgärdClass() : Datum(Now()), hjälpText_(kFirstHelpTexts + 1) {}

namespace {

// Turns a 1-based pair into a position in a flat array, row by row: (1, 1) is 0, (1, 2) is 1 and
// (2, 1) is kTimeZones. CopyOf works out the same position by itself, so the two formulas must
// change together.
std::size_t ZoneIndex(Integer i, Integer j) {
  if (i < 1 || i > TotalAnalysÅtgärdClass::kAreaZones || j < 1 || j > TotalAnalysÅtgärdClass::kTimeZones) {
    Raise(Err::SubscriptOutOfRange);
  }
  return static_cast<std::size_t>((i - 1) * TotalAnalysÅtgärdClass::kTimeZones + (j - 1));
}

}  // namespace

Single TotalAnalysÅtgärdClass::ZonVal(Integer i, Integer j) const { return zonVärde_[ZoneIndex(i, j)]; }

void TotalAnalysÅtgärdClass::ZonVal(Integer i, Integer j, Single value) { zonVärde_[ZoneIndex(i, j)] = value; }

Single TotalAnalysÅtgärdClass::RumVal(Integer i) const {
  if (i < 1 || i > kRooms) Raise(Err::SubscriptOutOfRange);
  return rumVärde_[static_cast<std::size_t>(i - 1)];
}

void TotalAnalysÅtgärdClass::RumVal(Integer i, Single value) {
  if (i < 1 || i > kRooms) Raise(Err::SubscriptOutOfRange);
  rumVärde_[static_cast<std::size_t>(i - 1)] = value;
}

// helpAntal_ is the highest index set, not the number of texts. Asking at or beyond it sizes the
// storage to exactly i + 1 but leaves the count alone: with a count of 2 and 26 slots, Help(10)
// leaves 11 slots and the count at 2. Because of this resize the getter is not const.
std::string TotalAnalysÅtgärdClass::Help(Integer i) {
  if (i < 0) Raise(Err::SubscriptOutOfRange);
  if (helpAntal_ > i) return hjälpText_[static_cast<std::size_t>(i)];
  hjälpText_.resize(static_cast<std::size_t>(i) + 1);
  return hjälpText_[static_cast<std::size_t>(i)];
}

void TotalAnalysÅtgärdClass::Help(Integer i, const std::string& text) {
  if (i < 0) Raise(Err::SubscriptOutOfRange);
  // A new highest index moves the count and leaves one spare slot behind it: setting text 3 over a
  // count of 2 gives a count of 3 and five slots.
  if (i > helpAntal_) {
    hjälpText_.resize(static_cast<std::size_t>(i) + 2);
    helpAntal_ = i;
  }
  // Needed where i is within the count but the storage is shorter, since the resize above runs
  // only for a new highest index.
  if (static_cast<std::size_t>(i) >= hjälpText_.size()) hjälpText_.resize(static_cast<std::size_t>(i) + 1);
  hjälpText_[static_cast<std::size_t>(i)] = text;
}

// A read beyond the end lengthens the list for good. With two values, Data(5) makes the count 5,
// adds "0" for the new places and returns "0"; Write and Save then store five values. Here the
// count is a true number of values, with value i at position i - 1.
std::string TotalAnalysÅtgärdClass::Data(Integer i) {
  if (i < 1) Raise(Err::SubscriptOutOfRange);
  if (i <= dataAntal_) return dataText_[static_cast<std::size_t>(i - 1)];
  dataText_.resize(static_cast<std::size_t>(i), "0");
  dataAntal_ = i;
  return "0";
}

void TotalAnalysÅtgärdClass::Data(Integer i, const std::string& text) {
  if (i < 1) Raise(Err::SubscriptOutOfRange);
  if (i > dataAntal_) {
    dataText_.resize(static_cast<std::size_t>(i), "0");
    dataAntal_ = i;
  }
  dataText_[static_cast<std::size_t>(i - 1)] = text;
}

// One index spans the whole building envelope: 1 to 4 are the array's own shares, anything lower
// is Ground and anything higher is ROOF. No index is out of range, so a loop over 0 to 5 meets
// ground, the four shares and the roof.
Single TotalAnalysÅtgärdClass::fasad(Integer i) const {
  if (i < 1) return Ground;
  if (i > 4) return ROOF;
  return fasadAndel_[static_cast<std::size_t>(i)];
}

void TotalAnalysÅtgärdClass::fasad(Integer i, Single value) {
  if (i < 1) {
    Ground = value;
    // Slot 0 of the array mirrors Ground, because both records store the array whole. A negative
    // index sets Ground alone.
    if (i == 0) fasadAndel_[0] = value;
  } else if (i > 4) {
    ROOF = value;
  } else {
    fasadAndel_[static_cast<std::size_t>(i)] = value;
  }
}

// Details have a slot 0 besides 1 to kDetails, so the index is used as it is, unlike the rooms,
// which are shifted by one. DetaljText keeps the same range.
Single TotalAnalysÅtgärdClass::Detalj(Integer i) const {
  if (i < 0 || i > kDetails) Raise(Err::SubscriptOutOfRange);
  return detaljVärde_[static_cast<std::size_t>(i)];
}

void TotalAnalysÅtgärdClass::Detalj(Integer i, Single value) {
  if (i < 0 || i > kDetails) Raise(Err::SubscriptOutOfRange);
  detaljVärde_[static_cast<std::size_t>(i)] = value;
}

const std::string& TotalAnalysÅtgärdClass::DetaljText(Integer i) const {
  if (i < 0 || i > kDetails) Raise(Err::SubscriptOutOfRange);
  return detaljTextVärde_[static_cast<std::size_t>(i)];
}

void TotalAnalysÅtgärdClass::DetaljText(Integer i, const std::string& text) {
  if (i < 0 || i > kDetails) Raise(Err::SubscriptOutOfRange);
  detaljTextVärde_[static_cast<std::size_t>(i)] = text;
}

namespace {

// One row serves both solar types: the collector members apply to typ 14 and the cell members to
// typ 15. Row i - 1 describes detail i.
struct SolarDetail {
  const char* name;
  const char* collectorUnit;
  const char* cellUnit;
  Single collector;
  Single cell;
};

// Details 1..9 of the solar measures: name, unit (collectors, cells) and standard value.
constexpr SolarDetail kSolarDetails[9] = {
    {"Väderstreck (söder=0,Väster=180 öster=-180)", "grader", "grader", 0.0f, 0.0f},
    {"Höjdvinkel (mot horisonten=90,rakt upp=0)", "grader", "grader", 45.0f, 45.0f},
    {"Lägsta utetemperatur för drift", "°C", "°C", -20.0f, -99.0f},
    {"Optisk verkningsgrad för diffus solstrålning", "(0 till 1)", "(0 till 1)", 0.8f, 0.14f},
    {"Optisk verkningsgrad för direkt solstrålning", "(0 till 1)", "(0 till 1)", 0.8f, 0.14f},
    {"Horisontavskärmning", "", "", 0.0f, 0.0f},
    {"Mediatemperatur", "°C", "", 50.0f, 0.0f},
    {"Effektivt u-Värde", "W/°C.m²", "", 3.0f, 0.0f},
    {"Termik massa i utedel", "Wh/°C", "", 0.0f, 0.0f},
};

}  // namespace

// Cells use only the first six rows of the table, so details 7 to 9 belong to collectors alone.
// SetStandardDetalj loops to this count, and any other type has no details.
Integer TotalAnalysÅtgärdClass::AntalDetaljer() const {
  if (typ == 14) return 9;
  if (typ == 15) return 6;
  return 0;
}

std::string TotalAnalysÅtgärdClass::DetaljNamn(Integer i) const {
  const std::string n = std::to_string(i);
  if (typ != 14 && typ != 15) return "Detalj " + n + " för typ " + std::to_string(typ);
  // The count guards the table access. For typ 15, detail 6 gets its name from the table, while
  // detail 7 falls through to "Solcellsdetalj 7".
  if (i >= 1 && i <= AntalDetaljer()) return kSolarDetails[i - 1].name;
  return (typ == 14 ? "Solfångardetalj " : "Solcellsdetalj ") + n;
}

std::string TotalAnalysÅtgärdClass::DetaljSort(Integer i) const {
  const std::string n = std::to_string(i);
  if (typ != 14 && typ != 15) return "sort " + n + " för typ " + std::to_string(typ);
  // The limit here is the table's nine rows, not AntalDetaljer, so a cell's details 7 to 9 give
  // the empty unit of their rows.
  if (i < 1 || i > 9) return "sort " + n;
  return typ == 14 ? kSolarDetails[i - 1].collectorUnit : kSolarDetails[i - 1].cellUnit;
}

// Everything is cleared first, slot 0 included, so nothing is left from a former type. typ must be
// set before the call, as it picks the column: detail 4 becomes 0.8 for a collector and 0.14 for a
// cell.
void TotalAnalysÅtgärdClass::SetStandardDetalj() {
  detaljVärde_.fill(0.0f);
  detaljTextVärde_.fill(std::string());
  if (typ != 14 && typ != 15) return;
  for (Integer i = 1; i <= AntalDetaljer(); ++i) {
    const SolarDetail& d = kSolarDetails[i - 1];
    detaljVärde_[static_cast<std::size_t>(i)] = typ == 14 ? d.collector : d.cell;
  }
  detaljTextVärde_[6] = "ingen";
}

// The source is not const because its Help getter may resize the source's storage. GlobalString,
// ÅtgärdadArea and ÅtgärdadAreaLock are not copied: the target keeps its own.
void TotalAnalysÅtgärdClass::CopyOf(TotalAnalysÅtgärdClass& s) {
  // A measure held by an analysis stays that analysis's; a loose working copy takes the source's.
  if (Parent == nullptr) Parent = s.Parent;
  nr = s.nr;
  Namn = s.Namn;
  Datum = s.Datum;
  typ = s.typ;
  UnderTyp = s.UnderTyp;
  Version = s.Version;
  SkallGrupp = s.SkallGrupp;
  KombinationsIndex = s.KombinationsIndex;
  EjKombinationsIndex = s.EjKombinationsIndex;
  // Read through fasad, index 0 yields the source's Ground, so the copy's slot 0 agrees with
  // Ground even where the source's own slot does not.
  for (Integer i = 0; i <= 4; ++i) fasadAndel_[static_cast<std::size_t>(i)] = s.fasad(i);
  kostnad = s.kostnad;
  KostnadSort = s.KostnadSort;
  dataAntal_ = s.dataAntal_;
  if (dataAntal_ > 0) dataText_ = s.dataText_;
  Brukstid = s.Brukstid;
  prioritet = s.prioritet;
  Färg = s.Färg;
  ROOF = s.ROOF;
  Ground = s.Ground;
  Beskrivning = s.Beskrivning;
  for (Integer i = 1; i <= kAreaZones; ++i) {
    for (Integer j = 1; j <= kTimeZones; ++j) zonVärde_[static_cast<std::size_t>((i - 1) * kTimeZones + j - 1)] = s.ZonVal(i, j);
  }
  // Only the room types in use are copied, at most kRooms. With three in use, rooms 1 to 3 are
  // taken over and the target's others stay as they were.
  const Long rooms = std::min<Long>(CLng(Lv().Ll_Max_rumstyper), kRooms);
  for (Integer i = 1; i <= rooms; ++i) RumVal(i, s.RumVal(i));
  EfterAnnanÅtgärd = s.EfterAnnanÅtgärd;
  helpAntal_ = s.helpAntal_;
  // A count of -1 is harmless here: cast to size_t and raised by 1 it wraps to 0, so no resize
  // happens, and the loop below does not run.
  if (hjälpText_.size() < static_cast<std::size_t>(helpAntal_) + 1) hjälpText_.resize(static_cast<std::size_t>(helpAntal_) + 1);
  for (Integer i = 0; i <= helpAntal_; ++i) hjälpText_[static_cast<std::size_t>(i)] = s.Help(i);
  detaljTextVärde_ = s.detaljTextVärde_;
  detaljVärde_ = s.detaljVärde_;
  UseHorisont = s.UseHorisont;
  UseHorisontFile = s.UseHorisontFile;
  WorkDayAction = s.WorkDayAction;
  WeekEndAction = s.WeekEndAction;
  PartOfRoom = s.PartOfRoom;
  PartOfBatch = s.PartOfBatch;
  DriftKostnad = s.DriftKostnad;
  DriftKostnadSort = s.DriftKostnadSort;
  DriftKostnadSortAntal = s.DriftKostnadSortAntal;
  Detajed_indata = s.Detajed_indata;
  Detajed_indata_enabled = s.Detajed_indata_enabled;
  OrdningsPlats = s.OrdningsPlats;
  Andel = s.Andel;
  KostnadSortAntal = s.KostnadSortAntal;
  DayAction = s.DayAction;
  NightAction = s.NightAction;
}

// Direction 0 writes and any other value reads. The read starts from a copy of this measure, so
// members the record does not hold, such as Parent, keep their values.
void TotalAnalysÅtgärdClass::FileHandler(Integer direction, int fileNumber) {
  if (direction == 0) {
    Write(fileNumber);
    return;
  }
  // Read into a copy: a record cut short changes nothing.
  TotalAnalysÅtgärdClass r = *this;
  r.Read(fileNumber);
  MendSchoolFacadeMeasure(r);
  *this = std::move(r);
}

// The order, the types and the conditions on the counts must mirror Read field by field, as the
// record carries no names or tags to resynchronise by. Write may also resize the text lists, so it
// is not const.
void TotalAnalysÅtgärdClass::Write(int fn) {
  // Some three hundred values and texts: they wait and go to the file a stretch at a time.
  HeldFields held(fn);
  held.AddText(GlobalString);
  held.Add(nr);
  held.AddText(Namn);
  held.Add(Datum.Serial());
  held.Add(typ);
  held.Add(UnderTyp);
  held.Add(Version);
  held.AddAll(std::span<const Single>(fasadAndel_));
  held.Add(ROOF);
  held.Add(Ground);
  held.AddText(Beskrivning);
  held.Add(EfterAnnanÅtgärd);
  held.Add(kostnad);
  held.Add(KostnadSort);
  held.Add(KostnadSortAntal);
  held.Add(Brukstid);
  held.Add(prioritet);
  held.Add(Färg);
  held.Add(Andel);
  held.Add(SkallGrupp);
  held.Add(KombinationsIndex);
  held.Add(EjKombinationsIndex);
  held.Add(UseHorisont);
  held.AddText(UseHorisontFile);
  held.Add(WorkDayAction);
  held.Add(WeekEndAction);
  held.Add(PartOfRoom);
  held.Add(PartOfBatch);
  held.Add(ÅtgärdadArea);
  held.Add(ÅtgärdadAreaLock);
  held.Add(kRecordFiller);
  held.Add(dataAntal_);
  if (dataAntal_ > 0) {
    // The count is already written, so the list must hold exactly that many texts, or the reader
    // would take the wrong number.
    dataText_.resize(static_cast<std::size_t>(dataAntal_));
    for (const std::string& t : dataText_) held.AddText(t);
  }
  held.AddAll(std::span<const Single>(zonVärde_));
  held.AddAll(std::span<const Single>(rumVärde_));
  held.Add(helpAntal_);
  if (helpAntal_ > 0) {
    // The count is the highest index, so one text more than the count follows: 3 means the four
    // texts 0 to 3.
    hjälpText_.resize(static_cast<std::size_t>(helpAntal_) + 1);
    for (const std::string& t : hjälpText_) held.AddText(t);
  }
  // Value first, then text, for slots 0 to kDetails. Save stores each pair the other way round, so
  // the two layouts cannot share a reader.
  for (int i = 0; i <= kDetails; ++i) {
    held.Add(detaljVärde_[static_cast<std::size_t>(i)]);
    held.AddText(detaljTextVärde_[static_cast<std::size_t>(i)]);
  }
  held.Add(DayAction);
  held.Add(NightAction);
  held.Add(DriftKostnad);
  held.Add(DriftKostnadSort);
  held.Add(DriftKostnadSortAntal);
  held.Add(Detajed_indata);
  held.Add(Detajed_indata_enabled);
  held.Add(OrdningsPlats);
  // The fields added above wait in `held`, so this call must stay last.
  held.Send();
}

// Fills the members straight from the file and may raise halfway, leaving them half read. It is
// therefore called on a working copy, as FileHandler does.
void TotalAnalysÅtgärdClass::Read(int fn) {
  GlobalString = ReadFileString(fn);
  Get(fn, nr);
  Namn = ReadFileString(fn);
  Get(fn, Datum);
  Get(fn, typ);
  Get(fn, UnderTyp);
  Get(fn, Version);
  for (Single& v : fasadAndel_) Get(fn, v);
  Get(fn, ROOF);
  Get(fn, Ground);
  Beskrivning = ReadFileString(fn);
  Get(fn, EfterAnnanÅtgärd);
  Get(fn, kostnad);
  Get(fn, KostnadSort);
  Get(fn, KostnadSortAntal);
  Get(fn, Brukstid);
  Get(fn, prioritet);
  Get(fn, Färg);
  Get(fn, Andel);
  Get(fn, SkallGrupp);
  Get(fn, KombinationsIndex);
  Get(fn, EjKombinationsIndex);
  Get(fn, UseHorisont);
  UseHorisontFile = ReadFileString(fn);
  Get(fn, WorkDayAction);
  Get(fn, WeekEndAction);
  Get(fn, PartOfRoom);
  Get(fn, PartOfBatch);
  Get(fn, ÅtgärdadArea);
  Get(fn, ÅtgärdadAreaLock);
  Integer filler = 0;
  Get(fn, filler);
  Get(fn, dataAntal_);
  // Checked before the count is used to size the list. A count of 0 or less is followed by no
  // texts.
  CheckNotPastEnd(fn);
  if (dataAntal_ > 0) {
    dataText_.assign(static_cast<std::size_t>(dataAntal_), std::string());
    for (std::string& t : dataText_) {
      t = ReadFileString(fn);
      CheckNotPastEnd(fn);
    }
  }
  for (Single& v : zonVärde_) Get(fn, v);
  for (Single& v : rumVärde_) Get(fn, v);
  Get(fn, helpAntal_);
  CheckNotPastEnd(fn);
  // -1 is the writer's "no help texts"; anything below is a damaged record, which every later
  // copy of the measure would trip over.
  if (helpAntal_ < -1) Raise(Err::SubscriptOutOfRange);
  if (helpAntal_ > 0) {
    if (hjälpText_.size() != static_cast<std::size_t>(helpAntal_) + 1) {
      hjälpText_.assign(static_cast<std::size_t>(helpAntal_) + 1, std::string());
    }
    for (std::string& t : hjälpText_) {
      t = ReadFileString(fn);
      CheckNotPastEnd(fn);
    }
  }
  for (int i = 0; i <= kDetails; ++i) {
    Get(fn, detaljVärde_[static_cast<std::size_t>(i)]);
    detaljTextVärde_[static_cast<std::size_t>(i)] = ReadFileString(fn);
  }
  Get(fn, DayAction);
  Get(fn, NightAction);
  Get(fn, DriftKostnad);
  Get(fn, DriftKostnadSort);
  Get(fn, DriftKostnadSortAntal);
  Get(fn, Detajed_indata);
  Get(fn, Detajed_indata_enabled);
  Get(fn, OrdningsPlats);
  CheckNotPastEnd(fn);
}

// Writes the other record layout, the one ReadOlder takes, and does nothing unless flag is 0. It
// leaves out, among others, Andel, DayAction, NightAction, the running costs and OrdningsPlats.
void TotalAnalysÅtgärdClass::Save(Integer flag, int fn) {
  if (flag != 0) return;
  const Long rooms = CLng(Lv().Ll_Max_rumstyper);
  // Raised before the first Put, so too many room types leave no half-written record in the file.
  if (rooms > kRooms) Raise(Err::SubscriptOutOfRange);
  Put(fn, Long{0});
  Put(fn, nr);
  WriteFileString(fn, Namn);
  Put(fn, Datum);
  Put(fn, typ);
  Put(fn, UnderTyp);
  Put(fn, Version);
  // This index is stored twice in the layout, here and after SkallGrupp. ReadOlder reads both into
  // the same member, so the later one stands.
  Put(fn, KombinationsIndex);
  // Two empty values: a type tag 0 each.
  Put(fn, Integer{0});
  Put(fn, Integer{0});
  for (Single v : fasadAndel_) Put(fn, v);
  Put(fn, kostnad);
  Put(fn, KostnadSort);
  Put(fn, dataAntal_);
  if (dataAntal_ > 0) {
    dataText_.resize(static_cast<std::size_t>(dataAntal_), "0");
    for (const std::string& t : dataText_) WriteFileString(fn, t);
  }
  Put(fn, Brukstid);
  Put(fn, SkallGrupp);
  Put(fn, KombinationsIndex);
  Put(fn, EjKombinationsIndex);
  Put(fn, prioritet);
  Put(fn, Färg);
  Put(fn, ROOF);
  Put(fn, Ground);
  Put(fn, KostnadSortAntal);
  // Stored through Put, unlike the other texts, and read back through the matching Get. Changing
  // one side alone would break the record.
  Put(fn, std::string_view(Beskrivning));
  Put(fn, Integer{0});
  Put(fn, Integer{0});
  for (Single v : zonVärde_) Put(fn, v);
  // The number of room values goes ahead of them, so the reader follows the file's own number
  // rather than the setting in force when it loads.
  Put(fn, Lv().Ll_Max_rumstyper);
  for (Long i = 0; i < rooms; ++i) Put(fn, rumVärde_[static_cast<std::size_t>(i)]);
  Put(fn, EfterAnnanÅtgärd);
  // Only the count is stored here; the help texts themselves are not part of this layout.
  Put(fn, helpAntal_);
  for (int i = 0; i <= kDetails; ++i) {
    WriteFileString(fn, detaljTextVärde_[static_cast<std::size_t>(i)]);
    Put(fn, detaljVärde_[static_cast<std::size_t>(i)]);
  }
  Put(fn, UseHorisont);
  WriteFileString(fn, UseHorisontFile);
  Put(fn, WorkDayAction);
  Put(fn, WeekEndAction);
  Put(fn, PartOfRoom);
  Put(fn, PartOfBatch);
}

// Always reads, whatever the first argument. Members absent from the older layout keep this
// measure's present values, since the copy starts from them.
void TotalAnalysÅtgärdClass::load(Integer, int fileNumber) {
  TotalAnalysÅtgärdClass r = *this;
  r.ReadOlder(fileNumber);
  MendSchoolFacadeMeasure(r);
  *this = std::move(r);
}

void TotalAnalysÅtgärdClass::ReadOlder(int fn) {
  Long zero = 0;
  Get(fn, zero);
  Get(fn, nr);
  Namn = ReadFileString(fn);
  Get(fn, Datum);
  Get(fn, typ);
  Get(fn, UnderTyp);
  Get(fn, Version);
  Get(fn, KombinationsIndex);
  // Takes the two placeholder values here and the two after Beskrivning; what they hold is
  // ignored.
  Integer scratch = 0;
  Get(fn, scratch);
  Get(fn, scratch);
  for (Single& v : fasadAndel_) Get(fn, v);
  Get(fn, kostnad);
  Get(fn, KostnadSort);
  Get(fn, dataAntal_);
  CheckNotPastEnd(fn);
  if (dataAntal_ > 0) {
    dataText_.assign(static_cast<std::size_t>(dataAntal_), std::string());
    for (std::string& t : dataText_) {
      t = ReadFileString(fn);
      CheckNotPastEnd(fn);
    }
  }
  Get(fn, Brukstid);
  Get(fn, SkallGrupp);
  Get(fn, KombinationsIndex);
  Get(fn, EjKombinationsIndex);
  Get(fn, prioritet);
  Get(fn, Färg);
  Get(fn, ROOF);
  Get(fn, Ground);
  Get(fn, KostnadSortAntal);
  Get(fn, Beskrivning);
  Get(fn, scratch);
  Get(fn, scratch);
  for (Single& v : zonVärde_) Get(fn, v);
  Single roomCount = 0.0f;
  Get(fn, roomCount);
  CheckNotPastEnd(fn);
  const Long rooms = CLng(roomCount);
  // The number comes from the file, so it is checked before it indexes the fixed array. Rooms
  // beyond it keep the values they had before loading.
  if (rooms > kRooms) Raise(Err::SubscriptOutOfRange);
  for (Long i = 0; i < rooms; ++i) Get(fn, rumVärde_[static_cast<std::size_t>(i)]);
  Get(fn, EfterAnnanÅtgärd);
  Get(fn, helpAntal_);
  // No information texts follow in this record; the storage must still reach the count.
  if (helpAntal_ >= 0 && hjälpText_.size() < static_cast<std::size_t>(helpAntal_) + 1) {
    hjälpText_.resize(static_cast<std::size_t>(helpAntal_) + 1);
  }
  for (int i = 0; i <= kDetails; ++i) {
    detaljTextVärde_[static_cast<std::size_t>(i)] = ReadFileString(fn);
    Get(fn, detaljVärde_[static_cast<std::size_t>(i)]);
  }
  Get(fn, UseHorisont);
  UseHorisontFile = ReadFileString(fn);
  Get(fn, WorkDayAction);
  Get(fn, WeekEndAction);
  Get(fn, PartOfRoom);
  Get(fn, PartOfBatch);
  CheckNotPastEnd(fn);
}

}  // namespace qn7
