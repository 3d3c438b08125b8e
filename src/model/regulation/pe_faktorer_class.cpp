// The own primary-energy factors, their copy and their record in the project file.
#include "model/regulation/pe_faktorer_class.h"

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/project.h"

namespace qn7 {

namespace {

// The record exists above this version and is whole from kWholeSince.
constexpr Single kFactorsAfter = 201614.0f;
// A record is the version (4 bytes), UseStandard (2) and thirty factors of 4, 126 in all; from
// this version three more Integers and thirty weights make it 252.
constexpr Single kWholeSince = 201705.0f;
constexpr Single kElectricityFactor = 1.6f;

}  // namespace

// The fill comes first because it would overwrite the two entries set after it. The weights keep
// the 0 of their initializer.
PE_Faktorer_Class::PE_Faktorer_Class() {
  tal_.fill(1.0f);
  tal_[0] = 0.0f;
  tal_[1] = kElectricityFactor;
}

// Tests the index before the array's own at() does, so a bad n gives the runtime's error 9 and not
// a C++ exception from the library.
int PE_Faktorer_Class::Carrier(int n) {
  if (n < 0 || n > kCarriers) Raise(Err::SubscriptOutOfRange);
  return n;
}

// SameAs, Save and load go through the same fields, so a new one has to be added in all four.
void PE_Faktorer_Class::CopyOf(const PE_Faktorer_Class& s) {
  All_Fuel = s.All_Fuel;
  UseStandard = s.UseStandard;
  UseStandard_V = s.UseStandard_V;
  UseStandard_P = s.UseStandard_P;
  for (int n = 1; n <= kCarriers; ++n) {
    tal_[n] = s.tal_[n];
    vikt_[n] = s.vikt_[n];
  }
}

bool PE_Faktorer_Class::SameAs(const PE_Faktorer_Class& o) const {
  if (All_Fuel != o.All_Fuel || UseStandard != o.UseStandard || UseStandard_V != o.UseStandard_V ||
      UseStandard_P != o.UseStandard_P)
    return false;
  // Factors are compared exactly, without a tolerance; a NaN among them makes a record differ even
  // from itself.
  for (int n = 1; n <= kCarriers; ++n)
    if (tal_[n] != o.tal_[n] || vikt_[n] != o.vikt_[n]) return false;
  return true;
}

// The caller's version alone picks the layout, and load must be given the same one to find the
// same bytes.
void PE_Faktorer_Class::Save(int fileNumber, Single version) const {
  if (version <= kFactorsAfter) return;
  const bool whole = version >= kWholeSince;
  Put(fileNumber, version);
  if (whole) Put(fileNumber, All_Fuel);
  Put(fileNumber, UseStandard);
  if (whole) {
    // V before P: the record's order, not the members'.
    Put(fileNumber, UseStandard_V);
    Put(fileNumber, UseStandard_P);
  }
  for (int n = 1; n <= kCarriers; ++n) {
    Put(fileNumber, tal_[n]);
    if (whole) Put(fileNumber, vikt_[n]);
  }
}

void PE_Faktorer_Class::load(int fileNumber, Single version) {
  PE_Faktorer_Class r = *this;
  // Nothing is read here, since Save writes nothing for these versions; the file position stays
  // where the next record begins.
  if (version <= kFactorsAfter) {
    r.UseStandard = 1;
    r.tal_[1] = kElectricityFactor;
    for (int n = 2; n <= kCarriers; ++n) {
      r.tal_[n] = 1.0f;
      r.vikt_[n] = 1.0f;
    }
    *this = r;
    return;
  }
  const bool whole = version >= kWholeSince;
  Single stored = 0.0f;  // the writer's version; the caller's counts
  Get(fileNumber, stored);
  r.All_Fuel = 0;
  if (whole) Get(fileNumber, r.All_Fuel);
  Get(fileNumber, r.UseStandard);
  r.UseStandard_V = 1;
  r.UseStandard_P = 1;
  if (whole) {
    Get(fileNumber, r.UseStandard_V);
    Get(fileNumber, r.UseStandard_P);
  }
  for (int n = 1; n <= kCarriers; ++n) {
    Get(fileNumber, r.tal_[n]);
    r.vikt_[n] = 1.0f;
    if (whole) Get(fileNumber, r.vikt_[n]);
  }
  // One test after the last read covers the whole record. It has to stand before the assignment,
  // so that a record cut short is dropped with r.
  if (Eof(fileNumber)) Raise(Err::InputPastEndOfFile);
  *this = r;
}

PE_Faktorer_Class& PrimaryEnergyFactors() { return CurrentProject().primaryEnergyFactors.get(); }

}  // namespace qn7
