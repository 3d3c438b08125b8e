/*
 * Holds the one installed window provider and passes each request to it, or confirms the folder
 * unchanged when none is installed.
 */
#include "settings/first_window.h"

#include <utility>

namespace qn7 {

namespace {
FirstWindowProvider& firstWindowProvider() {
  static FirstWindowProvider p;
  return p;
}
}  // namespace

FirstWindowProvider setFirstWindowProvider(FirstWindowProvider p) { return std::exchange(firstWindowProvider(), std::move(p)); }

FirstWindowAnswer ShowFirstWindow(const FirstWindowRequest& request) {
  if (firstWindowProvider()) return firstWindowProvider()(request);
  // StatusString keeps its default, "Start".
  FirstWindowAnswer answer;
  answer.RootDir = request.RootDir;
  return answer;
}

}  // namespace qn7
