#pragma once
// What the levels of the detailed wall model share: the node base that carries the back
// reference to the owner, the value block most levels carry (W_PartRecord) and the owned
// collection of 256 create-on-first-use child slots.
//
// The model is a tree of shared objects: a parent holds its children by shared reference (an
// element and its copies may hold the very same construction), a child refers back to its owner
// without keeping it alive. Objects are therefore always made by their class's New(), never on
// the stack, so that a child can be given its owner while the owner is being built.
//
// Errors: an index outside 0..255 is error 9 and changes nothing; a walk over the children that
// meets an empty slot below the count is error 91.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/runtime_error.h"
#include "runtime/types.h"

namespace qn7 {

class WallModelNode;

// The back reference to the object that holds this one (`Mother`). Reads as empty once the
// owner is gone; As<T>() gives it typed, empty when it is of another class.
class OwnerRef {
 public:
  OwnerRef() = default;
  OwnerRef(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  template <class T>
  OwnerRef(const std::shared_ptr<T>& owner) : ref_(owner) {}  // NOLINT(google-explicit-constructor)
  template <class T>
  OwnerRef(const std::weak_ptr<T>& owner) : ref_(owner) {}  // NOLINT(google-explicit-constructor)

  std::shared_ptr<WallModelNode> get() const { return ref_.lock(); }
  template <class T>
  std::shared_ptr<T> As() const {
    return std::dynamic_pointer_cast<T>(ref_.lock());
  }
  bool IsEmpty() const { return ref_.expired(); }
  // Whether it refers to that very object.
  bool Is(const WallModelNode& node) const;

 private:
  std::weak_ptr<WallModelNode> ref_;
};

class WallModelNode : public std::enable_shared_from_this<WallModelNode> {
 public:
  virtual ~WallModelNode() = default;
  WallModelNode& operator=(const WallModelNode&) = delete;

  // A reference to this object for a child's Mother (empty for an object not made by New()).
  OwnerRef Self() { return OwnerRef(weak_from_this()); }

 protected:
  // Only the model's classes can name it: their constructors take it so that objects are made
  // through New().
  struct Token {
    explicit Token() = default;
  };
  WallModelNode() = default;
  // For the classes' own CopyNode: the copy is a new object, not yet held by anything.
  WallModelNode(const WallModelNode&) : std::enable_shared_from_this<WallModelNode>() {}
};

inline bool OwnerRef::Is(const WallModelNode& node) const {
  const auto p = ref_.lock();
  return p && p.get() == &node;
}

// ---- The part record --------------------------------------------------------------------------
// The values carried with the same meaning and defaults by the element, its second record, the
// window, the door, the construction and the detail. Two fields are named by each class itself:
// the type code (`ElemetType` or `FasadDelTyp`) and the glass share (`FönsterGlasPart`,
// `FönsterGlasDetail` or `FönsterGlasLayer`); the owner reference is `Mother` of the node.
// The model keeps no relation between the values (Area is not Height x Width).
class W_PartRecord : public WallModelNode {
 public:
  std::string Name = "NYFASADDEL";
  Integer nr = 0;
  Integer Enabled = 1;
  OwnerRef Mother;
  Single Height = 2.85f;
  Single Width = 6.44f;
  Single Bottom = 0.2f;
  Single Left = 0.0f;
  Single Area = 18.354f;
  Single Uval = 0.2f;
  Single AirLeakage = 0.01f;
  Single ThermalMass = 0.01f;
  Single FönsterArea = 1.0f;
  Single FönsterUVal = 1.0f;
  Single FönsterAirLeakage = 0.01f;
  Single FönsterThermalMass = 0.0f;
  Single FönsterGVal = 0.76f;
  Single PortArea = 0.0f;
  Single PortUVal = 1.0f;
  Single PortAirLeakage = 0.01f;
  Single PortThermalMass = 0.0f;
  Integer FasadIndata = 0;
  Integer FönsterIndata = 0;
  Integer PortIndata = 0;

 protected:
  W_PartRecord() = default;
  W_PartRecord(const W_PartRecord&) = default;
  // The record values shared by every class (all but Mother and the two class-named fields,
  // which the classes copy themselves).
  void CopyRecordValues(const W_PartRecord& Source);
};

// Creation defaults of the two class-named record fields.
inline constexpr Integer kPartTypeDefault = 1;
inline constexpr Single kGlassShareDefault = 90.0f;

// ---- The owned collection ----------------------------------------------------------------------

inline constexpr Integer kOwnedSlotCount = 256;

namespace wall_model {

// Error 9 unless 0 <= index <= 255.
inline void CheckSlot(Long index) {
  if (index < 0 || index >= kOwnedSlotCount) Raise(Err::SubscriptOutOfRange);
}

// A creator's slot: -1 appends at `count` (the count is raised once the slot has passed its
// check), any other index is taken as it is and leaves the count alone.
inline Integer CreatorSlot(Integer index, Integer& count) {
  const bool append = index == -1;
  const Long slot = append ? static_cast<Long>(count) : static_cast<Long>(index);
  CheckSlot(slot);
  if (append) ++count;
  return static_cast<Integer>(slot);
}

// The prefix followed by the number, no padding or sign.
std::string NumberedName(std::string_view prefix, Long number);

// Error 9 when a walk over `count` children would leave the 256 slots.
inline void CheckWalkCount(Integer count) {
  if (count > kOwnedSlotCount) Raise(Err::SubscriptOutOfRange);
}

}  // namespace wall_model

// 256 child slots, empty until filled; the parent keeps its own count beside them. Slots are
// allocated on first use so that a childless object stays small.
template <class T>
class OwnedSlots {
 public:
  OwnedSlots() = default;
  // Holds the very same children: only a node's CopyNode copies slots, and it then replaces them
  // by copies of their own (WallModelCopy::Children).
  OwnedSlots(const OwnedSlots& other)
      : slots_(other.slots_ ? std::make_unique<std::array<std::shared_ptr<T>, kOwnedSlotCount>>(*other.slots_)
                            : nullptr) {}
  OwnedSlots& operator=(const OwnedSlots&) = delete;
  OwnedSlots(OwnedSlots&&) noexcept = default;
  OwnedSlots& operator=(OwnedSlots&&) noexcept = default;

