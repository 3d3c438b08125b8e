/*
 * Draws the explanatory energy diagrams and fills the explanation panel that opens from their
 * question marks. Two of the windows share one drawing routine, with the electricity and cooling
 * rows switched on for one of them, and use texts written in the code. The electrical window has
 * its own drawing and takes nearly all its texts by number, so RegisterConceptTexts has to run
 * before the built-in Swedish can serve as their default. A click carries an index that selects
 * the explanation, so the question mark lists and the click handler must agree on the indexes.
 */
#include "dialogs/regulation/energy_concepts.h"

#include <array>
#include <initializer_list>

#include "runtime/convert.h"
#include "runtime/variant.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace {

// The built-in Swedish texts of the electrical window.
struct ConceptText {
  // The key under which RegisterConceptTexts stores the text and ConceptLt asks for it; both must
  // use the same number.
  Integer n;
  const char* swedish;
};

constexpr const char* kConceptElUse =
    "el som används direkt i byggnaden för många ändamål (datorer, kylmaskiner, fläktar, kylskåp, spisar, "
    "tvättmaskiner, industrimaskiner, hårtorkar, TV, pumpar och liknande).";
constexpr const char* kConceptCooling =
    "om en byggnad köper fjärrkyla för komfortkyla redovisas den som en egen post, och då köps vanligen ingen el "
    "till kylmaskin.";

// The list is built at the first call and kept. Numbers 5264 to 5269 alternate heading and body,
// and the click handler computes them in steps of two, so an entry cannot be inserted or moved
// there without changing that loop.
const std::vector<ConceptText>& ConceptTexts() {
  static const std::vector<ConceptText> texts = {
      {kConceptBoundaryText,
       "Bilden nedan visar de systemgränser som kan dras runt en byggnad för att illustrera olika definitioner av "
       "byggnadens behov eller användning av energi."},
      {kConceptBoughtText,
       "Inom denna gräns visas byggnadens behov av tillförd, ibland kallad köpt, energi, vanligen uppdelad på "
       "poster; "},
      {5264, "energi/bränsle till värme:"},
      {5265,
       "en eller flera energibärare, t.ex. el, ved, fjärrvärme, olja eller pellets, som används eller omvandlas "
       "till värme för rumsuppvärmning, uppvärmning av ventilationsluft och beredning av tappvarmvatten."},
      {5266, "el till belysning och apparater:"},
      {5267, kConceptElUse},
      {5268, "kyla (fjärrkyla):"},
      {5269, kConceptCooling},
      {5270,
       "Inom denna gräns omvandlas köpta eller tillförda bränslen till värme i värmeproducerande enheter som "
       "solfångare, värmepumpar eller pannor. Värmen som levereras till byggnaden kan vara större än den köpta "
       "bränsleenergin när gratisenergi från mark, berg eller sol tas till vara, och mindre när förbränning i en "
       "panna är den enda värmekällan."},
      {5271,
       "Här går gränsen mellan de värmeproducerande enheterna och själva byggnaden. Värme levereras för "
       "uppvärmning av byggnaden, uppvärmning av tillförd ventilationsluft och uppvärmning av tappvarmvatten."},
      {5272,
       "Byggnaden använder också el direkt för många ändamål (datorer, kylmaskiner, fläktar, kylskåp, spisar, "
       "tvättmaskiner, industrimaskiner, hårtorkar, TV, pumpar och liknande)."},
      {5273,
       "Om en byggnad använder fjärrkyla för komfortkyla redovisas den som en egen post, och då köps vanligen ingen "
       "el till kylmaskin."},
      {5274,
       "El till belysning och apparater: el som används direkt i byggnaden för många ändamål (datorer, "
       "kylmaskiner, fläktar, kylskåp, spisar, tvättmaskiner, industrimaskiner, hårtorkar, TV, pumpar och "
       "liknande)."},
      {5275,
       "Kyla (fjärrkyla): om en byggnad köper fjärrkyla för komfortkyla redovisas den som en egen post, och då köps "
       "vanligen ingen el till kylmaskin."},
      {5276,
       "Om en byggnad använder fjärrkyla för komfortkyla redovisas den som en egen post, och då köps vanligen ingen "
       "el till kylmaskin."},
      {5277,
       "Byggnaden använder el direkt för många ändamål (datorer, kylmaskiner, fläktar, kylskåp, spisar, "
       "tvättmaskiner, industrimaskiner, hårtorkar, TV, pumpar och liknande)."},
      {5278, "Fel i start av förklaringstext!"},
      {5279, "Förklaring nr "},
      {5280, " är förnävarande ej inlagd. Se manual för mer hjälp."},
      {5281, "     Byggnadens energi-användning"},
      {5282, "Systemgräns 1"},
      {5283, "Systemgräns 2"},
      {5284, "Systemgräns 3"},
      {5285, "Köpt energi"},
      {5286, "Köpt 'bränsle'"},
      {5287, "Till värme köpt energi"},
      {5288, "Till belysning m.m. köpt energi"},
      {5289, "Till kyla köpt energi"},
      {5290, "Värme/kyla- producerande enheter"},
      {5291, "Värmepump"},
      {5292, "Elpanna"},
      {5293, "Kylmaskin"},
      {5294, "Byggnad"},
      {5295, "Värmebehov"},
      {5296, "Kylbehov"},
      {5297, "El till belysning och apparater"},
      {4347, "Ventilation"},
      {4346, "Radiatorer"},
      {4348, "Tappvarmvatten"},
  };
  return texts;
}

