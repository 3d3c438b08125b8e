// The measures analysis: its tables and its record, written and read by one routine so that both
// directions keep the same field order.
#include "model/economy/total_analys_class.h"

#include <algorithm>
#include <concepts>
#include <string>
#include <utility>
#include <vector>

#include "runtime/file_io.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "model/project.h"
#include "settings/form_translation.h"
#include "settings/binary_primitives.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Types and subtypes 0..25, the part of the name table that the record's catalogue block and
// CopyOf cover. The table itself has room for 256 by 256 names, so a name stored beyond 25 would
// be neither filed nor copied.
constexpr int kCatalogueTypes = 26;
// memory starts at entry -1, so its table has one row more than there are entries and the index is
// shifted up by one.
constexpr int kFirstMemoryEntry = -1;
// Last carrier zeroed after a read. The record holds carriers 0..4; carrier 5 is cleared with
// them, since it would otherwise keep the values of the analysis read over.
constexpr int kClearedCarrier = 5;
// A measure record reaches slot and entry N + 1.
constexpr Integer kMaxMeasures = TotalAnalysClass::kSlots - 2;
// AutoAntal is the last index used, not a count of pairs: 255 fills the 256 places of AutoNummer
// and AutoPlats, and -1 means none.
constexpr Integer kMaxAuto = TotalAnalysClass::kSlots - 1;

// Writes or reads one value of the record. A record written waits in stretches: it is some three
// thousand values, most of them short texts.
class Filer {
 public:
  Filer(bool reading, int fileNumber) : reading_(reading), fn_(fileNumber), held_(fileNumber) {}
  bool reading() const { return reading_; }
  // T is deduced from the member passed in, so a field's declared type takes part in the record's
  // layout. Changing an Integer member to a Long can make older files unreadable.
  template <class T>
  void operator()(T& value) {
    if (reading_) {
      Get(fn_, value);
    } else if constexpr (std::same_as<T, Date>) {
      // A date waits as its serial number, while the reading branch hands the Date itself to Get;
      // the two must keep the same form in the file.
      held_.Add(value.Serial());
    } else {
      held_.Add(value);
    }
  }
  // Overload resolution prefers this plain function to the template for a std::string, so texts
  // take this path without a test in the template.
  void operator()(std::string& text) {
    if (reading_) {
      text = ReadFileString(fn_);
    } else {
      held_.AddText(text);
    }
  }
  // What waits goes to the file: before a part of the record that writes by itself, and at the
  // record's end.
  void Flush() { held_.Send(); }
  // Stops a read that has run past the end before a loop goes on with it.
  void Check() const {
    // Does nothing while writing. While reading it raises error 62, so a count or loop that
    // follows does not work on values that were never in the file.
    if (reading_ && Eof(fn_)) Raise(Err::InputPastEndOfFile);
  }
  int file() const { return fn_; }

 private:
  bool reading_;
  int fn_;
  HeldFields held_;
};

}  // namespace

// The tables the record uses get their full size here, because the accessors index and never grow
// them. Numbers start at 0 and measure slots start empty. Tables with three kinds are numbered
// 1..3 by the callers and stored from 0, hence 3 * kEntries and 3 * kGroups.
TotalAnalysClass::TotalAnalysClass()
    : åtgärd_(kSlots),
      processSimulationText_(kSlots),
      subTypAntal_(kSlots),
      brukstidsTid_(kLifeClasses),
      brukstidsFärg_(kLifeClasses),
      entry_(static_cast<std::size_t>(kEntryValues) * kEntries),
      // An analysis not run holds the texts a read leaves, so its record reads back unchanged.
      beskrivning_(kEntries, "0"),
      nollStällning_(kEntries),
      valdÅtgärd_(kEntries),
      platsIndex_(kEntries),
      totalAnalysOrdning_(kEntries),
      carrier_(static_cast<std::size_t>(kCarrierValues) * kCarriers * kEntries),
      memoryCounter_(kParts * kParts),
      åtgärdsArea_(3 * kEntries),
      gruppStatus_(3 * kGroups),
      gruppnamn_(3 * kGroups),
      gruppKostnad_(3 * kGroups),
      gruppKostnadsSort_(3 * kGroups),
      autoNummer_(kSlots),
      autoPlats_(kSlots),
      calcPart_(kSlots) {}

