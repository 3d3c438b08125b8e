#pragma once
// The construction working set: the pending copy of the envelope that the construction summary
// and its wall, window, roof, door, ground and thermal-bridge dialogs edit before the summary's
// OK takes it into the project. Each member has the type and element numbers of the project
// value whose name it carries with "tt" after the prefix (Bvtt_Wall for Bv_Wall), except that
// Bvtt_Window holds the four facades only. The mean U-value model reads it as its input set 1.
#include <cstddef>
#include <memory>
#include <utility>

#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class BuildingSheild_Class;
class UmClass;

// A shared pointer whose copy points at a copy of the object: a copied working set (a copy of
// the project) owns objects of its own and never reaches the original's. Copying needs T
// complete.
template <class T>
class DeepCopyPtr : public std::shared_ptr<T> {
 public:
  using std::shared_ptr<T>::shared_ptr;
  DeepCopyPtr() = default;
  DeepCopyPtr(std::shared_ptr<T> p) noexcept : std::shared_ptr<T>(std::move(p)) {}  // NOLINT(google-explicit-constructor)
  DeepCopyPtr(const DeepCopyPtr& o) : std::shared_ptr<T>(Copy(o)) {}
  DeepCopyPtr(DeepCopyPtr&&) noexcept = default;
  DeepCopyPtr& operator=(const DeepCopyPtr& o) {
    if (this != &o) std::shared_ptr<T>::operator=(Copy(o));
    return *this;
  }
  DeepCopyPtr& operator=(DeepCopyPtr&&) noexcept = default;
  DeepCopyPtr& operator=(std::shared_ptr<T> p) noexcept {
    std::shared_ptr<T>::operator=(std::move(p));
    return *this;
  }
  DeepCopyPtr& operator=(std::nullptr_t) noexcept {
    this->reset();
    return *this;
  }
  ~DeepCopyPtr() = default;

 private:
  static std::shared_ptr<T> Copy(const std::shared_ptr<T>& o) { return o ? std::make_shared<T>(*o) : nullptr; }
};

struct ConstructionWorkSet {
  FixedArray<Single, 0, 8> Bvtt_Roof{};
  FixedArray2<Single, 0, 3, 0, 3> Bvtt_Wall{};
  FixedArray2<Single, 0, 3, 0, 4> Bvtt_Window{};
  FixedArray<Single, 0, 5> Bvtt_PortArea{};
  FixedArray<Single, 0, 5> Bvtt_PortUVal{};
  FixedArray<Single, 0, 4> Bvtt_Base{};

  FixedArray<Integer, 0, 3> Bltt_Wall{};
  FixedArray<Integer, 0, 3> Bltt_Window{};
  FixedArray<Integer, 0, 4> Bltt_Avskuggning{};
  FixedArray<Integer, 0, 3> Bvtt_PortFlag{};
  FixedArray<Single, 0, 4> Bvtt_Floor{};
  Integer Bltt_BaseArea = 0;
  FixedArray<Single, 0, 3> Bvtt_Base_Wall{};
  Single Bvtt_BaseFloor_AirInfluence = 0.0f;
  FixedArray<Single, 0, 5> Bvtt_ShadeStandard{};
  FixedArray2<Single, -1, 4, 0, 1> Bvtt_ShadeOnTemp{};
  FixedArray2<Single, -1, 4, 0, 1> Bvtt_ShadeFaktorDir{};
  FixedArray2<Single, -1, 4, 0, 1> Bvtt_ShadeFaktorDiff{};
  Integer Bvtt_ShadeSame = 0;
  Integer Bltt_ShadeData = 0;
  Single Bvtt_Wallalfa = 0.0f, Bvtt_Walldeep = 0.0f, Bvtt_Wallsunheat = 0.0f;
  Single Bvtt_Flooralfa = 0.0f;
  Single Bvtt_Roofalfa = 0.0f, Bvtt_Roofdeep = 0.0f, Bvtt_Roofsunheat = 0.0f;
  Single Bvtt_Basealfa = 0.0f;
  Integer Bvtt_HeavySelect = 0;       // 0 heavy, 1 medium, 2 light, 3 own value
  Integer Bvtt_HeavySelectValue = 0;  // own value, hours
  Single Lvtt_InternalShade = 0.0f;
  Integer Pltt_NoSimp = 0;
  Integer Pvtt_SimpVal = 0;

  // The summary's own building-shield and thermal-bridge objects, deep copies of the project's
  // made at load (LoadConstructionWorkSet) and taken into the project by the summary's OK. The
  // thermal-bridge dialog may put another object in LocalCooldbrige's place.
  DeepCopyPtr<BuildingSheild_Class> LocalSheild;
  DeepCopyPtr<UmClass> LocalCooldbrige;

  // The whole envelope's mean U-value with the thermal bridges of LocalCooldbrige, as the
  // U-value summary last worked it out (u_value_summary.h); -1 for no envelope area.
  Single UmSummaryValue = 0.0f;
};

// The one program-wide working set, and a cleared one in its place.
ConstructionWorkSet& Work();
void resetWork();
// The construction summary's load: every pending copy from the project, and LocalSheild and
// LocalCooldbrige as deep copies of the project's objects. Window directions 0..3 and values
// 0..3 are taken (the project's fifth direction and fifth value stay out of the set); the
// shading arrays from row 0 on, and Bltt_Avskuggning 0..3 as absolute values.
void LoadConstructionWorkSet();

}  // namespace qn7
