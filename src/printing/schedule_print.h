#pragma once
// The operating schedules of the current user day on printed pages: a schedule's day as a step
// curve in a box, and the schedule pages (per schedule a header with its averages, the curve
// and the list of its intervals), with their page count.
#include <string>

#include "runtime/types.h"

namespace qn7 {

inline constexpr const char* kSchedulePrintErrorTitle = "PRINTOUT SHEMAX";

// A clock time in minutes as "hh:mm" (whole minutes, halves to even; 1440 is 24:00).
std::string ScheduleClockText(double minutes);
// The name of a fan schedule's level (off, half, full speed); any other level keeps `before`.
std::string ScheduleStateText(double level, const std::string& before);

// Device x of a clock time (minutes) in a curve box, and device y of a level against the top of
// the level axis; both clamped into the printable area.
Single SchemaCurveX(double minutes, double left, double width);
Single SchemaCurveY(double level, double top, double height, double maximum);

// The schedule at (type, part, room) of the current user day as a step curve in the box (page
// centimetres), with its guide lines at 8, 18 and 24 o'clock, axes and ticks. A schedule whose
// level axis has no top is drawn against a top of 1; an address without a schedule draws nothing.
void PrintSchemaCurve(Integer type, Integer part, Integer room, double left, double top, double width,
                      double height);

// Schedules counted for the limit: blocks (fractional) and interval lines.
struct ScheduleCounts {
  Single blocks = 0;
  Single lines = 0;
  bool OverLimit() const { return blocks > 6.1 || lines > 100; }
};
ScheduleCounts CountSchedules();

// Blocks plus lines; above 0 when there is something to print.
Single SchemaPageCount();
// Pages the schedule pages take (1 over the limit; 0 after an error).
Integer CountSchemaLines(ScheduleCounts& counts);
// Prints the schedule pages; the last stays open for the caller. Over the limit only the frame
// prints, with a message.
void PrintSchemas(ScheduleCounts& counts);

}  // namespace qn7