  // The slot as it is (nullptr when empty); error 9 outside 0..255.
  const std::shared_ptr<T>& Peek(Long index) const {
    wall_model::CheckSlot(index);
    static const std::shared_ptr<T> kEmpty;
    return slots_ ? (*slots_)[static_cast<std::size_t>(index)] : kEmpty;
  }
  // Stores the given child itself (nullptr empties the slot); error 9 outside 0..255.
  void Store(Long index, std::shared_ptr<T> child) {
    wall_model::CheckSlot(index);
    if (!slots_) {
      if (!child) return;
      slots_ = std::make_unique<std::array<std::shared_ptr<T>, kOwnedSlotCount>>();
    }
    (*slots_)[static_cast<std::size_t>(index)] = std::move(child);
  }
  // Empties slots 0 .. count - 1 (nothing for a count of 0 or less).
  void EmptyBelow(Integer count) {
    if (!slots_) return;
    const Long n = count > kOwnedSlotCount ? kOwnedSlotCount : count;
    for (Long i = 0; i < n; ++i) (*slots_)[static_cast<std::size_t>(i)].reset();
  }
  // A walk's child: the slot as it is, error 91 when it is empty.
  T& Walk(Long index) const {
    const std::shared_ptr<T>& child = Peek(index);
    if (!child) Raise(Err::ObjectNotSet);
    return *child;
  }
  // Every filled slot replaced by replace(child).
  template <class Replace>
  void ReplaceEach(Replace&& replace) {
    if (!slots_) return;
    for (auto& child : *slots_)
      if (child) child = replace(child);
  }

 private:
  std::unique_ptr<std::array<std::shared_ptr<T>, kOwnedSlotCount>> slots_;
};

// A deep copy of a part of the model that keeps its structure: a child that two slots hold is one
// new child, and a Mother that referred to an object of the copied part refers to that object's
// copy (a Mother outside the copied part stays as it is). Each class's CopyNode copies its values
// with its copy constructor and passes its slots and Mother here; Finish ties the Mothers once
// every object is made, as a shared child's owner may be copied after it.
class WallModelCopy {
 public:
  template <class T>
  std::shared_ptr<T> Of(const std::shared_ptr<T>& original) {
    if (!original) return nullptr;
    const WallModelNode* key = original.get();
    if (const auto it = made_.find(key); it != made_.end()) return std::static_pointer_cast<T>(it->second);
    std::shared_ptr<T> copy = original->CopyNode(*this);
    made_[key] = copy;
    return copy;
  }
  template <class T>
  void Children(OwnedSlots<T>& children) {
    children.ReplaceEach([this](const std::shared_ptr<T>& child) { return Of(child); });
  }
  // Records the copy of an object that was not reached through Of (the root of the copy).
  void Note(const WallModelNode* original, std::shared_ptr<WallModelNode> copy) { made_[original] = std::move(copy); }
  void Rebind(OwnerRef& mother) { mothers_.push_back(&mother); }
  void Finish() {
    for (OwnerRef* mother : mothers_) {
      const auto owner = mother->get();
      if (!owner) continue;
      if (const auto it = made_.find(owner.get()); it != made_.end()) *mother = OwnerRef(it->second);
    }
    mothers_.clear();
  }

 private:
  std::unordered_map<const WallModelNode*, std::shared_ptr<WallModelNode>> made_;
  std::vector<OwnerRef*> mothers_;
};

namespace wall_model {

// Makes a new child with its class's creation defaults in `slot`, numbered slot + 1 and named
// prefix + (slot + 1); its Mother is `owner` (may be empty).
template <class Child>
std::shared_ptr<Child> PlaceNumberedChild(OwnedSlots<Child>& children, Integer slot, const OwnerRef& owner,
                                          std::string_view prefix) {
  CheckSlot(slot);
  std::shared_ptr<Child> child = Child::New();
  child->Mother = owner;
  child->nr = static_cast<Integer>(slot + 1);
  child->Name = NumberedName(prefix, static_cast<Long>(slot) + 1);
  children.Store(slot, child);
  return child;
}

}  // namespace wall_model

}  // namespace qn7
