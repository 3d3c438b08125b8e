#pragma once
// The settings-file choice window: asked at start when two settings files could be meant. It
// shows four info labels, three choice buttons and a "don't ask again" box; a click on choice n
// answers the digit n. The window is shown by the provider the program installs; without one the
// first choice (the registered settings-file folder) is taken and the box is left clear.
#include <array>
#include <functional>
#include <string>

namespace qn7 {

struct IniFileselectorRequest {
  std::array<std::string, 4> Info;   // labels Info(0..3)
  std::array<std::string, 3> Chois;  // buttons Chois(0..2)
  std::string Force;                 // caption of the check box
};

struct IniFileselectorAnswer {
  std::string StatusString = "0";  // "0", "1" or "2"
  bool Force = false;              // the check box
};

using IniFileselectorProvider = std::function<IniFileselectorAnswer(const IniFileselectorRequest&)>;

IniFileselectorProvider setIniFileselectorProvider(IniFileselectorProvider provider);
IniFileselectorAnswer ShowIniFileselector(const IniFileselectorRequest& request);

}  // namespace qn7
