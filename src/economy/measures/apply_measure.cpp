// Carrying one measure of an analysis out on the current project: the envelope, ventilation,
// heating, load, indoor-climate, hot-water, solar-protection, loss, leakage and door rules.
//
// A measure is applied all or nothing. What a measure can change is copied before it starts; a
// measure that fails (a missing file, a text that is no number, a place without a unit, an
// arithmetic fault, an unknown type the user stops at) puts that copy back, so the case is as
// it was, and says why in ÅtgärdOK/ÅtgärdFelText.
//
// A measure covering a share a of a part mixes the rule's value with the old one:
// new = a x rule + (1 - a) x old.
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/path_helpers.h"
#include "common/value_functions.h"
#include "economy/measure/measure_details.h"
#include "economy/measures/cost_groups.h"
#include "economy/measures/measure_apply.h"
#include "model/hvac/climate_control_transfers.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/qvv_class.h"
#include "model/project.h"
#include "model/project_input.h"
#include "model/supply/heat_supply.h"
#include "model/supply/heat_supply_file.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/heat_system_file.h"
#include "storage/project_file_fields.h"
#include "storage/vent_system_file.h"

namespace qn7 {

namespace {

// A measure that cannot be applied, with the reason the result tables show.
struct NotApplied {
  std::string text;
};

// The reader of the roof, loss, facade and window parameters: comma or point, 0 for no number.
double NumValueD(const std::string& text) { return CDbl(NumValue(std::string_view(text))); }

// The price records inside the heat-supply records follow the program's file version: the
// version the files are written with while they are read, the one before afterwards.
class FileVersionDuringRead {
 public:
  FileVersionDuringRead() : saved_(popt().FileVersion) { popt().FileVersion = kHeatSystemFileVersion; }
  ~FileVersionDuringRead() { popt().FileVersion = saved_; }
  FileVersionDuringRead(const FileVersionDuringRead&) = delete;
  FileVersionDuringRead& operator=(const FileVersionDuringRead&) = delete;

 private:
  Long saved_;
};

// The file's extension, compared without regard to case as the file names of the system were.
bool HasExtension(const std::string& path, const char* extension) {
  return LCase(std::filesystem::path(path).extension().string()) == extension;
}

// A unit file of the supply dialog (".huu", stamped with its version), a heat-plant file of the
// supply window and the shipped plants (".qn7heatp") or a heating-system part file (".qhp", the
// bare unit record).
std::shared_ptr<PrimärEnergiUnits> ReadUnitFile(const std::string& path) {
  auto unit = std::make_shared<PrimärEnergiUnits>();
  if (HasExtension(path, ".qn7heatp")) {
    if (!unit->LoadHeatPlant(path)) throw NotApplied{"Kan inte läsa filen '" + path + "'"};
    return unit;
  }
  if (HasExtension(path, ".huu")) {
    if (!LoadUnitFile(path, *unit)) throw NotApplied{"Kan inte läsa filen '" + path + "'"};
    return unit;
  }
  const FileVersionDuringRead version201705;
  if (!ReadHeatSystemPartFile(path, *unit)) throw NotApplied{"Kan inte läsa filen '" + path + "'"};
  return unit;
}

// The units read ahead while a MeasureFilesReadAhead lives. Set and cleared on the calling thread
// before the workers start and after they end; the workers only read it.
using UnitsReadAhead = std::map<std::string, std::shared_ptr<const PrimärEnergiUnits>>;
const UnitsReadAhead* unitsReadAhead = nullptr;

const PrimärEnergiUnits* UnitReadAhead(const std::string& path) {
  if (unitsReadAhead == nullptr) return nullptr;
  const auto found = unitsReadAhead->find(path);
  return found != unitsReadAhead->end() ? found->second.get() : nullptr;
}

// A heating-system measure that adds or puts in a unit of a unit file.
bool AddsAUnitFile(const TotalAnalysÅtgärdClass& measure) {
  return measure.typ == 8 && (measure.UnderTyp == 2 || measure.UnderTyp == 4);
}

// A heating-system measure that puts a unit in, replaces one or takes one out: it changes nothing
// of the supply but its count of units and the list of them (Add_SpecItem, Replace_SpecItem,
// Remove_SpecItem), and is never asked about as a subtype not implemented, which could turn it
// into one that reads a whole system.
bool ChangesTheUnitListAlone(const TotalAnalysÅtgärdClass& measure) {
  return measure.typ == 8 && measure.UnderTyp >= 2 && measure.UnderTyp <= 4;
}

// The supply's list of units as it was, to put back when the measure fails half-way.
class UnitListBefore {
 public:
  explicit UnitListBefore(const Primärenergi& supply) : count_(supply.UnitNr), units_(supply.Units) {}
  void PutBack(Primärenergi& supply) const {
    supply.UnitNr = count_;
    supply.Units = units_;
  }

