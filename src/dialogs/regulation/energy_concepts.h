#pragma once
// The three windows that explain the energy concepts of the results as diagrams: what a building
// buys (DefinitationEnergy), what its heat-producing units make of it (DefinitationEnergyHeat)
// and the system boundaries of bought energy, heat production and the building
// (DefinitationEnergyElectrical). Question marks on a diagram open an explanation panel over it.
// The windows read and change no project data.
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class Canvas;
class FormAccess;

enum class ConceptWindow { Energy, Heat, Electrical };

// A question mark on the diagram: its index and place (twips in the window, 480 x 480).
struct ConceptAskMe {
  Integer index = 0;
  int left = 0;
  int top = 0;
};

inline constexpr int kConceptAskMeSize = 480;
// The question mark inside the panel.
inline constexpr Integer kConceptPanelAskMe = 4;

std::string ConceptFormName(ConceptWindow window);
std::string ConceptCaption(ConceptWindow window);
// The diagram's title (label Header); the electrical window's from the language table.
std::string ConceptHeader(ConceptWindow window);
int ConceptWidth(ConceptWindow window);
int ConceptHeight(ConceptWindow window);
int ConceptPanelWidth(ConceptWindow window);
int ConceptPanelHeight(ConceptWindow window);
// The question marks on the diagram (not the panel's own).
std::vector<ConceptAskMe> ConceptAskMes(ConceptWindow window);
// The diagram area: left, top, width, height in twips of the window.
inline constexpr int kConceptDiagramTop = 480;

// The electrical window's load: the built-in Swedish texts of its numbers, used while the
// language table has none.
void RegisterConceptTexts();
// The text numbers the electrical window uses for its explanations that begin and end the
// system-boundary introduction (the first two of its explanation texts).
inline constexpr Integer kConceptBoundaryText = 5262;
inline constexpr Integer kConceptBoughtText = 5263;

// Draws the window's diagram (boxes, lines, texts) on `canvas`, in twips of the diagram area.
void DrawConceptDiagram(ConceptWindow window, Canvas& canvas);

// A click on a question mark: the panel "Explain" over the diagram with the heading and text of
// explanation i.
void ConceptAskMe_Click(ConceptWindow window, FormAccess& form, Integer i);
void ConceptExplaincancel_Click(FormAccess& form);

}  // namespace qn7