namespace {

struct CatalogueType {
  const char* name;
  // Kept apart from the length of the name list because the two can differ: type 13 has the
  // placeholder name "-" but counts 0 subtypes.
  Integer count;
  std::vector<const char*> subtypes;
};

// Shared by types 4 and 5. It must stay above kCatalogue, which copies it: objects at namespace
// scope are initialised in the order they stand in the file. A name's position plus one is its
// subtype number, so the order matters as well.
const std::vector<const char*> kUValueRules = {"Faktorförändring av uvärde", "Tilläg av skikt med uvärde", "Ange nytt uvärde",
                                               "Ange förbättrad isolerng i procent av tidigare u-värde",
                                               "Tillägg mm med mineralull (0.037)"};
// Shared by types 7 and 9, with the same need to stand before kCatalogue.
const std::vector<const char*> kElectricityRules = {"Faktorförändring av elförbrukning", "Ange ny elförbrukning",
                                                    "Ta bort en viss elförbrukning",
                                                    "Minska elförbrukning med en viss procentsats"};

// Types 1..17: the name, the subtype count and the subtype names.
const CatalogueType kCatalogue[] = {
    {"Manuell", 2, {"Manuell indata", "Manuell indata (specifierat för olika delar)"}},
    {"Fasadåtgärder", 5,
     {"Faktorförändring av uvärde", "Tillägg av skikt med uvärde", "Ange nytt uvärde",
      "Ange förbättrad isolerng i procent av tidigare u-värde", "Tillägg mm med mineralull (0.037)"}},
    {"Fönsteråtgärder", 1, {"Byte av fönster"}},
    {"Takåtgärder", 5, kUValueRules},
    {"Åtgärder på bottenplatta och källarväggar", 5, kUValueRules},
    {"Åtgärder på klimathållningssystem", 6,
     {"Byte av ventilationssystem", "Ändring av värmeåtervinning", "Ändring av luftflöde", "Minskning av SFP",
      "Nytt SFP värde", "Byte till fjärrkyla"}},
    {"Åtgärder på belysning", 4, kElectricityRules},
    {"Åtgärder på uppvärmningssystem", 4,
     {"Byte av uppvärmningssystem", "Byte av uppvärmningssystemsdel", "Ta bort uppvärmningssystemsdel",
      "Lägg till uppvärmningssystemsdel"}},
    {"Åtgärder på apparater i byggnad", 4, kElectricityRules},
    {"Åtgärder på inneklimat", 2, {"Ändring av  innetemperatur", "Ange nya innetemperatur"}},
    {"Åtgärder på varmvatten", 4,
     {"Faktorförändring av varmvattenförbrukning", "-", "varmvattenförbrukning",
      "Minskning av varmvattenförbrukning i procent"}},
    {"Åtgärder på solskydd", 4,
     {"Faktorförändring av Solskydd", "Tillägg av solskydd", "Ange värde på solskydd", "Förbättrad solskydd i procent"}},
    {"-", 0, {"-"}},
    {"Förluster", 1, {"Förluster"}},
    {"Åtgärder på personvärme", 4,
     {"Faktorförändring av personvärme", "Ange ny personvärme", "Ta bort en viss personvärme",
      "Minska personvärme med en viss procentsats"}},
    {"Tätning av byggnad", 4,
     {"Tätning av byggnad som faktor", "Tätning som ger ett angivet mindre flöde", "Nya värden på luftläckage i byggnad",
      "Tätning av byggnad i procent av läckage"}},
    {"Dörrar", 1, {"Byte av dörrar"}},
};

}  // namespace

// Sets only the members named here and leaves the rest as they were, so a caller that wants a
// clean analysis assigns a fresh object first, as NewProjectTotalAnalys does. SetStandard comes
// last because it may replace a group name given here.
void TotalAnalysClass::SetCatalogueAndDefaults() {
  Combine = 1;
  DrawBruksLines = 1;
  AnvändBrukstidsfärg = 1;
  ValKod = 2;
  SolarArea = 999999.0f;
  MedelBrukstid = 30.0f;
  ÅtgärdsTypAntal = kCatalogueTypeCount;
  // Type numbers start at 1 and the array at 0. kCatalogue must hold at least kCatalogueTypeCount
  // rows, or this loop reads past its end.
  for (int type = 1; type <= kCatalogueTypeCount; ++type) {
    const CatalogueType& t = kCatalogue[type - 1];
    ÅtgärdsSubTypAntal(type) = t.count;
    // Column 0 holds the type's own name; subtype names follow from column 1. Type 3 thus gets
    // "Fönsteråtgärder" at (3, 0) and "Byte av fönster" at (3, 1).
    ÅtgärdsSubTypNamn(type, 0) = t.name;
    for (std::size_t sub = 0; sub < t.subtypes.size(); ++sub) {
      ÅtgärdsSubTypNamn(type, static_cast<int>(sub) + 1) = t.subtypes[sub];
    }
  }
  PrisVärme = 0.8f;
  PrisEl = 1.0f;
  PrisKyla = 1.0f;
  // Heat is priced as the building's heating units price it; the typed price is an override.
  PrisVärmeVal = 1;
  PrisElVal = PrisKylaVal = 0;
  MaxTal = 0;
  BrukstidsTid(1) = 15.0f;
  BrukstidsTid(2) = 30.0f;
  BrukstidsTid(3) = 40.0f;
  BrukstidsFärg(1) = 16711680;
  BrukstidsFärg(2) = 65280;
  BrukstidsFärg(3) = 255;
  // Must match the classes filled above: CopyOf copies classes 0 to this number, so a class beyond
  // it would not reach a working copy.
  AntalBrukstider = 3;
  // Group 0 of each kind stands for membership of no group; the real groups are 1..25.
  for (int t = 1; t <= 3; ++t) Gruppnamn(t, 0) = "Tillhör inte någon grupp";
  for (int g = 1; g < kGroups; ++g) {
    Gruppnamn(1, g) = "Skallrupp nr " + std::to_string(g);
    Gruppnamn(2, g) = "Kombinationsgrupp nr " + std::to_string(g);
    Gruppnamn(3, g) = "Ej Kombinationsgrupp nr " + std::to_string(g);
  }
  for (int t = 1; t <= 3; ++t) {
    for (int g = 0; g < kGroups; ++g) {
      GruppKostnad(t, g) = 0.0f;
      GruppKostnadsSort(t, g) = 1;
    }
  }
  // Has to follow the loop that numbers the groups, which would overwrite it. The first two
  // standard measures carry combination index 1 and so refer to this group.
  Gruppnamn(2, 1) = "Fasad & fönsterbyte";
  SetStandard();
}

