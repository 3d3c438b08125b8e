/*
 * Runs the program's main window: a menu bar built from a table, a workspace for the windows shown
 * inside it, and the placement kept in the settings between runs. A chosen menu item is looked up
 * in the table again and run by command name through the registry filled at start. The constructor
 * builds the menus first, then registers the window, takes in a result window that is already
 * open, and loads placement and captions. Each activation applies the menu rules again and
 * translates only what is not in the current texts. Resizes and mouse moves write the placement
 * back, and closing saves it.
 */
#include "gui/app/grunden.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QLabel>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>
#include <exception>
#include <string>

#include "app/fatal_error_end.h"
#include "app/menu_commands.h"
#include "calc/run_backup.h"
#include "common/app_state.h"
#include "common/program_end.h"
#include "gui/common/form_ref.h"
#include "gui/common/menu_locking.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/economy/batch_window.h"
#include "gui/economy/excel_import_window.h"
#include "gui/economy/study_building.h"
#include "gui/economy/economy_commands.h"
#include "gui/export/copy_to_excel_form.h"
#include "gui/export/exportf.h"
#include "gui/export/exportfk.h"
#include "gui/dialogs/building/ber_inre_tyngd.h"
#include "gui/dialogs/building/byggnad.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/dialogs/building/construction_description.h"
#include "gui/dialogs/building/calc_leak_form.h"
#include "gui/dialogs/building/calculate_wall.h"
#include "gui/dialogs/building/element.h"
#include "gui/dialogs/building/horizontal_shading_w1.h"
#include "gui/dialogs/building/operativ_temperatur.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/dialogs/building/um_simple.h"
#include "gui/dialogs/building/user_climate.h"
#include "gui/dialogs/building/uval_calc.h"
#include "gui/dialogs/building/uvalplatta.h"
#include "gui/dialogs/building/wall_forms.h"
#include "gui/dialogs/building/wind_calculation_ii.h"
#include "gui/dialogs/building/window_figures_windows.h"
#include "gui/dialogs/building/wind_pressure.h"
#include "gui/dialogs/climate/dim_utetemp_form.h"
#include "gui/dialogs/climate/sel_ort.h"
#include "gui/dialogs/climate/sel_ort_sveby.h"
#include "gui/dialogs/supply/solar_cell_form.h"
#include "gui/dialogs/common/clean_reg.h"
#include "gui/dialogs/hvac/lossis_form.h"
#include "gui/dialogs/supply/energi_tillforsel.h"
#include "gui/dialogs/common/developer_windows.h"
#include "gui/dialogs/common/easy_input.h"
#include "gui/dialogs/common/file_id_show.h"
#include "gui/dialogs/common/spcialesign.h"
#include "gui/dialogs/common/restore_old_runs_form.h"
#include "gui/dialogs/common/set_id.h"
#include "gui/dialogs/common/update_windows.h"
#include "gui/dialogs/hvac/average_flow.h"
#include "gui/dialogs/climate/climate_data.h"
#include "gui/dialogs/supply/power_dim_window.h"
#include "gui/dialogs/supply/power_duration_window.h"
#include "gui/dialogs/supply/energy_curves.h"
#include "gui/dialogs/supply/heat_system.h"
#include "gui/dialogs/climate/climate_data2.h"
#include "gui/dialogs/hvac/calc_return_air.h"
#include "gui/dialogs/hvac/hvac_show_air_flow.h"
#include "gui/dialogs/hvac/indoortempcalc.h"
#include "gui/dialogs/hvac/klomat_temperaturer.h"
#include "gui/dialogs/hvac/month_cut_offs.h"
#include "gui/dialogs/hvac/v_val_i.h"
#include "gui/dialogs/climate/solar_load_window.h"
#include "gui/dialogs/hvac/hum_in_air.h"
#include "gui/dialogs/hvac/latent_cool.h"
#include "gui/dialogs/loads/extra_el.h"
#include "gui/dialogs/loads/power_show.h"
#include "gui/dialogs/loads/hot_water.h"
#include "gui/dialogs/loads/schedules/schema_viewer.h"
#include "gui/dialogs/loads/user.h"
#include "gui/dialogs/loads/user_2017.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "gui/regulation/energy_concept_forms.h"
#include "gui/regulation/heating_zone_form.h"
#include "gui/results/balance/energy_balance_windows.h"
#include "gui/results/charts/extrem_show.h"
#include "gui/results/heatproduction/heatdiffracton.h"
#include "gui/results/figures/show_energy.h"
#include "gui/results/figures/show_pattern.h"
#include "gui/results/res.h"
#include "gui/results/status/small_viewers.h"
#include "gui/results/monthly/month_data_window.h"
#include "gui/results/result_window_ref.h"
#include "gui/results/welcome.h"
#include "gui/results/welcome_window_ref.h"
#include "platform/message_box.h"
#include "printing/result_diagrams.h"
#include "results/welcome/welcome_dialog.h"
#include "runtime/twips.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/main_menu_tree.h"
#include "settings/main_window_services.h"
#include "settings/menu_captions.h"
#include "settings/program_settings.h"
#include "settings/run_backups.h"
#include "settings/settings_startup.h"

