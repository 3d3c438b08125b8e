/*
 * Shows one of five regulation passages at a time as a page control under a header, and slides
 * that page when it is taller than the room below. A single passage number, 0 to 4, ties the list
 * entry, title, text, page height and TextImage control together. Loading fills the list and
 * selects passage 0; choosing an entry places its page and stores how far it reaches past the
 * window's lower edge. The scroll handler works from that stored page and overflow, so a choice
 * has to be handled before scrolling. Titles and texts are looked up in the language in use at
 * each call.
 */
#include "dialogs/regulation/bbr_text_viewer.h"

#include <array>

#include "runtime/runtime_error.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace {

// Holds pointers to string literals, which live as long as the program, so the tables own nothing
// and can be compile-time constants.
struct ViewerText {
  const char* swedish;
  const char* english;
};

// The position in the table is the passage number, so a reordering here must be repeated in the
// heights, the texts and the TextImage controls. An extra entry fails to compile, but a missing
// one compiles and leaves null pointers, from which no std::string can be built.
constexpr std::array<ViewerText, kBbrPassages> kViewerTitles = {{
    {"Specifik energianvändning för lokaler", "Specific energy use for premises"},
    {"Specifik energianvändning för bostäder", "Specific energy use for dwellings"},
    {"Specifik fläkteffekt", "Specific fan power"},
    {"Beräkning av genomsnittlig värmegenomgångskoefficient", "Calculation of the mean thermal transmittance"},
    {"Krav på värmegenomgångskoefficienter", "Requirements on thermal transmittances"},
}};

// In twips. At the design sizes the window's inside is 11790 and the header 3135, which leaves
// 8655 for a page: passage 3 with 11610 needs scrolling, while passage 4 with 8025 still fits.
constexpr std::array<double, kBbrPassages> kViewerPageHeights = {6945, 6525, 7200, 11610, 8025};

