#pragma once
// One complete set of results of a calculation: a fixed collection of named parts, each a
// FysikalClass record held by shared reference, so one record may be reachable from several
// holders; a member read of an empty slot creates, stores and returns a new record. After creation every slot holds its own record except Vent 3..5:
// 153 records in 156 slots.
//
// The whole-set operations visit fixed lists of parts and allocate nothing; the new content of a
// part depends only on the same part of the sources, so a set may be combined into itself.
#include <cstdint>
#include <memory>

#include "runtime/bounded_array.h"
#include "runtime/hot_inline.h"
#include "runtime/runtime_error.h"
#include "runtime/types.h"
#include "model/results/fysikal_class.h"

namespace qn7 {

// The single parts, in the order of storage; the arrays User, Exch (after HeatHX), Transmission,
// Vent (after ElTotal) and OfriVent (after HeatWaterWaist) sit between them in the set's table.
#define QN7_RESULT_SINGLE_PARTS(X)                                                                 \
  X(FanPart) X(SolCellPart) X(AuxPart) X(LightPart) X(PersonPart) X(SolarPart) X(TotalHeat)       \
  X(SecHeat) X(CoolTotal) X(CoolDistrict) X(BuildingCool) X(CoolCh) X(CoolNeed) X(CoolMach)       \
  X(CoolMachEl) X(CoolMachDi) X(CoolMachWater) X(CoolMachWaterEl) X(CoolMachWaterDi)              \
  X(CoolMachWaterFree) X(CoolBatt) X(CoolHX) X(HeatRad) X(BuildingHeat) X(HeatBatt) X(HeatHX)     \
  X(HotWater) X(ExtraEl) X(ElTotal) X(HeatWaterWaist) X(PrimEnergy_Radiator)                      \
  X(PrimEnergy_Ventilation) X(PrimEnergy_Hotwater) X(PrimEnergy_Total)                            \
  X(PrimEnergy_SolarCollector) X(BBR)

enum class ResultPart : std::uint8_t {
#define QN7_RESULT_PART_ENUM(name) name,
  QN7_RESULT_SINGLE_PARTS(QN7_RESULT_PART_ENUM)
#undef QN7_RESULT_PART_ENUM
};

// The electricity prices per Wh, flat: winter day, winter night, spring/autumn day and night,
// summer day and night (`Pv_ElTaxa`).
using ElPriceTable = FixedArray<Single, 0, 5>;

class ResultatClass {
 public:
  static constexpr int kSingleParts = 36;
  static constexpr int kUserCategories = 6;   // Index1 0..5 of User and Exch
  static constexpr int kUserSubIndexes = 3;   // Index2 0..2
  static constexpr int kTransmissionSets = 3;  // Tindex 0..2
  static constexpr int kTransmissionParts = 25;  // Index 0..24
  static constexpr int kVentSlots = 6;        // Index 0..5; 3..5 empty after creation
  static constexpr int kOfriVentSlots = 3;
  static constexpr int kRecordsAfterCreation = 153;

  // Creates every record, resets them and gives them their display names.
  ResultatClass();
  // A new set given TakeNamesOf(source), its records made with source's names at once rather
  // than named from the language texts first.
  struct NamesOf {};
  ResultatClass(NamesOf, const ResultatClass& source);
  ResultatClass(const ResultatClass&) = delete;
  ResultatClass& operator=(const ResultatClass&) = delete;
  // A set with copies of this set's records: what a holder's value copy (a copied run) holds.
  // Empty slots stay empty.
  std::unique_ptr<ResultatClass> Clone() const;
  // The set as `fresh`, a set just made, is, in the records this one holds: each slot of creation
  // its own record, every value 0 and named as fresh's, the others empty. A record this set shares with another
  // holder is replaced by a new one, so that the other keeps its figures.
  void RenewAs(const ResultatClass& fresh);
  // The same for a new set given TakeNamesOf(source): every value 0, the names of source's
  // records, empty where source's slots are.
  void RenewNamedAs(const ResultatClass& source);

