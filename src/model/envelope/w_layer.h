#pragma once
// One layer of a construction's detail. A layer that is not uniform across the area (studs with
// insulation between them) is split: it holds details of its own, each with its share and its
// layers. Colours are 0x00BBGGRR.
#include <memory>
#include <string>

#include "runtime/types.h"
#include "model/envelope/w_part_record.h"

namespace qn7 {

class W_Element_Construction_Details;

class W_Layer : public WallModelNode {
 public:
  explicit W_Layer(Token) {}
  // A copy for WallModelCopy: its values, copies of its children, its Mother to be tied.
  std::shared_ptr<W_Layer> CopyNode(WallModelCopy& copy) const;
  static std::shared_ptr<W_Layer> New();

  OwnerRef Mother;  // the detail (or door) that holds the layer
  std::string Name = "NYFASADDEL";
  Integer nr = 0;
  Integer Enabled = 1;
  Integer LayerTyp = 0;
  std::string Material = "Glasull";
  Single Depth = 20.0f;  // mm
  Single Uval = static_cast<Single>(0.74 / 1000.0);
  Single AirLeakage = 0.0f;
  Long BackColor = 0;
  Long BackStyle = 0;
  Long FillColor = 65535;
  Long FillStyle = 0;
  Single GVal = 0.0f;
  Single Lambda = 0.037f;
  Single Emmitans = 0.0f;
  Single HeatConductivity = 0.7f;
  Single HeatCapacivity = 0.92f;
  Single Density = 1.4f;
  Single HeatTrap = 0.0f;
  Long color = 255;
  Integer DetailNrOf = 0;

  // Slot Index; an empty slot is first filled by NewDetail(Index). Error 9 outside 0..255.
  std::shared_ptr<W_Element_Construction_Details> Detail(Integer Index);

  // Copies the values but keeps its own HeatCapacivity and color. With MotherSet the details are
  // replaced by copies of the source's and the source's owner is taken over; without it the
  // details and the owner stay.
  void CopyOf(W_Layer& Source, bool MotherSet);

  // Largest / smallest Lambda of the uniform layers reached, and ml: a layer with two or more
  // details answers from them, otherwise with its own Lambda (ml ignored).
  Single MaxLambda(Single ml) const;
  Single MinLambda(Single ml) const;

  // A new detail in slot Index (-1 appends), named "Del nr " + number, owned by this layer.
  std::shared_ptr<W_Element_Construction_Details> NewDetail(Integer Index);

  bool IsSplit() const { return DetailNrOf >= 2; }

 private:
  W_Layer(const W_Layer&) = default;
  OwnedSlots<W_Element_Construction_Details> Detail_;
};

}  // namespace qn7
