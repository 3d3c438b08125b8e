/*
 * Appends values of several types to one list of 16-bit integers and reads them back by position,
 * with a public counter as the list's length.
 */
#include "model/loads/memmory_store.h"

#include <string>

#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "common/value_ref.h"
#include "platform/message_box.h"

namespace qn7 {

void MemmoryStore::a() { MsgBox("Cant write type "); }

void MemmoryStore::PutBinary(Integer /*fileNr*/, const Variant& value) {
  const std::string type = TypeNameOf(value);
  if (type != "Integer" && type != "Long" && type != "Single" && type != "Double" && type != "Boolean" &&
      type != "String" && type != "Byte" && type != "Empty") {
    MsgBox("Cant write type " + type);
    return;
  }
  // Convert and count first, so that a value that cannot be kept leaves no empty entry behind.
  const Integer converted = CInt(value);
  if (NrOfInteger == 32767) Raise(Err::Overflow);
  // The counter decides the new length, not the vector: at a count of 2 the list becomes 3 long
  // and the value lands at position 3.
  integers_.resize(static_cast<std::size_t>(NrOfInteger) + 1);
  integers_.back() = converted;
  ++NrOfInteger;
}

Integer MemmoryStore::Value(int position) const {
  // The counter is public and may have been set beyond the list, so the real size is checked too.
  if (position < 1 || position > NrOfInteger || static_cast<std::size_t>(position) > integers_.size())
    Raise(Err::SubscriptOutOfRange);
  return integers_[static_cast<std::size_t>(position - 1)];
}

}  // namespace qn7