void TotalAnalysClass::SetStandard() {
  // Uses the old count, so it must run before the count becomes 5. With 8 measures, slots 6, 7 and
  // 8 are emptied; with 5 or fewer nothing happens. The second condition keeps an oversized count
  // inside the table.
  for (int m = 6; m <= AntalÅtgärder && m < kSlots; ++m) åtgärd_[static_cast<std::size_t>(m)].reset();
  AntalÅtgärder = 5;
  for (int m = 1; m <= 5; ++m) {
    // A new object rather than an overwritten one: members the rows below do not set then have a
    // new measure's values, and no data text of the former measure remains.
    åtgärd_[static_cast<std::size_t>(m)].emplace();
    RawSlot(m).nr = static_cast<Integer>(m);
  }
  typ = 0;
  struct Row {
    Integer typ;
    const char* namn;
    const char* english;  // the name an analysis made while the program speaks English gets
    // Pairs of data number and text. The numbers are written out because a list may have gaps: the
    // rows of type 1 give 1, 2, 3, 5, 6 and 7 but not 4.
    std::vector<std::pair<Integer, std::string>> data;
    Integer brukstid, underTyp, kombination;
    Single kostnad;
  };
  const Row rows[] = {
      {2, "Tilläggsisolering fasader", "Added facade insulation", {{1, Format(0.20, "0.00")}}, 1, 2, 1, 50.0f},
      {3, "Byte av fönster", "Change of windows", {{1, Format(0.45, "0.00")}, {2, "1"}, {3, "80"}}, 1, 1, 1, 40.0f},
      {1, "Spara på varmvatten", "Hot water saved", {{1, "10"}, {2, "0"}, {3, "0"}, {5, "0"}, {6, "0"}, {7, "0"}}, 1, 1,
       0, 30.0f},
      {6, "Sänkning av luftflöde till 0,3 l/sm2", "Air flow lowered to 0.3 l/s,m2", {{1, Format(0.30, "0.00")}}, 2, 3, 0,
       100.0f},
      {1, "Byte av värmesystem", "Change of the heating system", {{1, "10"}, {2, "0"}, {3, "0"}, {5, "1"}, {6, "1"}, {7, "1"}},
       3, 1, 0, 80.0f},
  };
  const bool english = IsEnglishLanguage();
  // Only the English case names the group here; otherwise it keeps the name it already has.
  if (english) Gruppnamn(2, 1) = "Facade & window change";
  for (int m = 1; m <= 5; ++m) {
    const Row& r = rows[m - 1];
    // Row 0 belongs to measure 1. The slots were filled above, so RawSlot only sets the Parent and
    // returns the measure.
    TotalAnalysÅtgärdClass& measure = RawSlot(m);
    measure.typ = r.typ;
    measure.Namn = english ? r.english : r.namn;
    for (const auto& [n, text] : r.data) measure.Data(n, text);
    measure.Brukstid = r.brukstid;
    measure.UnderTyp = r.underTyp;
    measure.KombinationsIndex = r.kombination;
    measure.kostnad = r.kostnad;
    measure.KostnadSort = 1;
  }
}

std::string TotalAnalysClass::GetÅtgärdsTypNamn(int type, int sub) { return ÅtgärdsSubTypNamn(type, sub); }

// Reaching an empty slot changes the list. With 5 measures, Åtgärd(9) creates measure 9 and raises
// the count to 9, while slots 6..8 stay empty until they are reached themselves. The new measure's
// nr is left to the caller. Use HasÅtgärd to test a slot without creating anything. An index
// outside 0..255 makes at() throw.
TotalAnalysÅtgärdClass& TotalAnalysClass::Åtgärd(int m) {
  std::optional<TotalAnalysÅtgärdClass>& slot = åtgärd_.at(static_cast<std::size_t>(m));
  if (!slot) {
    slot.emplace();
    if (AntalÅtgärder < m) AntalÅtgärder = static_cast<Integer>(m);
  }
  // A copied analysis (a project copy, a read into a copy) holds measures that still point at
  // their source: a measure belongs to the analysis it is reached through.
  slot->Parent = this;
  return *slot;
}

