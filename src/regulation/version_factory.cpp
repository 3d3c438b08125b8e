// The program's regulation versions: the check creates the object of a version through this link.
#include "regulation/version_factory.h"

#include "model/regulation/bbr_class.h"
#include "regulation/versions/bbr16.h"
#include "regulation/versions/bbr19.h"
#include "regulation/versions/bbr22.h"
#include "regulation/versions/bbr25_28.h"
#include "regulation/versions/bbr29.h"

namespace qn7 {

std::unique_ptr<BBRVersionData> CreateRegulationVersion(Integer version) {
  if (version < 19) return MakeBBR16();
  if (version < 22) return MakeBBR19();
  if (version < 25) return MakeBBR22();
  if (version < 29) return MakeBBR25_28(version);
  return MakeBBR29(version);
}

void InstallRegulationVersions() { regulationVersionLinks().Create = &CreateRegulationVersion; }

}  // namespace qn7
