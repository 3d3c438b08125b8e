/*
 * Moves one value between a field and a binary file, with the layout chosen by the field's type. A
 * write first tries the field's own kind and puts the value directly. Reads, and writes of a kind
 * the switch does not take, go by the type name to the ReadAs and WriteAs helpers, which pass the
 * value through Variant. Both write routes must give the same bytes for a type, since the reader
 * cannot tell which one was taken.
 */
#include "settings/typed_binary_values.h"

#include <string>

#include "runtime/file_io.h"
#include "runtime/variant.h"
#include "platform/message_box.h"
#include "settings/binary_primitives.h"

namespace qn7 {

namespace {

// Has no general body: a further type needs its own specialization, with its conversion, before it
// links.
template <class T>
void WriteAs(int fileNumber, const ValueRef& value);

template <>
void WriteAs<Integer>(int fileNumber, const ValueRef& value) {
  Put(fileNumber, CInt(value.Get()));
}
template <>
void WriteAs<Single>(int fileNumber, const ValueRef& value) {
  Put(fileNumber, CSng(value.Get()));
}
template <>
void WriteAs<bool>(int fileNumber, const ValueRef& value) {
  // The cast to Integer fixes the width at 16 bits, the width ReadBoolean takes back.
  Put(fileNumber, static_cast<Integer>(CBool(value.Get()) ? kTrue16 : kFalse16));
}

template <class T>
void ReadAs(int fileNumber, const ValueRef& value) {
  T v{};
  Get(fileNumber, v);
  value.Assign(Variant(v));
}

// A Boolean is read as a 16-bit number; any value but 0 is true.
void ReadBoolean(int fileNumber, const ValueRef& value) {
  Integer v = 0;
  Get(fileNumber, v);
  value.Assign(Variant(v != 0));
}

}  // namespace

void FileBinaryValue(int fileNumber, std::string_view direction, ValueRef value) {
  const bool read = direction == "Read";
  // A field of its own type is written as its type's name would have it, without the name made:
  // a unit record writes hundreds.
  if (!read) {
    switch (value.FieldKind()) {
      case ValueRef::Kind::Integer: Put(fileNumber, *value.AsInteger()); return;
      case ValueRef::Kind::Single: Put(fileNumber, *value.AsSingle()); return;
      case ValueRef::Kind::Boolean: Put(fileNumber, static_cast<Integer>(*value.AsBoolean() ? kTrue16 : kFalse16)); return;
      case ValueRef::Kind::String: WriteFileString(fileNumber, *value.AsString()); return;
      default: break;
    }
  }
  // Asked before anything is read, so for a tagged value the type it holds at the call decides how
  // many bytes are consumed.
  const std::string type = value.TypeName();
  if (type == "Integer") {
    read ? ReadAs<Integer>(fileNumber, value) : WriteAs<Integer>(fileNumber, value);
  } else if (type == "Single") {
    read ? ReadAs<Single>(fileNumber, value) : WriteAs<Single>(fileNumber, value);
  } else if (type == "Boolean") {
    read ? ReadBoolean(fileNumber, value) : WriteAs<bool>(fileNumber, value);
  } else if (type == "String") {
    if (read)
      value.Assign(Variant(ReadFileString(fileNumber)));
    else
      WriteFileString(fileNumber, CStr(value.Get()));
  } else {
    MsgBox((read ? "Read value type " : "Save value type ") + type, vbOKOnly);
  }
}

}  // namespace qn7
