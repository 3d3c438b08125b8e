/*
 * Holds the state and actions of an editor for one wall construction, working on a copy that
 * Activate takes from the model. Pointing at or clicking a drawn cell selects This_Layer, and
 * DrawText puts its values in the boxes. A changed thickness or share text is written back to the
 * layer or its owner part and the drawing is renewed, whether the text came from the user or from
 * DrawText. Actions on a layer do nothing until one is selected. A click locks the selection until
 * the background is clicked.
 */
#include "model/envelope/construction_description.h"

#include <algorithm>

#include "model/envelope/std_material_class.h"
#include "model/envelope/w_element.h"
#include "model/envelope/w_element_construction.h"
#include "model/envelope/w_element_construction_details.h"
#include "model/envelope/w_facade.h"
#include "model/envelope/w_facades.h"
#include "model/envelope/w_layer.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

// The owner of a part: a construction or a split layer, both with their parts.
template <class Fn>
void ConstructionWithOwnerParts(const std::shared_ptr<WallModelNode>& owner, Fn&& fn) {
  // Hands fn the part count and an accessor, so callers need not know which of the two owner types
  // they have. The accessor holds the owner by shared pointer and keeps it alive. A null owner or
  // another node type leaves fn uncalled.
  if (auto construction = std::dynamic_pointer_cast<W_Element_Construction>(owner)) {
    fn(construction->DetailNrOf, [construction](Integer i) { return construction->Detail(i); });
  } else if (auto layer = std::dynamic_pointer_cast<W_Layer>(owner)) {
    fn(layer->DetailNrOf, [layer](Integer i) { return layer->Detail(i); });
  }
}

}  // namespace

ConstructionDescription::ConstructionDescription() = default;

void ConstructionDescription::Load() {
  // A library of fewer than ten materials does not scroll.
  MaterialScrollMax = std::max<Integer>(0, static_cast<Integer>(StdMaterial().NrOf - kConstructionMaterialRows));
  MaterialScroll = 0;
}

void ConstructionDescription::Activate(W_Facades& model) {
  ActIndex = "0";
  SummaryShown = true;
  FixFrameShown = false;
  HoverIndex = -1;
  if (!This_Construction) This_Construction = W_Element_Construction::New();
  // Takes the first construction of the first element of facade 0, so the model must have one.
  This_Construction->CopyOf(*model.Facade(0)->Element(0)->Construction(0));
  // The layer shown and its owners belonged to the copy just replaced; edits on them would
  // reach nothing shown.
  This_Layer.reset();
  MotherPart.reset();
  MotherWall.reset();
  Redraw();
}

void ConstructionDescription::Redraw() {
  if (This_Construction) Drawing.DrawConstruction(*This_Construction, 0);
}

Integer ConstructionDescription::ActIndexNumber() const { return CInt(NumValue(std::string_view(ActIndex))); }

void ConstructionDescription::DrawText() {
  if (!This_Layer) return;
  // Held through the edits that the boxes' changes below make.
  const std::shared_ptr<W_Layer> layer = This_Layer;
  MaterialColour = layer->color;
  MaterialName = layer->Name;
  Description = {CStr(layer->Lambda), CStr(layer->AirLeakage), CStr(layer->Density), CStr(layer->HeatCapacivity),
                 CStr(layer->HeatConductivity)};
  // When the text differs from the box, this runs ThicknessEdit, which writes the depth back to
  // the same layer by way of its text form.
  SetTjocklek(CStr(layer->Depth));
  const auto part = layer->Mother.As<W_Element_Construction_Details>();
  // A changed share runs ShareEdit, which also adjusts the other part of a two-part owner.
  SetProcent(part ? CStr(part->Part) : std::string(kConstructionNoMother));
}

void ConstructionDescription::PointAtCell(Integer k) {
  // MaxIndex is exclusive and cell 0 is not selectable. The test on HoverIndex spares a redraw
  // while the pointer stays within one cell.
  if (SelectionLocked || k == HoverIndex || k < 1 || k >= Drawing.MaxIndex) return;
  const auto& layer = Drawing.CellLayer[static_cast<std::size_t>(k)];
  if (!layer) return;
  HoverIndex = k;
  SummaryShown = false;
  This_Layer = layer;
  DrawText();
  // Has to follow DrawText, whose edits may redraw and hatch the cell named by ActIndex, which
  // pointing does not change.
  Drawing.HatchCells(k);
}

void ConstructionDescription::ClickCell(Integer k) {
  if (k >= 1 && k < Drawing.MaxIndex && Drawing.CellLayer[static_cast<std::size_t>(k)]) {
    This_Layer = Drawing.CellLayer[static_cast<std::size_t>(k)];
    // Set before DrawText, because the edits that it can set off hatch the cell ActIndex names.
    ActIndex = CStr(k);
    DrawText();
  }
  FixFrameShown = true;
  // From here on the pointing methods return at once, so the layer stays put while its values are
  // edited.
  SelectionLocked = true;
  SummaryShown = false;
  HoverIndex = k;
  Drawing.HatchCells(k);
}

void ConstructionDescription::PointAtFrameBackground() {
  if (SelectionLocked) return;
  SummaryShown = true;
  Drawing.ClearCells();
  FixFrameShown = false;
  // -1 matches no cell, so pointing at the same cell again counts as new.
  HoverIndex = -1;
}

