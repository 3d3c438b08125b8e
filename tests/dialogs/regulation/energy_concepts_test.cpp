// The energy concept windows: which explanation each question mark opens, the emptying between
// clicks in the system-boundary window, and what each diagram draws.
#include "dialogs/regulation/energy_concepts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/main_window_rules.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/shipped_text_numbers.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/main_menu_tree.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Fixture for three windows that share their functions but not their layout. Form builds the
// controls a window needs for its explanations, and Texts draws a diagram on a recording canvas
// and returns what was written on it.
class EnergyConceptsTest : public test::StateTest {
 protected:
  // A language table without the window's texts: the built-in ones take their places.
  void SetUp() override {
    StateTest::SetUp();
    // These numbers are filled with "<number>" texts, which RegisterConceptTexts treats as absent
    // and replaces. Any other text in the table is kept.
    for (Integer n : {4346, 4347, 4348}) Placeholder(n);
    for (Integer n = 5262; n <= 5297; ++n) Placeholder(n);
  }
  static void Placeholder(Integer n) { popt().Language().SetStrings(n, "<" + std::to_string(n) + ">"); }
  // The panel starts hidden, so a test can see that a click opens it. The system-boundary window
  // has four paragraphs, each with a heading, as control arrays counted from 1; the other two
  // windows have a single text label without an index.
  MapFormAccess Form(ConceptWindow window) {
    MapFormAccess form(ConceptFormName(window));
    form.Add("Header", "Label").caption = ConceptHeader(window);
    form.Add("Explain", "PictureBox").visible = false;
    form.Add("ExplainHeader", "Label");
    if (window == ConceptWindow::Electrical) {
      for (int k = 1; k <= 4; ++k) {
        form.Add("ExplainText", "Label", k);
        form.Add("ExplainTextH", "Label", k);
      }
    } else {
      form.Add("ExplainText", "Label");
    }
    return form;
  }
  // Returns the texts in the order they were drawn and drops every other canvas operation. The
  // canvas records the operations, so no window has to be open.
  static std::vector<std::string> Texts(ConceptWindow window) {
    RecordingCanvas canvas(9675, 6375);
    DrawConceptDiagram(window, canvas);
    std::vector<std::string> texts;
    for (const CanvasOp& op : canvas.Ops())
      if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(t->text);
    return texts;
  }
  // Compares whole texts, so "El" is not found merely because "Elpanna" was drawn.
  static bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};

TEST_F(EnergyConceptsTest, TheEnergyAndHeatWindowsExplainTheirTitleAndTheUnits) {
  for (const ConceptWindow window : {ConceptWindow::Energy, ConceptWindow::Heat}) {
    MapFormAccess form = Form(window);
    // Question mark 0 explains the window's own title, which is why header and text are the same
    // here.
    ConceptAskMe_Click(window, form, 0);
    EXPECT_TRUE(form.Visible("Explain"));
    EXPECT_EQ(form.Caption("ExplainHeader"), ConceptHeader(window));
    EXPECT_EQ(form.Caption("ExplainText"), ConceptHeader(window));
    ConceptAskMe_Click(window, form, 2);
    EXPECT_EQ(form.Caption("ExplainText"), "Värmeproducerande Enheter");
    // The panel's own question mark has no explanation in these windows. The click then shows an
    // error header and a sentence that names the number, here 4, and the panel stays usable until
    // it is closed.
    ConceptAskMe_Click(window, form, kConceptPanelAskMe);
    EXPECT_EQ(form.Caption("ExplainHeader"), "Fel i start av förklaringstext!");
    EXPECT_EQ(form.Caption("ExplainText"), "Förklaring nr 4 är förnävarande ej inlagd. Se manual för mer hjälp.");
    ConceptExplaincancel_Click(form);
    EXPECT_FALSE(form.Visible("Explain"));
  }
  EXPECT_EQ(ConceptHeader(ConceptWindow::Energy), "     Byggnadens energianvändning");
  EXPECT_EQ(ConceptCaption(ConceptWindow::Heat), "Begrepp Energi för uppvärmning");
}

