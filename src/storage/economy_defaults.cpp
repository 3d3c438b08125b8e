/*
 * Gives both economy records of a project the same starting values and handles their default
 * comment as a placeholder. A comment that equals one of the known default texts is shown in the
 * current language, and the stored text is replaced only when the user has changed what was shown.
 */
#include "storage/economy_defaults.h"

#include "model/input/bv_input.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {
// The comment of a new project and the one older files are read with.
constexpr Integer kNewProjectCommentText = 723;
constexpr Integer kOlderFileCommentText = 1275;
// Both texts in the two languages the program ships.
constexpr const char* kShippedDefaultComments[] = {"Kalkyl", "Calculation"};
}  // namespace

// Sets the fields of both records one by one; the shared ones, such as interest, period and locks,
// must stay equal.
void SetEconomyDefaults(BvInput& bv, const std::string& comment) {
  KalkylInstRecord& k = bv.KalkylInst;
  for (int i = 0; i <= 2; ++i) k.EnergyCost.at(i) = 0.5f;
  for (int i = 0; i <= 3; ++i) k.Energiprisökning.at(i) = 0.0f;
  k.kostnadt = 0.0f, k.InvestCost = 0.0f, k.Kalkylränta = 5.0f, k.Kalkylperiod = 5.0f;
  k.prisfix = k.Ökningsfix = k.rentfix = k.periodfix = 0;
  k.Text = comment;
  RefKalkylRecord& r = bv.RefKalkyl;
  r.värmemängd = r.elmängd = r.kylmängd = 0.0f;
  r.Cool = 0;
  for (int i = 0; i <= 2; ++i) r.pris.at(i) = 0.5f;
  for (int i = 0; i <= 3; ++i) r.ökning.at(i) = 0.0f, r.Kost.at(i) = 0.0f;
  r.Period = 5.0f, r.Ränta = 5.0f;
  r.prisfix = r.Ökningsfix = r.rentfix = r.periodfix = 0;
  r.Text = comment;
}

bool IsDefaultEconomyComment(const std::string& comment) {
  const Language& texts = popt().Language();
  if (comment == texts.Strings(kNewProjectCommentText) || comment == texts.Strings(kOlderFileCommentText)) return true;
  // Catches a default written under the other language, which the current language's texts would
  // not match.
  for (const char* shipped : kShippedDefaultComments)
    if (comment == shipped) return true;
  return false;
}

std::string ShownEconomyComment(const std::string& stored) {
  return IsDefaultEconomyComment(stored) ? popt().Language().Strings(kNewProjectCommentText) : stored;
}

// Stored "Kalkyl" may be shown as "Calculation"; if the box comes back with "Calculation",
// "Kalkyl" is kept, while "Plan A" would be stored as typed.
std::string StoredEconomyComment(const std::string& shown, const std::string& stored) {
  return shown == ShownEconomyComment(stored) ? stored : shown;
}

}  // namespace qn7
