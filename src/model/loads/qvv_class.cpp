/*
 * Keeps the hot water use record: its monthly profiles, its values per part and its place in the
 * project file. The cold water temperatures are not held in the record but written to the shared
 * Pv() input. PutToFile and GetFromFile handle the same fields in the same order, with the file
 * version deciding which of the last ones are read. QVV() and resetQVV() reach the record of the
 * current project.
 */
#include "model/loads/qvv_class.h"

#include <cmath>
#include <memory>
#include <string>

#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/project.h"
#include "settings/binary_primitives.h"

namespace qn7 {

namespace {

// 1.8, 1.8, 1.8, 1.62, 1.44, 1.32, 1.2, 1.26, 1.44, 1.62, 1.74, 1.8 over 1.57, padded.
constexpr Single kProfileFlow[14] = {1.146497f, 1.146497f, 1.146497f, 1.146497f, 1.031847f,
                                     0.9171975f, 0.8407643f, 0.7643312f, 0.8025478f, 0.9171975f,
                                     1.031847f, 1.108280f, 1.146497f, 1.146497f};
// Months sit at 1..12; index 0 repeats December and index 13 repeats January, so a month's
// neighbours can be read without wrapping.
constexpr Single kProfileEnergy[14] = {1.2f, 1.3f, 1.2f, 1.3f, 1.1f, 0.9f, 0.8f,
                                       0.6f, 0.7f, 0.8f, 1.0f, 1.1f, 1.2f, 1.3f};

// From this version on a record holds ford; from the next one it also holds POwer, Temp1, Temp2,
// Volume and Name.
constexpr Single kDayShareVersion = 200201.0f;
constexpr Single kDialogValuesVersion = 200999.0f;

}  // namespace

QVV_Class::QVV_Class() {
  for (int i = 0; i < 14; ++i) {
    profileFlow_[static_cast<std::size_t>(i)] = kProfileFlow[i];
    profileEnergy_[static_cast<std::size_t>(i)] = kProfileEnergy[i];
  }
  // Writes to the shared Pv() input, so default-constructing any QVV_Class sets that profile back
  // to 16 and 4 degrees. Copying an object, as GetFromFile does, does not run this constructor.
  Calc_TempProfile(16, 4);
}

Single QVV_Class::Eff(int part) const {
  CheckSubscript(part, 0, 2);
  return eff_[static_cast<std::size_t>(part)];
}
void QVV_Class::SetEff(int part, Single value) {
  CheckSubscript(part, 0, 2);
  eff_[static_cast<std::size_t>(part)] = value;
}
Single QVV_Class::Ene(int part) const {
  CheckSubscript(part, 0, 2);
  return ene_[static_cast<std::size_t>(part)];
}
void QVV_Class::SetEne(int part, Single value) {
  CheckSubscript(part, 0, 2);
  ene_[static_cast<std::size_t>(part)] = value;
}
// Accepts 0..13, the two padding months included.
Single QVV_Class::Profile_Flow(int month) const {
  CheckSubscript(month, 0, 13);
  return profileFlow_[static_cast<std::size_t>(month)];
}
Single QVV_Class::Profile_Energy_UnCalc(int month) const {
  CheckSubscript(month, 0, 13);
  return profileEnergy_[static_cast<std::size_t>(month)];
}

// A cosine over the year, lowest at index 1 and highest at index 7. With 16 and 4 it gives 4 in
// January, 10 in April and 16 in July; indexes 0 and 13 continue the curve to match December and
// January.
std::array<Single, 14> ColdWaterTempProfile(Single maxTemp, Single minTemp) {
  std::array<Single, 14> temps{};
  for (int i = 0; i <= 13; ++i) {
    // 3.1416 as the profile has always been reckoned with.
    const double v = static_cast<double>(minTemp) +
                     (static_cast<double>(maxTemp) - minTemp) * (1 - std::cos((i - 1) * 3.1416 / 12 * 2)) / 2;
    temps[static_cast<std::size_t>(i)] = static_cast<Single>(v);
  }
  return temps;
}

void QVV_Class::Calc_TempProfile(Single maxTemp, Single minTemp) {
  // A reference to the shared input, so the loop below changes what other users of Pv() read.
  auto& profile = Pv().Pv_HotWaterMonthProfile;
  const std::array<Single, 14> temps = ColdWaterTempProfile(maxTemp, minTemp);
  for (int i = 0; i <= 13; ++i) profile.at(i) = temps[static_cast<std::size_t>(i)];
}

// The values are written without tags or lengths of their own, so order and types are the format.
// A change here needs the same change in GetFromFile.
void QVV_Class::PutToFile(int fileNr) const {
  for (int p = 0; p <= 2; ++p) {
    Put(fileNr, eff_[static_cast<std::size_t>(p)]);
    Put(fileNr, ene_[static_cast<std::size_t>(p)]);
  }
  Put(fileNr, Utnytj);
  // Repeated on purpose of the layout: GetFromFile reads Utnytj at three places, and leaving one
  // out would shift the fields after it.
  Put(fileNr, Utnytj);
  Put(fileNr, a);
  Put(fileNr, Area);
  Put(fileNr, AreaC);
  Put(fileNr, DimMode);
  Put(fileNr, DimType);
  Put(fileNr, Fi);
  Put(fileNr, gm);
  Put(fileNr, Lägenh);
  Put(fileNr, Lägenhc);
  Put(fileNr, Normfl);
  Put(fileNr, Normflc);
  Put(fileNr, Normflper);
  Put(fileNr, Qm);
  Put(fileNr, QtvvPowc);
  Put(fileNr, racp);
  Put(fileNr, sannofl);
  Put(fileNr, sannoflc);
  Put(fileNr, YtaPerlagenh);
  Put(fileNr, TempKallvatten);
  Put(fileNr, TempVarmvatten);
  Put(fileNr, SecV3);
  Put(fileNr, sorv);
  Put(fileNr, Tvvenergic);
  Put(fileNr, QVV_Type);
  Put(fileNr, Utnytj);
  Put(fileNr, Utnytjc);
  // From here on the fields are written unconditionally, so such a record has to be read back with
  // a file version of at least 200999.
  Put(fileNr, ford);
  Put(fileNr, POwer);
  Put(fileNr, Temp1);
  Put(fileNr, Temp2);
  Put(fileNr, Volume);
  WriteFileString(fileNr, Name);
}

// The caller supplies the version of the file, as the record does not carry one.
void QVV_Class::GetFromFile(int fileNr, Single fileVersion) {
  // Read into a copy and take it over only when the whole record was there.
  QVV_Class r = *this;
  for (int p = 0; p <= 2; ++p) {
    Get(fileNr, r.eff_[static_cast<std::size_t>(p)]);
    Get(fileNr, r.ene_[static_cast<std::size_t>(p)]);
  }
  // Stored three times; the last one counts.
  Get(fileNr, r.Utnytj);
  Get(fileNr, r.Utnytj);
  Get(fileNr, r.a);
  Get(fileNr, r.Area);
  Get(fileNr, r.AreaC);
  Get(fileNr, r.DimMode);
  Get(fileNr, r.DimType);
  Get(fileNr, r.Fi);
  Get(fileNr, r.gm);
  Get(fileNr, r.Lägenh);
  Get(fileNr, r.Lägenhc);
  Get(fileNr, r.Normfl);
  Get(fileNr, r.Normflc);
  Get(fileNr, r.Normflper);
  Get(fileNr, r.Qm);
  Get(fileNr, r.QtvvPowc);
  Get(fileNr, r.racp);
  Get(fileNr, r.sannofl);
  Get(fileNr, r.sannoflc);
  Get(fileNr, r.YtaPerlagenh);
  Get(fileNr, r.TempKallvatten);
  Get(fileNr, r.TempVarmvatten);
  Get(fileNr, r.SecV3);
  Get(fileNr, r.sorv);
  Get(fileNr, r.Tvvenergic);
  Get(fileNr, r.QVV_Type);
  Get(fileNr, r.Utnytj);
  Get(fileNr, r.Utnytjc);
  // A record that ends early raises here, while *this is still untouched. Each version-dependent
  // block below repeats the check for its own fields.
  if (Eof(fileNr)) Raise(Err::InputPastEndOfFile);
  if (fileVersion >= kDayShareVersion) {
    Get(fileNr, r.ford);
    if (Eof(fileNr)) Raise(Err::InputPastEndOfFile);
  } else {
    // Older records have no ford, so a fixed value replaces whatever the copy brought along from
    // this object.
    r.ford = 41.67f;
  }
  if (fileVersion >= kDialogValuesVersion) {
    Get(fileNr, r.POwer);
    Get(fileNr, r.Temp1);
    Get(fileNr, r.Temp2);
    Get(fileNr, r.Volume);
    if (Eof(fileNr)) Raise(Err::InputPastEndOfFile);
    r.Name = ReadFileString(fileNr);
    if (Eof(fileNr)) Raise(Err::InputPastEndOfFile);
  } else {
    // Set explicitly because r began as a copy of this object and would otherwise keep its old
    // values.
    r.POwer = 0;
    r.Temp1 = 0;
    r.Temp2 = 0;
    r.Volume = 0;
    r.Name = "Hotwater";
  }
  // These two are not in the file; after a read both start from the stored cold water temperature.
  r.TempKallvatten_s = r.TempKallvatten;
  r.TempKallvatten_v = r.TempKallvatten;
  *this = std::move(r);
}

// ---- The program-wide record -----------------------------------------------------------------

QVV_Class& QVV() { return CurrentProject().hotWaterUse.get(); }

// Acts on the project that is current at the time of the call, the same one whose record QVV()
// returns.
void resetQVV() { CurrentProject().hotWaterUse.reset(); }

}  // namespace qn7
