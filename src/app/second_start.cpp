#include "app/second_start.h"

#include <string>

#include "runtime/convert.h"
#include "platform/message_box.h"
#include "platform/running_copy.h"
#include "platform/system_values.h"
#include "settings/language_texts.h"
#include "settings/run_backups.h"

namespace qn7 {

SecondStart CheckForRunningCopy(const std::function<void()>& toFront) {
  RunningCopy* copies = runningCopy();
  if (copies == nullptr) return SecondStart::Alone;
  // Copies that share the backup area share the running flag and the resume offer.
  const std::string key = DefaultBackupFileArea().string();
  if (!copies->OtherAnswers(key)) {
    copies->AnswerLaterCopies(key, toFront);
    return SecondStart::Alone;
  }
  // The settings are not read yet: the question is in the locale's language.
  const bool swedish = LCase(HostLanguageName()) == "svenska";
  const std::string prompt =
      swedish ? "QN7 körs redan.\r\rJa: visa det program som körs.\rNej: starta ett till bredvid det; det "
                "erbjuder inte att återuppta det andra programmets projekt."
              : "QN7 is already running.\r\rYes: show the program that runs.\rNo: start another one beside it; "
                "it does not offer to resume the other program's project.";
  if (MsgBox(prompt, vbYesNo + vbQuestion, "QN7") == vbYes) {
    copies->AskOtherToFront(key);
    return SecondStart::OtherFront;
  }
  programBackup().OtherCopyRunning = true;
  return SecondStart::GoOn;
}

}  // namespace qn7
