#pragma once
// The road the calculation's four-wide loops take: four values at once in the processor's AVX2
// registers, or one at a time. Both roads give the same bits; one switch for every such loop, so
// that the plain road, which older processors take, can be run where the wide one is at hand.
namespace qn7 {

// The processor has the registers of the four-wide road.
bool ProcessorHasFourWideRoad();
// The four-wide road is taken: where the processor has it, unless the plain road was asked for.
bool FourWideRoad();
// Asks for the four-wide road (where the processor has it) or the plain one; the road before.
bool TakeFourWideRoad(bool fourWide);

}  // namespace qn7
