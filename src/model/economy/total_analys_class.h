#pragma once
// The measures analysis of a project: its settings, the measure list, the life-time classes, the
// cost groups and the per-entry results of the last run. This file holds the stored part and its
// record inside the project file and the analysis files; the run, the catalogue and the pricing
// belong to the economy above the model.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/date.h"
#include "runtime/types.h"
#include "model/economy/district_heating_tariff.h"
#include "model/economy/total_analys_atgard_class.h"
#include "model/supply/copied_on_write_table.h"

namespace qn7 {

class TotalAnalysClass {
 public:
  static constexpr int kSlots = 256;     // measure slots 0..255
  static constexpr int kEntries = 356;   // result entries 0..355
  static constexpr int kCarriers = 26;   // energy carriers 0..25
  static constexpr int kStoredCarriers = 5;
  static constexpr int kGroups = 26;     // groups 0..25 of each of the three kinds
  static constexpr int kLifeClasses = 256;
  static constexpr int kStoredLifeClasses = 26;
  static constexpr int kParts = 9;       // part positions (z, a) 0..8
  // The catalogue is in the record of files written before this version.
  static constexpr Long kCatalogueStoredBefore = 201400;

  TotalAnalysClass();

  Integer ValKod = 0;
  Integer Combine = 0;
  Integer AntalSimulations = 0;
  Integer AntalSimulationPoints = 0;  // the steps the total diagram plots; not stored
  Integer ActualSimulations = 0;
  std::string Namn;
  Date Datum;
  Integer typ = 0;
  Integer Version = 0;
  Integer ÅtgärdsTypAntal = 0;
  // The measure types of the program's catalogue.
  static constexpr Integer kCatalogueTypeCount = 17;
  Integer KombineraÅtgärder = 0;
  Integer ProcessSimulation = 0;
  Single MedelBrukstid = 0.0f;
  Single TotalInvestering = 0.0f;
  Single TotalBesparing = 0.0f;
  bool CombinedBuilding = false;
  std::string BatchRunDescriptionFile;
  Integer BATCH_UseFile = 0;
  Single PrisVärme = 0.0f;
  Integer PrisVärmeVal = 0;
  Single PrisEl = 0.0f;
  Integer PrisElVal = 0;
  Single PrisKyla = 0.0f;
  Integer PrisKylaVal = 0;
  Integer EfterAnnanÅtgärd = 0;
  std::string SparaMall_filnamn;
  Single StepWidth = 0.0f;
  Single StepWidthS = 0.0f;
  Single StepWidthA = 0.0f;
  Single StepWidthSA = 0.0f;
  Single StepWidthSAA = 0.0f;
  Single StepWidthSI = 0.0f;
  Long StepCombineNrOf = 0;
  Date Starttid;
  Single ElBehov = 0.0f;
  std::array<Integer, 3> SimuleringsAntal{};
  Long TotalTid = 0;        // s
  Long KvarvarandeTid = 0;  // s
  Single ReservVärde = 0.0f;
  Single AnalyticTime_1 = 0.0f;
  Single AnalyticTime_2 = 0.0f;
  Single AnalyticTime_3 = 0.0f;
  Single LägstaLönsamhet = 0.0f;  // %
  Single LägstaLönsamhetInd = 0.0f;
  Single LägstaLönsamhetVärme = 0.0f;
  Single LägstaLönsamhetIndVärme = 0.0f;
  Integer TaVärmeSist = 0;
  Integer DrawBruksLines = 0;
  Integer AnvändBrukstidsfärg = 0;
  Integer AntalBrukstider = 0;
  Integer AntalÅtgärder = 0;
  Integer AntalÅtgärderValda = 0;
  Integer MaxTal = 0;
  Single SolarArea = 0.0f;  // m²
  Integer SolarAreaRoof = 0;
  Single Fob = 0.0f;
  Integer AntalImplementeringar = 0;
  Single BasKostnad = 0.0f;
  Integer AutoAntal = 0;

