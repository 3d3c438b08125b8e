/*
 * Keeps one list of googletest comparison helpers and expands it in two ways. Every includer gets
 * the list as extern template declarations, which stop the compiler from instantiating those
 * helpers there, and gtest_once.cpp expands the same list as definitions that the linker then
 * finds. A comparison whose types are not in the list still works: it is instantiated where it is
 * used. Since both expansions come from one macro, a pair added there is declared and defined
 * together.
 */
#pragma once
// The comparisons the tests make most often (two ints, two sizes, a string and a literal...),
// instantiated once for both test programs (tests/support/gtest_once.cpp), unoptimised as the test
// code is: each unity group would otherwise compile its own copy of each with the failure
// message's printers behind it, the same functions in twenty groups.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace qn7::test::gtest_once {
// The comparison macro pastes its types as text into const T&, where char[4] or const char* would
// not form the parameter type wanted. Through an alias, const applies to the whole type: const
// Text& is a reference to a constant pointer.
template <std::size_t N>
using Chars = char[N];
using Strings = std::vector<std::string>;
using Text = const char*;
}  // namespace qn7::test::gtest_once

// op is joined to the helper's name, so EQ with int, int names CmpHelperEQ<int, int>. The
// parameters must match googletest's own template, or the instantiation does not compile. The
// closing semicolon is part of the macro, so entries in the list carry none.
#define QN7_GTEST_COMPARISON(kind, op, T1, T2)                                                             \
  kind testing::AssertionResult testing::internal::CmpHelper##op<T1, T2>(const char*, const char*, \
                                                                               const T1&, const T2&);
// A string compared with a literal of each length up to 48 characters.
#define QN7_GTEST_LITERAL(kind, n) QN7_GTEST_COMPARISON(kind, EQ, std::string, ::qn7::test::gtest_once::Chars<n>)
// The number is the array size, ending null included: "abc" is 4, the empty literal 1, and 49
// holds 48 characters. The string must be the left operand; a literal on the left is another pair
// of types.
#define QN7_GTEST_LITERALS(kind) \
  QN7_GTEST_LITERAL(kind, 1) QN7_GTEST_LITERAL(kind, 2) QN7_GTEST_LITERAL(kind, 3) QN7_GTEST_LITERAL(kind, 4) \
  QN7_GTEST_LITERAL(kind, 5) QN7_GTEST_LITERAL(kind, 6) QN7_GTEST_LITERAL(kind, 7) QN7_GTEST_LITERAL(kind, 8) \
  QN7_GTEST_LITERAL(kind, 9) QN7_GTEST_LITERAL(kind, 10) QN7_GTEST_LITERAL(kind, 11) QN7_GTEST_LITERAL(kind, 12) \
  QN7_GTEST_LITERAL(kind, 13) QN7_GTEST_LITERAL(kind, 14) QN7_GTEST_LITERAL(kind, 15) QN7_GTEST_LITERAL(kind, 16) \
  QN7_GTEST_LITERAL(kind, 17) QN7_GTEST_LITERAL(kind, 18) QN7_GTEST_LITERAL(kind, 19) QN7_GTEST_LITERAL(kind, 20) \
  QN7_GTEST_LITERAL(kind, 21) QN7_GTEST_LITERAL(kind, 22) QN7_GTEST_LITERAL(kind, 23) QN7_GTEST_LITERAL(kind, 24) \
  QN7_GTEST_LITERAL(kind, 25) QN7_GTEST_LITERAL(kind, 26) QN7_GTEST_LITERAL(kind, 27) QN7_GTEST_LITERAL(kind, 28) \
  QN7_GTEST_LITERAL(kind, 29) QN7_GTEST_LITERAL(kind, 30) QN7_GTEST_LITERAL(kind, 31) QN7_GTEST_LITERAL(kind, 32) \
  QN7_GTEST_LITERAL(kind, 33) QN7_GTEST_LITERAL(kind, 34) QN7_GTEST_LITERAL(kind, 35) QN7_GTEST_LITERAL(kind, 36) \
  QN7_GTEST_LITERAL(kind, 37) QN7_GTEST_LITERAL(kind, 38) QN7_GTEST_LITERAL(kind, 39) QN7_GTEST_LITERAL(kind, 40) \
  QN7_GTEST_LITERAL(kind, 41) QN7_GTEST_LITERAL(kind, 42) QN7_GTEST_LITERAL(kind, 43) QN7_GTEST_LITERAL(kind, 44) \
  QN7_GTEST_LITERAL(kind, 45) QN7_GTEST_LITERAL(kind, 46) QN7_GTEST_LITERAL(kind, 47) QN7_GTEST_LITERAL(kind, 48) \
  QN7_GTEST_LITERAL(kind, 49)
