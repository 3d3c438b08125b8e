/*
 * Makes Qt widgets from design elements and funnels their signals into one callback. A window
 * calls MakePrintViewWidget per element and keeps the results in a map by name and index.
 * ConnectPrintViewControls then walks that map, so the callback gets the same name and index the
 * design gave.
 */
#include "gui/printing/print_view_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <string_view>

#include "gui/platform/control_kind.h"

namespace qn7::gui {

QWidget* MakePrintViewWidget(const PrintViewElement& e, QWidget* parent) {
  const std::string_view kind = e.kind;
  const QString caption = QString::fromUtf8(e.caption);
  QWidget* w = nullptr;
  if (kind == "CheckBox") {
    w = new QCheckBox(caption, parent);
  } else if (kind == "Label") {
    w = new QLabel(caption, parent);
  } else if (kind == "CommandButton") {
    auto* b = new QPushButton(caption, parent);
    // Push buttons in a dialog are auto-default otherwise, and Enter in a text box would press
    // one.
    b->setAutoDefault(false);
    w = b;
  } else if (kind == "OptionButton") {
    w = new QRadioButton(caption, parent);
  } else if (kind == "ComboBox") {
    auto* c = new QComboBox(parent);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    w = c;
  } else if (kind == "TextBox") {
    w = new QLineEdit(caption, parent);
  } else if (kind == "Frame") {
    w = new QGroupBox(caption, parent);
  } else if (kind == "SSTab") {
    w = new QTabWidget(parent);
  } else {
    // A kind without a branch above still gets a plain frame, with the kind kept as a property.
    auto* f = new QFrame(parent);
    f->setProperty("Kind", QString::fromUtf8(e.kind));
    if (kind == "Shape") f->setFrameShape(QFrame::Box);
    w = f;
  }
  NameControl(w, e.name, e.index);
  if (e.tag[0] != '\0') w->setProperty("Tag", QString::fromUtf8(e.tag));
  return w;
}


void ConnectPrintViewControls(QObject* context, const PrintViewControls& controls,
                              const std::function<void(const std::string& name, int index, const char* event)>& sink) {
  for (const auto& [key, widget] : controls) {
    // The lambdas outlive the loop, so they hold their own copies of name and index.
    const std::string name = key.first;
    const int index = key.second;
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
      // stateChanged also fires when code sets the box, so the sink can be entered again from
      // within a handler.
      QObject::connect(box, &QCheckBox::stateChanged, context, [sink, name, index](int) { sink(name, index, "Click"); });
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      QObject::connect(button, &QPushButton::clicked, context, [sink, name, index] { sink(name, index, "Click"); });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget); combo != nullptr && name == "SelectUnit") {
      // activated fires on a user's choice but not on setCurrentIndex. Combo boxes with another
      // name stay unconnected.
      QObject::connect(combo, &QComboBox::activated, context, [sink, name, index](int) { sink(name, index, "Click"); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      QObject::connect(edit, &QLineEdit::textChanged, context,
                       [sink, name, index](const QString&) { sink(name, index, "Change"); });
    }
  }
}

}  // namespace qn7::gui
