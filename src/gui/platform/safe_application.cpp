#include "gui/platform/safe_application.h"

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
}  // namespace

SafeApplication::SafeApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // The toolkit's start took the user's locale for the C library too; numbers stay in C form.
  KeepCNumericLocale();
}

bool SafeApplication::notify(QObject* receiver, QEvent* event) {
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
  reporting = true;
  try {
    MsgBox(text, vbOKOnly + vbCritical);
  } catch (...) {
    std::fprintf(stderr, "QN7: %s\n", text.c_str());
  }
  reporting = false;
}

}  // namespace qn7::gui
