#pragma once
// Puts the Qt message boxes, common dialogs, clipboard and forms collection, and the system
// shell, in place of the built-in scripted ones. Called once at program start, after the
// application object exists; calling it again changes nothing.

namespace qn7::gui {

void InstallQtPlatform();

}  // namespace qn7::gui
