#include "common/value_ref.h"

#include "runtime/runtime_error.h"

namespace qn7 {

std::string TypeNameOf(const Variant& v) {
  switch (v.Type()) {
    case VbVarType::Empty: return "Empty";
    case VbVarType::Integer: return "Integer";
    case VbVarType::Long: return "Long";
    case VbVarType::Single: return "Single";
    case VbVarType::Double: return "Double";
    case VbVarType::Date: return "Date";
    case VbVarType::String: return "String";
    case VbVarType::Boolean: return "Boolean";
  }
  return "Empty";
}

std::string ValueRef::TypeName() const {
  switch (FieldKind()) {
    case Kind::None: return "Nothing";
    case Kind::Integer: return "Integer";
    case Kind::Long: return "Long";
    case Kind::Single: return "Single";
    case Kind::Double: return "Double";
    case Kind::Date: return "Date";
    case Kind::Boolean: return "Boolean";
    case Kind::Byte: return "Byte";
    case Kind::String: return "String";
    case Kind::Variant: return TypeNameOf(*AsVariant());
    case Kind::Object: return AsObject()->TypeName();
  }
  return "Nothing";
}

Variant ValueRef::Get() const {
  switch (FieldKind()) {
    case Kind::None: return Variant();
    case Kind::Integer: return Variant(*AsInteger());
    case Kind::Long: return Variant(*AsLong());
    case Kind::Single: return Variant(*AsSingle());
    case Kind::Double: return Variant(*AsDouble());
    case Kind::Date: return Variant(*AsDate());
    case Kind::Boolean: return Variant(*AsBoolean());
    case Kind::Byte: return Variant(static_cast<Integer>(*AsByte()));
    case Kind::String: return Variant(*AsString());
    case Kind::Variant: return *AsVariant();
    case Kind::Object: break;
  }
  Raise(Err::TypeMismatch);
}

void ValueRef::Assign(const Variant& value) const {
  switch (FieldKind()) {
    case Kind::None: return;
    case Kind::Integer: *AsInteger() = CInt(value); return;
    case Kind::Long: *AsLong() = CLng(value); return;
    case Kind::Single: *AsSingle() = CSng(value); return;
    case Kind::Double: *AsDouble() = CDbl(value); return;
    case Kind::Date: *AsDate() = CDate(value); return;
    case Kind::Boolean: *AsBoolean() = CBool(value); return;
    case Kind::Byte: {
      const Integer b = CInt(value);
      if (b < 0 || b > 255) Raise(Err::Overflow);
      *AsByte() = static_cast<Byte>(b);
      return;
    }
    case Kind::String: *AsString() = CStr(value); return;
    case Kind::Variant: *AsVariant() = value; return;
    case Kind::Object: break;
  }
  Raise(Err::TypeMismatch);
}

}  // namespace qn7
