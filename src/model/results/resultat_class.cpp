#include "model/results/resultat_class.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <string>

#include "runtime/runtime_error.h"
#include "common/value_functions.h"
#include "model/run/run_tables.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

// ---- The lists of parts the whole-set operations visit -----------------------------------------

namespace {

using Family = ResultatClass::Family;
using Key = ResultatClass::SlotKey;
using P = ResultPart;

constexpr Key S(P part) { return {Family::Single, static_cast<std::int8_t>(part), 0}; }

constexpr int kUserExchCount = 2 * ResultatClass::kUserCategories * ResultatClass::kUserSubIndexes;

// User then Exch at each (Index1, Index2), Index2 fastest.
template <std::size_t N>
constexpr void PutUserExch(std::array<Key, N>& keys, std::size_t& n) {
  for (int i = 0; i < ResultatClass::kUserCategories; ++i)
    for (int j = 0; j < ResultatClass::kUserSubIndexes; ++j) {
      keys[n++] = {Family::User, static_cast<std::int8_t>(i), static_cast<std::int8_t>(j)};
      keys[n++] = {Family::Exch, static_cast<std::int8_t>(i), static_cast<std::int8_t>(j)};
    }
}

constexpr P kPrimaryParts[] = {P::PrimEnergy_Radiator,      P::PrimEnergy_Ventilation, P::PrimEnergy_Hotwater,
                               P::PrimEnergy_Total,         P::PrimEnergy_SolarCollector, P::BBR};

// Every record of a new set: rows FanPart..HeatHX, User and Exch, HotWater, ExtraEl, ElTotal,
// Transmission, Vent 0..2, OfriVent, HeatWaterWaist, and the six primary-energy and regulation
// parts last.
constexpr std::array<Key, ResultatClass::kRecordsAfterCreation> MakeFullList() {
  std::array<Key, ResultatClass::kRecordsAfterCreation> keys{};
  std::size_t n = 0;
  for (int part = static_cast<int>(P::FanPart); part <= static_cast<int>(P::HeatHX); ++part)
    keys[n++] = S(static_cast<P>(part));
  PutUserExch(keys, n);
  keys[n++] = S(P::HotWater);
  keys[n++] = S(P::ExtraEl);
  keys[n++] = S(P::ElTotal);
  for (int t = 0; t < ResultatClass::kTransmissionSets; ++t)
    for (int i = 0; i < ResultatClass::kTransmissionParts; ++i)
      keys[n++] = {Family::Transmission, static_cast<std::int8_t>(t), static_cast<std::int8_t>(i)};
  for (int i = 0; i <= 2; ++i) keys[n++] = {Family::Vent, static_cast<std::int8_t>(i), 0};
  for (int i = 0; i < ResultatClass::kOfriVentSlots; ++i) keys[n++] = {Family::OfriVent, static_cast<std::int8_t>(i), 0};
  keys[n++] = S(P::HeatWaterWaist);
  for (P part : kPrimaryParts) keys[n++] = S(part);
  return keys;
}
constexpr auto kFullList = MakeFullList();
// The records before the six primary-energy and regulation parts.
constexpr std::size_t kOrdinaryRecords = kFullList.size() - std::size(kPrimaryParts);
static_assert(kFullList[kOrdinaryRecords - 1].family == Family::Single &&
              kFullList[kOrdinaryRecords - 1].index1 == static_cast<int>(P::HeatWaterWaist));

// What the combination operations visit: the single parts of rows 1..26 but SolCellPart (which
// comes later), User and Exch, HotWater, ElTotal, ExtraEl, SolCellPart, HeatWaterWaist.
constexpr P kCombinedSingles[] = {
    P::CoolDistrict,  P::FanPart,         P::AuxPart,         P::LightPart,         P::PersonPart,
    P::SolarPart,     P::TotalHeat,       P::SecHeat,         P::CoolTotal,         P::BuildingCool,
    P::CoolCh,        P::CoolNeed,        P::CoolMach,        P::CoolMachEl,        P::CoolMachDi,
    P::CoolMachWater, P::CoolMachWaterEl, P::CoolMachWaterDi, P::CoolMachWaterFree, P::CoolBatt,
    P::CoolHX,        P::HeatRad,         P::BuildingHeat,    P::HeatBatt,          P::HeatHX};
constexpr P kCombinedLast[] = {P::HotWater, P::ElTotal, P::ExtraEl, P::SolCellPart, P::HeatWaterWaist};

constexpr std::size_t kCombinationCount = std::size(kCombinedSingles) + kUserExchCount + std::size(kCombinedLast);
constexpr std::array<Key, kCombinationCount> MakeCombinationList() {
  std::array<Key, kCombinationCount> keys{};
  std::size_t n = 0;
  for (P part : kCombinedSingles) keys[n++] = S(part);
  PutUserExch(keys, n);
  for (P part : kCombinedLast) keys[n++] = S(part);
  return keys;
}
constexpr auto kCombinationList = MakeCombinationList();

// What the resets clear of a part.
enum class Clear : std::uint8_t { PowerEnergy, PowerEnergyCost };
struct Reset {
  Key key;
  Clear clear;
};

// The parts SetNew clears.
struct ResetRow {
  P part;
  Clear clear;
};
constexpr ResetRow kResetSingles[] = {
    {P::CoolDistrict, Clear::PowerEnergy},       {P::FanPart, Clear::PowerEnergyCost},
    {P::AuxPart, Clear::PowerEnergyCost},        {P::LightPart, Clear::PowerEnergyCost},
    {P::PersonPart, Clear::PowerEnergyCost},     {P::SolarPart, Clear::PowerEnergy},
    {P::SecHeat, Clear::PowerEnergyCost},        {P::CoolCh, Clear::PowerEnergy},
    {P::CoolMach, Clear::PowerEnergy},           {P::CoolMachEl, Clear::PowerEnergyCost},
    {P::CoolMachDi, Clear::PowerEnergy},         {P::CoolMachWater, Clear::PowerEnergy},
    {P::CoolMachWaterEl, Clear::PowerEnergyCost}, {P::CoolMachWaterDi, Clear::PowerEnergy},
    {P::CoolMachWaterFree, Clear::PowerEnergyCost}, {P::CoolBatt, Clear::PowerEnergyCost},
    {P::CoolHX, Clear::PowerEnergyCost},         {P::BuildingHeat, Clear::PowerEnergyCost},
    {P::HeatBatt, Clear::PowerEnergyCost},       {P::HeatHX, Clear::PowerEnergyCost},
    {P::HotWater, Clear::PowerEnergy},           {P::ElTotal, Clear::PowerEnergy},
    {P::ExtraEl, Clear::PowerEnergy},            {P::SolCellPart, Clear::PowerEnergy},
    {P::HeatWaterWaist, Clear::PowerEnergy}};

void Cleared(FysikalClass& record, Clear clear) {
  for (int p = 0; p < FysikalClass::kPeriods; ++p) {
    record.SetEff(p, 0.0);
    record.SetEne(p, 0.0);
    if (clear == Clear::PowerEnergyCost) record.SetKostEne(p, 0.0);
  }
}

// ---- Names -------------------------------------------------------------------------------------

// The long and short text numbers of the named parts, in the order Rename gives them.
struct PartTexts {
  P part;
  Integer namn;
  Integer sNamn;
};
constexpr PartTexts kRenameFirst[] = {
    {P::FanPart, 1474, 1476},        {P::AuxPart, 1478, 881},          {P::LightPart, 1481, 879},
    {P::PersonPart, 1484, 1485},     {P::TotalHeat, 1487, 1487},       {P::SecHeat, 1489, 1491},
    {P::CoolTotal, 1493, 1493},      {P::BuildingCool, 1497, 1497},    {P::CoolCh, 1502, 1504},
    {P::CoolNeed, 1497, 713},        {P::CoolMach, 1507, 1509},        {P::CoolMachEl, 1511, 1513},
    {P::CoolMachWater, 1515, 1517},  {P::CoolMachWaterEl, 1519, 1521}, {P::CoolMachWaterFree, 1523, 1523},
    {P::CoolBatt, 1525, 1527},       {P::CoolHX, 1529, 1529},          {P::HeatRad, 1531, 1531},
    {P::BuildingHeat, 1500, 1500},   {P::HeatBatt, 2889, 2889},        {P::HeatHX, 2891, 2891}};
constexpr PartTexts kRenameLast[] = {
    {P::HotWater, 818, 818}, {P::ElTotal, 1543, 1543}, {P::ExtraEl, 7424, 7424}, {P::SolarPart, 1014, 1014}};
constexpr Integer kUserText = 1546;
constexpr Integer kExchText = 1539;

}  // namespace

