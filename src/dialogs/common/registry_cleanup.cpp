#include "dialogs/common/registry_cleanup.h"

#include <string>

#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/installed_versions.h"

namespace qn7 {

namespace {
constexpr Long kOlderReleasesYear = 2003;
}  // namespace

Long CleanRegRowYear(const QN7_Enviroment& environment, Integer row) {
  return row == 0 ? kOlderReleasesYear : environment.YearText(row);
}

Integer TakeOverRow(Integer removed, const std::array<bool, kCleanRegRows>& buttonShown) {
  Integer chosen = -1;
  for (Integer row = 1; row < kCleanRegRows; ++row)
    if (row != removed && buttonShown[static_cast<std::size_t>(row)]) chosen = row;
  return chosen;
}

void CleanReg_Form_Load(FormAccess& form, QN7_Enviroment& environment) {
  CleanReg_ShowInstalledVersions(form, environment);
  form.SetText("Std_icon", environment.Standard_Icon());
}

void CleanReg_ShowInstalledVersions(FormAccess& form, QN7_Enviroment& environment) {
  environment.CheckIfAllVesionExist();
  for (Integer row = 0; row < kCleanRegRows; ++row) {
    const bool installed = environment.ProgramVersionExist(CleanRegRowYear(environment, row));
    form.SetValue({"Versiondata", row}, installed ? 1 : 0);
    form.SetVisible({"TakeAway", row}, installed);
  }
}

void CleanReg_takeaway_Click(FormAccess& form, QN7_Enviroment& environment, Integer Index) {
  const std::string year = std::to_string(environment.YearText(Index));
  if (MsgBox("Vill du ta bort all information om qn7 version " + year + " ?", vbYesNo, "TA BORT!") != vbYes) return;
  std::array<bool, kCleanRegRows> shown{};
  for (Integer row = 0; row < kCleanRegRows; ++row) shown[static_cast<std::size_t>(row)] = form.Visible({"TakeAway", row});
  if (environment.ProgramVersionDelete(Index, TakeOverRow(Index, shown))) {
    MsgBox("All information om qn7 version " + year + " har tagits bort!", vbOKOnly, "Lyckades!");
  } else {
    MsgBox("Det gick inte att ta bort all information om qn7 version " + year + "!", vbOKOnly, "Misslyckades!");
  }
  CleanReg_ShowInstalledVersions(form, environment);
}

void CleanReg_SetNewValue_Click(FormAccess& form, QN7_Enviroment& environment) {
  environment.SetStandard_Icon(form.Text("Std_icon"));
}

}  // namespace qn7