namespace qn7::gui {

namespace {

// While the run mode has this value, MDIForm_Resize can pass a resize on to the welcome window,
// and closeEvent ends the program through End_Program_Execute.
constexpr Long kModeWindowWaits = 900;
// These three values are what settings.Grunden_WindowState holds, so changing a number changes the
// meaning of a state that was stored earlier.
constexpr Long kStateNormal = 0;
constexpr Long kStateMinimised = 1;
constexpr Long kStateMaximised = 2;

// Rounds to the nearest whole twip instead of cutting off the fraction.
Long TwipsOf(int pixels, const QWidget* window) { return static_cast<Long>(std::lround(LayoutTwips(pixels, window))); }

// Minimised is tested first because a Qt window can carry both states at once: a maximised window
// that is then minimised must count as minimised here.
Long WindowStateOf(const QWidget* window) {
  if (window->isMinimized()) return kStateMinimised;
  if (window->isMaximized()) return kStateMaximised;
  return kStateNormal;
}

// A window shown inside the main window is moved and sized through its sub-window frame.
QWidget* FrameOf(QWidget* window) {
  // Null passes straight through, so callers can wrap ResultWindow() without testing it and check
  // only the result.
  if (window == nullptr) return nullptr;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) return sub;
  return window;
}

// Calls a slot or invokable method by its name at run time, which spares this code the class of
// the window. The compiler does not check the name: if the method is renamed in its class, the
// call finds nothing and its failure is not reported to the caller. A null window is skipped.
void CallByName(QWidget* window, const char* method) {
  if (window != nullptr) QMetaObject::invokeMethod(window, method);
}

}  // namespace

// Finds the window by the object name the constructor sets, so it gives null until the constructor
// has registered the window. The menu commands below test for that and then do nothing.
Grunden* LoadedGrunden() {
  return qobject_cast<Grunden*>(WindowRegistry::Instance().Find(QStringLiteral("Grunden")));
}

