#pragma once
// The detailed hot-water dialog's decisions that need no window: the equal shares of the week
// and day, its help lines and sizing tip, and what OK and the switch to the simple dialog store.
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

class HotWater_Class;

inline constexpr char kHotWaterIIOperation[] = "Varmvatten II";

// The share of the week's days that user day 1 (working days) and user day 2 (weekend) stand
// for, as the run weights them (0..1).
Single WorkingDayShare();
Single WeekendDayShare();
// The weekend share of equal daily use, percent.
Single EqualWeekendShare();

// "<lead>a% resp b%", each share formatted "0%".
std::string EqualUseLine(std::string_view lead, double first, double second);
std::string EqualDayLine();
std::string EqualWeekLine();
std::string EqualYearLine();

// The sizing tip for a typed number of flats.
std::string SizingTip(std::string_view typedFlats);

// The weekend share of the working copy on OK: a ticked "Lika" box (`likaValue` not 0) or a share
// within 0.01 of equal use stores equal use and answers 0; any other share answers 1 (the use
// differs between working days and weekend).
Integer SettleWeekendShare(HotWater_Class& work, Integer likaValue);

// OK without the run: the working copy (shown tab `tab`) settles its weekend share, the user-day
// flags follow (user day 2 first copied from user day 1 when two user days start here), the
// program-wide record takes the copy and the project is marked changed. Answers whether the
// weekend use differs (1) or not (0).
Integer StoreHotWaterII(HotWater_Class& work, Integer tab, Integer likaValue);
// The run that follows OK.
void RunAfterHotWaterII();
// "Keep the changes?" answered Yes before switching to the simple dialog: the record takes the
// copy; nothing is marked and nothing runs.
void KeepHotWaterIIChanges(HotWater_Class& work);

}  // namespace qn7
