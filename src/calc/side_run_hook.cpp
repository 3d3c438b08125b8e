/*
 * Holds the one side runner all callers share.
 */
#include "calc/side_run_hook.h"

namespace qn7 {

SideRunner& sideRunner() {
  // Made on first call; its functions throw until assigned.
  static SideRunner runner;
  return runner;
}

}  // namespace qn7
