// A side case leaves out of its copy the tables every run writes before it reads them: in fresh
// storage they start unset, in an earlier case's storage they keep what that case left. Cases
// whose left-out tables hold garbage dump as the open project's run, for each type building as it
// is, made two-zone and with each ventilation system choice.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/side_run.h"
#include "calc/run_driver.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_state.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "support/run_dump_writer.h"
#include "support/started_program.h"
#include "support/two_zone_project.h"

namespace qn7 {
namespace {

constexpr unsigned char kGarbage = 0x5A;

void RunTheOpenProject() { D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0); }

// The dump of the last run of `sideCase` (null: of the open project), its boxes first.
std::string DumpOfRun(const SideCase* sideCase) {
  std::vector<std::string> prompts;
  if (sideCase != nullptr)
    for (const auto& box : sideCase->Messages()) prompts.push_back(box.prompt);
  if (sideCase != nullptr) {
    const ContextScope scope(sideCase->Context());
    return test::RunDump([&] { return prompts; });
  }
  return test::RunDump([&] { return prompts; });
}

// Every table a case leaves out, filled with garbage.
void SpoilLeftOutParts(SideCase& sideCase) {
  const ContextScope scope(sideCase.Context());
  const auto spoil = [](void* from, std::size_t bytes) { std::memset(from, kGarbage, bytes); };
  climateTables().RunWrittenParts(spoil);
  balanceTables().RunWrittenParts(spoil);
}

struct Setting {
  const char* building;
  bool twoZones;
  int system;  // the ventilation system of both user days; 0 as the file has it
};

std::vector<Setting> Settings() {
  std::vector<Setting> settings;
  for (const char* building : {"Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"}) {
    settings.push_back({building, false, 0});
    settings.push_back({building, true, 0});
    for (int system = 1; system <= 5; ++system) settings.push_back({building, false, system});
  }
  return settings;
}

void SetSystem(int system) {
  for (int u = 1; u <= 2; ++u) Bv().Bv_Systemval.at(u) = static_cast<Integer>(system);
}

// A fresh case and one in the storage of an earlier case of another variant (walls twice as
// conductive, another ventilation system), both with garbage in what they leave out, dump as the
// open project's run. The open project runs once first, as after an edit: its first run after a
// change of the system choice settles what a run leaves for the next.
TEST(SideCaseLeftOutParts, CasesWhoseLeftOutTablesHoldGarbageDumpAsTheOpenRun) {
  bool checkedTheProof = false;
  for (const Setting& s : Settings()) {
    SCOPED_TRACE(std::string(s.building) + (s.twoZones ? " two zones" : "") + " system " + std::to_string(s.system));
    test::StartedProgram program(s.building);
    ASSERT_TRUE(program.loaded());
    if (s.twoZones) test::SwitchToTwoZones();
    if (s.system != 0) SetSystem(s.system);
    ScriptedMessageBoxes shown;
    RunTheOpenProject();
    const SideCaseSource source;
    SideCase fresh(source);
    auto variant = std::make_unique<SideCase>(source);
    {
      const ContextScope scope(variant->Context());
      for (int f = 0; f <= 3; ++f) Bv().Bv_Wall(f, 2) *= 2.0f;
      SetSystem(s.system == 5 ? 1 : s.system + 1);
    }
    RunSideCase(*variant);
    ASSERT_FALSE(variant->Failure());
    const BalanceTables* variantBalance = variant->run().balance.made();
    const ClimateTables* variantClimate = variant->run().climate.made();
    SideCase again(source, std::move(variant));
    ASSERT_EQ(again.run().balance.made(), variantBalance);
    ASSERT_EQ(again.run().climate.made(), variantClimate);
    {
      const ContextScope scope(again.Context());
      ASSERT_TRUE(climateTables().RunFormsMonthShares());
    }
    SpoilLeftOutParts(fresh);
    SpoilLeftOutParts(again);
    // The proof's own check: a table a run reads before it writes it, left as garbage, shows.
    std::unique_ptr<SideCase> spoiledTooMuch;
    if (!checkedTheProof) {
      spoiledTooMuch = std::make_unique<SideCase>(source);
      SpoilLeftOutParts(*spoiledTooMuch);
      const ContextScope scope(spoiledTooMuch->Context());
      std::memset(static_cast<void*>(&balanceTables().Lv_PowerSetPeak), kGarbage, sizeof balanceTables().Lv_PowerSetPeak);
    }

    RunTheOpenProject();
    const std::string open = DumpOfRun(nullptr);
    for (SideCase* c : {&fresh, &again}) {
      RunSideCase(*c);
      EXPECT_FALSE(c->Failure());
      const std::string side = DumpOfRun(c);
      EXPECT_TRUE(side == open) << (c == &fresh ? "fresh " : "earlier storage ")
                                << test::FirstDumpDifference(open, side);
    }
    if (spoiledTooMuch != nullptr) {
      RunSideCase(*spoiledTooMuch);
      EXPECT_FALSE(DumpOfRun(spoiledTooMuch.get()) == open);
      checkedTheProof = true;
    }
  }
}

// Byte i of the tables is true where a case leaves it out.
template <class Tables>
std::vector<bool> LeftOutBytes(Tables& tables) {
  std::vector<bool> leftOut(sizeof(Tables), false);
  const auto* base = reinterpret_cast<const unsigned char*>(&tables);
  tables.RunWrittenParts([&](void* from, std::size_t bytes) {
    const std::size_t at = static_cast<std::size_t>(static_cast<const unsigned char*>(from) - base);
    for (std::size_t i = at; i < at + bytes; ++i) leftOut[i] = true;
  });
  return leftOut;
}

template <class Tables>
struct RawStorage {
  void operator()(void* p) const { ::operator delete(p, std::align_val_t{alignof(Tables)}); }
};

// A case's tables made in storage that held other figures, and taken into an earlier case's:
// what a run reads is the source's, byte for byte; what it writes first keeps what the earlier
// case's storage held, and in fresh storage is left as it was (at least `unset` bytes) or 0.
template <class Tables>
void CheckCaseTables(const std::function<void(Tables&)>& prepare, std::size_t unset) {
  auto from = std::make_unique<Tables>();
  auto* fromBytes = reinterpret_cast<unsigned char*>(from.get());
  for (std::size_t i = 0; i < sizeof(Tables); ++i) fromBytes[i] = static_cast<unsigned char>(i % 251 + 1);
  prepare(*from);
  const std::vector<bool> leftOut = LeftOutBytes(*from);

  std::unique_ptr<void, RawStorage<Tables>> storage(::operator new(sizeof(Tables), std::align_val_t{alignof(Tables)}));
  std::memset(storage.get(), kGarbage, sizeof(Tables));
  Tables* made = new (storage.get()) Tables(*from, UnfilledTable{});
  auto earlier = std::make_unique<Tables>();
  std::memset(static_cast<void*>(earlier.get()), kGarbage, sizeof(Tables));
  earlier->TakeRunReadPartsOf(*from);
  // The padding, which no copy need carry, is what a plain copy leaves as the storage held it.
  std::unique_ptr<void, RawStorage<Tables>> plainStorage(
      ::operator new(sizeof(Tables), std::align_val_t{alignof(Tables)}));
  std::memset(plainStorage.get(), kGarbage, sizeof(Tables));
  const Tables* plain = new (plainStorage.get()) Tables(*from);
  const auto* plainBytes = reinterpret_cast<const unsigned char*>(plain);
  for (const Tables* t : {static_cast<const Tables*>(made), static_cast<const Tables*>(earlier.get())}) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(t);
    std::size_t wrong = 0;
    std::size_t leftUnset = 0;
    for (std::size_t i = 0; i < sizeof(Tables); ++i) {
      if (plainBytes[i] != fromBytes[i]) continue;
      if (!leftOut[i]) {
        if (bytes[i] != fromBytes[i]) ++wrong;
      } else if (bytes[i] == kGarbage) {
        ++leftUnset;
      } else if (t != made || bytes[i] != 0) {
        ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0u) << (t == made ? "made in storage" : "taken into an earlier case's");
    EXPECT_GE(leftUnset, unset) << (t == made ? "made in storage" : "taken into an earlier case's");
  }
  made->~Tables();
}

// The balance tables leave out most of their 140 kB: the class balance's rows 1..25 (its row 0
// taken), the loss factors and the class powers of the user days (0 in fresh storage).
TEST(SideCaseLeftOutParts, ACasesBalanceTablesTakeWhatARunReadsAndLeaveTheRest) {
  CheckCaseTables<BalanceTables>([](BalanceTables&) {}, sizeof(ClassBalanceTable) * 9 / 10);
}

// The climate tables leave out the month shares where the climate has month statistics, and
// take them where it has none.
TEST(SideCaseLeftOutParts, ACasesClimateTablesLeaveTheMonthSharesOnlyWhereTheRunFormsThem) {
  CheckCaseTables<ClimateTables>([](ClimateTables& t) { t.Kv_HasTempStatistics = 1; }, sizeof(MonthShareTable));
  CheckCaseTables<ClimateTables>([](ClimateTables& t) { t.Kv_HasTempStatistics = 0; }, 0);
}

}  // namespace
}  // namespace qn7