// Ties command names to the code they run. The commands that need the main window look it up when
// they run and do not capture it, so registering them does not require the window to exist yet.
void RegisterWindowMenuCommands() {
  // No menu item: the welcome dialog runs it by name.
  RegisterMenuCommand("MNUEdit_wincalc", [] { MNUEdit_wincalc_Click(); });
  RegisterMenuCommand("Climate_1", [] {
    if (Grunden* main = LoadedGrunden()) main->Climate_1_Click();
  });
  RegisterMenuCommand("Climate_2", [] {
    if (Grunden* main = LoadedGrunden()) main->Climate_2_Click();
  });
  RegisterMenuCommand("MNUData_sens", [] { MsgBox(CaptionByLanguage("Inte infört ännu", "Not implemented yet"), vbOKOnly); });
  RegisterMenuCommand("MNUView", [] {
    if (Grunden* main = LoadedGrunden()) main->MNUView_Click();
  });
  // The view menu's three views act on the result window; a closed one comes back to show them.
  RegisterMenuCommand("MNUDispEnergy", [] { ShowResultWindow()->ViewEnergyStapleSelect_Click(); });
  RegisterMenuCommand("MNUDispPower", [] { ShowResultWindow()->ViewPowerStapleSelect_Click(); });
  RegisterMenuCommand("MNUDispPrimHeat", [] { ShowResultWindow()->ViewSystemSelect_Click(); });
  RegisterMenuCommand("Menu_SetLanguageTexts", [] {
    if (Grunden* main = LoadedGrunden()) main->Menu_SetLanguageTexts_Click();
  });
  RegisterHeatingZoneMenuCommand();
  RegisterEnergyConceptMenuCommands();
  RegisterMenuCommand("mnusc21", [] { CheckUpdate::ShowModeless(); });
  RegisterMenuCommand("MNUBackUp_Free", [] { Restore_OldRuns_Form::ShowModeless(); });
  RegisterMenuCommand("mnu_ClearReg", [] { CleanReg::ShowModeless(); });
  RegisterProjectIdentificationCommand();
  RegisterMenuCommand("MNUSpecialeSign", [] { Spcialesign::ShowModeless(); });
  RegisterMenuCommand("MNUFile_ide", [] { FileIDShow::ShowModal(); });
  RegisterMenuCommand("MNUHelp_debug", [] { debugg::ShowModeless(); });
  RegisterEasyInputMenuCommand();
  RegisterInternalHeavinessMenuCommand();
  RegisterUserClimateMenuCommand();
  RegisterByggnadMenuCommand();
  RegisterEconomyMenuCommands();
  RegisterIndoortempcalcMenuCommand();
  RegisterAirFlowProfileMenuCommand();
  RegisterAverageFlowMenuCommand();
  RegisterPowerDimMenuCommands();
  RegisterPowerDurationMenuCommand();
  RegisterEnergyBalanceMenuCommands();
  RegisterResultChartMenuCommands();
  RegisterHeatProductionMenuCommands();
  RegisterShowPatternMenuCommand();
  RegisterDiagramTypeMenuCommands();
  RegisterEnergyCurvesMenuCommand();
  RegisterHeatSystemMenuCommands();
  RegisterClimateChangeMenuCommand();
  RegisterClimateInfoMenuCommand();
  RegisterKlomatTemperaturerMenuCommand();
  RegisterBuildingConstructionMenuCommand();
  RegisterWallMenuCommand();
  RegisterUvalCalcMenuCommands();
  RegisterMonthCutOffsMenuCommand();
  RegisterHumInAirMenuCommand();
  RegisterLatentCoolMenuCommand();
  RegisterCalcReturnAirMenuCommand();
  RegisterLossisFormMenuCommand();
  RegisterHorizonMenuCommand();
  RegisterMonthDataMenuCommand();
  RegisterUmSimpleMenuCommand();
  RegisterWindPressureMenuCommand();
  RegisterSolarCellMenuCommand();
  RegisterLeakTestMenuCommand();
  RegisterUvalplattaMenuCommand();
  RegisterCalcLeakFormMenuCommand();
  RegisterElementMenuCommand();
  RegisterConstructionDescriptionMenuCommand();
  RegisterCalculateWallMenuCommand();
  RegisterOperativTemperaturMenuCommand();
  RegisterTestFunctionMenuCommand();
  RegisterHotWaterMenuCommand();
  RegisterExtraElMenuCommand();
  RegisterVentMenuCommands();
  RegisterSolarMenuCommands();
  RegisterHeatSupplyMenuCommands();
  RegisterSchemaViewerMenuCommand();
  RegisterPowerShowMenuCommand();
  InstallUserWindow();
  RegisterLoadsDialogMenuCommand();
  RegisterDimUtetempMenuCommand();
  RegisterSiteSelectionMenuCommand();
  RegisterSvebySiteMenuCommand();
  RegisterBatchMenuCommands();
  RegisterClimateStatusMenuCommands();
  RegisterStudyMenuCommands();
  RegisterImportMenuCommands();
  RegisterInputExportMenuCommand();
  RegisterCurvesExportMenuCommand();
  RegisterCopyToExcelMenuCommand();
}

