#pragma once
// A small regulation-version object for tests of the windows that read a check: its factors and
// limits are whatever the test sets, and its Calc writes the limits and the chosen actual values
// into the owner. Installed as the version link for the duration of a scope, which puts the
// earlier link back.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "model/regulation/bbr_class.h"
#include "model/regulation/bbr_version_data.h"

namespace qn7::test {

class SheetRegulationVersion : public BBRVersionData {
 public:
  std::map<std::string, Single> factors{{"El", 1.6f}};
  // Weighting factors per carrier; absent: the version has none (error 438, as 25..28).
  std::optional<std::map<Integer, Single>> weights;
  // What Calc writes into the owner.
  Single energyLimit = 90.0f;
  Single powerLimit = 4.5f;
  Single meanULimit = 0.4f;
  std::optional<Single> primaryEnergyNumber;
  std::optional<Single> installedPower;
  std::optional<Single> meanU;
  int calcs = 0;

  std::unique_ptr<BBRVersionData> Clone() const override { return std::make_unique<SheetRegulationVersion>(*this); }
  Integer ZonNr(const std::string&) override { return 4; }
  std::string ZonNamn(Integer n) override { return "Zon " + std::to_string(n); }
  Integer BuildNr() override { return 3; }
  std::string BuildNamn(Integer n) override {
    static const char* const kNames[] = {"", "Småhus", "Flerbostadshus", "Lokal"};
    return n >= 1 && n <= 3 ? kNames[n] : "?";
  }
  Single Primärenergifaktor(const std::string& name, Integer) override {
    const auto it = factors.find(name);
    return it != factors.end() ? it->second : 0.0f;
  }
  Single ViktningsfaktorNr(Integer n, bool own) override {
    if (!weights) return BBRVersionData::ViktningsfaktorNr(n, own);
    const auto it = weights->find(n);
    return it != weights->end() ? it->second : 0.0f;
  }
  // Weighting factors per carrier name, as the versions from 29 on have; absent: none (error 438).
  std::optional<std::map<std::string, Single>> namedWeights;
  Single Viktningsfaktor(const std::string& name) override {
    if (!namedWeights) return BBRVersionData::Viktningsfaktor(name);
    const auto it = namedWeights->find(name);
    return it != namedWeights->end() ? it->second : 999.0f;
  }
  Single U_medel(Integer, Integer) override { return meanULimit; }
  void Calc() override {
    ++calcs;
    if (Mother == nullptr) return;
    Mother->SpecifikEnergi_Max = energyLimit;
    Mother->Effekt_MaxInstallerad = powerLimit;
    Mother->UM_Max = meanULimit;
    if (primaryEnergyNumber) Mother->Byggnadens_primärenergital = *primaryEnergyNumber;
    if (installedPower) Mother->Effekt_ÄrVärde = *installedPower;
    if (meanU) Mother->UM_Ärvärde = *meanU;
  }
  void FillForm(FormAccess&) override {}
  void MoveInForm_Actual(FormAccess&, Integer) override {}
  void MoveInForm_Demand(FormAccess&, Integer) override {}
};

// Every version the check asks for is a copy of `prototype`; the earlier link comes back at the
// end of the scope.
class ScopedSheetRegulationVersions {
 public:
  explicit ScopedSheetRegulationVersions(const SheetRegulationVersion& prototype) : saved_(regulationVersionLinks()) {
    Prototype() = prototype;
    regulationVersionLinks().Create = [](Integer version) -> std::unique_ptr<BBRVersionData> {
      auto object = std::make_unique<SheetRegulationVersion>(Prototype());
      object->Version = version;
      return object;
    };
  }
  ~ScopedSheetRegulationVersions() { regulationVersionLinks() = saved_; }
  ScopedSheetRegulationVersions(const ScopedSheetRegulationVersions&) = delete;
  ScopedSheetRegulationVersions& operator=(const ScopedSheetRegulationVersions&) = delete;

 private:
  static SheetRegulationVersion& Prototype() {
    static SheetRegulationVersion prototype;
    return prototype;
  }
  RegulationVersionLinks saved_;
};

}  // namespace qn7::test
