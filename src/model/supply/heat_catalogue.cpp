#include "model/supply/heat_catalogue.h"

#include <utility>

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/program_libraries.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

double RawNumber(const std::string& text) { return NumValue(std::string_view(text)).ToDouble(); }
Integer RawWhole(const std::string& text) { return CInt(RawNumber(text)); }
Single RawSingle(const std::string& text) { return CSng(RawNumber(text)); }

}  // namespace

const std::string& CatalogueLine::operator()(int field) const {
  CheckSubscript(field, kFirst, kLast);
  return fields[static_cast<std::size_t>(field - kFirst)];
}

std::string& CatalogueLine::operator()(int field) {
  CheckSubscript(field, kFirst, kLast);
  return fields[static_cast<std::size_t>(field - kFirst)];
}

// ---- one row ------------------------------------------------------------------------------

PrimEnergyDataUnitBlockUnit::PrimEnergyDataUnitBlockUnit() {
  PreText_[1] = "unset Variable name";
  Sort_[1] = "unset sort";
  ShortPreText_[1] = "unset shortname";
}

int PrimEnergyDataUnitBlockUnit::Checked(int i) {
  CheckSubscript(i, 0, kCatalogueLastField);
  return i;
}

const std::string& PrimEnergyDataUnitBlockUnit::PreText(int i) const { return PreText_[Checked(i)]; }
const std::string& PrimEnergyDataUnitBlockUnit::Sort(int i) const { return Sort_[Checked(i)]; }
const std::string& PrimEnergyDataUnitBlockUnit::ShortPreText(int i) const { return ShortPreText_[Checked(i)]; }
Single PrimEnergyDataUnitBlockUnit::DataValue(int i) const { return Data_[Checked(i)]; }
Integer PrimEnergyDataUnitBlockUnit::Disabled(int i) const { return Disabled_[Checked(i)]; }

const std::string& PrimEnergyDataUnitBlockUnit::FuelsName() const { return Sort_[1]; }
const std::string& PrimEnergyDataUnitBlockUnit::FuelsShortName() const { return Sort_[2]; }
Integer PrimEnergyDataUnitBlockUnit::FuelsMenyNr() const { return RawWhole(Sort_[3]); }
Integer PrimEnergyDataUnitBlockUnit::FuelsSortNr() const { return RawWhole(Sort_[4]); }
Single PrimEnergyDataUnitBlockUnit::FuelsEnergy() const { return RawSingle(Sort_[6]); }
Single PrimEnergyDataUnitBlockUnit::FuelsPrice() const { return RawSingle(Sort_[7]); }
Single PrimEnergyDataUnitBlockUnit::FuelsCO2() const { return RawSingle(Sort_[8]); }
const std::string& PrimEnergyDataUnitBlockUnit::HeatersName() const { return Sort_[1]; }
Integer PrimEnergyDataUnitBlockUnit::HeatersFuelNr() const { return RawWhole(Sort_[2]); }
Integer PrimEnergyDataUnitBlockUnit::HeatersChoise() const { return RawWhole(Sort_[3]); }
Single PrimEnergyDataUnitBlockUnit::HeatersCOP() const { return RawSingle(Sort_[4]); }
Single PrimEnergyDataUnitBlockUnit::HeatersSysTemp() const { return RawSingle(Sort_[5]); }
Single PrimEnergyDataUnitBlockUnit::HeatersEfficiency() const { return RawSingle(Sort_[7]); }
Single PrimEnergyDataUnitBlockUnit::HeatersLimited() const { return RawSingle(Sort_[8]); }
Single PrimEnergyDataUnitBlockUnit::HeatersPower() const { return RawSingle(Sort_[9]); }
const std::string& PrimEnergyDataUnitBlockUnit::SortsName() const { return Sort_[1]; }

const std::string* PrimEnergyDataUnitBlockUnit::FindParam(std::string_view PName) const {
  for (int i = IndexStart; i <= IndexStop; ++i) {
    if (ShortPreText(i) == PName) return &ShortPreText_[static_cast<std::size_t>(i)];
  }
  std::string message = "Can't find Parameter " + std::string(PName) + " in PrimEnergyDataUnitBlockUnit:" + Name +
                        "\rYou can slelect by following words.";
  for (int group = IndexStart; group <= IndexStop; group += 5) {
    message += '\r';
    for (int i = group; i < group + 5 && i <= kCatalogueLastField; ++i) message += ShortPreText(i) + ", ";
  }
  MsgBox(message);
  return nullptr;
}

std::optional<Single> PrimEnergyDataUnitBlockUnit::ParamIfAny(std::string_view PName) const {
  for (int i = IndexStart; i <= IndexStop; ++i)
    if (ShortPreText(i) == PName) return Data_[static_cast<std::size_t>(i)];
  return std::nullopt;
}

