/*
 * Combines, scales and clears the result records, period by period. Energies and their costs are
 * added, while powers keep the larger value except in AddArea, which adds them too. Period 0 is
 * recomputed from periods 1 and 2 in some operations and combined like them in others, so the
 * choice of operation decides whether it stays their sum. Sums pass through Finite, which raises
 * error 6; values stored before the raise stay stored. The combinations leave the class energies
 * alone.
 */
#include "model/results/fysikal_class.h"

#include <algorithm>
#include <cstring>

#include "common/numeric_helpers.h"
#include "common/value_functions.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// How many bytes of text fit into room without cutting a UTF-8 character.
std::size_t FittingBytes(std::string_view text, std::size_t room) {
  if (text.size() <= room) return text.size();
  // text[n] is the first byte left out. If it is a continuation byte, the cut would split a
  // character, so n steps back to the lead byte: with room 94 and a two-byte character at 93 and
  // 94, 93 bytes are kept.
  std::size_t n = room;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return n;
}

using fysikal_detail::Finite;

}  // namespace

void ResultName::assign(std::string_view text) {
  const std::size_t n = FittingBytes(text, kCapacity);
  // The text may be a view into this same name, as in TakeBackMarkOf, so the bytes may overlap and
  // memcpy would not do.
  std::memmove(chars_, text.data(), n);
  size_ = static_cast<std::uint8_t>(n);
}

void ResultName::append(std::string_view text) {
  // size_ never exceeds kCapacity, so the difference cannot wrap. At a full name the room is 0 and
  // nothing is added, not even a "*".
  const std::size_t n = FittingBytes(text, kCapacity - size_);
  std::memmove(chars_ + size_, text.data(), n);
  size_ = static_cast<std::uint8_t>(size_ + n);
}

[[noreturn]] void fysikal_detail::RaiseOverflow() { Raise(Err::Overflow); }

// ---- Small operations --------------------------------------------------------------------------

void FysikalClass::EneK(int Index, Single Correc) {
  // Only the given period is scaled; period 0 stops being the sum of 1 and 2 unless the caller
  // scales it as well or calls SumEne.
  if (Index < 0 || Index > 2) return;
  ene_[Index] = Finite(ene_[Index] + ene_[Index] * Correc);
  eff_[Index] = Finite(eff_[Index] + eff_[Index] * Correc);
}

void FysikalClass::SumEne() { ene_[0] = Finite(ene_[1] + ene_[2]); }

Single FysikalClass::SelectType(int Tv, int Index) const { return Tv != 0 ? MaxEff(Index) : Ene(Index); }

// ---- Copies ------------------------------------------------------------------------------------

void FysikalClass::CopyOf(const FysikalClass& InFysikal) {
  if (this == &InFysikal) return;
  for (int p = 0; p < kPeriods; ++p) {
    eff_[p] = InFysikal.eff_[p];
    ene_[p] = InFysikal.ene_[p];
    kostEff_[p] = InFysikal.kostEff_[p];
    kostEne_[p] = InFysikal.kostEne_[p];
    maxEff_[p] = InFysikal.maxEff_[p];
  }
  namn_ = InFysikal.namn_;
  sNamn_ = InFysikal.sNamn_;
}

// ---- Combinations ------------------------------------------------------------------------------

void FysikalClass::AppendNames(const FysikalClass& other) {
  // Copies are taken because other may be this record, whose names change during the appending.
  const ResultName namn = other.namn_;
  const ResultName sNamn = other.sNamn_;
  namn_.append(namn);
  sNamn_.append(sNamn);
}

void FysikalClass::MarkFrom(const FysikalClass& source) {
  ResultName namn = source.namn_;
  ResultName sNamn = source.sNamn_;
  namn.append("*");
  sNamn.append("*");
  namn_ = namn;
  sNamn_ = sNamn;
}

void FysikalClass::TakeBackMarkOf(const FysikalClass& marked) {
  const auto marks = [](const ResultName& name) { return !name.empty() && name.view().back() == '*'; };
  // Both names must match and both must end in the mark before either is touched, so the long and
  // the short name lose it together or not at all.
  if (namn_.view() != marked.namn_.view() || sNamn_.view() != marked.sNamn_.view()) return;
  if (!marks(namn_) || !marks(sNamn_)) return;
  namn_.assign(namn_.view().substr(0, namn_.size() - 1));
  sNamn_.assign(sNamn_.view().substr(0, sNamn_.size() - 1));
}

// Time weights only energies and their costs: with Time 0.5, energies 10 and 4 give 12, while
// powers 3 and 5 give 5. Period 0 is combined by itself, not summed anew.
void FysikalClass::AddOneTime(const FysikalClass& InFysikal, Single Time) {
  const FysikalClass& o = InFysikal;
  for (int p = 0; p < kPeriods; ++p) eff_[p] = MaxSingle(eff_[p], o.eff_[p]);
  AppendNames(o);
  for (int p = 0; p < kPeriods; ++p) ene_[p] = Finite(ene_[p] + Time * o.ene_[p]);
  for (int p = 0; p < kPeriods; ++p) kostEff_[p] = MaxSingle(kostEff_[p], o.kostEff_[p]);
  for (int p = 0; p < kPeriods; ++p) kostEne_[p] = Finite(kostEne_[p] + Time * o.kostEne_[p]);
  for (int p = 0; p < kPeriods; ++p) maxEff_[p] = MaxSingle(maxEff_[p], o.maxEff_[p]);
}

