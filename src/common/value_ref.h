#pragma once
// A reference to one of the caller's fields that also knows the field's type: the storage
// helpers write a field by the type it has and read a text or a number back into it with the
// conversion that an assignment to that field makes.
#include <string>
#include <string_view>
#include <variant>

#include "runtime/date.h"
#include "runtime/types.h"
#include "runtime/variant.h"

namespace qn7 {

// An object that files its own record at the current position of a binary file (the measure
// of a measures analysis does so). FileHandler's mode: 0 writes, 1 reads.
class SelfFilingObject {
 public:
  virtual ~SelfFilingObject() = default;
  // Its class name, as the storage helpers compare it ("TotalAnalysÅtgärdClass").
  virtual std::string TypeName() const = 0;
  virtual void FileHandler(Integer mode, Integer fileNumber) = 0;
};

class ValueRef {
 public:
  enum class Kind { None, Integer, Long, Single, Double, Date, Boolean, Byte, String, Variant, Object };

  // A reference to nothing: reads into it are dropped, its value is Empty.
  ValueRef() = default;
  ValueRef(Integer& v) : p_(&v) {}
  ValueRef(Long& v) : p_(&v) {}
  ValueRef(Single& v) : p_(&v) {}
  ValueRef(double& v) : p_(&v) {}
  ValueRef(Date& v) : p_(&v) {}
  ValueRef(bool& v) : p_(&v) {}
  ValueRef(Byte& v) : p_(&v) {}
  ValueRef(std::string& v) : p_(&v) {}
  ValueRef(Variant& v) : p_(&v) {}
  ValueRef(SelfFilingObject& v) : p_(&v) {}

  Kind FieldKind() const { return static_cast<Kind>(p_.index()); }
  // The type of the value as the helpers name it: the field's own type ("Integer", "Long",
  // "Single", "Double", "Date", "Boolean", "Byte", "String"); for a tagged value the type of what
  // it holds ("Empty" when nothing); for an object its class name; "Nothing" for no field.
  std::string TypeName() const;

  // The value as a tagged value (an object is a type mismatch, error 13).
  Variant Get() const;
  // Stores a value with the conversion an assignment to the field makes: Integer and Long round
  // half to even (error 6 when out of range), a text into a number field is read as a locale
  // number (error 13 when it is none), Empty is 0 or the empty text. A tagged field takes the
  // value as it is. An object field is a type mismatch.
  void Assign(const Variant& value) const;

  Integer* AsInteger() const { return Ptr<Integer>(); }
  Long* AsLong() const { return Ptr<Long>(); }
  Single* AsSingle() const { return Ptr<Single>(); }
  double* AsDouble() const { return Ptr<double>(); }
  Date* AsDate() const { return Ptr<Date>(); }
  bool* AsBoolean() const { return Ptr<bool>(); }
  Byte* AsByte() const { return Ptr<Byte>(); }
  std::string* AsString() const { return Ptr<std::string>(); }
  Variant* AsVariant() const { return Ptr<Variant>(); }
  SelfFilingObject* AsObject() const { return Ptr<SelfFilingObject>(); }

 private:
  template <class T>
  T* Ptr() const {
    T* const* p = std::get_if<T*>(&p_);
    return p ? *p : nullptr;
  }

  // The order follows Kind.
  std::variant<std::monostate, Integer*, Long*, Single*, double*, Date*, bool*, Byte*, std::string*, Variant*,
               SelfFilingObject*>
      p_;
};

// The classic name of a tagged value's type ("Empty", "Integer", ..., "Boolean").
std::string TypeNameOf(const Variant& v);

}  // namespace qn7
