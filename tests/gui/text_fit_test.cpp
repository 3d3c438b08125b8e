// Text that fits: every window, in Swedish and in English, shows no label, button, check box,
// option button, frame caption or sheet cell whose text, in the font it is drawn with, is wider
// or taller than its control (a word-wrapped label by its wrapped height). A window takes part by
// one line in FitWindows(). The layout's growth with the font in use is checked beside it.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QFont>
#include <QFrame>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QHash>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QThreadPool>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <cstdio>
#include <functional>
#include <map>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "calc/diagram_pane.h"
#include "gui/shots.h"
#include "model/envelope/lager_material_typ.h"
#include "model/envelope/wind_pressure.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/export/export_settings_form.h"
#include "gui/export/variable_list_form.h"
#include "gui/export/copy_to_excel_confirm.h"
#include "gui/export/copy_to_excel_form.h"
#include "gui/app/curt.h"
#include "gui/economy/batch_auto_calc.h"
#include "gui/economy/batch_window.h"
#include "gui/economy/scenario_window.h"
#include "gui/economy/costs_konstants.h"
#include "gui/economy/ekonomi.h"
#include "gui/economy/energitaxa.h"
#include "economy/editor/measure_editor.h"
#include "gui/economy/measure_editor.h"
#include "model/results/result_bar_store.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/project_input.h"
#include "model/economy/total_analys_class.h"
#include "gui/economy/total_analys.h"
#include "gui/economy/total_analys_export.h"
#include "gui/economy/total_analys_calcyl.h"
#include "gui/economy/total_analys_result.h"
#include "gui/platform/canvas_widget.h"
#include "gui/economy/total_simple.h"
#include "gui/economy/total_analys_add_brukstid.h"
#include "gui/economy/total_analys_reset.h"
#include "gui/export/exportf.h"
#include "gui/export/exportfk.h"
#include <QComboBox>
#include <QRadioButton>

#include "gui/economy/multi_calcyl.h"
#include "gui/economy/study_building.h"
#include "gui/economy/study_package_window.h"
#include "gui/economy/excel_import_window.h"
#include "gui/economy/multiruns.h"
#include "gui/economy/study_units.h"
#include "gui/dialogs/climate/solar_chart_window.h"
#include "gui/dialogs/climate/solar_load_window.h"
#include "gui/dialogs/climate/solar_orientation_window.h"
#include "gui/dialogs/climate/solar_protection_window.h"
#include "gui/dialogs/climate/solar_radiation_window.h"
#include "gui/app/first_window.h"
#include "gui/app/grunden.h"
#include "gui/app/main_window_ref.h"
#include "gui/app/present_2017.h"
#include "gui/app/present_about_2017.h"
#include "gui/app/start_qn7.h"
#include "gui/app/start_select_file.h"
#include "gui/common/form_ref.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/building/ber_inre_tyngd.h"
#include "gui/dialogs/building/options_graf.h"
#include "gui/dialogs/sheet/optional_blankett.h"
#include "gui/dialogs/building/calc_leak_form.h"
#include "gui/dialogs/building/calculate_wall.h"
#include "gui/dialogs/building/element.h"
#include "gui/dialogs/building/time_def.h"
#include "gui/dialogs/building/tyngdmodel.h"
#include "gui/dialogs/building/trans_form.h"
#include "gui/dialogs/building/user_climate.h"
#include "gui/dialogs/building/wind_calculation_ii.h"
#include "gui/dialogs/building/accknow.h"
#include "gui/dialogs/building/build_part.h"
#include "gui/dialogs/building/byggnad.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/dialogs/building/calc_sheild_temp.h"
#include "gui/dialogs/building/fasade_details.h"
#include "gui/dialogs/building/operativ_temperatur.h"
#include "gui/dialogs/building/construct_details.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/u_value_summary_panel.h"
#include "gui/dialogs/building/um_simple.h"
#include "gui/dialogs/building/uvalplatta.h"
#include "gui/dialogs/building/thermal_bridge_forms.h"
#include "gui/dialogs/building/um_summary_tab.h"
#include "gui/dialogs/building/graph_menu.h"
#include "gui/dialogs/building/horizontal_shading.h"
#include "gui/dialogs/climate/climate_data.h"
#include "gui/dialogs/climate/climate_data2.h"
#include "gui/dialogs/climate/climate_data_sveby.h"
#include "gui/dialogs/climate/editsun.h"
#include "gui/dialogs/hvac/average_flow.h"
#include "gui/dialogs/hvac/controlled_area.h"
#include "gui/dialogs/hvac/hvac_show_air_flow.h"
#include "gui/dialogs/hvac/vent_2017.h"
#include "gui/dialogs/hvac/vent_cav.h"
#include "gui/dialogs/hvac/indoortempcalc.h"
#include "gui/dialogs/hvac/klomat_temperaturer.h"
#include "gui/dialogs/loads/hot_water_ii_form.h"
#include "model/loads/hot_water_class.h"
#include "gui/dialogs/building/kon_base.h"
#include "gui/dialogs/building/horizontal_shading_w1.h"
#include "gui/dialogs/building/kon_port.h"
#include "gui/dialogs/building/kon_win.h"
#include "gui/dialogs/building/kon_roof.h"
#include "gui/dialogs/building/kon_wall.h"
#include "gui/dialogs/building/um_itegated.h"
#include "gui/dialogs/building/construction_description.h"
#include "gui/dialogs/building/wall_forms.h"
#include "gui/dialogs/building/uval_calc.h"
#include "gui/dialogs/building/uvalue_menu.h"
#include "gui/dialogs/building/edit_uval.h"
#include "gui/dialogs/building/uval_calc_ii.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/dialogs/building/wall_simple.h"
#include "gui/dialogs/building/window_figures_windows.h"
#include "gui/dialogs/building/wind_pressure.h"
#include "gui/dialogs/hvac/aktivnattkyla_form.h"
#include "gui/dialogs/hvac/heat_exchanger_advanced.h"
#include "gui/dialogs/hvac/hvac_dialog.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/hvac_view_input.h"
#include "gui/dialogs/common/benamningar_form.h"
#include "gui/dialogs/common/calc_show.h"
#include "gui/dialogs/common/calculator.h"
#include "gui/dialogs/common/clean_reg.h"
#include "gui/dialogs/common/developer_windows.h"
#include "gui/dialogs/common/easy_input.h"
#include "gui/dialogs/common/file_id_show.h"
#include "gui/dialogs/common/folder_pickers.h"
#include "gui/dialogs/common/spcialesign.h"
#include "gui/dialogs/common/fixit.h"
#include "gui/dialogs/common/formhandler.h"
#include "gui/dialogs/common/infobox.h"
#include "gui/dialogs/common/ini_fileselector_window.h"
#include "gui/dialogs/common/last_file_edit_window.h"
#include "gui/dialogs/common/manual_save_and_store_window.h"
#include "gui/dialogs/common/message.h"
#include "gui/dialogs/common/message_ok.h"
#include "gui/dialogs/common/graph_option.h"
#include "gui/dialogs/common/legend_editor.h"
#include "gui/dialogs/common/nci_box.h"
#include "gui/dialogs/common/ok_form.h"
#include "gui/dialogs/common/option_form.h"
#include "gui/dialogs/common/notes.h"
#include "gui/dialogs/results/option_res.h"
#include "gui/dialogs/common/per_list.h"
#include "gui/dialogs/common/set_indata.h"
#include "gui/dialogs/common/persol.h"
#include "gui/dialogs/common/restore_old_runs_form.h"
#include "gui/dialogs/common/select_num_or_graph.h"
#include "gui/dialogs/common/set_leakage_window.h"
#include "gui/dialogs/common/set_id.h"
#include "gui/dialogs/common/sok_projekt.h"
#include "gui/dialogs/common/test_google_translate_form.h"
#include "gui/dialogs/common/update_windows.h"
#include "gui/dialogs/hvac/hvac_losses.h"
#include "gui/dialogs/hvac/month_cut_offs.h"
#include "gui/dialogs/hvac/hum_in_air.h"
#include "gui/dialogs/hvac/v_cav_sfp.h"
#include "gui/dialogs/hvac/hvac_empty_sub_dialogs.h"
#include "gui/dialogs/hvac/hyg_flow_calc_form.h"
#include "gui/dialogs/hvac/unbal_flows.h"
#include "gui/dialogs/hvac/calc_return_air.h"
#include "gui/dialogs/hvac/latent_cool.h"
#include "gui/dialogs/hvac/extra_losses_panel.h"
#include "gui/dialogs/hvac/klimate_control.h"
#include "gui/dialogs/hvac/v_val_ii.h"
#include "gui/dialogs/supply/energi_tillforsel.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/dialogs/hvac/extrem.h"
#include "gui/dialogs/hvac/fonsteroppningar_form.h"
#include "gui/dialogs/hvac/lossis_form.h"
#include "gui/dialogs/hvac/tidstyrnins_form.h"
#include "gui/dialogs/hvac/v_val_i.h"
#include "gui/dialogs/hvac/view_temp_panel.h"
#include "gui/dialogs/loads/extra_el.h"
#include "gui/dialogs/loads/hot_water.h"
#include "gui/dialogs/loads/hot_water_ben.h"
#include "gui/dialogs/loads/schedules/schema_viewer.h"
#include "gui/dialogs/loads/power_show.h"
#include "gui/dialogs/loads/schedules/power_sche.h"
#include "model/loads/shema_grupp.h"
#include "gui/dialogs/climate/dim_utetemp_form.h"
#include "gui/dialogs/climate/download_climate_form.h"
#include "gui/dialogs/climate/sel_ort.h"
#include "gui/dialogs/climate/sel_ort_added.h"
#include "gui/dialogs/climate/sel_ort_sveby.h"
#include "gui/dialogs/climate/sommar_deff.h"
#include "gui/dialogs/climate/standard_climate_files.h"
#include "gui/dialogs/loads/user.h"
#include "gui/dialogs/loads/user_2017.h"
#include "gui/dialogs/loads/user_2017_edit.h"
#include "gui/dialogs/supply/power_dim_window.h"
#include "gui/dialogs/supply/power_duration_window.h"
#include "dialogs/supply/heat_system_dialog.h"
#include "gui/dialogs/supply/energy_curves.h"
#include "gui/dialogs/supply/source_power_window.h"
#include "gui/dialogs/supply/heat_system.h"
#include "gui/dialogs/supply/heat_system_parts_forms.h"
#include "gui/dialogs/supply/heat_system_print_page.h"
#include "gui/dialogs/supply/heat_pump.h"
#include "gui/dialogs/supply/heat_pump_test.h"
#include "gui/dialogs/supply/solar_cell_detail_form.h"
#include "gui/dialogs/supply/solar_cell_export_production_form.h"
#include "gui/dialogs/supply/solar_cell_form.h"
#include "gui/platform/layout_scale.h"
#include "gui/results/balance/energy_balance_day.h"
#include "gui/results/balance/energy_balance_temp.h"
#include "gui/results/balance/energy_balance_windows.h"
#include "gui/results/charts/change_results_window.h"
#include "gui/results/charts/copy_graph_form.h"
#include "gui/results/charts/energy_distribution_window.h"
#include "gui/results/charts/extrem_show.h"
#include "gui/results/heatproduction/heatdiffracton.h"
#include "gui/results/figures/res_siff.h"
#include "gui/results/figures/result_co_energy.h"
#include "gui/results/co_run/result_co_op.h"
#include "dialogs/results/co_run.h"
#include "gui/results/figures/show_detailed_day.h"
#include "gui/results/figures/show_energy.h"
#include "gui/results/figures/show_pattern.h"
#include "gui/results/figures/show_hotwaterenergy.h"
#include "gui/printing/pre_print_window.h"
#include "gui/printing/printview.h"
#include "gui/printing/printview2.h"
#include "gui/printing/report_equations.h"
#include "gui/printing/report_generate.h"
#include "gui/printing/report_variables.h"
#include "gui/printing/report_graphs.h"
#include "gui/regulation/bbr_ask_form.h"
#include "gui/regulation/bbr_krav_form.h"
#include "gui/regulation/bbr_options_form.h"
#include "gui/regulation/bbr_text12.h"
#include "gui/regulation/bbr_text13.h"
#include "gui/regulation/bbr_text25.h"
#include "gui/regulation/bbr_text29.h"
#include "gui/regulation/bbr_text_form.h"
#include "gui/regulation/ben_options_form.h"
#include "gui/regulation/ben_show_form.h"
#include "gui/regulation/ber_underlag_form.h"
#include "gui/regulation/energy_concept_forms.h"
#include "gui/regulation/feby12_forms.h"
#include "gui/regulation/heating_zone_form.h"
#include "gui/regulation/pe_faktor_form.h"
#include "gui/results/monthly/month_data_window.h"
#include "gui/results/res.h"
#include "gui/results/result_window_ref.h"
#include "gui/results/status/show_data.h"
#include "gui/results/status/small_viewers.h"
#include "gui/results/welcome.h"
#include "gui/economy/tariff_windows.h"
#include "gui/opened_windows.h"
#include "gui/start_form_fixture.h"
#include "model/geometry/graph_result_class.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/construct_data.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/shema_grupp.h"
#include "model/run/climate_tables.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/um_class.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/regulation/ben_class.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "gui/english_printout_check.h"
#include "platform/system_values.h"
#include "results/system_view_refresh.h"
#include "results/window/presentation_modes.h"
#include "results/window/result_window_layout.h"
#include "results/window/result_window_links.h"
#include "results/window/result_window_refresh.h"
#include "results/window/result_window_vars.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/program_version.h"
#include "runtime/locale_signs.h"
#include "settings/run_backups.h"
#include "settings/settings_startup.h"
#include "runtime/file_io.h"
#include "settings/number_input.h"
#include "storage/project_file_writer.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

// ---- the measure ----

struct Misfit {
  QString control;
  QString text;
  QSize need;
  QSize room;
  QString where;  // empty: the control itself is too small
};

// Where a text of that size stands in the room, by the alignment.
QRect Placed(const QRect& room, const QSize& need, Qt::Alignment alignment) {
  return QStyle::alignedRect(Qt::LeftToRight, alignment, need, room);
}

// A control's text: the room its control gives it and the size it needs there.
struct TextBox {
  QString text;
  QRect room;
  QSize need;
  Qt::Alignment alignment;
};

QString Describe(const QWidget* w) {
  QString name = w->objectName();
  for (const QWidget* p = w->parentWidget(); name.isEmpty() && p != nullptr; p = p->parentWidget()) name = p->objectName();
  const QVariant index = w->property("Index").isValid() ? w->property("Index") : w->parentWidget() != nullptr
                                                                                       ? w->parentWidget()->property("Index")
                                                                                       : QVariant();
  if (index.isValid()) name += QString("(%1)").arg(index.toInt());
  return QString("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), name);
}

QString Plain(const QLabel* label) {
  const bool rich = label->textFormat() == Qt::RichText ||
                    (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
  if (!rich) return label->text();
  QTextDocument doc;
  doc.setHtml(label->text());
  return doc.toPlainText();
}

// A label's text in its contents rectangle: wrapped at its width when it wraps.
std::optional<TextBox> LabelText(const QLabel* label) {
  const QString text = Plain(label);
  if (text.trimmed().isEmpty() || !label->pixmap().isNull()) return std::nullopt;
  const int m = label->margin();
  QRect room = label->contentsRect().adjusted(m, m, -m, -m);
  if (label->indent() > 0) room.setWidth(room.width() - label->indent());
  const QFontMetrics fm(label->font());
  const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
  const QSize need = fm.boundingRect(QRect(0, 0, std::max(room.width(), 1), 100000), flags, text).size();
  return TextBox{text, room, need, label->alignment()};
}

QString WithoutMnemonic(QString text) {
  text.replace(QLatin1String("&&"), QString(QChar(0xE000)));
  text.remove(QLatin1Char('&'));
  text.replace(QChar(0xE000), QLatin1Char('&'));
  return text;
}

// A button's text in the room its style leaves inside the frame, or beside the indicator.
std::optional<TextBox> ButtonText(const QAbstractButton* button) {
  const QString text = WithoutMnemonic(button->text());
  if (text.trimmed().isEmpty()) return std::nullopt;
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.icon = button->icon();
  option.iconSize = button->iconSize();
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(button) != nullptr) contents = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(button) != nullptr) contents = QStyle::SE_RadioButtonContents;
  if (auto* push = qobject_cast<const QPushButton*>(button); push != nullptr && push->autoDefault())
    option.features |= QStyleOptionButton::AutoDefaultButton;
  QRect room = button->style()->subElementRect(contents, &option, button);
  if (!button->icon().isNull()) room.setWidth(room.width() - button->iconSize().width() - 4);
  const QSize need = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text());
  const bool push = contents == QStyle::SE_PushButtonContents;
  return TextBox{text, room, need, push ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter};
}

// A frame's caption where its style draws it, within the frame.
std::optional<TextBox> FrameText(const QGroupBox* box) {
  if (box->title().trimmed().isEmpty()) return std::nullopt;
  QStyleOptionGroupBox option;
  option.initFrom(box);
  option.text = box->title();
  option.lineWidth = 1;
  option.textAlignment = box->alignment();
  option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  if (box->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
  const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
  return TextBox{box->title(), box->rect().intersected(label.united(QRect(label.topLeft(), QSize(1, 1)))), label.size(),
                 Qt::AlignLeft | Qt::AlignTop};
}

bool IsShape(const QWidget* w) { return w->property("Kind").toString() == QLatin1String("Shape"); }

// Whether the widget at the control's centre is the control (or a part of it): a control under
// another one is not seen.
bool SeenAtItsCentre(QWidget* window, QWidget* w) {
  const QPoint centre = w->mapTo(window, w->rect().center());
  // Outside a container that holds it (a window narrowed over its hidden part) it is not seen.
  for (QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget()) {
    if (!QRect(p->mapTo(window, QPoint(0, 0)), p->size()).contains(centre)) return false;
    if (p == window) break;
  }
  const QWidget* top = window->childAt(centre);
  return top == nullptr || top == w || w->isAncestorOf(top);
}

// The text's rectangle in the window, cut by the containers that clip it left and right.
std::optional<Misfit> Clipped(QWidget* window, QWidget* w, const TextBox& box, const QRect& text) {
  const QRect inWindow(w->mapTo(window, text.topLeft()), text.size());
  for (QWidget* p = w->parentWidget(); p != nullptr && p != window->parentWidget(); p = p->parentWidget()) {
    const QRect shown(p->mapTo(window, QPoint(0, 0)), p->size());
    if (inWindow.left() < shown.left() || inWindow.right() > shown.right())
      return Misfit{Describe(w), box.text, box.need, box.room.size(), "cut off by " + Describe(p)};
    if (p == window) break;
  }
  return std::nullopt;
}

// A sibling drawn over or under the text, other than a shape, a label under a label, a
// background that holds the whole control, or one the control hides.
std::optional<Misfit> RunsInto(QWidget* w, const TextBox& box, const QRect& text) {
  QWidget* parent = w->parentWidget();
  if (parent == nullptr) return std::nullopt;
  const QRect inParent(w->mapToParent(text.topLeft()), text.size());
  for (QObject* o : parent->children()) {
    auto* other = qobject_cast<QWidget*>(o);
    if (other == nullptr || other == w || other->isWindow() || !other->isVisibleTo(parent) || IsShape(other)) continue;
    // Labels over labels are the design's shadows and layered captions.
    if (qobject_cast<QLabel*>(other) != nullptr && qobject_cast<QLabel*>(w) != nullptr) continue;
    // A background that holds the whole control, or a control it covers (that lies under it
    // with its centre).
    if (other->geometry().contains(w->geometry())) continue;
    if (w->geometry().contains(other->geometry().center()) && parent->children().indexOf(other) < parent->children().indexOf(w))
      continue;
    if (other->geometry().intersects(inParent))
      return Misfit{Describe(w), box.text, box.need, box.room.size(),
                    QString("runs into %1 at %2,%3 from %4,%5").arg(Describe(other)).arg(other->x()).arg(other->y()).arg(inParent.x()).arg(inParent.y())};
  }
  return std::nullopt;
}

// Another control of the same container (not a label over a label) drawn over either end of
// the text.
std::optional<Misfit> CoveredEnd(QWidget* window, QWidget* w, const TextBox& box, const QRect& text) {
  const int y = text.center().y();
  for (const QPoint end : {QPoint(text.left() + 1, y), QPoint(text.right() - 1, y)}) {
    const QWidget* top = window->childAt(w->mapTo(window, end));
    while (top != nullptr && top->parentWidget() != w->parentWidget() && top->parentWidget() != nullptr) top = top->parentWidget();
    // Labels are transparent: one over another shows both.
    if (qobject_cast<const QLabel*>(top) != nullptr && qobject_cast<const QLabel*>(w) != nullptr) continue;
    if (top != nullptr && top != w && top->parentWidget() == w->parentWidget())
      return Misfit{Describe(w), box.text, box.need, box.room.size(), "covered by " + Describe(top)};
  }
  return std::nullopt;
}

std::optional<Misfit> Judge(QWidget* window, QWidget* w, const TextBox& box) {
  if (box.need.width() > box.room.width() || box.need.height() > box.room.height())
    return Misfit{Describe(w), box.text, box.need, box.room.size(), QString()};
  const QRect text = Placed(box.room, box.need, box.alignment);
  if (auto cut = Clipped(window, w, box, text)) return cut;
  if (auto covered = CoveredEnd(window, w, box, text)) return covered;
  return RunsInto(w, box, text);
}

// Every text control the user sees in the window as it stands.
std::vector<Misfit> Misfits(QWidget* window) {
  std::vector<Misfit> found;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    if (!w->isVisibleTo(window) || w->width() <= 0 || w->height() <= 0 || !SeenAtItsCentre(window, w)) continue;
    std::optional<TextBox> text;
    if (auto* label = qobject_cast<QLabel*>(w)) text = LabelText(label);
    else if (auto* button = qobject_cast<QAbstractButton*>(w)) text = ButtonText(button);
    else if (auto* box = qobject_cast<QGroupBox*>(w)) text = FrameText(box);
    if (!text) continue;
    if (std::optional<Misfit> misfit = Judge(window, w, *text)) found.push_back(*misfit);
  }
  return found;
}

// ---- the language shown ----

QString ShownText(QString text) { return WithoutMnemonic(std::move(text)).simplified(); }

// Every caption the user sees in the window: its title, its menu bar's menus and the texts of
// its visible labels, buttons, frames and lists (the shown entry).
QStringList ShownCaptions(QWidget* window) {
  QStringList shown{ShownText(window->windowTitle())};
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window)) continue;
    if (auto* label = qobject_cast<QLabel*>(w)) shown << ShownText(Plain(label));
    else if (auto* button = qobject_cast<QAbstractButton*>(w)) shown << ShownText(button->text());
    else if (auto* box = qobject_cast<QGroupBox*>(w)) shown << ShownText(box->title());
    else if (auto* list = qobject_cast<QComboBox*>(w)) shown << ShownText(list->currentText());
    else if (auto* bar = qobject_cast<QMenuBar*>(w))
      for (QAction* menu : bar->actions()) shown << ShownText(menu->text());
  }
  shown.removeAll(QString());
  return shown;
}

// ---- the decimal sign shown ----

// A number written with a decimal point: "0.5", ".019", "-12.3"; not a dotted name or sentence
// ("kap. 9", "Ver.2", "qn7.ini") and not a version or date of three parts ("2.3.1", "2020.11.17").
bool HasDecimalPoint(const QString& text) {
  static const QRegularExpression number(QStringLiteral("(?<![\\w.])\\d*\\.\\d+(?![\\w.])"));
  return number.match(text).hasMatch();
}

// Every text the user reads as a number in the window: the captions and the contents of its
// visible boxes, lists and sheets.
QStringList ShownNumbersWithAPoint(QWidget* window) {
  // Controls that show a name or a stored text as it stands, not a figure of the program: the
  // names of materials and leakage types (catalogue and project keys, "Glasull 0.037"), the rule
  // set's version ("1.0"), and the flows the user typed, kept as typed in the project file.
  static const std::set<QString> asStored = {"LeakageLista", "Material_Label", "namnet",        "lmaterial",
                                             "MaterialLista", "BenVariant",    "HygDayExc",     "HygNightExc",
                                             "invalueHygDay", "invalueHygNight",
                                             // the measure catalogue's names and the panels' captions
                                             // ("mineralull (0.037)", "upphöjt till 1.5")
                                             "SubTypeCombo", "DataLabel_1", "DataListSort_2"};
  QStringList found;
  const auto check = [&](const QWidget* w, const QString& text) {
    if (asStored.count(w->objectName()) == 0 && HasDecimalPoint(text)) found << Describe(w) + ": \"" + text + "\"";
  };
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window)) continue;
    if (auto* label = qobject_cast<QLabel*>(w)) check(w, Plain(label));
    else if (auto* button = qobject_cast<QAbstractButton*>(w)) check(w, button->text());
    else if (auto* box = qobject_cast<QGroupBox*>(w)) check(w, box->title());
    else if (auto* edit = qobject_cast<QLineEdit*>(w)) check(w, edit->text());
    else if (auto* list = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < list->count(); ++i) check(w, list->itemText(i));
    } else if (auto* items = qobject_cast<QListWidget*>(w)) {
      for (int i = 0; i < items->count(); ++i) check(w, items->item(i)->text());
    } else if (auto* sheet = qobject_cast<QTableWidget*>(w)) {
      for (int r = 0; r < sheet->rowCount(); ++r)
        for (int c = 0; c < sheet->columnCount(); ++c)
          if (const QTableWidgetItem* cell = sheet->item(r, c)) check(w, cell->text());
    }
  }
  return found;
}

// Entries whose windows show the same captions in both languages: names of files, folders and
// measures, figures, and words both languages share. Every other entry must differ.
bool SameCaptionsInBothLanguages(const char* entry) {
  static const std::set<std::string> same = {
      "FileFetcher", "Multiruns", "TotalAnalys_Reset", "TotalAnalys Livslängder", "TotalAnalys Sortera",
      "TotalAnalysAddBrukstid"};
  return same.count(entry) > 0;
}

// Entries whose English windows show no Swedish word: no caption with a Swedish letter, other
// than the names of places and files and the climate file's own description, shown as they are.
bool ShowsNoSwedishInEnglish(const char* entry) {
  static const std::set<std::string> english = {"sel_ort", "sel_ort_int", "sel_ort_sveby", "HorizontalShading",
                                                "HorizontalShading editor", "HorizontalShading factors",
                                                "HorizontalShading explanation", "HorizontalShadingW1",
                                                "HorizontalShadingW1 angle help"};
  return english.count(entry) > 0;
}

// Entries whose shown texts may hold words of the other language (none now): a window listed here
// is left out of the spelling check of the shown texts, which fails any other entry that shows
// such a word.
bool ShowsWordsOfTheOtherLanguage(const char* entry, bool english) {
  // QN7_TEXT_FIT_EVERY_WORD, set, writes the words of these entries too, to see what they still show.
  static const bool everyWord = !qEnvironmentVariableIsEmpty("QN7_TEXT_FIT_EVERY_WORD");
  if (everyWord) return false;
  static const std::set<std::string> swedishWithEnglish = {};
  static const std::set<std::string> englishWithSwedish = {};
  return (english ? englishWithSwedish : swedishWithEnglish).count(entry) > 0;
}

// The shown captions that hold a Swedish letter, by control.
QStringList CaptionsWithSwedishLetters(QWidget* window) {
  static const std::set<QString> names = {"OrtNamnet", "Lan", "FileN", "Show_site", "PointList", "names", "beslrivb"};
  static const QRegularExpression swedish(QStringLiteral("[åäöÅÄÖ]"));
  QStringList found;
  const auto check = [&](const QWidget* w, const QString& text) {
    if (names.count(w->objectName()) == 0 && swedish.match(text).hasMatch()) found << Describe(w) + ": \"" + text + "\"";
  };
  check(window, window->windowTitle());
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window)) continue;
    if (auto* label = qobject_cast<QLabel*>(w)) check(w, Plain(label));
    else if (auto* button = qobject_cast<QAbstractButton*>(w)) check(w, button->text());
    else if (auto* box = qobject_cast<QGroupBox*>(w)) check(w, box->title());
    else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) check(w, tabs->tabText(i));
    }
  }
  return found;
}

// ---- design names shown ----

