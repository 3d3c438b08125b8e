#include "gui/dialogs/loads/hot_water_controls.h"

#include <QLabel>
#include <QLineEdit>

#include "gui/platform/control_kind.h"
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
  box->setStyleSheet(fixed ? QStringLiteral("QLineEdit { background: #ffff00; }") : QString());
}

}  // namespace qn7::gui::hot_water_dialog
