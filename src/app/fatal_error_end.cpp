#include "app/fatal_error_end.h"

#include "app/project_activation.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

void FatalErrorEnd(const std::string& errorDescription) {
  const auto& texts = popt().Language();
  MsgBox(texts.Strings(1335) + errorDescription + "\n", vbInformation, texts.Strings(1336));
  EndProgramOrFlagError();
}

}  // namespace qn7