// Leaves the count alone so that the record can walk slot 0 and the slot after the last measure
// without lengthening the list. The table keeps its size, so the reference stays valid until the
// slot is reset or filled anew, or the analysis is replaced.
TotalAnalysÅtgärdClass& TotalAnalysClass::RawSlot(int m) {
  std::optional<TotalAnalysÅtgärdClass>& slot = åtgärd_.at(static_cast<std::size_t>(m));
  if (!slot) slot.emplace();
  slot->Parent = this;
  return *slot;
}

std::string& TotalAnalysClass::ResultatListText(int list, int row, int column) {
  constexpr int kLists = 100, kRows = 100, kColumns = 22;
  // Each index is tested by itself: a column of 22 would otherwise land silently in column 0 of
  // the next row.
  if (list < 0 || list >= kLists || row < 0 || row >= kRows || column < 0 || column >= kColumns) {
    Raise(Err::SubscriptOutOfRange);
  }
  // Reading a text also creates the whole table. The size never changes afterwards, so references
  // handed out earlier stay valid. List 1, row 2, column 3 is cell (1 * 100 + 2) * 22 + 3 = 2247.
  if (resultatListText_.empty()) resultatListText_.resize(static_cast<std::size_t>(kLists) * kRows * kColumns);
  return resultatListText_[(static_cast<std::size_t>(list) * kRows + static_cast<std::size_t>(row)) * kColumns +
                           static_cast<std::size_t>(column)];
}

Single& TotalAnalysClass::ManuellEnergi(int part, int i, int m) {
  if (part < 0 || part > 2 || i < 0 || i >= kEntries || m < 0 || m >= kEntries) Raise(Err::SubscriptOutOfRange);
  // The first access, even a read, allocates 3 * 356 * 356 = 380 208 zeros. A change that only
  // wants to know whether anything was entered should not ask through here.
  if (manuellEnergi_.empty()) manuellEnergi_.assign(static_cast<std::size_t>(3) * kEntries * kEntries, 0.0f);
  return manuellEnergi_[(static_cast<std::size_t>(part) * kEntries + static_cast<std::size_t>(i)) * kEntries +
                        static_cast<std::size_t>(m)];
}

std::string& TotalAnalysClass::ÅtgärdsSubTypNamn(int type, int sub) {
  if (type < 0 || type >= kSlots || sub < 0 || sub >= kSlots) Raise(Err::SubscriptOutOfRange);
  // Type 2, subtype 1 is cell 2 * 256 + 1 = 513. The largest index, 65 535, fits an int easily.
  return subTypNamn_(static_cast<std::size_t>(type * kSlots + sub));
}

Single& TotalAnalysClass::Entry(EntryValue v, int i) {
  if (i < 0 || i >= kEntries) Raise(Err::SubscriptOutOfRange);
  // The 356 entries of one value lie together, value after value. Only the entry is checked; v
  // must be an enumerator below kEntryValues.
  return entry_[static_cast<std::size_t>(v * kEntries + i)];
}

Single& TotalAnalysClass::Carrier(CarrierValue v, int c, int i) {
  if (c < 0 || c >= kCarriers || i < 0 || i >= kEntries) Raise(Err::SubscriptOutOfRange);
  // Ordered by value, then carrier, then entry: EnergiResult (2) of carrier 1 in entry 3 is cell
  // (2 * 26 + 1) * 356 + 3 = 18 871.
  return carrier_[static_cast<std::size_t>((v * kCarriers + c) * kEntries + i)];
}

std::string& TotalAnalysClass::memory(int i, int z, int a) {
  if (i < kFirstMemoryEntry || i >= kEntries || z < 0 || z >= kParts || a < 0 || a >= kParts) {
    Raise(Err::SubscriptOutOfRange);
  }
  // Entry -1 fills the first 81 cells and entry 0 begins at cell 81.
  return memory_(static_cast<std::size_t>(((i - kFirstMemoryEntry) * kParts + z) * kParts + a));
}

Single& TotalAnalysClass::ÅtgärdsArea(int kind, int i) {
  if (kind < 1 || kind > 3 || i < 0 || i >= kEntries) Raise(Err::SubscriptOutOfRange);
  // Kind 1 is stored first: kind 2, entry 10 is cell 356 + 10 = 366.
  return åtgärdsArea_[static_cast<std::size_t>((kind - 1) * kEntries + i)];
}

