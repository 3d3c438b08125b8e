#pragma once
// The manual district-heating tariffs' fields beyond their binary record (name, resolutions,
// extra energy costs, supply temperatures), one entry per production unit's price in unit order,
// kept in the project file's extension section.
#include "storage/project_file_extension.h"

namespace qn7::project_file {

ExtensionRecord ManualTariffRecord();

}  // namespace qn7::project_file