 private:
  Integer count_;
  decltype(Primärenergi::Units) units_;
};

enum class Outcome { Done, NotImplemented };

}  // namespace

// What applying a measure writes of its analysis besides the measure and the project: straight
// into the analysis on the calling thread; into the case's own record on a worker.
class AnalysisSide {
 public:
  // Measure i's input error of kind k (0..5), its message shown once per measure and kind; with
  // ExitIfError_Auto = 1 the first showing also stops the analysis.
  virtual void InputError(Integer i, int kind, const std::string& message) = 0;
  virtual Integer ExitIfError() const = 0;
  // The analysis stopped at its next safe point (AnalysisAbort = -1).
  virtual void Stop() = 0;

 protected:
  ~AnalysisSide() = default;
};

namespace {

class DirectSide final : public AnalysisSide {
 public:
  explicit DirectSide(TotalAnalysClass& analys) : a_(analys) {}
  void InputError(Integer i, int kind, const std::string& message) override {
    if (a_.FelVisad(i, kind) == 1) return;
    MsgBox(message, vbOKOnly, "FEL I INDATA");
    a_.FelVisad(i, kind) = 1;
    if (a_.ExitIfError_Auto == 1) a_.AnalysisAbort = -1;
  }
  Integer ExitIfError() const override { return a_.ExitIfError_Auto; }
  void Stop() override { a_.AnalysisAbort = -1; }

 private:
  TotalAnalysClass& a_;
};

class Applier {
 public:
  Applier(AnalysisSide& side, Integer i, TotalAnalysÅtgärdClass& m) : side_(side), i_(i), m_(m) {}

  // A measure whose price has a kind outside the tables cannot be weighed against the others.
  void CheckCostKinds() {
    const auto& texts = popt().Language();
    if (!IsInvestmentKind(m_.KostnadSort)) {
      InputError(4, ": " + texts.Strings(kMissingCostKindText) + " " + std::to_string(m_.KostnadSort));
    }
    if (!IsRunningCostKind(m_.DriftKostnadSort)) {
      InputError(5, ": " + texts.Strings(kMissingRunningCostKindText) + " " + std::to_string(m_.DriftKostnadSort));
    }
  }

  Outcome Dispatch() {
    switch (m_.typ) {
      case 1: case 13: return Outcome::Done;
      case 2: return Facade();
      case 3: return Windows();
      case 4: return Envelope(Bv().Bv_Roof[2], true);
      case 5: return Envelope(Bv().Bv_Base[2], false);
      case 6: return ClimateControl();
      case 7: return Loads(1);
      case 15: return Loads(2);
      case 9: return Loads(3);
      case 8: return HeatingSystem();
      case 10: return IndoorClimate();
      case 11: return HotWater();
      case 12: return SolarProtection();
      case 14: return Losses();
      case 16: return Leakage();
      case 17: return Doors();
      default: return Outcome::NotImplemented;
    }
  }

 private:
  AnalysisSide& side_;
  Integer i_;
  TotalAnalysÅtgärdClass& m_;

  double V(Integer k) { return NumValueH(m_.Data(k)); }
  std::string Nr() const { return std::to_string(i_); }

  // An input error of kind k: shown once per measure and kind; it always fails the measure.
  [[noreturn]] void InputError(int kind, const std::string& text) {
    const std::string message = "Åtgärd nr " + Nr() + text;
    side_.InputError(i_, kind, message);
    throw NotApplied{message};
  }

  // Roof (type 4) and ground slab with basement walls (type 5).
  Outcome Envelope(Single& U, bool roof) {
    const double share = m_.Andel;
    const Integer sub = m_.UnderTyp;
    if (sub < 1 || sub > 5) return Outcome::NotImplemented;
    double X = 0.0;
    if (roof) {
      X = CSng(NumValueD(m_.Data(1)));
    } else {
      X = (sub == 3 || sub == 5) ? NumValueH(m_.Data(1)) : WholeNumberText(m_.Data(1));
    }
    const double u = U;
    switch (sub) {
      case 1: U = CSng(u * (X * share + (1.0 - share))); break;
      case 2: {
        if (roof && X <= 0.0) break;
        const double layer = 1.0 / (static_cast<double>(SingleQuotient(1.0, u)) + SingleQuotient(1.0, X));
        U = CSng(share * layer + (1.0 - share) * u);
        break;
      }
      case 3: {
        const double x = std::fabs(X) <= 1e-10 ? 1e-10 : X;
        U = CSng((1.0 - share) * u + share * x);
        break;
      }
      case 4: U = CSng((1.0 - X / 100.0) * u * share + (1.0 - share) * u); break;
      case 5: {
        // X mm of mineral wool with a conductivity of 0.037 W/(m K): R = X / 1000 / 0.037.
        const double R = X / 1000.0 / 0.037;
        if (std::fabs(R) <= 0.001) break;
        U = CSng(share / (static_cast<double>(SingleQuotient(1.0, u)) + R) + (1.0 - share) * u);
        break;
      }
    }
    return Outcome::Done;
  }