// The shown captions that are a name of the design rather than a text for the user: the name of
// the window or of one of its controls, alone or with a number after it ("VariableSelectPanel1").
QStringList CaptionsThatAreNames(QWidget* window) {
  QSet<QString> names{window->objectName(), QString::fromLatin1(window->metaObject()->className())};
  for (const QObject* o : window->findChildren<QObject*>())
    if (o->objectName().size() > 2) names.insert(o->objectName());
  names.remove(QString());
  static const QRegularExpression numbered(QStringLiteral("^(.*\\D)\\d+$"));
  QStringList found;
  const auto check = [&](const QWidget* w, const QString& shown) {
    const QString text = ShownText(shown);
    const QRegularExpressionMatch m = numbered.match(text);
    // A one-word caption such as "Vardag" can be a control's name too: only names that hold a
    // capital after a small letter, an underscore or a digit are the design's.
    static const QRegularExpression designed(QStringLiteral("[a-zåäö][A-ZÅÄÖ]|_|\\d"));
    if (!designed.match(text).hasMatch()) return;
    if (names.contains(text) || (m.hasMatch() && names.contains(m.captured(1))))
      found << Describe(w) + ": \"" + text + "\"";
  };
  check(window, window->windowTitle());
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window)) continue;
    if (auto* label = qobject_cast<QLabel*>(w)) check(w, Plain(label));
    else if (auto* button = qobject_cast<QAbstractButton*>(w)) check(w, button->text());
    else if (auto* box = qobject_cast<QGroupBox*>(w)) check(w, box->title());
    else if (auto* edit = qobject_cast<QLineEdit*>(w)) check(w, edit->text());
  }
  return found;
}

// ---- the words shown, for the spelling check ----

// Entries whose lists hold names as a file, a folder, a catalogue or the project has them: files
// and folders, places of the climate files, materials, measures, facades, bodies, air-handling
// units, schedules and stored graph sizes. Their entries show as they stand in either language.
bool ListsHoldNamesOnly(const char* entry) {
  static const std::set<std::string> names = {
      "FileFetcher", "Filesearch", "ManualSaveandStore", "SökProjekt", "AutoCalc settings panel",
      "Restore_OldRuns_Form", "sel_ort", "sel_ort_int", "sel_ort_sveby", "EasyInput",
      "EasyInput edit mode", "Uval_calc", "Uval_calc_II material panel", "Edit_Uval", "Edit_Uval air gap",
      "Edit_Uval fixed resistance", "FasadeSpec", "FasadeSpec add panel", "FasadeSpec base slab",
      "FasadeSpec nothing loaded", "TotalAnalys", "TotalAnalys RunIndikator", "TotalAnalys composite building",
      "BuildPart", "BuildPart several bodies", "Walls", "Wall_Simple", "Element facade list", "VENT_2017",
      "Schema_Viewer with a selected line", "SetIndata", "CopyGraphForm size sets", "OptionalBlankett chooser",
      "OptionalBlankett", "OptionalBlankett preview", "ReportGenerate folder chooser", "IniFileselector",
      "Fjarrvarmetaxa_man ExtraView"};
  return names.count(entry) > 0;
}

// Entries whose lists still offer entries in one language whichever is in use. Each leaves this
// list when its entries follow the language.
bool ListsStillInOneLanguage(const char* entry) {
  static const std::set<std::string> entries = {};
  return entries.count(entry) > 0;
}

// The texts of a menu's visible items and of their submenus, the menu's own first. The
// measures analysis's favourites are names the settings hold, shown as they stand.
QStringList MenuItemTexts(QAction* menu) {
  QStringList texts;
  if (!menu->isVisible() || menu->isSeparator()) return texts;
  texts << ShownText(menu->text());
  if (const QMenu* items = menu->menu(); items != nullptr && items->objectName() != QLatin1String("mnuFav"))
    for (QAction* item : items->actions()) texts << MenuItemTexts(item);
  return texts;
}

// The shown captions the spelling check reads: those of ShownCaptions without the names a project
// or a file holds, which show as they stand in either language (the type building's, a facade's,
// an energy unit's, the climate file's name and description).
QStringList SpelledCaptions(const char* entry, QWidget* window) {
  static const std::map<std::string, std::set<QString>> storedNames = {
      {"Grunden", {"Text2"}},
      // the places of the locality file and their description
      {"StandardClimateFiles", {"List1", "Label1"}},
      // the climate file's name and place
      {"sel_ort_sveby", {"FileN"}},
      // the fonts of the machine
      {"GraphOption", {"FontNameList"}},
      {"GraphOption legend editor", {"LegendFontName"}},
      // the building types and climate zones of the regulation's rules file
      {"BBR_Options", {"BuiCom", "ZonCom"}},
      // the names of the tariff's extra energy costs
      {"Fjarrvarmetaxa_man", {"Extra"}},
      // the places of the design-temperature table
      {"DimUtetemp_Form", {"Orter_List"}},
      // the places of the criteria's design temperatures
      {"FEBY12_Passivhus", {"DVUT_12_Lista"}},
      {"FEBY12_Minienergihus", {"DVUT_12_Lista"}},
      {"FasadeSpec", {"DataLista", "ValLista"}},
      {"FasadeSpec add panel", {"DataLista", "ValLista"}},
      {"FasadeSpec base slab", {"DataLista", "ValLista"}},
      {"EasyInput", {"InfoLabel"}},
      {"EasyInput edit mode", {"InfoLabel"}},
      {"ConstructSpec", {"LeakageLista"}},
      {"ConstructSpec advanced", {"LeakageLista"}},
      {"ConstructSpec door", {"LeakageLista"}},
      {"ConstructSpec wall", {"LeakageLista"}},
      {"BuildPart", {"SelFasade"}},
      {"BuildPart several bodies", {"SelFasade"}},
      {"Construction_Description layer", {"Material_Label"}},
      {"Construction_Description materials", {"Material_Label"}},
      {"Heatdiffracton", {"NameOfUnit"}},
      {"Heatdiffracton split by week and day", {"NameOfUnit"}},
      {"Heatdiffracton_17 split legend", {"NameOfUnit"}},
      {"Notes formatting panel", {"cmbFontName"}},
      // the favourites' names the settings hold
      {"TotalAnalys Favoriter", {"FavoritLista", "StdÅtgärdslist"}},
      {"Set_totalmeasures", {"Check1"}},
      // the project's names of its thermal-bridge groups
      {"UmItegated linear", {"LK_VName"}},
      {"UmItegated LengthSc", {"LK_VName"}},
      {"UmItegated typical values", {"LK_VName"}},
      {"UmItegated description and administration", {"LK_VName"}},
      {"UmItegated area", {"YK_VName"}},
      {"UmItegated AreaSc", {"YK_VName"}},
      {"TotalAnalys_Reset Delåtgärdad", {"Åtg"}},
      // the project's figures, with their prefix ("4k")
      {"ResSiff", {"Resdag", "Resnatt", "Restot"}},
      // the missing file's name
      {"StartSelectFile", {"FileNameT"}},
      // the project's names of its heat units
      {"SolarCell_ShowDetail_Form", {"CP_Combo"}},
      // the characters of the code page, each with its code
      {"ReportGenerate properties", {"SSignList"}},
  };
  // Every entry of the measure editor shows the project's group names, and its room choice the
  // project's room types.
  static const std::set<QString> measureEditorNames = {"Grupp", "mvarCheckBox01", "mvarCheckBox02",
                                                        "mvarCheckBox03"};
  const auto names = storedNames.find(entry);
  const bool measureEditor = std::string(entry).rfind("TotalAnalysÅtgärd ", 0) == 0;
  QStringList shown = ShownCaptions(window);
  const auto holdsStoredNames = [&](const QWidget* w) {
    return (names != storedNames.end() && names->second.count(w->objectName()) != 0) ||
           (measureEditor && measureEditorNames.count(w->objectName()) != 0);
  };
  if (names != storedNames.end() || measureEditor)
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(window) || !holdsStoredNames(w)) continue;
      if (auto* label = qobject_cast<QLabel*>(w)) shown.removeAll(ShownText(Plain(label)));
      else if (auto* list = qobject_cast<QComboBox*>(w)) shown.removeAll(ShownText(list->currentText()));
      else if (auto* button = qobject_cast<QAbstractButton*>(w)) shown.removeAll(ShownText(button->text()));
    }
  // Every entry a list offers and the headings of its sheets, not only the shown entry: the
  // program writes them, where a sheet's cells hold the project's figures and names.
  if (ListsHoldNamesOnly(entry) || ListsStillInOneLanguage(entry)) return shown;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window) || holdsStoredNames(w)) continue;
    if (auto* list = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < list->count(); ++i) shown << ShownText(list->itemText(i));
    } else if (auto* items = qobject_cast<QListWidget*>(w)) {
      for (int i = 0; i < items->count(); ++i) shown << ShownText(items->item(i)->text());
    } else if (auto* sheet = qobject_cast<QTableWidget*>(w)) {
      for (int c = 0; c < sheet->columnCount(); ++c)
        if (const QTableWidgetItem* head = sheet->horizontalHeaderItem(c)) shown << ShownText(head->text());
      for (int r = 0; r < sheet->rowCount(); ++r)
        if (const QTableWidgetItem* head = sheet->verticalHeaderItem(r)) shown << ShownText(head->text());
    }
  }
  // Every item of the window's menus, each submenu's too: a menu the user opens shows them.
  for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
    if (bar->isVisibleTo(window))
      for (QAction* menu : bar->actions()) shown << MenuItemTexts(menu);
  // The texts the window's diagrams are given to draw, in every tab, where the entry's drawing
  // shows program texts.
  static const std::set<std::string> drawingsSpelled = {"TotalAnalysResultat", "TotalAnalysResultatPrint", "SolarGraph",
                                                        "SolarCell_ShowDetail_Form", "ControlledArea drawn"};
  if (drawingsSpelled.count(entry) != 0)
    for (const CanvasWidget* box : window->findChildren<CanvasWidget*>())
      for (const CanvasOp& op : box->canvas().Ops())
        if (const auto* text = std::get_if<TextOp>(&op)) shown << ShownText(QString::fromStdString(text->text));
  // The help an entry shows in a text box of its own.
  static const std::set<std::string> helpSpelled = {"HeatingZone_Form help"};
  if (helpSpelled.count(entry) != 0)
    for (const QTextEdit* help : window->findChildren<QTextEdit*>())
      if (help->isVisibleTo(window)) shown << ShownText(help->toPlainText());
  // The names of the measures and their groups the project holds.
  if (std::string(entry).rfind("TotalAnalys", 0) == 0) {
    TotalAnalysClass& analysis = ProjectTotalAnalys();
    std::vector<std::string> held;
    for (Integer m = 1; m <= analysis.AntalÅtgärder; ++m) held.push_back(analysis.Åtgärd(m).Namn);
    for (int kind = 1; kind <= 3; ++kind)
      for (int g = 1; g < TotalAnalysClass::kGroups; ++g) held.push_back(analysis.Gruppnamn(kind, g));
    for (const std::string& name : held) {
      // As a caption shows it: an "&" in the name is no accelerator there either.
      const QString text = ShownText(QString::fromStdString(name));
      if (!text.isEmpty())
        for (QString& caption : shown) caption.replace(text, QStringLiteral(" "));
    }
  }
  shown.removeAll(QString());
  // The description first: it holds the name.
  for (const std::string& held : {MyClimate().Description, MyClimate().DescriptionSmall, MyClimate().Name}) {
    const QString text = QString::fromStdString(held).trimmed();
    if (!text.isEmpty() && text != QLatin1String("Unset"))
      for (QString& caption : shown) caption.replace(text, QStringLiteral(" "));
  }
  return shown;
}

// The names the office type building and its climate file hold, which a window shows as they
// stand in either language: its name, its user day, its energy type and its climate's description;
// the climate list's place, county and file description; and the language files' names in the
// list of language files.
QString WithoutStoredNames(QString caption) {
  static const char* const stored[] = {"Göteborg(Sveby 2016 typiskt år)",
                                       "QN7 syntetiskt klimatår ur månadsnormaler för Göteborg 100 % - inte uppmätt väder",
                                       "Kontorshus", "Vardag", "Fjärrvärme", "Västra Götalands län", "Göteborg",
                                       "svenska", "english"};
  // Only the whole name: a caption's own word that begins the same way stays. Compiled once: the
  // sweep strips every caption of every window.
  static const std::vector<QRegularExpression> wholeNames = [] {
    std::vector<QRegularExpression> patterns;
    for (const char* name : stored)
      patterns.emplace_back(QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(QString::fromUtf8(name))));
    return patterns;
  }();
  for (const QRegularExpression& name : wholeNames) caption.replace(name, QString());
  return caption.simplified();
}

// Every caption each language's windows showed, one a line as "entry:n TAB text", written at
// the end of the sweep beside the test program for the spelling check of the shown texts.
// The entries ShowsWordsOfTheOtherLanguage names are left out.
struct ShownWords {
  QStringList lines;
  void Add(const QString& entry, const QStringList& shown) {
    QStringList captions;
    for (const QString& caption : shown) captions << WithoutStoredNames(caption);
    captions.removeAll(QString());
    // Each entry lists all it shows, so that the check names every window a word is in.
    QSet<QString> seen;
    for (const QString& caption : captions) {
      if (seen.contains(caption)) continue;
      seen.insert(caption);
      QString key = entry;
      key.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral("_"));
      lines << QString("%1:%2\t%3").arg(key).arg(lines.size() + 1).arg(caption);
    }
  }
  void Write(const QString& file) const {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    out.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
  }
};
ShownWords& WordsShown(bool english) {
  static ShownWords words[2];
  return words[english ? 1 : 0];
}

// ---- the run of one language ----

// The settings files a start writes, in the program folder and the user's settings folder (the
// file's name in any case, a link to one not counted).
std::vector<fs::path> SettingsFilesOf(const fs::path& programFolder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const fs::path& place : {programFolder, fs::path(UserSettingsFolder())})
    for (const auto& entry : fs::directory_iterator(place, ec))
      if (!entry.is_symlink() && QString::fromStdString(entry.path().filename().string()).toLower() == "qn7.ini")
        files.push_back(entry.path());
  return files;
}

// What a window's entry has at hand: the language, a start of the program with the office type
// building (made on the first call), and the check of a window as it stands.
class FitRun {
 public:
  // From a fresh program state with the language's file read.
  FitRun(const char* language, const fs::path& programFolder, const char* entry)
      : language_(language), programFolder_(programFolder), entry_(entry) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      before_.push_back(w);
      if (!w->isVisible()) hiddenBefore_.emplace_back(w);
    }
    ResetAllState();
    InstallResultWindowLinks();
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = English() ? "english.cod" : "svenska.cod";
    EXPECT_EQ(popt().Language().SetLanguage(file), 2);
    popt().Language().LanguageName = language;
    // The language a first start's flag chooses: the start that follows loads its file, where
    // without a choice it fell back to Swedish.
    popt().Language().DefinedLanguage = English() ? "ENGLISH" : "SVENSKA";
    popt().Language().SetInitLanguage(popt().Language().DefinedLanguage);
    // The number signs of the language, as every start of the program sets them, also for the
    // windows opened without one.
    HostLocale locale = CurrentHostLocale();
    locale.languageName = language_;
    SetHostLocaleOverride(locale);
    popt().ApplyNumberSigns();
  }
  ~FitRun() {
    SweepShown();
    End();
  }
  // The sweep types into the windows the entry showed once the entry is done with them.
  void SweepShown() {
    if (Sweeping()) {
      for (const QPointer<QWidget>& window : shown_)
        if (window != nullptr && window->isVisible()) Sweeping()(*this, window);
    }
  }
  // The started program handed on to an entry of its own (in a copy of this process), as if the
  // entry had made it: only its name goes with it.
  void HandTo(const char* entry) { entry_ = entry; }

  // Set while the number-box sweep types into the windows each entry showed, once the entry is
  // done with them.
  using Sweep = std::function<void(FitRun&, QWidget*)>;
  static Sweep& Sweeping() {
    static Sweep sweep;
    return sweep;
  }
  // Off while a window is opened again only for the sweep: its texts were checked at the first
  // opening.
  static bool& ChecksTexts() {
    static bool checks = true;
    return checks;
  }
  const char* Entry() const { return entry_; }

  bool English() const { return std::string(language_) == "English"; }

  // The program started as a first start in this language, the office chosen on its start panel,
  // the first results refreshed. `atPanel` sees the start form while the panel waits.
  void Start(const std::function<void(Present_2017&)>& atPanel = nullptr) {
    if (started_) return;
    started_ = true;
    HostLocale locale = CurrentHostLocale();
    locale.languageName = language_;
    SetHostLocaleOverride(locale);
    auto* form = new Present_2017;
    QTimer chooser;
    chooser.setInterval(1);
    QObject::connect(form, &QObject::destroyed, &chooser, &QTimer::stop);
    QObject::connect(&chooser, &QTimer::timeout, [form, &atPanel, &chooser] {
      if (form->TextIn[0]->isVisible() && form->SelType == 0) {
        chooser.stop();
        if (atPanel) atPanel(*form);
        form->TextIn_Click(0);
      }
    });
    chooser.start();
    form->Form_Load("");
    if (auto* res = qobject_cast<Res*>(ResultWindow())) {
      if (auto* timer = res->findChild<QTimer*>(QStringLiteral("CalcTimer"))) QMetaObject::invokeMethod(timer, "timeout");
      // The start's own runs follow two seconds after the result window: a loaded machine would
      // have them land inside a window's sweep, and their figures look like a box's store.
      if (auto* timer = res->findChild<QTimer*>(QStringLiteral("TimerLoadFile")); timer != nullptr && timer->isActive())
        QMetaObject::invokeMethod(timer, "timeout");
    }
    Settle();
  }

  // The window as it stands, shown (the run closes it at its end).
  void Check(QWidget* window) {
    ASSERT_NE(window, nullptr);
    QWidget* top = window->window();
    if (!top->isVisible()) top->show();
    Settle();
    if (Sweeping() && !shown_.contains(top)) shown_.push_back(top);
    if (!ChecksTexts()) {
      ++checked_;
      return;
    }
    const QString shots = QCoreApplication::applicationDirPath() + "/screenshots/fit";
    QDir().mkpath(shots);
    EXPECT_FALSE(window->size().isEmpty()) << window->objectName().toStdString();
    ++checked_;
    QString file = QString::fromUtf8(entry_).replace(QLatin1Char(' '), QLatin1Char('_'));
    SaveShot(window->grab(), QString("%1/%2_%3.png").arg(shots, file, QString::fromLatin1(language_)));
    if (!English()) {
      SwedishCaptions()[QString::fromUtf8(entry_)] = ShownCaptions(window);
      // A Swedish window writes its numbers with the decimal comma.
      for (const QString& shown : ShownNumbersWithAPoint(window))
        ADD_FAILURE() << "Svenska " << window->objectName().toStdString() << ": " << shown.toStdString()
                      << " shows a decimal point";
    }
    else if (!SameCaptionsInBothLanguages(entry_)) CheckEnglish(window);
    if (!ShowsWordsOfTheOtherLanguage(entry_, English())) {
      WordsShown(English()).Add(QString::fromUtf8(entry_), SpelledCaptions(entry_, window));
      WordsShown(English()).Add(QString::fromUtf8(entry_) + " message", MessagesShown());
    }
    for (const QString& shown : CaptionsThatAreNames(window))
      ADD_FAILURE() << language_ << " " << window->objectName().toStdString() << ": " << shown.toStdString()
                    << " shows a name of the design";
    if (English() && ShowsNoSwedishInEnglish(entry_))
      for (const QString& shown : CaptionsWithSwedishLetters(window))
        ADD_FAILURE() << "English " << window->objectName().toStdString() << ": " << shown.toStdString() << " is Swedish";
    for (const Misfit& m : Misfits(window))
      ADD_FAILURE() << language_ << " " << window->objectName().toStdString() << ": " << m.control.toStdString() << " \""
                    << m.text.toStdString() << "\" needs " << m.need.width() << "x" << m.need.height() << " px, has "
                    << m.room.width() << "x" << m.room.height() << (m.where.isEmpty() ? "" : ", ")
                    << m.where.toStdString();
  }
  int Checked() const { return checked_; }

  // The message boxes the program shows while the sweep's entries open and check their windows
  // (not those of the number sweep that follows), read by the spelling check with the captions.
  static ScriptedMessageBoxProvider*& Boxes() {
    static ScriptedMessageBoxProvider* boxes = nullptr;
    return boxes;
  }
  // The prompts and titles of the boxes shown since the last check, the names a project holds
  // blanked as in the captions.
  QStringList MessagesShown() {
    QStringList shown;
    if (Boxes() == nullptr) return shown;
    const auto& records = Boxes()->Records();
    for (std::size_t i = std::min(boxesRead_, records.size()); i < records.size(); ++i)
      for (const std::string& text : {records[i].prompt, records[i].title}) shown << ShownText(QString::fromStdString(text));
    boxesRead_ = records.size();
    for (const std::string& held : test::ProjectGivenNames()) {
      const QString name = QString::fromStdString(held).trimmed();
      if (!name.isEmpty())
        for (QString& text : shown) text.replace(name, QStringLiteral(" "));
    }
    static const QRegularExpression path(QStringLiteral("/\\S+"));
    for (QString& text : shown) text.replace(path, QStringLiteral(" "));
    shown.removeAll(QString());
    return shown;
  }

  // An English run shows the window in English: its captions are not all those its Swedish run
  // showed (a run that kept the Swedish texts shows the same ones).
  void CheckEnglish(QWidget* window) {
    const QStringList swedish = SwedishCaptions().value(QString::fromUtf8(entry_));
    if (swedish.isEmpty()) return;  // the entry's Swedish run saw no caption
    EXPECT_NE(ShownCaptions(window), swedish) << "English " << window->objectName().toStdString()
                                              << " shows the captions of its Swedish run";
  }
  static QHash<QString, QStringList>& SwedishCaptions() {
    static QHash<QString, QStringList> captions;
    return captions;
  }

  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

 private:
  // Every window the entry opened goes.
  void End() {
    programBackup().QuitSafe();
    SetHostLocaleOverride(std::nullopt);
    test::DeleteWindowsOpenedSince([this](QWidget* w) { return before_.contains(w); });
    // A window an earlier test's runs made and kept hidden (the air-flow profile, made before any
    // main window and so without one to go with) is the entry's to show, not to leave shown: the
    // tests after this one would find it open already.
    for (const QPointer<QWidget>& w : hiddenBefore_)
      if (w != nullptr && w->isVisible()) w->hide();
    Settle();
    // The next start is a first start again: neither the program folder nor the user's settings
    // folder keeps the settings file this start wrote (the next run read its language from it).
    for (const fs::path& file : SettingsFilesOf(programFolder_)) fs::remove(file);
  }

  const char* language_;
  fs::path programFolder_;
  const char* entry_;
  QList<QWidget*> before_;
  QList<QPointer<QWidget>> hiddenBefore_;
  QList<QPointer<QWidget>> shown_;
  bool started_ = false;
  int checked_ = 0;
  std::size_t boxesRead_ = Boxes() != nullptr ? Boxes()->Records().size() : 0;
};

// A number as the user types it in the run's language: "-12.5" in English is "-12,5" in Swedish.
std::string Typed(const FitRun& r, std::string text) {
  if (!r.English()) std::replace(text.begin(), text.end(), '.', ',');
  return text;
}
QString TypedQ(const FitRun& r, const char* text) { return QString::fromStdString(Typed(r, text)); }

// ---- the windows ----

// The heading the loads dialog hands its source editor for its first row and case.
std::string LoadsRowHeading(const FitRun& r) {
  return r.English() ? "LIGHTING tenant electricity\rSUMMER - WORKING DAY" : "BELYSNING Brukarel\rSOMMAR - VARDAG";
}

// An entry that begins at the started program, its first act the plain start: its check is given
// the run started (see FitRun::Start).
struct FromTheStartTag {};
constexpr FromTheStartTag FromTheStart;

struct FitWindow {
  FitWindow(const char* name, void (*open)(FitRun&)) : name(name), check(open) {}
  FitWindow(const char* name, FromTheStartTag, void (*started)(FitRun&))
      : name(name), check(started), fromTheStart(true) {}
  // Calls FitRun::Check with the window, as the user sees it.
  void Open(FitRun& r) const {
    if (fromTheStart) r.Start();
    check(r);
  }
  const char* name;
  void (*check)(FitRun&);
  bool fromTheStart = false;
};

// The systems window with the panel that its supply-temperature button `button` opens.
void CheckHeatSystemPanel(FitRun& r, int button, const char* panel) {
  r.Start();
  HeatSystemWindow* w = HeatSystemWindow::ShowModeless();
  ASSERT_NE(w, nullptr);
  w->Core().Framledninsopt_Click(button);
  r.Check(w->findChild<QWidget*>(panel));
}

