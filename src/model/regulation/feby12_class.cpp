// The FEBY12 data: the locality table, the criteria objects and their record in the project file.
#include "model/regulation/feby12_class.h"

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/project.h"

namespace qn7 {

namespace {

// Coordinates are kept as text and copied into the rows unchanged.
struct BuiltInRow {
  const char* name;
  const char* latitude;
  const char* longitude;  // negative east of Greenwich
  // Element 0 is for one day, so a time constant of d days is read at d - 1.
  std::array<Single, 12> dut;  // °C for time constants of 1..12 days
};

// A locality's number is its position here, counted from 1. The passive-house criteria keep that
// number in their project record, so reordering rows would make saved projects point at other
// places.
constexpr std::array<BuiltInRow, FEBY12_class::kRows> kLocalities = {{
    {"Kiruna Flygplats", "67.82", "-20.33", {-30.3f, -29.4f, -28.6f, -28.0f, -26.8f, -26.1f, -25.7f, -25.3f, -25.0f, -24.8f, -24.7f, -24.3f}},
    {"Jokkmokk", "66.63", "-19.65", {-34.8f, -34.0f, -33.2f, -32.0f, -31.2f, -30.9f, -29.9f, -29.5f, -29.1f, -29.0f, -28.5f, -28.1f}},
    {"Luleå", "65.55", "-22.13", {-27.7f, -26.9f, -26.1f, -25.6f, -25.0f, -24.4f, -24.4f, -23.7f, -23.2f, -22.9f, -22.7f, -22.4f}},
    {"Lycksele", "65.55", "-22.13", {-30.0f, -29.5f, -28.8f, -28.0f, -27.1f, -26.7f, -26.4f, -26.0f, -25.6f, -25.5f, -25.2f, -25.0f}},
    {"Umeå Flygplats", "63.8", "-20.28", {-24.5f, -23.2f, -22.6f, -21.9f, -21.7f, -21.3f, -21.0f, -20.8f, -20.3f, -20.0f, -19.8f, -19.5f}},
    {"Östersund/Frösön", "63.2", "-14.5", {-25.3f, -24.4f, -23.8f, -23.0f, -22.1f, -21.2f, -20.7f, -20.1f, -20.1f, -19.3f, -19.2f, -19.0f}},
    {"Sundsvalls Flygplats", "62.53", "-17.45", {-24.4f, -24.2f, -23.5f, -22.4f, -21.7f, -21.4f, -20.7f, -20.5f, -20.3f, -20.1f, -19.8f, -19.6f}},
    {"Sveg", "62.02", "-14.37", {-29.3f, -27.9f, -27.1f, -26.0f, -25.5f, -24.7f, -24.5f, -23.9f, -23.5f, -23.5f, -23.4f, -22.9f}},
    {"Malung", "60.68", "-13.72", {-26.9f, -25.1f, -23.9f, -23.6f, -22.8f, -22.4f, -22.1f, -21.9f, -21.6f, -21.3f, -20.9f, -20.8f}},
    {"Falun", "60.68", "-13.72", {-23.0f, -21.9f, -21.3f, -20.6f, -20.5f, -20.0f, -19.9f, -19.7f, -19.6f, -19.0f, -18.8f, -18.6f}},
    {"Uppsala", "59.9", "-17.6", {-18.9f, -18.3f, -17.5f, -16.6f, -16.3f, -15.9f, -15.4f, -15.3f, -15.0f, -14.8f, -14.6f, -14.4f}},
    {"Stockholm Bromma", "59.35", "-17.95", {-17.1f, -16.5f, -16.0f, -15.0f, -14.8f, -14.3f, -14.1f, -13.7f, -13.8f, -13.2f, -12.9f, -12.7f}},
    {"Södertälje", "59.35", "-17.55", {-16.2f, -15.4f, -14.8f, -14.4f, -13.8f, -13.3f, -13.3f, -12.9f, -12.7f, -12.3f, -12.1f, -11.8f}},
    {"Örebro", "59.23", "-15.05", {-19.0f, -18.1f, -17.3f, -16.5f, -15.9f, -15.7f, -15.6f, -15.3f, -14.7f, -14.3f, -13.9f, -13.6f}},
    {"Karlstad", "59.37", "-13.47", {-19.1f, -17.9f, -17.3f, -16.9f, -16.4f, -16.3f, -16.2f, -16.0f, -15.8f, -15.2f, -14.8f, -14.3f}},
    {"Norrköping", "58.58", "-16.15", {-16.6f, -16.0f, -14.8f, -14.4f, -14.1f, -13.7f, -13.5f, -13.3f, -12.8f, -12.6f, -12.5f, -12.0f}},
    {"Linköping", "58.4", "-15.53", {-17.6f, -16.5f, -15.9f, -14.6f, -14.3f, -13.8f, -13.7f, -13.4f, -12.9f, -12.5f, -12.3f, -11.9f}},
    {"Såtenäs", "58.43", "-12.72", {-15.5f, -14.6f, -13.8f, -13.1f, -12.9f, -12.7f, -12.4f, -12.2f, -11.9f, -11.7f, -11.4f, -11.3f}},
    {"Säve", "57.72", "-12.0", {-14.6f, -14.0f, -13.1f, -12.9f, -12.8f, -12.5f, -12.2f, -11.9f, -11.5f, -11.0f, -10.9f, -10.6f}},
    {"Jönköpings Flygplats", "57.75", "-14.08", {-17.5f, -16.6f, -15.9f, -15.3f, -14.4f, -14.1f, -14.1f, -13.7f, -13.5f, -13.3f, -13.1f, -12.8f}},
    {"Visby", "57.67", "-18.35", {-10.5f, -9.9f, -9.7f, -9.3f, -9.0f, -8.8f, -8.7f, -8.5f, -8.4f, -8.4f, -8.2f, -8.2f}},
    {"Västervik", "58.4", "-15.53", {-15.1f, -14.2f, -13.3f, -12.9f, -12.6f, -12.3f, -12.1f, -11.9f, -11.6f, -11.4f, -11.3f, -10.9f}},
    {"Växjö", "58.4", "-15.53", {-14.4f, -13.3f, -12.9f, -12.7f, -12.2f, -12.0f, -11.9f, -11.7f, -11.5f, -11.2f, -10.9f, -10.6f}},
    {"Kalmar", "56.73", "-16.3", {-13.3f, -12.8f, -12.1f, -12.0f, -11.6f, -11.4f, -11.0f, -10.8f, -10.8f, -10.5f, -10.2f, -10.0f}},
    {"Ronneby/Bredåkra", "56.27", "-15.27", {-12.7f, -11.8f, -11.3f, -11.3f, -10.9f, -10.7f, -10.4f, -10.2f, -9.9f, -9.6f, -9.4f, -9.2f}},
    {"Lund", "55.55", "-13.37", {-11.6f, -10.6f, -10.1f, -10.0f, -9.8f, -9.4f, -9.4f, -9.1f, -8.8f, -8.5f, -8.2f, -7.9f}},
}};

constexpr Integer kDays = 12;

// Locality numbers start at 1, which leaves 0 free to mean that no site was found.
bool InTable(Integer n) { return n >= 1 && n <= FEBY12_class::kRows; }
bool InDays(Integer days) { return days >= 1 && days <= kDays; }

}  // namespace

// DUT_Antal must be 0 before the loop, since SetOneRow uses it as its write position; it ends at
// 26. The styles survive the final Clear, which resets only the criteria's input.
FEBY12_class::FEBY12_class() {
  Passivhus.Style = "Passivhus";
  Minienergihus.Style = "MiniEnergihus";
  DUT_Antal = 0;
  for (const BuiltInRow& r : kLocalities) SetOneRow(r.name, r.latitude, r.longitude, r.dut);
  Clear();
}

// Appends after the last filled row. The counter is raised first because rows are numbered from 1,
// and a row beyond the 26th raises error 9 in RowAt.
void FEBY12_class::SetOneRow(const std::string& Ort, const std::string& Late, const std::string& Longe,
                             const std::array<Single, 12>& Heavy) {
  ++DUT_Antal;
  Row& row = RowAt(DUT_Antal);
  row.name = Ort;
  row.latitude = Late;
  row.longitude = Longe;
  row.dut = Heavy;
}

// The single place where a row number from 1 becomes an array index from 0.
FEBY12_class::Row& FEBY12_class::RowAt(Integer n) {
  if (!InTable(n)) Raise(Err::SubscriptOutOfRange);
  return rows_[static_cast<std::size_t>(n - 1)];
}

const FEBY12_class::Row& FEBY12_class::RowAt(Integer n) const {
  if (!InTable(n)) Raise(Err::SubscriptOutOfRange);
  return rows_[static_cast<std::size_t>(n - 1)];
}

const std::string& FEBY12_class::DUT_ORT(Integer n) const { return RowAt(n).name; }

// Both arguments are tested before RowAt is called, so a bad row gives -9999 here where DUT_ORT
// raises an error. Row 1 with 12 days gives -24.3.
Single FEBY12_class::DUT_DUT(Integer n, Integer days) const {
  if (!InTable(n) || !InDays(days)) return kNoValue;
  return RowAt(n).dut[static_cast<std::size_t>(days - 1)];
}

// Reads the constant table directly and needs no object. The criteria objects can therefore look
// up a temperature while a FEBY12_class is still being constructed, when its Clear asks for the
// site's values.
Single FEBY12_class::BuiltInDUT(Integer n, Integer days) {
  if (!InTable(n) || !InDays(days)) return kNoValue;
  return kLocalities[static_cast<std::size_t>(n - 1)].dut[static_cast<std::size_t>(days - 1)];
}

// Resets the user's criteria only; the locality rows and DUT_Antal stay.
void FEBY12_class::Clear() {
  Nollenergihus.Clear();
  Passivhus.Clear();
  Minienergihus.Clear();
}

// The order is the file format and must match load: 66 bytes for the balance and 96 for each of
// the two criteria make 258.
void FEBY12_class::Save(int FN) const {
  Nollenergihus.Save(FN);
  Passivhus.Save(FN);
  Minienergihus.Save(FN);
}

// All three parts are read into copies, and the members are assigned only when every read has
// succeeded. If the file ends inside the third part, the first two are discarded as well. Starting
// from copies of the current objects also keeps what the record does not hold, such as Style.
void FEBY12_class::load(int FN) {
  FEBY12_Nollenergihus_Class zero = Nollenergihus;
  FEBY12_PAM_Class passive = Passivhus;
  FEBY12_PAM_Class mini = Minienergihus;
  zero.load(FN);
  passive.load(FN);
  mini.load(FN);
  Nollenergihus = zero;
  Passivhus = passive;
  Minienergihus = mini;
}

// Gives a reference into the current project, so changes made through it apply to that project
// directly.
FEBY12_class& Feby12Data() { return CurrentProject().feby12.get(); }

}  // namespace qn7