// ---- Creation and copies -----------------------------------------------------------------------

namespace {

// The storage a new set makes its records in: one block rather than one allocation a record,
// which a set's making and dropping (a copied run's year result, a run's month sets) would
// otherwise spend most of its time on. Each record keeps a count of its own (a holder may keep one
// after its set is gone, and a renewal asks whether another holder has one); the block goes with
// the last record made in it. A record made when the block is full gets storage of its own.
class alignas(std::max_align_t) RecordBlock {
 public:
  static RecordBlock* Make(std::size_t records) {
    const std::size_t bytes = records * kRoomPerRecord;
    void* raw = ::operator new(sizeof(RecordBlock) + bytes);
    return new (raw) RecordBlock(bytes);
  }
  RecordBlock(const RecordBlock&) = delete;
  RecordBlock& operator=(const RecordBlock&) = delete;

  void Hold() { holders_.fetch_add(1, std::memory_order_relaxed); }
  void Release() {
    if (holders_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      this->~RecordBlock();
      ::operator delete(static_cast<void*>(this));
    }
  }
  // Room for `size` bytes, or nullptr when the block is full.
  void* Take(std::size_t size, std::size_t align) {
    std::size_t at = (used_ + align - 1) / align * align;
    if (at + size > capacity_) return nullptr;
    used_ = at + size;
    return Bytes() + at;
  }
  bool Holds(const void* p) const {
    const auto* b = static_cast<const unsigned char*>(p);
    return b >= Bytes() && b < Bytes() + capacity_;
  }

