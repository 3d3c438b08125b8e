/*
 * Takes the program from a ready QApplication to its exit code. RunProgram enters the data folder,
 * starts the program core, installs the services, links and menu commands, and then calls RunStart
 * unless the check for a running copy reports that another copy came to the front. RunStart loads
 * the start form and enters the event loop if a window is left to serve. A ProgramEndRequest
 * thrown while installing or starting ends in one handler, so the closing step still runs. The
 * steps share no variables: windows are looked up through their Loaded() functions, and just the
 * command line text and the exit code are passed along.
 */
#include "gui/app/app_main.h"

#include <QApplication>
#include <QDir>
#include <QStringList>

#include <string>

#include "app/main_menu_commands.h"
#include "app/program.h"
#include "app/second_start.h"
#include "common/program_end.h"
#include "runtime/locale_signs.h"
#include "gui/app/curt.h"
#include "gui/app/first_window.h"
#include "gui/app/grunden.h"
#include "gui/app/present_2017.h"
#include "gui/export/export_settings_form.h"
#include "gui/export/variable_list_form.h"
#include "gui/app/present_about_2017.h"
#include "gui/app/start_select_file.h"
#include "gui/common/command_menu_commands.h"
#include "gui/common/main_window_link_install.h"
#include "gui/dialogs/common/option_form.h"
#include "gui/dialogs/common/notes.h"
#include "gui/dialogs/results/option_res.h"
#include "gui/dialogs/climate/dim_utetemp_form.h"
#include "gui/dialogs/supply/power_dim_window.h"
#include "gui/dialogs/building/accknow.h"
#include "gui/dialogs/building/build_part.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/dialogs/building/element.h"
#include "gui/dialogs/building/fasade_details.h"
#include "gui/dialogs/building/construct_details.h"
#include "gui/dialogs/building/u_value_summary_panel.h"
#include "gui/dialogs/building/construction_description.h"
#include "gui/dialogs/building/wall_forms.h"
#include "gui/dialogs/building/window_figures_windows.h"
#include "gui/dialogs/building/graph_menu.h"
#include "gui/dialogs/building/horizontal_shading_w1.h"
#include "gui/dialogs/building/horizontal_shading.h"
#include "gui/dialogs/building/kon_win.h"
#include "gui/dialogs/building/operativ_temperatur.h"
#include "gui/dialogs/building/um_itegated.h"
#include "gui/dialogs/building/uvalue_menu.h"
#include "gui/dialogs/building/uval_calc_ii.h"
#include "gui/dialogs/climate/solar_load_window.h"
#include "gui/dialogs/building/thermal_bridge_forms.h"
#include "gui/dialogs/common/calc_show.h"
#include "gui/dialogs/common/helper_window_links.h"
#include "gui/dialogs/hvac/heat_exchanger_advanced.h"
#include "gui/dialogs/hvac/hvac_dialog.h"
#include "gui/dialogs/common/qt_message_windows.h"
#include "gui/dialogs/hvac/hvac_show_air_flow.h"
#include "gui/dialogs/hvac/hvac_losses.h"
#include "gui/dialogs/hvac/hum_in_air.h"
#include "gui/dialogs/hvac/hvac_empty_sub_dialogs.h"
#include "gui/dialogs/hvac/hyg_flow_calc_form.h"
#include "gui/dialogs/hvac/klimate_control.h"
#include "gui/dialogs/loads/hot_water.h"
#include "gui/results/figures/show_hotwaterenergy.h"
#include "gui/dialogs/supply/heat_pump_test.h"
#include "gui/economy/tariff_windows.h"
#include "gui/dialogs/supply/res_print_form.h"
#include "gui/dialogs/supply/solar_cell_export_production_form.h"
#include "gui/dialogs/loads/schedules/power_sche.h"
#include "gui/dialogs/loads/user_2017_edit.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/platform/install_qt_platform.h"
#include "gui/platform/qt_running_copy.h"
#include "gui/platform/qt_printer.h"
#include "gui/results/co_run/result_co_op.h"
#include "gui/regulation/bbr_ask_form.h"
#include "gui/regulation/bbr_text12.h"
#include "gui/printing/printview.h"
#include "gui/printing/report_graphs.h"
#include "gui/regulation/bbr_text25.h"
#include "gui/results/res.h"
#include "gui/results/status/small_viewers.h"
#include "gui/results/welcome.h"
#include "platform/system_values.h"

