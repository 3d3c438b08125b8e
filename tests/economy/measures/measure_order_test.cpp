// The sort panel's new order of the measures: moves to the new list and back, what is left
// following in its former order, and every measure renumbered with all its data.
#include "economy/measures/measure_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/state_fixture.h"

namespace qn7 {
namespace {

struct Step {
  bool toNew;
  std::vector<int> positions;
};

class MeasureOrders : public test::StateTest {};

TEST_F(MeasureOrders, MovesGiveTheOrderTheUserBuilt) {
  // Positions are those of the list as it stands at the step; measures are numbered from 0.
  const struct {
    const char* name;
    std::vector<Step> steps;
    std::vector<Integer> order;
  } cases[] = {
      {"3 then 1", {{true, {2}}, {true, {0}}}, {2, 0, 1, 3}},
      {"2 and 4 together", {{true, {1, 3}}}, {1, 3, 0, 2}},
      {"moved and back goes last", {{true, {0}}, {false, {0}}}, {1, 2, 3, 0}},
      {"nothing chosen", {{true, {}}, {false, {}}}, {0, 1, 2, 3}},
      {"outside the list", {{true, {7}}}, {0, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    MeasureOrder order(4);
    for (const Step& s : c.steps) {
      if (s.toNew)
        order.MoveToNew(s.positions);
      else
        order.MoveBack(s.positions);
    }
    EXPECT_EQ(order.Complete(), c.order) << c.name;
  }
}

TEST_F(MeasureOrders, EachMeasureMovesWithAllItsDataAndIsRenumbered) {
  TotalAnalysClass a;
  const char* names[] = {"Tak", "Fönster", "Fläktar", "Belysning"};
  for (int m = 1; m <= 4; ++m) {
    TotalAnalysÅtgärdClass& measure = a.Åtgärd(m);
    measure.Namn = names[m - 1];
    measure.nr = static_cast<Integer>(m);
    measure.kostnad = 100.0f * static_cast<Single>(m);
    measure.Data(1, std::to_string(m) + ",5");
    measure.KombinationsIndex = static_cast<Integer>(m == 2 ? 1 : 0);
    measure.ÅtgärdadArea = 10.0f * static_cast<Single>(m);
  }
  ApplyMeasureOrder(a, {2, 0, 1, 3});
  const struct {
    const char* name;
    Single cost;
    const char* data;
    Integer group;
    Single area;
  } expected[] = {{"Fläktar", 300.0f, "3,5", 0, 30.0f},
                  {"Tak", 100.0f, "1,5", 0, 10.0f},
                  {"Fönster", 200.0f, "2,5", 1, 20.0f},
                  {"Belysning", 400.0f, "4,5", 0, 40.0f}};
  for (int p = 1; p <= 4; ++p) {
    TotalAnalysÅtgärdClass& m = a.Åtgärd(p);
    const auto& e = expected[p - 1];
    EXPECT_EQ(m.Namn, e.name) << p;
    EXPECT_EQ(m.nr, p) << p;
    EXPECT_EQ(m.kostnad, e.cost) << p;
    EXPECT_EQ(m.Data(1), e.data) << p;
    EXPECT_EQ(m.KombinationsIndex, e.group) << p;
    EXPECT_EQ(m.ÅtgärdadArea, e.area) << p;
  }
  EXPECT_EQ(a.AntalÅtgärder, 4);
  // An order naming a measure the analysis does not hold changes nothing.
  ApplyMeasureOrder(a, {4, 0});
  EXPECT_EQ(a.Åtgärd(1).Namn, "Fläktar");
}

}  // namespace
}  // namespace qn7
