#include "dialogs/common/chooser_windows.h"

#include "settings/form_translation.h"

namespace qn7 {

SelectNumOrGraphTexts SelectNumOrGraph_Form_Load(Long graphicInput) {
  static constexpr const char* kConvertNotice =
      "OBS! Du kan göra om den ritade byggnadskroppen i grafiskt läge till en kub i numeriskt läge. Du kan inte "
      "gå tillbaka till ritningen efter denna konvertering. Om du går från numeriskt läge till grafiskt får du "
      "bara en kub i den grafiska indatan.";
  SetDefaultText(5252, kConvertNotice, "False");
  SetDefaultText(5253, "Ändra till numeriskt läge", "False");
  SetDefaultText(5254, "Fortsätt använda grafiskt läge", "False");
  SetDefaultText(5255, kConvertNotice, "False");
  SetDefaultText(5256, "Ändra till grafiskt läge", "False");
  SetDefaultText(5257, "Fortsätt använda numeriskt läge", "False");
  if (graphicInput == 1) return {5252, 5253, 5254};
  return {5255, 5256, 5257};
}

}  // namespace qn7