// The one index rule of the four group tables, so a group's status, name, cost and cost kind stand
// at the same position in each. Kind 3, group 25 gives 2 * 26 + 25 = 77, the last of the 78 cells.
std::size_t TotalAnalysClass::Group(int t, int g) {
  if (t < 1 || t > 3 || g < 0 || g >= kGroups) Raise(Err::SubscriptOutOfRange);
  return static_cast<std::size_t>((t - 1) * kGroups + g);
}

// The sequence of calls is the file format. The comma operator runs the calls on one line from
// left to right, so moving, adding or dropping a field shifts everything behind it for files
// already written. When reading, a is changed as the fields arrive, and an error leaves it half
// filled; callers therefore pass a copy.
void FileAnalysis(TotalAnalysClass& a, bool reading, int fileNumber) {
  Filer f(reading, fileNumber);
  f(a.ValKod), f(a.Combine), f(a.AntalSimulations), f(a.ActualSimulations);
  f(a.Namn), f(a.Datum), f(a.typ), f(a.Version), f(a.ÅtgärdsTypAntal), f(a.KombineraÅtgärder);
  f(a.ProcessSimulation);
  // The record holds the 256 texts whatever ProcessSimulation says.
  for (std::string& t : a.processSimulationText_) f(t);
  f(a.MedelBrukstid), f(a.TotalInvestering), f(a.TotalBesparing), f(a.CombinedBuilding);
  f(a.BatchRunDescriptionFile), f(a.BATCH_UseFile);
  f(a.PrisVärme), f(a.PrisVärmeVal), f(a.PrisEl), f(a.PrisElVal), f(a.PrisKyla), f(a.PrisKylaVal);
  f(a.EfterAnnanÅtgärd), f(a.SparaMall_filnamn);
  f(a.StepWidth), f(a.StepWidthS), f(a.StepWidthA), f(a.StepWidthSA), f(a.StepWidthSAA), f(a.StepWidthSI);
  f(a.StepCombineNrOf), f(a.Starttid), f(a.ElBehov);
  for (Integer& n : a.SimuleringsAntal) f(n);
  f(a.TotalTid), f(a.KvarvarandeTid), f(a.ReservVärde);
  f(a.AnalyticTime_1), f(a.AnalyticTime_2), f(a.AnalyticTime_3);
  f(a.LägstaLönsamhet), f(a.LägstaLönsamhetInd), f(a.LägstaLönsamhetVärme), f(a.LägstaLönsamhetIndVärme);
  f(a.TaVärmeSist);
  // Both directions ask the same question, so popt().FileVersion must already be the version of
  // the file at hand; a wrong one misplaces the rest of the read. From 201400 on the block is
  // absent, and a read keeps the catalogue the object had before.
  if (popt().FileVersion < TotalAnalysClass::kCatalogueStoredBefore) {
    for (int type = 0; type < kCatalogueTypes; ++type) {
      f(a.ÅtgärdsSubTypAntal(type));
      for (int sub = 0; sub < kCatalogueTypes; ++sub) f(a.ÅtgärdsSubTypNamn(type, sub));
    }
  }
  f(a.DrawBruksLines), f(a.AnvändBrukstidsfärg), f(a.AntalBrukstider);
  for (int k = 0; k < TotalAnalysClass::kStoredLifeClasses; ++k) f(a.BrukstidsTid(k)), f(a.BrukstidsFärg(k));
  f(a.AntalÅtgärder), f(a.AntalÅtgärderValda);
  // The count decides how many slots are walked, so the end of the file is tested before it is
  // used.
  f.Check();
  // -1 gives last = 0, slot 0 alone; 254 gives last = 255, the highest slot. Anything outside
  // would index beyond the table.
  if (a.AntalÅtgärder < -1 || a.AntalÅtgärder > kMaxMeasures) Raise(Err::SubscriptOutOfRange);
  if (reading) a.AntalÅtgärderValda = 0;
  // One slot beyond the last measure belongs to the record: 5 measures give slots 0..6, seven
  // measure records. The entries further down run to the same bound.
  const int last = a.AntalÅtgärder + 1;
  // The measures write to the file themselves. Without this the fields still waiting would land
  // behind them and break the order.
  f.Flush();
  for (int m = 0; m <= last; ++m) {
    // A fresh measure for each slot, so nothing of the one read over can show through.
    if (reading) a.åtgärd_[static_cast<std::size_t>(m)].emplace();
    // When writing, an empty slot 0 or N + 1 gets a blank measure here, so saving can fill slots
    // although the count stays.
    a.RawSlot(m).FileHandler(reading ? 1 : 0, fileNumber);
  }
  // The slots the record does not hold start empty: a measure the next addition reaches must not
  // be one of the analysis read over.
  if (reading) {
    for (std::size_t m = static_cast<std::size_t>(last) + 1; m < a.åtgärd_.size(); ++m) a.åtgärd_[m].reset();
  }
  f(a.MaxTal);
  for (int i = 0; i <= last; ++i) {
    f.Check();
    // The enum's order is the record's order. An entry's 20 values are split: the 16 before
    // EnergiLönsamhet come first, then the text and two numbers, then the last 4.
    for (int e = 0; e < TotalAnalysClass::EnergiLönsamhet; ++e) f(a.Entry(static_cast<TotalAnalysClass::EntryValue>(e), i));
    f(a.Beskrivning(i)), f(a.NollStällning(i)), f(a.ValdÅtgärd(i));
    for (int e = TotalAnalysClass::EnergiLönsamhet; e < TotalAnalysClass::kEntryValues; ++e) {
      f(a.Entry(static_cast<TotalAnalysClass::EntryValue>(e), i));
    }
    f(a.PlatsIndex(i)), f(a.TotalAnalysOrdning(i));
    // The stored results are read only to move the file position past them; the entry then becomes
    // that of an analysis not run. AntalÅtgärderValda was zeroed above for the same reason.
    if (reading) {
      for (int e = 0; e < TotalAnalysClass::kEntryValues; ++e) a.Entry(static_cast<TotalAnalysClass::EntryValue>(e), i) = 0.0f;
      a.Beskrivning(i) = "0";
      a.NollStällning(i) = 0;
      a.ValdÅtgärd(i) = 0;
      a.PlatsIndex(i) = 0;
      a.TotalAnalysOrdning(i) = 0;
    }
    // 5 carriers of 14 values, 70 numbers for each entry.
    for (int c = 0; c < TotalAnalysClass::kStoredCarriers; ++c) {
      for (int x = 0; x < TotalAnalysClass::kCarrierValues; ++x) f(a.Carrier(static_cast<TotalAnalysClass::CarrierValue>(x), c, i));
    }
    if (reading) {
      for (int c = 0; c <= kClearedCarrier; ++c) {
        for (int x = 0; x < TotalAnalysClass::kCarrierValues; ++x) a.Carrier(static_cast<TotalAnalysClass::CarrierValue>(x), c, i) = 0.0f;
      }
    }
  }
  f(a.SolarArea), f(a.SolarAreaRoof), f(a.Fob), f(a.AntalImplementeringar);
  for (int z = 0; z < TotalAnalysClass::kParts; ++z) {
    for (int p = 0; p < TotalAnalysClass::kParts; ++p) {
      f.Check();
      // Entries -1 and 0 are not part of the record. Each text is read to get past it and then set
      // back to "0", with its counter at 0.
      for (int i = 1; i <= last; ++i) {
        f(a.memory(i, z, p));
        if (reading) a.memory(i, z, p) = "0";
      }
      f(a.MemoryCounter(z, p));
      if (reading) a.MemoryCounter(z, p) = 0;
    }
  }
  f(a.BasKostnad);
  for (int t = 1; t <= 3; ++t) {
    // Unlike the results above, the areas are kept as read, as are the groups that follow.
    for (int i = 0; i <= last; ++i) f(a.ÅtgärdsArea(t, i));
  }
  for (int t = 1; t <= 3; ++t) {
    for (int g = 0; g < TotalAnalysClass::kGroups; ++g) {
      f(a.GruppStatus(t, g)), f(a.Gruppnamn(t, g)), f(a.GruppKostnad(t, g)), f(a.GruppKostnadsSort(t, g));
    }
  }
  f(a.AutoAntal);
  f.Check();
  if (a.AutoAntal < -1 || a.AutoAntal > kMaxAuto) Raise(Err::SubscriptOutOfRange);
  // The bound is inclusive: AutoAntal 0 still files one pair, and -1 files none.
  for (int i = 0; i <= a.AutoAntal; ++i) f(a.AutoNummer(i)), f(a.AutoPlats(i));
  for (int i = 0; i < TotalAnalysClass::kSlots; ++i) {
    f(a.CalcPart(i));
    // An entry's phase of the automatic analysis: 0 none, 1 the measures, 2 the heating last. Any
    // other is a record damaged there.
    if (reading && (a.CalcPart(i) < 0 || a.CalcPart(i) > 2)) Raise(Err::InvalidPropertyValue);
  }
  f.Check();
  // Sends what has gathered since the measures; without it the end of a written record could be
  // missing.
  f.Flush();
}

