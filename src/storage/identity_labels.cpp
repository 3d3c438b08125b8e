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

// Language texts of labels 0..6.
constexpr Integer kLabelTexts[] = {832, 833, 2476, 835, 836, 983, 2475};
constexpr const char* kFixedLabels[] = {"ID1", "ID2", "ID3", "ID4"};

std::string DefaultLabel(Integer position) {
  if (position < 7) return popt().Language().Strings(kLabelTexts[position]);
  return kFixedLabels[position - 7];
}

}  // namespace

void SetDefaultIdentityLabels() {
  const BlInput& bl = Bl();
  BsInput& bs = Bs();
  for (Integer k = 0; k <= 10; ++k)
    if (bl.Bl_beskriv.at(k) == 0) bs.Bs_beskriv.at(k) = DefaultLabel(k);
}

}  // namespace qn7
