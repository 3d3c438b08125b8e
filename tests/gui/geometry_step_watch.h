#pragma once
// Counts the times a handler ran the event loop while Qt was placing a widget (a resize or move
// being delivered). At the start of each such step a marker event is posted; the marker arrives
// inside a step only if someone ran the pending events from there.
#include <QApplication>
#include <QEvent>

#include "gui/platform/safe_application.h"

namespace qn7::gui {

class GeometryStepWatch : public QObject {
 public:
  GeometryStepWatch() { qApp->installEventFilter(this); }
  ~GeometryStepWatch() override {
    qApp->removeEventFilter(this);
    QCoreApplication::removePostedEvents(this);
  }
  int LoopsInsideASteps() const { return loops_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type t = event->type();
    if (!posted_ && (t == QEvent::Resize || t == QEvent::Move) && watched->isWidgetType()) {
      posted_ = true;
      QCoreApplication::postEvent(this, new QEvent(Marker()));
    }
    return false;
  }
  bool event(QEvent* event) override {
    if (event->type() != Marker()) return QObject::event(event);
    posted_ = false;
    if (SafeApplication::InGeometryStep()) ++loops_;
    return true;
  }

 private:
  static QEvent::Type Marker() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }
  bool posted_ = false;
  int loops_ = 0;
};

}  // namespace qn7::gui
