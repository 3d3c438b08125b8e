#include "gui/platform/safe_application.h"

#include <QMainWindow>
#include <QMetaObject>
#include <QProxyStyle>
#include <QWidget>

#include <cstdio>

#include "common/program_end.h"
#include "runtime/runtime_error.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {
constexpr Integer kCalculationErrorText = 9534;

int geometryStepDepth = 0;

// The main window's parts are placed at once when it resizes. With an animation duration the
// main window's layout moves its toolbar and workspace through property animations that start
// while the resize is being delivered and run the workspace's (the program's) resize handlers
// from inside their own start; an animation deleted there took Qt down with it.
class PartsPlacedAtOnceStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_Widget_Animation_Duration && widget != nullptr &&
        qobject_cast<const QMainWindow*>(widget->parentWidget()) != nullptr)
      return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};
}  // namespace

SafeApplication::SafeApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // The toolkit's start took the user's locale for the C library too; numbers stay in C form.
  KeepCNumericLocale();
  setStyle(new PartsPlacedAtOnceStyle);
}

bool SafeApplication::InGeometryStep() { return geometryStepDepth > 0; }

void PumpEvents(QEventLoop::ProcessEventsFlags flags) {
  if (SafeApplication::InGeometryStep()) return;
  QCoreApplication::processEvents(flags);
}

bool SafeApplication::notify(QObject* receiver, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool placing = (type == QEvent::Resize || type == QEvent::Move) && receiver->isWidgetType();
  if (placing) ++geometryStepDepth;
  struct StepEnd {
    bool placing;
    ~StepEnd() {
      if (placing) --geometryStepDepth;
    }
  } stepEnd{placing};
  try {
    return QApplication::notify(receiver, event);
  } catch (const ProgramEndRequest&) {
    // The program's one end: every event loop is left, no window's close handler runs.
    QCoreApplication::exit(0);
    return true;
  } catch (...) {
    ReportUnhandledError(std::current_exception());
    return false;
  }
}

std::string UnhandledErrorText(std::exception_ptr error) {
  if (!error) return "Run-time error:\n\nAn unknown error occurred.";
  try {
    std::rethrow_exception(error);
  } catch (const RuntimeError& e) {
    std::string text = "Run-time error '" + std::to_string(e.Number()) + "':\n\n" + e.Description();
    // An overflow or a division by zero comes from a figure: the user is told which to check.
    if (e.Number() == 6 || e.Number() == 11) text = popt().Language().Strings(kCalculationErrorText) + "\n\n" + text;
    if (!e.Source().empty()) text += "\n\n(" + e.Source() + ")";
    return text;
  } catch (const std::exception& e) {
    return std::string("Run-time error:\n\n") + e.what();
  } catch (...) {
    return "Run-time error:\n\nAn unknown error occurred.";
  }
}

void ReportUnhandledError(std::exception_ptr error) {
  // A box that fails while showing an error must not start an endless chain of boxes.
  static bool reporting = false;
  const std::string text = UnhandledErrorText(error);
  if (reporting) {
    std::fprintf(stderr, "QN7: %s\n", text.c_str());
    return;
  }
  // A box's own event loop must not run while Qt places a widget: it is shown once the step is over.
  if (SafeApplication::InGeometryStep() && qApp != nullptr) {
    QMetaObject::invokeMethod(qApp, [error] { ReportUnhandledError(error); }, Qt::QueuedConnection);
    return;
  }
  reporting = true;
  try {
    MsgBox(text, vbOKOnly + vbCritical);
  } catch (...) {
    std::fprintf(stderr, "QN7: %s\n", text.c_str());
  }
  reporting = false;
}

}  // namespace qn7::gui

#include "moc_safe_application.cpp"
