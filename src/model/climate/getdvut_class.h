#pragma once
// The design outdoor temperature look-up: the built-in locality table (dvut_locality_table.h) as
// parallel columns over rows 1..AntalOrter (position 0 of every column unused), filled once when
// the object is made, and the look-ups of the design outdoor temperature dialog.
#include <string>
#include <string_view>
#include <vector>

#include "platform/form_access.h"
#include "runtime/types.h"

namespace qn7 {

class GETDVUT_Class {
 public:
  GETDVUT_Class();

  // The row of a place name: exact match (case ignored, the search text trimmed) first, then
  // the first row whose name contains the text or is contained in it; 1 when nothing matches.
  Integer GetOrtNr(std::string_view OrtNamn) const;
  // Clears the list and adds every row's name in row order; returns AntalOrter.
  Integer FillOrter(FormAccess& form, const ControlId& Listbox) const;
  std::string VisaResultat(Integer Ort_Nr, Integer Antal_Dagar) const;
  std::string VisaPos(Integer Ort_Nr) const;

  void AddMyValue(const std::string& Ort_In, Single Ortnr_In, Single Latitud_In, Single Longitud_In,
                  const Single (&Dygn_In)[12], Single Graddagar_In);
  void AddAllValue1();
  void AddAllValue2();

  Integer AntalOrter = 0;
  std::vector<std::string> Ort;
  std::vector<Single> Ortnr;
  std::vector<Single> Latitud;
  std::vector<Single> Longitud;
  // DVUT[row * 13 + days], days 0..12 (0 never filled).
  std::vector<Single> DVUT;
  std::vector<Single> Graddagar;

  Single Dvut(Integer row, Integer days) const { return DVUT.at(static_cast<std::size_t>(row) * 13 + days); }

 private:
  void AddRows(int first, int last);
};

}  // namespace qn7
