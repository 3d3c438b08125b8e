/*
 * Files one saved copy size through a table of nine lines, so that writing and reading share the
 * same names, types and order.
 */
#include "settings/copy_size_class.h"

#include "runtime/runtime_error.h"
#include "settings/named_value_lines.h"

namespace qn7 {

Integer CopySizeClass::Fileing(int fileNumber, Integer direction, const std::string& PreText) {
  struct Line {
    const char* name;
    ValueRef field;
    const char* type;
  };
  const Line lines[] = {
      {"Name", Name, "String"},         {"Fontsize", Fontsize, "Long"},     {"FontName", FontName, "Long"},
      {"FontBold", FontBold, "Long"},   {"FontItalic", FontItalic, "Long"}, {"Height", Height, "Long"},
      {"Width", Width, "Long"},         {"Legend", Legend, "Long"},         {"BW", BW, "Long"},
  };
  Integer status = 1;
  try {
    for (const Line& line : lines) {
      status = FileNamedValue(fileNumber, line.field, direction, line.type, PreText + line.name);
      if (status != 1) break;
    }
  } catch (const RuntimeError&) {
    // Turns a raised RuntimeError into the answer 0; any other exception passes on to the caller.
    // Lines filed before it are not undone.
    return 0;
  }
  return status;
}

PartPtr<CopySizeClass> MakeCopySize() { return MakePart<CopySizeClass>(); }

}  // namespace qn7
