#pragma once
// The result window's stored bars serve the refresh and the file commands: connected here at
// start.
namespace qn7 {

void InstallResultBarLinks();

}  // namespace qn7
