#pragma once
// Opening and saving project files need the activation of this floor, and the backups of the
// settings floor need the opener and the writer's target: connected here at start.
namespace qn7 {

void InstallProjectFileLinks();

}  // namespace qn7