bool PrimEnergyDataUnitBlockUnit::ReadParam(std::string_view PName, Single& value) const {
  const std::string* found = FindParam(PName);
  if (found == nullptr) return false;
  value = Data_[static_cast<std::size_t>(found - ShortPreText_.data())];
  return true;
}

bool PrimEnergyDataUnitBlockUnit::ReadParam(std::string_view PName, Integer& value) const {
  Single v = 0.0f;
  if (!ReadParam(PName, v)) return false;
  value = CInt(static_cast<double>(v));
  return true;
}

// ---- a block ------------------------------------------------------------------------------

PrimEnergyDataUnitBlock::PrimEnergyDataUnitBlock() {
  rows_.resize(3);
  rows_[0] = std::make_unique<PrimEnergyDataUnitBlockUnit>();
  rows_[1] = std::make_unique<PrimEnergyDataUnitBlockUnit>();
}

PrimEnergyDataUnitBlock::PrimEnergyDataUnitBlock(const PrimEnergyDataUnitBlock& other)
    : ID(other.ID),
      Name(other.Name),
      IndexStart(other.IndexStart),
      IndexStop(other.IndexStop),
      NrOf(other.NrOf),
      NrOwn(other.NrOwn),
      NoNr(other.NoNr),
      StandardNr(other.StandardNr),
      rowsFirst_(other.rowsFirst_) {
  rows_.reserve(other.rows_.size());
  for (const auto& row : other.rows_)
    rows_.push_back(row ? std::make_unique<PrimEnergyDataUnitBlockUnit>(*row) : nullptr);
}

PrimEnergyDataUnitBlock& PrimEnergyDataUnitBlock::operator=(const PrimEnergyDataUnitBlock& other) {
  if (this != &other) {
    PrimEnergyDataUnitBlock copy(other);
    *this = std::move(copy);
  }
  return *this;
}

PrimEnergyDataUnitBlock::~PrimEnergyDataUnitBlock() = default;

std::unique_ptr<PrimEnergyDataUnitBlockUnit>& PrimEnergyDataUnitBlock::Slot(Integer i) {
  CheckSubscript(i, rowsFirst_, rowsFirst_ + static_cast<int>(rows_.size()) - 1);
  return rows_[static_cast<std::size_t>(i - rowsFirst_)];
}

const std::unique_ptr<PrimEnergyDataUnitBlockUnit>& PrimEnergyDataUnitBlock::Slot(Integer i) const {
  CheckSubscript(i, rowsFirst_, rowsFirst_ + static_cast<int>(rows_.size()) - 1);
  return rows_[static_cast<std::size_t>(i - rowsFirst_)];
}

PrimEnergyDataUnitBlockUnit& PrimEnergyDataUnitBlock::Unit(Integer i) {
  auto& row = Slot(i);
  if (!row) Raise(Err::ObjectNotSet);
  return *row;
}

const PrimEnergyDataUnitBlockUnit& PrimEnergyDataUnitBlock::Unit(Integer i) const {
  const auto& row = Slot(i);
  if (!row) Raise(Err::ObjectNotSet);
  return *row;
}

const PrimEnergyDataUnitBlockUnit* PrimEnergyDataUnitBlock::Find(Integer i) const {
  if (i < rowsFirst_ || i >= rowsFirst_ + static_cast<int>(rows_.size())) return nullptr;
  return rows_[static_cast<std::size_t>(i - rowsFirst_)].get();
}

void PrimEnergyDataUnitBlock::SetUnit(Integer i, const PrimEnergyDataUnitBlockUnit& row) {
  Slot(i) = std::make_unique<PrimEnergyDataUnitBlockUnit>(row);
}

void PrimEnergyDataUnitBlock::reset(Integer IStart, Integer IStop) {
  if (IStop < IStart) Raise(Err::SubscriptOutOfRange);
  std::vector<std::unique_ptr<PrimEnergyDataUnitBlockUnit>> rows(static_cast<std::size_t>(IStop - IStart + 1));
  for (auto& row : rows) row = std::make_unique<PrimEnergyDataUnitBlockUnit>();
  rows_ = std::move(rows);
  rowsFirst_ = IStart;
  IndexStart = IStart;
  IndexStop = IStop;
  NrOf = CInt(static_cast<Long>(IStop - IStart + 1));
}

// ---- the catalogue ------------------------------------------------------------------------

void PrimEnergyData::Lista_Fuel(FormAccess& form, const ControlId& list, Integer ExtendOver) const {
  form.Clear(list);
  if (Fuels.NrOf < 1) {
    form.AddItem(list, "NoData");
    return;
  }
  for (int i = Fuels.IndexStart; i <= Fuels.IndexStop; ++i) {
    const PrimEnergyDataUnitBlockUnit& fuel = Fuels.Unit(static_cast<Integer>(i));
    if (fuel.FuelsMenyNr() <= ExtendOver) form.AddItem(list, fuel.FuelsName());
  }
}

PrimEnergyData& HeatCatalogue() { return CurrentLibraries().heatCatalogue.get(); }

}  // namespace qn7