  // Facade and window measures are the measure's own details' to carry out.
  Outcome Facade() {
    if (!BuildingDetail(m_).FasadeType.Implement_Measure()) Unimplemented();
    return Outcome::Done;
  }
  Outcome Windows() {
    if (!BuildingDetail(m_).WindowsType.Implement_Measure()) Unimplemented();
    return Outcome::Done;
  }
  [[noreturn]] void Unimplemented() {
    throw NotApplied{"Åtgärd nr " + Nr() + ": undertyp " + std::to_string(m_.UnderTyp) + " ej implementerad"};
  }

  // The hygiene flows of user day d above `flow` lowered to it, with the typed entries a project
  // file reads them back from.
  static void LowerHygieneFlows(int d, Single flow) {
    BvInput& bv = Bv();
    for (Integer part = 1; part <= 2; ++part) {
      if (bv.Bv_HygienFlow(d, part) <= flow) continue;
      bv.Bv_HygienFlow(d, part) = flow;
      bv.Bv_FlowExcData(d, 2 + part) = CStr(flow);
      bv.Bv_FlowExcSort(d, 2 + part) = 0;
    }
  }

  Outcome ClimateControl() {
    BvInput& bv = Bv();
    BlInput& bl = Bl();
    switch (m_.UnderTyp) {
      case 1: {
        const std::string f = m_.Data(1);
        if (f.empty() || !FileExists(f)) {
          MsgBox("Kan ej hitta filen till Klimathållningssystem\r" + f + "Finns ej!", vbOKOnly);
          throw NotApplied{"Kan inte hitta filen '" + f + "'"};
        }
        if (!ReadVentSystemFile(f)) throw NotApplied{"Kan inte läsa filen '" + f + "'"};
        return Outcome::Done;
      }
      case 2: {
        const Single X = CSng(V(1));
        bv.Bv_Verkningsgrad[1] = X;
        bv.Bv_Verkningsgrad[2] = X;
        if (m_.Data(2) != "*") {
          const Single c = MinSingle(1, MaxSingle(V(2) / 100.0, -1));
          for (int d = 1; d <= 2; ++d) bv.Bv_Fantal[d] = CSng(static_cast<double>(bv.Bv_Fantal[d]) * (1.0 + c));
        }
        return Outcome::Done;
      }
      case 3: {
        const Single X = CSng(V(1));
        for (int d = 1; d <= 2; ++d) {
          switch (bv.Bv_Systemval[d]) {
            case 1:
              // The run takes a constant flow from its selection and cap, never from the design
              // flow it finds: the cap becomes the new flow, and the hygiene floors it is raised to
              // come down to it.
              bl.Bl_UserFlowSel[d] = 0;
              bv.Bv_SupplyAirFlow_Dim[d] = X;
              bv.Bv_SupplyAirFlow_Max[d] = X;
              bv.Bv_FlowExcData(d, 1) = CStr(X);
              bv.Bv_FlowExcSort(d, 1) = 0;
              LowerHygieneFlows(d, X);
              break;
            case 2: case 3:
              // A variable flow falls to its hygiene flows when nothing asks for more, and a
              // water-cooled system runs at them: control by demand lowers them to the flow given;
              // a day part already below it keeps its own.
              bl.Bl_UserFlowSel[d] = 0;
              bv.Bv_SupplyAirFlow_Dim[d] = X;
              LowerHygieneFlows(d, X);
              break;
            case 4:
              bl.Bl_UserFlowSel[d] = 0;
              bv.Bv_HygienFlow(d, 1) = X;
              bv.Bv_HygienFlow(d, 2) = X;
              bv.Bv_FlowExcData(d, 3) = CStr(bv.Bv_HygienFlow(d, 1));
              bv.Bv_FlowExcData(d, 4) = CStr(bv.Bv_HygienFlow(d, 1));
              bv.Bv_FlowExcSort(d, 3) = 0;
              bv.Bv_FlowExcSort(d, 4) = 0;
              break;
            default: MsgBox("Kan ej ställa in flöde på detta system!", vbOKOnly); continue;
          }
          // The typed flows as the flow texts give them, as the window leaves them: a run under
          // the selection before may have left a highest flow of its own, which the measure's
          // selection would take as its cap while the project saved and opened again takes the
          // text's.
          project_file::DeriveFlowsFromTexts(d);
        }
        return Outcome::Done;
      }
      case 4:
        for (int d = 1; d <= 2; ++d) bv.Bv_Fantal[d] = MaxSingle(static_cast<double>(bv.Bv_Fantal[d]) - V(1), 0.00001);
        return Outcome::Done;
      case 5:
        bv.Bv_Fantal[1] = CSng(V(1));
        bv.Bv_Fantal[2] = CSng(V(1));
        return Outcome::Done;
      case 6:
        bv.Bv_CoolFactor[1] = 1.0f;
        bv.Bv_CoolFactor[2] = 1.0f;
        return Outcome::Done;
      case 777: {
        const double X = V(1);
        const double mode = V(4);
        if (mode == 0.0) {
          bv.Bv_Fantal[1] = CSng(X);
        } else if (mode == 1.0) {
          bv.Bv_Fantal[1] = CSng(bv.Bv_Fantal[1] * std::pow(SingleQuotient(X, bv.Bv_SupplyAirFlow_Dim[1]), 1.5));
        } else if (mode == 2.0) {
          bv.Bv_Fantal[1] = CSng(bv.Bv_Fantal[1] * static_cast<double>(SingleQuotient(X, bv.Bv_SupplyAirFlow_Dim[1])));
        } else if (mode == 3.0) {
          bv.Bv_Fantal[1] = CSng(bv.Bv_Fantal[1] * (100.0 - X) / 100.0);
          return Outcome::Done;
        } else {
          return Outcome::NotImplemented;
        }
        bv.Bv_Fantal[2] = bv.Bv_Fantal[1];
        return Outcome::Done;
      }
      default: return Outcome::NotImplemented;
    }
  }