namespace qn7::gui {

namespace {
// The program folder is the folder of the shipped data: data/ beside the program in the build
// tree, share/qn7 when installed. The settings start-up takes the current folder as that folder.
void EnterProgramFolder() {
  // The search begins at the executable's own folder, so it does not matter which folder the
  // program was started from. QCoreApplication must exist by now for the path to be known.
  const QDir exe(QCoreApplication::applicationDirPath());
  // The order decides when both exist: data/ beside the program wins. For a program in /usr/bin
  // the second candidate is /usr/bin/../share/qn7, that is /usr/share/qn7.
  for (const QString& candidate : {exe.filePath("data"), exe.filePath("../share/qn7")}) {
    // If neither folder exists, the loop runs out and the current folder stays as the system gave
    // it.
    if (QDir(candidate).exists()) {
      QDir::setCurrent(candidate);
      return;
    }
  }
}
// The command line as one text, as the start reads it: the arguments after the program's name
// joined by blanks.
std::string CommandLineText() {
  QStringList arguments = QCoreApplication::arguments();
  // The guard matters because removeFirst must not be called on an empty list.
  if (!arguments.isEmpty()) arguments.removeFirst();
  // Joining drops the borders between arguments: one argument "my house" and the two arguments
  // "my" and "house" both give the text "my house". Without arguments the text is empty.
  return arguments.join(QLatin1Char(' ')).toStdString();
}

}  // namespace

// Runs after StartMainProgram and before RunStart, so the hooks are filled when the start form's
// load needs them. InstallFirstWindow and InstallCurt merely store a function that builds a window
// on request; neither window exists when this returns.
void InstallProgramServices() {
  InstallQtPlatform();
  InstallQtPrinting();
  InstallMessageWindows();
  InstallMainWindowServices();
  InstallResultWindowLinks();
  InstallWelcomeLinks();
  InstallClimateZoneQuestion();
  InstallCalcShow();
  InstallFirstWindow();
  InstallHelperWindowLinks();
  InstallInoomdiagramLinks();
  InstallCurt();
  InstallMissingFileWindow();
  InstallAccknowLinks();
  InstallBuildPartLinks();
  InstallFasadeSpecLinks();
  InstallByggKonLinks();
  InstallWindowFiguresLinks();
  InstallConstructSpecLinks();
  InstallKonWinLinks();
  InstallHorizonW1Links();
  InstallUmItegatedLinks();
  InstallWallFormsLinks();
  InstallElementLinks();
  InstallConstructionDescriptionLinks();
  InstallUValueSummaryPanelLinks();
  InstallThermalBridgeFormLinks();
  InstallUvalueMenuLinks();
  InstallGraphMenuLinks();
  InstallAirFlowProfileLinks();
  InstallVentilationLossesLinks();
  InstallHotWaterLink();
  InstallHotWaterEnergyTableLink();
  InstallHumInAirLink();
  InstallHygFlowCalcFormLink();
  InstallHvacEmptySubDialogLinks();
  InstallKlimateControlLinks();
  InstallHvacDialogLinks();
  InstallHeatExchangerAdvancedLinks();
  InstallV_CAVLinks();
  InstallPowerScheLinks();
  InstallUser2017EditLinks();
  InstallHorizontalShading();
  InstallResPrintFormLink();
  InstallExportProductionLink();
  InstallHeatPumpLinks();
  InstallOperativTemperaturLinks();
  InstallUvalCalcIILinks();
  InstallSolarWindowLinks();
  InstallTariffWindowLinks();
  InstallReportChartLinks();
  // The lambda captures nothing, so the stored opener depends on no object that could go away
  // before it is called.
  DesignOutdoorTempOpener() = [] { DimUtetemp_Form::ShowModeless(); };
  setLocaleSigns(RuntimeLocaleSigns(CurrentHostLocale()));
  RegisterProgramMenuCommands();
}

// Kept apart from the services so that a caller can register the menu commands without installing
// the window links. InstallProgramServices calls it as its last step.
void RegisterProgramMenuCommands() {
  RegisterWindowMenuCommands();
  RegisterMainMenuCommands();
  RegisterCommandMenuCommands();
  RegisterAboutMenuCommands();
  RegisterRegulationMenuCommands();
  RegisterOlderSheetCommand();
  InstallOptionFormOpeners();
  InstallOptionResOpeners();
  InstallNotesOpener();
  InstallCoRunWindow();
  RegisterHelperWindowMenuCommands();
  InstallPrintViewCommands();
  RegisterExportSettingsMenuCommands();
  RegisterVariableListMenuCommand();
}

int RunStart(QApplication& app, const std::string& commandLine) {
  // The start form's load is the start: settings, data files, the first project and the main
  // window. After a start error the form may stay alone until it is closed.
  int code = 0;
  // The pointer serves the load alone. Afterwards the form is looked up through Loaded(), because
  // after the load either this form or the main window may be the one that remains.
  auto* start = new Present_2017;
  start->Form_Load(commandLine);
  // With neither window there is nothing a user could close to end the loop, so exec is skipped
  // and the code stays 0.
  if (LoadedGrunden() != nullptr || Present_2017::Loaded() != nullptr) code = app.exec();
  // Both deletes happen here, while the QApplication still exists, as widgets must not outlive it.
  // Deleting a null pointer does nothing, so a window that is already gone needs no test.
  delete Present_2017::Loaded();
  delete LoadedGrunden();
  return code;
}

namespace {

// A later start asked for this copy: its main window (or the start form before it) in front.
void BringProgramToFront() {
  // The main window is preferred; the start form is the fallback while there is no main window.
  // With neither, the request is dropped.
  QWidget* window = LoadedGrunden();
  if (window == nullptr) window = Present_2017::Loaded();
  if (window == nullptr) return;
  // Restoring is limited to a minimized window, since showNormal would also shrink a maximized
  // one.
  if (window->isMinimized()) window->showNormal();
  // raise changes the stacking order and activateWindow asks for the keyboard focus; neither does
  // the other's work.
  window->raise();
  window->activateWindow();
}

}  // namespace

int RunProgram(QApplication& app) {
  // Qt derives settings and standard folder locations from these two names, so they are set before
  // the first step that could ask for one.
  QApplication::setApplicationName("QN7");
  QApplication::setOrganizationName("Tellvara");
  // Must come before StartMainProgram, because the settings start-up reads the current folder as
  // the program folder.
  EnterProgramFolder();
  StartMainProgram();
  int code = 0;
  try {
    InstallProgramServices();
    InstallQtRunningCopy();
    // The function handed over is what a later start triggers in this copy. When the result is
    // OtherFront, RunStart is skipped, the code stays 0 and control goes straight on to the
    // closing step.
    if (CheckForRunningCopy(BringProgramToFront) != SecondStart::OtherFront) code = RunStart(app, CommandLineText());
  } catch (const ProgramEndRequest&) {
    // Ended before or between event loops: nothing more to close.
  }
  // Reached after a normal run, after OtherFront and after a ProgramEndRequest. In the last case
  // the assignment from RunStart was not completed, so 0 is returned.
  CloseMainProgram();
  return code;
}

}  // namespace qn7::gui
