#pragma once
// What the layered-construction editor Construction_Description does without its widgets: a
// private working copy of construction 0 of element 0 of facade 0 of the detailed wall model,
// its drawing, the layer shown and the edits on it (thickness, share of its part, more layers, a
// split into two parts, a material of the standard library, copy and paste), and the pointing
// and locking of a cell. The window mirrors the texts and flags kept here into its controls.
//
// The thickness and share boxes act on every change of their text, also when DrawText writes
// them: showing a layer whose texts differ from the ones shown re-applies those values (so the
// other of two parts takes the rest to 100 % as soon as one of them is shown).
//
// Nothing of the working copy is ever written back to the project.
#include <array>
#include <memory>
#include <string>

#include "runtime/types.h"
#include "model/envelope/construction_drawing.h"

namespace qn7 {

class W_Element_Construction;
class W_Element_Construction_Details;
class W_Facades;
class W_Layer;
class WallModelNode;

inline constexpr int kConstructionMaterialRows = 10;
inline constexpr char kConstructionNoMother[] = "No mother";

struct ConstructionMaterialRow {
  std::string Name;
  std::string Lambda;  // the material's λ as text
  Long Colour = 0;
};

class ConstructionDescription {
 public:
  ConstructionDescription();

  std::shared_ptr<W_Element_Construction> This_Construction;
  std::shared_ptr<W_Layer> This_Layer;  // empty until a cell is pointed at or clicked
  std::shared_ptr<W_Element_Construction_Details> MotherPart;
  std::shared_ptr<WallModelNode> MotherWall;  // a construction or a split layer
  std::shared_ptr<W_Layer> CopiedLayer;
  Integer HoverIndex = -1;
  bool SelectionLocked = false;
  ConstructionDrawing Drawing;

  // The window's state as its controls show it.
  std::string ActIndex = "ActIndex";
  std::string Tjocklek = "0";
  std::string Procent = "0";
  std::string MaterialName;
  Long MaterialColour = 0;
  std::array<std::string, 5> Description{};  // λ, air leakage, density, heat capacity, conductivity
  bool SummaryShown = true;   // AverageInfo_Pic over the layer panel
  bool FixFrameShown = false;
  bool PasteEnabled = false;
  bool MaterialListShown = false;
  Integer MaterialScroll = 0;  // number of the material in the first row
  Integer MaterialScrollMax = 0;

  // Once, when the window is made: the scroll range over the standard library.
  void Load();
  // Every activation: a fresh working copy of the facade model's construction, drawn, "0" in
  // ActIndex, no cell previewed.
  void Activate(W_Facades& model);

  void DrawText();
  void Redraw();

  void PointAtCell(Integer k);
  void ClickCell(Integer k);
  void PointAtFrameBackground();
  void PointAtSummary();
  void ClickBackground();

  // A new text in the thickness or share box (typed or written by DrawText); same text, no change.
  void SetTjocklek(const std::string& text);
  void SetProcent(const std::string& text);

  void AddLayer();    // "Fler lager"
  void AddDetail();   // "Fler delar"
  void CopyData(Integer index);  // "Kopiera"; the index is not used
  void Paste();       // "Klistra in"

  void ShowMaterialList();
  void ScrollMaterials(Integer value);
  ConstructionMaterialRow MaterialRow(int row);
  void PickMaterial(int row);
  void CloseMaterialList();

  // ShowOption: 0 the layers' own colours, 1 colours by insulating ability; redraws.
  void SetShowOption(int option);

 private:
  Integer ActIndexNumber() const;
  void ThicknessEdit();
  void ShareEdit();
};

}  // namespace qn7
