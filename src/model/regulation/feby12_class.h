#pragma once
// The project's data for the FEBY12 criteria: the zero-energy balance and the passive-house and
// mini-energy-house criteria, with a fixed table of 26 Swedish localities and their design
// outdoor temperatures for building time constants of 1 to 12 days.
#include <array>
#include <string>

#include "runtime/types.h"
#include "model/regulation/feby12_nollenergihus_class.h"
#include "model/regulation/feby12_pam_class.h"

namespace qn7 {

class FEBY12_class {
 public:
  static constexpr Integer kRows = 26;
  // A design temperature that cannot be given.
  static constexpr Single kNoValue = -9999.0f;

  FEBY12_class();

  Integer DUT_Antal = 0;
  FEBY12_Nollenergihus_Class Nollenergihus;
  FEBY12_PAM_Class Passivhus;
  FEBY12_PAM_Class Minienergihus;

  // Rows 1..26; other rows raise error 9.
  const std::string& DUT_ORT(Integer n) const;
  // -9999 outside rows 1..26 or days 1..12.
  Single DUT_DUT(Integer n, Integer days) const;
  // The built-in table's design temperature, as DUT_DUT reads it from a new object.
  static Single BuiltInDUT(Integer n, Integer days);

  void Clear();
  // 258 bytes: the zero-energy balance, the passive-house and the mini-energy-house criteria.
  void Save(int FN) const;
  // A record cut short raises error 62 and leaves this object as it was.
  void load(int FN);

 private:
  struct Row {
    std::string name;
    std::string latitude;
    std::string longitude;
    std::array<Single, 12> dut{};
  };
  void SetOneRow(const std::string& Ort, const std::string& Late, const std::string& Longe,
                 const std::array<Single, 12>& Heavy);
  Row& RowAt(Integer n);
  const Row& RowAt(Integer n) const;
  std::array<Row, kRows> rows_{};
};

// The project's FEBY12 data.
FEBY12_class& Feby12Data();

}  // namespace qn7
