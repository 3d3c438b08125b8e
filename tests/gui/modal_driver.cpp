#include "gui/modal_driver.h"

namespace qn7::test {

ModalDriverBase::ModalDriverBase(const QMetaObject& dialogType) : dialogType_(dialogType) {
  action_.run = [this] { Act(); };
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &action_,
                   [this] { Offer(); });
  guard_.setSingleShot(true);
  QObject::connect(&guard_, &QTimer::timeout, [this] {
    timedOut_ = true;
    for (int i = 0; i < 10; ++i) {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) break;
      if (auto* d = qobject_cast<QDialog*>(modal)) {
        d->reject();
      } else {
        modal->close();
      }
    }
  });
  guard_.start(kHangGuardMs);
}

// The active modal widget when it is of the driver's type (as qobject_cast finds it) and shown.
QWidget* ModalDriverBase::Shown() const {
  QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr && dialogType_.cast(modal) != nullptr && modal->isVisible() ? modal : nullptr;
}

// A posted event of low priority is delivered after everything queued before it.
void ModalDriverBase::Offer() {
  if (acted_ || offered_ || timedOut_ || Shown() == nullptr) return;
  offered_ = true;
  QCoreApplication::postEvent(&action_, new QEvent(QEvent::User), Qt::LowEventPriority);
}

void ModalDriverBase::Act() {
  offered_ = false;
  QWidget* dialog = Shown();
  if (acted_ || timedOut_ || dialog == nullptr) return;
  acted_ = true;
  Run(dialog);
}

}  // namespace qn7::test
