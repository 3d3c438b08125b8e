#include "model/envelope/um_simple_lists.h"

#include <algorithm>

#include "model/envelope/um_class.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

Integer UmSimpleTypedCount(std::string_view typed) {
  try {
    return CInt(CDbl(NumValue(typed)));
  } catch (const RuntimeError&) {
    return 0;
  }
}

UmSimpleRows UmSimpleAreaRows(const UmClass& um) {
  UmSimpleRows rows;
  for (Integer i = 1; i <= um.Area_Bridge_Nr(); ++i) {
    rows.names.push_back(um.Area_Bridge_Name(i));
    rows.sizes.push_back(CStr(um.Area_Bridge_Area(i)));
  }
  return rows;
}

UmSimpleRows UmSimpleLinearRows(const UmClass& um, std::string_view typedCount) {
  UmSimpleRows rows;
  const Integer n = UmSimpleTypedCount(typedCount);
  for (Integer i = 1; i <= n; ++i) {
    rows.names.push_back(um.Length_Bridge_Name(i));
    rows.values.push_back(CStr(um.Length_Bridge_Uvalue(i)));
    rows.sizes.push_back(CStr(um.Length_Bridge_Length(i)));
  }
  return rows;
}

UmSimpleRows UmSimplePointRows(UmClass& um, std::string_view typedCount) {
  UmSimpleRows rows;
  const Integer n = std::min(UmSimpleTypedCount(typedCount), um.Point_Bridge_Nr());
  for (Integer i = 1; i <= n; ++i) {
    rows.names.push_back(um.Point_Bridge_Name(i));
    rows.values.push_back(CStr(um.Point_Bridge_Uvalue(i)));
  }
  return rows;
}

void UmSimpleStoreArea(UmClass& um, Integer group, std::string_view text) {
  if (group < 1 || group > um.Area_Bridge_Nr()) return;
  um.SetArea_Bridge_Area(group, CSng(CDbl(NumValue(text))));
}

}  // namespace qn7