void FysikalClass::AddOne(const FysikalClass& Indata) {
  const FysikalClass& o = Indata;
  // Period by period written out: a loop over a list of periods stays a loop, and every run adds
  // thousands of records so.
  const auto raise = [](Single& to, Single from) {
    if (to < from) to = from;
  };
  raise(eff_[1], o.eff_[1]);
  raise(eff_[2], o.eff_[2]);
  raise(eff_[0], o.eff_[0]);
  raise(kostEff_[1], o.kostEff_[1]);
  raise(kostEff_[2], o.kostEff_[2]);
  raise(kostEff_[0], o.kostEff_[0]);
  // The six sums tested at once: a total of finite values is finite or overflows, and one that is
  // not finite takes the way that raises at the first sum that is not, as each sum was tested.
  const Single e1 = ene_[1] + o.ene_[1];
  const Single e2 = ene_[2] + o.ene_[2];
  const Single c1 = kostEne_[1] + o.kostEne_[1];
  const Single c2 = kostEne_[2] + o.kostEne_[2];
  const Single e0 = e1 + e2;
  const Single c0 = c1 + c2;
  // Two finite totals can still overflow when added, such as 3E38 and 3E38. The slower way below
  // then finds each sum finite and stores the same values without raising.
  if (std::isfinite(e0 + c0)) [[likely]] {
    ene_[1] = e1;
    ene_[2] = e2;
    ene_[0] = e0;
    kostEne_[1] = c1;
    kostEne_[2] = c2;
    kostEne_[0] = c0;
    return;
  }
  // Nothing has been stored yet on this way, so the sums start from the old energies and no
  // addition is made twice.
  ene_[1] = Finite(ene_[1] + o.ene_[1]);
  ene_[2] = Finite(ene_[2] + o.ene_[2]);
  ene_[0] = Finite(ene_[1] + ene_[2]);
  kostEne_[1] = Finite(kostEne_[1] + o.kostEne_[1]);
  kostEne_[2] = Finite(kostEne_[2] + o.kostEne_[2]);
  kostEne_[0] = Finite(kostEne_[1] + kostEne_[2]);
}

FysikalClass::PeriodSet FysikalClass::At(int p) const {
  // The values are matched by position with the members of PeriodSet. All are Single, so a changed
  // order would compile and silently swap quantities.
  return {eff_[p], maxEff_[p], kostEff_[p], ene_[p], kostEne_[p]};
}

void FysikalClass::Put(int p, const PeriodSet& v) {
  eff_[p] = v.eff;
  maxEff_[p] = v.maxEff;
  kostEff_[p] = v.kostEff;
  ene_[p] = v.ene;
  kostEne_[p] = v.kostEne;
}

// Each period reads both sources before it writes: either source may be this record.
void FysikalClass::AddTime(const FysikalClass& InData_2, const FysikalClass& InData_3, Single TimeMulti) {
  for (int p = 0; p < kPeriods; ++p) {
    const PeriodSet a = InData_2.At(p);
    // The powers are not scaled by TimeMulti, so without this branch a record taken zero times
    // could still raise them.
    if (TimeMulti == 0.0f) {
      Put(p, a);
      continue;
    }
    const PeriodSet b = InData_3.At(p);
    Put(p, {Maximum(a.eff, b.eff), Maximum(a.maxEff, b.maxEff), Maximum(a.kostEff, b.kostEff),
            Finite(a.ene + TimeMulti * b.ene), Finite(a.kostEne + TimeMulti * b.kostEne)});
  }
  MarkFrom(InData_3);
}

// Powers add here: with AreaMulti 2, powers 3 and 5 give 13, where AddTime with the same
// multiplier gives 5.
void FysikalClass::AddArea(const FysikalClass& InData_2, const FysikalClass& InData_3, Single AreaMulti) {
  for (int p = 0; p < kPeriods; ++p) {
    const PeriodSet a = InData_2.At(p);
    const PeriodSet b = InData_3.At(p);
    Put(p, {Finite(a.eff + AreaMulti * b.eff), Finite(a.maxEff + AreaMulti * b.maxEff),
            Finite(a.kostEff + AreaMulti * b.kostEff), Finite(a.ene + AreaMulti * b.ene),
            Finite(a.kostEne + AreaMulti * b.kostEne)});
  }
  MarkFrom(InData_3);
}