Grunden::Grunden(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Grunden"));
  setWindowTitle(QStringLiteral("QN7"));
  // Closing only hides the window; the object and its menus last until their owner destroys them.
  setAttribute(Qt::WA_DeleteOnClose, false);

  mdi_ = new QMdiArea(this);
  mdi_->setObjectName(QStringLiteral("MDIClient"));
  mdi_->setProperty("Kind", QStringLiteral("MDIClient"));
  setCentralWidget(mdi_);
  // Without tracking, Qt reports mouse moves only while a button is held, and MDIForm_MouseMove
  // would miss plain movement. The filter sits on the viewport because that is the widget in a
  // QMdiArea that receives the workspace's mouse events.
  mdi_->viewport()->setMouseTracking(true);
  mdi_->viewport()->installEventFilter(this);

  tools_ = new QToolBar(this);
  QToolBar* tools = tools_;
  tools->setMovable(false);
  tools->setFloatable(false);
  addToolBar(Qt::TopToolBarArea, tools);
  panel3D1_ = new QWidget(tools);
  panel3D1_->setObjectName(QStringLiteral("Panel3D1"));
  panel3D1_->setProperty("Kind", QStringLiteral("PictureBox"));
  panel3D1_->setMinimumHeight(24);
  auto* panelLayout = new QVBoxLayout(panel3D1_);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  quitingFace_ = new QRadioButton(panel3D1_);
  quitingFace_->setObjectName(QStringLiteral("quiting_face"));
  quitingFace_->setVisible(false);  // a flag, never seen
  panelLayout->addWidget(quitingFace_);
  tools->addWidget(panel3D1_);

  grunTimer_ = new QTimer(this);
  grunTimer_->setObjectName(QStringLiteral("grunTimer"));
  // The timer repeats by default, but its handler stops it, so each start gives one shot after 100
  // ms.
  grunTimer_->setInterval(100);
  connect(grunTimer_, &QTimer::timeout, this, &Grunden::GrunTimer_Timer);

  // The order matters: the load step captions and hides menu items, so they must exist by then,
  // and it may lay out the result window, which has to be in its frame first for FrameOf to find
  // that frame.
  BuildMenus();
  RegisterWindow(this);
  AdoptResultWindow();
  MDIForm_Load();
}

void Grunden::AdoptResultWindow() {
  // A kept energy-supply view opens the result window during the start's first calculations,
  // before this window exists: it belongs in the client area all the same, and ends with it.
  QWidget* res = ResultWindow();
  // A result window that has a parent already has its place, so only a free-standing one is taken
  // in and a repeated call changes nothing.
  if (res == nullptr || res->parentWidget() != nullptr) return;
  QMdiSubWindow* sub = mdi_->addSubWindow(res);
  // addSubWindow makes a frame that deletes itself on close; clearing the attribute keeps the
  // result window inside it alive when the frame is closed.
  sub->setAttribute(Qt::WA_DeleteOnClose, false);
  res->show();
  sub->show();
}

// While its menus are whole: writing a waiting backup shows the undo item among them.
Grunden::~Grunden() { WritePendingRunBackup(); }

bool Grunden::QuitingFace() const { return quitingFace_->isChecked(); }

// closeEvent reads this flag: while it is set, a close runs the exit command first, and if it is
// still set afterwards the close is refused.
void Grunden::SetQuitingFace(bool pending) {
  // An option button alone in its group cannot be unchecked by a click, only by code.
  quitingFace_->setAutoExclusive(false);
  quitingFace_->setChecked(pending);
}

// Builds the whole menu bar in one pass over the table. Submenus are remembered by name as they
// are made, so a submenu must stand in the table before its items; an item whose parent is not
// found yet would land on the bar itself.
void Grunden::BuildMenus() {
  QHash<QString, QMenu*> submenus;
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MenuBar"));
  for (const MainMenuItem& item : MainMenuTree()) {
    const QString name = QString::fromUtf8(item.name.data(), static_cast<qsizetype>(item.name.size()));
    const QString caption = QString::fromUtf8(item.caption.data(), static_cast<qsizetype>(item.caption.size()));
    QMenu* parentMenu = item.parent.empty()
                            ? nullptr
                            : submenus.value(QString::fromUtf8(item.parent.data(), static_cast<qsizetype>(item.parent.size())));
    QAction* action = nullptr;
    if (item.kind == MenuItemKind::Submenu) {
      QMenu* menu = parentMenu != nullptr ? parentMenu->addMenu(caption) : bar->addMenu(caption);
      menu->setObjectName(name);
      menu->setToolTipsVisible(true);
      // An index of zero or more tells apart items that share a name; a negative one means the
      // item has no index, and the property is left unset.
      if (item.index >= 0) menu->setProperty("Index", item.index);
      submenus.insert(name, menu);
      // A heading with a command of its own (the building menu closes the start-up window)
      // runs it as it opens.
      connect(menu, &QMenu::aboutToShow, this, [name] { RunMenuCommand(name.toStdString()); });
      action = menu->menuAction();
    } else {
      // A separator's design caption "-" would be drawn beside its line.
      action = new QAction(item.kind == MenuItemKind::Separator ? QString() : caption, this);
      action->setObjectName(name);
      if (item.index >= 0) action->setProperty("Index", item.index);
      if (item.kind == MenuItemKind::Separator) action->setSeparator(true);
      if (parentMenu != nullptr) {
        parentMenu->addAction(action);
      } else {
        bar->addAction(action);
      }
      if (!item.shortcut.empty()) {
        action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut.data(), static_cast<qsizetype>(item.shortcut.size()))));
        // The Edit menu's heading never shows; its shortcuts act through the window.
        addAction(action);
      }
      // Only items ticked from the start are made checkable here.
      if (item.checked) {
        action->setCheckable(true);
        action->setChecked(true);
      }
      if (item.kind == MenuItemKind::Command) {
        // Name and index are copied into the handler, which finds the table entry anew when the
        // item is chosen. Submenus and separators get no such handler.
        const int index = item.index;
        connect(action, &QAction::triggered, this, [this, name, index] { ChooseItem(name, index); });
      }
    }
    action->setProperty("Enabled", item.enabled);  // kept apart from Qt's greying of hidden items
    action->setEnabled(item.enabled);
    action->setVisible(item.visible);
  }
}

