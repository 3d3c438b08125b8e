#include "gui/app/start_dialog_wait.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>

namespace qn7::gui {

bool WaitForStartAnswer(const std::function<bool()>& answered) {
  if (answered()) return true;
  QEventLoop loop;
  // Asked before the loop sleeps: after every batch of events, never on a clock.
  const QMetaObject::Connection check =
      QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
        if (answered()) loop.quit();
      });
  const int result = loop.exec();
  QObject::disconnect(check);
  return result != -1 && answered();
}

}  // namespace qn7::gui
