#pragma once
// The horizon dialog's table of typed-in shading factors: four text-box arrays ShFak1..ShFak4,
// element i for Direktion i (0..4), each array one radiation type and one period:
//   ShFak1 diffuse, winter   ShadingFactors(2, i, 2)
//   ShFak2 direct, winter    ShadingFactors(1, i, 2)
//   ShFak3 diffuse, summer   ShadingFactors(2, i, 1)
//   ShFak4 direct, summer    ShadingFactors(1, i, 1)
namespace qn7 {

class FormAccess;
class HorizonShading;

struct FactorBox {
  const char* array;
  int radiationType;
  int yearPeriod;
};
inline constexpr FactorBox kFactorBoxes[4] = {
    {"ShFak1", 2, 2},
    {"ShFak2", 1, 2},
    {"ShFak3", 2, 1},
    {"ShFak4", 1, 1},
};

// Fills the table, row by row, each factor in the format "0.0000".
void WriteFactorTable(FormAccess& form, const HorizonShading& horizon);

}  // namespace qn7