 private:
  // A record with its count and the block's reference (the shared pointer's own block).
  static constexpr std::size_t kRoomPerRecord = sizeof(FysikalClass) + 64;

  explicit RecordBlock(std::size_t capacity) : capacity_(capacity) {}
  unsigned char* Bytes() { return reinterpret_cast<unsigned char*>(this) + sizeof(RecordBlock); }
  const unsigned char* Bytes() const { return reinterpret_cast<const unsigned char*>(this) + sizeof(RecordBlock); }

  std::atomic<std::size_t> holders_{0};
  std::size_t used_ = 0;
  std::size_t capacity_;
};
static_assert(sizeof(RecordBlock) % alignof(std::max_align_t) == 0);

// The block counts the records made with it, not the allocator's copies: a record's storage
// holds the block from its allocation to its release (one made outside a full block too, whose
// release asks the block where it is), so the copies a shared pointer's making takes cost
// nothing, and the block goes when the last record's storage goes back.
template <class T>
class RecordBlockAllocator {
 public:
  using value_type = T;
  explicit RecordBlockAllocator(RecordBlock* block) : block_(block) {}
  template <class U>
  RecordBlockAllocator(const RecordBlockAllocator<U>& o) : block_(o.Block()) {}  // NOLINT: rebinding

  T* allocate(std::size_t n) {
    void* p = block_->Take(n * sizeof(T), alignof(T));
    if (p == nullptr) p = ::operator new(n * sizeof(T));
    block_->Hold();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t) {
    if (!block_->Holds(p)) ::operator delete(static_cast<void*>(p));
    block_->Release();
  }
  RecordBlock* Block() const { return block_; }
  template <class U>
  friend bool operator==(const RecordBlockAllocator& a, const RecordBlockAllocator<U>& b) {
    return a.Block() == b.Block();
  }

 private:
  RecordBlock* block_;
};

// The making of a set's records holds its block, which goes with the last record (or at once
// when none was made in it).
class HeldRecordBlock {
 public:
  explicit HeldRecordBlock(std::size_t records) : block_(RecordBlock::Make(records)) { block_->Hold(); }
  HeldRecordBlock(const HeldRecordBlock&) = delete;
  HeldRecordBlock& operator=(const HeldRecordBlock&) = delete;
  ~HeldRecordBlock() { block_->Release(); }
  RecordBlock* get() const { return block_; }

 private:
  RecordBlock* block_;
};

}  // namespace

template <class Op>
void ResultatClass::ForEverySlot(const ResultatClass& other, Op&& op) {
  for (int i = 0; i < kSingleParts; ++i) op(singles_[i], other.singles_[i]);
  for (int i = 0; i < kUserCategories; ++i)
    for (int j = 0; j < kUserSubIndexes; ++j) {
      op(user_[i][j], other.user_[i][j]);
      op(exch_[i][j], other.exch_[i][j]);
    }
  for (int t = 0; t < kTransmissionSets; ++t)
    for (int i = 0; i < kTransmissionParts; ++i) op(transmission_[t][i], other.transmission_[t][i]);
  for (int i = 0; i < kVentSlots; ++i) op(vent_[i], other.vent_[i]);
  for (int i = 0; i < kOfriVentSlots; ++i) op(ofriVent_[i], other.ofriVent_[i]);
}