  // ---- Single parts: a read creates the record of an empty slot -------------------------------
  QN7_HOT FysikalClass& Part(ResultPart part) { return *Shared(part); }
  QN7_HOT const std::shared_ptr<FysikalClass>& Shared(ResultPart part) {
    std::shared_ptr<FysikalClass>& slot = singles_[static_cast<int>(part)];
    if (!slot) [[unlikely]]
      NewRecord(slot);
    return slot;
  }
  bool HasRecord(ResultPart part) const { return singles_[static_cast<int>(part)] != nullptr; }

#define QN7_RESULT_PART_MEMBERS(name) \
  FysikalClass& name() { return Part(ResultPart::name); }
  QN7_RESULT_SINGLE_PARTS(QN7_RESULT_PART_MEMBERS)
#undef QN7_RESULT_PART_MEMBERS

  // ---- Arrays of parts ---------------------------------------------------------------------------
  // Internal loads by category and sub-index, and their companions: outside 0..5 / 0..2 a read
  // gives no record.
  FysikalRef User(int Index1, int Index2);
  FysikalRef Exch(int Index1, int Index2);
  // Transmission (Tindex 0..2, Index 0..24), ventilation (0..5) and air leakage (0..2): error 9
  // outside, nothing created.
  QN7_HOT FysikalClass& Transmission(int Tindex, int Index) {
    CheckSubscript(Tindex, 0, kTransmissionSets - 1);
    CheckSubscript(Index, 0, kTransmissionParts - 1);
    return TransmissionAt(Tindex, Index);
  }
  QN7_HOT FysikalClass& Vent(int Index) {
    CheckSubscript(Index, 0, kVentSlots - 1);
    return VentAt(Index);
  }
  QN7_HOT FysikalClass& OfriVent(int Index) {
    CheckSubscript(Index, 0, kOfriVentSlots - 1);
    return OfriVentAt(Index);
  }
  bool HasVent(int Index) const;

  // ---- Names and reset ---------------------------------------------------------------------------
  // Display names from the chosen language (SolCellPart and HeatWaterWaist get fixed texts).
  void Rename();
  // SetNew of every record present after creation.
  void reset();

  // ---- Whole-set operations: the 153 records of creation ----------------------------------------
  // The six primary-energy and regulation parts are treated apart: SumEne zeroes them;
  // MultiplyEnergy, AddOneTime and AddOne only zero their powers and read nothing of the source.
  void SumEne();
  void Zero();
  void ZeroEffect();
  void MultiplyEnergy(Single Multiplic);
  void AddOneTime(ResultatClass& Source, Single Time);
  void AddOne(ResultatClass& Source);
  void NewSet() {}

  // ---- Combination ------------------------------------------------------------------------------
  // The combination list (rows FanPart..HeatHX, User, Exch, HotWater, ElTotal, ExtraEl,
  // SolCellPart, HeatWaterWaist) takes the per-record operation; the six primary-energy and
  // regulation parts then lose their powers only; Transmission, Vent and OfriVent stay.
  void SetResultat(ResultatClass& Matrix2);
  void SET_ALL(ResultatClass& InData_2);
  void AddTime(ResultatClass& InData_2, ResultatClass& InData_3, Single TimeMulti = 1.0f);
  void AddArea(ResultatClass& InData_2, ResultatClass& InData_3, Single AreaMulti = 1.0f);
  // The full list: every record of creation (HeatWaterWaist included), the six parts too.
  void CopyOf(ResultatClass& Source);
  void SumDay();
  // The full list without the six primary-energy and regulation parts.
  void SetMin(Single NU);
  // Partial resets before a calculation: powers, energies and (for some parts) costs of energy
  // of the parts a run refills.
  void SetNew();
  // Every part the combination operations visit, SetNew of the record: a set that adds user days
  // into itself starts from nothing, as a new set does.
  void ClearCombinedParts();
  // Every part the combination operations visit takes back the names it had before `marks`
  // marked them (FysikalClass::TakeBackMarkOf); a part renamed since keeps its name.
  void TakeBackMarksOf(ResultatClass& marks);

