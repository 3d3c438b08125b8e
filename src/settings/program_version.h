#pragma once
// The running program's version: the edition 2017 as its major number, the minor and revision
// numbers the build was given (QN7_RELEASE_MINOR, QN7_RELEASE_REVISION) and, as its comment, the
// day it was configured ("2026 dec 18"). Minor 0 marks a test release and 999 an internal one.
#include <optional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

inline constexpr Integer kProgramEdition = 2017;

struct ProgramVersionInfo {
  Integer Major = 0;
  Integer Minor = 0;
  Integer Revision = 0;
  std::string Comments;
};

// The build's version, or the override.
ProgramVersionInfo RunningProgramVersion();
// Makes RunningProgramVersion give these numbers (nothing: the build's again).
void SetProgramVersionOverride(const std::optional<ProgramVersionInfo>& version);

// "2020 nov 17": the year, the Swedish month abbreviation and the day without a leading zero.
// Empty for a month outside 1..12.
std::string BuildDateComment(int year, int month, int day);

// The about box's two version lines.
struct AboutVersionLines {
  std::string version;
  std::string date;
};
AboutVersionLines AboutBoxVersionLines(const ProgramVersionInfo& version);

// The start form's version caption and the line under it: the edition and numbers of an ordinary
// release, or the fixed label of a test (minor 0) or internal (minor 999) release with its build
// date. The version check's result line, when there is one, replaces the build line of an
// ordinary release only.
struct StartVersionLines {
  std::string caption;
  std::string released;
};
StartVersionLines StartFormVersionLines(const ProgramVersionInfo& version, const std::string& updateText,
                                        const std::string& createdWord = "Skapad");

// The address when it is an http or https address with a host part, else empty.
std::string WebAddressOrEmpty(const std::string& address);

// The product's web site: the registry value "HomePage" of the program key when it is an http or
// https address, else empty (no address is built in, and nothing else is handed to the desktop).
std::string ProductWebAddress();
// The about box's link caption: "QN7:s hemsida", then the address when there is one.
std::string ProductLinkCaption(const std::string& address);

}  // namespace qn7