// Greys the items that have no command behind them and gives each a tooltip saying so; the
// tooltips can show because BuildMenus switched them on for every submenu. It has to run after
// anything that may enable items, so the load, the activation and UNLOCKME all end with it.
void Grunden::GreyItemsWithoutCommand() {
  QtFormAccess form(this);
  const QString tip = QString::fromStdString(popt().Language().Strings(kMenuNotAvailableText));
  for (const MainMenuItem* item : DisableItemsWithoutCommand(form)) {
    if (auto* action = qobject_cast<QAction*>(form.FindControl(ControlId(item->name, item->index)))) action->setToolTip(tip);
  }
}

// Receives menu clicks and shortcuts alike. An item missing from the table or marked inert is
// ignored without a message.
void Grunden::ChooseItem(const QString& name, int index) {
  const MainMenuItem* item = FindMainMenuItem(name.toStdString(), index);
  if (item == nullptr || item->inert) return;
  // A shortcut of the Edit menu does nothing while that menu is greyed.
  if (item->parent == "MNUEdit") {
    QtFormAccess form(this);
    if (!form.Enabled("MNUEdit")) return;
  }
  RunMenuCommand(MenuCommandName(*item));
}

// Restores the kept placement, loads the welcome dialog and brings the menus into their first
// state. The stage number only serves the error message: an exception while the menus are
// captioned, after stage is set to 5, is reported as "Load(5.0)".
void Grunden::MDIForm_Load() {
  int stage = 1;
  ProgramSettings& settings = popt();
  InRezise = false;
  const AppState& state = appState();
  stage = LayoutTwipsPerPixel(this);
  // A size kept from a larger screen is cut down to this one: a width of 28800 twips on a screen
  // of 20480 becomes 20480. A screen size of zero counts as unknown and leaves the kept size
  // alone.
  if (state.ScreenWidthTwips > 0 && settings.Grunden_Width > state.ScreenWidthTwips)
    settings.Grunden_Width = static_cast<Long>(std::lround(state.ScreenWidthTwips));
  if (state.ScreenHeightTwips > 0 && settings.Grunden_Height > state.ScreenHeightTwips)
    settings.Grunden_Height = static_cast<Long>(std::lround(state.ScreenHeightTwips));
  try {
    CostTo = 0;
    // The normal rectangle is set before the minimised or maximised state, so the window has it to
    // return to when it is restored.
    PlaceWindowRectTwips(this, TwipsRect{static_cast<double>(settings.Grunden_Left), static_cast<double>(settings.Grunden_Top),
                                         static_cast<double>(settings.Grunden_Width), static_cast<double>(settings.Grunden_Height)});
    if (settings.Grunden_WindowState == kStateMinimised) setWindowState(Qt::WindowMinimized);
    if (settings.Grunden_WindowState == kStateMaximised) setWindowState(Qt::WindowMaximized);
    // Reading the welcome dialog's choice loads it: it opens over the main window at start, and
    // a kept choice closes it at once.
    LoadWelcomeWindow();
    if (WelcomeGoOn() == 1) Resize();
    stage = 2;
    QtFormAccess form(this);
    // The captions must be kept before the first translation overwrites them. Each later
    // translation of the menus starts by putting these back, which is what makes a change of
    // language possible.
    MenuCaptions = KeepMenuCaptions(form);
    stage = 3;
    form.SetVisible("MNUExportSetting", true);
    form.SetVisible("MNU_ImportExcel", true);
    SetCaptionByLanguage(form, "MNU_ImportExcel", "Excelimport under utveckling", "Excel import (under development)");
    SetActiveForm(this);
    stage = 4;
    EnableMainMenus();
    form.SetVisible("MNUEdit_sun", true);
    form.SetEnabled("MNUEdit_sun", true);
    form.SetVisible("MNU_ex", true);
    form.SetVisible("MNU_exportfil", true);
    appState().DebugFlags = {};
    stage = 5;
    form.SetVisible("MNUHelp_ShowEnergy", false);
    // Panel and toolbar follow the same setting, where any value but zero shows them.
    panel3D1_->setVisible(settings.toolbar != 0);
    tools_->setVisible(settings.toolbar != 0);
    // Without a window manager the first activation waits for a click into the window: the
    // menus must not wait for it, or the bar shows the design captions' text numbers and the
    // items the activation hides.
    const MainWindowFlags flags = CurrentMainWindowFlags();
    // The rules come in two halves around the captioning, so the second half has the last word
    // over the translated captions. Both halves use the flags read once above and therefore agree
    // with each other.
    ApplyMenuRules(form, MenuRulesBeforeCaptions(flags));
    CaptionMenus();
    ApplyMenuRules(form, MenuRulesAfterCaptions(flags));
    GreyItemsWithoutCommand();
  } catch (const std::exception& e) {
    MsgBox("Error in starting the Ground:Load(" + std::to_string(stage) + ".0):" + e.what(), vbOKOnly);
    FatalErrorEnd(e.what());
  }
}

