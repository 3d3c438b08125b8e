#pragma once
// A stamp of the language texts, for windows that keep what they were translated in.
#include <cstdint>

namespace qn7 {

// Grows whenever a language object loads a file or one of its stored texts changes: what was
// translated at one stamp reads the same texts while the stamp stands.
std::uint64_t LanguageTextsStamp();

}  // namespace qn7
