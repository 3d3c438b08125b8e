#pragma once
// The climate-link list the program ships, made from its source table (data/Climate/
// Standard_Link.txt): each climate's FEBY12 locality is the nearest locality of the table and its
// regulation climate zones follow its county.
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

class Swedish_Roules_Class;

// Regulation climate zone of a county: the 2008 division (1 = I north .. 3 = III south) and the
// 2006 division (1 north, 2 south); 0 for a county the divisions do not name.
Integer CountyZoneBBR2008(std::string_view county);
Integer CountyZoneBBR2006(std::string_view county);

// Fills `rules`' links 1..n and count from the source table's text. False, with `error` naming
// the line, for a line that cannot be read, an unknown county or more links than the list holds;
// `rules` is then unchanged.
bool BuildStandardLinks(std::string_view table, Swedish_Roules_Class& rules, std::string& error);

}  // namespace qn7
