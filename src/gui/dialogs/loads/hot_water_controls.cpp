/*
 * Gives the two simple hot-water dialogs their common controls and the logic behind them. Short
 * helpers convert between Qt's strings and the texts and numbers of the calculation, and the rest
 * is built on them. The wizard is made as a hidden panel; HotWaterWizardRowChanged then takes the
 * number of an edited row and writes the row it feeds, so a change runs down the chain when the
 * written rows are reported in turn. The two figures that outlast a call are held by the caller
 * and passed by reference.
 */
#include "gui/dialogs/loads/hot_water_controls.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>
#include <vector>

#include "dialogs/common/message_windows.h"

#include "gui/platform/control_kind.h"
#include "model/loads/hot_water_chain.h"
#include "model/loads/qvv_class.h"
#include "runtime/format.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui::hot_water_dialog {

std::string Text(Integer n) { return popt().Language().Strings(n); }
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
Single Number(const QString& text) { return CSng(NumValue(S(text))); }

QLabel* Label(QWidget* parent, const char* name, const char* caption, int index, int textNumber) {
  QLabel* label = MakeLabel(parent, name, caption, textNumber);
  // MakeLabel is given no index, so a label of a numbered group is named again with it.
  if (index >= 0) NameControl(label, name, index, textNumber);
  return label;
}

QLineEdit* Box(QWidget* parent, const char* name, int index) {
  QLineEdit* box = NamedControl(new QLineEdit(parent), name, index);
  box->setMinimumWidth(80);
  box->setMaximumWidth(110);
  return box;
}

void SetFixed(QLineEdit* box, bool fixed) {
  box->setEnabled(!fixed);
  // The empty style sheet takes the yellow away and gives the box its inherited look back.
  box->setStyleSheet(fixed ? QStringLiteral("QLineEdit { background: #ffff00; }") : QString());
}

void ShowMethodFlowConstants(int k, bool showStandard, QLineEdit* perUnitArea, QLineEdit* gm, QLineEdit* Qm,
                             QLineEdit* Fi, QLineEdit* a) {
  if (k >= 0 && k < kHotWaterOwnMethod) {
    // perUnitArea stays open to typing under every method; a k outside both branches leaves all
    // five boxes as they are.
    SetFixed(perUnitArea, false);
    for (QLineEdit* box : {gm, Qm, Fi, a}) SetFixed(box, true);
    if (showStandard) {
      const HotWaterFlowConstants c = *HotWaterMethodConstants(k);
      gm->setText(Q(CStr(c.gm)));
      Qm->setText(Q(CStr(c.Qm)));
      a->setText(Q(CStr(c.a)));
      Fi->setText(Q(CStr(c.Fi)));
    }
  } else if (k == kHotWaterOwnMethod) {
    for (QLineEdit* box : {perUnitArea, gm, Qm, Fi, a}) SetFixed(box, false);
    const QVV_Class& q = QVV();
    gm->setText(Q(CStr(q.gm)));
    Qm->setText(Q(CStr(q.Qm)));
    Fi->setText(Q(CStr(q.Fi)));
    a->setText(Q(CStr(q.a)));
  }
}

void SetBenTyped(QLineEdit* box, bool typed) {
  box->setEnabled(typed);
  box->setStyleSheet(typed ? QStringLiteral("QLineEdit { background: #ffffff; }")
                           : QStringLiteral("QLineEdit { background: #ffffc0; }"));
}

HotWaterWizardPanel BuildHotWaterWizard(QWidget* parent) {
  HotWaterWizardPanel w;
  w.panel = MakeRaisedPanel(parent, "WizardVV");
  auto* grid = new QGridLayout(w.panel);
  const char* captions[7] = {"Antal lägenheter", "Antal m³/år och lägenhet", "Vattenförbrukning",
                             "Procent av vattenförbruk. som är varmvatten", "Förbrukning av varmvatten per år",
                             "Energiförbrukning för varmvatten", "Energiförbrukning för varmvatten per m²"};
  const char* units[7] = {"st", "m³/år,lagenh", "m³/år", "%", "m³/år", "MWh/år", "kWh/m²,år"};
  // Row 3 has no language text for its unit, 0 as in Label's default. The two yearly volumes, rows
  // 2 and 4, share number 3642.
  const int unitTexts[7] = {3640, 3641, 3642, 0, 3642, 3643, 3644};
  for (int i = 0; i < 7; ++i) {
    const auto k = static_cast<std::size_t>(i);
    w.captions[k] = Label(w.panel, "HelpTTL", captions[i], i, 3633 + i);
    w.rows[k] = Box(w.panel, "HelpTT", i);
    w.units[k] = Label(w.panel, "HelpTTS", units[i], i, unitTexts[i]);
    grid->addWidget(w.captions[k], i, 0);
    grid->addWidget(w.rows[k], i, 1);
    grid->addWidget(w.units[k], i, 2);
  }
  w.ok = MakeButton(w.panel, "EHelpOk", "Ok", -1, 286);
  w.cancel = MakeButton(w.panel, "EHelpCancel", "Avbryt", -1, 287);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(w.ok);
  buttons->addWidget(w.cancel);
  // Row 7 holds the buttons; the empty row 8 and column 3 take the spare space, so the controls
  // stay together at the top left.
  grid->addLayout(buttons, 7, 0, 1, 3);
  grid->setRowStretch(8, 1);
  grid->setColumnStretch(3, 1);
  w.panel->hide();
  return w;
}

void HotWaterWizardRowChanged(const std::array<QLineEdit*, 7>& rows, int index, Long& waterPerFlat,
                              Single& hotWaterShare, Single racp, Single deltaT, Single area) {
  // Row 6 is written but not read, hence six figures for seven rows.
  std::array<double, 6> x{};
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = Number(rows[i]->text());
  switch (index) {
    case 1:
      // A figure beyond a whole number's range keeps the one before.
      if (const std::optional<Long> w = HotWaterWizardWaterPerFlat(x[1])) waterPerFlat = *w;
      [[fallthrough]];
    case 0:
      // The figure typed in row 1 may have been refused, so the product uses waterPerFlat: 20
      // flats at 150 give 3000.0, and a share of 30 % then makes row 4 900.0.
      rows[2]->setText(Q(Format(static_cast<double>(waterPerFlat) * x[0], "0.0")));
      break;
    case 3:
      hotWaterShare = static_cast<Single>(x[3] / 100);
      [[fallthrough]];
    case 2:
      rows[4]->setText(Q(Format(hotWaterShare * x[2], "0.0")));
      break;
    case 4: {
      const HotWaterWizardEnergy e = HotWaterWizardEnergyOf(x[4], racp, deltaT, area);
      rows[5]->setText(Q(Format(e.mwh, "0.0")));
      // kwhPerArea may be empty; the row then shows a dash.
      rows[6]->setText(Q(e.kwhPerArea ? Format(*e.kwhPerArea, "0.0") : std::string("-")));
      break;
    }
    default:
      break;
  }
}

void ShowHotWaterHelp(int index) {
  static const std::vector<Integer> texts[3] = {{3500, 3501, 3502, 3503}, {3504, 3505, 3506}, {3507}};
  if (index < 0 || index > 2) return;
  std::string text;
  for (Integer n : texts[index]) {
    // The line break goes before each text but the first, so index 1 gives three lines.
    if (!text.empty()) text += '\n';
    text += Text(n);
  }
  ShowNciBox(text);
}

}  // namespace qn7::gui::hot_water_dialog
