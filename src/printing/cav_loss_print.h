#pragma once
// The printout of the constant-air-volume dialog's ventilation-loss diagram: a twin of the
// diagram (the never-shown print form PrintCAVLoss with its picture AdvancedPic, same element
// names and indexes) takes the state of the dialog's elements, shows the chosen fan options
// black and the others silver, and its picture is printed inside the standard page frame.
#include <array>
#include <functional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class Canvas;
class FormAccess;
struct FanSchematic;
struct Picture;

// A shape, picture, label or option of the diagram; twips of the picture.
struct CavLossItem {
  bool visible = false;
  double left = 0, top = 0, width = 0, height = 0;
  std::string caption;
  Long foreColor = 0;
  bool chosen = false;  // an option button's value
};

struct CavLossLine {
  bool visible = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// On the dialog side LeesLa holds the loss-share boxes Lees(0..7) and InAirFanFramet the four
// efficiency boxes; on the twin both are labels.
struct CavLossDiagram {
  std::array<CavLossLine, 15> Oline{};
  std::array<CavLossItem, 2> Duct{};
  std::array<CavLossItem, 4> FCol{};
  CavLossItem VVX;
  std::array<CavLossItem, 1> VVXp{};
  std::array<CavLossItem, 7> Tv{};
  std::array<CavLossItem, 8> LeesL{};
  std::array<CavLossItem, 8> LeesLa{};
  std::array<CavLossItem, 12> DiffTemp{};
  std::array<CavLossItem, 6> Fan{};
  std::array<CavLossLine, 6> FanPart{};
  std::array<CavLossItem, 4> Fange{};
  std::array<CavLossItem, 2> InAirFanFrame{};
  std::array<CavLossItem, 2> InAirFanFramed{};
  std::array<CavLossItem, 12> InAirFanFramel{};
  std::array<CavLossItem, 4> InAirFanFramet{};
  std::array<CavLossItem, 2> InFan_position{};
  std::array<CavLossItem, 2> ExhaustFan_position{};
  std::array<CavLossItem, 3> InFan_EngHeat{};
  std::array<CavLossItem, 3> ExhaustFan_EngHeat{};
  CavLossItem LowLimit;
  CavLossItem Lees07Label;
  std::array<CavLossItem, 2> LowLimitL{};
};

// The twin's picture, twips.
inline constexpr double kCavLossTwinWidth = 10200;
inline constexpr double kCavLossTwinHeight = 9900;
inline constexpr Long kCavLossOptionOff = 0xC0C0C0;

// What the printout needs beside the printing services. DrawnElements fills the lines, shapes and
// pictures of the dialog's diagram as they stand (the diagram's owner installs it); while it is
// empty, like PreparePrinter and PrintBlankett, the print button stays disabled.
struct CavLossPrintLinks {
  std::function<void(CavLossDiagram& dialog)> DrawnElements;
};
CavLossPrintLinks& cavLossPrintLinks();
bool CavLossPrintAvailable();

// The print form as designed: every element hidden, at its place, with its design caption.
CavLossDiagram CavLossTwinDesign();

// The lines, shapes and pictures of the dialog's diagram as the schematic it shows draws them,
// on the twin's centre lines (supply duct above, exhaust duct below): the ducts, the exchanger,
// the fans with their triangles (FanPart), the motors (Fange), t1..t4 (Tv 0..3) and the four flows
// with their arrow heads (Oline shaft n with heads n-1 and n+1: outdoor air in 1, supply air to
// the room 13, extract air 7, exhaust air out 10). What the schematic leaves out is hidden.
void CavLossDrawnFrom(const FanSchematic& shown, CavLossDiagram& dialog);
// The twin's duct centre lines.
inline constexpr double kCavLossSupplyY = 1140;
inline constexpr double kCavLossExhaustY = 2520;

// The dialog's elements that are controls, by their names: texts, captions, option values,
// visibility and places. An element the form lacks stays hidden.
void ReadCavLossControls(FormAccess& dialog, CavLossDiagram& out);

// The dialog's state onto the twin, property by property, then the chosen options black and the
// others silver, and the fans' position headings placed by whether their options show.
void CopyCavLossDiagram(const CavLossDiagram& dialog, CavLossDiagram& twin);

// The twin's picture.
void DrawCavLossTwin(Canvas& picture, const CavLossDiagram& twin);

// The page: the printer prepared, the frame with title text 7335, the twin's picture 1.6 cm from
// the left and 5 cm from the top; the document is ended.
void PrintCavLossPage(const CavLossDiagram& twin);

}  // namespace qn7
