/*
 * Turns a plain Escape in a dialog into a click on its shown, enabled cancel button, or into a
 * close when there is none; a dialog marked by SetOwnEscape is left alone.
 */
#include "gui/platform/escape_cancel.h"

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>

namespace qn7::gui {

namespace {

constexpr char kOwnEscape[] = "OwnEscape";

bool IsCancelCaption(QString caption) {
  // The mnemonic marker goes first, so that "&Cancel" and "Can&cel" both match.
  caption.remove(QLatin1Char('&'));
  caption = caption.trimmed();
  return caption.compare(QLatin1String("Avbryt"), Qt::CaseInsensitive) == 0 ||
         caption.compare(QLatin1String("Cancel"), Qt::CaseInsensitive) == 0;
}

QAbstractButton* ShownCancelButton(QWidget* window) {
  // The search also descends into child dialogs, so a button counts only if this is its own
  // window.
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    if (button->window() == window && button->isVisibleTo(window) && button->isEnabled() &&
        IsCancelCaption(button->text()))
      return button;
  return nullptr;
}

}  // namespace

void SetOwnEscape(QWidget* window) { window->setProperty(kOwnEscape, true); }

bool EscapeAsCancel(QWidget* window, const QKeyEvent& key) {
  if (key.key() != Qt::Key_Escape || key.modifiers() != Qt::NoModifier) return false;
  if (qobject_cast<QDialog*>(window) == nullptr || window->property(kOwnEscape).toBool()) return false;
  if (QAbstractButton* cancel = ShownCancelButton(window))
    cancel->click();
  else
    window->close();
  return true;
}

}  // namespace qn7::gui
