/*
 * Records the state of a window's controls once and later puts it back. Take must run after the
 * controls are built and before the user or the program changes them, for what it reads then
 * becomes the design. PutBack may run many times, as it leaves the record untouched. Items of
 * lists and combo boxes are not recorded, so those come back empty and have to be filled again.
 */
#include "gui/common/designed_controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <algorithm>

#include "gui/platform/canvas_widget.h"

namespace qn7::gui {

QString DesignedText(QWidget* w) {
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  return {};
}

void SetDesignedText(QWidget* w, const QString& text) {
  if (auto* l = qobject_cast<QLabel*>(w)) return l->setText(text);
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->setText(text);
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->setTitle(text);
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->setText(text);
}

void ClearDesignedValue(QWidget* w) {
  if (auto* c = qobject_cast<QCheckBox*>(w)) {
    c->setCheckState(Qt::Unchecked);
    // Setting a box to partially checked turns tristate on, so it is made two-state again.
    c->setTristate(false);
  } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
    const bool exclusive = r->autoExclusive();
    // An auto-exclusive radio button that is ticked refuses to be unticked, so the exclusiveness
    // is lifted for the moment and then restored as it was.
    r->setAutoExclusive(false);
    r->setChecked(false);
    r->setAutoExclusive(exclusive);
  } else if (auto* list = qobject_cast<QListWidget*>(w)) {
    list->clear();
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    combo->clear();
  } else if (auto* canvas = qobject_cast<CanvasWidget*>(w)) {
    canvas->canvas().Cls();
  }
}

void DesignedControls::Take(QWidget* window, const std::vector<QWidget*>& more) {
  controls_.clear();
  std::vector<QWidget*> widgets;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (!w->objectName().isEmpty()) widgets.push_back(w);
  for (QWidget* w : more)
    if (std::find(widgets.begin(), widgets.end(), w) == widgets.end()) widgets.push_back(w);
  for (QWidget* w : widgets) {
    Control c;
    c.widget = w;
    // The control's own flag; isVisible() would be false for all of them while the window is not
    // shown.
    c.hidden = w->isHidden();
    c.enabled = w->isEnabled();
    c.text = DesignedText(w);
    c.toolTip = w->toolTip();
    c.tag = w->property("Tag");
    c.palette = w->palette();
    c.autoFill = w->autoFillBackground();
    c.font = w->font();
    controls_.push_back(c);
  }
}

void DesignedControls::PutBack() const {
  for (const Control& c : controls_) {
    // Null once the widget has been deleted; such a control is passed over.
    QWidget* w = c.widget.data();
    if (w == nullptr) continue;
    ClearDesignedValue(w);
    SetDesignedText(w, c.text);
    w->setToolTip(c.toolTip);
    w->setProperty("Tag", c.tag);
    // Only what was changed, so that the rest still follows its container.
    if (w->palette() != c.palette) w->setPalette(c.palette);
    w->setAutoFillBackground(c.autoFill);
    if (w->font() != c.font) w->setFont(c.font);
    w->setEnabled(c.enabled);
    w->setHidden(c.hidden);
  }
}

}  // namespace qn7::gui
