#pragma once
// The building's electricity for lighting, appliances and the extra electricity users per
// outdoor-temperature class and day part, which the heat-unit distribution of the energy
// balance weighs the produced electricity against.
namespace qn7 {

// Rebuilds Lv_UserElEnergy(USERDAY_I, 1..2, c) for the classes in use: the class's hours of the
// day part times the lighting and appliance power, blended between the winter and the summer
// figures by the class's position in the year, plus the extra users' yearly energy spread evenly
// over the hours of the day part. The other user day and the classes outside the range in use
// keep what they held. A floor area of 0 with extra users listed is error 11.
void DistributeExtraElectricity();

}  // namespace qn7
