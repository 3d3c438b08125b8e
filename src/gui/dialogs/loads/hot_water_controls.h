#pragma once
// Small helpers the simple hot-water dialogs HotWater and HotWater_BEN share: a handler that
// reports what it throws, language texts, the number reading of the typed fields and the named
// labels and text boxes of their layouts.
#include <QString>

#include <exception>
#include <string>

#include "gui/platform/safe_application.h"
#include "runtime/types.h"

class QLabel;
class QLineEdit;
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

}  // namespace qn7::gui::hot_water_dialog
