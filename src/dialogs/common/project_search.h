#pragma once
// The logic of the project search window SökProjekt: the preview of a project file's head (its
// format version, date, description texts and climate) without loading the file, and the typed
// field read the window offers.
#include <optional>
#include <string>

#include "runtime/types.h"
#include "runtime/variant.h"
#include "storage/project_file_head.h"

namespace qn7 {

class Project;

struct ProjectPreview {
  enum class Outcome {
    Shown,           // a project file: the fields below are what the window shows
    NoFile,          // no file of that path: the window says so and changes nothing
    NotProjectFile,  // a file, but not one the project reader reads whole
  };
  Outcome outcome = Outcome::NoFile;
  std::string MainVersion;  // the format version ÷ 100, rounded down
  std::string PartVersion;  // its last two digits
  std::string Datum;        // the file's last change, "yyyy/mm/dd hh:nn:ss" in the system's signs
  ProjectFileHead head;
  // The climate captions the file gives; nothing where the file gives none (a site number
  // outside the old site table, the file name of a file older than 200201).
  std::optional<std::string> ClimateFilename;
  std::optional<std::string> Actklimatort;
};

// Reads the head of the file at `path` on a scratch project that never becomes the open one:
// the open project, its run, the program's settings and every file stay as they were.
ProjectPreview PreviewProjectFile(const std::string& path);

// What the climate load of the project file at `path` is made of (its test-year site and data set,
// its site), read as the preview reads, from the fields before them alone, into `scratch`:
// projects of one key load one climate. Empty for a file whose identity cannot be read so (not a
// project file, a template, a damaged one). Nothing of the program or the files changes.
std::string ClimateKeyOfProjectFile(const std::string& path, Project& scratch);

// The climate site of a file older than 200201, by its stored number; nothing for a number
// outside the table.
std::optional<std::string> OldSiteName(Integer siteNumber);

}  // namespace qn7