void FysikalClass::AddSimpMonth(FysikalClass& Indata, Single Factor, Integer Month) {
  if (Factor > 0.0f) {
    const Single days = static_cast<Single>(DaysInMonth(Month));
    // Indata keeps the scaled energy, so a second call with the same record scales it again.
    // Energy 62 with Factor 15 in a 31-day month becomes 30. SetEne caps at 1E12, and the capped
    // value is what is added below.
    Indata.SetEne(1, Finite(Indata.ene_[1] * Factor / days));
    Indata.SetEne(2, Finite(Indata.ene_[2] * Factor / days));
    Indata.SetEne(0, Finite(Indata.ene_[1] + Indata.ene_[2]));
    ene_[1] = Finite(ene_[1] + Indata.ene_[1]);
    ene_[2] = Finite(ene_[2] + Indata.ene_[2]);
    ene_[0] = Finite(ene_[1] + ene_[2]);
    eff_[1] = MaxSingle(eff_[1], Indata.eff_[1]);
    eff_[2] = MaxSingle(eff_[2], Indata.eff_[2]);
  } else {
    eff_[1] = MaxSingle(eff_[1], 0.0f);
    eff_[2] = MaxSingle(eff_[2], 0.0f);
  }
  // Period 0 takes the larger of the two powers, unlike SumDay, which takes the smaller.
  eff_[0] = MaxSingle(eff_[1], eff_[2]);
  if (Factor <= 0.0f) {
    // Indata's maximum powers, costs and names are left as they were.
    for (int p : {1, 2, 0}) Indata.SetEff(p, 0.0);
    for (int p : {1, 2, 0}) Indata.SetEne(p, 0.0);
  }
}

// ---- Operations on this record alone -----------------------------------------------------------

void FysikalClass::SetNew() {
  // Names and class energies stay; RenewNamedAs handles those as well.
  for (int p = 0; p < kPeriods; ++p) eff_[p] = maxEff_[p] = ene_[p] = kostEff_[p] = kostEne_[p] = 0.0f;
}

void FysikalClass::Zero() {
  for (int p = 0; p < kPeriods; ++p) eff_[p] = ene_[p] = 0.0f;
}

void FysikalClass::ZeroEffect() {
  for (int p = 0; p < kPeriods; ++p) eff_[p] = 0.0f;
}

void FysikalClass::ZeroEnergy() {
  // Makes the table if there is none, so later class writes to this record need no allocation.
  for (auto& row : ClassEnergies()) row.fill(0.0f);
}

void FysikalClass::RenewNamedAs(const FysikalClass& named) {
  SetNew();
  namn_ = named.namn_;
  sNamn_ = named.sNamn_;
  // A table never made already reads 0, so it is not created just to be cleared.
  if (energy_) ZeroEnergy();
}

// make_unique value-initializes the array, which gives the zeroes that Energy and AddEnergy rely
// on.
void FysikalClass::MakeClassEnergies() { energy_.table = std::make_unique<ClassEnergyTable>(); }

FysikalClass::ClassEnergyHolder::ClassEnergyHolder(const ClassEnergyHolder& o) {
  // A source without a table gives a copy without one, so copying such records allocates nothing
  // here.
  if (o.table) table = std::make_unique<ClassEnergyTable>(*o.table);
}

FysikalClass::ClassEnergyHolder& FysikalClass::ClassEnergyHolder::operator=(const ClassEnergyHolder& o) {
  if (this == &o) return *this;
  if (!o.table) {
    // Dropping the table makes every class read 0 again, as in the source.
    table.reset();
    return *this;
  }
  // An existing table is overwritten in place, which spares an allocation.
  if (table)
    *table = *o.table;
  else
    table = std::make_unique<ClassEnergyTable>(*o.table);
  return *this;
}

void FysikalClass::SumDay() {
  // With powers 3 and 5 period 0 becomes 3. The maximum powers are not touched.
  eff_[0] = eff_[1] < eff_[2] ? eff_[1] : eff_[2];
  kostEff_[0] = kostEff_[1] < kostEff_[2] ? kostEff_[1] : kostEff_[2];
  SetSumEne();
}

void FysikalClass::SetSumEne() {
  ene_[0] = Finite(ene_[1] + ene_[2]);
  kostEne_[0] = Finite(kostEne_[1] + kostEne_[2]);
}

void FysikalClass::MultiplyEnergy(Single Multiplic) {
  ene_[1] = Finite(ene_[1] * Multiplic);
  ene_[2] = Finite(ene_[2] * Multiplic);
  ene_[0] = Finite(ene_[1] + ene_[2]);
}

void FysikalClass::SetMin(Single NU) {
  // Each period is tested by itself, so energies 0.2, 0.3 and their sum 0.5 all become 1 with NU
  // 1, and period 0 is no longer the sum. A value of -0.5 also becomes 1, while -2 stays.
  for (Single* values : {eff_, ene_})
    for (int p : {1, 2, 0})
      if (std::fabs(values[p]) < NU) values[p] = NU;
}

// The texts are copied into the record, so a later change of language shows only after another
// Rename.
void FysikalClass::Rename(Integer NameNr, Integer ShortNameNr) {
  const Language& texts = popt().Language();
  namn_.assign(texts.Strings(NameNr));
  if (ShortNameNr == NameNr)
    sNamn_ = namn_;
  else
    sNamn_.assign(texts.Strings(ShortNameNr));
}

}  // namespace qn7
