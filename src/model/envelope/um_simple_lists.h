#pragma once
// The lists of the simple mean U-value dialog UM, free of widgets: one text per row of each list
// column of a bridge family, read from the dialog's own UmClass. Numbers are in general form (at
// most seven significant digits, the system's decimal sign).
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class UmClass;

struct UmSimpleRows {
  std::vector<std::string> names;
  std::vector<std::string> values;  // value per bridge (linear and point groups)
  std::vector<std::string> sizes;   // length per bridge (linear) or area per bridge (area groups)
};

// A typed group count: the leading number of the text as a 16-bit integer. An empty text, no
// number or a number beyond the 16-bit range counts 0.
Integer UmSimpleTypedCount(std::string_view typed);

// Area groups 1..Area_Bridge_Nr: names and areas per bridge.
UmSimpleRows UmSimpleAreaRows(const UmClass& um);
// Linear groups 1..typed count (none for 0 or less): names, values per metre and lengths, as the
// model answers them also for groups it does not have.
UmSimpleRows UmSimpleLinearRows(const UmClass& um, std::string_view typedCount);
// Point groups 1..typed count, but only groups the model has: reading a point group above its
// count would add groups to the model.
UmSimpleRows UmSimplePointRows(UmClass& um, std::string_view typedCount);

// The text of an area-list row as the area per bridge of group `group` (an existing group only).
void UmSimpleStoreArea(UmClass& um, Integer group, std::string_view text);

}  // namespace qn7