// The heat supply window of a role on one tab, or with one of its panels shown over it (the
// test frames Res_S with the area of test boxes they stand in).
void CheckEnergiTillforsel(FitRun& r, HeatSupplyRole role, int tab, const char* panel = nullptr,
                           int index = kNoIndex) {
  r.Start();
  EnergiTillforsel* window = EnergiTillforsel::OpenModal(role);
  if (auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SSTab2"))) tabs->setCurrentIndex(tab);
  if (panel != nullptr) {
    if (auto* w = qobject_cast<QWidget*>(window->Form().FindControl(ControlId(panel, index)))) {
      if (std::string_view(panel) == "Res_S") w->parentWidget()->show();
      w->show();
    }
  }
  r.Check(window);
}

// The systems dialog's full unit panel on a tab of its curves or orientation, with the longest
// captions the kinds give (power by solar radiation, efficiency by produced power), three rows
// of points and every limit group ticked.
void CheckHeatSystemCurveTab(FitRun& r, int tab) {
  r.Start();
  HeatSystemWindow* window = HeatSystemWindow::ShowModeless();
  HeatSystemDialog& d = window->Core();
  QtFormAccess& f = window->Form();
  d.OpenSystem(1);
  if (!f.Visible("UnitOption")) d.Avancerat_Click();
  f.SetText("NrOfPointP", "4");
  f.SetValue({"PowerType", 4}, -1);
  d.PowerType_Click(4);
  f.SetText("NrOfPointE", "4");
  f.SetValue({"EffiType", 3}, -1);
  d.EffiType_Click(3);
  const std::pair<const char*, void (SystemDialog::*)()> limits[] = {
      {"MinPowerCH", &SystemDialog::MinPowerCH_Click},       {"MaxPowerCH", &SystemDialog::MaxPowerCH_Click},
      {"MinPowerTempCH", &SystemDialog::MinPowerTempCH_Click}, {"MaxPowerTempCH", &SystemDialog::MaxPowerTempCH_Click},
      {"MinEffiCH", &SystemDialog::MinEffiCH_Click},         {"MaxEffiCH", &SystemDialog::MaxEffiCH_Click},
      {"MinEffiTempCH", &SystemDialog::MinEffiTempCH_Click}, {"MaxEffiTempCH", &SystemDialog::MaxEffiTempCH_Click}};
  SystemDialog& unitDialog = d;
  for (const auto& [check, click] : limits) {
    f.SetValue(check, 1);
    (unitDialog.*click)();
  }
  if (auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"))) tabs->setCurrentIndex(tab);
  r.Check(window->findChild<QWidget*>(QStringLiteral("UnitOption")));
}

// The result window after the start, switched to a view (presentation modes G, D and PE), in a
// main window of the given size (the first start's when empty).
QWidget* ResultView(FitRun& run, Long g, Long d, Long pe, QSize main = QSize()) {
  run.Start();
  auto* res = qobject_cast<Res*>(ResultWindow());
  if (res == nullptr) return nullptr;
  if (main.isValid() && LoadedGrunden() != nullptr) {
    LoadedGrunden()->resize(main);
    FitRun::Settle();
    LoadedGrunden()->Resize();
  }
  popt().Precentation_Mode_G = g;
  popt().Precentation_Mode_D = d;
  popt().Precentation_Mode_PE = pe;
  ResVars().myPrecentation_Mode_D = 0;
  res->SetDataTo_Screen_Click();
  res::Form_Resize(res->form());
  return res;
}

// The climate label of the figures of a project whose site's climate could not be loaded, with
// the longest name of a shipped site both as the project's site and as the climate in force.
void CheckOtherClimateLabel(FitRun& run) {
  auto* res = qobject_cast<Res*>(ResultView(run, 1, 1, 1));
  ASSERT_NE(res, nullptr);
  ProjectInput& in = projectInput();
  const Long site = in.Kv_ProjectSiteNr;
  const Integer testYear = in.SVEBY16;
  const std::string siteName = in.Kv_ProjectSiteText.at(3), climateName = MyClimate().Name;
  in.SVEBY16 = 0;
  in.Kv_ProjectSiteNr = 37441;
  in.Kv_ProjectSiteText.at(3) = "Örnsköldsvik";
  MyClimate().Name = "Örnsköldsvik";
  ASSERT_TRUE(ClimateIsNotTheProjectsSite());
  res::Form_Resize(res->form());
  run.Check(res);
  in.SVEBY16 = testYear;
  in.Kv_ProjectSiteNr = site;
  in.Kv_ProjectSiteText.at(3) = siteName;
  MyClimate().Name = climateName;
  res::Form_Resize(res->form());
}

// The duration view's choice panel open with a weekday and a holiday column, each caption
// naming its day.
void CheckDurationChoicesOfTwoUserDays(FitRun& run) {
  auto* res = qobject_cast<Res*>(ResultView(run, 3, 3, 1));
  ASSERT_NE(res, nullptr);
  const bool saved = runTables().Bl_TwoUserDays;
  runTables().Bl_TwoUserDays = true;
  ViewDurationSelect_Click(res->form());
  res::Form_Resize(res->form());
  run.Check(res);
  runTables().Bl_TwoUserDays = saved;
}

// The mode window as a first start shows it: asked for its choice, in a main window of the
// first start's size.
QWidget* WelcomeInTheFirstMainWindow() {
  popt().Precentation_Mode_Select = 0;
  auto* main = new Grunden;
  main->show();
  FitRun::Settle();
  main->Resize();
  Welcome* welcome = LoadWelcomeWindow();
  if (welcome != nullptr) welcome->Form_Resize();
  return welcome;
}

// A solar-cell unit after the started project's heat units, for the solar-cell windows.
void FitSolarCellUnit() {
  Primärenergi& supply = *MyPrimEnergy();
  const Integer place = supply.UnitNr + 1;
  supply.CheckAndSetDim_Units(place);
  supply.UnitNr = supply.NrOfUnits = place;
  supply.Unit(place).Name = "Solceller";
  supply.Unit(place).Heater_Nr = 14;
}

template <class W>
W* Shown(W* window) {
  window->show();
  return window;
}

// The settings-file question as the start-up fills it, with the start-up texts of the language.
QWidget* IniFileselectorOn(FitRun& r) {
  Language& l = popt().Language();
  l.SetInitLanguage(r.English() ? "English" : "Svenska");
  auto* w = new IniFileselector;
  const auto text = [&](Integer n) { return QString::fromStdString(l.LStrings(n)); };
  w->Info[0]->setText(text(41));
  w->Info[1]->setText(text(42));
  w->Chois[0]->setText(text(43) + " /home/user/QN7");
  w->Info[2]->setText("/home/user/QN7/QN7.INI " + text(44) + " 2026-12-01 10:00 " + text(46) + " = 20170");
  w->Chois[1]->setText(text(45) + " /home/user/.config/QN7");
  w->Info[3]->setText("/home/user/.config/QN7/QN7.INI " + text(44) + " 2026-12-02 11:00 " + text(46) + " = 20170");
  w->Chois[2]->setText(text(47) + " /home/user/.config/QN7 " + text(48));
  w->Force->setText(text(49));
  return Shown(w);
}

// The construction window on the started project set up as drawn bodies, its first construction
// shown in the panel of `type`.
QWidget* ConstructSpecOnPanel(FitRun& r, int type) {
  r.Start();
  ProjectArchFile().NewSet();
  auto* window = Shown(new ConstructSpec(nullptr, 1, false));
  window->MenuType[type]->click();
  return window;
}

// The construction summary's U-value summary panel on the started project, translated and
// filled, with its warning label and both buttons shown as the drawn building's data show them.
QWidget* FilledUValueSummaryPanel() {
  InstallUValueSummaryPanelLinks();
  LoadConstructionWorkSet();
  QWidget* panel = buildingWindowLinks().MakeUValueSummaryPanel(nullptr);
  TranslateForm(panel, "en");
  buildingWindowLinks().FillUValueSummaryPanel(panel);
  return Shown(panel);
}

// The mean U-value dialog's summary tab on the started project, in a parent of its own,
// translated and filled.
QWidget* FilledUmSummaryTab() {
  LoadConstructionWorkSet();
  auto* parent = new QWidget;
  parent->setObjectName("UmItegated");
  QWidget* tab = MakeUmSummaryTab(parent);
  parent->resize(tab->size());
  TranslateForm(parent, "en");
  RefreshUmSummaryTab(tab, Um());
  return Shown(parent);
}

// The thermal-bridge type window with a bridge type and a size kind chosen.
QWidget* ThermalBridgeTypesWithASizeKind() {
  ThermalBridge_Wall_Form::ShowModeless()->TB_AddCommand->click();
  ThermalBridge_One_Form::Loaded()->TB_AddCommand->click();
  ThermalBridge_Types_Form* types = ThermalBridge_Types_Form::Loaded();
  types->BridgeType->setCurrentIndex(2);
  types->SizeType->setCurrentIndex(1);
  emit types->SizeType->activated(1);
  return types;
}

// The update window as a check leaves it: every release button offered with the longest caption
// the site's release texts give.
CheckUpdate* OfferingCheckUpdate() {
  auto* window = Shown(new CheckUpdate);
  for (QPushButton* button : window->Command1) {
    button->setText(QString::fromUtf8("Version : 2017.11.20"));
    button->setVisible(true);
  }
  // The longest verdict the check writes, in the language in use.
  window->INfolab->setText(QString::fromUtf8(IsEnglishLanguage() ? "The program is the latest release of version 2017"
                                                                 : "Programmet är den senaste utgåvan av version 2017"));
  return window;
}

// The first-start window in the run's language of the start-up texts, on one of its panels.
FirstWindow* FirstWindowOn(FitRun& run, const char* panel) {
  popt().Language().DefinedLanguage = run.English() ? "ENGLISH" : "SVENSKA";
  popt().Language().SetInitLanguage(popt().Language().DefinedLanguage);
  auto* window = new FirstWindow(popt());
  window->DefaultWindowInfo[1]->setText(QStringLiteral("/usr/share/qn7"));
  window->RootDir->setText(QStringLiteral("/usr/share/qn7"));
  const std::string p = panel;
  if (p != "question") window->DefaultWindow->hide();
  if (p == "browser" || p == "network") window->ChangeWindow->show();
  if (p == "network") {
    window->NetAdress->show();
    window->NetAdress->raise();
    window->confirmInfo->setText(QString::fromStdString(popt().Language().LStrings(40)));
  }
  return window;
}

// The project identification in edit mode, with one of its panels open.
set_id* ProjectIdentificationOn(const char* panel) {
  auto* window = new set_id;
  window->Form_Activate();
  window->SetAdvaced->setChecked(true);
  const std::string p = panel;
  if (p == "rename") window->ChangeFieldname_Click();
  if (p == "file") window->Filer_Click();
  for (int i = 0; i < 3; ++i)
    if (p == "help " + std::to_string(i)) window->Help_Click(i);
  return window;
}

// The missing-file window as the data-file finder fills it, with the start-up texts of the
// language.
QWidget* MissingFileWindowAsFilled(bool english) {
  qn7::Language& t = popt().Language();
  t.SetInitLanguage(english ? "ENGLISH" : "SVENSKA");
  MissingFileRequest r;
  r.FileNameT = "Window [Svenska].QNI";
  r.DirPath = fs::current_path().string();
  r.File1Pattern = "*.QNI";
  r.Use_this_as_the_default_directory = t.LStrings(14);
  r.Skip_this_search_Run_QN7_without_the_file = t.LStrings(20);
  r.Missing_file_for = t.LStrings(17);
  // The description the window library's search gives.
  r.Descript = t.LStrings(21) + "\r" + t.Strings(1425);
  r.ok = t.LStrings(5);
  r.end_program = t.LStrings(15);
  r.Change = t.LStrings(8);
  r.ListLabel = t.LStrings(19) + "(*.QNI)";
  r.Standard_plats_för_filer = t.LStrings(16);
  auto* window = new StartSelectFile;
  window->Fill(r);
  return Shown(window);
}

// The approval dialog on a computed result whose every value has the widest text, with a
// two-level drawing.
QWidget* ApprovalOfADrawnBuilding() {
  PlanModel& plan = Graph_Menu();
  for (const Integer item : AccknowItems()) AccknowValue(plan.Results(), item) = -1234.567f;
  plan.Rev = std::make_shared<GraphResultClass>();
  plan.HeigthNr = 2;
  plan.Heigth(1) = 12.75f;
  plan.Heigth(2) = 25.5f;
  plan.StreckX(0, 3) = 10;
  plan.StreckX(0, 4) = 10;
  auto* window = new Accknow(plan.Results(), *plan.Rev);
  window->SetData(plan);
  return Shown(window);
}

// The building-part dialog on a drawn building of two bodies with named facade records.
BuildPart* BuildPartOnTwoBodies() {
  QN7ArchFile& doc = ProjectArchFile();
  for (int k = 1; k <= 3; ++k) doc.FasadeData(k).Name = k == 3 ? "Tegelfasad med puts" : "Betong";
  doc.FasadeDataNrInternt(3);
  doc.CubeNr = 2;
  doc.Cube(1).Name = "Kontorsflygel norr";
  doc.Cube(2).Name = "Lager";
  return BuildPart::ShowFor(1);
}

// The facade-description window opened for a side on descriptions and constructions with long
// names, a part of each measure type; `panel` "add" opens its add panel, "empty" lists a type
// that has no description, "slab" shows the description as a base slab (the temperature group),
// "none" opens it with no description loaded (the form-factor group).
FasadeSpec* FasadeSpecOnLongNames(const char* panel) {
  QN7ArchFile& doc = ProjectArchFile();
  const char* constructions[] = {"Tegelvägg med puts och mineralull 245 mm", "Fönster 3-glas isolerruta 1,2 x 1,4",
                                 "Garageport med isolering och gångdörr"};
  const Integer kinds[] = {1, 3, 4};
  for (int n = 1; n <= 3; ++n) {
    doc.Construct(n).Name = constructions[n - 1];
    doc.Construct(n).MenuType = kinds[n - 1];
  }
  doc.ConstructNrInternt(3);
  FasadeData& wall = doc.FasadeData(1);
  wall.Name = "Fasad mot gården med fönster och portar";
  const std::string p = panel;
  wall.MenuType = p == "slab" ? 2 : 1;
  wall.ConstructNr = 4;
  const Integer refs[] = {1, 2, 3, 2};
  const Integer measures[] = {0, 1, 2, 3};
  const Single values[] = {0.0f, 0.345f, 12.75f, 14.0f};
  for (Integer i = 1; i <= 4; ++i) {
    wall.ConstructRef(i) = refs[i - 1];
    wall.ConstructMeasureType(i) = measures[i - 1];
    wall.ConstructPart(i) = values[i - 1];
  }
  doc.FasadeDataNrInternt(1);
  FasadeSpec* window = FasadeSpec::Prepare(1, 1, p == "empty" || p == "slab" ? 2 : 1, p == "none" ? 0 : 1);
  if (p == "add") window->AddConstructpart->click();
  return window;
}

// The integrated mean U-value dialog as the facade dialog opens it, on groups of each family
// whose names and numbers are long, activated, then on `tab` with the editing panel of family
// `panel` (-1 none) open.
UmItegated* ThermalBridgeDialogOn(int tab, int panel) {
  UmClass set;
  set.Exist = 0;
  set.SetPoint_Bridge_Nr(2);
  set.SetLength_Bridge_Nr(18);
  set.SetArea_Bridge_Nr(1);
  for (Integer g = 1; g <= 18; ++g) {
    set.SetLength_Bridge_Name(g, "Bjälklag/Yttervägg med balkong " + std::to_string(g));
    set.SetLength_Bridge_Uvalue(g, 0.123456f);
    set.SetLength_Bridge_Length(g, 1234.5f);
    set.SetLength_Bridge_Meas(g, 1);
    for (Integer d = 0; d < 6; ++d) set.SetLength_Bridge_NumberPerDirection(d, g, 0.0125f);
  }
  set.SetArea_Bridge_Name(1, "Pelare");
  set.SetArea_Bridge_NumberPerDirection(3, 1, 1234.5f);
  UmItegated* window = UmItegated::ShowFor("Kon_wall", set, nullptr);
  FitRun::Settle();
  window->VISNINGSDATA->setCurrentIndex(tab);
  if (panel >= 0) window->NrAdd_Click(panel);
  return window;
}

// The constant-air-volume dialog as the climate-control dialog's button opens it for the kind of
// system; look edits and checks it, then both windows close.
void FitVCavFor(int kind, const std::function<void(V_CAV*)>& look) {
  KlimateControl* opener = KlimateControl::ShowModeless();
  opener->SYSTEMVAL[kind]->click();
  opener->WorkMode->click();
  V_CAV* cav = V_CAV::Loaded();
  look(cav);
  delete cav;
  delete opener;
}

// The source power window in its winter-and-summer mode (both columns with their headers), then
// with its break points.
void CheckSourcePowerWindow(FitRun& r) {
  resetCalculateMaxPower_fromFluid();
  auto* window = new SourcePowerWindow;
  window->Load();
  Shown(window);
  for (int mode : {1, 2}) {
    QtFormAccess form(window);
    if (auto* option = qobject_cast<QAbstractButton*>(form.FindControl(ControlId("Option1", mode)))) option->click();
    r.Check(window);
  }
}

// Every top-level window and dialog of the program, one line each; an entry calls Start() first
// when its window needs the started program with the office's results.
// The print-selection window opened by the print menu, on one of its tabs.
QWidget* PrintViewOnTab(int tab) {
  printview* w = printview::ShowModal();
  if (auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"))) tabs->setCurrentIndex(tab);
  return w;
}

// The measure editor on the started office's analysis with the panel of a measure type shown.
// The project's analysis with two steps taken, one measure left out and results to show.
TotalAnalysClass& SampleAnalysisResults() {
  TotalAnalysClass& a = ProjectTotalAnalys();
  const char* names[] = {"Tilläggsisolering av vindsbjälklag", "Byte till treglasfönster", "Injustering av värmesystemet"};
  for (int m = 1; m <= 3; ++m) a.Åtgärd(m).Namn = names[m - 1];
  a.AntalÅtgärder = 3;
  a.AntalImplementeringar = 2;
  a.AntalÅtgärderValda = 2;
  a.ValdÅtgärd(1) = 1;
  a.ValdÅtgärd(2) = 3;
  a.AntalSimulations = 7;
  for (int step = 0; step <= 2; ++step) {
    a.Carrier(TotalAnalysClass::EnergiResult, 1, step) = 41000.0f;
    a.Carrier(TotalAnalysClass::EnergiResult, 2, step) = 83000.0f - 9000.0f * step;
    a.Carrier(TotalAnalysClass::EnergiResult, 0, step) = 124000.0f - 9000.0f * step;
    a.Carrier(TotalAnalysClass::DriftKostnad, 0, step) = 82500.0f - 4500.0f * step;
    if (step == 0) continue;
    a.Carrier(TotalAnalysClass::EnergiBesparing, 2, step) = 9000.0f;
    a.Carrier(TotalAnalysClass::Besparing, 0, step) = 4500.0f;
    a.Carrier(TotalAnalysClass::BesparingTot, 0, step) = 4500.0f * step;
    a.Entry(TotalAnalysClass::kostnad, step) = 25000.0f;
    a.Entry(TotalAnalysClass::KostnadTot, step) = 25000.0f * step;
    a.Entry(TotalAnalysClass::IntRänta, step) = 15.5f;
    a.Entry(TotalAnalysClass::IntRäntaTot, step) = 15.5f;
  }
  a.TotalInvestering = 50000.0f;
  return a;
}

QWidget* MeasureEditorOfType(FitRun& r, int type, const std::function<void()>& project = {}) {
  r.Start();
  if (project) project();
  TotalAnalysClass& analys = ProjectTotalAnalys();
  if (analys.ÅtgärdsTypAntal < 17) analys.SetCatalogueAndDefaults();
  // The heating system shows its first value as the path it stands for: none chosen yet.
  if (type == 8) analys.Åtgärd(1).Data(1, "");
  MeasureEditorWindow* w = MeasureEditorWindow::ShowForProject();
  w->TypAvÅtgärdList_Click(type - 1);
  return w;
}

const std::vector<FitWindow>& FitWindows() {
  static Integer zone2006 = 1, zone2008 = 1;
  static BEN_Class ben;
  static const std::vector<FitWindow> windows = {
      {"Present_2017", [](FitRun& r) { r.Start([&r](Present_2017& f) { r.Check(&f); }); }},
      {"Grunden", FromTheStart, [](FitRun& r) { r.Check(LoadedGrunden()); }},
      {"Res", FromTheStart, [](FitRun& r) { r.Check(ResultWindow()); }},
      {"Res whole figures", FromTheStart, [](FitRun& r) { r.Check(ResultView(r, 1, 1, 1, QSize(1400, 1250))); }},
      {"Res power bars", FromTheStart, [](FitRun& r) { r.Check(ResultView(r, 2, 2, 1)); }},
      {"Res duration", FromTheStart, [](FitRun& r) { r.Check(ResultView(r, 3, 3, 1)); }},
      {"Res duration choices two user days", FromTheStart, [](FitRun& r) { CheckDurationChoicesOfTwoUserDays(r); }},
      {"Res on another climate than its site's", FromTheStart, [](FitRun& r) { CheckOtherClimateLabel(r); }},
      {"Res energy supply", FromTheStart, [](FitRun& r) { r.Check(ResultView(r, 6, 6, 2)); }},
      {"Res energy supply alone", FromTheStart, [](FitRun& r) { r.Check(ResultView(r, 6, 6, 0)); }},
      {"Welcome", [](FitRun& r) { r.Check(WelcomeInTheFirstMainWindow()); }},
      {"Present_about_2017", [](FitRun& r) { r.Check(Present_about_2017::LoadedOrNew()); }},
      {"DimEffekt", FromTheStart, [](FitRun& r) { r.Check(PowerDimWindow::ShowModeless()); }},
      {"DurationOfPower", FromTheStart, [](FitRun& r) { r.Check(PowerDurationWindow::ShowModeless()); }},
      {"EnergyCurves", FromTheStart, [](FitRun& r) { r.Check(EnergyCurves::ShowModeless()); }},
      {"CalculateMaxPower_fromFluid", [](FitRun& r) { CheckSourcePowerWindow(r); }},
      {"BBR_Krav_Form", FromTheStart, [](FitRun& r) { r.Check(BBR_Krav_Form::ShowModeless()); }},
      {"BBR_Options", FromTheStart, [](FitRun& r) { r.Check(BBR_Options::ShowModeless()); }},
      {"BBRText12", FromTheStart, [](FitRun& r) { r.Check(BBRText12::ShowModeless()); }},
      {"BBRText13", FromTheStart, [](FitRun& r) { r.Check(BBRText13::ShowModeless()); }},
      {"BBRText25", FromTheStart, [](FitRun& r) { r.Check(BBRText25::ShowModeless()); }},
      {"BBRText29", FromTheStart, [](FitRun& r) { r.Check(BBRText29::ShowModeless()); }},
      {"BBR_Form", [](FitRun& r) { r.Check(ShowBbrTextViewer()); }},
      {"BBRASK_Form", [](FitRun& r) { r.Check(Shown(new BBRASK_Form(zone2006, zone2008))); }},
      {"BEN_Options_Form", [](FitRun& r) { r.Check(ShowBenOptions(ben)); }},
      {"BEN_Show_Form", [](FitRun& r) { r.Check(ShowBenShow(ben)); }},
      {"BerUnderlagForm", FromTheStart, [](FitRun& r) { r.Check(BerUnderlagForm::ShowModeless()); }},
      {"BerInreTyngd", FromTheStart, [](FitRun& r) { r.Check(BerInreTyngd::ShowModeless()); }},
      {"TransForm", FromTheStart, [](FitRun& r) { r.Check(TransForm::ShowModeless()); }},
      {"TimeDef", FromTheStart, [](FitRun& r) { r.Check(TimeDef::ShowModeless()); }},
      {"Tyngdmodel", FromTheStart, [](FitRun& r) { r.Check(Tyngdmodel::ShowModeless()); }},
      {"UvalueMenu", FromTheStart, [](FitRun& r) { r.Check(UvalueMenu::ShowModeless()); }},
      {"UvalueMenu thermal bridges", FromTheStart, [](FitRun& r) {
         UvalueMenu* w = UvalueMenu::ShowModeless();
         w->Thermalbridge_Check->click();
         w->ClickTextbox(3, 1);  // shows the lambda column's list button
         r.Check(w);
       }},
      {"UserClimate", FromTheStart, [](FitRun& r) {
         UserClimate* w = UserClimate::ShowModeless();
         w->Mode[1]->click();
         w->ImpK->click();
         r.Check(w);
       }},
      {"WindCalculation_II", FromTheStart, [](FitRun& r) { r.Check(WindCalculation_II::ShowModeless()); }},
      {"OperativTemperatur", FromTheStart, [](FitRun& r) {
         OperativTemperatur* w = OperativTemperatur::ShowModeless();
         w->Text1->setText("150");  // the reflection's warning beside its box
         r.Check(w);
       }},
      {"CalcLeakForm", FromTheStart, [](FitRun& r) { r.Check(CalcLeakForm::ShowModeless()); }},
      {"DimUtetemp_Form", FromTheStart, [](FitRun& r) { r.Check(DimUtetemp_Form::ShowModeless()); }},
      {"SolarCell_Form", FromTheStart, [](FitRun& r) { FitSolarCellUnit(), r.Check(SolarCell_Form::ShowModeless()); }},
      {"SolarCell_ShowDetail_Form",
       FromTheStart, [](FitRun& r) { FitSolarCellUnit(), r.Check(SolarCell_ShowDetail_Form::ShowModeless()); }},
      {"ExportProduction_Form", FromTheStart, [](FitRun& r) { r.Check(ExportProduction_Form::ShowModeless()); }},
      {"sel_ort", FromTheStart, [](FitRun& r) { r.Check(Shown(new sel_ort)); }},
      {"sel_ort_int", FromTheStart, [](FitRun& r) { r.Check(Shown(new sel_ort_int)); }},
      {"sel_ort_sveby", FromTheStart, [](FitRun& r) { r.Check(sel_ort_sveby::ShowModeless()); }},
      {"DownloadClimateForm", FromTheStart, [](FitRun& r) { r.Check(DownloadClimateForm::ShowModeless()); }},
      {"StandardClimateFiles", FromTheStart, [](FitRun& r) { r.Check(StandardClimateFiles::ShowModeless()); }},
      {"SommarDeff", FromTheStart, [](FitRun& r) { r.Check(SommarDeff::ShowModelessFrom(nullptr)); }},
      {"Sel_ort_Added", FromTheStart, [](FitRun& r) { r.Check(Sel_ort_Added::ShowModeless()); }},
      {"EnergyConcept", FromTheStart, [](FitRun& r) { r.Check(Shown(new EnergyConceptForm(ConceptWindow::Energy))); }},
      {"EnergyConceptHeat", FromTheStart, [](FitRun& r) { r.Check(Shown(new EnergyConceptForm(ConceptWindow::Heat))); }},
      {"EnergyConceptElectrical", FromTheStart, [](FitRun& r) { r.Check(Shown(new EnergyConceptForm(ConceptWindow::Electrical))); }},
      {"FEBY12_Minienergihus", FromTheStart, [](FitRun& r) { r.Check(Feby12CriteriaForm::ShowModeless(Feby12Style::MiniEnergihus)); }},
      {"FEBY12_Passivhus", FromTheStart, [](FitRun& r) { r.Check(Feby12CriteriaForm::ShowModeless(Feby12Style::Passivhus)); }},
      {"FEBY12_Nollenergihus", FromTheStart, [](FitRun& r) { r.Check(Feby12ZeroEnergyForm::ShowModeless()); }},
      {"HeatingZone_Form", FromTheStart, [](FitRun& r) { r.Check(Shown(new HeatingZone_Form)); }},
      {"HeatingZone_Form help", FromTheStart, [](FitRun& r) {
         auto* w = Shown(new HeatingZone_Form);
         w->Command3->click();
         r.Check(w);
       }},
      {"HeatPump", FromTheStart, [](FitRun& r) { r.Check(HeatPumpWindow::ShowModeless()); }},
      {"HeatPumpTest", [](FitRun& r) { r.Check(Shown(new HeatPumpTestDialog(HeatPumpTestOpening{}))); }},
      {"UnbalFlows", [](FitRun& r) { r.Check(UnbalFlows::ShowModeless()); }},
      {"ControlledArea", FromTheStart, [](FitRun& r) { r.Check(ControlledArea::ShowModeless()); }},
      {"ControlledArea drawn", FromTheStart, [](FitRun& r) {
         ControlledArea* w = ControlledArea::ShowModeless();
         w->DrawEffekts->click();
         r.Check(w);
       }},
      {"UnbalFlows_2", [](FitRun& r) { r.Check(UnbalFlows_2::ShowModeless()); }},
      {"Calc_ReturnAir", [](FitRun& r) { r.Check(Calc_ReturnAir::ShowModeless()); }},
      {"Calc_ReturnAir with exchangers and leakage", [](FitRun& r) {
         Calc_ReturnAir* window = Calc_ReturnAir::ShowModeless();
         window->BeforeVXX_use->click();
         window->AfterVXX_use->click();
         window->InletTemp_Text->setText(TypedQ(r, "-12.5"));
         window->SupFlow_Text->setText(TypedQ(r, "2.75"));
         window->FlowSort_Combo->setCurrentIndex(1);
         r.Check(window);
       }},
      {"HotWater_II_Form", FromTheStart, [](FitRun& r) { r.Check(Shown(HotWater_II_Form::Open())); }},
      {"HotWater_II_Form detailed",
       FromTheStart, [](FitRun& r) {
         HotWater_Class& h = hotWater();
         h.DetaledInputs = 1;
         h.HotWatertemp = 55;
         h.ColdWaterTempSummer = h.ColdWaterTempWinter = 8;
         h.DimEffektAuto = 1;
         h.Ackumlatorberäkning = 1;
         auto* window = Shown(HotWater_II_Form::Open());
         r.Check(window);
         window->findChild<QTabWidget*>(QStringLiteral("Flikar"))->setCurrentIndex(1);
         r.Check(window);
         window->findChild<QTabWidget*>(QStringLiteral("Flikar"))->setCurrentIndex(2);
         r.Check(window);
         window->findChild<QTabWidget*>(QStringLiteral("Flikar"))->setCurrentIndex(3);
         r.Check(window);
         window->findChild<QTabWidget*>(QStringLiteral("Flikar"))->setCurrentIndex(4);
         r.Check(window);
         window->findChild<QTabWidget*>(QStringLiteral("Flikar"))->setCurrentIndex(5);
         r.Check(window);
       }},
      {"MonthCutOffs", FromTheStart, [](FitRun& r) { r.Check(MonthCutOffs::ShowModeless()); }},
      {"MonthCutOffs period panel", FromTheStart, [](FitRun& r) {
         MonthCutOffs* window = MonthCutOffs::ShowModeless();
         window->Hole->click();
         r.Check(window);
       }},
      {"Bygg_kon", FromTheStart, [](FitRun& r) { r.Check(Bygg_kon::ShowModeless()); }},
      {"Bygg_kon areas", FromTheStart, [](FitRun& r) {
         Bygg_kon* window = Bygg_kon::ShowModeless();
         window->FLOOR->click();
         r.Check(window);
       }},
      {"HorizontalShading", FromTheStart, [](FitRun& r) { r.Check(HorizontalShading::ShowFor(1, false)); }},
      {"HorizontalShading editor", FromTheStart, [](FitRun& r) {
         HorizontalShading* window = HorizontalShading::ShowFor(1, false);
         window->Add->click();
         r.Check(window);
       }},
      {"HorizontalShading factors", FromTheStart, [](FitRun& r) {
         HorizontalShading* window = HorizontalShading::ShowFor(1, false);
         window->SSTab1->setCurrentIndex(1);
         window->Questionmark[5]->click();
         r.Check(window);
       }},
      {"HorizontalShading explanation", FromTheStart, [](FitRun& r) {
         HorizontalShading* window = HorizontalShading::ShowFor(1, false);
         window->Add->click();
         window->Image3_Click();
         window->Questionmark[8]->click();
         r.Check(window);
       }},
      {"Kon_roof", FromTheStart, [](FitRun& r) {
         Bygg_kon::ShowModeless()->ROOF->click();
         r.Check(Kon_roof::Loaded());
       }},
      {"Kon_win per facade", FromTheStart, [](FitRun& r) {
         Bygg_kon* summary = Bygg_kon::ShowModeless();
         for (int row = 0; row < 3; ++row) Work().Bltt_Window[row] = 4;
         summary->WINDOWS->click();
         r.Check(Kon_win::Loaded());
       }},
      {"Kon_win pairs", FromTheStart, [](FitRun& r) {
         Bygg_kon* summary = Bygg_kon::ShowModeless();
         for (int row = 0; row < 3; ++row) Work().Bltt_Window[row] = 2;
         summary->WINDOWS->click();
         r.Check(Kon_win::Loaded());
       }},
      {"Kon_win all facades", FromTheStart, [](FitRun& r) {
         Bygg_kon* summary = Bygg_kon::ShowModeless();
         for (int row = 0; row < 3; ++row) Work().Bltt_Window[row] = 1;
         summary->WINDOWS->click();
         r.Check(Kon_win::Loaded());
       }},
      {"Kon_win reflection and preset", FromTheStart, [](FitRun& r) {
         Bygg_kon* summary = Bygg_kon::ShowModeless();
         climateTables().Kv_SolarTableVersion = 111;
         summary->WINDOWS->click();
         Kon_win* window = Kon_win::Loaded();
         window->BenAd->click();
         r.Check(window);
       }},
      {"UM results", FromTheStart, [](FitRun& r) {
         r.Check(UM::ShowModeless());
       }},
      {"UM U-values with the edit panel", FromTheStart, [](FitRun& r) {
         UM* window = UM::ShowModeless();
         window->SSTab->setCurrentIndex(1);
         window->UvalEditPic->show();
         r.Check(window);
       }},
      {"UM linear bridges", FromTheStart, [](FitRun& r) {
         UM* window = UM::ShowModeless();
         window->LK_Nr->setText("3");
         window->SSTab->setCurrentIndex(2);
         r.Check(window);
       }},
      {"UM point bridges", FromTheStart, [](FitRun& r) {
         UM* window = UM::ShowModeless();
         window->SSTab->setCurrentIndex(3);
         r.Check(window);
       }},
      {"Uvalplatta", FromTheStart, [](FitRun& r) { r.Check(Uvalplatta::Show(nullptr, 0, 0, false)); }},
      {"Uvalplatta U-value given", FromTheStart, [](FitRun& r) {
         Uvalplatta* window = Uvalplatta::Show(nullptr, 0, 0, false);
         window->Rfinval[1]->click();
         r.Check(window);
       }},
      {"Kon_Port", FromTheStart, [](FitRun& r) {
         Bygg_kon::ShowModeless()->DOORS->click();
         Kon_Port* window = Kon_Port::Loaded();
         window->EqYta->click();
         r.Check(window);
       }},
      {"Kon_Port joined", FromTheStart, [](FitRun& r) {
         Bygg_kon::ShowModeless()->DOORS->click();
         Kon_Port* window = Kon_Port::Loaded();
         window->EqYta->click();
         window->Ja->click();
         window->EqUval->click();
         window->Ja->click();
         window->Help[2]->click();
         r.Check(window);
       }},
      {"Kon_base", FromTheStart, [](FitRun& r) {
         Bygg_kon::ShowModeless()->BFLOOR->click();
         Kon_base* window = Kon_base::Loaded();
         window->BasementEnabled->setChecked(true);
         r.Check(window);
       }},
      {"Kon_base_2", FromTheStart, [](FitRun& r) {
         Bygg_kon::ShowModeless();
         Kon_base* window = Kon_base::ShowModeless(true);
         window->Groundconstruction_UpperWall->setChecked(true);
         window->Groundconstruction_LowerWall->setChecked(true);
         window->BasementZon->setChecked(true);
         r.Check(window);
       }},
      {"Kon_base FloorHeatFrame", FromTheStart, [](FitRun& r) {
         Bygg_kon::ShowModeless();
         Kon_base* window = Kon_base::ShowModeless(true);
         window->FloorHeatEnabled->setChecked(true);
         window->FloorheatSettings->click();
         window->Different_Day[0]->setChecked(true);
         window->Different_Week[0]->setChecked(true);
         r.Check(window);
       }},
      {"Kon_base BasementFrame", FromTheStart, [](FitRun& r) {
         Bygg_kon::ShowModeless()->BFLOOR->click();
         Kon_base* window = Kon_base::Loaded();
         window->BasementEnabled->setChecked(true);
         window->BasementZon->setChecked(true);
         window->BasementSettings->click();
         window->Different_Day[1]->setChecked(true);
         window->Different_Week[1]->setChecked(true);
         r.Check(window);
       }},
      {"Kon_wall", FromTheStart, [](FitRun& r) { LoadConstructionWorkSet(), r.Check(Kon_wall::ShowModeless()); }},
      {"Uval_calc", FromTheStart, [](FitRun& r) { r.Check(Uval_calc::ShowModeless()); }},
      {"Edit_Uval", FromTheStart, [](FitRun& r) { r.Check(Shown(new Edit_Uval)); }},
      {"Edit_Uval air gap", FromTheStart, [](FitRun& r) {
         auto* window = Shown(new Edit_Uval);
         for (int p = 0; p < window->lmaterial->count(); ++p)
           if (window->Work().Row(p).kind == 1) window->lmaterial->setCurrentRow(p);
         r.Check(window);
       }},
      {"Edit_Uval fixed resistance", FromTheStart, [](FitRun& r) {
         auto* window = Shown(new Edit_Uval);
         for (int p = 0; p < window->lmaterial->count(); ++p)
           if (window->Work().Row(p).kind == 2) window->lmaterial->setCurrentRow(p);
         r.Check(window);
       }},
      {"Uval_calc_II layer panel", FromTheStart, [](FitRun& r) { r.Check(Uval_calc_II::ShowModeless()); }},
      {"Uval_calc_II", FromTheStart, [](FitRun& r) {
         Uval_calc_II* window = Uval_calc_II::ShowModeless();
         window->SkiktOk[1]->click();
         r.Check(window);
       }},
      {"Uval_calc_II material panel", FromTheStart, [](FitRun& r) {
         Uval_calc_II* window = Uval_calc_II::ShowModeless();
         window->MaterialCom->click();
         r.Check(window);
       }},
      {"TestFunctionForm", FromTheStart, [](FitRun& r) { r.Check(TestFunctionForm::ShowModeless()); }},
      {"InfoWin", FromTheStart, [](FitRun& r) {
         LoadConstructionWorkSet();
         r.Check(Shown(new InfoWin(nullptr, {"10", "5", "5", "0"})));
       }},
      {"WinList", FromTheStart, [](FitRun& r) { r.Check(WinList::ShowModeless()); }},
      {"ConstructSpec", FromTheStart, [](FitRun& r) {
         ProjectArchFile().NewSet();
         r.Check(Shown(new ConstructSpec(nullptr, -1, true)));
       }},
      {"ConstructSpec wall", FromTheStart, [](FitRun& r) { r.Check(ConstructSpecOnPanel(r, 1)); }},
      {"ConstructSpec window", FromTheStart, [](FitRun& r) { r.Check(ConstructSpecOnPanel(r, 3)); }},
      {"ConstructSpec door", FromTheStart, [](FitRun& r) { r.Check(ConstructSpecOnPanel(r, 4)); }},
      {"ConstructSpec advanced", FromTheStart, [](FitRun& r) { r.Check(ConstructSpecOnPanel(r, 5)); }},
      {"WindPressure", [](FitRun& r) { r.Check(WindPressure::ShowModeless()); }},
      {"HorizontalShadingW1", FromTheStart, [](FitRun& r) {
         HorizontalShadingW1::Show(1, false);
         r.Check(HorizontalShadingW1::Loaded());
       }},
      {"HorizontalShadingW1 angle help", FromTheStart, [](FitRun& r) {
         HorizontalShadingW1::Show(2, false);
         HorizontalShadingW1* window = HorizontalShadingW1::Loaded();
         window->Command1->click();
         r.Check(window);
       }},
      {"ShowShadinCalculation", FromTheStart, [](FitRun& r) {
         auto* window = new ShowShadinCalculation(nullptr);
         // The label the run gives it, in the language in use.
         window->NameLabel->setText(TextByLanguage("Beräkning av horisontskuggning för solfångare",
                                                   "Calculation of the horizon shading of the solar collectors"));
         window->Panel().Actvate->show();
         r.Check(window);
       }},
      {"Construction_Description", FromTheStart, [](FitRun& r) { r.Check(Construction_Description::ShowFor(nullptr, 0)); }},
      {"Construction_Description layer", FromTheStart, [](FitRun& r) {
         Construction_Description* window = Construction_Description::ShowFor(nullptr, 0);
         FitRun::Settle();
         window->State.ClickCell(1);
         window->Refresh();
         r.Check(window);
       }},
      {"Construction_Description materials", FromTheStart, [](FitRun& r) {
         Construction_Description* window = Construction_Description::ShowFor(nullptr, 0);
         FitRun::Settle();
         window->State.ClickCell(4);
         window->State.ShowMaterialList();
         window->Refresh();
         r.Check(window);
       }},
      {"Wall", FromTheStart, [](FitRun& r) { r.Check(Wall::ShowModeless()); }},
      {"Walls", FromTheStart, [](FitRun& r) { r.Check(Walls::ShowModeless()); }},
      {"Element facade list", FromTheStart, [](FitRun& r) {
         Element* window = Element::ShowFor(MainWindow(), -1);
         window->Form_Activate();
         r.Check(window);
       }},
      {"Element of a part", FromTheStart, [](FitRun& r) {
         Wall* wall = Wall::ShowModeless();
         wall->Form_Activate();
         Element* window = Element::ShowFor(wall, 0);
         window->Form_Activate();
         r.Check(window);
       }},
      {"Element error", FromTheStart, [](FitRun& r) {
         Wall* wall = Wall::ShowModeless();
         wall->Form_Activate();
         Element* window = Element::ShowFor(wall, 0);
         window->Form_Activate();
         window->Area_S[1]->setText(QStringLiteral("40"));
         r.Check(window);
       }},
      {"CalculateWall", FromTheStart, [](FitRun& r) {
         CalculateWall* window = CalculateWall::ShowModeless();
         window->AreaText->setText(QStringLiteral("10"));
         r.Check(window);
       }},
      {"Wall_Simple", FromTheStart, [](FitRun& r) {
         Wall_Simple* window = Wall_Simple::ShowFor(1);
         window->StdSel1_MouseUp(3);
         r.Check(window);
       }},
      {"WallParts", FromTheStart, [](FitRun& r) { r.Check(WallParts::ShowFor(2)); }},
      {"Kon_wall per facade", FromTheStart, [](FitRun& r) {
         LoadConstructionWorkSet();
         Kon_wall* window = Kon_wall::ShowModeless();
         if (!window->Nonsimp->isChecked()) window->Nonsimp->click();
         for (int row = 0; row < Kon_wall::kRows; ++row) window->a_val_4[row]->click();
         r.Check(window);
       }},
      {"Kon_wall pairs and classes", FromTheStart, [](FitRun& r) {
         LoadConstructionWorkSet();
         popt().CheckChange = 0;
         // Thermal bridges to add: the note with its button.
         if (Work().LocalCooldbrige) Work().LocalCooldbrige->Exist = 0;
         Kon_wall* window = Kon_wall::ShowModeless();
         if (window->Nonsimp->isChecked()) window->Nonsimp->click();
         for (int row : {0, 2}) {
           window->a_val_4[row]->click();
           window->a_val_2[row]->click();
         }
         r.Check(window);
       }},
      {"UmItegated points", [](FitRun& r) { r.Check(ThermalBridgeDialogOn(0, -1)); }},
      {"UmItegated linear", [](FitRun& r) { r.Check(ThermalBridgeDialogOn(1, -1)); }},
      {"UmItegated area", [](FitRun& r) { r.Check(ThermalBridgeDialogOn(2, -1)); }},
      {"UmItegated PointSc", [](FitRun& r) { r.Check(ThermalBridgeDialogOn(0, 0)); }},
      {"UmItegated LengthSc", [](FitRun& r) { r.Check(ThermalBridgeDialogOn(1, 1)); }},
      {"UmItegated AreaSc", [](FitRun& r) { r.Check(ThermalBridgeDialogOn(2, 2)); }},
      {"UmItegated typical values", [](FitRun& r) {
         UmItegated* window = ThermalBridgeDialogOn(1, -1);
         window->Hints1_Click();
         r.Check(window);
       }},
      {"UmItegated description and administration", [](FitRun& r) {
         UmItegated* window = ThermalBridgeDialogOn(1, -1);
         window->Administera_Click();
         window->DescriptionV_Click();
         r.Check(window);
       }},
      {"UmItegated collapsed", [](FitRun& r) {
         UmItegated* window = ThermalBridgeDialogOn(1, -1);
         window->Exist->click();
         r.Check(window);
       }},
      {"GraphicdataActive", [](FitRun& r) { r.Check(FilledUValueSummaryPanel()); }},
      {"GraphicdataActive office", FromTheStart, [](FitRun& r) { r.Check(FilledUValueSummaryPanel()); }},
      {"UmSummaryTab office", FromTheStart, [](FitRun& r) { r.Check(FilledUmSummaryTab()); }},
      {"ThermalBridge_Wall_Form", [](FitRun& r) {
         ThermalBridge_Wall_Form* wall = ThermalBridge_Wall_Form::ShowModeless();
         wall->TB_AddCommand->click();
         wall->WriteAllData();
         r.Check(wall);
       }},
      {"ThermalBridge_One_Form", [](FitRun& r) {
         ThermalBridge_Wall_Form::ShowModeless()->TB_AddCommand->click();
         r.Check(ThermalBridge_One_Form::Loaded());
       }},
      {"ThermalBridge_Types_Form", [](FitRun& r) { r.Check(ThermalBridgeTypesWithASizeKind()); }},
      {"PE_Faktor_Form", FromTheStart, [](FitRun& r) { r.Check(PE_Faktor_Form::ShowModeless(28)); }},
      {"BenamningarForm", [](FitRun& r) { r.Check(BenamningarForm::ShowModeless()); }},
      {"HVAC_Losses", FromTheStart, [](FitRun& r) { r.Check(HVAC_Losses::ShowModeless()); }},
      {"HVAC_Losses duct walls", FromTheStart, [](FitRun& r) {
         HVAC_Losses* window = HVAC_Losses::ShowModeless();
         window->SSTab1->setCurrentIndex(1);
         window->HeatLossings->click();
         for (int row = 0; row < 12; ++row) window->Trans_If[row]->click();
         r.Check(window);
       }},
      {"EasyInput", FromTheStart, [](FitRun& r) { r.Check(EasyInput::ShowModeless()); }},
      {"EasyInput edit mode", FromTheStart, [](FitRun& r) {
         EasyInput* window = EasyInput::ShowModeless();
         window->I_Advanced->click();
         window->NewType->click();
         r.Check(window);
       }},
      {"TestGoogleTranslateForm", [](FitRun& r) { r.Check(TestGoogleTranslateForm::ShowModeless()); }},
      {"CalcSheildTemp", [](FitRun& r) { r.Check(CalcSheildTemp::ShowModeless()); }},
      {"CalcSheildTemp one year", [](FitRun& r) {
         CalcSheildTemp* window = CalcSheildTemp::ShowModeless();
         window->Option1[1]->click();
         r.Check(window);
       }},
      {"Ok_Form", [](FitRun& r) { r.Check(Shown(new Ok_Form)); }},
      {"Message", [](FitRun& r) { r.Check(new Message); }},
      {"Message_ok", [](FitRun& r) { r.Check(new Message_ok); }},
      {"Infobox", [](FitRun& r) { r.Check(Shown(new Infobox)); }},
      {"nci_box", [](FitRun& r) { r.Check(Shown(new nci_box)); }},
      {"Fixit", [](FitRun& r) { r.Check(Shown(new Fixit)); }},
      {"SelectNumOrGraph", [](FitRun& r) { r.Check(SelectNumOrGraph::ShowModeless()); }},
      {"IniFileselector", [](FitRun& r) { r.Check(IniFileselectorOn(r)); }},
      {"LastFileEdit", [](FitRun& r) { r.Check(Shown(new LastFileEdit)); }},
      {"ManualSaveandStore", [](FitRun& r) { r.Check(ManualSaveandStore::ShowModeless()); }},
      {"Formhandler", [](FitRun& r) { r.Check(Shown(new Formhandler)); }},
      {"PerList", FromTheStart, [](FitRun& r) { r.Check(PerList::ShowModeless()); }},
      {"Persol", [](FitRun& r) { r.Check(Persol::ShowModeless()); }},
      {"SetLeakage", FromTheStart, [](FitRun& r) { r.Check(Shown(new SetLeakage)); }},
      {"SetIndata", FromTheStart, [](FitRun& r) { r.Check(SetIndata::ShowModeless()); }},
      {"SetIndata other tabs", FromTheStart, [](FitRun& r) {
         SetIndata* w = SetIndata::ShowModeless();
         for (int t : {1, 2, 3, 4, 5, 6}) {
           w->TabMenu->setCurrentIndex(t);
           r.Check(w);
         }
       }},
      {"CheckUpdate", [](FitRun& r) { r.Check(OfferingCheckUpdate()); }},
      {"CleanReg", [](FitRun& r) { r.Check(CleanReg::ShowModeless()); }},
      {"Restore_OldRuns_Form", [](FitRun& r) { r.Check(Restore_OldRuns_Form::ShowModeless()); }},
      {"ReadFileWhithDate", [](FitRun& r) { r.Check(ReadFileWhithDate::ShowModeless()); }},
      {"FirstWindow", [](FitRun& r) { r.Check(FirstWindowOn(r, "question")); }},
      {"FirstWindow folders", [](FitRun& r) { r.Check(FirstWindowOn(r, "folders")); }},
      {"FirstWindow browser", [](FitRun& r) { r.Check(FirstWindowOn(r, "browser")); }},
      {"FirstWindow network", [](FitRun& r) { r.Check(FirstWindowOn(r, "network")); }},
      {"Curt", [](FitRun& r) { r.Check(new Curt); }},
      {"set_id", [](FitRun& r) { r.Check(ProjectIdentificationOn("")); }},
      {"set_id rename", [](FitRun& r) { r.Check(ProjectIdentificationOn("rename")); }},
      {"set_id file", [](FitRun& r) { r.Check(ProjectIdentificationOn("file")); }},
      {"set_id help 0", [](FitRun& r) { r.Check(ProjectIdentificationOn("help 0")); }},
      {"set_id help 1", [](FitRun& r) { r.Check(ProjectIdentificationOn("help 1")); }},
      {"set_id help 2", [](FitRun& r) { r.Check(ProjectIdentificationOn("help 2")); }},
      {"FileIDShow", [](FitRun& r) { r.Check(Shown(new FileIDShow)); }},
      {"Spcialesign", [](FitRun& r) { r.Check(Spcialesign::ShowModeless()); }},
      {"ClimateData", FromTheStart, [](FitRun& r) { r.Check(Shown(new ClimateData)); }},
      {"ClimateData2", FromTheStart, [](FitRun& r) { r.Check(Shown(new ClimateData2)); }},
      {"ClimateData2 month", FromTheStart, [](FitRun& r) {
         auto* window = Shown(new ClimateData2);
         window->MNUMonth->trigger();
         r.Check(window);
       }},
      {"ClimateData2 simple", FromTheStart, [](FitRun& r) {
         auto* window = Shown(new ClimateData2);
         window->MNUSimmple->trigger();
         r.Check(window);
       }},
      {"ClimateData2 create", FromTheStart, [](FitRun& r) {
         auto* window = Shown(new ClimateData2);
         window->MNUCreate->trigger();
         r.Check(window);
       }},
      {"ClimateData_Sveby", FromTheStart, [](FitRun& r) { r.Check(Shown(new ClimateData_Sveby)); }},
      {"editsun", FromTheStart, [](FitRun& r) { r.Check(Shown(new editsun)); }},
      {"Calculator", [](FitRun& r) { r.Check(Shown(new Calculator)); }},
      {"CmdCmd", [](FitRun& r) { r.Check(Shown(new CmdCmd)); }},
      {"debugg", [](FitRun& r) { r.Check(debugg::ShowModeless()); }},
      {"CALCSHOW", [](FitRun& r) { r.Check(CALCSHOW::LoadedOrNew()); }},
      {"StartSelectFile", [](FitRun& r) { r.Check(MissingFileWindowAsFilled(r.English())); }},
      {"StartQN7", [](FitRun& r) { r.Check(Shown(new StartQN7)); }},
      {"Filesearch", [](FitRun& r) { r.Check(Shown(new Filesearch)); }},
      {"FileFetcher", [](FitRun& r) { r.Check(Shown(new FileFetcher)); }},
      {"SökProjekt", [](FitRun& r) { r.Check(SökProjekt::ShowModeless()); }},
      {"Accknow", [](FitRun& r) { r.Check(ApprovalOfADrawnBuilding()); }},
      {"BuildPart", [](FitRun& r) { r.Check(BuildPartOnTwoBodies()); }},
      {"BuildPart several bodies", [](FitRun& r) {
         BuildPart* window = BuildPartOnTwoBodies();
         window->MultiHeight->click();
         r.Check(window);
       }},
      {"FasadeSpec", [](FitRun& r) { r.Check(FasadeSpecOnLongNames("")); }},
      {"FasadeSpec add panel", [](FitRun& r) { r.Check(FasadeSpecOnLongNames("add")); }},
      {"FasadeSpec no description", [](FitRun& r) { r.Check(FasadeSpecOnLongNames("empty")); }},
      {"FasadeSpec base slab", [](FitRun& r) { r.Check(FasadeSpecOnLongNames("slab")); }},
      {"FasadeSpec nothing loaded", [](FitRun& r) { r.Check(FasadeSpecOnLongNames("none")); }},
      {"Byggnad", [](FitRun& r) { r.Check(Byggnad::ShowModeless()); }},
      {"Byggnad dwelling", [](FitRun& r) {
         Bv().Bv_Byggnad_Typ.at(0) = 2;
         r.Check(Byggnad::ShowModeless());
       }},
      {"Graph_Menu", FromTheStart, [](FitRun& r) { ProjectArchFile().NewSet(), r.Check(GraphMenuWindow::ShowModeless()); }},
      {"Graph_Menu body menu", FromTheStart, [](FitRun& r) {
         ProjectArchFile().NewSet();
         GraphMenuWindow* window = GraphMenuWindow::ShowModeless();
         window->ShowPart(50, 30);
         r.Check(window);
       }},
      {"Indoortempcalc", FromTheStart, [](FitRun& r) { r.Check(Shown(new Indoortempcalc)); }},
      {"HVAC_ShowAirFlow", FromTheStart, [](FitRun& r) { r.Check(HVAC_ShowAirFlow::ShowModeless()); }},
      {"KlomatTemperaturer", FromTheStart, [](FitRun& r) { r.Check(KlomatTemperaturer::ShowModeless()); }},
      {"HumInAir", FromTheStart, [](FitRun& r) { r.Check(HumInAir::ShowModeless()); }},
      {"HygFlowCalcForm", FromTheStart, [](FitRun& r) { r.Check(HygFlowCalcForm::ShowModeless(1)); }},
      {"LatentCool", [](FitRun& r) { r.Check(Shown(new LatentCool)); }},
      {"TidstyrninsForm", [](FitRun& r) { r.Check(Shown(new TidstyrninsForm)); }},
      {"AverageFlow", FromTheStart, [](FitRun& r) { r.Check(Shown(new AverageFlow)); }},
      {"VENT_2017", FromTheStart, [](FitRun& r) { r.Check(VENT_2017::ShowModeless()); }},
      {"V_VAL_I", FromTheStart, [](FitRun& r) {
         // The start made it hidden and keeps it: the ventilation menu shows that one.
         QWidget* made = WindowOf(appState().VentForm);
         ASSERT_NE(made, nullptr);
         EXPECT_FALSE(made->isVisible());
         V_VAL_I* w = V_VAL_I::ShowModeless();
         EXPECT_EQ(w, made);
         r.Check(w);
       }},
      {"V_VAL_I with every control shown", FromTheStart, [](FitRun& r) {
         V_VAL_I* w = V_VAL_I::ShowModeless();
         // The split with the longest system captions, the warning, large design powers.
         for (QWidget* c : std::initializer_list<QWidget*>{w->HelgVar, w->Week[0], w->Week[1], w->SystemInfo[0],
                                                           w->SystemInfo[1], w->Command_2018[1], w->Command_2018[2],
                                                           w->FrameOfWarning, w->BEN_Picture, w->extrem_knapp})
           c->show();
         // The texts the window writes there, in the language shown.
         const QString system = w->SYSTEMVAL[3]->text().remove(QLatin1Char('&'));
         w->SystemInfo[0]->setText((r.English() ? QStringLiteral("System type, workdays: ")
                                                : QString::fromUtf8("Systemtyp vardagar:")) + system);
         w->SystemInfo[1]->setText((r.English() ? QStringLiteral("System type, holidays: ")
                                                : QString::fromUtf8("Systemtyp helger:")) + system);
         w->HelgVarL->setText(r.English() ? QStringLiteral("Holiday") : QString::fromUtf8("Helgdag"));
         w->FrameOfWarning_Label->setText(
             r.English() ? QStringLiteral("The system's parameters are changed!\rTo go back to the earlier system, "
                                          "leave this menu with Cancel!")
                         : QString::fromUtf8("Parametrar för systemet är ändrade!\rOm du vill återgå till tidigare "
                                             "system måste du gå ur denna meny med avbryt!"));
         for (QLabel* power : {w->dimcool, w->dimheat, w->ventcool}) power->setText(TypedQ(r, "123456.7"));
         r.Check(w);
       }},
      {"VENT_CAV", FromTheStart, [](FitRun& r) { r.Check(VENT_CAV::ShowFor(VENT_2017::ShowModeless(), 0, 0, 0)); }},
      {"HotWater", FromTheStart, [](FitRun& r) { r.Check(Shown(new HotWater)); }},
      {"HotWater whole building", FromTheStart, [](FitRun& r) {
         auto* w = Shown(new HotWater);
         w->sorv[1]->click();
         r.Check(w);
       }},
      {"HotWater_BEN", FromTheStart, [](FitRun& r) { r.Check(Shown(new HotWater_BEN)); }},
      {"User", FromTheStart, [](FitRun& r) { r.Check(User::ShowModeless()); }},
      {"User all rows", FromTheStart, [](FitRun& r) {
         User* w = User::ShowModeless();
         for (QCheckBox* c : w->findChildren<QCheckBox*>())
           if ((c->objectName() == "A_Sam" || c->objectName() == "vbel") && !c->isChecked()) c->click();
         for (QCheckBox* c : w->findChildren<QCheckBox*>("Ene_Eff"))
           if (c->isChecked()) c->click();
         r.Check(w);
       }},
      {"user_2017", FromTheStart, [](FitRun& r) { r.Check(user_2017::ShowModeless()); }},
      {"user_2017 both splits", FromTheStart, [](FitRun& r) {
         user_2017* w = user_2017::ShowModeless();
         if (w->MNU_UseSimpleMenu->isChecked()) w->MNU_UseSimpleMenu->trigger();
         w->WeekDevided->click();
         w->YearDevided->click();
         r.Check(w);
       }},
      {"user_2017_edit", FromTheStart, [](FitRun& r) {
         user_2017::ShowModeless();
         r.Check(user_2017_edit::ShowFor({1, 1, 1, 1, LoadsRowHeading(r)}, {}));
       }},
      {"user_2017_edit own times", FromTheStart, [](FitRun& r) {
         user_2017::ShowModeless();
         user_2017_edit* w = user_2017_edit::ShowFor({1, 1, 1, 1, LoadsRowHeading(r)}, {});
         w->Option_Type[1]->click();
         for (QCheckBox* c : w->Options) c->click();
         w->AddHeats->click();
         r.Check(w);
       }},
      {"HotWater_BEN detail", FromTheStart, [](FitRun& r) {
         auto* w = Shown(new HotWater_BEN);
         w->Command1->click();
         r.Check(w);
       }},
      {"HotWater_BEN wizard", FromTheStart, [](FitRun& r) {
         auto* w = Shown(new HotWater_BEN);
         w->Wizard->click();
         r.Check(w);
       }},
      {"HotWater_BEN office with standard user data", FromTheStart, [](FitRun& r) {
         auto* w = Shown(new HotWater_BEN);
         w->typval[2]->click();
         w->UseBen->setChecked(true);
         r.Check(w);
       }},
      {"HotWater detail", FromTheStart, [](FitRun& r) {
         auto* w = Shown(new HotWater);
         w->Command1->click();
         r.Check(w);
       }},
      {"HotWater commands", FromTheStart, [](FitRun& r) {
         auto* w = Shown(new HotWater);
         w->RithButton->show();
         r.Check(w);
       }},
      {"HVAC_NightCooling", [](FitRun& r) { r.Check(HvacEmptySubDialog::ShowModeless(kHvacNightCoolingName, "Aktiv nattkyla")); }},
      {"HVAC_SFP", [](FitRun& r) { r.Check(HvacEmptySubDialog::ShowModeless(kHvacSfpName, "Systemets elbehov")); }},
      {"V_CAV_SFP_12", [](FitRun& r) {
         SfpDialogOpening o;
         o.maxFlowText = Typed(r, "1.2"), o.fanSfpText = "2", o.systemType = 2, o.curve.mode = {4, 0, 0};
         r.Check(V_CAV_SFP_12::Show(o));
       }},
      {"V_CAV_SFP_12 break", [](FitRun& r) {
         SfpDialogOpening o;
         o.maxFlowText = Typed(r, "1.2"), o.fanSfpText = "2", o.curve.mode = {2, 0, 0}, o.curve.value = {1, 0.2f, 1};
         r.Check(V_CAV_SFP_12::Show(o));
       }},
      {"V_CAV_SFP", [](FitRun& r) {
         SfpDialogOpening o;
         o.maxFlowText = Typed(r, "1.2"), o.fanSfpText = "2", o.curve.mode = {2, 0, 0}, o.curve.value = {1, 0.2f, 1};
         r.Check(V_CAV_SFP::Show(o));
       }},
      {"KlimateControl", FromTheStart, [](FitRun& r) { r.Check(KlimateControl::ShowModeless()); }},
      {"KlimateControl split", FromTheStart, [](FitRun& r) {
         KlimateControl* window = KlimateControl::ShowModeless();
         window->workholi->click();
         window->SYSTEMVAL[1]->click();
         r.Check(window);
       }},
      {"KlimateControl losses", FromTheStart, [](FitRun& r) {
         KlimateControl* window = KlimateControl::ShowModeless();
         window->ExtraEnergy->click();
         r.Check(window);
       }},
      {"V_VAL_II", FromTheStart, [](FitRun& r) { r.Check(V_VAL_II::ShowModeless()); }},
      {"V_VAL_II both columns and power limits", FromTheStart, [](FitRun& r) {
         V_VAL_II* window = V_VAL_II::ShowModeless();
         // The high wide form, as the split and both power-limit switches lay it out.
         window->SetFormWidth(kVValIIWideWidth);
         window->SetFormHeight(7455);
         window->SetButtonBarTop(6000);
         QtFormAccess form(window);
         for (const ControlId& id : {ControlId("SystemFrame_2"), ControlId("TempFrame_2"), ControlId("PowerLimit_1"),
                                     ControlId("PowerLimit_2"), ControlId("DayType", 0), ControlId("DayType", 1)})
           form.SetVisible(id, true);
         r.Check(window);
       }},
      {"V_VAL_II file panel", FromTheStart, [](FitRun& r) {
         V_VAL_II* window = V_VAL_II::ShowModeless();
         QtFormAccess(window).SetVisible(ControlId("FileHandeling"), true);
         r.Check(window);
       }},
      {"V_CAV", FromTheStart, [](FitRun& r) {
         InstallV_CAVLinks();
         // Each kind of system as its button on the climate-control dialog opens it.
         for (int kind = 1; kind <= 5; ++kind) FitVCavFor(kind, [&](V_CAV* cav) { r.Check(cav); });
       }},
      {"PowerSche", FromTheStart, [](FitRun& r) {
         InstallV_CAVLinks();
         FitVCavFor(1, [&](V_CAV*) { r.Check(PowerSche::ShowForVentilation("9")); });
       }},
      {"PowerSche_2", [](FitRun& r) {
         static ShemaGrupp group;
         SecondEditorInputs o;
    o.Show_Ok = false;
         o.ID = "0";
         o.User_Rumstypsnr = 2;
         o.GStL = &group;
         r.Check(PowerSche::ShowSecondEditor(o));
       }},
      {"V_CAV temperature-controlled flow", FromTheStart, [](FitRun& r) {
         InstallV_CAVLinks();
         FitVCavFor(1, [&](V_CAV* cav) {
           if (!cav->outdtcaf->isChecked()) cav->outdtcaf->click();
           cav->outdtcafSET->click();
           r.Check(cav);
         });
       }},
      {"V_CAV support ventilation", FromTheStart, [](FitRun& r) {
         InstallV_CAVLinks();
         FitVCavFor(5, [&](V_CAV* cav) {
           if (!cav->HygienExist->isChecked()) cav->HygienExist->click();
           r.Check(cav);
         });
       }},
      {"V_CAV AdvancedPic", FromTheStart, [](FitRun& r) {
         InstallV_CAVLinks();
         // The panel with both fans and a heat exchanger, and with the exhaust fan alone.
         for (int kind : {1, 4})
           FitVCavFor(kind, [&](V_CAV* cav) {
             cav->invalue[5]->setText("75");
             cav->Avanze->click();
             r.Check(cav);
           });
       }},
      {"V_CAV SFPSpec", FromTheStart, [](FitRun& r) {
         InstallV_CAVLinks();
         FitVCavFor(2, [&](V_CAV* cav) {
           if (!cav->SFPAdvanced->isChecked()) cav->SFPAdvanced->click();
           cav->SFPAdvancedCom->click();
           r.Check(cav);
         });
       }},
      {"V_CAV supply rows, diagram and inlet-air panel", FromTheStart, [](FitRun& r) {
         InstallV_CAVLinks();
         // A constant supply temperature, then both rows with the diagram, then the panel.
         FitVCavFor(1, [&](V_CAV* cav) {
           for (QCheckBox* option : {cav->AC, cav->STemp}) option->setChecked(false);
           r.Check(cav);
           cav->STemp->setChecked(true);
           cav->pic->show();
           cav->rita_inair();
           r.Check(cav);
           cav->SpecialInair->setChecked(true);
           cav->SpecialInairSet->click();
           r.Check(cav);
         });
       }},
      {"V_CAV Se temp", FromTheStart, [](FitRun& r) {
         InstallV_CAVLinks();
         // Advanced input shows the air-chain temperatures; "Natt" and a temperature fill them.
         appState().Pl_AdvancedInput = true;
         FitVCavFor(1, [&](V_CAV* cav) {
           cav->DayS[1]->click();
           cav->FtempT->setText(TypedQ(r, "-12.3"));
           r.Check(cav);
         });
       }},
      {"V_CAV Förkl1", FromTheStart, [](FitRun& r) {
         // With the temperature view and its day part and outdoor temperature steps.
         appState().Pl_AdvancedInput = true;
         InstallV_CAVLinks();
         FitVCavFor(1, [&](V_CAV* cav) {
           cav->Förkl1->show();
           r.Check(cav);
         });
         appState().Pl_AdvancedInput = false;
       }},
      {"LossisForm", FromTheStart, [](FitRun& r) { r.Check(LossisForm::ShowModeless()); }},
      {"ExtraEl", FromTheStart, [](FitRun& r) { r.Check(ExtraEl::ShowModeless()); }},
      {"Power_show", FromTheStart, [](FitRun& r) { r.Check(Power_show::ShowModeless()); }},
      {"ExtraEl pressure and flow", FromTheStart, [](FitRun& r) {
         ExtraEl* window = ExtraEl::ShowModeless();
         for (int row : {0, 1}) {
           window->Combo1[static_cast<std::size_t>(row)]->setCurrentIndex(2 - row);
           emit window->Combo1[static_cast<std::size_t>(row)]->activated(2 - row);
         }
         r.Check(window);
       }},
      {"extrem", FromTheStart, [](FitRun& r) { r.Check(extrem::ShowModeless()); }},
      {"Schema_Viewer", FromTheStart, [](FitRun& r) { r.Check(Schema_Viewer::ShowModeless()); }},
      {"Schema_Viewer with a selected line", FromTheStart, [](FitRun& r) {
         // The longest lines: a holiday without the split and every text a load's line can hold.
         Bl().Bl_TwoZone = 0;
         Lv().Ll_Max_rumstyper = 100;
         Lv().LI_Different_in_Year.at(1, 1, 100) = 1;
         popt().GS().LShema(2, 3, 2, 100);
         popt().GS().LShema(1, 1, 1, 100);
         Schema_Viewer* window = Schema_Viewer::ShowModeless();
         window->SchemaLista->setCurrentRow(0);
         r.Check(window);
       }},
      {"FönsteröppningarForm", FromTheStart, [](FitRun& r) { r.Check(FönsteröppningarForm::ShowModeless()); }},
      {"LossisForm per day and day part", FromTheStart, [](FitRun& r) {
         LossisForm* window = LossisForm::ShowModeless();
         window->ExtraEnergy_Picture->Lossis_Aktivated->click();
         window->ExtraEnergy_Picture->Lossis_DaySet->click();
         window->ExtraEnergy_Picture->Lossis_WeekSet->click();
         r.Check(window);
       }},
      {"HVAC", [](FitRun& r) { r.Check(HVAC::ShowModeless()); }},
      {"HVAC day and night", [](FitRun& r) {
         ClimateWork().Bvt_Systemval.at(1) = 3;
         HVAC* window = HVAC::ShowModeless();
         window->TwoPart->click();
         r.Check(window);
       }},
      {"HVAC_AirFlow", [](FitRun& r) {
         ClimateWork().Bvt_Systemval.at(1) = 2;
         HvacView().HvacSettingsSubEdit.at(1).Fantype = 1;
         HVAC_AirFlow* window = HVAC_AirFlow::LoadedOrNew();
         window->FromButton = 2;
         Shown(window);
         window->Form_Activate();
         r.Check(window);
       }},
      {"HVAC_AirFlow_Control", [](FitRun& r) { r.Check(Shown(HVAC_AirFlow_Control::LoadedOrNew())); }},
      {"HVAC_AirTemp", [](FitRun& r) { r.Check(Shown(HVAC_AirTemp::LoadedOrNew())); }},
      {"HVAC_FanType", [](FitRun& r) { r.Check(Shown(HVAC_FanType::LoadedOrNew())); }},
      {"HVAC_Cooling", [](FitRun& r) { r.Check(Shown(HVAC_PlainWindow::LoadedOrNew("HVAC_Cooling", "Kyla"))); }},
      {"HVAC_FreeCooling", [](FitRun& r) { r.Check(Shown(HVAC_PlainWindow::LoadedOrNew("HVAC_FreeCooling", "Frikyla"))); }},
      {"HVAC_HeatExchange", [](FitRun& r) {
         HVAC_HeatExchange* window = Shown(HVAC_HeatExchange::LoadedOrNew());
         window->AdvancedVVX[1]->click();
         r.Check(window);
       }},
      {"HeatExchangerAdvanced", [](FitRun& r) {
         HeatExchangerAdvanced* window = HeatExchangerAdvanced::ShowFor(1);
         window->HeatLossings->click();
         window->VariVerk->click();
         window->Desi->click();
         for (QCheckBox* row : window->Trans_If) row->click();
         r.Check(window);
       }},
      {"AktivnattkylaForm", [](FitRun& r) {
         AktivnattkylaForm* window = AktivnattkylaForm::Show();
         if (!window->UseCoolingset->isChecked()) window->UseCoolingset->click();
         r.Check(window);
       }},
      {"Sollastfordelning", FromTheStart, [](FitRun& r) { r.Check(Sollastfordelning::ShowModeless()); }},
      {"SolSkPar", FromTheStart, [](FitRun& r) {
         LoadConstructionWorkSet();
         Bv().Bv_ShadeSlotWork = 1;
         r.Check(Shown(new SolSkPar));
       }},
      {"show_sun", FromTheStart, [](FitRun& r) { r.Check(Shown(new show_sun)); }},
      {"SolarGraph", FromTheStart, [](FitRun& r) { r.Check(SolarGraph::ShowModeless()); }},
      {"Val_ori", FromTheStart, [](FitRun& r) { r.Check(Shown(new Val_ori)); }},
      {"skift_fasad", FromTheStart, [](FitRun& r) { r.Check(Shown(new skift_fasad)); }},
      {"SunHeight", FromTheStart, [](FitRun& r) { r.Check(SunHeight::ShowModeless()); }},
      {"ViewTemp", [](FitRun& r) {
         auto* host = new QWidget;
         auto* panel = new ViewTempPanel(host);
         panel->Fill("4", Typed(r, "3.2"), Typed(r, "0.8"), "2");
         panel->adjustSize();
         host->resize(panel->size());
         r.Check(panel);
       }},
      {"EnergiTillforsel", FromTheStart, [](FitRun& r) { CheckEnergiTillforsel(r, HeatSupplyRole::EnergiTillforsel, 0); }},
      {"EnergiTillforsel tab 1", FromTheStart, [](FitRun& r) { CheckEnergiTillforsel(r, HeatSupplyRole::EnergiTillforsel, 1); }},
      {"EnergiTillforsel tab 2", FromTheStart, [](FitRun& r) { CheckEnergiTillforsel(r, HeatSupplyRole::EnergiTillforsel, 2); }},
      {"EnergiTillforsel tab 3", FromTheStart, [](FitRun& r) { CheckEnergiTillforsel(r, HeatSupplyRole::EnergiTillforsel, 3); }},
      {"EnergiTillforsel tab 4", FromTheStart, [](FitRun& r) { CheckEnergiTillforsel(r, HeatSupplyRole::EnergiTillforsel, 4); }},
      {"EnergiTillforsel tab 5", FromTheStart, [](FitRun& r) { CheckEnergiTillforsel(r, HeatSupplyRole::EnergiTillforsel, 5); }},
      {"EnergiTillforsel test overlay", FromTheStart, [](FitRun& r) {
         CheckEnergiTillforsel(r, HeatSupplyRole::EnergiTillforsel, 1, "Res_S", 0);
       }},
      {"EnergiTillforsel test overlay of the system temperatures", FromTheStart, [](FitRun& r) {
         CheckEnergiTillforsel(r, HeatSupplyRole::EnergiTillforsel, 5, "Res_S", 1);
       }},
      {"EnergiTillforsel combined heating factors", FromTheStart, [](FitRun& r) {
         EnergiTillforsel* window = EnergiTillforsel::OpenModal(HeatSupplyRole::EnergiTillforsel);
         window->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(1);
         window->Form().SetVisible(ControlId("Label31"), true);
         for (int box = 43; box <= 50; ++box) window->Form().SetVisible(ControlId("HPtext", box), true);
         r.Check(window);
       }},
      {"EnergiTillforsel solar collector", FromTheStart, [](FitRun& r) {
         CheckEnergiTillforsel(r, HeatSupplyRole::EnergiTillforsel, 0, "Solarcollector");
       }},
      {"EnergiTillforsel solar cells", FromTheStart, [](FitRun& r) {
         CheckEnergiTillforsel(r, HeatSupplyRole::EnergiTillforsel, 2, "SolarCells");
       }},
      {"EnergiTillforsel new unit", FromTheStart, [](FitRun& r) {
         CheckEnergiTillforsel(r, HeatSupplyRole::EnergiTillforsel, 0, "SelectANewUnitPic");
       }},
      {"EnergiTillforsel standard fuels", FromTheStart, [](FitRun& r) {
         CheckEnergiTillforsel(r, HeatSupplyRole::EnergiTillforsel, 3, "SelectFuel");
       }},
      {"EnergiTillforsel heat-pump test", FromTheStart, [](FitRun& r) {
         CheckEnergiTillforsel(r, HeatSupplyRole::EnergiTillforsel, 1, "VPTest2Pic");
       }},
      {"EnergiTillforsel_2", FromTheStart, [](FitRun& r) { CheckEnergiTillforsel(r, HeatSupplyRole::EnergiTillforsel_2, 0); }},
      {"EnergiTillforsel_2 tab 1", FromTheStart, [](FitRun& r) { CheckEnergiTillforsel(r, HeatSupplyRole::EnergiTillforsel_2, 1); }},
      {"EnergiTillforsel_2 tab 2", FromTheStart, [](FitRun& r) { CheckEnergiTillforsel(r, HeatSupplyRole::EnergiTillforsel_2, 2); }},
      {"EnergiTillforsel_2 tab 3", FromTheStart, [](FitRun& r) { CheckEnergiTillforsel(r, HeatSupplyRole::EnergiTillforsel_2, 3); }},
      {"EnergiTillforsel_2 tab 4", FromTheStart, [](FitRun& r) { CheckEnergiTillforsel(r, HeatSupplyRole::EnergiTillforsel_2, 4); }},
      {"EnergiTillforsel_2 tab 5", FromTheStart, [](FitRun& r) { CheckEnergiTillforsel(r, HeatSupplyRole::EnergiTillforsel_2, 5); }},
      {"EnergiTillforsel_2 tab 6", FromTheStart, [](FitRun& r) { CheckEnergiTillforsel(r, HeatSupplyRole::EnergiTillforsel_2, 6); }},
      {"EnergiTillforsel_2 tab 7", FromTheStart, [](FitRun& r) { CheckEnergiTillforsel(r, HeatSupplyRole::EnergiTillforsel_2, 7); }},
      {"System", FromTheStart, [](FitRun& r) { r.Check(HeatSystemWindow::ShowModeless()); }},
      {"System power curve", FromTheStart, [](FitRun& r) { CheckHeatSystemCurveTab(r, 0); }},
      {"System efficiency curve", FromTheStart, [](FitRun& r) { CheckHeatSystemCurveTab(r, 1); }},
      {"System solar orientation", FromTheStart, [](FitRun& r) { CheckHeatSystemCurveTab(r, 2); }},
      {"System supply curves", FromTheStart, [](FitRun& r) { CheckHeatSystemPanel(r, 0, "FramledningOptions"); }},
      {"System hot-water supply", FromTheStart, [](FitRun& r) { CheckHeatSystemPanel(r, 2, "FramleldningWaterOptions"); }},
      {"LoadHeatSystemParForm", FromTheStart, [](FitRun& r) { r.Check(LoadHeatSystemParForm::ShowModeless()); }},
      {"SaveHeatSystemParForm", FromTheStart, [](FitRun& r) { r.Check(SaveHeatSystemParForm::ShowModeless()); }},
      {"Systemprint", [](FitRun& r) { r.Check(Systemprint::Instance(nullptr)); }},
      {"Fjarrvarmetaxa", FromTheStart, [](FitRun& r) { r.Check(Fjarrvarmetaxa::Make({.Master = "NoCalc"})); }},
      {"Fjarrvarmetaxa_man", FromTheStart, [](FitRun& r) { r.Check(Fjarrvarmetaxa_man::Make({.Master = "NoCalc"})); }},
      {"Fjarrvarmetaxa_man ExtraView", FromTheStart, [](FitRun& r) {
         Fjarrvarmetaxa_man* window = Fjarrvarmetaxa_man::Make({.Master = "NoCalc"});
         window->ExtraCost->click();
         r.Check(window);
       }},
      {"DistrictHeatingTempForm", [](FitRun& r) {
         static Taxesystem_man_Class tariff;
         r.Start(), r.Check(DistrictHeatingTempForm::Make(tariff));
       }},
      {"DistrictHeatingTempForm Framledning_Picture", [](FitRun& r) {
         static Taxesystem_man_Class tariff;
         r.Start();
         DistrictHeatingTempForm* window = DistrictHeatingTempForm::Make(tariff);
         window->Framledning_ValAvTidsuppdelning_Combo->setCurrentIndex(3);
         window->Framledning_Command->click();
         r.Check(window);
       }},
      // The economy windows.
      {"Ekonomi", FromTheStart, [](FitRun& r) {
         popt().EkonomiMode = 0;
         r.Check(Ekonomi::ShowModal());
       }},
      {"Ekonomi compared", FromTheStart, [](FitRun& r) {
         popt().EkonomiMode = 1;
         r.Check(Ekonomi::ShowModal());
       }},
      {"Ekonomi reference", FromTheStart, [](FitRun& r) {
         popt().EkonomiMode = 1;
         Ekonomi* w = Ekonomi::ShowModal();
         w->showref->click();
         r.Check(w);
       }},
      {"Ekonomi help", FromTheStart, [](FitRun& r) {
         popt().EkonomiMode = 0;
         popt().MenyLanguageNr = 1;
         Ekonomi* w = Ekonomi::ShowModal();
         w->help[10]->click();
         r.Check(w);
       }},
      {"CostsKonstants", FromTheStart, [](FitRun& r) { r.Check(CostsKonstants::OpenFrom(nullptr)); }},
      {"energitaxa", FromTheStart, [](FitRun& r) { r.Check(Energitaxa::ShowModal()); }},
      {"TotalAnalysÅtgärd type 1", FromTheStart, [](FitRun& r) { r.Check(MeasureEditorOfType(r, 1)); }},
      {"TotalAnalysÅtgärd type 2", FromTheStart, [](FitRun& r) { r.Check(MeasureEditorOfType(r, 2)); }},
      {"TotalAnalysÅtgärd type 3", FromTheStart, [](FitRun& r) { r.Check(MeasureEditorOfType(r, 3)); }},
      {"TotalAnalysÅtgärd type 4", FromTheStart, [](FitRun& r) { r.Check(MeasureEditorOfType(r, 4)); }},
      {"TotalAnalysÅtgärd type 5", FromTheStart, [](FitRun& r) { r.Check(MeasureEditorOfType(r, 5)); }},
      {"TotalAnalysÅtgärd type 6", FromTheStart, [](FitRun& r) { r.Check(MeasureEditorOfType(r, 6)); }},
      {"TotalAnalysÅtgärd type 7", FromTheStart, [](FitRun& r) { r.Check(MeasureEditorOfType(r, 7)); }},
      {"TotalAnalysÅtgärd type 8", FromTheStart, [](FitRun& r) { r.Check(MeasureEditorOfType(r, 8)); }},
      {"TotalAnalysÅtgärd type 9", FromTheStart, [](FitRun& r) { r.Check(MeasureEditorOfType(r, 9)); }},
      {"TotalAnalysÅtgärd type 10", FromTheStart, [](FitRun& r) { r.Check(MeasureEditorOfType(r, 10)); }},
      {"TotalAnalysÅtgärd type 11", FromTheStart, [](FitRun& r) { r.Check(MeasureEditorOfType(r, 11)); }},
      {"TotalAnalysÅtgärd type 12", FromTheStart, [](FitRun& r) { r.Check(MeasureEditorOfType(r, 12)); }},
      {"TotalAnalysÅtgärd type 13", FromTheStart, [](FitRun& r) { r.Check(MeasureEditorOfType(r, 13)); }},
      {"TotalAnalysÅtgärd type 14", FromTheStart, [](FitRun& r) { r.Check(MeasureEditorOfType(r, 14)); }},
      {"TotalAnalysÅtgärd type 15", FromTheStart, [](FitRun& r) { r.Check(MeasureEditorOfType(r, 15)); }},
      {"TotalAnalysÅtgärd type 16", FromTheStart, [](FitRun& r) { r.Check(MeasureEditorOfType(r, 16)); }},
      {"TotalAnalysÅtgärd type 17", FromTheStart, [](FitRun& r) { r.Check(MeasureEditorOfType(r, 17)); }},
      {"TotalAnalysÅtgärd group change", FromTheStart, [](FitRun& r) {
         auto* w = static_cast<MeasureEditorWindow*>(MeasureEditorOfType(r, 2));
         w->GruppChance_Click(1);
         r.Check(w);
       }},
      {"TotalAnalysÅtgärd details", FromTheStart, [](FitRun& r) {
         auto* w = static_cast<MeasureEditorWindow*>(MeasureEditorOfType(r, 14));
         w->Detalj_Click();
         r.Check(w);
       }},
      {"TotalAnalysÅtgärd information", FromTheStart, [](FitRun& r) {
         auto* w = static_cast<MeasureEditorWindow*>(MeasureEditorOfType(r, 2));
         w->InfoText_Click();
         r.Check(w);
       }},
      {"TotalAnalysÅtgärd rooms", FromTheStart, [](FitRun& r) {
         auto* w = static_cast<MeasureEditorWindow*>(MeasureEditorOfType(r, 7));
         w->TotalAnalysÅtgärdSetRum_Click();
         r.Check(w);
       }},
      {"TotalAnalysÅtgärd file panel", FromTheStart, [](FitRun& r) {
         auto* w = static_cast<MeasureEditorWindow*>(MeasureEditorOfType(r, 14));
         w->Editor().Working().SetStandardDetalj();  // the horizon row holds "ingen"
         w->Detalj_Click();
         w->DetaljData_GotFocus(5);
         r.Check(w);
       }},
      {"TotalAnalysÅtgärd zones", FromTheStart, [](FitRun& r) {
         // The most zones a composite building has: ten areas of seven times each.
         auto* w = static_cast<MeasureEditorWindow*>(MeasureEditorOfType(r, 2, [] {
           Bv().Bv_ZonAntalArea = 10.0f;
           Bv().Bv_ZonAntalTime = 7.0f;
         }));
         w->TotalAnalysÅtgärdSet_Click();
         r.Check(w);
       }},
      {"TotalAnalysÅtgärd summary", FromTheStart, [](FitRun& r) {
         auto* w = static_cast<MeasureEditorWindow*>(MeasureEditorOfType(r, 2));
         QEvent enter(QEvent::Enter);
         QApplication::sendEvent(w->Print_Test, &enter);
         r.Check(w);
       }},
      {"TotalAnalysÅtgärd text viewer", FromTheStart, [](FitRun& r) {
         auto* w = static_cast<MeasureEditorWindow*>(MeasureEditorOfType(r, 2));
         w->Imp_Click();
         r.Check(w);
       }},
      {"TotalAnalys", FromTheStart, [](FitRun& r) { r.Check(TotalAnalys::ShowModeless()); }},
      {"TotalAnalys Options", FromTheStart, [](FitRun& r) {
         TotalAnalys* w = TotalAnalys::ShowModeless();
         w->Option_Command->click();
         r.Check(w->Options);
       }},
      {"TotalAnalys composite building", FromTheStart, [](FitRun& r) {
         // The composed building's file row, the start commands covered until a file is chosen.
         TotalAnalys* w = TotalAnalys::ShowModeless();
         w->Analysmetod[1]->click();
         if (!w->BatchFile->isChecked()) w->BatchFile->click();
         r.Check(w);
       }},
      {"TotalAnalys RunIndikator", FromTheStart, [](FitRun& r) {
         TotalAnalys* w = TotalAnalys::ShowModeless();
         w->ShowRunPanel();
         r.Check(w);
       }},
      {"TotalAnalysResultat", FromTheStart, [](FitRun& r) { r.Check(TotalAnalysResultat::ShowFor(SampleAnalysisResults())); }},
      {"TotalAnalysCalcyl", FromTheStart, [](FitRun& r) { r.Check(TotalAnalysCalcyl::ShowFor(SampleAnalysisResults())); }},
      {"TotalAnalysResultatPrint", FromTheStart, [](FitRun& r) {
         r.Check(new TotalAnalysResultatPrint(SampleAnalysisResults()));
       }},
      {"TotalAnalys PreView_Excel", FromTheStart, [](FitRun& r) {
         SampleAnalysisResults();
         TotalAnalys* w = TotalAnalys::ShowModeless();
         auto* out = w->findChild<TotalAnalysExportCommands*>("TotalAnalysExportCommands");
         out->ToExcel[0]->click();
         r.Check(w);
       }},
      {"Total_Simple_Form", FromTheStart, [](FitRun& r) { r.Check(Total_Simple_Form::ShowModeless()); }},
      {"Total_Simple_Form Property", FromTheStart, [](FitRun& r) {
         Total_Simple_Form* w = Total_Simple_Form::ShowModeless();
         w->Grund_Command->click();
         w->NewMeasure->click();
         r.Check(w);
       }},
      {"Total_Simple_Form AlternitivList", FromTheStart, [](FitRun& r) {
         Total_Simple_Form* w = Total_Simple_Form::ShowModeless();
         w->Grund_Command->click();
         w->NewMeasure->click();
         w->ok[1]->click();
         r.Check(w);
       }},
      {"Total_Simple_Form Edit_Picture", FromTheStart, [](FitRun& r) {
         Total_Simple_Form* w = Total_Simple_Form::ShowModeless();
         w->StoreFile->click();
         w->Nummer_List->setCurrentRow(1);
         emit w->Nummer_List->itemClicked(w->Nummer_List->item(1));
         r.Check(w);
       }},
      {"TotalAnalys Livslängder", FromTheStart, [](FitRun& r) {
         TotalAnalys* w = TotalAnalys::ShowModeless();
         w->LifeTime_Command->click();
         w->AntalBrukstiderLabelText->setText("25");
         r.Check(w->BrukstiderFrame);
       }},
      {"TotalAnalys Priser", FromTheStart, [](FitRun& r) {
         TotalAnalys* w = TotalAnalys::ShowModeless();
         w->Priser_Command->click();
         for (QCheckBox* c : w->Taxesystem_Check) c->click();
         r.Check(w->FrameForPrices);
       }},
      {"TotalAnalys Sortera", FromTheStart, [](FitRun& r) {
         TotalAnalys* w = TotalAnalys::ShowModeless();
         w->Sort->click();
         r.Check(w->SortFrame);
       }},
      {"TotalAnalys Favoriter", FromTheStart, [](FitRun& r) {
         TotalAnalys* w = TotalAnalys::ShowModeless();
         w->MNUAdminFavorits->trigger();
         r.Check(w->AdminFavorits);
       }},
      {"TotalAnalysAddBrukstid", FromTheStart, [](FitRun& r) {
         TotalAnalys* w = TotalAnalys::ShowModeless();
         r.Check(Shown(new TotalAnalysAddBrukstid(w->My_TotalAnalysVärde(), w)));
       }},
      {"TotalAnalys_Reset", FromTheStart, [](FitRun& r) { r.Check(TotalAnalys_Reset::ShowModeless(true)); }},
      {"TotalAnalys_Reset Delåtgärdad", FromTheStart, [](FitRun& r) {
         TotalAnalys_Reset* w = TotalAnalys_Reset::ShowModeless(true);
         w->ValAvByggnadDo[2]->click();
         r.Check(w);
       }},
      {"OptionForm", FromTheStart, [](FitRun& r) { r.Check(OptionForm::Show(false)); }},
      {"OptionForm page 2", FromTheStart, [](FitRun& r) {
         OptionForm* w = OptionForm::Show(false);
         w->menu_Click(2);
         r.Check(w);
       }},
      {"OptionForm page 4", FromTheStart, [](FitRun& r) {
         OptionForm* w = OptionForm::Show(false);
         w->menu_Click(4);
         r.Check(w);
       }},
      {"OptionForm page 1", FromTheStart, [](FitRun& r) {
         OptionForm* w = OptionForm::Show(false);
         w->menu_Click(1);
         r.Check(w);
       }},
      {"OptionForm page 3", FromTheStart, [](FitRun& r) {
         OptionForm* w = OptionForm::Show(false);
         w->menu_Click(3);
         w->SpaceFiles->setCurrentRow(15);
         r.Check(w);
       }},
      {"OptionRes", FromTheStart, [](FitRun& r) { r.Check(OptionRes::Show()); }},
      {"OptionRes help", FromTheStart, [](FitRun& r) {
         OptionRes* w = OptionRes::Show();
         w->HelpO_Click(9);
         r.Check(w);
       }},
      {"Notes", FromTheStart, [](FitRun& r) { r.Check(Notes::Show()); }},
      {"Notes formatting panel", FromTheStart, [](FitRun& r) {
         Notes* w = Notes::Show();
         w->ChooseMode(true);
         w->TextBox_MouseDown(2, 100, 100);
         r.Check(w);
       }},
      {"Notes help", FromTheStart, [](FitRun& r) {
         Notes* w = Notes::Show();
         w->MNUHelp_Click();
         r.Check(w);
       }},
      {"GraphOption", FromTheStart, [](FitRun& r) { r.Check(OpenGraphOptionOnRunFigures({})); }},
      {"GraphOption preview", FromTheStart, [](FitRun& r) {
         GraphOption* w = OpenGraphOptionOnRunFigures({});
         w->MNUPreView_Click();
         r.Check(w);
       }},
      {"GraphOption legend editor", FromTheStart, [](FitRun& r) {
         GraphOption* w = OpenGraphOptionOnRunFigures({});
         w->EditLegend_Click();
         r.Check(w->Editor());
       }},
      {"OptionsGraf", FromTheStart, [](FitRun& r) { r.Check(OptionsGraf::ShowModeless()); }},
      {"OptionsGraf graphic tab", FromTheStart, [](FitRun& r) {
         OptionsGraf* w = OptionsGraf::ShowModeless();
         w->Tabbs->setCurrentIndex(0);
         r.Check(w);
       }},
      {"OptionalBlankett", FromTheStart, [](FitRun& r) { r.Check(OptionalBlankett::ShowWindow(false)); }},
      {"OptionalBlankett visibility", FromTheStart, [](FitRun& r) {
         OptionalBlankett* w = OptionalBlankett::ShowWindow(false);
         w->SetVisiblity_Click();
         r.Check(w);
       }},
      {"OptionalBlankett chooser", FromTheStart, [](FitRun& r) {
         OptionalBlankett* w = OptionalBlankett::ShowWindow(false);
         w->FrameIndata[6]->setCurrentIndex(15);
         w->FrameIndata_Click(6);
         r.Check(w);
       }},
      {"OptionalBlankett preview", FromTheStart, [](FitRun& r) {
         OptionalBlankett* w = OptionalBlankett::ShowWindow(false);
         w->PrewievL_MouseDown(Qt::LeftButton);
         r.Check(w);
       }},
      {"EnergyBalance", FromTheStart, [](FitRun& r) { r.Check(EnergyBalance::ShowModeless()); }},
      {"EnergyBalanceMonth", FromTheStart, [](FitRun& r) { r.Check(EnergyBalanceMonth::ShowModeless()); }},
      {"EnergybalanceTemp", FromTheStart, [](FitRun& r) { r.Check(EnergybalanceTemp::ShowModeless()); }},
      {"EnergybalanceTemp without table", FromTheStart, [](FitRun& r) {
         EnergybalanceTemp* w = EnergybalanceTemp::ShowModeless();
         w->ShowTable->setChecked(false);
         w->ShowTable_Click();
         r.Check(w);
       }},
      {"EnergybalanceDay", FromTheStart, [](FitRun& r) { r.Check(EnergybalanceDay::ShowModal()); }},
      {"Extrem_Show", FromTheStart, [](FitRun& r) { r.Check(Extrem_Show::ShowModal()); }},
      {"ExtremTab", FromTheStart, [](FitRun& r) { r.Check(ExtremTab::ShowModal()); }},
      {"EnergyDistribution", FromTheStart, [](FitRun& r) { r.Check(EnergyDistribution::ShowModeless()); }},
      {"EnergyDistribution detailed by day and night", FromTheStart, [](FitRun& r) {
         EnergyDistribution* w = EnergyDistribution::ShowModeless();
         w->DayP->setChecked(true);
         w->Detail->setChecked(true);
         w->DrawAll();
         r.Check(w);
       }},
      {"EnergyDistribution copy view", FromTheStart, [](FitRun& r) {
         EnergyDistribution* w = EnergyDistribution::ShowModeless();
         w->CopyGraph_Click();
         r.Check(w);
       }},
      {"EnergyDistribution copy options", FromTheStart, [](FitRun& r) {
         EnergyDistribution* w = EnergyDistribution::ShowModeless();
         w->CopyGraph_Click();
         w->CopyGraphOption_Click();
         r.Check(w);
       }},
      {"CopyGraphForm", FromTheStart, [](FitRun& r) { r.Check(CopyGraphForm::Open()); }},
      {"CopyGraphForm options", FromTheStart, [](FitRun& r) {
         CopyGraphForm* w = CopyGraphForm::Open();
         w->mnuoption->trigger();
         r.Check(w);
       }},
      {"CopyGraphForm size sets", FromTheStart, [](FitRun& r) {
         CopyGraphForm* w = CopyGraphForm::Open();
         w->mnuoption->trigger();
         w->SaveData->click();
         r.Check(w);
       }},
      {"ChangeResults", FromTheStart, [](FitRun& r) { r.Check(ChangeResults::ShowFromMainWindow()); }},
      {"ChangeResults for the whole house", FromTheStart, [](FitRun& r) {
         ChangeResults* w = ChangeResults::ShowFromMainWindow();
         w->Showalls->click();
         r.Check(w);
       }},
      {"Heatdiffracton", FromTheStart, [](FitRun& r) { r.Check(Heatdiffracton::ShowModeless()); }},
      {"Heatdiffracton split by week and day", FromTheStart, [](FitRun& r) {
         Heatdiffracton* w = Heatdiffracton::ShowModeless();
         w->WeekDaySplit->setChecked(true);
         w->DayAndNightSplit->setChecked(true);
         r.Check(w);
       }},
      {"Heatdiffracton_17 split legend", FromTheStart, [](FitRun& r) {
         Heatdiffracton* w = Heatdiffracton::ShowModeless(DistributionRole::TestWindow);
         w->WeekDaySplit->setChecked(true);
         w->DayAndNightSplit->setChecked(true);
         r.Check(w);
       }},
      {"Heatdiffracton_17 table", FromTheStart, [](FitRun& r) {
         Heatdiffracton* w = Heatdiffracton::ShowModeless(DistributionRole::TestWindow);
         w->SSTab1->setCurrentIndex(1);
         r.Check(w);
       }},
      {"Heatdiffracton_17 table split by week and day", FromTheStart, [](FitRun& r) {
         Heatdiffracton* w = Heatdiffracton::ShowModeless(DistributionRole::TestWindow);
         w->SSTab1->setCurrentIndex(1);
         w->WeekDaySplit->setChecked(true);
         w->DayAndNightSplit->setChecked(true);
         r.Check(w);
       }},
      {"EnergybalanceDay table", FromTheStart, [](FitRun& r) {
         EnergybalanceDay* w = EnergybalanceDay::ShowModal();
         w->ViewTable->setChecked(true);
         w->TableBack->show();
         r.Check(w);
       }},
      {"MultiCalcyl", FromTheStart, [](FitRun& r) {
         MultiCalcyl* w = MultiCalcyl::Open();
         w->MnuEgenskaper->trigger();
         w->AnalyseType[1]->click();
         w->NrOfSim->setCurrentIndex(4);
         w->OptionOk->click();
         r.Check(w);
       }},
      {"MultiCalcyl options", FromTheStart, [](FitRun& r) {
         MultiCalcyl* w = MultiCalcyl::Open();
         w->MnuEgenskaper->trigger();
         r.Check(w);
       }},
      {"MultiCalcyl help", FromTheStart, [](FitRun& r) {
         MultiCalcyl* w = MultiCalcyl::Open();
         w->Help[7]->click();
         r.Check(w);
       }},
      {"MonthData", FromTheStart, [](FitRun& r) { r.Check(MonthData::ShowModeless()); }},
      {"ResSiff", FromTheStart, [](FitRun& r) { r.Check(ResSiff::ShowModeless()); }},
      {"ResSiff net need without prefix", FromTheStart, [](FitRun& r) {
         ResSiff* w = ResSiff::ShowModeless();
         w->prefix->click();
         w->Command3->click();
         r.Check(w);
       }},
      {"ResultCoEnergy", FromTheStart, [](FitRun& r) { r.Check(ResultCoEnergy::ShowModeless()); }},
      {"ResultCoOp after a co-run of two area zones", FromTheStart, [](FitRun& r) {
         const std::filesystem::path data = QN7_BUILD_DATA_DIR;
         BvInput& bv = Bv();
         bv.Bv_BatchFiler = {};
         bv.Bv_ZonAntalTime = 1;
         bv.Bv_ZonAntalArea = 2;
         bv.Bv_BatchFiler.at(1, 1).Filname = (data / "Kontor.QN7").string();
         bv.Bv_BatchFiler.at(1, 2).Filname = (data / "Skola.QN7").string();
         bv.Bv_BatchFiler.at(0, 0).TotArea = 1000;
         for (int a = 1; a <= 2; ++a) bv.Bv_BatchFiler.at(0, a).Area = 50;
         const Long pause = CoRunPauseMs();
         CoRunPauseMs() = 0;
         ResultCoOp::verställ_Click();
         CoRunPauseMs() = pause;
         r.Check(ResultCoOp::Loaded());
       }},
      {"Batch", FromTheStart, [](FitRun& r) { r.Check(Batch::ShowModeless()); }},
      {"Batch with three area zones and their frames", FromTheStart, [](FitRun& r) {
         Bv().Bv_ZonAntalTime = 2;
         Batch* w = Batch::ShowModeless();
         CoRunDialogCore& c = w->core();
         c.Warning->hide();
         c.aran[2]->click();
         r.Check(w);
         c.a2[0]->click();
         r.Check(c.EditArea);
         c.EditArea->hide();
         c.a3[0]->click();
         r.Check(c.EditTime);
         c.EditTime->hide();
         c.a1[0]->click();
         r.Check(c.Select_File_Box);
         c.Select_File_Box->hide();
         c.Status->click();
         r.Check(c.StatusW);
       }},
      {"Batch time correction", FromTheStart, [](FitRun& r) {
         BvInput& bv = Bv();
         bv.Bv_ZonAntalTime = 3;
         bv.Bv_BatchFiler.at(3, 0).Time = 4;
         Batch* w = Batch::ShowModeless();
         w->core().Warning->hide();
         w->core().CheckTid->click();
         r.Check(w->core().Korrigera);
       }},
      {"Batch_New", FromTheStart, [](FitRun& r) { r.Check(Batch_New::ShowModeless()); }},
      {"Batch_New with one time zone and three area zones", FromTheStart, [](FitRun& r) {
         Batch_New* w = Batch_New::ShowModeless();
         w->core().aran[2]->click();
         w->core().tran[0]->click();
         r.Check(w);
       }},
      {"AutoCalc", FromTheStart, [](FitRun& r) { r.Check(AutoCalc::ShowModeless()); }},
      {"AutoCalc settings panel", FromTheStart, [](FitRun& r) {
         AutoCalc* w = AutoCalc::ShowModeless();
         w->Control->click();
         r.Check(w->ControlPanel);
       }},
      {"Scenario", FromTheStart, [](FitRun& r) { r.Check(Scenario::ShowModeless()); }},
      {"Scenario variant panel of five", FromTheStart, [](FitRun& r) {
         Scenario* w = Scenario::ShowModeless();
         w->Paramv[9]->setText(QStringLiteral("5"));
         w->PrimRoul[7]->click();
         w->StandardValue[5]->click();
         r.Check(w->PrimTrimPanel[5]);
       }},
      {"Scenario energy-generation panel", FromTheStart, [](FitRun& r) {
         Scenario* w = Scenario::ShowModeless();
         w->Paramv[10]->setText(QStringLiteral("3"));
         w->PrimRoul[8]->click();
         r.Check(w->PrimTrimPanelEG);
       }},
      {"Scenario result panel", FromTheStart, [](FitRun& r) {
         Scenario* w = Scenario::ShowModeless();
         w->ResultView->show();
         w->besked->show();
         r.Check(w->ResultView);
       }},
      {"Scenario split panel", FromTheStart, [](FitRun& r) {
         Scenario* w = Scenario::ShowModeless();
         w->EDITClim->click();
         r.Check(w->TypicalBuilding_Split);
       }},
      {"Scenario building-stock panel", FromTheStart, [](FitRun& r) {
         Scenario* w = Scenario::ShowModeless();
         w->SetSize->click();
         r.Check(w->Stock);
       }},
      {"ShowPattern", FromTheStart, [](FitRun& r) { r.Check(ShowPattern::ShowModeless()); }},
      {"ShowEnergy", FromTheStart, [](FitRun& r) { r.Check(Shown(new ShowEnergy)); }},
      {"ShowDetailedDay", FromTheStart, [](FitRun& r) { r.Check(Shown(new ShowDetailedDay)); }},
      {"printview Indata", FromTheStart, [](FitRun& r) { r.Check(PrintViewOnTab(0)); }},
      {"printview Resultat", FromTheStart, [](FitRun& r) { r.Check(PrintViewOnTab(1)); }},
      {"printview Diagram", FromTheStart, [](FitRun& r) { r.Check(PrintViewOnTab(2)); }},
      {"printview Inställningar", FromTheStart, [](FitRun& r) { r.Check(PrintViewOnTab(3)); }},
      {"printview2", FromTheStart, [](FitRun& r) { r.Check(printview2::ShowModal()); }},
      {"PrePrintForm one page", FromTheStart, [](FitRun& r) { r.Check(PrePrintForm::ShowSheet(14, nullptr)); }},
      {"PrePrintForm heat units", FromTheStart, [](FitRun& r) { r.Check(PrePrintForm::ShowSheet(29, nullptr)); }},
      {"ShowHotwaterenergy", FromTheStart, [](FitRun& r) {
         auto* w = new ShowHotwaterenergy;
         FillHotWaterEnergyTable(*w, hotWater(), Bv().Bv_Totalyta);
         w->show();
         r.Check(w);
       }},
      {"ShowData", FromTheStart, [](FitRun& r) {
         ShowData* w = ShowData::ShowModeless();
         w->Form_Activate();
         r.Check(w);
         w->ShowHP_Click();
         r.Check(w);
         w->ShowAll_Click();
         // The duct panel shows only with the supply duct's exchange on: all three of its lines.
         BvInput& bv = Bv();
         bv.Bv_VerkningsgradVariabel(w->Selection().week, 1, 5) = 1;
         for (Integer item = 5; item <= 7; ++item) bv.Bv_VerkningsgradVariUse(w->Selection().week, item) = 1;
         w->SeePart_MouseMove(1);
         EXPECT_TRUE(w->Form().Visible("SeePart_Frame"));
         r.Check(w);
       }},
      {"IndoorTempAverageShow", FromTheStart, [](FitRun& r) { r.Check(IndoorTempAverageShow::ShowModeless()); }},
      {"ShowDatac", FromTheStart, [](FitRun& r) { r.Check(ShowDatac::ShowModeless()); }},
      {"Inoomdiagram", FromTheStart, [](FitRun& r) { r.Check(Inoomdiagram::ShowModeless()); }},
      {"koll", FromTheStart, [](FitRun& r) { r.Check(Shown(new koll)); }},
      {"Hour_Radiation_Form", FromTheStart, [](FitRun& r) { r.Check(Hour_Radiation_Form::ShowModeless()); }},
      {"ParametricstudiesGenerell", FromTheStart, [](FitRun& r) { r.Check(Shown(new ParametricstudiesGenerell)); }},
      {"ParametricstudiesPrimHeat", FromTheStart, [](FitRun& r) { r.Check(Shown(new ParametricstudiesPrimHeat)); }},
      {"Set_totalmeasures", FromTheStart, [](FitRun& r) { r.Check(Set_totalmeasures::ShowModeless()); }},
      {"ImportExcelData", FromTheStart, [](FitRun& r) { r.Check(ImportExcelData::ShowModeless()); }},
      {"Multiruns", FromTheStart, [](FitRun& r) { r.Check(Multiruns::ShowModeless()); }},
      {"Exportf", FromTheStart, [](FitRun& r) { r.Check(Exportf::ShowModeless()); }},
      {"ReportGenerate", FromTheStart, [](FitRun& r) { r.Check(ReportGenerate::ShowModeless()); }},
      {"ReportGenerate properties", FromTheStart, [](FitRun& r) {
         ReportGenerate* w = ReportGenerate::ShowModeless();
         w->MNUProperties->trigger();
         r.Check(w);
       }},
      {"ExportSettingsForm", [](FitRun& r) { r.Check(Shown(new ExportSettingsForm)); }},
      {"Export", FromTheStart, [](FitRun& r) { r.Check(Export::ShowModeless()); }},
      {"ReportGenerate reading", FromTheStart, [](FitRun& r) {
         ReportGenerate* w = ReportGenerate::ShowModeless();
         // "Receive data" is a button of the simulation-files page: the reading shows over it.
         w->MNUSimulationFiles->trigger();
         w->ReadData->click();
         r.Check(w);
       }},
      {"ExportFK12", FromTheStart, [](FitRun& r) { r.Check(ExportFK12::ShowModeless()); }},
      {"ExportFK", FromTheStart, [](FitRun& r) { r.Check(ExportFK::ShowModeless()); }},
      {"ExportFK_TestRef",
       FromTheStart, [](FitRun& r) {
         ExportFK* w = ExportFK::ShowModeless();
         w->TestRefShow_Click();
         r.Check(w);
       }},
      {"ReportGenerate equation editor", FromTheStart, [](FitRun& r) {
         ReportGenerate* w = ReportGenerate::ShowModeless();
         w->MNUVaiables->trigger();
         w->EditFunk->click();
         w->EquationView->ADDEQUATIONb->click();
         r.Check(w);
       }},
      {"ReportGenerate equation parameters", FromTheStart, [](FitRun& r) {
         ReportGenerate* w = ReportGenerate::ShowModeless();
         w->MNUVaiables->trigger();
         w->EditFunk->click();
         w->EquationView->ADDEQUATIONb->click();
         w->EquationView->AddOperation->click();
         w->EquationView->AddAPar->click();
         r.Check(w);
       }},
      {"ReportGenerate variables", FromTheStart, [](FitRun& r) {
         ReportGenerate* w = ReportGenerate::ShowModeless();
         w->MNUVaiables->trigger();
         r.Check(w);
       }},
      {"ReportGenerate variable selection", FromTheStart, [](FitRun& r) {
         ReportGenerate* w = ReportGenerate::ShowModeless();
         w->MNUVaiables->trigger();
         w->Variables->VariableListAdd->click();
         r.Check(w);
       }},
      {"ReportGenerate graph panel", FromTheStart, [](FitRun& r) {
         ReportGenerate* w = ReportGenerate::ShowModeless();
         w->InstrucFileNew->click();
         ReportGraphsOf(w)->DiagramListAdd->click();
         r.Check(w);
       }},
      {"ReportGenerate variable options", FromTheStart, [](FitRun& r) {
         ReportGenerate* w = ReportGenerate::ShowModeless();
         w->MNUVaiables->trigger();
         ReportVariablePanel* p = w->Variables;
         p->VariableListAdd->click();
         p->editor().VariableTypeList_Click(1);  // "Results"
         p->editor().VariableListIn_Click(3);    // "Total Heat": time, basis, quantity, unit steps
         p->ShowView();
         r.Check(w);
       }},
      {"ReportGenerate variable entry help", FromTheStart, [](FitRun& r) {
         ReportGenerate* w = ReportGenerate::ShowModeless();
         w->MNUVaiables->trigger();
         ReportVariablePanel* p = w->Variables;
         p->VariableListAdd->click();
         p->editor().VariableTypeList_Click(0);      // "Indata"
         p->editor().VariableSub1TypeList_Click(1);  // "Design"
         p->editor().VariableListIn_Click(0);        // "Wall Facade Area": the unit panel and the facades
         p->HelpInfo->click();
         r.Check(w);
       }},
      {"ReportGenerate help", FromTheStart, [](FitRun& r) {
         ReportGenerate* w = ReportGenerate::ShowModeless();
         w->MNUVaiables->trigger();
         w->Variables->VariableListAdd->click();
         w->Variables->Help[0]->click();
         r.Check(w);
       }},
      {"ConfirmCopyToExcelForm", FromTheStart, [](FitRun& r) { r.Check(ConfirmCopyToExcelForm::ShowConfirm()); }},
      {"CopyToExcelForm", FromTheStart, [](FitRun& r) { r.Check(CopyToExcelForm::ShowModeless()); }},
      {"CopyToExcelForm series",
       FromTheStart, [](FitRun& r) {
         CopyToExcelForm* w = CopyToExcelForm::ShowModeless();
         w->MakeExcelSheet->click();
         r.Check(w);
       }},
      {"CopyToExcelForm preview",
       FromTheStart, [](FitRun& r) {
         CopyToExcelForm* w = CopyToExcelForm::ShowModeless();
         w->MNUClosePreVeiw->trigger();
         r.Check(w);
       }},
      {"ReportGenerate simulation files", FromTheStart, [](FitRun& r) {
         ReportGenerate* w = ReportGenerate::ShowModeless();
         w->MNUSimulationFiles->trigger();
         r.Check(w);
       }},
      {"ReportGenerate folder chooser", FromTheStart, [](FitRun& r) {
         ReportGenerate* w = ReportGenerate::ShowModeless();
         w->ChangeDir->click();
         r.Check(w);
       }},
  };
  return windows;
}

// The windows' own paintings into their offscreen screen, which nothing here reads: a check
// grabs its window, which paints it anew into a picture of its own, and the boxes' sweep reads
// the project's fields. A window still asks to be painted; only the painting is left out (a chart
// that builds itself at its window's painting builds at its queued rebuild). Given back, every
// window left is painted once, so that none keeps an unanswered request.
class UnpaintedScreen : public QObject {
 public:
  UnpaintedScreen() { QCoreApplication::instance()->installEventFilter(this); }
  ~UnpaintedScreen() override {
    QCoreApplication::instance()->removeEventFilter(this);
    for (QWidget* w : QApplication::topLevelWidgets()) {
      QEvent request(QEvent::UpdateRequest);
      QCoreApplication::sendEvent(w, &request);
    }
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    return event->type() == QEvent::UpdateRequest && watched->isWidgetType();
  }
};

class GuiTextFit : public test::StateTest {
 protected:
  UnpaintedScreen unpainted;
  // Every start reads the program's number signs afresh; the tests after this one keep theirs.
  ScopedLocaleSigns keepSigns{currentLocaleSigns()};
  void SetUp() override {
    StateTest::SetUp();
    previousBoxes = setMessageBoxProvider(&boxes);
    previousFolder = fs::current_path();
    test_start::LinkShippedData(folder.path());
    fs::current_path(folder.path());
    startFormTimings() = StartFormTimings{0, 0, 0, 0};
    SetProgramVersionOverride(ProgramVersionInfo{2017, 11, 1, "2020 nov 17"});
    InstallResultWindowLinks();
  }
  void TearDown() override {
    runDriverLinks() = driver;
    diagramPaneSurfaces() = panes;
    resultWindowCommands() = commands;
    resultWindowLinks() = windowLinks;
    resultRefreshLinks() = refresh;
    SetProgramVersionOverride(std::nullopt);
    startFormTimings() = StartFormTimings{};
    fs::current_path(previousFolder);
    setMessageBoxProvider(previousBoxes);
    StateTest::TearDown();
  }

  // The program's own links, put back afterwards.
  const RunDriverLinks driver = runDriverLinks();
  const DiagramPaneSurfaces panes = diagramPaneSurfaces();
  const ResultWindowCommands commands = resultWindowCommands();
  const ResultWindowLinks windowLinks = resultWindowLinks();
  const ResultRefreshLinks refresh = resultRefreshLinks();
  test::ScratchFolder folder;
  ScriptedMessageBoxProvider boxes;
  MessageBoxProvider* previousBoxes = nullptr;
  fs::path previousFolder;
};

// The measure itself: each kind of misfit is found, and what fits, or is not seen, is not.
TEST(GuiTextFitMeasure, FindsEachKindOfTextThatDoesNotFit) {
  QWidget window;
  window.resize(500, 300);
  const auto add = [&](QWidget* w, const char* name, QRect place) {
    w->setObjectName(name);
    w->setGeometry(place);
    return w;
  };
  const QString text = QStringLiteral("Kylmaskin vattenkrets");
  const int wide = QFontMetrics(window.font()).horizontalAdvance(text);
  const int line = QFontMetrics(window.font()).height();
  add(new QLabel(text, &window), "Fits", QRect(0, 0, wide + 2, line + 2));
  add(new QLabel(text, &window), "TooNarrow", QRect(0, 30, wide - 4, line + 2));
  auto* wrapped = static_cast<QLabel*>(add(new QLabel(text, &window), "WrapsTooLow", QRect(0, 60, wide / 2 + 10, line + 2)));
  wrapped->setWordWrap(true);
  auto* tall = static_cast<QLabel*>(add(new QLabel(text, &window), "WrapsInTwoLines", QRect(0, 90, wide / 2 + 10, 2 * line + 2)));
  tall->setWordWrap(true);
  add(new QPushButton(text, &window), "NarrowButton", QRect(200, 0, wide / 2, 30));
  add(new QCheckBox(text, &window), "NarrowCheck", QRect(200, 40, wide, 30));
  add(new QRadioButton(text, &window), "WideOption", QRect(200, 80, wide + 40, 30));
  add(new QGroupBox(text, &window), "NarrowFrame", QRect(200, 120, wide / 2, 60));
  // Its text over a picture beneath it, as a check box over the start's sequence picture.
  add(new QFrame(&window), "Picture", QRect(200 + wide / 2, 215, 150, 60));
  add(new QCheckBox(text, &window), "RunsIntoPicture", QRect(200, 200, wide + 40, 30));
  // Under a panel drawn over it: not seen, not judged.
  add(new QLabel(text, &window), "Hidden", QRect(0, 200, 20, line));
  add(new QWidget(&window), "Cover", QRect(0, 195, 100, 40))->setAutoFillBackground(true);
  // Cut off by its container, which holds its centre.
  auto* box = add(new QWidget(&window), "Box", QRect(0, 240, wide * 3 / 4, 40));
  add(new QLabel(text, box), "CutOff", QRect(0, 0, wide + 2, line + 2));
  window.show();
  std::vector<std::string> found;
  for (const Misfit& m : Misfits(&window)) found.push_back(m.control.section(QLatin1Char(' '), 1).toStdString());
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{"CutOff", "NarrowButton", "NarrowCheck", "NarrowFrame", "RunsIntoPicture", "TooNarrow", "WrapsTooLow"}));
}

// The decimal-point sweep: numbers written with a point are found in the visible captions,
// boxes and lists; names, versions, numbers with a comma and hidden controls are not.
TEST(GuiTextFitMeasure, FindsNumbersWrittenWithAPoint) {
  QWidget window;
  const auto add = [&](QWidget* w, const char* name) {
    w->setObjectName(name);
    return w;
  };
  add(new QLabel(QStringLiteral("U-värde 0.5"), &window), "Point");
  add(new QLineEdit(QStringLiteral("Tyngdfaktor  .019 actv"), &window), "LeadingPoint");
  auto* list = static_cast<QComboBox*>(add(new QComboBox(&window), "ListEntry"));
  list->addItems({QStringLiteral("1"), QStringLiteral("-12.3")});
  add(new QLabel(QStringLiteral("0,5 kWh/m² i qn7.ini, kap. 9, version 2.3.1"), &window), "NoNumberWithAPoint");
  add(new QLabel(QStringLiteral("0.25"), &window), "Hidden")->hide();
  window.show();
  QStringList found;
  for (const QString& shown : ShownNumbersWithAPoint(&window)) found << shown.section(QLatin1Char(':'), 0, 0).section(QLatin1Char(' '), 1);
  found.sort();
  EXPECT_EQ(found, (QStringList{"LeadingPoint", "ListEntry", "Point"}));
}

// The layout grows with the font in use, in whole twips per pixel, and never shrinks below the
// design; the first main window takes the design's 10000 x 7000 twips at that scale.
TEST(GuiTextFitLayout, GrowsWithTheFontInUse) {
  const QFont font = QApplication::font();
  // DejaVu Sans 9 pt: lower-case letters 6.75 pixels against 5, so 15 / 1.35 = 11.1 twips a pixel.
  EXPECT_EQ(LayoutTwipsPerPixel(), 11);
  EXPECT_EQ(LayoutPixels(10000), 909);
  QFont small = font;
  small.setPixelSize(8);
  QApplication::setFont(small);
  EXPECT_EQ(LayoutTwipsPerPixel(), 15);
  QFont large = font;
  large.setPointSizeF(18);
  QApplication::setFont(large);
  EXPECT_EQ(LayoutTwipsPerPixel(), 5);  // 13.5 pixels a letter: 15 / 2.7 = 5.6
  QApplication::setFont(font);
  EXPECT_EQ(LayoutTwipsPerPixel(), 11);
}

TEST_F(GuiTextFit, TheFirstMainWindowOpensAtTheDesignSizeOnTheLayoutScale) {
  // A screen large enough for it.
  appState().ScreenWidthTwips = 40000;
  appState().ScreenHeightTwips = 30000;
  QPointer<Grunden> main = new Grunden;
  // Offscreen windows have no frame: the outer size is the window's.
  EXPECT_EQ(main->size(), QSize(909, 636));
  delete main.data();
}

// The windows in parts that run side by side, each in a process of its own: part k takes the
// windows k, k + parts, k + 2 parts and so on, in both languages.
#ifndef QN7_TEXT_FIT_PARTS
#define QN7_TEXT_FIT_PARTS 1
#endif
constexpr int kTextFitParts = QN7_TEXT_FIT_PARTS;
// QN7_TEXT_FIT_ONLY, a regular expression, keeps the run to the windows whose entry it matches
// (while mending a few windows); unset, every window runs.
bool ChosenForTheRun(const char* entry) {
  static const QString only = qEnvironmentVariable("QN7_TEXT_FIT_ONLY");
  static const QRegularExpression chosen(only);
  return only.isEmpty() || chosen.match(QString::fromUtf8(entry)).hasMatch();
}
class GuiTextFitPart : public GuiTextFit, public testing::WithParamInterface<int> {};




// ---- the number-box sweep ----

// The project's stored fields as the project file holds them.
std::string StoredFields(const fs::path& scratch) {
  const std::string file = (scratch / "sweep_fields.qn7").string();
  std::error_code ec;
  fs::remove(file, ec);
  // The result bars the file carries are a run's results, not fields a box writes: a run that a
  // loaded machine finishes late (the figures of a window opened before) refills them.
  const ResultBarStore bars = ResultBars();
  ResultBars() = ResultBarStore{};
  const int fn = FreeFile();
  Open(file, OpenMode::Binary, fn);
  WriteProjectFields(fn);
  Close(fn);
  ResultBars() = bars;
  return test::ReadFile(file);
}

// The first line of the project file that a failed check found changed, before and after, so that
// the report says which field moved.
std::string WhereTheyDiffer(const std::string& before, const std::string& after) {
  std::size_t at = 0;
  while (at < before.size() && at < after.size() && before[at] == after[at]) ++at;
  const auto lineAround = [at](const std::string& s) {
    const std::size_t from = s.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t start = from == std::string::npos ? 0 : from + 1;
    return s.substr(start, std::min<std::size_t>(s.find('\n', at) - start, 160));
  };
  return " (at byte " + std::to_string(at) + " of " + std::to_string(before.size()) + ": \"" + lineAround(before) +
         "\" became \"" + lineAround(after) + "\")";
}

// Whether a shown, enabled button is an OK: captioned "OK" (any case, with or without a
// mnemonic), or named so ("ok", "PointOK", the first of an "ok" array).
bool IsOkButton(const QAbstractButton* b, const QWidget* window) {
  if (!b->isVisibleTo(window) || !b->isEnabled()) return false;
  if (b->text().remove(QLatin1Char('&')).trimmed().compare(QLatin1String("ok"), Qt::CaseInsensitive) == 0) return true;
  const QVariant index = b->property("Index");
  return b->objectName().endsWith(QLatin1String("ok"), Qt::CaseInsensitive) && (!index.isValid() || index.toInt() == 0);
}

// The OK that a box's text goes to: the nearest one beside it, in its panel or further out.
QAbstractButton* OkButtonFor(QWidget* box, QWidget* window) {
  for (QWidget* w = box->parentWidget(); w != nullptr; w = w->parentWidget()) {
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
      if (IsOkButton(b, window)) return b;
    if (w == window) break;
  }
  return nullptr;
}

// The boxes the user can type a number into: shown, enabled, editable and holding a number.
QList<QPointer<QLineEdit>> NumberBoxesOf(QWidget* window) {
  QList<QPointer<QLineEdit>> boxes;
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
    if (!box->isVisibleTo(window) || !box->isEnabled() || box->isReadOnly()) continue;
    if (qobject_cast<QComboBox*>(box->parentWidget()) != nullptr) continue;  // a list's own line
    if (StrictNumber(box->text().toStdString())) boxes.push_back(box);
  }
  return boxes;
}