void TotalAnalysClass::FileHandler(Integer direction, int fileNumber) {
  // Any direction other than 0 reads.
  if (direction == 0) {
    FileAnalysis(*this, false, fileNumber);
    return;
  }
  // Read into a copy: a damaged record changes nothing.
  TotalAnalysClass r = *this;
  // An error leaves this routine before the move, so this analysis stays whole, though the file
  // position has advanced. The measures read point at r as their Parent; Åtgärd and RawSlot
  // correct that whenever a measure is fetched.
  FileAnalysis(r, true, fileNumber);
  *this = std::move(r);
}

void TotalAnalysClass::Deldata(int i) {
  // An index outside the list is ignored without an error.
  if (i < 1 || i > AntalÅtgärder) return;
  for (int k = i; k < AntalÅtgärder; ++k) {
    TotalAnalysÅtgärdClass& measure = RawSlot(k);
    // Runs upward so that each source is still unchanged when it is copied. Removing 2 of 5 copies
    // 3 to 2, 4 to 3 and 5 to 4. What the measure's CopyOf leaves out, GlobalString and the
    // treated area, stays with the slot and does not move.
    measure.CopyOf(RawSlot(k + 1));
    measure.Parent = this;
    // A measure's number is its place in the list, which it has just changed.
    measure.nr = static_cast<Integer>(k);
  }
  // Empties the slot that now holds a duplicate of its neighbour; it needs the old count, so the
  // decrement comes after.
  åtgärd_[static_cast<std::size_t>(AntalÅtgärder)].reset();
  --AntalÅtgärder;
}

