/*
 * Empties identification fields that Bl_beskriv marks with 0, walking positions 0 to 10 of
 * Bs_beskriv. One entry point does so whatever the text, the other only where the text equals a
 * label known for that position.
 */
#include "storage/identity_labels.h"

#include <string>

#include "runtime/types.h"
#include "model/input/bl_input.h"
#include "model/input/bs_input.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Language texts of the labels 0..6, and the fixed labels 7..10.
constexpr Integer kLabelTexts[] = {832, 833, 2476, 835, 836, 983, 2475};
constexpr const char* kFixedLabels[] = {"ID1", "ID2", "ID3", "ID4"};
// The labels 0..6 as the shipped buildings were saved with them.
constexpr const char* kSwedishLabels[] = {"Projekt", "Fastighetsbeteckning", "Adress", "Ort",
                                          "Beställare", "Handläggare", "Datum"};

bool IsLabelOf(Integer position, const std::string& text) {
  if (text.empty()) return false;
  // Positions 7 to 10 have one fixed label each, so position 8 compares with "ID2". Returning here
  // also keeps the seven-entry arrays below from being indexed past 6.
  if (position >= 7) return text == kFixedLabels[position - 7];
  return text == popt().Language().Strings(kLabelTexts[position]) || text == kSwedishLabels[position] ||
         text == popt().BlanketOriginal(position);
}

}  // namespace

void SetDefaultIdentityLabels() {
  const BlInput& bl = Bl();
  BsInput& bs = Bs();
  for (Integer k = 0; k <= 10; ++k)
    if (bl.Bl_beskriv.at(k) == 0) bs.Bs_beskriv.at(k).clear();
}

void ClearLabelsReadAsTexts() {
  const BlInput& bl = Bl();
  BsInput& bs = Bs();
  for (Integer k = 0; k <= 10; ++k)
    if (bl.Bl_beskriv.at(k) == 0 && IsLabelOf(k, bs.Bs_beskriv.at(k))) bs.Bs_beskriv.at(k).clear();
}

}  // namespace qn7
