#include "settings/refused_file_text.h"

#include "runtime/file_io.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7 {

namespace {
constexpr Integer kNotFiniteFileText = 9845;
}  // namespace

std::string RefusedFileText(const std::exception& e, const std::string& path, std::string otherwise) {
  if (dynamic_cast<const NotFiniteRead*>(&e) == nullptr) return otherwise;
  return popt().Language().Strings(kNotFiniteFileText) + "\n" + path;
}

}  // namespace qn7
