/*
 * Moves one value between a program field and a binary file, with a check word after it that shows
 * whether reader and file are still in step. PutGetTypedValue first turns down unsupported types,
 * then either writes, or reads through ReadChecked for the fixed-width types and through its own
 * last lines for String. A reader must ask for the same types in the same order as they were
 * written.
 */
#include "settings/put_get_typed_value.h"

#include <string>

#include "runtime/file_io.h"
#include "platform/message_box.h"
#include "settings/binary_primitives.h"

namespace qn7 {

namespace {

template <class T>
bool ReadChecked(int fileNumber, T* target) {
  // Read into a local first, so that the caller's field changes only once the check word has
  // matched.
  T value{};
  Get(fileNumber, value);
  Integer check = 0;
  Get(fileNumber, check);
  if (check != kTypedValueCheckWord) {
    MsgBox("Unsynk in file!", vbOKOnly);
    return false;
  }
  *target = value;
  return true;
}

}  // namespace

bool PutGetTypedValue(int fileNumber, bool writing, ValueRef value) {
  using Kind = ValueRef::Kind;
  const Kind kind = value.FieldKind();
  const bool known = kind == Kind::Integer || kind == Kind::Long || kind == Kind::Single || kind == Kind::Double ||
                     kind == Kind::Boolean || kind == Kind::String;
  if (!known) {
    MsgBox("Cant save type:" + value.TypeName(), vbOKOnly);
    return false;
  }

  if (writing) {
    switch (kind) {
      case Kind::Integer: Put(fileNumber, *value.AsInteger()); break;
      case Kind::Long: Put(fileNumber, *value.AsLong()); break;
      case Kind::Single: Put(fileNumber, *value.AsSingle()); break;
      case Kind::Double: Put(fileNumber, *value.AsDouble()); break;
      case Kind::Boolean: Put(fileNumber, *value.AsBoolean()); break;
      // Only String can arrive here, since the test on known has turned the other kinds away.
      default: WriteFileString(fileNumber, *value.AsString()); break;
    }
    Put(fileNumber, kTypedValueCheckWord);
    return true;
  }

  switch (kind) {
    case Kind::Integer: return ReadChecked(fileNumber, value.AsInteger());
    case Kind::Long: return ReadChecked(fileNumber, value.AsLong());
    case Kind::Single: return ReadChecked(fileNumber, value.AsSingle());
    case Kind::Double: return ReadChecked(fileNumber, value.AsDouble());
    case Kind::Boolean: return ReadChecked(fileNumber, value.AsBoolean());
    default: break;
  }
  std::string text = ReadFileString(fileNumber);
  Integer check = 0;
  Get(fileNumber, check);
  if (check != kTypedValueCheckWord) {
    MsgBox("Unsynk in file!", vbOKOnly);
    return false;
  }
  *value.AsString() = std::move(text);
  return true;
}

}  // namespace qn7
