#include "results/balance/balance_components.h"

#include "calc/balance_rows.h"
#include "model/loads/hot_water_class.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr std::string_view kTexts[kBalanceComponents + 1] = {
    "",
    "Värme till bortfört vatten",
    "Värme från tappvatten",
    "Värme från belysning",
    "Värme från maskiner",
    "Fläktel",
    "Personvärme",
    "Solinstrålning",
    "Värmebatteri i tilluft",
    "Radiatorvärme",
    "Kyla i ventilation",
    "Kyla i rum",
    "Frikyla",
    "Transmission Fasad",
    "Transmission Fönster",
    "Transmission Portar",
    "Transmission Tak",
    "Transmission Bottenplatta",
    "Ventilation",
    "Luftläckage",
    "Avloppsförluster",
    "Lagring",
};

// The language texts of the names; a transmission row is "Transmission" and its part's text.
struct ShownName {
  std::string_view name;
  Integer text;
  Integer transmissionPart;
};
constexpr ShownName kShownNames[] = {
    {"Värme till bortfört vatten", 9799, 0}, {"Värme från tappvatten", 9798, 0},
    {"Värme från belysning", 9797, 0},       {"Värme från maskiner", 9796, 0},
    {"Fläktel", 9795, 0},                    {"Personvärme", 9794, 0},
    {"Solinstrålning", 1014, 0},             {"Värmebatteri i tilluft", 9793, 0},
    {"Radiatorvärme", 5433, 0},              {"Kyla i ventilation", 9817, 0},
    {"Kyla i rum", 9818, 0},                 {"Frikyla", 9108, 0},
    {"Transmission Fasad", 0, 2496},         {"Transmission Fönster", 0, 3909},
    {"Transmission Portar", 0, 4063},        {"Transmission Tak", 0, 4037},
    {"Transmission Bottenplatta", 0, 4039},  {"Ventilation", 5470, 0},
    {"Luftläckage", 7544, 0},                {"Avloppsförluster", 9792, 0},
    {"Lagring", 9819, 0},                    {"Värme till byggnaden", 5484, 0},
    {"Värme från byggnaden", 9820, 0},       {"Obalans", 9821, 0},
    {"Dag", 481, 0},                         {"Natt", 480, 0},
    {"Totalt", 2872, 0},
};

// The language's text of n; nothing while the loaded file has no line for it.
std::string LanguageLine(Integer n) {
  std::string text = popt().Language().Strings(n);
  if (text.empty() || text == "<" + std::to_string(n) + ">") return {};
  return text;
}

// The transmission parts of the walls, windows, doors, roof and ground slab.
constexpr int kTransmissionParts[5] = {6, 11, 16, 24, 1};

// The energies of one result set; `net` takes each loss path less the heat it brought in.
void AddEnergies(ResultatClass& r, Integer period, bool net, BalanceEnergies& e) {
  e.heatRad += r.HeatRad().Ene(period);
  e.heatBatt += r.HeatBatt().Ene(period);
  e.solar += r.SolarPart().Ene(period);
  e.person += r.PersonPart().Ene(period);
  e.fan += r.FanPart().Ene(period);
  e.aux += r.AuxPart().Ene(period);
  e.light += r.LightPart().Ene(period);
  e.coolBatt += r.CoolBatt().Ene(period);
  e.coolRoom += r.CoolMachWater().Ene(period);
  e.coolFree += r.CoolMachWaterFree().Ene(period);
  for (int i = 0; i < 5; ++i) {
    Single t = r.Transmission(1, kTransmissionParts[i]).Ene(period);
    if (net) t -= r.Transmission(2, kTransmissionParts[i]).Ene(period);
    e.transmission[static_cast<std::size_t>(i)] += t;
  }
  e.vent += net ? r.Vent(1).Ene(period) - r.Vent(2).Ene(period) : r.Vent(1).Ene(period);
  e.leakage += net ? r.OfriVent(1).Ene(period) - r.OfriVent(2).Ene(period) : r.OfriVent(1).Ene(period);
  e.hotWater += r.HotWater().Ene(period);
}

}  // namespace

