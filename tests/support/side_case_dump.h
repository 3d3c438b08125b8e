#pragma once
// The dump of a side case's last run, as tests compare it with the open project's run: the boxes
// the case recorded, then those that writing the dump shows on the calling thread.
#include <string>
#include <vector>

#include "app/side_run.h"
#include "platform/message_box.h"
#include "support/run_dump_writer.h"

namespace qn7::test {

inline std::string SideCaseDump(const SideCase& c, ScriptedMessageBoxProvider& shown) {
  const ContextScope scope(c.Context());
  shown.Clear();
  return RunDump([&] {
    std::vector<std::string> prompts;
    for (const auto& box : c.Messages()) prompts.push_back(box.prompt);
    for (const std::string& p : shown.Prompts()) prompts.push_back(p);
    return prompts;
  });
}

}  // namespace qn7::test