TEST_F(EnergyConceptsTest, TheSystemBoundaryWindowFillsAndEmptiesItsParagraphs) {
  // The paragraphs are read from the language table, so the built-in texts have to be registered
  // before the first click; otherwise the placeholders would be shown.
  RegisterConceptTexts();
  MapFormAccess form = Form(ConceptWindow::Electrical);
  ConceptAskMe_Click(ConceptWindow::Electrical, form, 1);
  EXPECT_EQ(form.Caption("ExplainHeader"), ConceptHeader(ConceptWindow::Electrical));
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(form.Caption(ControlId("ExplainText", k)).empty()) << k;
  // The first paragraph stands directly under the panel's header and has no heading of its own;
  // paragraphs 2 to 4 have one each.
  EXPECT_TRUE(form.Caption(ControlId("ExplainTextH", 1)).empty());
  for (int k = 2; k <= 4; ++k) EXPECT_FALSE(form.Caption(ControlId("ExplainTextH", k)).empty()) << k;
  // The next click empties what the last one left.
  ConceptAskMe_Click(ConceptWindow::Electrical, form, 3);
  // Explanation 3 puts its whole text in the first label, with four carriage returns for the
  // breaks. The other labels were filled by question mark 1, so they are empty now because the
  // click cleared them.
  const std::string three = form.Caption(ControlId("ExplainText", 1));
  EXPECT_EQ(std::count(three.begin(), three.end(), '\r'), 4);
  for (int k = 2; k <= 4; ++k) {
    EXPECT_TRUE(form.Caption(ControlId("ExplainText", k)).empty()) << k;
    EXPECT_TRUE(form.Caption(ControlId("ExplainTextH", k)).empty()) << k;
  }
  // Number 5 has no explanation in this window. The message goes to the first paragraph, the one
  // label that each explanation tried here fills.
  ConceptAskMe_Click(ConceptWindow::Electrical, form, 5);
  EXPECT_EQ(form.Caption("ExplainHeader"), "Fel i start av förklaringstext!");
  EXPECT_EQ(form.Caption(ControlId("ExplainText", 1)),
            "Förklaring nr 5 är förnävarande ej inlagd. Se manual för mer hjälp.");
}

TEST_F(EnergyConceptsTest, ALanguageTextOfTheTableWinsOverTheBuiltInOne) {
  // The table's text is set before the registration, since the point is that registering leaves it
  // alone. Its neighbour 5283 still holds a placeholder and gets the built-in text.
  popt().Language().SetStrings(5282, "System boundary 1");
  RegisterConceptTexts();
  EXPECT_EQ(popt().Language().Strings(5282), "System boundary 1");
  EXPECT_EQ(popt().Language().Strings(5283), "Systemgräns 2");
}

