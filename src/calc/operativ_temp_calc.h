#pragma once
// How warm a room feels at an observer's place, per outdoor-temperature class of the last run: the
// inner surface temperatures of the walls and windows of the four facades from the run's indoor
// and outdoor temperatures, each facade's area-weighted mean, the facades weighed by the angle
// under which the observer sees them in plan, and that radiant temperature averaged with the air.
// A simplified model for the operative-temperature window: it reads the project's input and the
// run's tables and changes neither, except that its solar calls file their radiation in the run's
// solar table (Kv_SolarClass) as a run does.
#include <array>
#include <string_view>

#include "model/run/class_tables.h"
#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

// Curve numbers: 1..4 the inner surface of the south, east, west and north wall, 5..8 that of the
// windows of the same facades, then these.
inline constexpr int kOperativeCurve = 9;
inline constexpr int kIndoorCurve = 10;
inline constexpr int kOutdoorCurve = 11;
inline constexpr int kClassTempCurve = 12;
inline constexpr int kLastOperativTempCurve = 12;

// The window's curve lists, by curve number (0 no curve).
inline constexpr std::array<std::string_view, kLastOperativTempCurve + 1> kOperativTempCurveListTexts{
    "Ingen kurva.",
    "Yttemperatur på insida södervägg.",
    "Yttemperatur på insida östervägg.",
    "Yttemperatur på insida västervägg.",
    "Yttemperatur på insida norrvägg.",
    "Yttemperatur på insida fönster på södervägg.",
    "Yttemperatur på insida fönster på östervägg.",
    "Yttemperatur på insida fönster på västervägg.",
    "Yttemperatur på insida fönster på norrvägg.",
    "Operativ temperatur.",
    "Inne-temperatur.",
    "Ute-temperatur.",
    "Ute-temperatur dämpad."};

// The diagrams' legends, by curve number (nothing for no curve).
inline constexpr std::array<std::string_view, kLastOperativTempCurve + 1> kOperativTempCurveLegendTexts{
    "",
    kOperativTempCurveListTexts[1],
    kOperativTempCurveListTexts[2],
    kOperativTempCurveListTexts[3],
    kOperativTempCurveListTexts[4],
    kOperativTempCurveListTexts[5],
    kOperativTempCurveListTexts[6],
    kOperativTempCurveListTexts[7],
    kOperativTempCurveListTexts[8],
    kOperativTempCurveListTexts[9],
    "innetemperatur.",
    "utetemperatur.",
    "utetemperatur dämpad."};

// The numbered language texts of the curve lists and of the legends, by curve number (0 none).
inline constexpr std::array<Integer, kLastOperativTempCurve + 1> kOperativTempCurveListTextNumbers{
    9305, 9306, 9307, 9308, 9309, 9310, 9311, 9312, 9313, 9314, 9315, 9316, 9317};
inline constexpr std::array<Integer, kLastOperativTempCurve + 1> kOperativTempCurveLegendTextNumbers{
    0, 9306, 9307, 9308, 9309, 9310, 9311, 9312, 9313, 9314, 9318, 9319, 9320};

// The window's calculation state; it lives as long as the window.
struct OperativTempCalcState {
  // The curves of the class evaluated last, degC.
  FixedArray<double, 1, kLastOperativTempCurve> CurveValue{};
  // Area-weighted mean inner surface temperature of facade 0 south, 1 east, 2 west, 3 north.
  FixedArray<double, 0, 3> FacadeMean{};
  // The outdoor temperature of the class evaluated before the last one.
  double PrevOutdoorTemp = 0;
  // Every class evaluated since the window opened, by class and curve; column 0 unused. A class
  // the last pass did not reach keeps older values.
  FixedArray2<double, kClassMin, kClassMax, 0, kLastOperativTempCurve> CurveSeries{};
};

// atn(|p / q|), 1.5708 for a divisor below 0.000001 and 0 for a dividend below that.
double ArcTanDiv(double p, double q);

// The outdoor temperature that belongs to class c in part of day d (0..2; error 9 beyond): the
// run's mean for the class, or the class temperature 50 degrees off where that mean lies on the
// class's other side.
double Outdoortemperatur(Integer d, Integer c);

// Evaluates class c for part of day d (1 day, 2 night) and the user day USERDAY_I with the
// observer at (x, y) in the plan (0..1000 each) and the share `reflectance` (0..1) of the sun
// reflected by the windows; fills CurveValue, FacadeMean, PrevOutdoorTemp and CurveSeries(c, ·).
// PrevOutdoorTemp carries over, so the classes go from the lowest up. A wall with U 0 or 1/0.18
// (no resistance beside the inner surface's) takes the indoor temperature. Error 9 for a user
// day, part of day or class beyond the tables. Allocates nothing.
void calcangle(OperativTempCalcState& state, Integer d, Integer c, double x, double y, double reflectance);

// The start of the window's pass: marks the outdoor series of the classes up to 0 as -9999, so
// that a read-out searching it passes over the cold classes, and evaluates the lowest class in use
// twice at the room's centre, so that PrevOutdoorTemp is that class's own outdoor temperature.
void StartOperativTempPass(OperativTempCalcState& state, Integer d, double reflectance);

}  // namespace qn7