// Runs each time the window becomes active, so it brings the menus up to date with the current
// state and skips the costly captioning when the texts have not changed.
void Grunden::MDIForm_Activate() {
  QtFormAccess form(this);
  const MainWindowFlags flags = CurrentMainWindowFlags();
  // The hook is optional; an empty one is skipped, as is SetExportMenu further down.
  if (const auto& show = mainWindowHooks().ShowRestorePos) show(form);
  PumpEvents();
  // From here on an error ends the activation without a message.
  try {
    BackupsSuppressed() = false;
    // The menus are captioned anew only in other texts than they were last captioned in; a
    // caption of the rules before would otherwise stay where the re-captioning replaced it.
    const bool recaption = !TranslatedInCurrentTexts(this);
    // This is the window's own copy of the rules, so blanking captions in it leaves the source
    // list untouched and the rest of each rule still applies.
    std::vector<MenuRule> before = MenuRulesBeforeCaptions(flags);
    if (!recaption)
      for (MenuRule& rule : before) rule.caption = {};
    ApplyMenuRules(form, before);
    if (recaption) SetMenuDefaultTexts();
    SetActiveForm(this);
    if (recaption) {
      // The kept captions go back before TranslateForm, so that it works from the design captions
      // and not from texts in the previous language.
      RestoreMenuCaptions(form, MenuCaptions);
      TranslateForm(this);
    }
    // The active inner window is tested on its own, so it is translated even when the menus need
    // no new captions.
    if (QMdiSubWindow* child = mdi_->activeSubWindow();
        child != nullptr && child->widget() != nullptr && !TranslatedInCurrentTexts(child->widget()))
      TranslateForm(child->widget());
    if (WelcomeGoOn() == 1) CallByName(ResultWindow(), "RenameMyForm");
    // From here on the steps run at every activation, whether or not the menus were captioned
    // anew.
    SetNumberedMenuCaptions(form);
    qn7::EnglishIt(form);
    ShowSolaecellExist = flags.ShowSolaecellExist;
    ApplyMenuRules(form, MenuRulesAfterCaptions(flags));
    popt().SetIndivid(form, mainWindowServices().FileMemmoryAreas);
    // Some 100 ms after the activation the timer handler unloads the start-up window.
    grunTimer_->start();
    if (const auto& arrange = mainWindowHooks().SetExportMenu) arrange(form);
    CallByName(ResultWindow(), "SETBBR");
    // Comes last because the steps above may have enabled an item that has no command.
    GreyItemsWithoutCommand();
  } catch (const std::exception&) {
  }
}

// Captions all menus without asking whether the texts changed, as the load needs. MDIForm_Activate
// goes through the same steps in the same order but skips the first three when the texts are
// current, so a new step here usually belongs there too.
void Grunden::CaptionMenus() {
  QtFormAccess form(this);
  SetMenuDefaultTexts();
  RestoreMenuCaptions(form, MenuCaptions);
  TranslateForm(this);
  SetNumberedMenuCaptions(form);
  qn7::EnglishIt(form);
}