void TotalAnalysClass::Clone(int i) {
  if (i < 1 || i > AntalÅtgärder) return;
  // The record holds slots up to 254: a 255th measure could never be saved.
  if (AntalÅtgärder >= kMaxMeasures) Raise(Err::SubscriptOutOfRange);
  ++AntalÅtgärder;
  // Saving may have left a blank measure in this slot; a new one is put in its place.
  åtgärd_[static_cast<std::size_t>(AntalÅtgärder)].emplace();
  // Runs downward, or one measure would be copied over the later ones. Cloning 2 of 5 copies 5 to
  // 6, 4 to 5, 3 to 4 and 2 to 3; measure 2 itself is untouched.
  for (int n = AntalÅtgärder; n > i; --n) {
    TotalAnalysÅtgärdClass& measure = RawSlot(n);
    measure.CopyOf(RawSlot(n - 1));
    measure.Parent = this;
    measure.nr = static_cast<Integer>(n);
  }
}

// Member by member, unlike the assignment in FileHandler, since part of the state must stay this
// object's own: a new member is not copied until it is added here. The source is not const because
// its accessors can create a blank measure in an empty slot. Counts are limited to the tables
// before they serve as loop bounds.
void TotalAnalysClass::CopyOf(TotalAnalysClass& s) {
  Combine = s.Combine;
  AntalSimulations = s.AntalSimulations;
  AntalSimulationPoints = s.AntalSimulationPoints;
  ActualSimulations = s.ActualSimulations;
  Namn = s.Namn;
  Datum = s.Datum;
  typ = s.typ;
  Version = s.Version;
  ÅtgärdsTypAntal = s.ÅtgärdsTypAntal;
  KombineraÅtgärder = s.KombineraÅtgärder;
  ProcessSimulation = std::min<Integer>(s.ProcessSimulation, kSlots - 1);
  // The bound is inclusive, so text 0 is copied even when ProcessSimulation is 0.
  for (int t = 0; t <= ProcessSimulation; ++t) ProcessSimulationText(t) = s.ProcessSimulationText(t);
  MedelBrukstid = s.MedelBrukstid;
  TotalInvestering = s.TotalInvestering;
  TotalBesparing = s.TotalBesparing;
  CombinedBuilding = s.CombinedBuilding;
  BatchRunDescriptionFile = s.BatchRunDescriptionFile;
  BATCH_UseFile = s.BATCH_UseFile;
  PrisVärme = s.PrisVärme;
  PrisVärmeVal = s.PrisVärmeVal;
  PrisEl = s.PrisEl;
  PrisElVal = s.PrisElVal;
  PrisKyla = s.PrisKyla;
  PrisKylaVal = s.PrisKylaVal;
  SparaMall_filnamn = s.SparaMall_filnamn;
  // Every measure: a working copy limited to fewer slots would lose the rest when copied back.
  AntalÅtgärder = std::min<Integer>(s.AntalÅtgärder, kMaxMeasures);
  // Slot 0 goes along, as it does in the record.
  for (int m = 0; m <= AntalÅtgärder; ++m) {
    TotalAnalysÅtgärdClass& measure = RawSlot(m);
    measure.CopyOf(s.RawSlot(m));
    measure.Parent = this;
  }
  for (int type = 0; type < kCatalogueTypes; ++type) {
    ÅtgärdsSubTypAntal(type) = s.ÅtgärdsSubTypAntal(type);
    for (int sub = 0; sub < kCatalogueTypes; ++sub) ÅtgärdsSubTypNamn(type, sub) = s.ÅtgärdsSubTypNamn(type, sub);
  }
  DrawBruksLines = s.DrawBruksLines;
  AnvändBrukstidsfärg = s.AnvändBrukstidsfärg;
  // Limited to 25, the last class the record stores.
  AntalBrukstider = std::min<Integer>(s.AntalBrukstider, kStoredLifeClasses - 1);
  for (int k = 0; k <= AntalBrukstider; ++k) {
    BrukstidsTid(k) = s.BrukstidsTid(k);
    BrukstidsFärg(k) = s.BrukstidsFärg(k);
  }
  AntalÅtgärderValda = std::min<Integer>(s.AntalÅtgärderValda, kSlots - 1);
  // At least the number of measures, so each measure has its entry copied even where MaxTal lags
  // behind: MaxTal 0 with 5 measures gives 5. At most 355, the last entry.
  MaxTal = std::min<Integer>(std::max(s.MaxTal, AntalÅtgärder), kEntries - 1);
  // Only the values listed here and in the next table are copied. The Spar values, the running
  // costs and the interest rates keep what this object held.
  static constexpr CarrierValue kCopiedCarrierValues[] = {EnergiResult, EnergiResultTot, EnergiBesparing,
                                                          EnergiBesparingTot, Besparing, BesparingTot};
  static constexpr EntryValue kCopiedEntryValues[] = {kostnad, KostnadTot, Brukstid, BruksTidTot, Lönsamhet,
                                                      LönsamhetTot};
  for (int i = 0; i <= MaxTal; ++i) {
    // Takes the 26 carriers, not just the 5 the record stores, so a working copy keeps more of a
    // run than a file does.
    for (int c = 0; c < kCarriers; ++c) {
      for (CarrierValue v : kCopiedCarrierValues) Carrier(v, c, i) = s.Carrier(v, c, i);
    }
    for (EntryValue v : kCopiedEntryValues) Entry(v, i) = s.Entry(v, i);
    Beskrivning(i) = s.Beskrivning(i);
    NollStällning(i) = s.NollStällning(i);
    ValdÅtgärd(i) = s.ValdÅtgärd(i);
  }
  Fob = s.Fob;
  // Uses the count limited above; index 0 is included.
  for (int i = 0; i <= AntalÅtgärderValda; ++i) TotalAnalysOrdning(i) = s.TotalAnalysOrdning(i);
  for (int z = 0; z < kParts; ++z) {
    for (int a = 0; a < kParts; ++a) {
      MemoryCounter(z, a) = std::min<Integer>(s.MemoryCounter(z, a), kEntries - 1);
      // Starts at entry -1: a counter of 0 still copies entries -1 and 0.
      for (int e = kFirstMemoryEntry; e <= MemoryCounter(z, a); ++e) memory(e, z, a) = s.memory(e, z, a);
    }
  }
  BasKostnad = s.BasKostnad;
  LägstaLönsamhet = s.LägstaLönsamhet;
  // Not in the record, but the measures window's choices, which its OK hands back.
  UseAllMeasure = s.UseAllMeasure;
  ExitIfError_Auto = s.ExitIfError_Auto;
  LägstaLönsamhetInd = s.LägstaLönsamhetInd;
  LägstaLönsamhetVärme = s.LägstaLönsamhetVärme;
  LägstaLönsamhetIndVärme = s.LägstaLönsamhetIndVärme;
  TaVärmeSist = s.TaVärmeSist;
  AntalImplementeringar = s.AntalImplementeringar;
  for (int t = 1; t <= 3; ++t) {
    for (int g = 0; g < kGroups; ++g) {
      Gruppnamn(t, g) = s.Gruppnamn(t, g);
      GruppKostnad(t, g) = s.GruppKostnad(t, g);
      GruppKostnadsSort(t, g) = s.GruppKostnadsSort(t, g);
    }
  }
  SolarArea = s.SolarArea;
  SolarAreaRoof = s.SolarAreaRoof;
  for (int i = 0; i < kSlots; ++i) CalcPart(i) = s.CalcPart(i);
}

