#include "gui/platform/control_name_index.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <memory>
#include <unordered_map>

namespace qn7::gui {

namespace {

// The key that every name the case-insensitive comparison calls equal shares: each code point
// folded as that comparison folds it.
QString FoldedName(const QString& name) {
  // The designs' names are plain ASCII: folded as that comparison folds them, A-Z to a-z, without
  // the round trip through code points, and shared as they are when they hold no capital.
  bool ascii = true, capital = false;
  for (const QChar ch : name) {
    ascii = ascii && ch.unicode() < 0x80;
    capital = capital || (ch >= u'A' && ch <= u'Z');
  }
  if (ascii) {
    if (!capital) return name;
    QString lower(name.size(), Qt::Uninitialized);
    QChar* out = lower.data();
    for (const QChar ch : name) *out++ = ch >= u'A' && ch <= u'Z' ? QChar(ch.unicode() + (u'a' - u'A')) : ch;
    return lower;
  }
  QString key;
  key.reserve(name.size());
  for (const char32_t c : name.toUcs4()) {
    const char32_t f = QChar::toCaseFolded(c);
    if (QChar::requiresSurrogates(f)) {
      key.append(QChar(QChar::highSurrogate(f)));
      key.append(QChar(QChar::lowSurrogate(f)));
    } else {
      key.append(QChar(static_cast<char16_t>(f)));
    }
  }
  return key;
}

struct NameAnswer {
  QPointer<QObject> object;
  bool found = false;
  ControlAcceptor accepts = nullptr;
};

struct WindowNameIndex {
  bool stale = true;
  // The objects by folded name, each list in the walk's order.
  QHash<QString, QList<QPointer<QObject>>> byName;
  QHash<QPair<QString, int>, NameAnswer> answers;
  // The objects whose renames reach the watch, so that each is connected once.
  QHash<const QObject*, QPointer<QObject>> heard;
};

// Hears every change in the application that can alter a walk's answer and marks the index of
// each window above it stale. The application's event filter sees the events of the main
// thread's objects; a name change has no event, so each indexed object's signal is connected.
class NameIndexWatch final : public QObject {
 public:
  static NameIndexWatch* Instance() {
    static QPointer<NameIndexWatch> watch;
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() != app->thread()) return nullptr;
    if (watch.isNull()) {
      watch = new NameIndexWatch(app);
      app->installEventFilter(watch);
    }
    return watch.data();
  }

  WindowNameIndex& IndexOf(QWidget* window) {
    auto it = indexes_.find(window);
    if (it == indexes_.end()) {
      it = indexes_.emplace(window, std::make_unique<WindowNameIndex>()).first;
      connect(window, &QObject::destroyed, this, [this, window] { indexes_.erase(window); });
    }
    WindowNameIndex& index = *it->second;
    if (index.stale) Rebuild(window, index);
    return index;
  }

  void Rebuild(QWidget* window, WindowNameIndex& index) {
    index.byName.clear();
    index.answers.clear();
    QHash<const QObject*, QPointer<QObject>> heard;
    const QList<QObject*> all = window->findChildren<QObject*>();
    heard.reserve(all.size());
    for (QObject* o : all) {
      const auto known = index.heard.constFind(o);
      if (known == index.heard.constEnd() || known->isNull())
        connect(o, &QObject::objectNameChanged, this, &NameIndexWatch::NameChanged, Qt::UniqueConnection);
      heard.insert(o, o);
      const QString name = o->objectName();
      if (!name.isEmpty()) index.byName[FoldedName(name)].append(o);
    }
    index.heard.swap(heard);
    index.stale = false;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ChildAdded:
      case QEvent::ChildRemoved:
      case QEvent::ParentAboutToChange:
      case QEvent::ParentChange:
      case QEvent::ZOrderChange:
        Touched(watched);
        break;
      case QEvent::DynamicPropertyChange: {
        const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName();
        if (name == "Index" || name == "Form") Touched(watched);
        break;
      }
      default: break;
    }
    return false;
  }

 private:
  explicit NameIndexWatch(QObject* parent) : QObject(parent) {}

  void NameChanged() { Touched(sender()); }

  void Touched(const QObject* o) {
    if (indexes_.empty()) return;
    for (; o != nullptr; o = o->parent())
      if (const auto it = indexes_.find(o); it != indexes_.end()) it->second->stale = true;
  }

  std::unordered_map<const QObject*, std::unique_ptr<WindowNameIndex>> indexes_;
};

QObject* FirstNamed(const QList<QPointer<QObject>>& named, const QString& name, int index, const QWidget* window,
                    ControlAcceptor accepts) {
  for (const QPointer<QObject>& o : named)
    if (o->objectName() == name && accepts(o.data(), index, window)) return o.data();
  for (const QPointer<QObject>& o : named)
    if (o->objectName().compare(name, Qt::CaseInsensitive) == 0 && accepts(o.data(), index, window)) return o.data();
  return nullptr;
}

}  // namespace

QObject* WalkForControl(QWidget* window, const QString& name, int index, ControlAcceptor accepts) {
  for (QObject* o : window->findChildren<QObject*>(name))
    if (accepts(o, index, window)) return o;
  for (QObject* o : window->findChildren<QObject*>())
    if (o->objectName().compare(name, Qt::CaseInsensitive) == 0 && accepts(o, index, window)) return o;
  return nullptr;
}

QObject* FindControlByName(QWidget* window, const QString& name, int index, ControlAcceptor accepts) {
  NameIndexWatch* watch = NameIndexWatch::Instance();
  if (watch == nullptr || window->thread() != QThread::currentThread()) return WalkForControl(window, name, index, accepts);
  WindowNameIndex* windowIndex = &watch->IndexOf(window);
  const QPair<QString, int> key(name, index);
  if (const auto known = windowIndex->answers.constFind(key);
      known != windowIndex->answers.constEnd() && known->accepts == accepts) {
    // A control deleted without telling its parent leaves its pointer empty.
    if (!known->found) return nullptr;
    if (!known->object.isNull()) return known->object.data();
    windowIndex->stale = true;
    windowIndex = &watch->IndexOf(window);
  }
  const QString folded = FoldedName(name);
  auto named = windowIndex->byName.constFind(folded);
  if (named != windowIndex->byName.constEnd()) {
    bool emptied = false;
    for (const QPointer<QObject>& o : *named) emptied = emptied || o.isNull();
    if (emptied) {
      windowIndex->stale = true;
      windowIndex = &watch->IndexOf(window);
      named = windowIndex->byName.constFind(folded);
    }
  }
  QObject* found = named != windowIndex->byName.constEnd() ? FirstNamed(*named, name, index, window, accepts) : nullptr;
  windowIndex->answers.insert(key, NameAnswer{found, found != nullptr, accepts});
  return found;
}

}  // namespace qn7::gui
