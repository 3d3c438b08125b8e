#pragma once
// One typed value followed by the check word 999, at the current position of a file open for
// Binary. Climate-control system files and the schedules stored in them are written this way,
// so that a reader out of step with the file notices it at the next value.
#include "runtime/types.h"
#include "common/value_ref.h"

namespace qn7 {

inline constexpr Integer kTypedValueCheckWord = 999;

// Writing: the value in its type's width (Integer and Boolean 2 bytes, Boolean as -1 / 0, Long
// and Single 4, Double 8, String as a code string), then the check word; true.
// Reading: the value and the check word; a check word other than 999 shows "Unsynk in file!",
// leaves the field as it was and gives false; otherwise the field takes the value and true.
// Any other type shows "Cant save type:" and the type name, moves nothing and gives false.
// File errors reach the caller.
bool PutGetTypedValue(int fileNumber, bool writing, ValueRef value);

}  // namespace qn7