void ConstructionDescription::PointAtSummary() {
  if (SelectionLocked) return;
  SummaryShown = true;
  Drawing.ClearCells();
}

void ConstructionDescription::ClickBackground() {
  SelectionLocked = false;
  SummaryShown = true;
  Drawing.ClearCells();
  FixFrameShown = false;
  HoverIndex = -1;
}

void ConstructionDescription::SetTjocklek(const std::string& text) {
  // Unchanged text causes no edit, so refreshing the boxes for a layer with the same values leaves
  // it alone.
  if (text == Tjocklek) return;
  // Stored before the edit, since ThicknessEdit reads the number from this member.
  Tjocklek = text;
  ThicknessEdit();
}

void ConstructionDescription::SetProcent(const std::string& text) {
  if (text == Procent) return;
  Procent = text;
  ShareEdit();
}

void ConstructionDescription::ThicknessEdit() {
  if (!This_Layer) return;
  This_Layer->Depth = CSng(NumValue(std::string_view(Tjocklek)));
  Redraw();
  Drawing.HatchCells(ActIndexNumber());
}

void ConstructionDescription::ShareEdit() {
  if (!This_Layer) return;
  MotherPart = This_Layer->Mother.As<W_Element_Construction_Details>();
  // A layer without an owner part ("No mother") has no share to set.
  if (!MotherPart) {
    MotherWall.reset();
    return;
  }
  MotherWall = MotherPart->Mother.get();
  MotherPart->Part = CSng(NumValue(std::string_view(Procent)));
  const Single rest = 100.0f - MotherPart->Part;
  const Integer nr = MotherPart->nr;
  // Only an owner with exactly two parts is balanced to 100: a share of 30 gives the other 70.
  // Part numbers start at 1 and Detail indexes at 0, so the sibling of part 1 is Detail(1) and
  // that of part 2 is Detail(0).
  ConstructionWithOwnerParts(MotherWall, [rest, nr](Integer count, auto detail) {
    if (count != 2) return;
    if (nr == 1) detail(1)->Part = rest;
    if (nr == 2) detail(0)->Part = rest;
  });
  Redraw();
  Drawing.HatchCells(ActIndexNumber());
}

void ConstructionDescription::AddLayer() {
  if (!This_Layer) return;
  auto part = This_Layer->Mother.As<W_Element_Construction_Details>();
  if (!part) return;
  MotherPart = part;
  // The new layer goes into the part that owns the selected one; the selection itself does not
  // move.
  MotherPart->NewLayer(-1);
  DrawText();
  Redraw();
}

void ConstructionDescription::AddDetail() {
  if (!This_Layer) return;
  const std::shared_ptr<W_Layer> layer = This_Layer;
  // A layer already split into two or more parts is left as it is. Otherwise it gets two parts of
  // 50 percent, each with a first layer filled from the layer being split.
  if (layer->DetailNrOf < 2) {
    layer->DetailNrOf = 2;
    layer->NewDetail(1);
    for (Integer i = 0; i < 2; ++i) {
      auto part = layer->Detail(i);
      part->Part = 50.0f;
      part->Layer(0)->CopyOf(*layer, false);
    }
  }
  DrawText();
  Redraw();
}

void ConstructionDescription::CopyData(Integer) {
  if (!This_Layer) return;
  PasteEnabled = true;
  if (!CopiedLayer) CopiedLayer = W_Layer::New();
  // The copy is a layer of its own, so later edits of the selected layer do not alter what Paste
  // inserts.
  CopiedLayer->CopyOf(*This_Layer, true);
}

void ConstructionDescription::Paste() {
  if (!This_Layer) return;
  if (!CopiedLayer) CopiedLayer = W_Layer::New();
  This_Layer->CopyOf(*CopiedLayer, true);
  DrawText();
}

void ConstructionDescription::ShowMaterialList() { MaterialListShown = true; }

void ConstructionDescription::ScrollMaterials(Integer value) {
  // Load keeps the maximum at 0 or above, as std::clamp needs its lower bound not to exceed the
  // upper. With 25 materials and ten rows the scroll stops at 15.
  MaterialScroll = std::clamp<Integer>(value, 0, MaterialScrollMax);
}

ConstructionMaterialRow ConstructionDescription::MaterialRow(int row) {
  // Reading an entry the library lacks makes it, blank.
  StdMaterialPart_Class& m = StdMaterial().Material(MaterialScroll + row);
  return {m.Name, CStr(m.HeatConductivity), m.color};
}

void ConstructionDescription::PickMaterial(int row) {
  MaterialListShown = false;
  if (!This_Layer) return;
  const StdMaterialPart_Class& m = StdMaterial().Material(MaterialScroll + row);
  // The values are copied into the layer, so later changes to the library do not reach it. The
  // thickness stays as it was.
  This_Layer->Name = m.Name;
  This_Layer->Lambda = m.HeatConductivity;
  This_Layer->Density = m.Dencity;
  This_Layer->HeatCapacivity = m.HeatCapacity;
  DrawText();
  Redraw();
}

void ConstructionDescription::CloseMaterialList() { MaterialListShown = false; }

void ConstructionDescription::SetShowOption(int option) {
  // Option 0 turns the layers' own colours on, and any other value turns them off.
  Drawing.OwnColours = option == 0;
  Redraw();
}

}  // namespace qn7