void Grunden::ResActivate() { CallByName(ResultWindow(), "Form_Activate"); }

// Answers both size and state changes of the window. Laying out can cause further resizes, so
// InRezise drops calls that arrive while one is being handled; the result window's InResize
// property does the same for its own layout, and reads as false where it is not set.
void Grunden::MDIForm_Resize() {
  QWidget* res = ResultWindow();
  if ((res != nullptr && res->property("InResize").toBool()) || InRezise) return;
  InRezise = true;
  ProgramSettings& settings = popt();
  if (settings.NewStart != -1 && !isMinimized()) {
    // The placement is stored first because Resize decides by the state in the settings.
    StorePlacement(true);
    Resize();
  } else if (appState().RunModeValue == kModeWindowWaits) {
    CallByName(WelcomeWindow(), "Form_Resize");
  }
  InRezise = false;
}

// Lays out the client area from the state in the settings, not from the window itself, so the
// caller has to have that state up to date.
void Grunden::Resize() {
  ProgramSettings& settings = popt();
  if (settings.Grunden_WindowState == kStateMinimised) {
    showMinimized();
    settings.Grunden_WindowStateOld = settings.Grunden_WindowState;
    return;
  }
  // The first call after a minimised state only notes the change: with the old state 1 and the new
  // one 0, the old state becomes 0 and the method returns. The next call then does the layout.
  if (settings.Grunden_WindowStateOld == kStateMinimised) {
    settings.Grunden_WindowStateOld = settings.Grunden_WindowState;
    return;
  }
  settings.Grunden_WindowStateOld = settings.Grunden_WindowState;
  // The setting stays at normal after this, even for a maximised window; closeEvent reads the real
  // state again before saving.
  settings.Grunden_WindowState = kStateNormal;
  AppState& state = appState();
  state.MainClientWidth = TwipsOf(mdi_->width(), this);
  state.MainClientHeight = TwipsOf(mdi_->height(), this);
  // A minimised or maximised result window is left alone here, as a plain resize would disturb
  // that state.
  if (QWidget* res = FrameOf(ResultWindow()); res != nullptr && !res->isMinimized() && !res->isMaximized())
    res->resize(mdi_->viewport()->size());
  // The welcome dialog loads with the main window, before the window has a client size, and
  // after the start has set the mode value past the one that lays it out on resizes: it is laid
  // out over the client area here.
  CallByName(WelcomeWindow(), "Form_Resize");
}

// Writes the window's rectangle to the settings in whole twips. Without withState the stored state
// stays as it is, which the frequent calls from mouse moves rely on.
void Grunden::StorePlacement(bool withState) {
  ProgramSettings& settings = popt();
  const TwipsRect placement = WindowRectTwips(this);
  settings.Grunden_Top = static_cast<Long>(std::lround(placement.top));
  settings.Grunden_Left = static_cast<Long>(std::lround(placement.left));
  settings.Grunden_Height = static_cast<Long>(std::lround(placement.height));
  settings.Grunden_Width = static_cast<Long>(std::lround(placement.width));
  if (withState) settings.Grunden_WindowState = WindowStateOf(this);
}

// Called for every mouse move over the workspace, by the timer and at closing, so it must cope
// with a start-up window that is already gone.
void Grunden::UnloadStartForm() { UnloadForm(WindowOf(appState().StartForm)); }

void Grunden::MDIForm_MouseMove() {
  StorePlacement(false);
  UnloadStartForm();
}

// Starting a timer that is already running begins its 100 ms again.
void Grunden::EnableGrunTimer() { grunTimer_->start(); }

void Grunden::GrunTimer_Timer() {
  grunTimer_->stop();
  UnloadStartForm();
}

void Grunden::MNUView_Click() {
  // The mode is set first, so that the dialog loads under it.
  appState().RunModeValue = welcome::kReopenedFromMenu;
  LoadWelcomeWindow();
}

void Grunden::End_Program_Execute() { EndProgram("End_Program_Execute"); }

void Grunden::LOCKME() {
  // The form access is made anew for each call, while lock_ is a member and so lasts from the lock
  // to its matching unlock.
  QtFormAccess form(this);
  lock_.LOCKME(form);
}