std::string_view BalanceComponentText(int column) {
  return column >= 1 && column <= kBalanceComponents ? kTexts[column] : std::string_view();
}

std::string_view BalanceNumberText(int number) {
  // The gains stand in the opposite order among the columns.
  if (number >= 1 && number <= 7) return kTexts[10 - number];
  if (number >= 8 && number <= 17) return kTexts[number + 2];
  return {};
}

std::string ShownBalanceText(std::string_view name) {
  for (const ShownName& n : kShownNames) {
    if (n.name != name) continue;
    const std::string text = LanguageLine(n.text != 0 ? n.text : n.transmissionPart);
    if (text.empty()) break;
    return n.text != 0 ? text : "Transmission " + text;
  }
  return std::string(name);
}


BalanceValues FormBalance(const BalanceEnergies& e, Single gains, Single losses, bool withStorage) {
  BalanceValues v;
  auto& c = v.column;
  const Single hw = e.hotWater;
  const Single hb = e.heatToBuildingPercent;
  const Single in = gains + hw;
  const Single out = losses - hw;
  const Single storage = withStorage ? static_cast<Single>(in + out) : Single{0};
  const Single hwBuilding = hw / 1000.0F * hb / 100.0F;
  const Single hwDrain = hw / 1000.0F * (100.0F - hb) / 100.0F;
  c[1] = hwDrain;
  c[2] = hwBuilding;
  c[3] = e.light / 1000.0F;
  c[4] = e.aux / 1000.0F;
  c[5] = e.fan / 1000.0F;
  c[6] = e.person / 1000.0F;
  c[7] = e.solar / 1000.0F;
  c[8] = e.heatBatt / 1000.0F;
  c[9] = e.heatRad / 1000.0F;
  c[10] = -e.coolBatt / 1000.0F;
  c[11] = -e.coolRoom / 1000.0F;
  c[12] = -e.coolFree / 1000.0F;
  std::array<Single, 5> t{};
  for (std::size_t i = 0; i < 5; ++i) t[i] = e.transmission[i] / 1000.0F;
  // Windows first: the sum is formed in the order the totals have always been added.
  const Single total = t[1] + t[0] + t[2] + t[3] + t[4];
  const Single f = total != 0.0F ? 1.0F + hwBuilding / total : 1.0F;
  v.transmissionFactor = f;
  for (std::size_t i = 0; i < 5; ++i) c[13 + i] = -t[i] * f;
  // Heat brought in by the ventilation is no loss: it shows as none, while the sums keep it.
  c[18] = -(e.vent > 0.0F ? e.vent : 0.0F) / 1000.0F;
  c[19] = -e.leakage / 1000.0F;
  c[20] = -(hw / 1000.0F) * (100.0F - hb) / 100.0F;
  c[21] = -storage / 1000.0F;
  v.heatIn = in / 1000.0F;
  // Out already holds the whole hot water: the drained share as its own loss, the share kept
  // indoors carried out by the scaled transmission; so the sum equals the stack of the loss rows.
  v.heatOut = (out - storage) / 1000.0F;
  return v;
}

BalanceEnergies YearBalanceEnergies(Integer period) {
  BalanceEnergies e;
  AddEnergies(YearResult(), period, true, e);
  e.heatToBuildingPercent = hotWater().HeatBalance;
  return e;
}

BalanceValues YearBalance(Integer period) {
  const BalanceEnergies e = YearBalanceEnergies(period);
  return FormBalance(e, BalanceGainsTotal(period), BalanceLossesTotal(period), period != 0);
}

BalanceEnergies MonthBalanceEnergies(Integer month) {
  BalanceEnergies e;
  for (Integer u = 1; u <= LastWeekUserDay(); ++u) AddEnergies(MonthResults(u, month), 0, true, e);
  e.heatToBuildingPercent = hotWater().HeatBalance;
  return e;
}

BalanceValues MonthBalance(Integer month) {
  const BalanceEnergies e = MonthBalanceEnergies(month);
  return FormBalance(e, BalanceGainsForMonth(0, month), BalanceLossesForMonth(0, month), false);
}

}  // namespace qn7
