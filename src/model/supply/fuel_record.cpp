#include "model/supply/fuel_record.h"

#include <string>

#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/production_unit.h"
#include "settings/binary_primitives.h"
#include "settings/refused_file_text.h"

namespace qn7 {

namespace {

// One field list serves both directions and both record forms, so they cannot drift apart.
struct FuelWriter {
  int fn;
  void operator()(const std::string& text) const { WriteFileString(fn, text); }
  template <class T>
  void operator()(const T& value) const {
    Put(fn, value);
  }
  void Price(const PriceAdvanced& price) const { price.Save(fn); }
};

struct FuelReader {
  int fn;
  void operator()(std::string& text) const { text = ReadFileString(fn); }
  template <class T>
  void operator()(T& value) const {
    Get(fn, value);
  }
  void Price(PriceAdvanced& price) const { price.load(fn); }
};

template <class Fuel, class Io>
void FuelFields(Fuel& f, const Io& io) {
  io(f.nr);
  io(f.Name);
  io(f.NameShort);
  io(f.MenyNr);
  io(f.SortNr);
  io(f.UseEnergy);
  io(f.Energi);
  io(f.TypeName);
  io(f.Co2);
  io(f.CO2index);
  io(f.CO2name);
  io.Price(f.PriceA);
}

// Reads into a copy, so that a record cut short or naming a fuel the catalogue lacks leaves the
// fuel as it was.
void ReadFuel(PrimEnergyDataFuel& fuel, int fileNumber) {
  PrimEnergyDataFuel read(fuel);
  FuelFields(read, FuelReader{fileNumber});
  RequireCatalogueFuel(read.nr);
  fuel = read;
}

}  // namespace

void RequireCatalogueFuel(Integer nr) {
  // Without a catalogue (its file missing) no fuel can be told from another: the file is read.
  const PrimEnergyDataUnitBlock& fuels = HeatCatalogue().Fuels;
  if (fuels.NrOf >= 1 && fuels.Find(nr) == nullptr) throw FuelOutsideCatalogue(nr);
}

void PrimEnergyDataFuel::FileIt(int fileNumber, std::string_view mode) {
  if (mode != "Read") {
    FuelFields(*this, FuelWriter{fileNumber});
  } else {
    ReadFuel(*this, fileNumber);
  }
}

Integer PrimEnergyDataFuel::BBR_I() const {
  switch (nr) {
    case -1:
    case 0:
    case 1: return 0;
    case 2: return 2;
    case 3:
    case 12: return 1;
    case 4:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17: return 5;
    case 5:
    case 7:
    case 8: return 6;
    case 6:
    case 9:
    case 10:
    case 11:
    case 18: return 4;
    default:
      throw RuntimeError(static_cast<int>(Err::InvalidCall), "Bränsle " + CStr(nr) + " är ej giltligt!",
                         "PrimEnergyDataFuel.BBR_I");
  }
}

void PrimEnergyDataFuel::CopyOf(const PrimEnergyDataFuel& source) {
  nr = source.nr;
  Name = source.Name;
  NameShort = source.NameShort;
  MenyNr = source.MenyNr;
  SortNr = source.SortNr;
  UseEnergy = source.UseEnergy;
  Energi = source.Energi;
  TypeName = source.TypeName;
  PriceA.CopyOf(source.PriceA);
  Co2 = source.Co2;
  CO2index = source.CO2index;
  CO2name = source.CO2name;
}

void PrimEnergyDataHeater::SendValueTo(PrimärEnergiUnits& unit) const {
  unit.Heater_TypeNr = TypeNr;
  unit.Heater_Nr = ID;
  unit.Name = Name;
  unit.Heater_FuelNr = FuelNr;
  unit.COPMenyNr = COP;
  unit.SysTempNr = SysTemp;
  unit.Efficiency = Efficiency;
  unit.Limited = Limited;
  unit.LimitedPower = LimitedPower;
  unit.DoRad = DoRad;
  unit.DoVent = DoVent;
  unit.DoWater = DoWater;
  unit.DoEl = DoEl;
}

}  // namespace qn7
