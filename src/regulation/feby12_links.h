#pragma once
// What the FEBY12 criteria of the model take from the regulation rules.

namespace qn7 {

// The project climate site's FEBY12 locality and climate zone, from the climate-link list.
void InstallFeby12Links();

}  // namespace qn7
