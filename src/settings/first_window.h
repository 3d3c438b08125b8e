#pragma once
// The first-start window: shows the program folder, lets the user change it, confirm it or end
// the program. The start-up of the settings waits for its answer. The window itself is shown by
// the provider the program installs; without one the folder shown is confirmed as it stands.
#include <functional>
#include <string>

namespace qn7 {

class ProgramSettings;

struct FirstWindowRequest {
  // The settings object that asks: the window switches its start-up language and, when the folder
  // is made the default, takes the folder into it.
  ProgramSettings* Settings = nullptr;
  std::string DefaultWindowInfo1;  // caption of the label DefaultWindowInfo(1)
  std::string RootDir;             // text of the program-folder box
};

struct FirstWindowAnswer {
  // "Start" while the window was confirmed with its default-folder OK button (or the wait ended
  // by the main window's close); "Selected" after its OK; "End" when the user chose to end (the
  // start-up then ends the program).
  std::string StatusString = "Start";
  std::string RootDir;  // the program folder chosen
};

using FirstWindowProvider = std::function<FirstWindowAnswer(const FirstWindowRequest&)>;

// Installs the window's provider and returns the previous one; an empty one restores the default.
FirstWindowProvider setFirstWindowProvider(FirstWindowProvider provider);
// Shows the window and waits for its answer.
FirstWindowAnswer ShowFirstWindow(const FirstWindowRequest& request);

}  // namespace qn7