TEST_F(EnergyConceptsTest, EachDiagramDrawsItsOwnElements) {
  RegisterConceptTexts();
  const std::vector<std::string> energy = Texts(ConceptWindow::Energy);
  const std::vector<std::string> heat = Texts(ConceptWindow::Heat);
  const std::vector<std::string> electrical = Texts(ConceptWindow::Electrical);
  // The heat diagram is a narrower view of the same building as the energy diagram: these texts
  // stand in both, while cooling and the electricity for lighting in the next list are in the
  // energy diagram alone.
  for (const char* text : {"Köpt \"bränsle\"", "17 kWh el", "12 m3 ved", "Solfångare", "Vedpanna", "49 kWh",
                           "Värmebehov", "Tappvarmvatten", "Värmeproducerande enheter"}) {
    EXPECT_TRUE(Has(energy, text)) << text;
    EXPECT_TRUE(Has(heat, text)) << text;
  }
  for (const char* text : {"El", "Fjärrkyla", "Kylbehov", "El for Belysning m.m."}) {
    EXPECT_TRUE(Has(energy, text)) << text;
    EXPECT_FALSE(Has(heat, text)) << text;
  }
  for (const char* text : {"Systemgräns 1", "Systemgräns 3", "Köpt energi", "Till kyla köpt energi", "Elpanna",
                           "Kylmaskin", "Värme- produktion", "El till belysning och apparater", "23 kWh"})
    EXPECT_TRUE(Has(electrical, text)) << text;
  // The question marks: 4 is the panel's own.
  for (const ConceptWindow window : {ConceptWindow::Energy, ConceptWindow::Heat, ConceptWindow::Electrical})
    for (const ConceptAskMe& a : ConceptAskMes(window)) EXPECT_NE(a.index, kConceptPanelAskMe);
  // The counts pin the number of question marks per window, so one added or dropped without a
  // change here fails the test.
  EXPECT_EQ(ConceptAskMes(ConceptWindow::Energy).size(), 9u);
  EXPECT_EQ(ConceptAskMes(ConceptWindow::Heat).size(), 5u);
  EXPECT_EQ(ConceptAskMes(ConceptWindow::Electrical).size(), 8u);
}

// The explanations keep their own numbers 5262 and 5263; the menu's "not available yet" tip and
// the view menu's caption have numbers of their own; 5298 is the progress window's, 5299 free.
class EnergyConceptTexts : public test::StateTest {};

TEST_F(EnergyConceptTexts, TheShippedFilesHoldTheExplanationsUnderTheirOwnNumbers) {
  // The two long explanations are compared by their opening words, so their later wording may
  // change freely. The three short texts have to match in full.
  struct Case {
    const char* file;
    const char* boundary;
    const char* bought;
    const char* progress;
    const char* notYet;
    const char* viewMenu;
  };
  const Case cases[] = {
      {"svenska", "Bilden nedan visar de systemgränser", "Inom denna gräns visas", "BERÄKNING PÅGÅR",
       "Inte tillgängligt ännu", "Resultatvisning"},
      {"english", "The picture below shows the system boundaries", "Within this boundary", "CALCULATION IN PROGRESS",
       "Not available yet", "Result view"},
  };
  for (const Case& c : cases) {
    // Each language starts from a clean state; otherwise a text absent from the second file could
    // still be found from the first. The reference to the language is taken after the reset.
    ResetAllState();
    Language& texts = popt().Language();
    // The folder is set in two places, on the language object and in the address settings, before
    // the file is loaded.
    texts.Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = texts.Detached.LanguageDir;
    std::string file = std::string(c.file) + ".cod";
    // A failed load ends the test here, since each text check below would otherwise fail for the
    // same reason.
    ASSERT_EQ(texts.SetLanguage(file), 2);
    EXPECT_TRUE(texts.Strings(kConceptBoundaryText).starts_with(c.boundary)) << c.file;
    EXPECT_TRUE(texts.Strings(kConceptBoughtText).starts_with(c.bought)) << c.file;
    EXPECT_EQ(texts.Strings(5298), c.progress);
    EXPECT_EQ(texts.Strings(kMenuNotAvailableText), c.notYet);
    const MainMenuItem* view = FindMainMenuItem("MNUViewMenu");
    ASSERT_NE(view, nullptr);
    // The menu item stores its caption as the digits of a text number, which is turned into an
    // integer and looked up. stoi throws if the caption is not a number.
    EXPECT_EQ(texts.Strings(static_cast<Integer>(std::stoi(std::string(view->caption)))), c.viewMenu);
    EXPECT_EQ(test::ShippedTextNumbers(file).count(5299), 0u) << c.file;
  }
  // The numbers are tied to the shipped language files, so changing a constant without moving its
  // text in the files fails here.
  EXPECT_EQ(kConceptBoundaryText, 5262);
  EXPECT_EQ(kConceptBoughtText, 5263);
}

}  // namespace
}  // namespace qn7
