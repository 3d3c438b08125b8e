#pragma once
// The program-location window: asked for when the program's registered location is a network
// path. The user types the full path of the program file and confirms it, or ends the program.
// The window is shown by the provider the program installs.
#include <functional>
#include <optional>
#include <string>

namespace qn7 {

// The text the window shows above its text box, in Swedish and in English.
inline constexpr const char* kCurtInfoTextSwedish =
    "Registret anger en plats för programmet som inte kan användas. Ange programfilens rätta plats.";
inline constexpr const char* kCurtInfoText =
    "In the registry the following information was found about where the program is located: enter the right "
    "location of the program.";

// The confirmed path of the program file; nothing when no answer can be had (no window in this
// run). "End program" ends the program (ProgramEndRequest).
using CurtProvider = std::function<std::optional<std::string>(const std::string& currentPath)>;

CurtProvider setCurtProvider(CurtProvider provider);
std::optional<std::string> ShowCurt(const std::string& currentPath);

}  // namespace qn7