  // ---- Not stored: the state of applying measures and of a run ----
  // 1: price the kind with its tariff.
  Integer PrisVärmeTaxeUseSystem = 0;
  Integer PrisElTaxeUseSystem = 0;
  Integer PrisKylaTaxeUseSystem = 0;
  // The tariff each kind is priced with when its switch is 1; a standard tariff is made on first
  // read and kept. One set from outside is shared with whoever set it. Neither stored nor copied.
  Taxesystem_Class& PrisVärmeTaxeSystem() { return Tariff(värmeTaxa_); }
  Taxesystem_Class& PrisElTaxeSystem() { return Tariff(elTaxa_); }
  Taxesystem_Class& PrisKylaTaxeSystem() { return Tariff(kylaTaxa_); }
  void SetPrisVärmeTaxeSystem(std::shared_ptr<Taxesystem_Class> tariff) { värmeTaxa_ = std::move(tariff); }
  void SetPrisElTaxeSystem(std::shared_ptr<Taxesystem_Class> tariff) { elTaxa_ = std::move(tariff); }
  void SetPrisKylaTaxeSystem(std::shared_ptr<Taxesystem_Class> tariff) { kylaTaxa_ = std::move(tariff); }
  Integer ExitIfError_Auto = 0;  // 1: an input error while applying also stops the run
  // The stop request of a run: -1 stops it at its next safe point.
  Integer AnalysisAbort = 0;
  Integer UseAllMeasure = 0;
  Integer AntalProv = 0;
  bool ValKodValue1 = false;
  bool ValKodValue2 = false;
  Integer UTempAntal = 0;
  Integer FelAntal = 0;
  Integer Calcmode = 0;
  Integer BytTyp = 0;  // load kind while a load measure is applied: 1 lighting, 2 persons, 3 appliances
  Single MVA = 0.0f;
  Single MEA = 0.0f;
  // Per measure slot or entry i (0..355): 1 when it could be applied, else 0 and the reason.
  Integer& ÅtgärdOK(int i) { return åtgärdOK_.at(static_cast<std::size_t>(i)); }
  std::string& ÅtgärdFelText(int i) { return åtgärdFelText_.at(static_cast<std::size_t>(i)); }
  // (i, kind 0..5): 1 once that input-error message was shown for i.
  Integer& FelVisad(int i, int kind) { return felVisad_.at(static_cast<std::size_t>(i * 6 + kind)); }
  std::string& UTempString(int k) { return uTempString_.at(static_cast<std::size_t>(k)); }
  // (m): what measure m saved the last time the automatic analysis tried it (a step's candidate):
  // energy of carriers 0..3 (kWh a year), money (kr a year), its own rate (%) and the cost (kr)
  // that rate was found on, its group's when it was tried with one. Not stored.
  struct Trial {
    bool tried = false;
    std::array<Single, 4> energySaving{};
    Single saving = 0.0f;
    Single rate = 0.0f;
    Single cost = 0.0f;
  };
  Trial& Försök(int m) { return försök_.at(static_cast<std::size_t>(m)); }
  // (m): the rest of what that trial's entry held, for the measures workbook's column of a measure
  // left out: per carrier the energy bought and saved (kWh a year) and its running cost and saving
  // (kr a year), the package's rate with it (%), and how the step judged it (2 no gain, 3 a rate
  // below a limit, 0 rated; at `step`). Not stored.
  struct TrialFigures {
    Integer step = 0;
    Integer outcome = 0;
    Single packageRate = 0.0f;
    std::array<Single, kCarriers> used{}, saved{}, costUsed{}, costSaved{};
  };
  TrialFigures& FörsöksVärden(int m) { return försöksVärden_.at(static_cast<std::size_t>(m)); }
  // (m): 1 when the automatic analysis took measure m into the package.
  Integer& ÅtgärdMarkerad(int m) { return åtgärdMarkerad_.at(static_cast<std::size_t>(m)); }
  // (part 0..2: electricity, heat, cooling; entry i; measure slot m): a manual measure's change.
  Single& ManuellEnergi(int part, int i, int m);
  // The values of a step's own change, as taken into the automatic analysis' package.
  enum StepValue { KostnadI, LönsamhetI, IntRäntaI, BrukstidI, kStepValues };
  Single& Step(StepValue v, int i) { return stepValue_.at(CarrierEntry(v, i)); }
  enum StepCarrierValue { BesparingI, EnergiResultI, EnergiBesparingI, kStepCarrierValues };
  Single& StepCarrier(StepCarrierValue v, int c, int i) {
    return stepCarrier_.at(static_cast<std::size_t>(v) * kCarriers * kEntries + CarrierEntry(c, i));
  }
  // The best candidate of an automatic step: Lönsamhet, Besparing(0), EnergiLönsamhet,
  // EnergiBesparing(0), IntRänta.
  std::array<Single, 5> BästaVärden{};
  // (list 0..99, row 0..99, column 0..21): the stored trial rows.
  std::string& ResultatListText(int list, int row, int column);
  std::string& KolumnText(int k) { return kolumnText_.at(static_cast<std::size_t>(k)); }
  // Power of carrier c in entry i and its saving against the reference entry.
  Single& EffektResult(int c, int i) { return effektResult_.at(CarrierEntry(c, i)); }
  Single& EffektBesparing(int c, int i) { return effektBesparing_.at(CarrierEntry(c, i)); }
  // The heat entry i bought in month m (1..12), kWh: the months a heat tariff prices the entry's
  // year by. Empty months spread the year evenly.
  Single& VärmeMånad(int m, int i) { return värmeMånad_.at(MonthEntry(m, i)); }
  // The saved copies of the power and the months beside the saved results: the best candidate
  // of a step is priced again as the next step's reference.
  Single& EffektResultSpar(int c, int i) { return effektResultSpar_.at(CarrierEntry(c, i)); }
  Single& VärmeMånadSpar(int m, int i) { return värmeMånadSpar_.at(MonthEntry(m, i)); }
  // The electricity and cooling carriers' months, as VärmeMånad is the heat's: what entry i bought
  // of carrier c in month m (1..12), kWh, for the carrier's tariff. The carriers that have months
  // are the electricity (1), the cooling (3) and their parts (5, 12, 13, 14).
  static bool HasMonths(int c) { return MonthCarrier(c) >= 0; }
  Single& EnergiMånad(int c, int m, int i) { return energiMånad_.at(CarrierMonthEntry(c, m, i)); }
  Single& EnergiMånadSpar(int c, int m, int i) { return energiMånadSpar_.at(CarrierMonthEntry(c, m, i)); }
  // A composed building's case, by (time zone t, area zone a), 0..25 each: BatchTabell3(t, a) the
  // bought electricity of part (t, a) in kWh; at (0, 0) the case's totals weighted by time:
  // heat of the non-electric units (1), of the electric units (2), the electricity (3).
  Single& BatchTabell1(int t, int a) { return batchTabell_.at(BatchCell(0, t, a)); }
  Single& BatchTabell2(int t, int a) { return batchTabell_.at(BatchCell(1, t, a)); }
  Single& BatchTabell3(int t, int a) { return batchTabell_.at(BatchCell(2, t, a)); }