  // The unit of a unit file, read ahead or read now; each case gets a unit of its own.
  std::shared_ptr<PrimärEnergiUnits> ReadUnit(const std::string& path) {
    if (const PrimärEnergiUnits* ahead = UnitReadAhead(path)) return std::make_shared<PrimärEnergiUnits>(*ahead);
    return ReadUnitFile(path);
  }
  bool UnitFileExists(const std::string& path) { return UnitReadAhead(path) != nullptr || FileExists(path); }

  [[noreturn]] void BadPlace(Integer place) {
    throw NotApplied{"Åtgärd nr " + Nr() + ": Plats " + std::to_string(place) + " för enhet är ej giltig!"};
  }

  Outcome HeatingSystem() {
    const Integer pNew = CInt(m_.Data(5));
    const Integer pOld = CInt(m_.Data(6));
    Primärenergi& supply = *MyPrimEnergy();
    switch (m_.UnderTyp) {
      case 1: {
        const std::string f = m_.Data(1);
        if (f.empty() || !FileExists(f)) throw NotApplied{"Kan inte hitta filen '" + f + "'"};
        // A unit-set file of the supply dialog carries its version in front.
        if (HasExtension(f, ".hsu")) {
          if (!LoadUnitListFile(f, supply)) throw NotApplied{"Kan inte läsa filen '" + f + "'"};
          return Outcome::Done;
        }
        // A heating-system file: read with the version the heat-supply files are written with, whatever project was read
        // last; a damaged record leaves the supply as it was and reaches the handler.
        const FileVersionDuringRead version201705;
        const int fileNumber = FreeFile();
        Open(f, OpenMode::Binary, fileNumber, OpenAccess::Read);
        try {
          // As the heating-system window reads it: a value that is no number refuses the file.
          const FiniteReadsOnly finite(fileNumber);
          Long version = kHeatSystemFileVersion;
          supply.FileIt(fileNumber, "Read", static_cast<Single>(version), version);
        } catch (...) {
          Close(fileNumber);
          throw;
        }
        Close(fileNumber);
        return Outcome::Done;
      }
      case 2: {
        const std::string f = m_.Data(1);
        // A missing unit file leaves the system as it is and the measure not applied, with no
        // question for another name: the cases are applied in batches on worker threads, where no
        // question can wait for the user, and the same measure would ask once per case. Removing
        // the old unit and adding none would price and rank a system short of a unit as though
        // the measure had been carried out.
        if (f.empty()) InputError(1, ": Ingen information om indatafil för enhet!");
        if (!UnitFileExists(f)) throw NotApplied{"Kan inte hitta filen '" + f + "'"};
        auto unit = ReadUnit(f);
        if (pOld == pNew) {
          if (!supply.Replace_SpecItem(unit, pOld)) BadPlace(pOld);
        } else {
          if (pOld > 0 && pNew > 0 && !supply.Remove_SpecItem(pOld)) BadPlace(pOld);
          if (!supply.Add_SpecItem(unit, pNew)) BadPlace(pNew);
        }
        return Outcome::Done;
      }
      case 3:
        if (pOld > 0) {
          if (!supply.Remove_SpecItem(pOld)) BadPlace(pOld);
        } else {
          InputError(1, ": Plats " + std::to_string(pOld) + " för enhet som ska tas bort är ej giltig!");
        }
        return Outcome::Done;
      case 4: {
        const std::string f = m_.Data(1);
        if (f.empty()) InputError(3, ": Ingen information om indatafil för enhet!");
        if (!UnitFileExists(f)) InputError(2, ": Hittar inte indatafilen:" + f);
        auto unit = ReadUnit(f);
        if (pNew <= 0) InputError(1, ": Plats ska vara större än noll!");
        if (!supply.Add_SpecItem(unit, pNew)) BadPlace(pNew);
        return Outcome::Done;
      }
      default: return Outcome::NotImplemented;
    }
  }

