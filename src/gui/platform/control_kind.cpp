#include "gui/platform/control_kind.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVariant>

#include <cstring>

namespace qn7::gui {

namespace {

struct KindEntry {
  const char* qtClass;
  const char* kind;
};

// Walked from the object's own class up through its base classes; the first class listed wins,
// so a subclass of QLineEdit is a TextBox and a QCheckBox is not taken for a button.
constexpr KindEntry kKinds[] = {
    {"QLabel", "Label"},
    {"QPushButton", "CommandButton"},
    {"QCheckBox", "CheckBox"},
    {"QRadioButton", "OptionButton"},
    {"QGroupBox", "Frame"},
    {"QLineEdit", "TextBox"},
    {"QTextEdit", "TextBox"},
    {"QPlainTextEdit", "TextBox"},
    {"QComboBox", "ComboBox"},
    {"QListWidget", "ListBox"},
    {"QTabWidget", "SSTab"},
    {"QTabBar", "TabStrip"},
    {"QToolBar", "Toolbar"},
    {"QTreeWidget", "ListView"},
    {"QMenu", "Menu"},
    {"QAction", "Menu"},
    {"qn7::gui::PictureBox", "PictureBox"},
    {"qn7::gui::CanvasWidget", "PictureBox"},
    {"QScrollBar", "ScrollBar"},  // told apart by orientation below
    {"QTimer", "Timer"},
};

}  // namespace

QVariant DesignProperty(const QObject* object, const char* name) {
  // Read through a const list: the names are the object's own list, shared, and a loop over the
  // list as it comes copied every name of it before the first comparison.
  const QList<QByteArray> names = object->dynamicPropertyNames();
  const QByteArrayView wanted(name);
  for (const QByteArray& given : names)
    if (given == wanted) return object->property(name);
  return {};
}

QString ControlKind(const QObject* object) {
  if (object == nullptr) return {};
  const QVariant claimed = DesignProperty(object, "Kind");
  if (claimed.isValid() && !claimed.toString().isEmpty()) return claimed.toString();
  for (const QMetaObject* meta = object->metaObject(); meta != nullptr; meta = meta->superClass()) {
    for (const KindEntry& entry : kKinds) {
      if (std::strcmp(meta->className(), entry.qtClass) != 0) continue;
      if (std::strcmp(entry.kind, "ScrollBar") == 0) {
        const auto* bar = qobject_cast<const QScrollBar*>(object);
        return bar->orientation() == Qt::Horizontal ? QStringLiteral("HScrollBar") : QStringLiteral("VScrollBar");
      }
      return QString::fromLatin1(entry.kind);
    }
  }
  return QString::fromLatin1(object->metaObject()->className());
}

QWidget* MakeInputControl(std::string_view kind, const QString& caption, QWidget* parent) {
  if (kind == "TextBox") return new QLineEdit(caption, parent);
  if (kind == "CheckBox") return new QCheckBox(caption, parent);
  if (kind == "OptionButton") return new QRadioButton(caption, parent);
  if (kind == "ComboBox") return new QComboBox(parent);
  if (kind == "CommandButton") {
    auto* button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    return button;
  }
  return nullptr;
}

void SetTextNumber(QObject* control, int number) { control->setProperty("Tag", QString::number(number)); }

void NameControl(QObject* control, const char* name, int index, int textNumber) {
  control->setObjectName(QString::fromUtf8(name));
  if (index >= 0) control->setProperty("Index", index);
  if (textNumber != 0) SetTextNumber(control, textNumber);
  if (auto* button = qobject_cast<QPushButton*>(control)) button->setAutoDefault(false);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, int index, int textNumber) {
  return NamedControl(new QPushButton(QString::fromUtf8(caption), parent), name, index, textNumber);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption, int textNumber) {
  return NamedControl(new QLabel(QString::fromUtf8(caption), parent), name, -1, textNumber);
}

QFrame* MakeRaisedPanel(QWidget* parent, const char* name) {
  auto* panel = NamedControl(new QFrame(parent), name);
  panel->setProperty("Kind", QStringLiteral("PictureBox"));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setAutoFillBackground(true);
  return panel;
}

}  // namespace qn7::gui
