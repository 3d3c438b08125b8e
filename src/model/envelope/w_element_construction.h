#pragma once
// The build-up of the opaque part of a wall element: details (area shares) of layers.
#include <memory>

#include "runtime/types.h"
#include "model/envelope/w_part_record.h"

namespace qn7 {

class W_Element_Construction_Details;

class W_Element_Construction : public W_PartRecord {
 public:
  explicit W_Element_Construction(Token) {}
  // A copy for WallModelCopy: its values, copies of its children, its Mother to be tied.
  std::shared_ptr<W_Element_Construction> CopyNode(WallModelCopy& copy) const;
  static std::shared_ptr<W_Element_Construction> New();

  Integer FasadDelTyp = kPartTypeDefault;
  Single FönsterGlasDetail = kGlassShareDefault;
  Integer DetailNrOf = 0;

  // Slot Index; an empty slot is first filled by NewDetail(Index). Error 9 outside 0..255.
  std::shared_ptr<W_Element_Construction_Details> Detail(Integer Index);

  // Takes the record values and the owner of Source and then builds the example construction
  // (outer cladding, a stud layer split into studs and insulation, plasterboard), whatever Source
  // holds: the construction-description dialog shows it as its worked example.
  void CopyOf(W_Element_Construction& Source);

  Single MaxLambda(Single ml) const;
  Single MinLambda(Single ml) const;

  // A new detail in slot Index (-1 appends), named "Del nr " + number, owned by this construction.
  std::shared_ptr<W_Element_Construction_Details> NewDetail(Integer Index);

 private:
  W_Element_Construction(const W_Element_Construction&) = default;
  void BuildExample();
  OwnedSlots<W_Element_Construction_Details> Detail_;
};

}  // namespace qn7
