#pragma once
// A workbook made for the user is opened and named where it went (text 9777): the messages a
// test of an export looks at besides those notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::test {

// In the language in use, or in either shipped language when a test changed it since.
inline bool IsWorkbookNote(const std::string& prompt) {
  for (const std::string& told : {popt().Language().Strings(9777), std::string("Arbetsboken är sparad som:"),
                                  std::string("The workbook is saved as:")})
    if (prompt.rfind(told + "\n", 0) == 0) return true;
  return false;
}

// The prompts shown, without the notes of where a workbook went.
inline std::vector<std::string> WithoutWorkbookNotes(const ScriptedMessageBoxes& boxes) {
  std::vector<std::string> kept = boxes.Prompts();
  std::erase_if(kept, IsWorkbookNote);
  return kept;
}

// How many workbooks were named where they went.
inline std::size_t WorkbookNotes(const ScriptedMessageBoxes& boxes) {
  const std::vector<std::string> prompts = boxes.Prompts();
  return static_cast<std::size_t>(std::count_if(prompts.begin(), prompts.end(), IsWorkbookNote));
}

// Nothing shown but one note of where a workbook went for each of the `workbooks` the test
// made: a note lost or given twice fails as another message does.
inline ::testing::AssertionResult OnlyWorkbookNotes(const ScriptedMessageBoxes& boxes, std::size_t workbooks) {
  const std::vector<std::string> others = WithoutWorkbookNotes(boxes);
  const std::size_t notes = WorkbookNotes(boxes);
  if (others.empty() && notes == workbooks) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failed = ::testing::AssertionFailure();
  failed << notes << " notes of where a workbook went for " << workbooks << " workbooks";
  if (!others.empty()) failed << ", and " << others.size() << " other messages, the first: " << others.front();
  return failed;
}

}  // namespace qn7::test
