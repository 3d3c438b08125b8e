#pragma once
// Typed binary values: one field of a file open for Binary, written or read at the current
// position in the layout its type asks for (little-endian, no padding):
//
//   "Integer"   2 bytes
//   "Single"    4 bytes
//   "Boolean"   2 bytes, -1 / 0
//   "String"    code string
//
// The type is the field's own (for a tagged value, the type of what it holds). A type it does not
// handle shows a message and moves nothing. File errors reach the caller.
#include <string_view>

#include "runtime/types.h"
#include "common/value_ref.h"

namespace qn7 {

// Direction "Read" (exact case) reads the value into the field; any other text writes it.
void FileBinaryValue(int fileNumber, std::string_view direction, ValueRef value);

}  // namespace qn7
