// The climate-link list: slots and the look-up by id number.
#include "regulation/swedish_rules.h"

#include <algorithm>

#include "common/runtime/runtime_error.h"

namespace qn7 {

namespace {

bool InSlots(Integer index) { return index >= 0 && index < Swedish_Roules_Class::kSlots; }

}  // namespace

FileLink_Class& Swedish_Roules_Class::FileLink(Integer Index) {
  if (!InSlots(Index)) Raise(Err::SubscriptOutOfRange);
  return links_[static_cast<std::size_t>(Index)];
}

const FileLink_Class& Swedish_Roules_Class::FileLink(Integer Index) const {
  if (!InSlots(Index)) Raise(Err::SubscriptOutOfRange);
  return links_[static_cast<std::size_t>(Index)];
}

void Swedish_Roules_Class::FileLink(Integer Index, const FileLink_Class& link) { FileLink(Index) = link; }

Integer Swedish_Roules_Class::GetIndex(Long IdNr) const {
  if (IdNr >= kFirstUnlinkedId) return -1;
  // A count beyond the slots cannot hold more links than the slots.
  const Integer last = std::min<Integer>(FileLink_NrOf, kSlots - 1);
  for (Integer n = 1; n <= last; ++n) {
    if (links_[static_cast<std::size_t>(n)].IdNr == IdNr) return n;
  }
  return -1;
}

Swedish_Roules_Class& SwedishRoules() {
  static Swedish_Roules_Class rules;
  return rules;
}

}  // namespace qn7