// Each page in Swedish, then in English.
constexpr std::array<ViewerText, kBbrPassages> kViewerTexts = {{
    {"Specifik energianvändning för lokaler\n\n"
    "Lokaler ska utformas så att byggnadens specifika energianvändning (kWh per m² Atemp och år) "
    "inte överstiger det värde som gäller för klimatzonen. Till energianvändningen räknas energi "
    "för uppvärmning, komfortkyla, tappvarmvatten och fastighetsel, men inte verksamhetsenergi.\n\n"
    "Där uteluftsflödet av hygieniska skäl är större än 0,35 l/s per m² får kravet ökas med ett "
    "tillägg per l/s och m² av det överskjutande flödet, för den tid flödet är förhöjt.\n\n"
    "Energianvändningen ska kunna följas upp genom mätning under byggnadens drift.",
     "Specific energy use for premises\n\n"
     "Premises shall be designed so that the building's specific energy use (kWh per m² Atemp a year) does "
     "not exceed the value that applies to the climate zone. The energy use includes the energy for heating, "
     "comfort cooling, domestic hot water and the property electricity, but not the energy of the activities "
     "in the premises.\n\n"
     "Where the outdoor air flow is greater than 0.35 l/s per m² for hygienic reasons, the requirement may be "
     "raised by an addition per l/s and m² of the excess flow, for the time the flow is raised.\n\n"
     "It shall be possible to follow up the energy use by measurement while the building is in use."},
    {"Specifik energianvändning för bostäder\n\n"
    "Bostäder ska utformas så att byggnadens specifika energianvändning (kWh per m² Atemp och år) "
    "inte överstiger det värde som gäller för klimatzonen. Till energianvändningen räknas energi "
    "för uppvärmning, komfortkyla, tappvarmvatten och fastighetsel, men inte hushållsenergi.\n\n"
    "Byggnadens klimatskärm ska ha ett genomsnittligt värmegenomgångstal som inte överstiger det "
    "värde som gäller för bostäder.\n\n"
    "Energianvändningen ska kunna följas upp genom mätning under byggnadens drift.",
     "Specific energy use for dwellings\n\n"
     "Dwellings shall be designed so that the building's specific energy use (kWh per m² Atemp a year) does "
     "not exceed the value that applies to the climate zone. The energy use includes the energy for heating, "
     "comfort cooling, domestic hot water and the property electricity, but not the household energy.\n\n"
     "The building envelope shall have a mean thermal transmittance that does not exceed the value that "
     "applies to dwellings.\n\n"
     "It shall be possible to follow up the energy use by measurement while the building is in use."},
    {"Specifik fläkteffekt\n\n"
    "Ventilationssystem ska utformas så att den specifika fläkteffekten (SFP), den sammanlagda "
    "eleffekten för fläktarna i kW dividerad med det största av till- och frånluftsflödet i m³/s, "
    "blir låg vid dimensionerande luftflöde.\n\n"
    "Gränsvärdena skiljer sig mellan system med till- och frånluft, med eller utan "
    "värmeåtervinning, och system med enbart frånluft.\n\n"
    "Vid andra luftflöden än det dimensionerande bör effekten inte öka mer än vad flödet motiverar.",
     "Specific fan power\n\n"
     "Ventilation systems shall be designed so that the specific fan power (SFP), the total electric power of "
     "the fans in kW divided by the larger of the supply and the exhaust air flow in m³/s, is low at the "
     "design air flow.\n\n"
     "The limits differ between systems with supply and exhaust air, with or without heat recovery, and "
     "systems with exhaust air only.\n\n"
     "At air flows other than the design flow the power should not rise more than the flow justifies."},
    {"Beräkning av genomsnittlig värmegenomgångskoefficient\n\n"
    "Den genomsnittliga värmegenomgångskoefficienten Um (W/m²K) för byggnadsdelar som omsluter "
    "uppvärmda delar av byggnaden beräknas som\n\n"
    "  Um = ( Σ Ui·Ai + Σ ψk·lk + Σ χj ) / Aom\n\n"
    "där\n"
    "  Ui  är värmegenomgångskoefficienten för byggnadsdel i (W/m²K)\n"
    "  Ai  är arean för byggnadsdel i mot uppvärmd inneluft (m²)\n"
    "  ψk  är värmegenomgångskoefficienten för den linjära köldbryggan k (W/mK)\n"
    "  lk  är längden mot uppvärmd inneluft av den linjära köldbryggan k (m)\n"
    "  χj  är punktformiga köldbryggors värmegenomgångskoefficient (W/K)\n"
    "  Aom är sammanlagd area för omslutande byggnadsdelars ytor mot uppvärmd inneluft (m²).\n\n"
    "Ytor mot uppvärmd inneluft räknas med fönster, dörrar och andra öppningar. Mot mark räknas "
    "värmegenomgångskoefficienten för byggnadsdelen tillsammans med marken.\n\n"
    "Köldbryggor vid anslutningar mellan byggnadsdelar, vid fönster och dörrar, vid "
    "bjälklagskanter och genomföringar ska tas med.\n\n"
    "Beräkningen avser byggnadens klimatskärm som helhet; en enskild byggnadsdel kan ha ett högre "
    "värde om andra delar kompenserar för det.",
     "Calculation of the mean thermal transmittance\n\n"
     "The mean thermal transmittance Um (W/m²K) of the building parts that enclose heated parts of the "
     "building is calculated as\n\n"
     "  Um = ( Σ Ui·Ai + Σ ψk·lk + Σ χj ) / Aom\n\n"
     "where\n"
     "  Ui  is the thermal transmittance of building part i (W/m²K)\n"
     "  Ai  is the area of building part i facing heated indoor air (m²)\n"
     "  ψk  is the thermal transmittance of the linear thermal bridge k (W/mK)\n"
     "  lk  is the length facing heated indoor air of the linear thermal bridge k (m)\n"
     "  χj  is the thermal transmittance of the point thermal bridges (W/K)\n"
     "  Aom is the total area of the enclosing building parts' surfaces facing heated indoor air (m²).\n\n"
     "Surfaces facing heated indoor air are counted with windows, doors and other openings. Towards the "
     "ground the thermal transmittance of the building part is counted together with the ground.\n\n"
     "Thermal bridges at junctions between building parts, at windows and doors, at the edges of floor "
     "slabs and at penetrations shall be included.\n\n"
     "The calculation concerns the building envelope as a whole; a single building part may have a higher "
     "value where other parts make up for it."},
    {"Krav på värmegenomgångskoefficienter\n\n"
    "Om byggnaden inte omfattas av kraven på specifik energianvändning, till exempel när den "
    "värms med låg temperatur, bör byggnadsdelarna var för sig ha värmegenomgångskoefficienter "
    "som inte överstiger de värden som anges för tak, väggar, golv mot mark eller uteluft, samt "
    "för fönster och dörrar.\n\n"
    "Byggnadens genomsnittliga värmegenomgångskoefficient Um beräknas som i föregående avsnitt "
    "och bör inte överstiga det värde som anges för byggnadens kategori.",
     "Requirements on thermal transmittances\n\n"
     "Where the building is not covered by the requirements on specific energy use, for example when it is "
     "heated to a low temperature, the building parts should each have thermal transmittances that do not "
     "exceed the values given for roofs, walls, floors towards the ground or the outdoor air, and for windows "
     "and doors.\n\n"
     "The building's mean thermal transmittance Um is calculated as in the preceding passage and should not "
     "exceed the value given for the building's category."},
}};

