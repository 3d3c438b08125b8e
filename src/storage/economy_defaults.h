#pragma once
// The economy inputs of a project that brings none of its own: a new project and older project
// and template files. Prices 0.5 kr/kWh, no real price changes, interest 5 %, period 5 years,
// no locks; `comment` is both records' comment.
#include <string>

namespace qn7 {

struct BvInput;

void SetEconomyDefaults(BvInput& bv, const std::string& comment);

// The defaults' comment is no comment of the user's: a project keeps it in the language of the
// program that made it ("Kalkyl", "Calculation"). Shown, it reads in the language shown; a box
// that still shows it stores what the project held, so that looking changes nothing.
bool IsDefaultEconomyComment(const std::string& comment);
std::string ShownEconomyComment(const std::string& stored);
std::string StoredEconomyComment(const std::string& shown, const std::string& stored);

}  // namespace qn7
