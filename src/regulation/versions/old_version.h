#pragma once
// What the regulation versions 15 to 24 share: zone and building-type lists, the seven limit
// functions f(building code, zone) with their no-value markers, and the check sequence that
// writes limits, additions and verdicts into the owning check.
#include <span>
#include <string>
#include <string_view>

#include "runtime/types.h"
#include "model/regulation/bbr_version_data.h"

namespace qn7 {

class OldBBRVersion : public BBRVersionData {
 public:
  // The limits of building code `code` in climate zone `zone`. A case the version's tables do
  // not hold gives the marker -(10 code + offset + zone) in 16-bit arithmetic (error 6 when it
  // does not fit); 9999 means that the version sets no such requirement.
  virtual Single MaxSpecifikaEnergianvändning(Integer code, Integer zone) const = 0;  // kWh/m² year
  virtual Single MaxInstalleradEffekt(Integer code, Integer zone) const = 0;          // kW
  virtual Single TilläggFörStorArea(Integer code, Integer zone) const = 0;            // kW/m² above 130 m²
  // kW per m² and per l/s,m² above 0.35 l/s,m² at the design outdoor temperature.
  virtual Single TilläggFörHögtLuftflöde_DVUT(Integer code, Integer zone) const = 0;
  // kWh/m² per l/s,m² of mean flow above 0.35 l/s,m².
  virtual Single TilläggFörHögtLuftflöde(Integer code, Integer zone) const = 0;
  virtual Single Luftläckage(Integer code, Integer zone) const = 0;  // l/s,m²

  Integer ZonNr(const std::string& name) override;
  std::string ZonNamn(Integer n) override;
  Integer BuildNr() override;
  std::string BuildNamn(Integer n) override;
  // These versions weigh every carrier alike.
  Single Primärenergifaktor(const std::string& name, Integer own = 0) override;

  // Limits, additions and verdicts from the owner's actual values, then the automatic choices.
  void Calc() override;
  // The automatic electric-heating, size and zone choices and the cooling multipliers. They take
  // effect in the building code and zone of the next check.
  void AutoRules() override;

 protected:
  OldBBRVersion(std::span<const std::string_view> zones, std::span<const std::string_view> types)
      : zones_(zones), types_(types) {}

  // The owner; error 91 while none is set.
  BBR_Class& Owner() const;

  // Whether the building counts as electrically heated: per m² of heated floor area here.
  virtual void DecideElectricHeating(BBR_Class& owner) const;
  // These versions take no zone from the site; the switch is turned off.
  virtual void DecideZone(BBR_Class& owner) const;

 private:
  std::span<const std::string_view> zones_;
  std::span<const std::string_view> types_;
};

namespace old_bbr {

// -(10 code + offset + zone) in 16-bit Integer arithmetic; error 6 when a step does not fit.
Single NoValue(Integer code, Integer offset, Integer zone);

// The digits of a building code: type (hundreds), size flag (tens), electric flag (units).
// False for a negative code or a size or electric digit other than 0 or 1.
struct CodeDigits {
  Integer type = 0;
  Integer size = 0;
  Integer electric = 0;
};
bool SplitCode(Integer code, CodeDigits& digits);

// Area above 130 m²; flow above 0.35 l/s,m², at most 0.65.
Single ÖverArea(Single area);
Single ÖverLuftflöde(Single flow);

}  // namespace old_bbr

// Versions 16 and 19: one row of limits per building case with a figure per zone I..III; a case
// their tables do not hold answers each function's marker (offsets 100 to 600), and neither has an
// air-leakage limit.
class ZoneTableVersion : public OldBBRVersion {
 public:
  struct Row {
    Single energy[3];  // kWh/m² year
    Single u;          // W/m² K, every zone
    Single power[3];   // kW
    Single area[3];    // kW/m² above 130 m²
    Single dvut[3];    // kW per m² and l/s,m²
    Single flow[3];    // kWh/m² per l/s,m²
  };
  using OldBBRVersion::OldBBRVersion;

  Single MaxSpecifikaEnergianvändning(Integer code, Integer zone) const override;
  Single U_medel(Integer code, Integer zone) override;
  Single MaxInstalleradEffekt(Integer code, Integer zone) const override;
  Single TilläggFörStorArea(Integer code, Integer zone) const override;
  Single TilläggFörHögtLuftflöde_DVUT(Integer code, Integer zone) const override;
  Single TilläggFörHögtLuftflöde(Integer code, Integer zone) const override;
  // -9999 for every case.
  Single Luftläckage(Integer code, Integer zone) const override;

 protected:
  // The row of a case, or nullptr when the version's tables do not hold it.
  virtual const Row* Find(Integer code, Integer zone) const = 0;
};

}  // namespace qn7