  // The measure in slot m (0..255). An empty slot gets a new measure, and AntalÅtgärder is
  // raised to m when lower. The measure's Parent is this analysis.
  TotalAnalysÅtgärdClass& Åtgärd(int m);
  // The slot as the record walks it: an empty slot gets a blank measure, the count stays.
  TotalAnalysÅtgärdClass& RawSlot(int m);
  bool HasÅtgärd(int m) const { return åtgärd_.at(static_cast<std::size_t>(m)).has_value(); }

  // The stored tables, by the indexes the record uses.
  std::string& ProcessSimulationText(int s) { return processSimulationText_.at(static_cast<std::size_t>(s)); }
  Integer& ÅtgärdsSubTypAntal(int type) { return subTypAntal_.at(static_cast<std::size_t>(type)); }
  std::string& ÅtgärdsSubTypNamn(int type, int sub);
  Single& BrukstidsTid(int k) { return brukstidsTid_.at(static_cast<std::size_t>(k)); }
  Long& BrukstidsFärg(int k) { return brukstidsFärg_.at(static_cast<std::size_t>(k)); }
  // Per entry i, in the order of the record: the 16 Singles of an entry.
  enum EntryValue {
    IntRänta, IntRäntaSpar, IntRäntaTot, IntRäntaTotSpar, Lönsamhet, LönsamhetSpar, LönsamhetTot,
    LönsamhetTotSpar, kostnad, Brukstid, BrukstidSpar, BruksTidTot, BruksTidTotSpar, KostnadSpar,
    KostnadTot, KostnadTotSpar, EnergiLönsamhet, EnergiLönsamhetSpar, EnergiLönsamhetTot,
    EnergiLönsamhetTotSpar, kEntryValues
  };
  Single& Entry(EntryValue v, int i);
  std::string& Beskrivning(int i) { return beskrivning_.at(static_cast<std::size_t>(i)); }
  Integer& NollStällning(int i) { return nollStällning_.at(static_cast<std::size_t>(i)); }
  Integer& ValdÅtgärd(int i) { return valdÅtgärd_.at(static_cast<std::size_t>(i)); }
  Integer& PlatsIndex(int i) { return platsIndex_.at(static_cast<std::size_t>(i)); }
  Integer& TotalAnalysOrdning(int i) { return totalAnalysOrdning_.at(static_cast<std::size_t>(i)); }
  // Per carrier c and entry i, in the order of the record.
  enum CarrierValue {
    DriftKostnad, DriftKostnadSpar, EnergiResult, EnergiResultSpar, EnergiResultTot, EnergiResultTotSpar,
    EnergiBesparing, EnergiBesparingSpar, EnergiBesparingTot, EnergiBesparingTotSpar, Besparing,
    BesparingSpar, BesparingTot, BesparingTotSpar, kCarrierValues
  };
  Single& Carrier(CarrierValue v, int c, int i);
  // memory(i, z, a) for entries -1..355.
  std::string& memory(int i, int z, int a);
  Integer& MemoryCounter(int z, int a) { return memoryCounter_.at(static_cast<std::size_t>(z * kParts + a)); }
  Single& ÅtgärdsArea(int kind, int i);  // kind 1..3
  std::string& GruppStatus(int t, int g) { return gruppStatus_.at(Group(t, g)); }
  std::string& Gruppnamn(int t, int g) { return gruppnamn_.at(Group(t, g)); }
  Single& GruppKostnad(int t, int g) { return gruppKostnad_.at(Group(t, g)); }
  Integer& GruppKostnadsSort(int t, int g) { return gruppKostnadsSort_.at(Group(t, g)); }
  Integer& AutoNummer(int i) { return autoNummer_.at(static_cast<std::size_t>(i)); }
  Integer& AutoPlats(int i) { return autoPlats_.at(static_cast<std::size_t>(i)); }
  Integer& CalcPart(int i) { return calcPart_.at(static_cast<std::size_t>(i)); }

