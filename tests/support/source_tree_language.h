#pragma once
// The language file `name`.cod of the source tree (data/Language) loaded as the program's
// language, as the core tests of windows' texts need it.
#include <string>

#include "runtime/types.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::test {

// What SetLanguage answers: 2 when the file was read.
inline Long LoadSourceTreeLanguage(const std::string& name) {
  Language& texts = popt().Language();
  texts.Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
  popt().Adress().Language().Dir = texts.Detached.LanguageDir;
  std::string file = name + ".cod";
  return texts.SetLanguage(file);
}

}  // namespace qn7::test
