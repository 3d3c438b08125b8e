#include "storage/new_project.h"

#include "model/climate/climate_loader.h"
#include "model/project_input.h"

namespace qn7 {

void NewProject(FormAccess*& /*Window*/, Integer /*TemplateType*/) {
  projectInput().Kv_ProjectSiteNr = kNewProjectSiteNr;
  LoadClimateFile(projectInput().Kv_ProjectSiteNr);
}

}  // namespace qn7
