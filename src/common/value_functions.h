#pragma once
// Small value and plane functions that the whole program calls: the larger and smaller of two
// values as a Single, strict betweenness, interpolation with tolerances, distance, the angle of a
// vector and triangle areas. pi is taken as 3.1416 (its half as 1.5708) throughout.
// Light on purpose: included by the calculation, the result records and many windows.
#include <cmath>
#include <type_traits>

#include "runtime/types.h"

namespace qn7 {

namespace value_detail {

template <class T>
concept Number = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

Single CheckedSingle(double v);  // error 6 beyond the Single range

template <Number T>
inline Single ToSingle(T v) {
  if constexpr (std::is_same_v<T, double> || std::is_same_v<T, long double>) {
    const float f = static_cast<float>(v);
    if (std::isinf(f) && !std::isinf(static_cast<double>(v))) return CheckedSingle(static_cast<double>(v));
    return f;
  } else {
    return static_cast<Single>(v);
  }
}

}  // namespace value_detail

// a when a > b, else b (so the second on a tie), converted to a Single. The values are compared
// in their own types; error 6 when the chosen one does not fit a Single.
template <value_detail::Number A, value_detail::Number B>
inline Single MaxSingle(A a, B b) {
  return static_cast<double>(a) > static_cast<double>(b) ? value_detail::ToSingle(a) : value_detail::ToSingle(b);
}

// a when a < b, else b (so the second on a tie), converted to a Single.
template <value_detail::Number A, value_detail::Number B>
inline Single MinSingle(A a, B b) {
  return static_cast<double>(a) < static_cast<double>(b) ? value_detail::ToSingle(a) : value_detail::ToSingle(b);
}

// True when a < x < b or b < x < a; x equal to a or b gives false.
template <value_detail::Number X, value_detail::Number A, value_detail::Number B>
inline bool IsBetween(X x, A a, B b) {
  const double xd = static_cast<double>(x), ad = static_cast<double>(a), bd = static_cast<double>(b);
  return (ad < xd && xd < bd) || (bd < xd && xd < ad);
}

// The plane distance of (x1, y1) and (x2, y2).
Single Distance(Single x1, Single y1, Single x2, Single y2);

// The angle of the vector (a - b, c - d) in radians, -3.1416..3.1416.
double LineAngle(double a, double b, double c, double d);

// The area of the triangle, by base and height with an axis-parallel side where there is one.
double TriangleAreaXY(Single x1, Single y1, Single x2, Single y2, Single x3, Single y3);

}  // namespace qn7