namespace {
// A record with the names of `from` for each slot `from` fills, made in place in the walk over a
// set's slots rather than called for each.
struct NamedRecordMaker {
  const RecordBlockAllocator<FysikalClass>& inBlock;
  QN7_HOT void operator()(std::shared_ptr<FysikalClass>& to, const std::shared_ptr<FysikalClass>& from) const {
    if (from) to = std::allocate_shared<FysikalClass>(inBlock, FysikalClass::NamedAs{}, *from);
  }
};
}  // namespace

void ResultatClass::MakeRecords(const ResultatClass* namedAs) {
  const HeldRecordBlock block(kRecordsAfterCreation);
  const RecordBlockAllocator<FysikalClass> inBlock(block.get());
  if (namedAs == nullptr) {
    for (const Key& key : kFullList) Slot(key) = std::allocate_shared<FysikalClass>(inBlock);
    return;
  }
  ForEverySlot(*namedAs, NamedRecordMaker{inBlock});
}

ResultatClass::ResultatClass() {
  MakeRecords(nullptr);
  reset();
  Rename();
}

ResultatClass::ResultatClass(NamesOf, const ResultatClass& source) { MakeRecords(&source); }

std::unique_ptr<ResultatClass> ResultatClass::Clone() const {
  // A set made empty and filled with copies; the records of a new set would only be replaced.
  std::unique_ptr<ResultatClass> copy(new ResultatClass(EmptyTag{}));
  copy->ForEverySlot(*this, [](std::shared_ptr<FysikalClass>& to, const std::shared_ptr<FysikalClass>& from) {
    if (from) to = std::make_shared<FysikalClass>(*from);
  });
  return copy;
}

void ResultatClass::RenewAs(const ResultatClass& fresh) {
  for (const Key& key : kFullList) {
    std::shared_ptr<FysikalClass>& slot = Slot(key);
    const FysikalClass& from = *fresh.Slot(key);
    if (slot && slot.use_count() == 1)
      slot->RenewNamedAs(from);
    else
      slot = std::make_shared<FysikalClass>(from);
  }
  for (int i = 3; i < kVentSlots; ++i) vent_[i].reset();
}

void ResultatClass::RenewNamedAs(const ResultatClass& source) {
  ForEverySlot(source, [](std::shared_ptr<FysikalClass>& slot, const std::shared_ptr<FysikalClass>& from) {
    if (!from)
      slot.reset();
    else if (slot && slot.use_count() == 1)
      slot->RenewNamedAs(*from);
    else
      slot = std::make_shared<FysikalClass>(FysikalClass::NamedAs{}, *from);
  });
}

void ResultatClass::NewRecord(std::shared_ptr<FysikalClass>& slot) { slot = std::make_shared<FysikalClass>(); }

// ---- Members -----------------------------------------------------------------------------------

namespace {
bool IsUserIndex(int Index1, int Index2) {
  return Index1 >= 0 && Index1 < ResultatClass::kUserCategories && Index2 >= 0 &&
         Index2 < ResultatClass::kUserSubIndexes;
}
}  // namespace

FysikalRef ResultatClass::User(int Index1, int Index2) {
  if (!IsUserIndex(Index1, Index2)) return {};
  Record({Family::User, static_cast<std::int8_t>(Index1), static_cast<std::int8_t>(Index2)});
  return FysikalRef(user_[Index1][Index2]);
}

FysikalRef ResultatClass::Exch(int Index1, int Index2) {
  if (!IsUserIndex(Index1, Index2)) return {};
  Record({Family::Exch, static_cast<std::int8_t>(Index1), static_cast<std::int8_t>(Index2)});
  return FysikalRef(exch_[Index1][Index2]);
}

bool ResultatClass::HasVent(int Index) const {
  CheckSubscript(Index, 0, kVentSlots - 1);
  return vent_[Index] != nullptr;
}

// ---- Names and reset ---------------------------------------------------------------------------