// The language is asked for at each call and nothing is cached, so a text fetched after a language
// change comes in the new one. Titles already put in the list stay as they were until Form_Load
// fills it again.
const char* InLanguage(const ViewerText& text) { return IsEnglishLanguage() ? text.english : text.swedish; }

// Has to run before the number is cast to std::size_t: a negative number would become a huge
// index, and the array's operator[] is not required to check its range.
void ViewerCheck(int passage) {
  if (passage < 0 || passage >= kBbrPassages) Raise(Err::SubscriptOutOfRange);
}

// The pages form a control array whose element index equals the passage number, so a list index
// can be used directly.
ControlId ViewerPage(int i) { return ControlId("TextImage", i); }

}  // namespace

// Gives the design height from the table. SelText_Click does not read it but asks the layout for
// the height of the control itself.
double BbrPageHeight(int passage) {
  ViewerCheck(passage);
  return kViewerPageHeights[static_cast<std::size_t>(passage)];
}

std::string BbrPassageTitle(int passage) {
  ViewerCheck(passage);
  return InLanguage(kViewerTitles[static_cast<std::size_t>(passage)]);
}

// Returns a std::string built from the literal, so the caller owns its copy and may change it.
std::string BbrPassageText(int passage) {
  ViewerCheck(passage);
  return InLanguage(kViewerTexts[static_cast<std::size_t>(passage)]);
}

// Clears the list first, so that loading again does not append the five titles a second time.
void BBR_Viewer::Form_Load(FormAccess& form) {
  form.Clear("SelText");
  for (int i = 0; i < kBbrPassages; ++i) form.AddItem("SelText", BbrPassageTitle(i));
  form.SetListIndex("SelText", 0);
  // Called directly, so the first page appears whether or not setting the index reports a click.
  // Handling the same choice twice leads to the same state.
  SelText_Click(form);
}

void BBR_Viewer::SelText_Click(FormAccess& form) {
  const int chosen = form.ListIndex("SelText");
  // With nothing selected the index is negative; the page shown, current_ and overflow_ then stay
  // as they are.
  if (chosen < 0 || chosen >= kBbrPassages) return;
  FormLayout& layout = LayoutOf(form);
  // Hides all pages rather than just the previous one, so the result does not depend on which page
  // was visible before.
  for (int i = 0; i < kBbrPassages; ++i) form.SetVisible(ViewerPage(i), false);
  current_ = static_cast<Integer>(chosen);
  const double top = layout.Height("Head");
  // Puts the page back directly under the header, undoing any offset that scrolling left on it
  // earlier.
  layout.SetTop(ViewerPage(chosen), top);
  form.SetVisible(ViewerPage(chosen), true);
  const Single bottom = static_cast<Single>(top + layout.Height(ViewerPage(chosen)));
  const double inner = layout.ScaleHeight();
  // A page ending exactly at the window's lower edge counts as fitting and gets no scroll bar.
  if (bottom > inner) {
    form.SetVisible("ScrollPic", true);
    // The distance the page must travel for its end to come into view. At the design sizes passage
    // 3 ends at 3135 + 11610 = 14745, which is 14745 - 11790 = 2955 below the edge.
    overflow_ = static_cast<Single>(bottom - inner);
  } else {
    form.SetVisible("ScrollPic", false);
  }
}

// Computes the position from the header height and the bar's value, not from the page's present
// position, so repeated changes do not add up and any value can be reached directly.
void BBR_Viewer::ScrollPic_Change(FormAccess& form) {
  FormLayout& layout = LayoutOf(form);
  const Single head = static_cast<Single>(layout.Height("Head"));
  const Single value = static_cast<Single>(form.Value("ScrollPic"));
  // The value 0 to 10 is a tenth-part share of the overflow, and the page sits 2 twips higher than
  // that share alone gives. With a header of 3135 and an overflow of 2955, value 5 gives a top of
  // 1655.5 and value 10 gives 178; a page of 11610 then ends at 11788, just inside 11790.
  layout.SetTop(ViewerPage(current_), head - value * overflow_ / 10.0f - 2.0f);
}

}  // namespace qn7