std::string ConceptLt(Integer n) { return JoinLanguageTexts(Variant(n)); }

constexpr Long kConceptBoughtColour = MakeColour(255, 255, 192);
constexpr Long kConceptUnitsColour = MakeColour(208, 240, 208);
constexpr Long kConceptProductionColour = MakeColour(208, 224, 255);
constexpr Long kConceptBuildingColour = MakeColour(255, 224, 208);
constexpr Long kConceptBoxColour = MakeColour(255, 255, 255);
constexpr int kConceptLineStep = 240;

// A box with its lines of text, the first one its caption.
void ConceptBox(Canvas& c, int left, int top, int width, int height, Long fill,
                std::initializer_list<std::string> lines) {
  // The fill is drawn before the frame, since it covers the same rectangle and would paint over
  // the black edge.
  c.Line(left, top, left + width, top + height, fill, LineForm::FilledBox);
  c.Line(left, top, left + width, top + height, kColourBlack, LineForm::Box);
  int y = top + 60;
  // The box does not grow with its text: the caller has to give a height that holds 60 plus 240
  // for each line. Three lines take 780, which fits the boxes that are 960 high.
  for (const std::string& line : lines) {
    c.SetCurrentX(left + 60);
    c.SetCurrentY(y);
    c.Print(line);
    y += kConceptLineStep;
  }
}

void ConceptLabel(Canvas& c, int x, int y, const std::string& text) {
  c.SetCurrentX(x);
  c.SetCurrentY(y);
  c.Print(text);
}

// An arrow from (x1, y) to (x2, y), its head at x2.
void ConceptArrow(Canvas& c, int x1, int x2, int y) {
  c.Line(x1, y, x2, y);
  // The base of the head lies 90 behind the tip, on the side the arrow comes from. From 2160 to
  // 2640 at height 1200 the tip is at 2640 and the two corners are at 2550, one at height 1140 and
  // one at 1260.
  const int back = x2 > x1 ? -90 : 90;
  const std::array<CanvasPoint, 3> head = {CanvasPoint{double(x2), double(y)},
                                           CanvasPoint{double(x2 + back), double(y - 60)},
                                           CanvasPoint{double(x2 + back), double(y + 60)}};
  c.SetFillStyle(fill_style::Solid);
  c.SetFillColor(kColourBlack);
  c.Polygon(head);
  // The fill style stays on the canvas after the call, so it is set back to transparent; otherwise
  // shapes drawn later could be filled black.
  c.SetFillStyle(fill_style::Transparent);
}