QString BoxName(const QLineEdit* box) {
  const QVariant index = box->property("Index");
  return box->objectName() + (index.isValid() ? QString("(%1)").arg(index.toInt()) : QString());
}

// Whether a message named a range: its "Allowed: from" line in the run's language.
bool NamedARange(const std::vector<std::string>& prompts) {
  for (Integer pattern = 9373; pattern <= 9376; ++pattern) {
    std::string head = popt().Language().Strings(pattern);
    head = head.substr(0, head.find('%'));
    for (const std::string& prompt : prompts)
      if (!head.empty() && prompt.find(head) != std::string::npos) return true;
  }
  return false;
}

// Whether a message said a typed text is no number.
bool SaidNoNumber(const std::vector<std::string>& prompts) {
  std::string head = popt().Language().Strings(9370);
  head = head.substr(head.find('%') + 2);  // the words after the quoted text
  for (const std::string& prompt : prompts)
    if (prompt.find(head) != std::string::npos) return true;
  return false;
}

// Clicks a button; a modal window its handler opens is closed as soon as its own loop runs, so
// that the sweep never waits on a user.
void ClickThroughModals(QAbstractButton* button, QWidget* window) {
  QTimer closer;
  closer.setInterval(0);
  QObject::connect(&closer, &QTimer::timeout, [window] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != window) modal->close();
  });
  closer.start();
  button->click();
  FitRun::Settle();
  closer.stop();
}

