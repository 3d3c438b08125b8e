#include "settings/first_window.h"

#include <utility>

namespace qn7 {

namespace {
FirstWindowProvider& provider() {
  static FirstWindowProvider p;
  return p;
}
}  // namespace

FirstWindowProvider setFirstWindowProvider(FirstWindowProvider p) { return std::exchange(provider(), std::move(p)); }

FirstWindowAnswer ShowFirstWindow(const FirstWindowRequest& request) {
  if (provider()) return provider()(request);
  FirstWindowAnswer answer;
  answer.RootDir = request.RootDir;
  return answer;
}

}  // namespace qn7
