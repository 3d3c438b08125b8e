#include "platform/running_copy.h"

namespace qn7 {

namespace {
RunningCopy* g_runningCopy = nullptr;
}  // namespace

RunningCopy* setRunningCopy(RunningCopy* provider) {
  RunningCopy* previous = g_runningCopy;
  g_runningCopy = provider;
  return previous;
}

RunningCopy* runningCopy() { return g_runningCopy; }

}  // namespace qn7
