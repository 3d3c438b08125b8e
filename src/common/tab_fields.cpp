#include "common/tab_fields.h"

#include "runtime/runtime_error.h"

namespace qn7 {

TabFields SplitTabFields(const std::string& line) {
  TabFields fields;
  std::size_t n = 0;
  std::size_t from = 0;
  for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from)) {
    if (++n >= fields.size()) Raise(Err::SubscriptOutOfRange);
    fields[n] = line.substr(from, tab - from);
    from = tab + 1;
  }
  fields[0] = std::to_string(n);
  return fields;
}

}  // namespace qn7