// The few boxes whose quantity may be -600: a coefficient of a fitted curve, a sum of money, a
// place on the site plan west or south of its origin. `box` by its name: the OK that stored the
// figure may have closed its window.
bool TakesMinus600(const char* entry, const QString& box) {
  const std::string_view name(entry);
  const bool planPosition = box == QLatin1String("Xo") || box == QLatin1String("Yo");
  // A measure may lower the building's running cost.
  return (name.starts_with("BuildPart") && planPosition) ||
         (name.starts_with("TotalAnalysÅtgärd") && box == QLatin1String("DKostnad"));
}

// A box whose OK closed its window before the figure in the language's sign could follow.
struct DecimalProbe {
  std::string entry;
  QString window;
  QString box;
  QVariant index;
  QString typed;
  QString plain;
};

struct SweepTally {
  int windows = 0;
  int boxes = 0;
  int refusals = 0;
  int decimalChecks = 0;
  std::vector<DecimalProbe> closedProbes;
};

// What a fresh opening stored when a probe's text went into its box and OK was pressed.
struct ProbeResult {
  bool reached = false;
  std::string before;
  std::string after;
  std::vector<std::string> prompts;
};

// Types the text into the probe's box of a freshly opened window and presses its OK.
void ProbeWindow(QWidget* window, const DecimalProbe& probe, const QString& text, const fs::path& scratch,
                 ScriptedMessageBoxProvider& boxes, ProbeResult& result) {
  if (result.reached || window->objectName() != probe.window) return;
  QLineEdit* box = nullptr;
  for (QLineEdit* b : window->findChildren<QLineEdit*>(probe.box))
    if (b->property("Index") == probe.index && b->isVisibleTo(window) && b->isEnabled()) box = b;
  QAbstractButton* ok = box != nullptr ? OkButtonFor(box, window) : nullptr;
  if (ok == nullptr) return;
  const auto fields = [&] {
    const double stamp = Pv().Pv_ChangeTime;
    Pv().Pv_ChangeTime = 0;
    const std::string stored = StoredFields(scratch);
    Pv().Pv_ChangeTime = stamp;
    return stored;
  };
  StoredFields(scratch);
  result.reached = true;
  result.before = fields();
  boxes.Clear();
  box->setText(text);
  QMetaObject::invokeMethod(box, "editingFinished", Qt::DirectConnection);
  if (QAbstractButton* still = OkButtonFor(box, window)) ClickThroughModals(still, window);
  result.after = fields();
  result.prompts = boxes.Prompts();
}

