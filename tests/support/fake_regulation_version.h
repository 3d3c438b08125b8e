#pragma once
// A small regulation-version object for tests of the check object, and the scope that makes the
// program's version link create it (restoring the link afterwards).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/convert.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/bbr_version_data.h"

namespace qn7::test {

// Factors by carrier name (upper case); any other name reads `otherFactor`, as carrier 0 does.
// Its automatic rules follow the versions 25..28 (electric heating above 0.01 kW, normal size
// above 50 m², zone `siteZone` when automatic), multipliers 1.0 and 1.875. Calc records what it
// saw and writes a base limit.
class FakeRegulationVersion : public BBRVersionData {
 public:
  explicit FakeRegulationVersion(Integer version) {
    Version = version;
    Namn = "FAKE " + CStr(version);
    MinZon = 1;
    MaxZon = 4;
  }
  std::unique_ptr<BBRVersionData> Clone() const override { return std::make_unique<FakeRegulationVersion>(*this); }

  Integer ZonNr(const std::string&) override { return MaxZon; }
  std::string ZonNamn(Integer n) override { return "zon " + CStr(n); }
  Integer BuildNr() override { return 3; }
  std::string BuildNamn(Integer n) override { return "typ " + CStr(n); }
  Single Primärenergifaktor(const std::string& name, Integer = 0) override {
    if (record) factorNames.push_back(name);
    return Lookup(factors, name);
  }
  Single Viktningsfaktor(const std::string& name) override {
    if (!hasWeights) Unsupported();
    if (record) weightNames.push_back(name);
    return Lookup(weights, name);
  }
  Single U_medel(Integer, Integer) override { return 0.4f; }
  void AutoRules() override {
    ++autoRuns;
    BBR_Class& m = *Mother;
    if (m.ElUppvärmt_Auto == 1) m.ElUppvärmt = m.Effekt_ÄrVärde > 0.01f ? 1 : 0;
    if (m.NormalStorlek_Auto == 1) m.NormalStorlek = Bv().Bv_Totalyta > 50.0f ? 1 : 0;
    if (m.Zon_Auto == 1 && siteZone > 0) m.zon = siteZone;
    m.Kylmultiplikator_Eluppvärmd = 1.0f;
    m.Kylmultiplikator_EjEluppvärmd = 1.875f;
  }
  void Calc() override {
    ++calcRuns;
    seenCode = Mother->Byggnads_Kod;
    seenZone = Mother->zon;
    seenValue = Mother->SpecifikEnergi_ÄrVärde;
    Mother->SpecifikEnergi_Max = limit;
    Mother->Energi_Ok = Mother->SpecifikEnergi_ÄrVärde <= limit;
  }
  void FillForm(FormAccess&) override {}
  void MoveInForm_Actual(FormAccess&, Integer) override {}
  void MoveInForm_Demand(FormAccess&, Integer) override {}

  std::map<std::string, Single> factors{{"EL", 1.6f}};
  std::map<std::string, Single> weights{{"EL", 1.8f}};
  Single otherFactor = 1.0f;
  Single otherWeight = 0.0f;
  bool hasWeights = false;
  Integer siteZone = 0;
  Single limit = 90.0f;
  // Whether the names asked for are kept (off where a test counts allocations).
  bool record = true;

  int autoRuns = 0;
  int calcRuns = 0;
  Integer seenCode = 0;
  Integer seenZone = 0;
  Single seenValue = 0.0f;
  std::vector<std::string> factorNames;
  std::vector<std::string> weightNames;

 private:
  Single Lookup(const std::map<std::string, Single>& table, const std::string& name) const {
    const auto it = table.find(UCase(name));
    if (it != table.end()) return it->second;
    return &table == &weights ? otherWeight : otherFactor;
  }
};

// Makes the version link create fake objects (version-29 classes with weights) and restores the
// link when it ends.
class FakeVersionLink {
 public:
  FakeVersionLink() : saved_(regulationVersionLinks()) {
    regulationVersionLinks().Create = [](Integer version) -> std::unique_ptr<BBRVersionData> {
      auto v = std::make_unique<FakeRegulationVersion>(version);
      v->hasWeights = version >= 29;
      return v;
    };
  }
  ~FakeVersionLink() { regulationVersionLinks() = saved_; }
  FakeVersionLink(const FakeVersionLink&) = delete;
  FakeVersionLink& operator=(const FakeVersionLink&) = delete;

  // The active version object of `check` as the fake.
  static FakeRegulationVersion& Active(BBR_Class& check) {
    return static_cast<FakeRegulationVersion&>(*check.VERSIONSDATA());
  }

 private:
  RegulationVersionLinks saved_;
};

}  // namespace qn7::test