// kind is either template or extern template. List each pair once, as a second definition of the
// same instance is an error. Order and exact types count: short, int does not serve int, short,
// and the unsigned long entries serve sizes only where std::size_t is that type. The two
// floating-point helpers are written out because they take one type and pass the values by copy.
#define QN7_GTEST_INSTANCES(kind)                                                                 \
  kind testing::AssertionResult testing::internal::CmpHelperFloatingPointEQ<float>(const char*, const char*, float, float); \
  kind testing::AssertionResult testing::internal::CmpHelperFloatingPointEQ<double>(const char*, const char*, double, double); \
  QN7_GTEST_COMPARISON(kind, EQ, int, int) \
  QN7_GTEST_COMPARISON(kind, EQ, unsigned long, unsigned int) \
  QN7_GTEST_COMPARISON(kind, EQ, bool, bool) \
  QN7_GTEST_COMPARISON(kind, EQ, short, int) \
  QN7_GTEST_COMPARISON(kind, NE, unsigned long, unsigned long) \
  QN7_GTEST_COMPARISON(kind, EQ, unsigned long, unsigned long) \
  QN7_GTEST_COMPARISON(kind, GE, unsigned long, unsigned int) \
  QN7_GTEST_COMPARISON(kind, EQ, double, double) \
  QN7_GTEST_COMPARISON(kind, GT, int, int) \
  QN7_GTEST_COMPARISON(kind, EQ, short, short) \
  QN7_GTEST_COMPARISON(kind, EQ, float, float) \
  QN7_GTEST_COMPARISON(kind, EQ, double, int) \
  QN7_GTEST_COMPARISON(kind, GT, unsigned long, unsigned int) \
  QN7_GTEST_COMPARISON(kind, EQ, long, int) \
  QN7_GTEST_COMPARISON(kind, LT, double, double) \
  QN7_GTEST_COMPARISON(kind, GE, int, int) \
  QN7_GTEST_COMPARISON(kind, LE, double, double) \
  QN7_GTEST_COMPARISON(kind, EQ, float, int) \
  QN7_GTEST_COMPARISON(kind, GT, double, double) \
  QN7_GTEST_COMPARISON(kind, GE, short, int) \
  QN7_GTEST_COMPARISON(kind, NE, int, int) \
  QN7_GTEST_COMPARISON(kind, GT, float, float) \
  QN7_GTEST_COMPARISON(kind, NE, double, double) \
  QN7_GTEST_COMPARISON(kind, NE, float, float) \
  QN7_GTEST_COMPARISON(kind, LT, float, float) \
  QN7_GTEST_COMPARISON(kind, GE, double, double) \
  QN7_GTEST_COMPARISON(kind, GT, double, int) \
  QN7_GTEST_COMPARISON(kind, LE, float, float) \
  QN7_GTEST_COMPARISON(kind, GE, unsigned long, unsigned long) \
  QN7_GTEST_COMPARISON(kind, GT, short, int) \
  QN7_GTEST_COMPARISON(kind, NE, short, int) \
  QN7_GTEST_COMPARISON(kind, LT, double, int) \
  QN7_GTEST_COMPARISON(kind, GE, float, float) \
  QN7_GTEST_COMPARISON(kind, GT, unsigned long, unsigned long) \
  QN7_GTEST_COMPARISON(kind, LE, short, int) \
  QN7_GTEST_COMPARISON(kind, LT, int, int) \
  QN7_GTEST_COMPARISON(kind, EQ, std::string, std::string) \
  QN7_GTEST_COMPARISON(kind, EQ, std::string, ::qn7::test::gtest_once::Text) \
  QN7_GTEST_COMPARISON(kind, EQ, ::qn7::test::gtest_once::Strings, ::qn7::test::gtest_once::Strings) \
  QN7_GTEST_COMPARISON(kind, EQ, std::filesystem::path, std::filesystem::path) \
  QN7_GTEST_COMPARISON(kind, NE, std::string, std::string) \
  QN7_GTEST_COMPARISON(kind, EQ, std::vector<short>, std::vector<short>) \
  QN7_GTEST_COMPARISON(kind, EQ, std::vector<int>, std::vector<int>) \
  QN7_GTEST_COMPARISON(kind, EQ, std::vector<float>, std::vector<float>) \
  QN7_GTEST_COMPARISON(kind, EQ, std::vector<double>, std::vector<double>) \
  QN7_GTEST_COMPARISON(kind, NE, std::string, ::qn7::test::gtest_once::Chars<1>) \
  QN7_GTEST_LITERALS(kind)

// A program that includes this header must also link gtest_once.cpp, or the listed helpers it uses
// stay undefined. In that file these declarations come before the definitions, the order the
// language requires.
QN7_GTEST_INSTANCES(extern template)
