#pragma once
// A stand-in regulation-version object for tests of the regulation check that need the version
// side only as data: its class version, a factor of electricity and the markers it keeps. Install
// it with ScopedStubRegulationVersions, which puts the program's own link back afterwards.
#include <memory>
#include <string>

#include "model/regulation/bbr_class.h"
#include "model/regulation/bbr_version_data.h"
#include "model/regulation/pe_faktorer_class.h"

namespace qn7::test {

class StubRegulationVersion : public BBRVersionData {
 public:
  explicit StubRegulationVersion(Integer classVersion) { Version = classVersion; }
  std::unique_ptr<BBRVersionData> Clone() const override { return std::make_unique<StubRegulationVersion>(*this); }
  Integer ZonNr(const std::string&) override { return 4; }
  std::string ZonNamn(Integer n) override { return "Zon " + std::to_string(n); }
  Integer BuildNr() override { return 3; }
  std::string BuildNamn(Integer n) override { return "Typ " + std::to_string(n); }
  // Each class its own factor of electricity: 1 + version / 100 (1.28 for 28).
  Single Primärenergifaktor(const std::string& name, Integer) override {
    return name == "El" ? 1.0f + static_cast<Single>(Version) / 100.0f : 0.0f;
  }
  Single U_medel(Integer, Integer) override { return 0.4f; }
  void Calc() override {}
  void FillForm(FormAccess&) override {}
  void MoveInForm_Actual(FormAccess&, Integer) override {}
  void MoveInForm_Demand(FormAccess&, Integer) override {}
};

// Version objects of the fake class for every version; `version29SetsOwnFactor` makes a new
// version-29 object behave as that class once did, writing 1.8 into the user's factor of
// electricity on creation.
class ScopedStubRegulationVersions {
 public:
  explicit ScopedStubRegulationVersions(bool version29SetsOwnFactor = false) : saved_(regulationVersionLinks()) {
    regulationVersionLinks().Create = version29SetsOwnFactor ? &CreateOverwriting : &Create;
  }
  ~ScopedStubRegulationVersions() { regulationVersionLinks() = saved_; }
  ScopedStubRegulationVersions(const ScopedStubRegulationVersions&) = delete;
  ScopedStubRegulationVersions& operator=(const ScopedStubRegulationVersions&) = delete;

 private:
  static std::unique_ptr<BBRVersionData> Create(Integer v) { return std::make_unique<StubRegulationVersion>(v); }
  static std::unique_ptr<BBRVersionData> CreateOverwriting(Integer v) {
    if (v == 29) PrimaryEnergyFactors().TAL(1) = 1.8f;
    return Create(v);
  }
  RegulationVersionLinks saved_;
};

}  // namespace qn7::test