void ResultatClass::Rename() {
  for (const PartTexts& t : kRenameFirst) Part(t.part).Rename(t.namn, t.sNamn);
  // Every User record has one text and every Exch record another: each looked up once.
  const Language& texts = popt().Language();
  const std::string userText = texts.Strings(kUserText);
  const std::string exchText = texts.Strings(kExchText);
  for (int i = 0; i < kUserCategories; ++i)
    for (int j = 0; j < kUserSubIndexes; ++j) {
      FysikalClass& user = Record({Family::User, static_cast<std::int8_t>(i), static_cast<std::int8_t>(j)});
      user.SetNamn(userText);
      user.SetsNamn(userText);
      FysikalClass& exch = Record({Family::Exch, static_cast<std::int8_t>(i), static_cast<std::int8_t>(j)});
      exch.SetNamn(exchText);
      exch.SetsNamn(exchText);
    }
  for (const PartTexts& t : kRenameLast) Part(t.part).Rename(t.namn, t.sNamn);
  for (P part : {P::SolCellPart, P::HeatWaterWaist}) {
    const char* text = part == P::SolCellPart ? "SolCeller" : "Avloppsförluster";
    Part(part).SetNamn(text);
    Part(part).SetsNamn(text);
  }
}

void ResultatClass::reset() {
  for (const Key& key : kFullList) Record(key).SetNew();
}

// ---- Whole-set operations ----------------------------------------------------------------------

void ResultatClass::ZeroPrimaryEffect() {
  for (P part : kPrimaryParts) Part(part).ZeroEffect();
}

void ResultatClass::SumEne() {
  for (std::size_t k = 0; k < kOrdinaryRecords; ++k) Record(kFullList[k]).SumEne();
  for (P part : kPrimaryParts) Part(part).Zero();
}

void ResultatClass::Zero() {
  for (const Key& key : kFullList) Record(key).Zero();
}

void ResultatClass::ZeroEffect() {
  for (const Key& key : kFullList) Record(key).ZeroEffect();
}

template <class Op>
void ResultatClass::ForOrdinaryRecords(ResultatClass& source, Op&& op) {
  const auto visit = [&](std::shared_ptr<FysikalClass>& from, std::shared_ptr<FysikalClass>& to) {
    FysikalClass& read = Filled(from);
    op(Filled(to), read);
  };
  // kFullList's order up to kOrdinaryRecords.
  for (int part = static_cast<int>(P::FanPart); part <= static_cast<int>(P::HeatHX); ++part)
    visit(source.singles_[part], singles_[part]);
  for (int i = 0; i < kUserCategories; ++i)
    for (int j = 0; j < kUserSubIndexes; ++j) {
      visit(source.user_[i][j], user_[i][j]);
      visit(source.exch_[i][j], exch_[i][j]);
    }
  for (const P part : {P::HotWater, P::ExtraEl, P::ElTotal})
    visit(source.singles_[static_cast<int>(part)], singles_[static_cast<int>(part)]);
  for (int t = 0; t < kTransmissionSets; ++t)
    for (int i = 0; i < kTransmissionParts; ++i) visit(source.transmission_[t][i], transmission_[t][i]);
  for (int i = 0; i <= 2; ++i) visit(source.vent_[i], vent_[i]);
  for (int i = 0; i < kOfriVentSlots; ++i) visit(source.ofriVent_[i], ofriVent_[i]);
  visit(source.singles_[static_cast<int>(P::HeatWaterWaist)], singles_[static_cast<int>(P::HeatWaterWaist)]);
}

void ResultatClass::MultiplyEnergy(Single Multiplic) {
  ForOrdinaryRecords(*this, [Multiplic](FysikalClass& record, FysikalClass&) { record.MultiplyEnergy(Multiplic); });
  ZeroPrimaryEffect();
}

void ResultatClass::AddOneTime(ResultatClass& Source, Single Time) {
  for (std::size_t k = 0; k < kOrdinaryRecords; ++k) {
    const FysikalClass& from = Source.Record(kFullList[k]);
    Record(kFullList[k]).AddOneTime(from, Time);
  }
  ZeroPrimaryEffect();
}

void ResultatClass::AddOne(ResultatClass& Source) {
  ForOrdinaryRecords(Source, [](FysikalClass& record, const FysikalClass& from) { record.AddOne(from); });
  ZeroPrimaryEffect();
}

// ---- Combination -------------------------------------------------------------------------------

