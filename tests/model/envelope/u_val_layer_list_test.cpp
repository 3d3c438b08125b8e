// The layer table's list: each type's U-value from its own inputs, layers without a resistance
// at 0, and rows exchanged with their marks.
#include "model/envelope/u_val_layer_list.h"

#include <gtest/gtest.h>

#include "runtime/runtime_error.h"

namespace qn7 {
namespace {

TEST(UValLayerListCalc, EachTypeGivesItsUValue) {
  struct Case {
    const char* what;
    Integer type;
    Single mm, lambda, share, studLambda, ri, typedU;
    double u;
  };
  const Case cases[] = {
      // 0.04 / 0.100 m = 0.4
      {"plain layer", kUValLayerPlain, 100, 0.04f, 0.5f, 0.13f, 0.17f, 9, 0.4},
      // (0.9 x 0.04 + 0.1 x 0.13) / 0.100 m = 0.049 / 0.1 = 0.49
      {"layer with studs", kUValLayerStuds, 100, 0.04f, 0.1f, 0.13f, 0.17f, 9, 0.49},
      // a share beyond 1 counts as studs alone: 0.13 / 0.1 = 1.3
      {"studs only", kUValLayerStuds, 100, 0.04f, 1.5f, 0.13f, 0, 9, 1.3},
      {"known U stays as typed", kUValLayerKnownU, 100, 0.04f, 0.1f, 0.13f, 0.17f, 0.25f, 0.25},
      // 1 / 0.17 = 5.882353
      {"air gap by its Ri", kUValLayerAirGap, 20, 0.04f, 0, 0, 0.17f, 9, 5.882353},
      {"no lambda", kUValLayerPlain, 100, 0, 0, 0, 0.17f, 9, 0},
      {"no thickness", kUValLayerStuds, 0, 0.04f, 0.1f, 0.13f, 0.17f, 9, 0},
      {"air gap without Ri", kUValLayerAirGap, 20, 0.04f, 0, 0, 0, 9, 0},
  };
  for (const Case& c : cases) {
    UValLayer l;
    l.TypeOfLayer = c.type;
    l.Thickness = c.mm;
    l.Lambda = c.lambda;
    l.Regelandel = c.share;
    l.RegelLambda = c.studLambda;
    l.Ri = c.ri;
    l.U_Value = c.typedU;
    l.Calc();
    EXPECT_NEAR(l.U_Value, c.u, 1e-5) << c.what;
  }
}

TEST(UValLayerListCalc, ChangeRowExchangesWholeEntries) {
  UValLayerList list;
  EXPECT_EQ(list.UVal_Layer_Nr, 12);
  EXPECT_EQ(list.UVal_Layer(12).nr, 12);
  list.UVal_Layer(2).Name = "B";
  list.UVal_Layer(2).Chk = 1;
  list.UVal_Layer(4).Name = "D";
  list.ChangeRow(2, 4);
  EXPECT_EQ(list.UVal_Layer(4).Name, "B");
  EXPECT_EQ(list.UVal_Layer(4).Chk, 1);
  EXPECT_EQ(list.UVal_Layer(4).nr, 2);
  EXPECT_EQ(list.UVal_Layer(2).Name, "D");
  EXPECT_EQ(list.UVal_Layer(2).Chk, 0);
  EXPECT_THROW(list.UVal_Layer(0), RuntimeError);
  EXPECT_THROW(list.ChangeRow(1, 13), RuntimeError);
}

}  // namespace
}  // namespace qn7