// withElectricity adds the rows for electricity and district cooling in the lower half, while the
// four columns keep their full height either way. The backgrounds must be drawn first because
// filled boxes cover what lies under them.
void DrawHeatDiagram(Canvas& c, bool withElectricity) {
  // Four columns on their backgrounds: bought fuel, units, heat production, the building.
  c.Line(120, 120, 2280, 6120, kConceptBoughtColour, LineForm::FilledBox);
  c.Line(2520, 120, 4680, 6120, kConceptUnitsColour, LineForm::FilledBox);
  c.Line(4920, 120, 6600, 6120, kConceptProductionColour, LineForm::FilledBox);
  c.Line(6840, 120, 9480, 6120, kConceptBuildingColour, LineForm::FilledBox);
  ConceptLabel(c, 240, 240, "Köpt \"bränsle\"");
  // The amounts are fixed example figures of the drawing, not results of the project.
  ConceptBox(c, 240, 720, 1920, 960, kConceptBoxColour, {"Till värme köpt energi", "17 kWh el", "12 m3 ved"});
  ConceptBox(c, 2640, 480, 1920, 600, kConceptBoxColour, {"Solfångare"});
  ConceptBox(c, 2640, 1320, 1920, 600, kConceptBoxColour, {"Värmepump"});
  ConceptBox(c, 2640, 2160, 1920, 600, kConceptBoxColour, {"Vedpanna"});
  ConceptLabel(c, 5040, 240, "Värmeproduktion");
  ConceptBox(c, 5040, 480, 1440, 600, kConceptBoxColour, {"12 kWh"});
  ConceptBox(c, 5040, 1320, 1440, 600, kConceptBoxColour, {"49 kWh"});
  ConceptBox(c, 5040, 2160, 1440, 600, kConceptBoxColour, {"19 kWh"});
  ConceptLabel(c, 6960, 240, "Byggnad");
  ConceptBox(c, 6960, 480, 2400, 2280, kConceptBoxColour, {"Värmebehov", "Radiatorer", "Ventilation", "Tappvarmvatten"});
  ConceptArrow(c, 2160, 2640, 1200);
  // The heights are the middles of the three box rows: 480 + 300, 1320 + 300 and 2160 + 300. A box
  // that is moved needs its arrow height changed here too.
  for (const int y : {780, 1620, 2460}) {
    ConceptArrow(c, 4560, 5040, y);
    ConceptArrow(c, 6480, 6960, y);
  }
  if (withElectricity) {
    ConceptBox(c, 240, 3600, 1920, 600, kConceptBoxColour, {"El"});
    ConceptBox(c, 240, 4560, 1920, 600, kConceptBoxColour, {"Fjärrkyla"});
    ConceptBox(c, 6960, 3600, 2400, 600, kConceptBoxColour, {"El for Belysning m.m."});
    ConceptBox(c, 6960, 4560, 2400, 600, kConceptBoxColour, {"Kylbehov"});
    // Runs straight from the bought column to the building, across the two middle columns, since
    // this electricity is used directly and passes no heat-producing unit. The cooling arrow below
    // it does the same.
    ConceptArrow(c, 2160, 6960, 3900);
    ConceptArrow(c, 2160, 6960, 4860);
  }
  ConceptLabel(c, 240, 5640, "Till värme köpt energi");
  ConceptLabel(c, 2640, 5640, "Värmeproducerande enheter");
  ConceptLabel(c, 5040, 5640, "Värmeproduktion");
}