template <class Op>
void ResultatClass::Combine(ResultatClass& second, ResultatClass& third, Op&& op) {
  for (const Key& key : kCombinationList) {
    const FysikalClass& a = second.Record(key);
    const FysikalClass& b = third.Record(key);
    op(Record(key), a, b);
  }
  ZeroPrimaryEffect();
}

void ResultatClass::SetResultat(ResultatClass& Matrix2) {
  Combine(Matrix2, Matrix2, [](FysikalClass& to, const FysikalClass& from, const FysikalClass&) { to.SetTo(from); });
}

void ResultatClass::SET_ALL(ResultatClass& InData_2) {
  Combine(InData_2, InData_2, [](FysikalClass& to, const FysikalClass& from, const FysikalClass&) { to.SET_ONE(from); });
}

void ResultatClass::AddTime(ResultatClass& InData_2, ResultatClass& InData_3, Single TimeMulti) {
  // The building's cooling is booked as heat taken out, its powers below 0: the peak of two times
  // is the deeper power, which the larger of the two would lose to the 0 a sum starts from.
  constexpr int kPeriods = 3;
  Single deeper[kPeriods] = {};
  for (int p = 0; p < kPeriods; ++p) deeper[p] = std::min(InData_2.CoolCh().Eff(p), InData_3.CoolCh().Eff(p));
  Combine(InData_2, InData_3,
          [=](FysikalClass& to, const FysikalClass& a, const FysikalClass& b) { to.AddTime(a, b, TimeMulti); });
  if (TimeMulti == 0.0f) return;
  for (int p = 0; p < kPeriods; ++p) CoolCh().SetEff(p, deeper[p]);
}

void ResultatClass::AddArea(ResultatClass& InData_2, ResultatClass& InData_3, Single AreaMulti) {
  Combine(InData_2, InData_3,
          [=](FysikalClass& to, const FysikalClass& a, const FysikalClass& b) { to.AddArea(a, b, AreaMulti); });
}

void ResultatClass::CopyOf(ResultatClass& Source) {
  for (const Key& key : kFullList) {
    const FysikalClass& from = Source.Record(key);
    Record(key).CopyOf(from);
  }
}

void ResultatClass::SumDay() {
  for (const Key& key : kFullList) Record(key).SumDay();
}

void ResultatClass::SetMin(Single NU) {
  for (std::size_t k = 0; k < kOrdinaryRecords; ++k) Record(kFullList[k]).SetMin(NU);
}

void ResultatClass::SetNew() {
  for (const ResetRow& row : kResetSingles) Cleared(Part(row.part), row.clear);
  // The arrays the reset clears of power, energy and cost of energy: all of Transmission and
  // OfriVent, Vent 0, 1 and 2. Vent 2, the heat the ventilation brings in, is added class by
  // class like Vent 1: kept, it would grow with every run.
  for (auto& set : transmission_)
    for (auto& slot : set) Cleared(Filled(slot), Clear::PowerEnergyCost);
  for (int i = 0; i < 3; ++i) Cleared(Filled(vent_[i]), Clear::PowerEnergyCost);
  for (auto& slot : ofriVent_) Cleared(Filled(slot), Clear::PowerEnergyCost);
  ZeroPrimaryEffect();
}


void ResultatClass::ClearCombinedParts() {
  for (const Key& key : kCombinationList) Record(key).SetNew();
}

void ResultatClass::TakeBackMarksOf(ResultatClass& marks) {
  for (const Key& key : kCombinationList) Record(key).TakeBackMarkOf(marks.Record(key));
}

// ---- Summing passes ----------------------------------------------------------------------------

namespace {

// Index 0 of a family from indexes 1 and 2: the day and night energies summed, period 0 of each.
void SumFamily(FysikalClass& total, FysikalClass& first, FysikalClass& second) {
  first.SetSumEne();
  second.SetSumEne();
  total.SetEne(1, static_cast<double>(first.Ene(1)) + second.Ene(1));
  total.SetEne(2, static_cast<double>(first.Ene(2)) + second.Ene(2));
  total.SetSumEne();
}

void Scale(FysikalClass& record, const FixedArray<Single, 1, 2>& factor) {
  for (int p = 1; p <= 2; ++p) record.SetEne(p, fysikal_detail::Finite(factor[p] * record.Ene(p)));
}

void ClearDayNight(FysikalClass& record) {
  record.SetEne(1, 0.0);
  record.SetEne(2, 0.0);
  record.SetEff(1, 0.0);
  record.SetEff(2, 0.0);
}

}  // namespace

