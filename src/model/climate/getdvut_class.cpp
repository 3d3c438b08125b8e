/*
 * Holds the built-in locality rows in parallel columns and answers name, list and text look-ups
 * over them. The constructor runs two block fillers in turn. Both go through AddRows, which hands
 * the rows one by one to AddMyValue, the step that grows the columns and the count. The look-ups
 * take 1-based row numbers and rely on AntalOrter as the upper bound.
 */
#include "model/climate/getdvut_class.h"

#include <limits>

#include "model/climate/dvut_locality_table.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace {

bool DvutContains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

GETDVUT_Class::GETDVUT_Class() {
  AddAllValue1();
  AddAllValue2();
}

void GETDVUT_Class::AddMyValue(const std::string& Ort_In, Single Ortnr_In, Single Latitud_In, Single Longitud_In,
                               const Single (&Dygn_In)[12], Single Graddagar_In) {
  if (AntalOrter == std::numeric_limits<Integer>::max()) Raise(Err::Overflow);
  const auto n = static_cast<std::size_t>(AntalOrter) + 1;
  // Sizing to n + 1 leaves position 0 unused, so row n sits at element n in every column; rows
  // added earlier keep their values.
  Ort.resize(n + 1), Ortnr.resize(n + 1), Latitud.resize(n + 1), Longitud.resize(n + 1), Graddagar.resize(n + 1);
  // Each row takes 13 places, so that the day number can be used directly: row 2, 5 days is
  // element 2 * 13 + 5 = 31.
  DVUT.resize((n + 1) * 13, 0.0f);
  Ort[n] = Ort_In, Ortnr[n] = Ortnr_In, Latitud[n] = Latitud_In, Longitud[n] = Longitud_In, Graddagar[n] = Graddagar_In;
  for (int d = 1; d <= 12; ++d) DVUT[n * 13 + d] = Dygn_In[d - 1];
  // The count moves last, so a row is counted only when all its columns are filled.
  AntalOrter = static_cast<Integer>(n);
}

void GETDVUT_Class::AddRows(int first, int last) {
  const auto rows = DvutLocalityRows();
  for (int i = first; i <= last; ++i) {
    const DvutLocalityRow& r = rows[i - 1];
    Single dygn[12];
    for (int d = 0; d < 12; ++d) dygn[d] = r.Dygn[d];
    AddMyValue(std::string(r.Ort), r.Ortnr, r.Latitud, r.Longitud, dygn, r.Graddagar);
  }
}

// Sets the count back to 0, so this block must come before AddAllValue2, which appends after
// whatever is counted.
void GETDVUT_Class::AddAllValue1() {
  AntalOrter = 0;
  AddRows(1, kDvutFirstBlockRows);
}

void GETDVUT_Class::AddAllValue2() { AddRows(kDvutFirstBlockRows + 1, kDvutRowCount); }

Integer GETDVUT_Class::GetOrtNr(std::string_view OrtNamn) const {
  const std::string s = LCase(Trim(OrtNamn));
  // The exact pass covers all rows before any partial match is tried; otherwise an earlier row
  // that merely contains the text would win over the place itself.
  for (Integer i = 1; i <= AntalOrter; ++i)
    if (LCase(Ort[i]) == s) return i;
  for (Integer i = 1; i <= AntalOrter; ++i) {
    const std::string n = LCase(Ort[i]);
    // The test works both ways: the text inside the name, or the name inside the text. An empty
    // text is found in every name and so gives row 1.
    if (DvutContains("###" + n, s) || DvutContains("###" + s, n)) return i;
  }
  return 1;
}

Integer GETDVUT_Class::FillOrter(FormAccess& form, const ControlId& Listbox) const {
  form.Clear(Listbox);
  for (Integer i = 1; i <= AntalOrter; ++i) form.AddItem(Listbox, Ort[i]);
  return AntalOrter;
}

std::string GETDVUT_Class::VisaResultat(Integer Ort_Nr, Integer Antal_Dagar) const {
  // The row is checked before the days, because the message for a wrong day count already reads
  // Ort[Ort_Nr].
  if (Ort_Nr < 1 || Ort_Nr > AntalOrter)
    return CaptionByLanguage(" Ort nummer:", " Place number:") + std::to_string(Ort_Nr) + CaptionByLanguage(" och AntalDagar:", " and number of days:") +
           std::to_string(Antal_Dagar) + CaptionByLanguage(" är inte definierad", " is not defined");
  if (Antal_Dagar < 1 || Antal_Dagar > 12)
    return CaptionByLanguage(" Ort:", " Place:") + Ort[Ort_Nr] + CaptionByLanguage(" och AntalDagar:", " and number of days:") +
           std::to_string(Antal_Dagar) + CaptionByLanguage(" är inte definierad", " is not defined");
  return CaptionByLanguage("Dimensionerande utetemperatur för uppvärmning för ", "Design outdoor temperature for heating for ") +
         Ort[Ort_Nr] + CaptionByLanguage(" och för ", " and for ") + std::to_string(Antal_Dagar) + CaptionByLanguage(" dagar är ", " days is ") +
         Format(Dvut(Ort_Nr, Antal_Dagar), "0.0") + " °C";
}

std::string GETDVUT_Class::VisaPos(Integer Ort_Nr) const {
  if (Ort_Nr < 1 || Ort_Nr > AntalOrter)
    return CaptionByLanguage(" Ort nummer:", " Place number:") + std::to_string(Ort_Nr) +
           CaptionByLanguage(" är inte definierad", " is not defined");
  return CaptionByLanguage(" Latitud:", " Latitude:") + CStr(Latitud[Ort_Nr]) +
         CaptionByLanguage(" och Longitud:", " and longitude:") + CStr(Longitud[Ort_Nr]);
}

}  // namespace qn7