  // Lighting (kind 1), person heat (2) or appliances (3) per room type.
  Outcome Loads(int K) {
    double x[11] = {};
    for (int k = 1; k <= 10; ++k) x[k] = V(static_cast<Integer>(k));
    double U[3] = {0, 1, 1};
    if (m_.WorkDayAction == 1) U[1] = 1, U[2] = 0;
    if (m_.WeekEndAction == 1) U[1] = 0, U[2] = 1;
    double P[3] = {0, 1, 1};
    if (m_.DayAction == 1.0f) P[1] = 1, P[2] = 0;
    if (m_.NightAction == 1.0f) P[1] = 0, P[2] = 1;
    // T[d][p][z]
    Single T[3][3][3] = {};
    auto set = [&](double a, double b, double c, double d, double e, double f, double g, double h) {
      T[1][1][1] = CSng(a), T[1][2][1] = CSng(b), T[2][1][1] = CSng(c), T[2][2][1] = CSng(d);
      T[1][1][2] = CSng(e), T[1][2][2] = CSng(f), T[2][1][2] = CSng(g), T[2][2][2] = CSng(h);
    };
    LvInput& lv = Lv();
    const Integer N = CInt(static_cast<double>(lv.Ll_Max_rumstyper));
    auto seasonsDiffer = [&](int day) {
      for (Integer r = 1; r <= N; ++r) lv.LI_Different_in_Year.at(day, K, r) = 1;
    };
    if (x[10] == 1.0) {
      set(x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8]);
      // All eight given: the user days compared pairwise for the two-zone switch, the seasons of
      // each user day for its season flags.
      if (x[1] != x[3] || x[2] != x[4] || x[5] != x[7] || x[6] != x[8]) Bl().Bl_TwoZone = 1;
      if (x[1] != x[5] || x[2] != x[6]) seasonsDiffer(1);
      if (x[3] != x[7] || x[4] != x[8]) seasonsDiffer(2);
    } else if (x[9] == 1.0) {
      set(x[1], x[2], x[3], x[4], x[1], x[2], x[3], x[4]);
      if (x[3] != x[1] || x[4] != x[2]) Bl().Bl_TwoZone = 1;
    } else {
      set(x[1], x[2], x[1], x[2], x[3], x[4], x[3], x[4]);
      if (x[3] != x[1] || x[4] != x[2]) {
        seasonsDiffer(1);
        seasonsDiffer(2);
      }
    }
    const Integer sub = m_.UnderTyp;
    if (sub < 1 || sub > 4) return Outcome::NotImplemented;
    for (Integer r = 1; r <= N; ++r) {
      const double s = (lv.Ll_Max_rumstyper > 1.0f || m_.PartOfRoom == 1)
                           ? static_cast<double>(m_.Andel) * m_.RumVal(r)
                           : static_cast<double>(m_.Andel);
      for (int d = 1; d <= 2; ++d)
        for (int p = 1; p <= 2; ++p)
          for (int z = 1; z <= 2; ++z) {
            const double w = s * U[d] * P[p];
            const double t = T[d][p][z];
            Single& load = lv.Lv_Load.at(d, K, p, z, r);
            const double L = load;
            double value = L;
            switch (sub) {
              case 1: value = w * t * L + (1.0 - w) * L; break;
              case 2: value = w * t + (1.0 - w) * L; break;
              case 3: value = w * MaxSingle(0, L - t) + (1.0 - w) * L; break;
              case 4: value = w * (1.0 - t / 100.0) * L + (1.0 - w) * L; break;
            }
            load = CSng(value);
          }
    }
    return Outcome::Done;
  }

  Outcome IndoorClimate() {
    const Integer sub = m_.UnderTyp;
    if (sub != 1 && sub != 2) return Outcome::NotImplemented;
    const bool ownDays = Val(m_.Data(7)) == 1.0;
    LvInput& lv = Lv();
    FixedArray2<Single, 1, 2, 1, 2>* tables[3] = {&lv.Lv_MaxTillatenTemp, &lv.Lv_BörTemp, &lv.Lv_MinTillatenTemp};
    for (int v = 0; v < 3; ++v) {
      FixedArray2<Single, 1, 2, 1, 2>& X = *tables[v];
      const Integer first = static_cast<Integer>(1 + 2 * v);
      for (int d = 1; d <= (ownDays ? 2 : 1); ++d) {
        const double value = V(static_cast<Integer>(first + d - 1));
        for (int p = 1; p <= 2; ++p) X(d, p) = CSng(sub == 1 ? X(d, p) + value : value);
      }
      if (!ownDays) {
        // One value for the whole building: a change moves the second user day's own
        // temperatures by as much, a new value replaces them.
        const double value = V(first);
        for (int p = 1; p <= 2; ++p) X(2, p) = CSng(sub == 1 ? X(2, p) + value : X(1, p));
      }
    }
    return Outcome::Done;
  }