void ResultatClass::SetSumEne_Transmission() {
  for (int j = 0; j < kTransmissionParts; ++j) SumFamily(Transmission(0, j), Transmission(1, j), Transmission(2, j));
  SumFamily(OfriVent(0), OfriVent(1), OfriVent(2));
  SumFamily(Vent(0), Vent(1), Vent(2));
}

void ResultatClass::SumVentAndLeakageTotals() {
  for (int p = 0; p < FysikalClass::kPeriods; ++p) {
    OfriVent(0).SetEne(p, static_cast<double>(OfriVent(1).Ene(p)) + OfriVent(2).Ene(p));
    Vent(0).SetEne(p, static_cast<double>(Vent(1).Ene(p)) + Vent(2).Ene(p));
  }
}

void ResultatClass::SetSumSolar() {
  FysikalClass& solar = SolarPart();
  solar.SetEne(0, static_cast<double>(solar.Ene(1)) + solar.Ene(2));
  solar.SetEff(0, MaxSingle(solar.Eff(1), solar.Eff(2)));
}

void ResultatClass::Sum1(const ElPriceTable& lElpriser) {
  // The (day part, season 2) elements of the price table: positions 2 (day) and 3 (night).
  static constexpr P kPeakParts[] = {P::BuildingHeat, P::HeatBatt,   P::HeatHX,          P::SecHeat,
                                     P::FanPart,      P::CoolHX,     P::CoolMachEl,      P::CoolMachDi,
                                     P::CoolMach,     P::CoolBatt,   P::CoolMachWaterEl, P::CoolMachWaterDi,
                                     P::CoolMachWater};
  for (int i = 1; i <= 2; ++i) {
    const Single price = lElpriser.at((i - 1) + 2 * (2 - 1));
    for (P part : kPeakParts) {
      FysikalClass& record = Part(part);
      if (part == P::CoolMachEl || part == P::CoolMachDi || part == P::CoolMachWaterEl || part == P::CoolMachWaterDi)
        record.SetKostEff(i, fysikal_detail::Finite(record.Eff(i) * price));
      record.SetMaxEff(i, record.Eff(i));
    }
  }
}

void ResultatClass::Sum2(Integer SYSTEMVAL) {
  const RunTables& run = runTables();
  const FixedArray<Single, 1, 2>& effective = run.Kv_EffectiveHoursScale;
  const FixedArray<Single, 1, 2>& climate = run.Kv_ClimateHoursScale;
  // Exhaust-air systems and natural ventilation have no air handling and no cooling machine.
  const bool noAirHandling = SYSTEMVAL == 4 || SYSTEMVAL == 5;

  Scale(SecHeat(), climate);
  if (!noAirHandling) Scale(CoolCh(), climate);
  for (P part : {P::CoolMachEl, P::CoolMachWaterEl, P::CoolMachDi, P::CoolMachWaterDi}) {
    if (noAirHandling)
      ClearDayNight(Part(part));
    else
      Scale(Part(part), climate);
  }
  Scale(LightPart(), climate);
  Scale(AuxPart(), climate);
  for (P part : {P::PersonPart, P::FanPart, P::BuildingHeat}) Scale(Part(part), effective);
  for (P part : {P::CoolHX, P::CoolBatt, P::HeatHX, P::HeatBatt}) {
    if (noAirHandling)
      ClearDayNight(Part(part));
    else
      Scale(Part(part), climate);
  }
  for (int j = 0; j < kTransmissionParts; ++j) {
    FysikalClass& first = Transmission(1, j);
    FysikalClass& second = Transmission(2, j);
    FysikalClass& total = Transmission(0, j);
    Scale(first, effective);
    Scale(second, effective);
    total.SetEne(1, static_cast<double>(first.Ene(1)) + second.Ene(1));
    total.SetEne(2, static_cast<double>(first.Ene(2)) + second.Ene(2));
    if (!noAirHandling)
      for (FysikalClass* record : {&total, &first, &second})
        record->SetEne(0, static_cast<double>(record->Ene(1)) + record->Ene(2));
  }
  FysikalClass* const leaks[] = {&OfriVent(1), &OfriVent(2), &Vent(1), &Vent(2)};
  for (int p = 1; p <= 2; ++p)
    for (FysikalClass* record : leaks) record->SetEne(p, fysikal_detail::Finite(effective[p] * record->Ene(p)));
  Scale(HeatWaterWaist(), effective);
}

}  // namespace qn7
