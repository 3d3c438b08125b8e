#pragma once
// The link through which a regulation check creates its version objects.
#include <memory>

#include "runtime/types.h"

namespace qn7 {

class BBRVersionData;

// A new object of the class that serves `version`.
std::unique_ptr<BBRVersionData> CreateRegulationVersion(Integer version);
void InstallRegulationVersions();

}  // namespace qn7