  Outcome HotWater() {
    QVV_Class& q = QVV();
    const Integer sub = m_.UnderTyp;
    if (sub < 1 || sub > 4) return Outcome::NotImplemented;
    const double v = V(1);
    double E1 = q.Ene(1);
    double E2 = q.Ene(2);
    switch (sub) {
      case 1: E1 *= v, E2 *= v; break;
      case 2: {
        // v is a reduction of the yearly use in MWh; the record keeps kWh per m² of floor.
        const double r = static_cast<double>(SingleQuotient(1000.0 * v, Bv().Bv_Totalyta));
        const double S = CSng(E1 + E2);
        if (S > r) {
          const double k = E1 / S;
          E1 -= k * r;
          E2 -= (1.0 - k) * r;
        } else {
          E1 = 0.0, E2 = 0.0;
        }
        break;
      }
      case 3: E1 = v * 10.0 / 24.0, E2 = v * 14.0 / 24.0; break;
      case 4: E1 *= 1.0 - v / 100.0, E2 *= 1.0 - v / 100.0; break;
    }
    q.SetEne(1, CSng(E1));
    q.SetEne(2, CSng(E2));
    q.Tvvenergic = 0;
    q.SetEne(0, CSng(static_cast<double>(q.Ene(1)) + q.Ene(2)));
    return Outcome::Done;
  }

  Outcome SolarProtection() {
    const Integer sub = m_.UnderTyp;
    if (sub < 1 || sub > 4) return Outcome::NotImplemented;
    BvInput& bv = Bv();
    for (int f = 0; f <= 4; ++f) {
      const double a = static_cast<double>(m_.Andel) * m_.fasad(f);
      auto change = [&](Single& X, Integer k) {
        const double v = V(k);
        const double x = X;
        switch (sub) {
          case 1: X = CSng(x * ((1.0 - a) + a * (1.0 - v))); break;
          case 2: X = CSng((1.0 - a) * x + a * (x - v)); break;
          case 3: X = CSng((1.0 - a) * x + a * v); break;
          case 4: X = CSng(x * ((1.0 - a) + a * (1.0 - v / 100.0))); break;
        }
      };
      change(bv.Bv_ShadeFaktorDir(f, 0), 1);
      change(bv.Bv_ShadeFaktorDiff(f, 0), 2);
      if (sub == 3) {
        change(bv.Bv_ShadeOnTemp(f, 0), 5);
        change(bv.Bv_ShadeOnTemp(f, 1), 6);
      }
      change(bv.Bv_ShadeFaktorDir(f, 1), 3);
      change(bv.Bv_ShadeFaktorDiff(f, 1), 4);
    }
    return Outcome::Done;
  }

  Outcome Losses() {
    // The loss element each of the parameters 1..16 sets.
    static constexpr int kElement[17] = {0, 0, 2, 8, 10, 16, 18, 24, 26, 4, 6, 12, 14, 20, 22, 28, 30};
    BvInput& bv = Bv();
    for (Integer k = 1; k <= 16; ++k) {
      const Single w = CSng(NumValueD(m_.Data(k)));
      if (w != -9999.0f) bv.Bv_LossisFactor[static_cast<std::size_t>(kElement[k])] = w;
    }
    bv.Bv_LossisChoice2 = CInt(NumValueD(m_.Data(17)));
    bv.Bv_LossisChoice1 = CInt(NumValueD(m_.Data(18)));
    bv.Bv_LossisSet = 1;
    bv.Bv_LossisChoice3 = 0;
    return Outcome::Done;
  }

  Outcome Leakage() {
    BvInput& bv = Bv();
    const double v = V(1);
    Single& L1 = bv.Bv_Leaking;
    Single& L2 = bv.Bv_Leaking2;
    switch (m_.UnderTyp) {
      case 1: {
        const double f = MaxSingle(0, MinSingle(1, v));
        L1 = CSng(L1 * f), L2 = CSng(L2 * f);
        return Outcome::Done;
      }
      // The run reads the rise of the leakage with the temperature difference, not the second
      // figure: where the two figures change apart, the rise is worked out anew. Scaling both
      // keeps it as it is.
      case 2: {
        const double r = MaxSingle(0, MinSingle(L1, v));
        L1 = CSng(L1 - r), L2 = CSng(L2 - r);
        bv.Bv_Leakfakt = LeakageFactor(L1, L2);
        return Outcome::Done;
      }
      case 3:
        L1 = CSng(v), L2 = CSng(V(2));
        bv.Bv_Leakfakt = LeakageFactor(L1, L2);
        return Outcome::Done;
      case 4: {
        const double f = MaxSingle(0, MinSingle(1, 1.0 - v / 100.0));
        L1 = CSng(L1 * f), L2 = CSng(L2 * f);
        return Outcome::Done;
      }
      default: return Outcome::NotImplemented;
    }
  }

