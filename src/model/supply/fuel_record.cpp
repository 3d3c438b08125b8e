#include "model/supply/fuel_record.h"

#include "common/runtime/convert.h"
#include "common/runtime/file_io.h"
#include "model/supply/production_unit.h"
#include "settings/binary_primitives.h"

namespace qn7 {

void PrimEnergyDataFuel::Save(int fileNumber) const {
  Put(fileNumber, nr);
  WriteFileString(fileNumber, Name);
  WriteFileString(fileNumber, NameShort);
  Put(fileNumber, MenyNr);
  Put(fileNumber, SortNr);
  Put(fileNumber, UseEnergy);
  Put(fileNumber, Energi);
  Put(fileNumber, TypeName);
  PriceA.Save(fileNumber);
}

void PrimEnergyDataFuel::load(int fileNumber) {
  PrimEnergyDataFuel read(*this);
  Get(fileNumber, read.nr);
  read.Name = ReadFileString(fileNumber);
  read.NameShort = ReadFileString(fileNumber);
  Get(fileNumber, read.MenyNr);
  Get(fileNumber, read.SortNr);
  Get(fileNumber, read.UseEnergy);
  Get(fileNumber, read.Energi);
  Get(fileNumber, read.TypeName);
  read.PriceA.load(fileNumber);
  *this = read;
}

void PrimEnergyDataFuel::FileIt(int fileNumber, std::string_view mode) {
  if (mode != "Read") {
    Put(fileNumber, nr);
    WriteFileString(fileNumber, Name);
    WriteFileString(fileNumber, NameShort);
    Put(fileNumber, MenyNr);
    Put(fileNumber, SortNr);
    Put(fileNumber, UseEnergy);
    Put(fileNumber, Energi);
    Put(fileNumber, TypeName);
    Put(fileNumber, Co2);
    Put(fileNumber, CO2index);
    WriteFileString(fileNumber, CO2name);
    PriceA.Save(fileNumber);
    return;
  }
  PrimEnergyDataFuel read(*this);
  Get(fileNumber, read.nr);
  read.Name = ReadFileString(fileNumber);
  read.NameShort = ReadFileString(fileNumber);
  Get(fileNumber, read.MenyNr);
  Get(fileNumber, read.SortNr);
  Get(fileNumber, read.UseEnergy);
  Get(fileNumber, read.Energi);
  Get(fileNumber, read.TypeName);
  Get(fileNumber, read.Co2);
  Get(fileNumber, read.CO2index);
  read.CO2name = ReadFileString(fileNumber);
  read.PriceA.load(fileNumber);
  *this = read;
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

void PrimEnergyDataHeater::SetNew() {
  *this = PrimEnergyDataHeater();
  Name = "-PrimEnergyDataHeater-name-";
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
