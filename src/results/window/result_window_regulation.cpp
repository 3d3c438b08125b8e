#include "results/window/result_window_regulation.h"

#include <optional>
#include <string>

#include "common/app_state.h"
#include "model/regulation/bbr_class.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_version_data.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "regulation/verdict_basis.h"
#include "runtime/format.h"
#include "results/window/result_window_state.h"
#include "results/window/result_window_vars.h"
#include "settings/form_translation.h"

namespace qn7::res {

namespace {

constexpr Integer kFirstPrimaryEnergyVersion = 24;

// Heat the production did not deliver counts in the figures as bought direct electricity; the
// frame says so, and how much, whenever there was any.
void ShowBackupHeat(FormAccess& res) {
  if (!res.HasControl("BBR_BackupHeat")) return;
  const Primärenergi* supply = MyPrimEnergy();
  const Single area = Bv().Bv_Totalyta;
  const bool shown = supply != nullptr && !supply->OkCalc && supply->UncoveredHeat() > 0.0f && area > 0.0f;
  res.SetVisible("BBR_BackupHeat", shown);
  if (!shown) return;
  const std::string amount = Format(supply->UncoveredHeat() / area, "0.0");
  res.SetCaption("BBR_BackupHeat", CaptionByLanguage("Ej levererad värme " + amount + " kWh/m² täcks av direktverkande el",
                                                     "Undelivered heat " + amount + " kWh/m² is bought as direct electricity"));
}

// Clears the idle flag for the update and sets it again once the update has ended well; a failed
// update leaves it clear, so the option labels wait for the next complete one.
void RunUpdate(FormAccess& res) {
  AppState& app = appState();
  app.Bl_BBRIdle = false;
  BBR_Class& check = RegulationCheck();
  check.Calc();
  BBRVersionData* version = check.VERSIONSDATA();
  if (const std::optional<std::string> why = version != nullptr ? NoVerdictReason(check) : std::nullopt) {
    ShowNoVerdict(res, *why);
  } else if (version != nullptr) {
    version->FillForm(res);
  } else {
    // No version object yet: no values and no verdict.
    for (int i = 0; i <= 2; ++i) {
      res.SetCaption(ControlId("BBR_Simulated", i), "-");
      res.SetCaption(ControlId("BBR_Demand", i), "-");
    }
  }
  // The English headings are ours: the design leaves them empty.
  if (check.Version < kFirstPrimaryEnergyVersion) {
    res.SetCaption("BBR_Head", CaptionByLanguage("Specifik energianvändning", "Specific energy use"));
  } else {
    res.SetCaption("BBR_Head", CaptionByLanguage("Primärenergital", "Primary energy number"));
  }
  ShowBackupHeat(res);
  if (FormAccess* main = Forms().Find("Grunden"); main != nullptr && main->HasControl("MNUSpecEnergy"))
    main->SetCaption("MNUSpecEnergy", res.Caption("BBR_Head"));
  check.PutToLegacy();
  app.Bl_BBRIdle = true;
}

void ExplainRow(FormAccess& res, Integer index, bool actual) {
  BBRVersionData* version = RegulationCheck().VERSIONSDATA();
  if (version == nullptr) {
    MsgBox("BBR version ej satt!");
    return;
  }
  // A figure without a verdict explains nothing but why.
  if (const std::optional<std::string> why = NoVerdictReason(RegulationCheck())) {
    ShowNoVerdict(res, *why);
    return;
  }
  if (actual) {
    version->MoveInForm_Actual(res, index);
  } else {
    version->MoveInForm_Demand(res, index);
  }
}

}  // namespace

void BBR_Calc(FormAccess& res) { RunUpdate(res); }

void SETBBR(FormAccess& res) {
  appState().Bl_BBRIdle = false;
  BBR_Calc(res);
  appState().Bl_BBRIdle = true;
}

void BBR_OptionLabel_Click(FormAccess& res) {
  if (appState().Bl_BBRIdle) BBR_Calc(res);
}

void BBR_Simulated_MouseMove(FormAccess& res, Integer Index) { ExplainRow(res, Index, true); }
void BBR_Demand_MouseMove(FormAccess& res, Integer Index) { ExplainRow(res, Index, false); }
void BBR_Frame_MouseMove(FormAccess& res) { res.SetVisible("BBRShowHelp", false); }

void TimerToViewBBR_Timer(FormAccess& res) {
  res.SetEnabled("TimerToViewBBR", false);
  ResVars().ShowBBRFrame = true;
  res.SetVisible("BBR_Frame", true);
}

}  // namespace qn7::res
