#include <gtest/gtest.h>

#include <string>

#include "runtime/bounded_array.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

TEST(RuntimeBoundedArray, NegativeLowerBoundAndCheckedAccess) {
  BoundedArray<Single> a(-100, 100);
  EXPECT_EQ(a.LBound(), -100);
  EXPECT_EQ(a.UBound(), 100);
  EXPECT_EQ(a.size(), 201u);
  EXPECT_EQ(a(-100), 0.0f);
  a(-100) = 1.5f;
  a(100) = 2.5f;
  EXPECT_EQ(a(-100), 1.5f);
  EXPECT_EQ(a.data()[0], 1.5f);
  EXPECT_EQ(a.data()[200], 2.5f);
  EXPECT_EQ(ErrorNumberOf([&] { a(101); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { a(-101); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { a(0, 0); }), 9);  // wrong number of indexes
  EXPECT_EQ(ErrorNumberOf([&] { a.UBound(2); }), 9);
}

TEST(RuntimeBoundedArray, TwoDimensionsFirstIndexFastest) {
  BoundedArray<int> t(0, 2, 0, 12);
  EXPECT_EQ(t.Rank(), 2);
  EXPECT_EQ(LBound(t, 2), 0);
  EXPECT_EQ(UBound(t, 2), 12);
  EXPECT_EQ(UBound(t, 1), 2);
  for (int i = 0; i <= 2; ++i)
    for (int m = 0; m <= 12; ++m) t(i, m) = i * 100 + m;
  EXPECT_EQ(t.data()[1], 100);  // (1, 0)
  EXPECT_EQ(t.data()[3], 1);    // (0, 1)
  EXPECT_EQ(ErrorNumberOf([&] { t(3, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { t(0, 13); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { t(0); }), 9);
}

TEST(RuntimeBoundedArray, NotDimensionedRaises9) {
  BoundedArray<double> a;
  EXPECT_FALSE(a.IsAllocated());
  EXPECT_EQ(ErrorNumberOf([&] { a.LBound(); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { a(0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { a.ReDim(5, 4); }), 9);
  a.ReDim(1, 3);
  a.Erase();
  EXPECT_FALSE(a.IsAllocated());
}

TEST(RuntimeBoundedArray, ReDimClearsReDimPreserveKeeps) {
  BoundedArray<std::string> a(1, 3);
  a(1) = "a";
  a(3) = "c";
  a.ReDimPreserve(1, 5);
  EXPECT_EQ(a(1), "a");
  EXPECT_EQ(a(3), "c");
  EXPECT_EQ(a(5), "");
  a.ReDimPreserve(1, 2);
  EXPECT_EQ(a.UBound(), 2);
  EXPECT_EQ(a(1), "a");
  EXPECT_EQ(ErrorNumberOf([&] { a(3); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { a.ReDimPreserve(0, 2); }), 9);  // the lower bound may not change
  a.ReDim(1, 2);
  EXPECT_EQ(a(1), "");

  BoundedArray<int> fresh;
  fresh.ReDimPreserve(0, 4);  // a first ReDim Preserve just dimensions
  EXPECT_EQ(fresh.UBound(), 4);
}

TEST(RuntimeBoundedArray, ReDimPreserveTwoDimensionsOnlyLast) {
  BoundedArray<int> t(0, 2, 1, 2);
  for (int i = 0; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) t(i, j) = 10 * i + j;
  t.ReDimPreserve(0, 2, 1, 4);
  for (int i = 0; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(t(i, j), 10 * i + j);
  EXPECT_EQ(t(2, 4), 0);
  EXPECT_EQ(ErrorNumberOf([&] { t.ReDimPreserve(0, 3, 1, 4); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { t.ReDimPreserve(0, 4); }), 9);
  EXPECT_EQ(t(1, 2), 12);  // a refused ReDim Preserve changes nothing
}

TEST(RuntimeBoundedArray, CopiesAreIndependent) {
  BoundedArray<bool> a(-1, 1);
  a(0) = true;
  BoundedArray<bool> b = a;
  b(0) = false;
  EXPECT_TRUE(a(0));
  BoundedArray<bool> c = std::move(b);
  EXPECT_FALSE(c(0));
  EXPECT_EQ(c.LBound(), -1);
  a = c;
  EXPECT_FALSE(a(0));
}

TEST(RuntimeBoundedArray, FixedArrays) {
  FixedArray<Single, -100, 101> f;
  EXPECT_EQ(f.size(), 202u);
  f[-100] = 1.0f;
  f[101] = 2.0f;
  EXPECT_EQ(f.at(-100), 1.0f);
  EXPECT_EQ(f.at(101), 2.0f);
  EXPECT_EQ(ErrorNumberOf([&] { f.at(102); }), 9);
  EXPECT_EQ((FixedArray<int, 1, 12>::LBound()), 1);

  FixedArray2<int, 0, 2, 0, 12> g;
  g(2, 12) = 7;
  EXPECT_EQ(g.at(2, 12), 7);
  EXPECT_EQ(g.data()[2 + 12 * 3], 7);
  EXPECT_EQ(ErrorNumberOf([&] { g.at(3, 0); }), 9);
  EXPECT_EQ(g.UBound(2), 12);
}

}  // namespace
}  // namespace qn7
