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
    auto* f = new QFrame(parent);
    f->setProperty("Kind", QString::fromUtf8(e.kind));
    if (kind == "Shape") f->setFrameShape(QFrame::Box);
    w = f;
  }
  NameControl(w, e.name, e.index);
  if (e.tag[0] != '\0') w->setProperty("Tag", QString::fromUtf8(e.tag));
  return w;
}


}  // namespace qn7::gui
