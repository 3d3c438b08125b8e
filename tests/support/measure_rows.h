#pragma once
// A measure of the analysis as a test writes it, put into a slot of the analysis.
#include <string>
#include <vector>

#include "model/economy/total_analys_atgard_class.h"
#include "model/economy/total_analys_class.h"
#include "runtime/types.h"

namespace qn7::test {

struct MeasureRow {
  const char* name;
  Integer typ, sub;
  std::vector<std::string> data;  // the parameter texts 1, 2, ...
  Single cost;                    // kr
  Integer life;                   // life class: 1 15 years, 2 30, 3 40
};

inline void PutMeasure(TotalAnalysClass& a, int slot, const MeasureRow& r) {
  TotalAnalysÅtgärdClass& m = a.Åtgärd(slot);
  m.Namn = r.name;
  m.typ = r.typ;
  m.UnderTyp = r.sub;
  for (std::size_t k = 0; k < r.data.size(); ++k) m.Data(static_cast<Integer>(k + 1), r.data[k]);
  m.kostnad = r.cost;
  m.KostnadSort = 0;
  m.Brukstid = r.life;
}

}  // namespace qn7::test