  // What a new analysis of the program holds: the catalogue of measure types, the defaults, the
  // group names, three life-time classes and the standard list. An object made bare (a copy's
  // target, a record's reader) starts empty instead.
  void SetCatalogueAndDefaults();
  // Replaces the measure list by the standard list of five measures (new objects).
  void SetStandard();
  // The catalogue name of a measure type (sub 0) or of its subtype.
  std::string GetÅtgärdsTypNamn(int type, int sub);

  // Removes measure i (1..AntalÅtgärder), moving the later ones down; the results stay.
  void Deldata(int i);
  // Duplicates measure i (1..AntalÅtgärder) into the next slot, moving the later ones up.
  void Clone(int i);
  // Makes this analysis a copy of the source's settings, measures, catalogue, life-time classes,
  // results, case files and groups; tariffs, run state and working fields stay its own.
  void CopyOf(TotalAnalysClass& source);
  // Forgets the case files of entries 1..355.
  void ResetMemory();

  // Direction 0 writes, 1 reads the record at the file's position. The catalogue block is in it
  // while popt().FileVersion is below 201400. Reading clears the stored results, and refuses a
  // record cut short or whose counts overrun the tables (errors 62 and 9) or whose entry holds a
  // phase of the analysis it does not know (`CalcPart` outside 0 to 2, error 380), changing
  // nothing.
  void FileHandler(Integer direction, int fileNumber);