  Outcome Doors() {
    if (m_.UnderTyp != 1) return Outcome::NotImplemented;
    BvInput& bv = Bv();
    const double v = V(1);
    for (int c = 0; c <= 3; ++c) {
      const double a = static_cast<double>(m_.Andel) * m_.fasad(c + 1);
      bv.Bv_PortUVal[c] = CSng((1.0 - a) * bv.Bv_PortUVal[c] + a * v);
    }
    if (v == 0.0) m_.Data(1, "0");
    return Outcome::Done;
  }
};

}  // namespace

struct MeasureFilesReadAhead::Units {
  UnitsReadAhead byPath;
};

MeasureFilesReadAhead::MeasureFilesReadAhead(TotalAnalysClass& analys) : units_(std::make_unique<Units>()) {
  for (Integer i = 1; i <= analys.AntalÅtgärder; ++i) {
    TotalAnalysÅtgärdClass& measure = analys.Åtgärd(i);
    if (!AddsAUnitFile(measure)) continue;
    const std::string f = measure.Data(1);
    if (f.empty() || units_->byPath.count(f) != 0 || !FileExists(f)) continue;
    try {
      units_->byPath[f] = ReadUnitFile(f);
    } catch (const NotApplied&) {
      // Left to the applying, which says why where it is seen.
    }
  }
  unitsReadAhead = &units_->byPath;
}

MeasureFilesReadAhead::~MeasureFilesReadAhead() { unitsReadAhead = nullptr; }

bool MeasureFilesReadAhead::Covers(TotalAnalysÅtgärdClass& measure) const {
  if (!MeasureReadsFiles(measure)) return true;
  return AddsAUnitFile(measure) && units_->byPath.count(measure.Data(1)) != 0;
}

bool MeasureReadsFiles(const TotalAnalysÅtgärdClass& measure) {
  const Integer sub = measure.UnderTyp;
  if (measure.typ == 6) return sub == 1;
  if (measure.typ == 8) return sub == 1 || sub == 2 || sub == 4;
  return false;
}

namespace {

// False after its message when i names no measure slot.
bool InSlots(AnalysisSide& side, Integer i) {
  if (i >= 0 && i < TotalAnalysClass::kSlots) return true;
  MsgBox("Åtgärd nr " + std::to_string(i) + ":" + ErrorText(static_cast<int>(Err::SubscriptOutOfRange)), vbOKOnly,
         "ERROR");
  if (side.ExitIfError() == 1) side.Stop();
  return false;
}

// Measure i (in the slots) carried out on the current context's project, all or nothing: false
// with the reason in `why` when it could not be, the project then exactly as it was.
bool ApplyMeasure(AnalysisSide& side, Integer i, TotalAnalysÅtgärdClass& measure, std::string& why) {
  const std::string nr = std::to_string(i);
  why.clear();
  Project& project = CurrentProject();
  const ProjectInput inputBefore = project.input.get();
  std::optional<QVV_Class> hotWaterBefore;
  if (measure.typ == 11) hotWaterBefore = QVV();
  // A unit put in, replaced or taken out changes the supply's list of units alone, which is kept
  // as it was (the units themselves, not copies of them); a system read from a file may change any
  // of the supply, which is kept whole.
  std::optional<Primärenergi> supplyBefore;
  std::optional<UnitListBefore> unitsBefore;
  if (measure.typ == 8) {
    if (ChangesTheUnitListAlone(measure))
      unitsBefore.emplace(*MyPrimEnergy());
    else
      supplyBefore = *MyPrimEnergy();
  }

  auto restore = [&](const std::string& text) {
    project.input.get() = inputBefore;
    if (hotWaterBefore) QVV() = *hotWaterBefore;
    if (supplyBefore) *MyPrimEnergy() = *supplyBefore;
    if (unitsBefore) unitsBefore->PutBack(*MyPrimEnergy());
    why = text;
  };

  try {
    Applier applier(side, i, measure);
    applier.CheckCostKinds();
    bool beenAsked = false;
    for (;;) {
      if (applier.Dispatch() == Outcome::Done) break;
      if (beenAsked && measure.typ != 1) {
        measure.typ = 1;
        continue;
      }
      const std::string question = "För åtgärd nr " + nr + " är angiven som typ nr " + std::to_string(measure.typ) +
                                   " med under klass nr " + std::to_string(measure.UnderTyp) +
                                   " Denna finns ej implementerad ännu!" + " Vill du avbryta?";
      if (MsgBox(question, vbYesNo, "ERROR") == vbYes) {
        side.Stop();
        throw NotApplied{"Åtgärd nr " + nr + ": typ " + std::to_string(measure.typ) + " med undertyp " +
                         std::to_string(measure.UnderTyp) + " finns ej implementerad"};
      }
      measure.UnderTyp = 1;
      beenAsked = true;
    }
    return true;
  } catch (const NotApplied& failure) {
    restore(failure.text);
  } catch (const RuntimeError& e) {
    const std::string text = "Åtgärd nr " + nr + ":" + e.Description();
    MsgBox(text, vbOKOnly, "ERROR");
    if (side.ExitIfError() == 1) side.Stop();
    restore(text);
  }
  return false;
}

}  // namespace