// The refusals of `prompts` whose box name (the text before its first ":\n") the window does not
// show: neither whole nor as each of its parts (a frame's title, a row's or column's caption, a
// season, the row's number), read without regard to case and spacing ("S O M M A R" is named
// "sommar"); a part may be the start of a caption ("Vinter" of "Vinter (dec-feb)"), a caption
// may hold the signs that part a name ("Absolute losses, radiators", "Energiavgift sommar
// (jun-aug)"), and a row may be named by the description typed in its box. A refusal that names
// no box at all is listed too.
std::vector<std::string> RefusalsNamingNoShownBox(QWidget* window, const std::vector<std::string>& prompts) {
  const auto plain = [](QString text) { return text.remove(QLatin1Char(' ')).toCaseFolded(); };
  QStringList shown;
  for (const QString& caption : ShownCaptions(window)) shown << plain(caption);
  for (const QLineEdit* e : window->findChildren<QLineEdit*>())
    if (e->isVisibleTo(window)) shown << plain(e->text().simplified());
  const auto inSight = [&](const QString& part) {
    const QString p = plain(part);
    if (p.isEmpty()) return true;
    // A row's number, an angle or a range beside the caption.
    static const QRegularExpression figure(QStringLiteral("^[-+0-9.,°%/]+$"));
    if (figure.match(p).hasMatch()) return true;
    for (const QString& caption : shown)
      if (caption.startsWith(p)) return true;
    return false;
  };
  std::vector<std::string> wrong;
  for (const std::string& prompt : prompts) {
    if (!NamedARange({prompt})) continue;
    const std::size_t end = prompt.find(":\n");
    if (end == std::string::npos || end == 0) {
      wrong.push_back(prompt);
      continue;
    }
    const QString name = QString::fromStdString(prompt.substr(0, end)).simplified();
    if (inSight(name)) continue;
    static const QRegularExpression between(QStringLiteral("(, | - |: |\\(|\\)|\\[[^\\]]*\\]| (?=[0-9]+$))"));
    // The parts with the signs between them, so that parts in a row can be read together again.
    QStringList parts, signs;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = between.globalMatch(name); it.hasNext();) {
      const QRegularExpressionMatch sign = it.next();
      parts << name.mid(from, sign.capturedStart() - from);
      signs << sign.captured();
      from = sign.capturedEnd();
    }
    parts << name.mid(from);
    // From each part on, the longest run of parts that the window shows as one caption.
    for (qsizetype i = 0; i < parts.size();) {
      qsizetype next = -1;
      for (qsizetype j = parts.size() - 1; j >= i && next < 0; --j) {
        QString run = parts[i];
        for (qsizetype k = i + 1; k <= j; ++k) run += signs[k - 1] + parts[k];
        if (inSight(run.simplified())) next = j + 1;
      }
      if (next < 0) {
        wrong.push_back(prompt);
        break;
      }
      i = next;
    }
  }
  return wrong;
}

