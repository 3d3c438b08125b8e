#include "storage/manual_tariff_record.h"

#include <string>
#include <vector>

#include "model/economy/manual_tariff.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "model/supply/fuel_names_shown.h"
#include "runtime/file_io.h"
#include "storage/project_file_extension.h"

namespace qn7::project_file {
namespace {

Integer UnitCount() {
  const Primärenergi* supply = MyPrimEnergy();
  return supply == nullptr ? Integer{0} : supply->UnitNr;
}

Taxesystem_man_Class& UnitTariff(Integer u) { return MyPrimEnergy()->Unit(u).Price.Taxa_man; }

// The standard tariff, the same in every project: made once rather than at every save.
const Taxesystem_man_Class& StandardTariff() {
  static const Taxesystem_man_Class standard;
  return standard;
}

bool AnyUnitHasOwnFields() {
  const Taxesystem_man_Class& standard = StandardTariff();
  for (Integer u = 1; u <= UnitCount(); ++u)
    if (MyPrimEnergy()->HasUnit(u) && !UnitTariff(u).SameExtensionAs(standard)) return true;
  return false;
}

}  // namespace

ExtensionRecord ManualTariffRecord() {
  return {
      .key = "Taxa_man",
      .needed = AnyUnitHasOwnFields,
      .write =
          [](int fn) {
            const Integer n = UnitCount();
            Put(fn, n);
            const Taxesystem_man_Class& standard = StandardTariff();
            for (Integer u = 1; u <= n; ++u)
              (MyPrimEnergy()->HasUnit(u) ? UnitTariff(u) : standard).StoreExtension(fn);
          },
      .read =
          [](int fn, Long length) {
            if (length < 2) return false;
            Integer n = 0;
            Get(fn, n);
            if (n < 0 || n > 25) return false;
            // Every entry is read before any unit changes, so a damaged one changes nothing.
            std::vector<Taxesystem_man_Class> read(static_cast<std::size_t>(n));
            for (Taxesystem_man_Class& t : read)
              if (!t.LoadExtension(fn)) return false;
            for (Integer u = 1; u <= n && u <= UnitCount(); ++u) {
              if (!MyPrimEnergy()->HasUnit(u)) continue;
              // A value no list or box of the window holds would fail every pricing: it is
              // brought into range and said, and the project opens.
              Taxesystem_man_Class& t = read[static_cast<std::size_t>(u - 1)];
              for (const std::string& line : t.TakeListsAndRanges())
                NoteBroughtIntoRange(ShownUnitName(MyPrimEnergy()->Unit(u)) + " (" + std::to_string(u) + "), " + line);
              UnitTariff(u).CopyExtensionOf(t);
            }
            return true;
          },
      .absent =
          [] {
            const Taxesystem_man_Class& standard = StandardTariff();
            for (Integer u = 1; u <= UnitCount(); ++u)
              if (MyPrimEnergy()->HasUnit(u)) UnitTariff(u).CopyExtensionOf(standard);
          },
  };
}

}  // namespace qn7::project_file
