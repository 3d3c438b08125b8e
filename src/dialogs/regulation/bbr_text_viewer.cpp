#include "dialogs/regulation/bbr_text_viewer.h"

#include <array>

#include "runtime/runtime_error.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"

namespace qn7 {

namespace {

constexpr std::array<const char*, kBbrPassages> kViewerTitles = {
    "Specifik energianvändning för lokaler",
    "Specifik energianvändning för bostäder",
    "Specifik fläkteffekt",
    "Beäkning av genomsnittligt värmegenomgångskoefficient",
    "Krav på värmegenomgångskoefficienter",
};

constexpr std::array<double, kBbrPassages> kViewerPageHeights = {6945, 6525, 7200, 11610, 8025};

constexpr std::array<const char*, kBbrPassages> kViewerTexts = {
    "Specifik energianvändning för lokaler\n\n"
    "Lokaler ska utformas så att byggnadens specifika energianvändning (kWh per m² Atemp och år) "
    "inte överstiger det värde som gäller för klimatzonen. Till energianvändningen räknas energi "
    "för uppvärmning, komfortkyla, tappvarmvatten och fastighetsel, men inte verksamhetsenergi.\n\n"
    "Där uteluftsflödet av hygieniska skäl är större än 0,35 l/s per m² får kravet ökas med ett "
    "tillägg per l/s och m² av det överskjutande flödet, för den tid flödet är förhöjt.\n\n"
    "Energianvändningen ska kunna följas upp genom mätning under byggnadens drift.",
    "Specifik energianvändning för bostäder\n\n"
    "Bostäder ska utformas så att byggnadens specifika energianvändning (kWh per m² Atemp och år) "
    "inte överstiger det värde som gäller för klimatzonen. Till energianvändningen räknas energi "
    "för uppvärmning, komfortkyla, tappvarmvatten och fastighetsel, men inte hushållsenergi.\n\n"
    "Byggnadens klimatskärm ska ha ett genomsnittligt värmegenomgångstal som inte överstiger det "
    "värde som gäller för bostäder.\n\n"
    "Energianvändningen ska kunna följas upp genom mätning under byggnadens drift.",
    "Specifik fläkteffekt\n\n"
    "Ventilationssystem ska utformas så att den specifika fläkteffekten (SFP), den sammanlagda "
    "eleffekten för fläktarna i kW dividerad med det största av till- och frånluftsflödet i m³/s, "
    "blir låg vid dimensionerande luftflöde.\n\n"
    "Gränsvärdena skiljer sig mellan system med till- och frånluft, med eller utan "
    "värmeåtervinning, och system med enbart frånluft.\n\n"
    "Vid andra luftflöden än det dimensionerande bör effekten inte öka mer än vad flödet motiverar.",
    "Beräkning av genomsnittligt värmegenomgångskoefficient\n\n"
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
    "Krav på värmegenomgångskoefficienter\n\n"
    "Om byggnaden inte omfattas av kraven på specifik energianvändning, till exempel när den "
    "värms med låg temperatur, bör byggnadsdelarna var för sig ha värmegenomgångskoefficienter "
    "som inte överstiger de värden som anges för tak, väggar, golv mot mark eller uteluft, samt "
    "för fönster och dörrar.\n\n"
    "Byggnadens genomsnittliga värmegenomgångskoefficient Um beräknas som i föregående avsnitt "
    "och bör inte överstiga det värde som anges för byggnadens kategori.",
};

void ViewerCheck(int passage) {
  if (passage < 0 || passage >= kBbrPassages) Raise(Err::SubscriptOutOfRange);
}

ControlId ViewerPage(int i) { return ControlId("TextImage", i); }

}  // namespace

double BbrPageHeight(int passage) {
  ViewerCheck(passage);
  return kViewerPageHeights[static_cast<std::size_t>(passage)];
}

std::string BbrPassageTitle(int passage) {
  ViewerCheck(passage);
  return kViewerTitles[static_cast<std::size_t>(passage)];
}

std::string BbrPassageText(int passage) {
  ViewerCheck(passage);
  return kViewerTexts[static_cast<std::size_t>(passage)];
}

void BBR_Viewer::Form_Load(FormAccess& form) {
  form.Clear("SelText");
  for (int i = 0; i < kBbrPassages; ++i) form.AddItem("SelText", BbrPassageTitle(i));
  form.SetListIndex("SelText", 0);
  SelText_Click(form);
}

void BBR_Viewer::SelText_Click(FormAccess& form) {
  const int chosen = form.ListIndex("SelText");
  if (chosen < 0 || chosen >= kBbrPassages) return;
  FormLayout& layout = LayoutOf(form);
  for (int i = 0; i < kBbrPassages; ++i) form.SetVisible(ViewerPage(i), false);
  current_ = static_cast<Integer>(chosen);
  const double top = layout.Height("Head");
  layout.SetTop(ViewerPage(chosen), top);
  form.SetVisible(ViewerPage(chosen), true);
  const Single bottom = static_cast<Single>(top + layout.Height(ViewerPage(chosen)));
  const double inner = layout.ScaleHeight();
  if (bottom > inner) {
    form.SetVisible("ScrollPic", true);
    overflow_ = static_cast<Single>(bottom - inner);
  } else {
    form.SetVisible("ScrollPic", false);
  }
}

void BBR_Viewer::ScrollPic_Change(FormAccess& form) {
  FormLayout& layout = LayoutOf(form);
  const Single head = static_cast<Single>(layout.Height("Head"));
  const Single value = static_cast<Single>(form.Value("ScrollPic"));
  layout.SetTop(ViewerPage(current_), head - value * overflow_ / 10.0f - 2.0f);
}

}  // namespace qn7