// Every numeric box of a window in turn: nonsense typed and OK pressed is refused with a message
// naming the box's range and the project's stored fields stay as they were, or the OK stores
// nothing. Then a half (or the box's own figure and a half) in the language's decimal sign is the
// same number as written without one.
void SweepWindow(FitRun& run, QWidget* window, const fs::path& scratch, ScriptedMessageBoxProvider& boxes,
                 SweepTally& tally) {
  QPointer<QWidget> alive(window);
  // An OK may close and delete the window.
  const QString windowName = window->objectName();
  // A first write settles what the writer works out on its first call.
  StoredFields(scratch);
  const QList<QPointer<QLineEdit>> numberBoxes = NumberBoxesOf(window);
  QList<QPointer<QLineEdit>> swept;
  for (const QPointer<QLineEdit>& box : numberBoxes)
    if (OkButtonFor(box, window) != nullptr) swept.push_back(box);
  if (swept.isEmpty()) return;
  ++tally.windows;
  const std::string where = std::string(run.English() ? "English " : "Svenska ") + run.Entry() + " ";
  const auto open = [&](const QPointer<QLineEdit>& box) {
    return alive != nullptr && alive->isVisible() && box != nullptr && box->isVisibleTo(window) &&
           OkButtonFor(box, window) != nullptr;
  };
  for (const QPointer<QLineEdit>& box : swept) {
    if (!open(box)) continue;
    ++tally.boxes;
    for (const char* nonsense : {"abc", "1e30", "-600", ""}) {
      if (!open(box)) break;
      const std::string name = where + BoxName(box).toStdString() + " \"" + nonsense + "\"";
      const QString boxName = box->objectName();
      const std::string before = StoredFields(scratch);
      const double stamp = Pv().Pv_ChangeTime;
      const QString kept = box->text();
      // Before the OK, which may close the window and the box with it.
      const bool takesMinus600 = TakesMinus600(run.Entry(), boxName);
      boxes.Clear();
      box->setText(QString::fromLatin1(nonsense));
      // Leaving the box, as the click on OK does, commits it where the window commits on leaving.
      QMetaObject::invokeMethod(box.data(), "editingFinished", Qt::DirectConnection);
      if (!open(box)) break;
      ClickThroughModals(OkButtonFor(box, window), window);
      const bool refused = NamedARange(boxes.Prompts());
      // The fields themselves, not the time of the last change an OK may stamp.
      const double stamped = Pv().Pv_ChangeTime;
      Pv().Pv_ChangeTime = stamp;
      const std::string after = StoredFields(scratch);
      const bool stored = after != before;
      Pv().Pv_ChangeTime = stamped;
      if (refused) {
        ++tally.refusals;
        EXPECT_FALSE(stored) << name << ": refused, yet the project changed" << WhereTheyDiffer(before, after);
        // The refusal names the box as the window shows it.
        const std::string boxAt = where + boxName.toStdString();
        if (alive != nullptr && alive->isVisible())
          for (const std::string& wrong : RefusalsNamingNoShownBox(window, boxes.Prompts()))
            ADD_FAILURE() << name << ": the refusal names no box the window shows: " << wrong.substr(0, wrong.find('\n'))
                          << " [" << boxAt << "]";
      } else if (std::string_view(nonsense) != "") {
        // No range takes letters or 1e30, and hardly any -600; an empty box may mean none (0).
        EXPECT_FALSE(stored && !takesMinus600) << name << ": stored without a refusal" << WhereTheyDiffer(before, after);
      }
      if (alive == nullptr || !alive->isVisible()) return;
      if (box != nullptr) box->setText(kept);
    }
  }
  // A number typed with the language's decimal sign is that number, in every box: the fields the
  // OK stores from "0,5" (Swedish) or "0.5" (English) are those it stores from "5E-1", the same
  // half written without a decimal sign, which every reader takes alike. Where the box's range
  // has no room for a half, its own figure and a half on either side are tried.
  for (const QPointer<QLineEdit>& box : swept) {
    if (!open(box)) continue;
    const std::string name = where + BoxName(box).toStdString();
    const QString kept = box->text();
    const QString boxName = box->objectName();
    const QVariant boxIndex = box->property("Index");
    std::vector<long long> tenths = {5};
    if (const std::optional<double> value = StrictNumber(kept.toStdString()); value && std::fabs(*value) < 1e9) {
      const long long own = std::llround(*value * 10);
      for (const long long t : {own + 5, own - 5, own})
        if (t != 5) tenths.push_back(t);
    }
    const auto typeAndOk = [&](const QString& text) {
      boxes.Clear();
      box->setText(text);
      QMetaObject::invokeMethod(box.data(), "editingFinished", Qt::DirectConnection);
      if (open(box)) ClickThroughModals(OkButtonFor(box, window), window);
      const double stamp = Pv().Pv_ChangeTime;
      Pv().Pv_ChangeTime = 0;
      const std::string fields = StoredFields(scratch);
      Pv().Pv_ChangeTime = stamp;
      return fields;
    };
    for (const long long t : tenths) {
      if (!open(box)) break;
      const long long whole = std::llabs(t) / 10;
      const QString sign = QString::fromLatin1(run.English() ? "." : ",");
      const QString typed = QString("%1%2%3%4").arg(t < 0 ? "-" : "").arg(whole).arg(sign).arg(std::llabs(t) % 10);
      const QString plain = QString("%1E-1").arg(t);
      const std::string neutral = typeAndOk(plain);
      // A figure outside the box's range: the next one.
      if (NamedARange(boxes.Prompts())) continue;
      // An OK that closed the window: the same figure goes into a fresh opening of it.
      if (!open(box)) {
        tally.closedProbes.push_back({run.Entry(), windowName, boxName, boxIndex, typed, plain});
        break;
      }
      const std::string inSign = typeAndOk(typed);
      EXPECT_FALSE(NamedARange(boxes.Prompts()) || SaidNoNumber(boxes.Prompts()))
          << name << ": \"" << typed.toStdString() << "\" refused, \"" << plain.toStdString() << "\" taken";
      EXPECT_TRUE(inSign == neutral) << name << ": \"" << typed.toStdString() << "\" stores other fields than \""
                                     << plain.toStdString() << "\"";
      ++tally.decimalChecks;
      break;
    }
    if (alive == nullptr || !alive->isVisible()) return;
    if (box != nullptr) box->setText(kept);
  }
}

// Windows whose OK still takes nonsense; each leaves this list when its boxes go through the
// gate.
const std::set<std::string>& NotYetGated() {
  static const std::set<std::string> entries;
  return entries;
}

// ---- an entry in a copy of the process ----

// The threads of this process by name, one where it runs alone.
std::vector<std::string> ThreadsOfThisProcess() {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto it = fs::directory_iterator("/proc/self/task", ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::ifstream comm(it->path() / "comm");
    std::string name;
    std::getline(comm, name);
    names.push_back(name);
  }
  return names;
}

bool WriteAll(int fd, const QByteArray& bytes) {
  for (qsizetype at = 0; at < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.constData() + at, static_cast<std::size_t>(bytes.size() - at));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += n;
  }
  return true;
}

