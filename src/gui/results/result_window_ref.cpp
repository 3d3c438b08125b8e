/*
 * Looks the result window up by its registered name, or passes on to the loader that makes it.
 */
#include "gui/results/result_window_ref.h"

#include "gui/platform/window_registry.h"

namespace qn7::gui {

QWidget* ResultWindow() { return WindowRegistry::Instance().Find(QString::fromLatin1(kResultWindowName)); }

}  // namespace qn7::gui

#include "gui/results/res.h"

namespace qn7::gui {

QWidget* LoadedOrNewResultWindow() { return LoadResultWindow(); }

}  // namespace qn7::gui
