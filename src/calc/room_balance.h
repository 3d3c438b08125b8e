#pragma once
// The room of one class and day part in the energy balance: the heat the radiators and the
// secondary heater give or the cold the room needs, the water-borne room cooling, the fans' power
// and the free gains. RoomBalance (balance_steps.h) runs these in order with the class's balance
// row and its bookings (class_balance_table.h). All powers W/m2 of floor; the steps work on
// w.U, w.FtempI and w.Dag_.
#include "calc/balance_work.h"
#include "calc/monthly_class_booking.h"

namespace qn7 {

// Before the gains: the secondary heat of the supply air with the ventilation-heating losses
// (Lv_HeatPowers item 2, booked as SecHeat only while the room air leaves at most 1 K above the
// heating set point), the building-heat peak, and ClassHeatDemand(d - 1) in kW.
void RoomHeatBeforeGains(BalanceWork& w);

// Fan power (also Lv_FanPowerTable and ClassPowerDeduction) and the lighting, person, appliance
// and solar gains of the day part, blended between winter and summer by the class's position in
// the year. Without the stored-heat view the persons follow the class's share of the person heat
// and the storage moves solar heat from the night into the day, keeping their sum.
void ClassFanPowerAndGains(BalanceWork& w);

// Once the gains are known: the radiator heat with its losses (Lv_HeatPowers item 3, booked as
// BuildingHeat) or the room's cooling need (CoolCh, negative), HeatRad of the year result, and
// the radiator heat added to ClassHeatDemand(d - 1).
void RoomHeatAfterGains(BalanceWork& w);

// End of the day part: the fan power and the four gains into the year result and, when the class
// has hours in the day part, into the months.
void BookFanPowerAndGains(BalanceWork& w);

}  // namespace qn7