// Runs `child` in a copy of this process, made by fork, and gives what it wrote to `parent`
// here; every test failure of the copy is reported here too, at its own file and line, and a
// copy that crashes or is killed is a failure named `what`. The copy leaves by _exit, without
// destructors or the application's end, so that nothing of it touches what this process holds.
// False, with nothing run, where this process runs other threads: a copy would hold this one
// alone, and any lock the others held.
bool InACopyOfThisProcess(const std::string& what, const std::function<void(QDataStream&)>& child,
                          const std::function<void(QDataStream&)>& parent) {
  if (ThreadsOfThisProcess().size() != 1) return false;
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return false;
  // Nothing buffered goes out twice.
  std::fflush(nullptr);
  std::cout.flush();
  std::cerr.flush();
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(ends[0]);
    ::close(ends[1]);
    return false;
  }
  if (pid == 0) {
    ::close(ends[0]);
    // A copy left behind by a killed test process goes with it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() == 1) ::_exit(3);
    testing::TestPartResultArray results;
    QByteArray told;
    {
      const testing::ScopedFakeTestPartResultReporter reporter(
          testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
      QDataStream out(&told, QIODevice::WriteOnly);
      child(out);
    }
    QByteArray report;
    QDataStream out(&report, QIODevice::WriteOnly);
    out << qint32(results.size());
    for (int i = 0; i < results.size(); ++i) {
      const testing::TestPartResult& r = results.GetTestPartResult(i);
      out << qint32(r.type()) << QByteArray(r.file_name() != nullptr ? r.file_name() : "") << qint32(r.line_number())
          << QByteArray(r.message());
    }
    out << told << QByteArray("end");
    const bool sent = WriteAll(ends[1], report);
    std::fflush(nullptr);
    ::_exit(sent ? 0 : 2);
  }
  ::close(ends[1]);
  QByteArray report;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(ends[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    report.append(buffer, n);
  }
  ::close(ends[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    if (WIFSIGNALED(status))
      ADD_FAILURE() << what << ": its process was ended by signal " << WTERMSIG(status) << " (" << strsignal(WTERMSIG(status)) << ")";
    else
      ADD_FAILURE() << what << ": its process ended with status " << WEXITSTATUS(status);
    return true;
  }
  QDataStream in(report);
  qint32 failures = 0;
  in >> failures;
  for (qint32 i = 0; i < failures && in.status() == QDataStream::Ok; ++i) {
    qint32 type = 0, line = 0;
    QByteArray file, message;
    in >> type >> file >> line >> message;
    // The trace of the copy is this one's, which the report here adds again.
    const qsizetype trace = message.indexOf("\nGoogle Test trace:\n");
    if (trace >= 0) message.truncate(trace);
    // A skip would pass over what follows the entry here: a failure of its own.
    const auto kind = type == testing::TestPartResult::kFatalFailure ? testing::TestPartResult::kFatalFailure
                                                                     : testing::TestPartResult::kNonFatalFailure;
    if (type == testing::TestPartResult::kSkip) message.prepend("skipped in its copy: ");
    if (type != testing::TestPartResult::kSuccess)
      GTEST_MESSAGE_AT_(file.isEmpty() ? nullptr : file.constData(), line, message.constData(), kind);
  }
  QByteArray told, end;
  in >> told >> end;
  if (in.status() != QDataStream::Ok || end != "end") {
    ADD_FAILURE() << what << ": its process's report is cut short";
    return true;
  }
  QDataStream back(told);
  parent(back);
  if (back.status() != QDataStream::Ok) ADD_FAILURE() << what << ": its process's findings are cut short";
  return true;
}

QDataStream& operator<<(QDataStream& out, const std::string& text) { return out << QByteArray::fromStdString(text); }
QDataStream& operator>>(QDataStream& in, std::string& text) {
  QByteArray bytes;
  in >> bytes;
  text = bytes.toStdString();
  return in;
}
QDataStream& operator<<(QDataStream& out, const std::vector<std::string>& texts) {
  out << qint32(texts.size());
  for (const std::string& text : texts) out << text;
  return out;
}
QDataStream& operator>>(QDataStream& in, std::vector<std::string>& texts) {
  qint32 n = 0;
  in >> n;
  texts.assign(static_cast<std::size_t>(std::max<qint32>(n, 0)), std::string());
  for (std::string& text : texts) in >> text;
  return in;
}
QDataStream& operator<<(QDataStream& out, const DecimalProbe& p) {
  return out << p.entry << p.window << p.box << p.index << p.typed << p.plain;
}
QDataStream& operator>>(QDataStream& in, DecimalProbe& p) {
  return in >> p.entry >> p.window >> p.box >> p.index >> p.typed >> p.plain;
}
QDataStream& operator<<(QDataStream& out, const ProbeResult& r) {
  return out << r.reached << r.before << r.after << r.prompts;
}
QDataStream& operator>>(QDataStream& in, ProbeResult& r) { return in >> r.reached >> r.before >> r.after >> r.prompts; }

// The settings files a start leaves in the program folder and the user's settings folder, as the
// run's end finds them (see FitRun::End).
std::map<fs::path, std::string> SettingsFilesIn(const fs::path& programFolder) {
  std::map<fs::path, std::string> files;
  for (const fs::path& file : SettingsFilesOf(programFolder)) {
    std::ifstream in(file, std::ios::binary);
    files[file] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// The program as a fresh start in a language leaves it (the run's making and its start, as an
// entry makes them), made once for the entries that begin there and handed to each in a copy of
// this process: each sees what a start of its own would have left, and this one keeps it as it
// was, waiting while the copy runs.
class StartedProgram {
 public:
  StartedProgram(const char* language, const fs::path& programFolder, const char* entry)
      : language_(language), programFolder_(programFolder), run_(language, programFolder, entry) {
    run_.Start();
    // The pooled threads the start's painting left waiting for more work: a copy would hold none
    // of them while its pool counted them waiting, and a fill it handed them would never end.
    // Gone, the pool makes new ones when asked. A thread the pool has let go may still be on its
    // way out for a moment.
    QThreadPool::globalInstance()->waitForDone();
    std::vector<std::string> threads = ThreadsOfThisProcess();
    for (int wait = 0; wait < 1000 && threads.size() > 1; ++wait) {
      ::usleep(1000);
      threads = ThreadsOfThisProcess();
    }
    settings_ = SettingsFilesIn(programFolder_);
    copies_ = threads.size() == 1;
    if (!copies_) {
      std::string names;
      for (const std::string& name : threads) names += " " + name;
      std::fprintf(stderr, "text fit: %s started with %zu threads (%s ): its entries start afresh\n", language,
                   threads.size(), names.c_str());
    }
  }
  // A copy is safe while this process runs one thread.
  bool Copies() const { return copies_ && ThreadsOfThisProcess().size() == 1; }

  // The entry's work in a copy; the settings files are put back as the start left them.
  bool InACopy(const char* entry, const std::string& what, const std::function<void(FitRun&, QDataStream&)>& child,
               const std::function<void(QDataStream&)>& parent) {
    const bool copied = InACopyOfThisProcess(
        std::string(language_) + " " + entry + what,
        [&](QDataStream& out) {
          run_.HandTo(entry);
          child(run_, out);
        },
        parent);
    if (copied) PutBackTheSettings();
    return copied;
  }

 private:
  void PutBackTheSettings() {
    const std::map<fs::path, std::string> now = SettingsFilesIn(programFolder_);
    for (const auto& [file, text] : now)
      if (!settings_.contains(file)) fs::remove(file);
    for (const auto& [file, text] : settings_) {
      const auto found = now.find(file);
      if (found != now.end() && found->second == text) continue;
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out << text;
    }
  }

  const char* language_;
  fs::path programFolder_;
  FitRun run_;
  std::map<fs::path, std::string> settings_;
  bool copies_ = false;
};

// The number-box sweep of one part's windows: the boxes of every window an entry showed, typed
// into once the entry is done with them, and each box whose OK closed its window in openings of
// its own (without their texts checked again).
class PartSweep {
 public:
  PartSweep(const fs::path& scratch, ScriptedMessageBoxProvider& boxes) : scratch_(scratch), boxes_(boxes) {}

  FitRun::Sweep AtTheEnd() {
    return [this](FitRun& run, QWidget* window) {
      if (NotYetGated().count(run.Entry()) != 0) return;
      SweepWindow(run, window, scratch_, boxes_, tally_);
    };
  }

  // The entry in a copy of the started program: the checks of its windows and their sweep; what
  // the copy found is kept here as if the entry had run here. False where it did not run.
  bool RunInACopy(StartedProgram& started, const FitWindow& window) {
    return started.InACopy(
        window.name, "",
        [&](FitRun& run, QDataStream& out) {
          const SweepTally before = tally_;
          const qsizetype words[2] = {WordsShown(false).lines.size(), WordsShown(true).lines.size()};
          window.Open(run);
          EXPECT_GT(run.Checked(), 0) << window.name;
          run.SweepShown();
          out << qint32(tally_.windows - before.windows) << qint32(tally_.boxes - before.boxes)
              << qint32(tally_.refusals - before.refusals) << qint32(tally_.decimalChecks - before.decimalChecks);
          out << qint32(tally_.closedProbes.size());
          for (const DecimalProbe& probe : tally_.closedProbes) out << probe;
          for (int english = 0; english < 2; ++english) out << WordsShown(english != 0).lines.mid(words[english]);
          const QString entry = QString::fromUtf8(window.name);
          out << FitRun::SwedishCaptions().contains(entry) << FitRun::SwedishCaptions().value(entry);
        },
        [&](QDataStream& in) {
          qint32 windows = 0, boxes = 0, refusals = 0, decimalChecks = 0, probes = 0;
          in >> windows >> boxes >> refusals >> decimalChecks >> probes;
          tally_.windows += windows;
          tally_.boxes += boxes;
          tally_.refusals += refusals;
          tally_.decimalChecks += decimalChecks;
          for (qint32 i = 0; i < probes && in.status() == QDataStream::Ok; ++i) {
            DecimalProbe probe;
            in >> probe;
            tally_.closedProbes.push_back(probe);
          }
          for (int english = 0; english < 2; ++english) {
            QStringList lines;
            in >> lines;
            WordsShown(english != 0).lines << lines;
          }
          bool captioned = false;
          QStringList captions;
          in >> captioned >> captions;
          if (captioned) FitRun::SwedishCaptions()[QString::fromUtf8(window.name)] = captions;
        });
  }

  // The boxes of the entry just run whose OK closed the window: each figure into an opening of
  // its own, the plain one and the one in the language's sign; from the started program where
  // the entry begins there.
  void ProbeTheClosedBoxes(const char* language, const FitWindow& window, StartedProgram* started = nullptr) {
    std::vector<DecimalProbe> probes;
    probes.swap(tally_.closedProbes);
    if (probes.empty()) return;
    const FitRun::Sweep atTheEnd = FitRun::Sweeping();
    FitRun::ChecksTexts() = false;
    for (const DecimalProbe& probe : probes) {
      ProbeResult results[2];
      for (int k = 0; k < 2; ++k) {
        FitRun::Sweeping() = [&, k](FitRun&, QWidget* shown) {
          ProbeWindow(shown, probe, k == 0 ? probe.plain : probe.typed, scratch_, boxes_, results[k]);
        };
        const auto open = [&](FitRun& run) {
          window.Open(run);
          run.SweepShown();  // the probe types at the run's end
        };
        if (started == nullptr ||
            !started->InACopy(
                window.name, " probe " + probe.box.toStdString(),
                [&](FitRun& run, QDataStream& out) { open(run), out << results[k]; },
                [&](QDataStream& in) { in >> results[k]; })) {
          FitRun run(language, scratch_, window.name);
          open(run);
        }
        // A plain figure that a fresh opening did not reach or refused leaves nothing to compare the
        // language's sign with: the second opening would be passed over below.
        if (k == 0 && (!results[0].reached || NamedARange(results[0].prompts))) break;
      }
      // Two openings that did not start alike prove nothing about the sign.
      if (!results[0].reached || !results[1].reached || results[0].before != results[1].before) continue;
      if (NamedARange(results[0].prompts)) continue;
      const std::string name = std::string(language) + " " + probe.entry + " " + probe.box.toStdString() + " \"" +
                               probe.typed.toStdString() + "\"";
      EXPECT_FALSE(NamedARange(results[1].prompts) || SaidNoNumber(results[1].prompts))
          << name << " refused, \"" << probe.plain.toStdString() << "\" taken";
      EXPECT_TRUE(results[1].after == results[0].after)
          << name << " stores other fields than \"" << probe.plain.toStdString() << "\"";
      ++tally_.decimalChecks;
    }
    FitRun::ChecksTexts() = true;
    FitRun::Sweeping() = atTheEnd;
  }

  const SweepTally& Tally() const { return tally_; }

 private:
  fs::path scratch_;
  ScriptedMessageBoxProvider& boxes_;
  SweepTally tally_;
};

// Every window of the part in both languages: its texts fit, read in the language and are spelled
// (the words go to the spelling test, which reads every part's), and every number box refuses
// nonsense and takes the language's decimal sign. One opening serves both: the program's start
// for each window is most of the time.
TEST_P(GuiTextFitPart, EveryWindowsTextFitsItsControlsInBothLanguages) {
  const std::vector<FitWindow>& windows = FitWindows();
  PartSweep sweep(folder.path(), boxes);
  FitRun::Sweeping() = sweep.AtTheEnd();
  FitRun::Boxes() = &boxes;
  for (const char* language : {"Svenska", "English"}) {
    // Made at the first entry that begins at the start, gone before one that starts its own way.
    std::optional<StartedProgram> started;
    bool copies = true;
    for (std::size_t k = static_cast<std::size_t>(GetParam()); k < windows.size(); k += kTextFitParts) {
      const FitWindow& window = windows[k];
      if (!ChosenForTheRun(window.name)) continue;
      SCOPED_TRACE(std::string(language) + " " + window.name);
      // A crash ends the process without a failure report: the last line names the window.
      std::fprintf(stderr, "text fit: %s %s\n", language, window.name);
      if (window.fromTheStart && copies && !started) started.emplace(language, folder.path(), window.name);
      if (started && !started->Copies()) copies = false;
      if (window.fromTheStart && copies && sweep.RunInACopy(*started, window)) {
        sweep.ProbeTheClosedBoxes(language, window, &*started);
        continue;
      }
      started.reset();
      {
        FitRun run(language, folder.path(), window.name);
        window.Open(run);
        EXPECT_GT(run.Checked(), 0) << window.name;
      }
      sweep.ProbeTheClosedBoxes(language, window);
    }
  }
  FitRun::Sweeping() = nullptr;
  FitRun::Boxes() = nullptr;
  const QString dir = QCoreApplication::applicationDirPath();
  const QString part = QString::number(GetParam());
  WordsShown(false).Write(dir + "/shown_texts_svenska_" + part + ".txt");
  WordsShown(true).Write(dir + "/shown_texts_english_" + part + ".txt");
  const SweepTally& tally = sweep.Tally();
  std::fprintf(stderr, "number sweep: %d windows, %d boxes, %d refusals, %d decimal signs\n", tally.windows, tally.boxes,
               tally.refusals, tally.decimalChecks);
  // The sweep reached the input windows of its part: a finder that failed would find none.
  if (!qEnvironmentVariable("QN7_TEXT_FIT_ONLY").isEmpty()) return;
  EXPECT_GT(tally.windows, 10);
  EXPECT_GT(tally.refusals, 50);
}
INSTANTIATE_TEST_SUITE_P(Windows, GuiTextFitPart, testing::Range(0, kTextFitParts));

// ---- the boxes the number sweep does not find by itself ----
// Boxes behind a tab, a panel, a check box, a cell grid or a button other than an OK, and boxes
// whose store lies outside the project's fields: each row opens its window as the user reaches
// it from the program's start on the office, types -600, 1e30, "abc", "" and a figure just past
// the range, and presses what takes the box. One message names the box as the window shows it,
// with its range and that nothing changed; the project's fields, what the row's window keeps
// elsewhere and the year's results stay as they were, and a live view shows no figure worked from
// the refused text.

QAbstractButton* ButtonOf(QWidget* window, const char* name, int index = -1) {
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>(QString::fromLatin1(name)))
    if (index < 0 || b->property("Index").toInt() == index) return b;
  return nullptr;
}

QLineEdit* BoxOf(QWidget* window, const char* name, int index = -1) {
  for (QLineEdit* b : window->findChildren<QLineEdit*>(QString::fromLatin1(name)))
    if (index < 0 || b->property("Index").toInt() == index) return b;
  return nullptr;
}

std::string CaptionOf(QWidget* window, const char* name, int index = -1) {
  for (QWidget* w : window->findChildren<QWidget*>(QString::fromLatin1(name))) {
    if (index >= 0 && w->property("Index").toInt() != index) continue;
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().remove(QLatin1Char('&')).trimmed().toStdString();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title().remove(QLatin1Char('&')).trimmed().toStdString();
  }
  return {};
}

std::string LanguageText(Integer n) { return popt().Language().Strings(n); }

// The year's results a run on nonsense would move.
std::string YearFigures() {
  ResultatClass& year = YearResult();
  return CStr(year.TotalHeat().Ene(0)) + " " + CStr(year.ElTotal().Ene(0)) + " " + CStr(year.CoolTotal().Ene(0));
}

// The lighting schedule's editor from the loads dialog, its raw store's first boxes filled.
PowerSche* RawStoreEditor(const std::vector<const char*>& first) {
  InstallUserWindow();
  User* user = User::ShowModeless();
  if (QAbstractButton* schedule = ButtonOf(user, "tid", 0)) schedule->click();
  PowerSche* editor = PowerSche::Loaded();
  if (editor != nullptr)
    for (std::size_t i = 0; i < first.size(); ++i) editor->wer5[i]->setText(QString::fromLatin1(first[i]));
  return editor;
}

// The points the open editor works on, which the raw store writes.
std::string RawStorePoints() {
  PowerSche* editor = PowerSche::Loaded();
  if (editor == nullptr) return "none";
  const Shema& s = editor->Editor.Edit();
  std::string points = CStr(s.Ntal) + ":";
  for (int i = 0; i <= s.Ntal + 1; ++i) points += " " + CStr(s.Mat(i, 0)) + "/" + CStr(s.Mat(i, 1));
  return points;
}

struct NamedBox {
  const char* name;
  QWidget* (*open)();                   // after the start, the window as the user reaches it
  QLineEdit* (*box)(QWidget*);
  QAbstractButton* (*press)(QWidget*);  // null: leaving the box takes it
  std::string (*label)(QWidget*);       // the box's name as the window shows it
  std::string (*kept)();                // what the window keeps outside the project's fields
  const char* past;                     // just past the range, with a decimal comma
  std::string (*view)(QWidget*) = nullptr;  // the live view's figures: "-" while refused
  bool text = false;                                // a text, not a number: only a blank one is nonsense
  bool negative = false;                            // the quantity may be below 0 (a sum of money)
};

const std::vector<NamedBox>& NamedBoxes() {
  static const std::vector<NamedBox> rows = {
      {"the heat supply's efficiency",
       [] {
         EnergiTillforsel* w = EnergiTillforsel::OpenModal(HeatSupplyRole::EnergiTillforsel);
         if (auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))) tabs->setCurrentIndex(1);
         return static_cast<QWidget*>(w);
       },
       [](QWidget* w) { return BoxOf(w, "DetailDataText", 1); }, [](QWidget* w) { return ButtonOf(w, "ok", 0); },
       [](QWidget*) { return LanguageText(5472); },
       [] {
         std::string units;
         for (Integer k = 1; k <= MyPrimEnergy()->NrOfUnits; ++k) units += CStr(MyPrimEnergy()->Unit(k).Efficiency) + " ";
         return units;
       },
       "1,01"},
      {"the lighting schedule's level",
       [] {
         InstallUserWindow();
         User* user = User::ShowModeless();
         // The lighting's "Schema" beside its picture.
         if (QAbstractButton* schedule = ButtonOf(user, "tid", 0)) schedule->click();
         return static_cast<QWidget*>(PowerSche::Loaded());
       },
       [](QWidget* w) { return static_cast<PowerSche*>(w)->eff_l[1]; },
       [](QWidget* w) { return static_cast<QAbstractButton*>(static_cast<PowerSche*>(w)->ok); },
       [](QWidget* w) { return static_cast<PowerSche*>(w)->caple[0]->text().toStdString(); },
       [] {
         User* user = User::Loaded();
         ShemaGrupp* group = user != nullptr ? user->Core().ProjectShemas.get() : nullptr;
         if (group == nullptr || group->ExistShema(1, 1, 1, 1) == 0) return std::string("none");
         const Shema& s = *group->LShema(1, 1, 1, 1);
         std::string levels;
         for (int i = 0; i <= s.Ntal + 1; ++i) levels += CStr(s.Mat(i, 0)) + ":" + CStr(s.Mat(i, 1)) + " ";
         return levels;
       },
       "10001"},
      // The raw store beside the editor's commands: the count and the level, each with the
      // boxes before it holding what passes.
      {"the raw store's point count",
       [] { return static_cast<QWidget*>(RawStoreEditor({})); },
       [](QWidget* w) { return static_cast<PowerSche*>(w)->wer5[0]; },
       [](QWidget* w) { return static_cast<QAbstractButton*>(static_cast<PowerSche*>(w)->store); },
       [](QWidget* w) { return CaptionOf(w, "wer5_l", 0); }, [] { return RawStorePoints(); }, "99,1"},
      {"the raw store's level",
       [] { return static_cast<QWidget*>(RawStoreEditor({"2", "1", "60"})); },
       [](QWidget* w) { return static_cast<PowerSche*>(w)->wer5[3]; },
       [](QWidget* w) { return static_cast<QAbstractButton*>(static_cast<PowerSche*>(w)->store); },
       [](QWidget* w) { return CaptionOf(w, "wer5_l", 3); }, [] { return RawStorePoints(); }, "10000,1"},
      {"the result bars' axis maximum",
       [] {
         OptionRes* w = OptionRes::Show();
         if (w->StaplesPropEAutoT->isChecked()) w->StaplesPropEAutoT->click();
         return static_cast<QWidget*>(w);
       },
       [](QWidget* w) { return static_cast<OptionRes*>(w)->StaplesPropEMaxT; },
       [](QWidget* w) { return static_cast<QAbstractButton*>(static_cast<OptionRes*>(w)->StaplesProbOk); },
       [](QWidget* w) { return static_cast<OptionRes*>(w)->Esopt->text().toStdString() + ", " + CaptionOf(w, "Maxopt"); },
       [] { return CStr(popt().StaplesPropEMax) + " " + CStr(popt().StaplesPropEAuto); }, "0"},
      {"the detailed hot-water panel's cold water",
       [] {
         auto* w = Shown(new HotWater);
         w->Command1->click();
         return static_cast<QWidget*>(w);
       },
       [](QWidget* w) { return static_cast<HotWater*>(w)->TempKallvatten; },
       [](QWidget* w) { return static_cast<QAbstractButton*>(static_cast<HotWater*>(w)->ok_p); },
       [](QWidget*) { return LanguageText(2784); }, [] { return std::string(); }, "101",
       // The window's design power stays the one worked before the panel's OK.
       [](QWidget* w) { return static_cast<HotWater*>(w)->QtvvPow.L->text().toStdString(); }},
      {"the design power's UA value",
       [] {
         PowerDimWindow* w = PowerDimWindow::ShowModeless();
         if (auto* own = qobject_cast<QCheckBox*>(ButtonOf(w, "UA_Qn")); own != nullptr && own->isChecked()) own->click();
         return static_cast<QWidget*>(w);
       },
       [](QWidget* w) { return BoxOf(w, "UA"); }, [](QWidget* w) { return ButtonOf(w, "ok"); },
       [](QWidget* w) { return CaptionOf(w, "UA_frame"); }, [] { return std::string(); }, "10001",
       [](QWidget* w) { return CaptionOf(w, "EffTotal", 0) + " " + CaptionOf(w, "EffTotal", 1) + " " + CaptionOf(w, "DUT_Eff", 0); }},
      {"the building's orientation", [] { return static_cast<QWidget*>(Bygg_kon::ShowModeless()); },
       [](QWidget* w) { return static_cast<Bygg_kon*>(w)->vink; }, [](QWidget* w) { return ButtonOf(w, "OK"); },
       [](QWidget*) { return LanguageText(373); }, [] { return std::string(); }, "361"},
      {"the available cooling power",
       [] { return static_cast<QWidget*>(Shown(new Indoortempcalc)); },
       [](QWidget* w) { return static_cast<Indoortempcalc*>(w)->kylmask; },
       [](QWidget* w) { return static_cast<QAbstractButton*>(static_cast<Indoortempcalc*>(w)->opt1); },
       [](QWidget* w) { return static_cast<Indoortempcalc*>(w)->Label3->text().toStdString(); }, [] { return std::string(); },
       "100001"},
      {"a wall pane's U-value",
       [] {
         CalculateWall* w = CalculateWall::ShowModeless();
         if (w->PaneList->count() == 0) w->AddPaneButton->click();
         return static_cast<QWidget*>(w);
       },
       [](QWidget* w) { return static_cast<CalculateWall*>(w)->UValText; },
       [](QWidget* w) { return static_cast<QAbstractButton*>(static_cast<CalculateWall*>(w)->AddPaneButton); },
       [](QWidget* w) { return static_cast<CalculateWall*>(w)->Label2->text().toStdString(); },
       [] {
         CalculateWall* w = CalculateWall::Loaded();
         if (w == nullptr) return std::string("none");
         std::string panes = std::to_string(w->Panes.PaneCount);
         for (Integer i = 1; i <= w->Panes.PaneCount; ++i) panes += " " + CStr(w->Panes.PaneUValue(i)) + "/" + CStr(w->Panes.PaneArea(i));
         return panes;
       },
       "10,1", [](QWidget* w) { return static_cast<CalculateWall*>(w)->Resulttesx->text().toStdString(); }},
      {"a wall pane's area",
       [] {
         CalculateWall* w = CalculateWall::ShowModeless();
         if (w->PaneList->count() == 0) w->AddPaneButton->click();
         return static_cast<QWidget*>(w);
       },
       [](QWidget* w) { return static_cast<CalculateWall*>(w)->AreaText; },
       [](QWidget* w) { return static_cast<QAbstractButton*>(static_cast<CalculateWall*>(w)->AddPaneButton); },
       [](QWidget* w) { return static_cast<CalculateWall*>(w)->Label3->text().toStdString(); },
       [] {
         CalculateWall* w = CalculateWall::Loaded();
         if (w == nullptr) return std::string("none");
         std::string panes = std::to_string(w->Panes.PaneCount);
         for (Integer i = 1; i <= w->Panes.PaneCount; ++i) panes += " " + CStr(w->Panes.PaneUValue(i)) + "/" + CStr(w->Panes.PaneArea(i));
         return panes;
       },
       "1000001", [](QWidget* w) { return static_cast<CalculateWall*>(w)->Resulttesx->text().toStdString(); }},
      {"a layer's thickness",
       [] {
         Uval_calc* w = Uval_calc::ShowModeless();
         w->Lista_Click(0);
         if (!w->Aktuell_Tjocklek->isVisible()) w->MaterialLista_Click(1);
         return static_cast<QWidget*>(w);
       },
       [](QWidget* w) { return static_cast<Uval_calc*>(w)->Aktuell_Tjocklek; },
       [](QWidget* w) { return static_cast<QAbstractButton*>(static_cast<Uval_calc*>(w)->buidquit); },
       [](QWidget*) { return LanguageText(9262); },
       [] { return CStr(popt().LagerMaterial_T(0).Tjocklek) + " " + CStr(Bv().Bv_Roof[2]); }, "10001"},
      {"an extreme temperature's level", [] { return static_cast<QWidget*>(Extrem_Show::ShowModal()); },
       [](QWidget* w) { return static_cast<Extrem_Show*>(w)->inputv[0]; }, nullptr,
       // By its row among the levels, in the frame it stands in.
       [](QWidget* w) {
         return popt().Language().Strings(9567) + " 1 (" + static_cast<Extrem_Show*>(w)->timframe->title().toStdString() + ")";
       },
       [] { return CStr(popt().LimitValue(1, 1)); }, "61"},
      {"the wind pressure's wind speed", [] { return static_cast<QWidget*>(WindPressure::ShowModeless()); },
       [](QWidget* w) { return static_cast<WindPressure*>(w)->Indata[wind_box::Speed]; }, nullptr,
       [](QWidget* w) { return CaptionOf(w, "InputLabel", 0); }, [] { return std::string(); }, "101"},
      {"the power diagrams' manual scale", [] { return static_cast<QWidget*>(OptionForm::Show(false)); },
       [](QWidget* w) { return static_cast<OptionForm*>(w)->effskala; },
       [](QWidget* w) { return static_cast<QAbstractButton*>(static_cast<OptionForm*>(w)->Ok); },
       [](QWidget* w) { return static_cast<OptionForm*>(w)->autoeffekt[0]->text().remove(QLatin1Char('&')).toStdString(); },
       [] { return CStr(appState().DiagramScale) + " " + CStr(popt().ManuelScale); }, "20001"},
      {"the comparison's investment", [] { return static_cast<QWidget*>(MultiCalcyl::Open()); },
       [](QWidget* w) { return static_cast<MultiCalcyl*>(w)->Box(ComparisonBox::InvestCost, 0); },
       [](QWidget* w) { return static_cast<QAbstractButton*>(static_cast<MultiCalcyl*>(w)->DoIt); },
       nullptr, [] { return std::string(); }, "10000000001", nullptr, false, true},
      {"the prices' currency",
       [] {
         // The krona, as the program's currency.
         popt().EnergyCostSort = popt().PowerCostSort = "kr";
         return static_cast<QWidget*>(CostsKonstants::OpenFrom(nullptr));
       },
       [](QWidget* w) { return static_cast<CostsKonstants*>(w)->ECostSort; },
       [](QWidget* w) { return static_cast<QAbstractButton*>(static_cast<CostsKonstants*>(w)->ok); },
       [](QWidget* w) {
         auto* c = static_cast<CostsKonstants*>(w);
         return c->Label[6]->text().toStdString() + " - " + c->Label[1]->text().toStdString();
       },
       [] { return popt().EnergyCostSort + " " + popt().PowerCostSort; }, nullptr, nullptr, true},
  };
  return rows;
}

// The rows in the text fit's parts beside their windows, each row in one part: row r in part r
// among all parts but the last, which carries the start road.
int PartOfNamedBox(std::size_t row) {
  const int parts = kTextFitParts > 1 ? kTextFitParts - 1 : 1;
  return static_cast<int>(row % static_cast<std::size_t>(parts));
}

TEST_P(GuiTextFitPart, TheBoxesTheSweepCannotFindRefuseNonsenseAndChangeNothingInBothLanguages) {
  for (const char* language : {"Svenska", "English"}) {
    // The start each input begins at, made once a language and handed to each input in a copy.
    std::optional<StartedProgram> started;
    bool copies = true;
    for (std::size_t r = 0; r < NamedBoxes().size(); ++r) {
      const NamedBox& row = NamedBoxes()[r];
      if (PartOfNamedBox(r) != GetParam() || !ChosenForTheRun(row.name)) continue;
      const bool english = std::string_view(language) == "English";
      std::vector<std::string> inputs = {"1e30", "abc", ""};
      if (!row.negative) inputs.push_back("-600");
      if (row.past != nullptr) {
        std::string past = row.past;
        if (english) std::replace(past.begin(), past.end(), ',', '.');
        inputs.push_back(past);
      }
      if (row.text) inputs = {"", "   "};
      for (const std::string& typed : inputs) {
        SCOPED_TRACE(std::string(language) + ", " + row.name + ", \"" + typed + "\"");
        const auto input = [&] {
          QPointer<QWidget> window = row.open();
          ASSERT_NE(window, nullptr);
          FitRun::Settle();
          QLineEdit* box = row.box(window);
          ASSERT_NE(box, nullptr);
          ASSERT_TRUE(box->isVisibleTo(window) && box->isEnabled());
          const std::string name = row.label ? row.label(window) : std::string();
          const double stamp = Pv().Pv_ChangeTime;
          Pv().Pv_ChangeTime = 0;
          const std::string before = StoredFields(folder.path()) + "|" + row.kept() + "|" + YearFigures();
          const std::string viewBefore = row.view ? row.view(window) : std::string();
          boxes.Clear();
          box->setFocus();
          box->setText(QString::fromStdString(typed));
          emit box->textEdited(box->text());
          // The live view shows nothing worked from the text, before any button.
          if (row.view) {
            const std::string shown = row.view(window);
            EXPECT_TRUE(shown == viewBefore || shown.find_first_of("123456789") == std::string::npos) << shown;
          }
          QMetaObject::invokeMethod(box, "editingFinished", Qt::DirectConnection);
          if (row.press && window != nullptr && window->isVisible()) {
            QAbstractButton* button = row.press(window);
            ASSERT_NE(button, nullptr);
            ClickThroughModals(button, window);
          }
          const std::vector<std::string> prompts = boxes.Prompts();
          EXPECT_EQ(prompts.size(), 1u) << testing::PrintToString(prompts);
          const std::string prompt = prompts.empty() ? std::string() : prompts[0];
          if (!row.text) {
            EXPECT_TRUE(NamedARange(prompts)) << prompt;
          }
          EXPECT_NE(prompt.find(LanguageText(9377)), std::string::npos) << prompt;
          if (!name.empty()) {
            EXPECT_EQ(prompt.rfind(name, 0), 0u) << "\"" << name << "\" in " << prompt;
          }
          // The box keeps what was typed, for the correction.
          // A box refused at an OK keeps what was typed, for the correction; one refused as it is
          // left may show its stored figure again.
          if (window != nullptr && row.press) {
            EXPECT_EQ(box->text().toStdString(), typed);
          }
          const std::string after = StoredFields(folder.path()) + "|" + row.kept() + "|" + YearFigures();
          EXPECT_TRUE(after == before) << WhereTheyDiffer(before, after);
          EXPECT_EQ(Pv().Pv_ChangeTime, 0.0);
          if (row.view && window != nullptr) {
            const std::string shown = row.view(window);
            EXPECT_TRUE(shown == viewBefore || shown.find_first_of("123456789") == std::string::npos) << shown;
          }
          Pv().Pv_ChangeTime = stamp;
          if (window != nullptr) {
            window->close();
            FitRun::Settle();
          }
        };
        // Each input from a start of its own: what one refusal left behind cannot hide the next.
        if (copies && !started) started.emplace(language, folder.path(), row.name);
        if (started && !started->Copies()) copies = false;
        if (!copies || !started->InACopy(row.name, "", [&](FitRun&, QDataStream&) { input(); }, [](QDataStream&) {})) {
          started.reset();
          FitRun run(language, folder.path(), row.name);
          run.Start();
          input();
        }
        if (HasFatalFailure()) return;
      }
    }
  }
}


// The heat supply's efficiency in openings one after another of one start, each after a Cancel:
// the second opening took 1e30 without a word where the first refused -600, as its change
// handler saw a box that never had the focus.
TEST_F(GuiTextFit, TheHeatSupplysEfficiencyIsRefusedInEveryOpeningAfterACancel) {
  const NamedBox& row = NamedBoxes()[0];
  for (const char* language : {"Svenska", "English"}) {
    FitRun run(language, folder.path(), row.name);
    run.Start();
    const std::string kept = row.kept();
    for (const char* typed : {"-600", "1e30", "abc", "", "5"}) {
      SCOPED_TRACE(std::string(language) + " \"" + typed + "\"");
      QPointer<QWidget> window = row.open();
      ASSERT_NE(window, nullptr);
      FitRun::Settle();
      QLineEdit* box = row.box(window);
      ASSERT_NE(box, nullptr);
      boxes.Clear();
      box->setFocus();
      box->setText(QString::fromLatin1(typed));
      emit box->textEdited(box->text());
      QMetaObject::invokeMethod(box, "editingFinished", Qt::DirectConnection);
      ClickThroughModals(row.press(window), window);
      ASSERT_EQ(boxes.Prompts().size(), 1u) << testing::PrintToString(boxes.Prompts());
      EXPECT_TRUE(NamedARange(boxes.Prompts())) << boxes.Prompts()[0];
      EXPECT_EQ(row.kept(), kept);
      ASSERT_TRUE(window != nullptr && window->isVisible());
      QAbstractButton* cancel = ButtonOf(window, "Cancel");
      if (cancel == nullptr) cancel = ButtonOf(window, "cancel");
      ASSERT_NE(cancel, nullptr);
      ClickThroughModals(cancel, window);
      FitRun::Settle();
      EXPECT_EQ(row.kept(), kept);
    }
  }
}

// OK with nothing typed stores nothing the window did not show as the project's: the project's
// fields byte for byte as before, and nothing said.
TEST_F(GuiTextFit, AnOkWithNothingTypedLeavesTheProjectByteForByte) {
  struct Case {
    const char* name;
    QWidget* (*open)();
    QAbstractButton* (*ok)(QWidget*);
  };
  const Case cases[] = {
      {"hot water", [] { return static_cast<QWidget*>(Shown(new HotWater)); },
       [](QWidget* w) { return static_cast<QAbstractButton*>(static_cast<HotWater*>(w)->ok[0]); }},
      {"hot water after a look at the detailed panel",
       [] {
         auto* w = Shown(new HotWater);
         w->Command1->click();
         w->ok_p->click();
         return static_cast<QWidget*>(w);
       },
       [](QWidget* w) { return static_cast<QAbstractButton*>(static_cast<HotWater*>(w)->ok[0]); }},
  };
  for (const char* language : {"Svenska", "English"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(language) + ", " + c.name);
      FitRun run(language, folder.path(), c.name);
      run.Start();
      // The office's hot water as a project may hold it: another figure than its type's.
      QVV().Tvvenergic = 0;
      QVV().SetEne(0, 2.0f);
      const double stamp = Pv().Pv_ChangeTime;
      Pv().Pv_ChangeTime = 0;
      const std::string before = StoredFields(folder.path());
      boxes.Clear();
      QPointer<QWidget> window = c.open();
      ASSERT_NE(window, nullptr);
      FitRun::Settle();
      ClickThroughModals(c.ok(window), window);
      EXPECT_TRUE(window == nullptr || !window->isVisible());
      const std::string after = StoredFields(folder.path());
      EXPECT_TRUE(after == before) << WhereTheyDiffer(before, after);
      EXPECT_EQ(Pv().Pv_ChangeTime, 0.0);
      EXPECT_TRUE(boxes.Prompts().empty()) << testing::PrintToString(boxes.Prompts());
      Pv().Pv_ChangeTime = stamp;
      // The number of working days beside the loads' user days is the project's, and takes no
      // typing that nothing would read.
      User* user = User::ShowModeless();
      ASSERT_NE(user, nullptr);
      QLineEdit* days = BoxOf(user, "WorkingDayNr");
      ASSERT_NE(days, nullptr);
      EXPECT_TRUE(days->isReadOnly());
      EXPECT_EQ(days->text().toStdString(), CStr(Lv().Lv_DaysPerWeek[1]));
      user->close();
      FitRun::Settle();
    }
  }
}


}  // namespace
}  // namespace qn7::gui
