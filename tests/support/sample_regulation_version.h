#pragma once
// Regulation-version objects with tables that tell the carriers apart, installed as the link
// through which a check creates its version objects. From version 25 on the standard
// primary-energy factor of carrier n is 1 + n/4 (in 25..28: EL 1.6, every other carrier 1.0),
// from 29 on the weighting factor n/2; before 25 a version has neither (error 438). Both are
// asked for the version's own table only.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/regulation/bbr_class.h"
#include "model/regulation/bbr_version_data.h"

namespace qn7::test {

class SampleRegulationVersion : public BBRVersionData {
 public:
  explicit SampleRegulationVersion(Integer v) { Version = v; }
  std::unique_ptr<BBRVersionData> Clone() const override { return std::make_unique<SampleRegulationVersion>(*this); }
  Integer ZonNr(const std::string&) override { return 1; }
  std::string ZonNamn(Integer) override { return {}; }
  Integer BuildNr() override { return 3; }
  std::string BuildNamn(Integer) override { return {}; }
  Single Primärenergifaktor(const std::string&, Integer) override { return 1.0f; }
  Single PrimärenergifaktorNr(Integer n, Integer own) override {
    if (Version < 25) return Unsupported();
    EXPECT_NE(own, 0);
    if (n < 1 || n > 22) return 0.0f;
    if (Version <= 28) return n == 1 ? 1.6f : 1.0f;
    return 1.0f + n / 4.0f;
  }
  Single ViktningsfaktorNr(Integer n, bool own) override {
    if (Version < 29) return Unsupported();
    EXPECT_TRUE(own);
    return n < 1 || n > 22 ? 0.0f : n / 2.0f;
  }
  Single U_medel(Integer, Integer) override { return 0.4f; }
  void Calc() override {}
  void FillForm(FormAccess&) override {}
  void MoveInForm_Actual(FormAccess&, Integer) override {}
  void MoveInForm_Demand(FormAccess&, Integer) override {}
};

// Links fake version objects in for its lifetime and records the class versions created.
class ScopedSampleRegulationVersions {
 public:
  ScopedSampleRegulationVersions() : saved_(regulationVersionLinks().Create) {
    Created().clear();
    regulationVersionLinks().Create = Make;
  }
  ~ScopedSampleRegulationVersions() { regulationVersionLinks().Create = saved_; }
  ScopedSampleRegulationVersions(const ScopedSampleRegulationVersions&) = delete;
  ScopedSampleRegulationVersions& operator=(const ScopedSampleRegulationVersions&) = delete;

  static std::vector<Integer>& Created() {
    static std::vector<Integer> created;
    return created;
  }

 private:
  static std::unique_ptr<BBRVersionData> Make(Integer classVersion) {
    Created().push_back(classVersion);
    return std::make_unique<SampleRegulationVersion>(classVersion);
  }
  std::unique_ptr<BBRVersionData> (*saved_)(Integer);
};

}  // namespace qn7::test