void TotalAnalysClass::ResetMemory() {
  for (int i = 1; i < kEntries; ++i) {
    for (int z = 0; z < kParts; ++z) {
      // Leaves empty texts, not the "0" a read leaves. Entries -1 and 0 and the counters in
      // MemoryCounter are not touched.
      for (int a = 0; a < kParts; ++a) memory(i, z, a).clear();
    }
  }
}

TotalAnalysClass& ProjectTotalAnalys() { return CurrentProject().totalAnalys.get(); }

void ReadProjectTotalAnalys(int fileNumber) {
  CopiedOnWritePart<TotalAnalysClass>& part = CurrentProject().totalAnalys;
  // Takes its copy through read() and not get(), so a part that is still shared is not duplicated
  // once more just to be replaced.
  TotalAnalysClass r = part.read();
  FileAnalysis(r, true, fileNumber);
  // Reached only when the record was read without an error; until then the project keeps its
  // former analysis.
  part.put(std::move(r));
}

void NewProjectTotalAnalys() {
  TotalAnalysClass& analysis = ProjectTotalAnalys();
  // Assigned in place, so references to the project's analysis go on pointing at it. The blank
  // object clears what the defaults do not set, such as results and the tariffs of the previous
  // project.
  analysis = TotalAnalysClass();
  analysis.SetCatalogueAndDefaults();
}

}  // namespace qn7
