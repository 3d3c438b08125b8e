#pragma once
// The economy inputs of a project that brings none of its own: a new project and older project
// and template files. Prices 0.5 kr/kWh, no real price changes, interest 5 %, period 5 years,
// no locks; `comment` is both records' comment.
#include <string>

namespace qn7 {

struct BvInput;

void SetEconomyDefaults(BvInput& bv, const std::string& comment);

}  // namespace qn7
