// The analysis's list switch: two elements of a list, or the first three columns of two rows of a
// table, change places; other kinds leave the list alone, a wrong index changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "economy/measures/auto_analysis.h"
#include "model/supply/fixed_table.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using List = FixedTable<Integer, Bounds<0, 4>>;
using Table = FixedTable<Integer, Bounds<1, 3>, Bounds<0, 4>>;

List Counting() {
  List l{};
  for (Integer k = 0; k <= 4; ++k) l(k) = static_cast<Integer>(10 * k);
  return l;
}
Table Numbered() {
  Table t{};
  for (Integer r = 1; r <= 3; ++r)
    for (Integer d = 0; d <= 4; ++d) t(r, d) = static_cast<Integer>(10 * r + d);
  return t;
}

TEST(ListSwitch, KindZeroSwapsTwoElementsKindThreeTheFirstThreeColumnsOfTwoRows) {
  List l = Counting();
  SwitchInteger(l, 0, 1, 4);
  EXPECT_EQ(l(1), 40);
  EXPECT_EQ(l(4), 10);
  EXPECT_EQ(l(0), 0);

  Table t = Numbered();
  SwitchInteger(t, 3, 1, 3);
  for (Integer d = 1; d <= 3; ++d) {
    EXPECT_EQ(t(1, d), 30 + d) << d;
    EXPECT_EQ(t(3, d), 10 + d) << d;
  }
  // Columns 0 and 4 and the row between stay.
  EXPECT_EQ(t(1, 0), 10);
  EXPECT_EQ(t(1, 4), 14);
  EXPECT_EQ(t(2, 2), 22);
}

TEST(ListSwitch, OtherKindsLeaveTheListAndAWrongIndexChangesNothing) {
  for (Integer kind : {1, 2, 4, -1}) {
    List l = Counting();
    SwitchInteger(l, kind, 1, 4);
    EXPECT_EQ(l(1), 10) << kind;
    Table t = Numbered();
    SwitchInteger(t, kind, 1, 3);
    EXPECT_EQ(t(1, 1), 11) << kind;
  }
  List l = Counting();
  EXPECT_EQ(test::ErrorNumberOf([&] { SwitchInteger(l, 0, 1, 5); }), 9);
  EXPECT_EQ(l(1), 10);
  // A table whose rows have no third column: nothing moves.
  FixedTable<Integer, Bounds<1, 2>, Bounds<1, 2>> narrow{};
  narrow(1, 1) = 1;
  EXPECT_EQ(test::ErrorNumberOf([&] { SwitchInteger(narrow, 3, 1, 2); }), 9);
  EXPECT_EQ(narrow(1, 1), 1);
  // The kind must fit the list's shape.
  EXPECT_EQ(test::ErrorNumberOf([&] { SwitchInteger(l, 3, 1, 2); }), 9);
  Table t = Numbered();
  EXPECT_EQ(test::ErrorNumberOf([&] { SwitchInteger(t, 0, 1, 2); }), 9);

  std::string a = "a", b = "b";
  SwitchVariable(a, b, 1);
  EXPECT_EQ(a, "a");
  EXPECT_EQ(b, "b");
}

}  // namespace
}  // namespace qn7
