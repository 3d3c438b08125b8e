#pragma once
// Template files: a building's architecture document with the project's input values of its
// first user day, for starting other projects from it. The layout:
//   the byte string "QN7 Arch Version 1", the architecture block (version 201800), then a body
//   that repeats the project file's fields 1 to 313 with a few left out or changed (the user-day
//   values are those of the first day; the whole flow-unit array in place of field 100; only
//   the first solar-shading pass; no description texts; the hot-water record up to its day share).
// The writer is SaveTemplateFile (storage/project_save.h). A template loads into the first user
// day of the start's project (storage/project_copy.h), whichever day was current, and that
// project then replaces the open one.
#include <array>
#include <string>

#include "runtime/types.h"
#include "model/loads/shema_grupp.h"
#include "settings/settings_part.h"

namespace qn7 {

// The template's values that belong to the program rather than to the project (the schedules
// and the diagram options live in the settings object), and the path the template was saved
// under. The body reader fills them; the loader puts them in place only when the whole template
// was read.
struct TemplateProgramValues {
  // The schedule group to read into: a copy of the program's group.
  PartPtr<ShemaGrupp> schedules;
  std::array<Integer, 6> partdesk{};
  std::string loadedFilePath;
};

// Reads a template body from the open binary file, positioned after the version field, into the
// current project (user-day values into the first user day) and `program`. Status 0 read through with an
// end marker equal to the version; 1 a read failure (a file cut short, a count beyond its table);
// 2 the end marker differs from the version also when the body is read again from the file's
// fifth byte. Wrong section markers and schedule separators only give their message or beep.
// A value that is no number raises NotFiniteRead.
Integer ReadTemplateBody(int fileNumber, Single version, TemplateProgramValues& program);

// Loads the template at Ps_AktuelProjectFile in place of the open project, its user day into the
// first, which is then the current one: true when it was read. A
// missing file, a path the system refuses or a template that cannot be read is reported and
// changes nothing (Pl_LoadAborted -1). Its climate is its site's: the test year its climate's
// name names, else the site's own file.
bool LoadTemplateFile();

}  // namespace qn7