  // ---- Summing passes after a user day ----------------------------------------------------------
  // Index 0 of Transmission, OfriVent and Vent (0..2) from indexes 1 and 2, and period 0 of each.
  void SetSumEne_Transmission();
  // Index 0 of OfriVent and Vent, every period, from indexes 1 and 2 as they stand: after the
  // week's combination and the balance's closing, which change indexes 1 and 2 alone.
  void SumVentAndLeakageTotals();
  // Period 0 of SolarPart: the energy sum and the larger power.
  void SetSumSolar();
  // Maximum powers of the peak-tracked parts from their powers; the cooling machines' costs of
  // power at the day and night electricity prices (spring/autumn column).
  void Sum1(const ElPriceTable& lElpriser);
  // Scales day and night energies to a full year with the run's hour scales; system choices 4
  // and 5 clear the air-handling and cooling-machine electricity parts instead.
  void Sum2(Integer SYSTEMVAL);

 // The address of one slot, for the fixed lists of parts the whole-set operations walk.
  enum class Family : std::uint8_t { Single, User, Exch, Transmission, Vent, OfriVent };
  struct SlotKey {
    Family family;
    std::int8_t index1;
    std::int8_t index2;
  };

 private:
  // The month plans of the balance book many components into many sets with indexes they have
  // checked once.
  friend struct MonthPlanAccess;
  // Transmission, Vent and OfriVent with indexes known to be in range.
  QN7_HOT FysikalClass& TransmissionAt(int Tindex, int Index) { return Filled(transmission_[Tindex][Index]); }
  QN7_HOT FysikalClass& VentAt(int Index) { return Filled(vent_[Index]); }
  QN7_HOT FysikalClass& OfriVentAt(int Index) { return Filled(ofriVent_[Index]); }

  struct EmptyTag {};
  explicit ResultatClass(EmptyTag) {}
  const std::shared_ptr<FysikalClass>& Slot(const SlotKey& key) const {
    return const_cast<ResultatClass*>(this)->Slot(key);
  }
  QN7_HOT std::shared_ptr<FysikalClass>& Slot(const SlotKey& key) {
    switch (key.family) {
      case Family::Single: return singles_[key.index1];
      case Family::User: return user_[key.index1][key.index2];
      case Family::Exch: return exch_[key.index1][key.index2];
      case Family::Transmission: return transmission_[key.index1][key.index2];
      case Family::Vent: return vent_[key.index1];
      case Family::OfriVent: break;
    }
    return ofriVent_[key.index1];
  }
  // The record of a slot; a slot that was emptied by a write gets a new record first.
  QN7_HOT FysikalClass& Record(const SlotKey& key) { return Filled(Slot(key)); }
  QN7_HOT static FysikalClass& Filled(std::shared_ptr<FysikalClass>& slot) {
    if (!slot) [[unlikely]]
      NewRecord(slot);
    return *slot;
  }
  static void NewRecord(std::shared_ptr<FysikalClass>& slot);
  // The records of a new set, made in one block: every record of creation, or (namedAs given) one
  // with its names for every slot namedAs fills.
  void MakeRecords(const ResultatClass* namedAs);
  // op(slot here, the same slot of other) over every slot, in the order of storage.
  template <class Op>
  void ForEverySlot(const ResultatClass& other, Op&& op);
  template <class Op>
  void Combine(ResultatClass& second, ResultatClass& third, Op&& op);
  // op(record, source's record) over the ordinary records (all but the primary-energy and
  // regulation parts) in the order of a new set's records, each slot reached directly.
  template <class Op>
  void ForOrdinaryRecords(ResultatClass& source, Op&& op);
  void ZeroPrimaryEffect();

  std::shared_ptr<FysikalClass> singles_[kSingleParts];
  std::shared_ptr<FysikalClass> user_[kUserCategories][kUserSubIndexes];
  std::shared_ptr<FysikalClass> exch_[kUserCategories][kUserSubIndexes];
  std::shared_ptr<FysikalClass> transmission_[kTransmissionSets][kTransmissionParts];
  std::shared_ptr<FysikalClass> vent_[kVentSlots];
  std::shared_ptr<FysikalClass> ofriVent_[kOfriVentSlots];
};

}  // namespace qn7