bool SetTotalAnalysFaktorer(TotalAnalysClass& analys, Integer i) {
  DirectSide side(analys);
  if (!InSlots(side, i)) return false;
  analys.UTempString(0).clear();
  analys.UTempAntal = 0;
  const bool applied = ApplyMeasure(side, i, analys.Åtgärd(i), analys.ÅtgärdFelText(i));
  analys.ÅtgärdOK(i) = applied ? 1 : 0;
  analys.BytTyp = 0;
  return applied;
}

// The kinds of input error a measure's message is shown once for (TotalAnalysClass::FelVisad).
constexpr int kInputErrorKinds = 6;

MeasuresRead::MeasuresRead(TotalAnalysClass& analys) : exitIfError_(analys.ExitIfError_Auto) {
  for (Integer i = 0; i < TotalAnalysClass::kSlots; ++i)
    if (analys.HasÅtgärd(i)) {
      measures_.push_back(analys.Åtgärd(i));
      slots_[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(measures_.size());
    }
  shown_.resize(static_cast<std::size_t>(TotalAnalysClass::kSlots) * kInputErrorKinds);
  for (Integer i = 0; i < TotalAnalysClass::kSlots; ++i)
    for (int kind = 0; kind < kInputErrorKinds; ++kind)
      shown_[static_cast<std::size_t>(i * kInputErrorKinds + kind)] = analys.FelVisad(i, kind) == 1;
  blank_.Parent = &analys;
}

const TotalAnalysÅtgärdClass& MeasuresRead::Measure(Integer i) const {
  const std::int16_t slot = slots_.at(static_cast<std::size_t>(i));
  return slot != 0 ? measures_[static_cast<std::size_t>(slot - 1)] : blank_;
}

bool MeasuresRead::Shown(Integer i, int kind) const {
  return shown_.at(static_cast<std::size_t>(i * kInputErrorKinds + kind));
}

// Reads the analysis' shown messages and keeps the case's own.
class CaseMeasures::Side final : public AnalysisSide {
 public:
  explicit Side(CaseMeasures& c) : c_(c) {}
  void InputError(Integer i, int kind, const std::string& message) override {
    if (c_.read_->Shown(i, kind)) return;
    for (const Shown& s : c_.shown_)
      if (s.i == i && s.kind == kind) return;
    c_.shown_.push_back({i, kind, c_.boxes_.Records().size()});
    MsgBox(message, vbOKOnly, "FEL I INDATA");
  }
  Integer ExitIfError() const override { return c_.read_->ExitIfError(); }
  void Stop() override { c_.stop_ = true; }

 private:
  CaseMeasures& c_;
};

TotalAnalysÅtgärdClass& CaseMeasures::Measure(Integer i) {
  for (auto& [slot, measure] : own_)
    if (slot == i) return measure;
  return own_.emplace_back(i, read_->Measure(i)).second;
}

bool CaseMeasures::Apply(Integer i) {
  const ThreadMessageBoxScope recorded(boxes_);
  Side side(*this);
  if (!InSlots(side, i)) return false;
  Outcome outcome{i, false, {}};
  outcome.applied = ApplyMeasure(side, i, Measure(i), outcome.why);
  outcomes_.push_back(std::move(outcome));
  return outcomes_.back().applied;
}

void CaseMeasures::FailedBy(Integer m, Integer j) {
  std::string why;
  for (const Outcome& o : outcomes_)
    if (o.i == j) why = o.why;
  outcomes_.push_back({m, false, std::move(why)});
}

std::vector<ScriptedMessageBoxProvider::Record> CaseMeasures::Enter(TotalAnalysClass& analys) {
  for (const Outcome& o : outcomes_) {
    analys.UTempString(0).clear();
    analys.UTempAntal = 0;
    analys.BytTyp = 0;
    analys.ÅtgärdOK(o.i) = o.applied ? 1 : 0;
    analys.ÅtgärdFelText(o.i) = o.why;
  }
  for (auto& [slot, measure] : own_) analys.Åtgärd(slot) = std::move(measure);
  own_.clear();
  std::vector<ScriptedMessageBoxProvider::Record> boxes = boxes_.Records();
  std::vector<bool> dropped(boxes.size(), false);
  for (const Shown& s : shown_) {
    if (analys.FelVisad(s.i, s.kind) == 1) {
      dropped[s.box] = true;
      continue;
    }
    analys.FelVisad(s.i, s.kind) = 1;
    if (analys.ExitIfError_Auto == 1) analys.AnalysisAbort = -1;
  }
  if (stop_) analys.AnalysisAbort = -1;
  std::vector<ScriptedMessageBoxProvider::Record> shown;
  for (std::size_t k = 0; k < boxes.size(); ++k)
    if (!dropped[k]) shown.push_back(std::move(boxes[k]));
  return shown;
}

}  // namespace qn7
