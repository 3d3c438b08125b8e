/*
 * Recognises the save direction and possible tag texts, and raises the errors for damaged records.
 * The record classes share these helpers, so that damage is reported alike.
 */
#include "model/geometry/arch_tagged_io.h"

#include "runtime/runtime_error.h"

namespace qn7::arch_io {

bool IsSave(std::string_view direction) {
  if (direction.size() != 4) return false;
  constexpr std::string_view kSave = "save";
  for (std::size_t i = 0; i < 4; ++i) {
    char c = direction[i];
    // Folds the letters A to Z only, without regard to the locale, so "SAVE" and "Save" match.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kSave[i]) return false;
  }
  return true;
}

bool IsTagText(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    const bool name = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    // The marks are needed by real tags: "Multi-Steps,FasadDataRef" holds a hyphen and a comma.
    if (!name && std::string_view(",-_.:() ").find(c) == std::string_view::npos) return false;
  }
  return true;
}

void RaiseUnknownTag(std::string_view message, std::string_view tag, std::string_view record) {
  throw RuntimeError(static_cast<int>(Err::InvalidPropertyValue), std::string(message) + std::string(tag),
                     std::string(record));
}

void RaiseRecordCut(std::string_view message, std::string_view record) {
  throw RuntimeError(static_cast<int>(Err::InputPastEndOfFile), std::string(message), std::string(record));
}

}  // namespace qn7::arch_io