// Each system boundary is a frame inside the previous one, so the building boxes lie within all
// three and the bought energy only within the outermost. The texts come through ConceptLt except
// the amounts and one column title, which stay the same in any language.
void DrawElectricalDiagram(Canvas& c) {
  // The three system boundaries, the outermost first.
  c.Line(60, 60, 9360, 6240, kColourBlack, LineForm::Box);
  ConceptLabel(c, 120, 90, ConceptLt(5282));
  c.Line(2640, 360, 9300, 6180, kColourBlack, LineForm::Box);
  ConceptLabel(c, 2700, 390, ConceptLt(5283));
  c.Line(6480, 660, 9240, 6120, kColourBlack, LineForm::Box);
  ConceptLabel(c, 6540, 690, ConceptLt(5284));

  ConceptLabel(c, 180, 480, ConceptLt(5285));
  ConceptLabel(c, 180, 720, ConceptLt(5286));
  ConceptBox(c, 180, 1080, 2280, 1200, kConceptBoughtColour, {ConceptLt(5287), "17 kWh el", "19 kWh el"});
  ConceptBox(c, 180, 2520, 2280, 960, kConceptBoughtColour, {ConceptLt(5288), "7 kWh"});
  ConceptBox(c, 180, 3720, 2280, 960, kConceptBoughtColour, {ConceptLt(5289), "7 kWh"});

  ConceptLabel(c, 2760, 720, ConceptLt(5290));
  ConceptBox(c, 2760, 1080, 1680, 600, kConceptUnitsColour, {ConceptLt(5291)});
  ConceptBox(c, 2760, 1800, 1680, 600, kConceptUnitsColour, {ConceptLt(5292)});
  // The 7 kWh repeats the bought amount to its left and the 23 kWh the amount in the boxes to its
  // right, so these figures must be changed together.
  ConceptBox(c, 2760, 3720, 1680, 960, kConceptUnitsColour, {ConceptLt(5293), "7 kWh", "23 kWh"});

  ConceptLabel(c, 4680, 900, "Värme- produktion");
  ConceptBox(c, 4680, 1080, 1560, 600, kConceptProductionColour, {"49 kWh"});
  ConceptBox(c, 4680, 1800, 1560, 600, kConceptProductionColour, {"19 kWh"});
  ConceptBox(c, 4680, 3720, 1560, 600, kConceptProductionColour, {"23 kWh"});

  ConceptLabel(c, 6600, 960, ConceptLt(5294));
  ConceptBox(c, 6600, 1200, 2520, 1200, kConceptBuildingColour, {ConceptLt(5295), ConceptLt(4346), ConceptLt(4347), ConceptLt(4348)});
  ConceptBox(c, 6600, 2520, 2520, 960, kConceptBuildingColour, {ConceptLt(5297), "7 kWh"});
  ConceptBox(c, 6600, 3720, 2520, 600, kConceptBuildingColour, {ConceptLt(5296), "23 kWh"});

  // Arrows join the right edge of one box to the left edge of the next: 180 + 2280 = 2460, 2760 +
  // 1680 = 4440 and 4680 + 1560 = 6240. Moving or widening a column means changing these numbers
  // as well.
  ConceptArrow(c, 2460, 2760, 1380);
  ConceptArrow(c, 2460, 2760, 2100);
  ConceptArrow(c, 4440, 4680, 1380);
  ConceptArrow(c, 4440, 4680, 2100);
  ConceptArrow(c, 6240, 6600, 1380);
  ConceptArrow(c, 6240, 6600, 2100);
  // Passes at 2520 + 480 = 3000, the middle of the lighting boxes, where the two columns in
  // between have no boxes: their rows end at 2400 and start again at 3720.
  ConceptArrow(c, 2460, 6600, 3000);
  ConceptArrow(c, 2460, 2760, 4200);
  // The cooling row changes height here: the bought box is 960 high with its middle at 4200, while
  // the production box is 600 high with its middle at 4020.
  ConceptArrow(c, 4440, 4680, 4020);
  ConceptArrow(c, 6240, 6600, 4020);
}

bool IsElectricalConcept(ConceptWindow window) { return window == ConceptWindow::Electrical; }

}  // namespace

// The default branch serves the electrical window. A new window added to the enumeration would
// fall into it, here as well as in the caption, the header and the question marks below.
std::string ConceptFormName(ConceptWindow window) {
  switch (window) {
    case ConceptWindow::Energy: return "DefinitationEnergy";
    case ConceptWindow::Heat: return "DefinitationEnergyHeat";
    default: return "DefinitationEnergyElectrical";
  }
}

std::string ConceptCaption(ConceptWindow window) {
  switch (window) {
    case ConceptWindow::Energy: return CaptionByLanguage("Begrepp Energi", "Energy concepts");
    case ConceptWindow::Heat: return CaptionByLanguage("Begrepp Energi för uppvärmning", "Concepts of energy for heating");
    default: return ConceptLt(5281);
  }
}

std::string ConceptHeader(ConceptWindow window) {
  switch (window) {
    case ConceptWindow::Energy: return CaptionByLanguage("     Byggnadens energianvändning", "     The building's energy use");
    case ConceptWindow::Heat: return CaptionByLanguage("     Byggnadens värme-användning", "     The building's use of heat");
    default: return ConceptLt(5281);
  }
}

int ConceptWidth(ConceptWindow window) { return IsElectricalConcept(window) ? 9510 : 9675; }
int ConceptHeight(ConceptWindow window) { return IsElectricalConcept(window) ? 7305 : 7455; }
int ConceptPanelWidth(ConceptWindow window) { return IsElectricalConcept(window) ? 10575 : 9255; }
int ConceptPanelHeight(ConceptWindow window) { return IsElectricalConcept(window) ? 8655 : 7095; }

