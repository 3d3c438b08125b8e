#pragma once
// Small helpers the simple hot-water dialogs HotWater and HotWater_BEN share: a handler that
// reports what it throws, language texts, the number reading of the typed fields and the named
// labels and text boxes of their layouts.
#include <QString>

#include <array>
#include <exception>
#include <string>

#include "gui/platform/safe_application.h"
#include "runtime/types.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qn7::gui::hot_water_dialog {

template <class F>
void Guarded(F&& handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

std::string Text(Integer n);
QString Q(const std::string& s);
std::string S(const QString& s);
Single Number(const QString& text);

QLabel* Label(QWidget* parent, const char* name, const char* caption, int index = -1, int textNumber = 0);
QLineEdit* Box(QWidget* parent, const char* name, int index = -1);
// A field the dialog fills: disabled on yellow; else typed on the window background.
void SetFixed(QLineEdit* box, bool fixed);
// The flow constants of dimensioning method k: a standard method's (fixed; `showStandard` false
// leaves the boxes' texts) or, for the own method, the project's (typed).
void ShowMethodFlowConstants(int k, bool showStandard, QLineEdit* perUnitArea, QLineEdit* gm, QLineEdit* Qm,
                             QLineEdit* Fi, QLineEdit* a);
// The 2017 dialog's fields: a typed one is white; one the dialog fills is disabled on light yellow.
void SetBenTyped(QLineEdit* box, bool typed);

// The consumption wizard panel, hidden: rows 0..6 flats, water per flat, water a year, hot-water
// per cent, hot water a year, its energy for the building and per floor area.
struct HotWaterWizardPanel {
  QFrame* panel = nullptr;
  std::array<QLabel*, 7> captions{};
  std::array<QLineEdit*, 7> rows{};
  std::array<QLabel*, 7> units{};
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
};
HotWaterWizardPanel BuildHotWaterWizard(QWidget* parent);
// The same into a dialog's members of the wizard's names.
template <class Dialog>
void BuildHotWaterWizardInto(Dialog& d) {
  const HotWaterWizardPanel w = BuildHotWaterWizard(&d);
  d.WizardVV = w.panel;
  d.HelpTTL = w.captions;
  d.HelpTT = w.rows;
  d.HelpTTS = w.units;
  d.EHelpOk = w.ok;
  d.EHelpCancel = w.cancel;
}
// A change of wizard row `index` carries on to the rows it feeds: flats or water per flat to the
// water a year, that or the share to the hot water a year, that to its energy (deltaT K, racp, the
// floor area in m2).
void HotWaterWizardRowChanged(const std::array<QLineEdit*, 7>& rows, int index, Long& waterPerFlat,
                              Single& hotWaterShare, Single racp, Single deltaT, Single area);
// The help texts of help button 0..2 in the information box; another index shows nothing.
void ShowHotWaterHelp(int index);

}  // namespace qn7::gui::hot_water_dialog
