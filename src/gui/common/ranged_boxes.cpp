#include "gui/common/ranged_boxes.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

#include "platform/message_box.h"
#include "runtime/convert.h"

namespace qn7::gui {

namespace {

// Makes current every tab and stacked page that holds the box.
void BringForward(QLineEdit* box) {
  QWidget* child = box;
  for (QWidget* parent = box->parentWidget(); parent != nullptr; child = parent, parent = parent->parentWidget()) {
    if (auto* stack = qobject_cast<QStackedWidget*>(parent)) {
      stack->setCurrentWidget(child);
      if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(child);
    }
  }
}

// Shown, or hidden only by a tab or page that BringForward makes current.
bool Reachable(const QWidget* box, const QWidget* window) {
  for (const QWidget* w = box; w != nullptr && w != window; w = w->parentWidget())
    if (w->isHidden() && qobject_cast<const QStackedWidget*>(w->parentWidget()) == nullptr) return false;
  return true;
}

}  // namespace

bool ReachableBox(const QWidget* box, const QWidget* window) { return Reachable(box, window); }

void SelectRefusedBox(QWidget* window, QLineEdit* box, const std::function<void(QLineEdit*)>& reveal) {
  BringForward(box);
  if (reveal && !box->isVisibleTo(window)) reveal(box);
  box->setFocus(Qt::OtherFocusReason);
  box->selectAll();
}

RangedBox PartBox(QLineEdit* box, RangedField field, const QLineEdit* area, std::string name) {
  RangedBox b(box, [field, area, name](std::string_view text) {
    return CheckPartFieldText(field, text, area != nullptr ? area->text().toStdString() : std::string(), name);
  });
  b.field = field;
  b.name = name;
  return b;
}

namespace {

// The unit in a caption: what stands between its last brackets ("Effekt [W/m²]"), else the whole
// caption where it is one short word with a unit's signs ("W/m²·°C", "kW"); empty otherwise.
QString UnitIn(const QString& caption) {
  const QString text = caption.simplified();
  const int open = text.lastIndexOf(QLatin1Char('['));
  const int close = text.lastIndexOf(QLatin1Char(']'));
  if (open >= 0 && close > open + 1) return text.mid(open + 1, close - open - 1).trimmed();
  static const QRegularExpression unit(QStringLiteral("^[A-Za-z°µ%][A-Za-z0-9²³°·/%()]{0,11}$"));
  static const QRegularExpression signs(QStringLiteral("[/²³°%]|^(W|kW|MW|kWh|MWh|Wh|h|m|mm|kr|l|Pa)$"));
  if (unit.match(text).hasMatch() && signs.match(text).hasMatch()) return text;
  return {};
}

}  // namespace

std::string ShownBoxUnit(const QLineEdit* box) {
  const QWidget* panel = box->parentWidget();
  if (panel == nullptr) return {};
  const QRect at = box->geometry();
  const QLabel* nearest = nullptr;
  for (const QLabel* label : panel->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
    const QRect g = label->geometry();
    // On the box's right, sharing its row.
    if (g.left() < at.right() - 2 || g.bottom() < at.top() || g.top() > at.bottom()) continue;
    if (nearest == nullptr || g.left() < nearest->geometry().left()) nearest = label;
  }
  return nearest != nullptr ? UnitIn(nearest->text()).toStdString() : std::string();
}

bool BoxesInRange(QWidget* window, const std::vector<RangedBox>& boxes,
                  const std::function<void(QLineEdit*)>& reveal, PassedText passedText) {
  std::vector<CheckedBox> checked;
  checked.reserve(boxes.size());
  for (const RangedBox& b : boxes) {
    if (b.check) {
      checked.push_back({b.box, b.check});
      continue;
    }
    // A range the table gives in the unit the window shows beside the box is refused in that
    // unit: the one beside the box, or the one its name holds.
    std::string unit;
    if (RangeOf(b.field).unit[0] == '\0' && b.box != nullptr) {
      unit = ShownBoxUnit(b.box);
      if (unit.empty()) unit = UnitIn(QString::fromStdString(b.name)).toStdString();
    }
    checked.push_back({b.box, [field = b.field, name = b.name, unit](std::string_view text) {
                         if (unit.empty()) return CheckFieldText(field, text, name);
                         FieldRange range = RangeOf(field);
                         range.unit = unit.c_str();
                         return CheckRangeText(range, text, name);
                       }});
  }
  return BoxesInRange(window, checked, reveal, passedText);
}

bool BoxesInRange(QWidget* window, const std::vector<CheckedBox>& boxes,
                  const std::function<void(QLineEdit*)>& reveal, PassedText passedText) {
  std::vector<std::pair<QLineEdit*, double>> passed;
  const CheckedBox* refused = nullptr;
  std::string message;
  for (const CheckedBox& b : boxes) {
    if (b.box == nullptr || !b.box->isEnabled()) continue;
    const FieldCheck check = b.check(b.box->text().toStdString());
    if (check.ok) {
      passed.emplace_back(b.box, check.value);
      continue;
    }
    // A box the user can see before a hidden one that carries the same text for the OK.
    const bool shown = Reachable(b.box, window);
    if (refused == nullptr || (shown && !Reachable(refused->box, window))) {
      refused = &b;
      message = check.message;
    }
    if (shown) break;
  }
  if (refused != nullptr) {
    MsgBox(message, vbOKOnly + vbExclamation, window->windowTitle().toStdString());
    SelectRefusedBox(window, refused->box, reveal);
    return false;
  }
  if (passedText == PassedText::AsTyped) return true;
  // Only once every box has passed: a refused OK leaves every text as the user typed it.
  for (const auto& [box, value] : passed) {
    double read = 0.0;
    if (!TryParseLocaleNumber(box->text().toStdString(), read) || read != value)
      box->setText(QString::fromStdString(CStr(value)));
  }
  return true;
}

bool BoxesQuietlyInRange(const std::vector<RangedBox>& boxes) {
  for (const RangedBox& b : boxes) {
    if (b.box == nullptr || !b.box->isEnabled()) continue;
    const std::string text = b.box->text().toStdString();
    if (!(b.check ? b.check(text) : CheckFieldText(b.field, text, b.name)).ok) return false;
  }
  return true;
}

bool LeftBoxInRange(QWidget* window, const RangedBox& box) {
  // The message takes the focus from the box: that leaving is not the user's.
  if (window->property("RefusingBox").toBool()) return true;
  window->setProperty("RefusingBox", true);
  const bool passed = BoxesInRange(window, {box}, {}, PassedText::AsTyped);
  window->setProperty("RefusingBox", false);
  return passed;
}

void RefuseWhenLeft(QWidget* window, const std::vector<RangedBox>& boxes) {
  for (const RangedBox& b : boxes) {
    if (b.box == nullptr) continue;
    QObject::connect(b.box, &QLineEdit::editingFinished, window, [window, b] {
      if (b.box->isVisibleTo(window)) LeftBoxInRange(window, b);
    });
  }
}

namespace {

QString TitleOf(const QWidget* w) {
  if (const auto* group = qobject_cast<const QGroupBox*>(w)) return group->title().remove(QLatin1Char('&')).simplified();
  return {};
}

}  // namespace

std::string ShownBoxName(const QLineEdit* box, const QWidget* frame) {
  QString name;
  const QWidget* panel = box->parentWidget();
  const QRect at = box->geometry();
  int nearest = -1;
  if (panel != nullptr) {
    for (const QLabel* label : panel->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
      const QRect g = label->geometry();
      // Beside the box on its left, sharing its row.
      if (g.right() > at.left() || g.bottom() < at.top() || g.top() > at.bottom() || label->text().trimmed().isEmpty()) continue;
      if (g.right() > nearest) {
        nearest = g.right();
        name = label->text().simplified();
      }
    }
    if (name.isEmpty()) name = TitleOf(panel);
  }
  // Without a frame given, the group the box's panel lies in, as for a roof's own windows.
  if (frame == nullptr)
    for (const QWidget* w = panel; w != nullptr && !w->isWindow(); w = w->parentWidget())
      if (qobject_cast<const QGroupBox*>(w) != nullptr && w != panel) {
        frame = w;
        break;
      }
  const QString group = frame != nullptr ? TitleOf(frame) : QString();
  // A caption that already says what its frame does stands alone.
  if (!group.isEmpty() && !name.contains(group, Qt::CaseInsensitive)) name = name.isEmpty() ? group : group + ", " + name;
  return name.toStdString();
}

}  // namespace qn7::gui
