/*
 * Does the arithmetic of the layer table window and moves values between its cells and a
 * UValLayer. Typed counts and cell numbers both pass through UvmLeadingNumber, then are limited to
 * the row range or to a Single. UValCellText and UValStoreCell mirror each other by column number,
 * and the layer's lambda modes decide whether a conductivity is a number or a list label. A change
 * to a layer ends with its Calc, so derived values follow the edit.
 */
#include "dialogs/building/uvalue_menu_rows.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "runtime/convert.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

// Val, with a number too large for a Double taken as the largest of its sign.
double UvmLeadingNumber(std::string_view text) {
  try {
    return Val(text);
  } catch (const RuntimeError&) {
    // The failed Val returns nothing, so the sign comes from the first character that is not
    // blank.
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '-' ? -DBL_MAX : DBL_MAX;
  }
}

Integer UvmRowsWithin(double v) {
  const double whole = std::nearbyint(v);  // the default rounding mode takes halves to even
  // The negated test also sends NaN to 1. Both limits are checked as doubles because casting a
  // huge value to Integer would be undefined. 2.5 gives 2 rows, 3.5 gives 4.
  if (!(whole >= 1)) return 1;
  if (whole > kUvalueMenuMaxRows) return kUvalueMenuMaxRows;
  return static_cast<Integer>(whole);
}

int UvmComponent(double x) { return static_cast<int>(std::clamp(std::nearbyint(x), 0.0, 255.0)); }

}  // namespace

std::string UvalueMenuControlName(std::string_view prefix, int row) { return std::string(prefix) + std::to_string(row); }

double UvalueMenuRowTop(int row, double firstTop, double rowHeight) {
  return std::nearbyint(firstTop + (row - 1) * rowHeight);
}

UvalueMenuLayout UvalueMenuLayoutBelow(double lastTop, double lastHeight, bool section) {
  UvalueMenuLayout l;
  l.section = section;
  // With lastTop 1200 and lastHeight 285, c is 1585, so without the section okTop is 2585 and
  // windowHeight 3910.
  double c = lastTop + lastHeight + 100;
  l.checkTop = c;
  if (section) {
    l.sectionHeaderTop = c + 500;
    l.sectionUnitTop = c + 500 + lastHeight;
    const double a = c + 500 + 2 * lastHeight;
    l.sectionRowTop = a;
    l.sectionUpTop = a - 340;
    l.sectionDownTop = a + 360;
    // Ok and the window's end now count from the section row: in the same example a is 2655, okTop
    // 3655 and windowHeight 4980.
    c = a;
  }
  l.okTop = c + 1000;
  l.windowHeight = c + 2325;
  return l;
}

std::int32_t FindRGB(Single p) {
  const double x = p;
  double red, green, blue;
  // Both branches give the same colour at 0.5, where d is 0. For p 0.25, d is 0.5 and the colour
  // is red 142, green 200, blue 142.
  if (x > 0.5) {
    const double d = 2 * (x - 0.5);
    red = 230 - 4 * d;
    green = 187 - 109 * d;
    blue = 54 - 27 * d;
  } else {
    const double d = 2 * (0.5 - x);
    red = 230 - 176 * d;
    green = 187 + 26 * d;
    blue = 54 + 176 * d;
  }
  return UvmComponent(red) + 256 * UvmComponent(green) + 65536 * UvmComponent(blue);
}

std::int32_t UvalueMenuBandColor(int i, int n) {
  // Dividing by n + 1 keeps rows 1 to n off both ends of the scale: three rows get 0.25, 0.5 and
  // 0.75.
  return FindRGB(static_cast<Single>(i) / static_cast<Single>(n + 1));
}

Integer UvalueMenuWantedRows(std::string_view countText) { return UvmRowsWithin(UvmLeadingNumber(countText)); }

std::string UvalueMenuStepCount(std::string_view countText, int step) {
  // The step is added before rounding and limiting, so "2.5" plus 1 gives 4, and "12" plus 1 stays
  // 12.
  return CStr(UvmRowsWithin(UvmLeadingNumber(countText) + step));
}

Single NumVal_S(std::string_view text) {
  std::string pointed(text);
  std::replace(pointed.begin(), pointed.end(), ',', '.');
  const double v = UvmLeadingNumber(pointed);
  // An overflow that UvmLeadingNumber turned into plus or minus DBL_MAX ends here as 0.
  if (std::fabs(v) > FLT_MAX) return 0;
  return static_cast<Single>(v);
}

std::optional<std::string> UValCellText(const UValLayer& layer, int column) {
  switch (column) {
    case 1: return layer.Name;
    case 2: return CStr(layer.Thickness);
    case 3:
      if (layer.Lambda_M == 0) return CStr(layer.Lambda);
      if (layer.Lambda_M == 1) return layer.Lambda_Str;
      return std::nullopt;
    case 4: return CStr(layer.Regelandel);
    case 5:
      if (layer.RegelLambda_M == 0) return CStr(layer.RegelLambda);
      if (layer.RegelLambda_M == 1) return layer.RegelLambda_Str;
      return std::nullopt;
    case 6: return CStr(layer.Ri);
    case 7: return CStr(layer.U_Value);
    default: return std::nullopt;
  }
}

void UValStoreCell(UValLayer& layer, int column, std::string_view text) {
  switch (column) {
    case 1: layer.Name = std::string(text); break;
    case 2: layer.Thickness = NumVal_S(text); break;
    case 3:
      // In list mode the cell holds a label such as "Lösull (0.03)"; reading that as a number
      // would replace the conductivity with 0.
      if (layer.Lambda_M == 0) layer.Lambda = NumVal_S(text);
      break;
    case 4: layer.Regelandel = NumVal_S(text); break;
    case 5:
      if (layer.RegelLambda_M == 0) layer.RegelLambda = NumVal_S(text);
      break;
    case 6: layer.Ri = NumVal_S(text); break;
    case 7: layer.U_Value = NumVal_S(text); break;
    default: return;
  }
  layer.Calc();
}

void UValTakeListValue(UValLayer& layer, int index) {
  if (index == 0) {
    // Label, number and mode are set together: mode 1 makes UValCellText show the label and
    // UValStoreCell leave the number alone.
    layer.Lambda_Str = std::string(kUValListValueName);
    layer.Lambda = static_cast<Single>(kUValListValue);
    layer.Lambda_M = 1;
  } else if (index == 1) {
    layer.RegelLambda_Str = std::string(kUValListValueName);
    layer.RegelLambda = static_cast<Single>(kUValListValue);
    layer.RegelLambda_M = 1;
  } else {
    return;
  }
  layer.Calc();
}

}  // namespace qn7