// Tops are given from the diagram's upper edge and shifted to window coordinates, so top + 120 is
// 600 in the window. Index 0 sits at 0 and, being 480 high, ends exactly where the diagram starts.
// Index 4 is left out because it belongs to the panel.
std::vector<ConceptAskMe> ConceptAskMes(ConceptWindow window) {
  const int top = kConceptDiagramTop;
  switch (window) {
    case ConceptWindow::Energy:
      return {{0, 9000, 0},          {1, 1680, top + 120},  {2, 4080, top + 4680}, {3, 6000, top + 3000},
              {5, 8880, top + 480},  {6, 1680, top + 3600}, {7, 1680, top + 4560}, {8, 8880, top + 4560},
              {9, 8880, top + 3600}};
    case ConceptWindow::Heat:
      return {{0, 9000, 0}, {1, 1680, top + 120}, {2, 4080, top + 4680}, {3, 6000, top + 3000}, {5, 8880, top + 480}};
    default:
      return {{0, 8880, 0},          {1, 1920, top + 480},  {2, 4200, top + 360},  {3, 8640, top + 720},
              {6, 8640, top + 2880}, {7, 1920, top + 4080}, {8, 8640, top + 3720}, {9, 1920, top + 2880}};
  }
}

void RegisterConceptTexts() {
  for (const ConceptText& t : ConceptTexts()) SetDefaultText(t.n, t.swedish, "False");
  SetDefaultText(5281, "     Byggnadens energi-användning", "False");
}

void DrawConceptDiagram(ConceptWindow window, Canvas& canvas) {
  canvas.Cls();
  canvas.Scale();
  if (IsElectricalConcept(window))
    DrawElectricalDiagram(canvas);
  else
    DrawHeatDiagram(canvas, window == ConceptWindow::Energy);
}

// The first two windows have one text label, filled directly; the electrical window has four
// numbered pairs of heading and text. Some headings are read back from the label Header, so that
// label must have its caption before the first click.
void ConceptAskMe_Click(ConceptWindow window, FormAccess& form, Integer i) {
  form.SetVisible("Explain", true);
  if (!IsElectricalConcept(window)) {
    std::string header;
    std::string text;
    if (i == 0) {
      header = text = form.Caption("Header");
    } else if (i == 2) {
      header = text = "Värmeproducerande Enheter";
    } else {
      header = "Fel i start av förklaringstext!";
      text = "Förklaring nr " + CStr(i) + " är förnävarande ej inlagd. Se manual för mer hjälp.";
    }
    form.SetCaption("ExplainHeader", header);
    form.SetCaption("ExplainText", text);
    return;
  }
  // A case fills only the labels it needs, so all four pairs are emptied first; otherwise texts 2
  // to 4 of explanation 1 would remain under a shorter one opened later.
  for (int k = 1; k <= 4; ++k) {
    form.SetCaption(ControlId("ExplainText", k), "");
    form.SetCaption(ControlId("ExplainTextH", k), "");
  }
  form.SetCaption("ExplainHeader", form.Caption("Header"));
  const ControlId first("ExplainText", 1);
  switch (i) {
    case 0: form.SetCaption(first, ConceptLt(kConceptBoundaryText)); break;
    case 1:
      form.SetCaption(first, ConceptLt(kConceptBoughtText));
      // Pairs 2, 3 and 4 get the numbers 5264 and 5265, 5266 and 5267, 5268 and 5269. Heading 1
      // stays empty, as the first text is an introduction to the three.
      for (int k = 0; k < 3; ++k) {
        form.SetCaption(ControlId("ExplainTextH", k + 2), ConceptLt(static_cast<Integer>(5264 + 2 * k)));
        form.SetCaption(ControlId("ExplainText", k + 2), ConceptLt(static_cast<Integer>(5265 + 2 * k)));
      }
      break;
    case 2: form.SetCaption(first, ConceptLt(5270)); break;
    case 3: form.SetCaption(first, ConceptLt(5271) + "\r\n\r\n" + ConceptLt(5272) + "\r\n\r\n" + ConceptLt(5273)); break;
    case 6: form.SetCaption(first, ConceptLt(5274)); break;
    case 7: form.SetCaption(first, ConceptLt(5275)); break;
    case 8: form.SetCaption(first, ConceptLt(5276)); break;
    case 9: form.SetCaption(first, ConceptLt(5277)); break;
    // Indexes without an explanation of their own, 4 and 5 among them, also replace the heading
    // that was set before the switch.
    default:
      form.SetCaption("ExplainHeader", ConceptLt(5278));
      form.SetCaption(first, ConceptLt(5279) + CStr(i) + ConceptLt(5280));
      break;
  }
}

// Only hides the panel; its texts stay until the next click overwrites them.
void ConceptExplaincancel_Click(FormAccess& form) { form.SetVisible("Explain", false); }

}  // namespace qn7