 private:
  static std::size_t Group(int t, int g);
  static Taxesystem_Class& Tariff(std::shared_ptr<Taxesystem_Class>& held) {
    if (!held) held = std::make_shared<Taxesystem_Class>();
    return *held;
  }
  friend void FileAnalysis(TotalAnalysClass& a, bool reading, int fileNumber);

  // Tables of tens of thousands of texts, few of them ever written: copies of the analysis (one
  // with every project read or copied) share them until one writes.
  template <std::size_t kCount, const char* kFirst>
  struct Texts {
    std::vector<std::string> cells = std::vector<std::string>(kCount, kFirst);
    std::string& operator()(std::size_t i) { return cells[i]; }
    const std::string& operator()(std::size_t i) const { return cells[i]; }
    bool operator==(const Texts&) const = default;
  };
  static constexpr char kNoText[] = "";
  static constexpr char kZeroText[] = "0";
  using SubTypeNames = Texts<static_cast<std::size_t>(kSlots) * kSlots, kNoText>;
  using MemoryTexts = Texts<static_cast<std::size_t>(kEntries + 1) * kParts * kParts, kZeroText>;

  std::shared_ptr<Taxesystem_Class> värmeTaxa_;
  std::shared_ptr<Taxesystem_Class> elTaxa_;
  std::shared_ptr<Taxesystem_Class> kylaTaxa_;
  std::vector<std::optional<TotalAnalysÅtgärdClass>> åtgärd_;
  std::vector<std::string> processSimulationText_;
  std::vector<Integer> subTypAntal_;
  CopiedOnWriteTable<SubTypeNames> subTypNamn_;
  std::vector<Single> brukstidsTid_;
  std::vector<Long> brukstidsFärg_;
  std::vector<Single> entry_;
  std::vector<std::string> beskrivning_;
  std::vector<Integer> nollStällning_;
  std::vector<Integer> valdÅtgärd_;
  std::vector<Integer> platsIndex_;
  std::vector<Integer> totalAnalysOrdning_;
  std::vector<Single> carrier_;
  CopiedOnWriteTable<MemoryTexts> memory_;
  std::vector<Integer> memoryCounter_;
  std::vector<Single> åtgärdsArea_;
  std::vector<std::string> gruppStatus_;
  std::vector<std::string> gruppnamn_;
  std::vector<Single> gruppKostnad_;
  std::vector<Integer> gruppKostnadsSort_;
  std::vector<Integer> autoNummer_;
  std::vector<Integer> autoPlats_;
  std::vector<Integer> calcPart_;
  std::vector<Integer> åtgärdOK_ = std::vector<Integer>(kEntries, 0);
  std::vector<std::string> åtgärdFelText_ = std::vector<std::string>(kEntries);
  std::vector<Integer> felVisad_ = std::vector<Integer>(kEntries * 6, 0);
  std::vector<std::string> uTempString_ = std::vector<std::string>(26);
  std::vector<Single> stepValue_ = std::vector<Single>(static_cast<std::size_t>(kCarriers) * kEntries, 0.0f);
  std::vector<Single> stepCarrier_ =
      std::vector<Single>(static_cast<std::size_t>(kStepCarrierValues) * kCarriers * kEntries, 0.0f);
  std::vector<std::string> resultatListText_;  // made on first use: 220 000 texts
  std::vector<std::string> kolumnText_ = std::vector<std::string>(26);
  std::vector<Integer> åtgärdMarkerad_ = std::vector<Integer>(kEntries, 0);
  std::vector<Trial> försök_ = std::vector<Trial>(kSlots);
  std::vector<TrialFigures> försöksVärden_ = std::vector<TrialFigures>(kSlots);
  // Made on first use: 3 × 356 × 356 values that most analyses never touch.
  std::vector<Single> manuellEnergi_;
  std::vector<Single> effektResult_ = std::vector<Single>(static_cast<std::size_t>(kCarriers) * kEntries, 0.0f);
  std::vector<Single> effektBesparing_ = std::vector<Single>(static_cast<std::size_t>(kCarriers) * kEntries, 0.0f);
  std::vector<Single> effektResultSpar_ = std::vector<Single>(static_cast<std::size_t>(kCarriers) * kEntries, 0.0f);
  std::vector<Single> värmeMånad_ = std::vector<Single>(static_cast<std::size_t>(12) * kEntries, 0.0f);
  std::vector<Single> värmeMånadSpar_ = std::vector<Single>(static_cast<std::size_t>(12) * kEntries, 0.0f);
  static std::size_t MonthEntry(int m, int i) {
    return (m < 1 || m > 12 || i < 0 || i >= kEntries) ? static_cast<std::size_t>(-1)
                                                        : static_cast<std::size_t>((m - 1) * kEntries + i);
  }
  static constexpr int kMonthCarriers = 6;
  static constexpr int MonthCarrier(int c) {
    switch (c) {
      case 1: return 0;
      case 3: return 1;
      case 5: return 2;
      case 12: return 3;
      case 13: return 4;
      case 14: return 5;
      default: return -1;
    }
  }
  static std::size_t CarrierMonthEntry(int c, int m, int i) {
    const int k = MonthCarrier(c);
    const std::size_t month = MonthEntry(m, i);
    return k < 0 || month == static_cast<std::size_t>(-1) ? static_cast<std::size_t>(-1)
                                                          : static_cast<std::size_t>(k) * 12 * kEntries + month;
  }
  std::vector<Single> energiMånad_ = std::vector<Single>(static_cast<std::size_t>(kMonthCarriers) * 12 * kEntries, 0.0f);
  std::vector<Single> energiMånadSpar_ =
      std::vector<Single>(static_cast<std::size_t>(kMonthCarriers) * 12 * kEntries, 0.0f);
  std::vector<Single> batchTabell_ = std::vector<Single>(3 * 26 * 26, 0.0f);
  static std::size_t BatchCell(int k, int t, int a) {
    return (t < 0 || t > 25 || a < 0 || a > 25) ? static_cast<std::size_t>(-1)
                                                : static_cast<std::size_t>((k * 26 + t) * 26 + a);
  }
  static std::size_t CarrierEntry(int c, int i) {
    return (c < 0 || c >= kCarriers || i < 0 || i >= kEntries) ? static_cast<std::size_t>(-1)
                                                                : static_cast<std::size_t>(c * kEntries + i);
  }
};

// The project's measures analysis.
TotalAnalysClass& ProjectTotalAnalys();
// Reads the open project's analysis from its record in file `fileNumber`, as FileHandler(1, ...)
// reads it: into a copy, which replaces the analysis only when the record was read whole. A part
// a side case still shares is copied once for it, not first made the project's own.
void ReadProjectTotalAnalys(int fileNumber);
// Replaces the project's analysis by a new one with the catalogue, the defaults and the standard
// list: the program's first, and a new project's, which must not carry the previous project's.
void NewProjectTotalAnalys();

}  // namespace qn7
