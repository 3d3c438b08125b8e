#pragma once
// An analysis of two measures that both halve the roof's U-value, at 0.5 kr/kWh of heat over a
// 10-year life: the cheaper (1000 kr) is taken first and saves half of the roof's U A; the dearer
// (3000 kr) then halves what is left, a quarter of it.
#include "model/economy/total_analys_class.h"

namespace qn7::test {

inline void TwoRoofMeasures(TotalAnalysClass& a) {
  a.PrisVärme = 0.5f;
  a.PrisEl = 1.0f;
  a.ValKod = 2;
  a.AntalBrukstider = 1;
  a.BrukstidsTid(1) = 10.0f;
  const char* names[] = {"Tak billig", "Tak dyr"};
  const Single costs[] = {1000.0f, 3000.0f};
  for (int m = 1; m <= 2; ++m) {
    TotalAnalysÅtgärdClass& roof = a.Åtgärd(m);
    roof.Namn = names[m - 1];
    roof.typ = 4;
    roof.UnderTyp = 1;
    roof.Data(1, "0,5");
    roof.kostnad = costs[m - 1];
    roof.KostnadSort = 0;
    roof.Brukstid = 1;
  }
  a.AntalÅtgärder = 2;
}

}  // namespace qn7::test