void Grunden::UNLOCKME() {
  QtFormAccess form(this);
  lock_.UNLOCKME(form);
  // An item greyed after the lock for want of a command stays greyed.
  GreyItemsWithoutCommand();
}

void Grunden::EnglishIt() {
  QtFormAccess form(this);
  // The namespace must be written out: the bare name would find this method itself, which takes no
  // argument.
  qn7::EnglishIt(form);
}

void Grunden::Climate_1_Click() {
  MsgBox(CaptionByLanguage("Det finns för denna ort detaljerad information om fördelningen över året",
                           "This place has detailed information on the distribution over the year"),
         vbOKOnly);
}

void Grunden::Climate_2_Click() {
  MsgBox(CaptionByLanguage("Det finns för denna ort detaljerad information om fukt",
                           "This place has detailed information on moisture"),
         vbOKOnly);
}

void Grunden::Menu_SetLanguageTexts_Click() {
  ShowTextNumbers() = 0;
  QtFormAccess form(this);
  form.SetVisible("Menu_SetLanguageTexts", false);
  // The file name is copied, so SetLanguage is handed a string apart from the one in the settings.
  std::string file = popt().Adress().Language().FileName;
  popt().Language().SetLanguage(file);
  // Restoring comes before translating here as well, since the menus already show translated
  // texts.
  RestoreMenuCaptions(form, MenuCaptions);
  TranslateForm(this);
  if (QMdiSubWindow* child = mdi_->activeSubWindow(); child != nullptr && child->widget() != nullptr)
    TranslateForm(child->widget());
  // The diagrams are drawn again last, when the new texts are in place.
  DrawResultDiagrams();
}

void Grunden::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Qt sends this event both when the window gains and when it loses activation; the second test
  // lets only the gain through.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) MDIForm_Activate();
  if (event->type() == QEvent::WindowStateChange) MDIForm_Resize();
}

void Grunden::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  MDIForm_Resize();
}

bool Grunden::eventFilter(QObject* watched, QEvent* event) {
  if (watched == mdi_->viewport() && event->type() == QEvent::MouseMove) MDIForm_MouseMove();
  // The workspace settles its size after the main window's own resize, and a resize that came
  // while the last one was still handled was dropped: the result window follows the workspace.
  // A maximized one too, as its frame is left at the size before when its own layout runs.
  if (watched == mdi_->viewport() && event->type() == QEvent::Resize) {
    // A result window that already fills the viewport exactly is skipped, which avoids needless
    // resizes.
    if (QWidget* res = FrameOf(ResultWindow());
        res != nullptr && res->isVisible() && !res->isMinimized() && res->geometry() != mdi_->viewport()->rect()) {
      AppState& state = appState();
      // The client size is stored here too, because a resize dropped by InRezise never reached the
      // lines in Resize that store it.
      state.MainClientWidth = TwipsOf(mdi_->width(), this);
      state.MainClientHeight = TwipsOf(mdi_->height(), this);
      if (res->isMaximized()) {
        // A maximised window is moved and sized to cover the viewport, while a normal one below
        // keeps its position and changes only its size.
        res->setGeometry(mdi_->viewport()->rect());
      } else {
        res->resize(mdi_->viewport()->size());
      }
    }
  }
  // The event is only watched, never swallowed here, so the workspace still handles it.
  return QMainWindow::eventFilter(watched, event);
}

void Grunden::closeEvent(QCloseEvent* event) {
  settingsStartupState().DialogAnswered = 1;
  // Whichever way the window ends the program, the last run's backup is on disk first.
  WritePendingRunBackup();
  if (appState().RunModeValue == kModeWindowWaits) {
    UnloadStartForm();
    // The program ends as it stands; the running flag goes, as on any other end chosen by the user.
    programBackup().QuitSafe();
    End_Program_Execute();
  }
  programBackup().QuitSafe();
  if (QuitingFace()) RunMenuCommand("MNUEdit_exit");
  // Stores the state as well, which replaces the normal state that Resize left in the settings. It
  // must come before SaveIniFile to be written with the rest.
  StorePlacement(true);
  popt().SaveIniFile();
  // The flag is read a second time because the exit command run above may have changed it. If it
  // is still set the window stays open, although placement and settings have been saved by then.
  if (QuitingFace()) {
    event->ignore();
  } else {
    event->accept();
  }
  UnloadStartForm();
}

}  // namespace qn7::gui

#include "moc_grunden.cpp"
