#include "model/geometry/arch_tagged_io.h"

namespace qn7::arch_io {

bool IsSave(std::string_view direction) {
  if (direction.size() != 4) return false;
  constexpr std::string_view kSave = "save";
  for (std::size_t i = 0; i < 4; ++i) {
    char c = direction[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kSave[i]) return false;
  }
  return true;
}

}  // namespace qn7::arch_io
