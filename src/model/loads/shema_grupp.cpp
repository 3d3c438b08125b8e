/*
 * Keeps the schedules of two user days in numbered lists and lets addresses of day, type, part and
 * room refer to them by number. Number 0 at an address means no schedule, and several addresses of
 * one day may hold the same number and so share one schedule. Asking for a schedule at an empty
 * address hands out a free number; removal empties a slot when its last address lets go. Slot,
 * mark, address and the day's count describe the same schedule and have to change together. The
 * archive is a separate numbered list with its own count, and the named lines file it together
 * with the lists of user day 1.
 */
#include "model/loads/shema_grupp.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/named_value_lines.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Language text numbers: one for a day without a free schedule number, one for a last number that
// no address holds.
constexpr Integer kNoFreeNumberText = 2953;
constexpr Integer kNoLastNumberText = 2954;

void ShowText(Integer number) { MsgBox(popt().Language().Strings(number), vbOKOnly); }

// The head brings the opening bracket: Numbered("mvarGShema(", 3) gives "mvarGShema(3)".
std::string Numbered(const std::string& head, int n) { return head + std::to_string(n) + ")"; }

}  // namespace

// ---- Construction and bounds ------------------------------------------------------------------

ShemaGrupp::ShemaGrupp() {
  // Number 1 of both days gets a schedule but no mark here. While it is unmarked and no address
  // holds it, Allocate can hand it out and puts a new schedule in its place.
  list_[0][1] = std::make_shared<Shema>();
  list_[1][1] = std::make_shared<Shema>();
  InitializeI();
}

void ShemaGrupp::CheckIndex(int index, int low, int high) {
  if (index < low || index > high) [[unlikely]]
    Raise(Err::SubscriptOutOfRange);
}

void ShemaGrupp::CheckAddress(int day, int type, int part, int room) {
  CheckIndex(day, 1, 2);
  CheckIndex(type, kFirstType, kLastType);
  CheckIndex(part, 1, 2);
  CheckIndex(room, 0, kLastRoom);
}

Integer& ShemaGrupp::L_Antal(int day) {
  CheckIndex(day, 1, 2);
  return lAntal_[day - 1];
}

// The value is the schedule number, not a yes or no. Writing through the reference changes the
// address alone; list, mark and count do not follow.
Integer& ShemaGrupp::ExistShema(int day, int type, int part, int room) {
  CheckAddress(day, type, part, room);
  return Assignment(day, type, part, room);
}
Integer ShemaGrupp::ExistShema(int day, int type, int part, int room) const {
  CheckAddress(day, type, part, room);
  return Assignment(day, type, part, room);
}

const std::shared_ptr<Shema>& ShemaGrupp::ListSlot(int day, int n) const {
  CheckIndex(day, 1, 2);
  CheckIndex(n, 0, kLastNumber);
  return list_[day - 1][n];
}
Integer ShemaGrupp::ListMark(int day, int n) const {
  CheckIndex(day, 1, 2);
  CheckIndex(n, 0, kLastNumber);
  return listMark_[day - 1][n];
}

// Counts the addresses of one day over all types, parts and rooms. The two days have separate
// lists, so an equal number on the other day is another schedule and does not count.
int ShemaGrupp::Holders(int day, Integer number) const {
  int count = 0;
  for (const auto& type : assign_[day - 1])
    for (const auto& part : type)
      for (Integer v : part) count += v == number ? 1 : 0;
  return count;
}

// ---- Lists ------------------------------------------------------------------------------------

// A number counts as taken when its mark is set or an address of the day holds it: a project
// read puts numbers and schedules in place without marking them, and handing such a number out
// again would put a second schedule over the first.
Integer ShemaGrupp::Allocate(int day, int type, int part, int room, bool warnAbove90) {
  // One pass over the addresses notes the numbers in use. Numbers outside the list are passed
  // over, since they would index outside the array.
  std::array<bool, kNumbers> held{};
  for (const auto& t : assign_[day - 1])
    for (const auto& p : t)
      for (Integer v : p)
        if (v >= 0 && v <= kLastNumber) held[v] = true;

  // The lowest free number wins: with 1 and 2 marked and 3 held by an address without a mark, 4 is
  // handed out. If none is free, the result is 0 and the group is unchanged.
  Integer found = 0;
  for (Integer n = 1; n <= kLastHandedOut; ++n) {
    if (warnAbove90 && n > kWarnAbove) MsgBox("Nu har du använt 90 scheman!", vbOKOnly);
    if (listMark_[day - 1][n] == 0 && !held[n]) {
      found = n;
      break;
    }
  }
  if (found == 0) return 0;
  Integer& count = lAntal_[day - 1];
  // Tested before anything is changed, because the count is a 16-bit Integer and could not hold
  // the next value.
  if (count == 32767) throw RuntimeError(Err::Overflow);
  ++count;
  list_[day - 1][found] = std::make_shared<Shema>();
  listMark_[day - 1][found] = 1;
  Assignment(day, type, part, room) = found;
  return found;
}

// Asking is enough to create: an address with number 0 gets a new schedule at once, which also
// raises the day's count. The group keeps ownership, so the pointer lasts as long as something
// shared still holds the schedule. It is null if an assigned number has an empty slot.
Shema* ShemaGrupp::LShema(int day, int type, int part, int room) {
  CheckAddress(day, type, part, room);
  Integer number = Assignment(day, type, part, room);
  if (number == 0) {
    number = Allocate(day, type, part, room, false);
    // Handing out a schedule that belongs to no number would let the caller edit or run with
    // one the group never sees: the caller is told instead.
    if (number == 0)
      throw RuntimeError(static_cast<int>(Err::SubscriptOutOfRange), popt().Language().Strings(kNoFreeNumberText),
                         "ShemaGrupp.LShema");
  }
  // Numbers can also arrive through ExistShema or a settings file, so one outside the list is
  // stopped here with error 9.
  CheckIndex(number, 0, kLastNumber);
  return list_[day - 1][number].get();
}

// Puts the given schedule itself into the slot, not a copy. If the address already has a number,
// all addresses with that number get the new schedule too.
void ShemaGrupp::SetLShema(int day, int type, int part, int room, std::shared_ptr<Shema> schedule) {
  CheckAddress(day, type, part, room);
  Integer number = Assignment(day, type, part, room);
  if (number == 0) {
    number = Allocate(day, type, part, room, false);
    if (number == 0) {
      ShowText(kNoFreeNumberText);
      return;
    }
  }
  CheckIndex(number, 0, kLastNumber);
  list_[day - 1][number] = std::move(schedule);
  listMark_[day - 1][number] = 1;
}

// Copies the content into the schedule already in the slot instead of replacing the object.
// Pointers from LShema stay valid and show the new values, as do other addresses with this number.
void ShemaGrupp::Tilldela_PShema(int day, int type, int part, int room, const Shema& source) {
  CheckAddress(day, type, part, room);
  Integer number = Assignment(day, type, part, room);
  if (number == 0) {
    number = Allocate(day, type, part, room, true);
    if (number == 0) {
      ShowText(kNoFreeNumberText);
      return;
    }
  }
  CheckIndex(number, 0, kLastNumber);
  std::shared_ptr<Shema>& slot = list_[day - 1][number];
  if (!slot) {
    // An assigned number without its schedule takes a new one rather than losing the copy.
    slot = std::make_shared<Shema>();
    listMark_[day - 1][number] = 1;
  }
  slot->CopyOf(source);
}

// Clears just the mark, for the user day now set in the run tables. The schedule, the count and
// the addresses stay, and Allocate goes on skipping the number while an address holds it.
void ShemaGrupp::RemoveIndex_(int n) {
  const int day = runTables().USERDAY_I;
  CheckIndex(day, 1, 2);
  CheckIndex(n, 0, kLastNumber);
  listMark_[day - 1][n] = 0;
}

// One positive number at any address of either day keeps everything. Otherwise the whole group is
// emptied, including the archive, which no address refers to.
void ShemaGrupp::CheckShema_All() {
  for (const auto& day : assign_)
    for (const auto& type : day)
      for (const auto& part : type)
        for (Integer v : part)
          if (v > 0) return;
  RemoveShema_All();
}

void ShemaGrupp::RemoveShema_All() {
  for (auto& g : group_) g.reset();
  groupMark_.fill(0);
  for (auto& day : list_)
    for (auto& s : day) s.reset();
  for (auto& marks : listMark_) marks.fill(0);
  for (auto& day : assign_)
    for (auto& type : day)
      for (auto& part : type) part.fill(0);
  lAntal_ = {0, 0};
  G_Antal = 0;
}

// Frees the address without closing the gap: after number 2 of 1, 2, 3 goes, the others stay 1 and
// 3 and the day's count stays 3. RemoveShema is the form that renumbers.
void ShemaGrupp::RemoveShema_(int day, int type, int part, int room) {
  CheckAddress(day, type, part, room);
  Integer& number = Assignment(day, type, part, room);
  if (number <= 0) return;
  CheckIndex(number, 0, kLastNumber);
  // The address still holds its number here, so a count of 1 means it is the sole holder.
  if (Holders(day, number) == 1) {
    listMark_[day - 1][number] = 0;
    list_[day - 1][number].reset();
  }
  number = 0;
}

// Removes a schedule and keeps the day's numbers without gaps by moving the last one into the
// freed place. With count 5 and number 2 removed, addresses holding 5 change to 2, slot 2 takes
// over schedule 5, slot 5 is emptied and the count becomes 4. Numbers noted elsewhere before the
// call may therefore be out of date afterwards.
void ShemaGrupp::RemoveShema(int day, int type, int part, int room) {
  CheckAddress(day, type, part, room);
  Integer& address = Assignment(day, type, part, room);
  const Integer A = address;
  if (A == 0) return;
  CheckIndex(A, 0, kLastNumber);
  const Integer L = lAntal_[day - 1];

  // Other addresses still use the schedule: this one only lets go of it.
  if (Holders(day, A) > 1) {
    address = 0;
    return;
  }

  Integer emptied = A;
  // With a count of at most 1, or when the last number itself goes, nothing has to move.
  if (L > 1 && A != L) {
    CheckIndex(L, 0, kLastNumber);
    // Every address holding the last number moves to the freed one, so none is left pointing
    // at the slot about to be emptied.
    bool found = false;
    for (auto& t : assign_[day - 1])
      for (auto& p : t)
        for (Integer& v : p)
          if (v == L) {
            v = A;
            found = true;
          }
    if (!found) {
      // Nothing has been changed at this point, so the address keeps its number and its schedule.
      ShowText(kNoLastNumberText);
      return;
    }
    // The slots share the object until the old one is reset below, so pointers to the moved
    // schedule stay valid.
    list_[day - 1][A] = list_[day - 1][L];
    emptied = L;
  }
  list_[day - 1][emptied].reset();
  listMark_[day - 1][emptied] = 0;
  address = 0;
  lAntal_[day - 1] = L > 0 ? static_cast<Integer>(L - 1) : Integer{0};
}

// ---- Copy -------------------------------------------------------------------------------------

void ShemaGrupp::tilldela_NyShemagrupp(ShemaGrupp& target) const {
  // Built apart and moved in at the end, so a group may be copied into itself.
  ShemaGrupp copy;
  copy.G_Antal = G_Antal;
  for (int n = 1; n <= G_Antal; ++n) {
    CheckIndex(n, 0, kLastNumber);
    // An empty archive slot within the count becomes a new default schedule in the copy.
    copy.group_[n] = group_[n] ? group_[n]->Tilldela_shema() : std::make_shared<Shema>();
  }

  // Gives each address that has a schedule one of its own and numbers them in the order visited.
  // Two addresses sharing number 4 end up with two numbers, so the copy can need more numbers than
  // the source; ExactCopy keeps numbers and sharing.
  const auto copyAddress = [&](int day, int type, int part, int room) {
    const Integer number = Assignment(day, type, part, room);
    if (number < 1) {
      copy.Assignment(day, type, part, room) = 0;
      return;
    }
    const Shema* source = number <= kLastNumber ? list_[day - 1][number].get() : nullptr;
    if (!source) {
      MsgBox("Kan inte hitta schema !", vbOKOnly);
      return;
    }
    copy.SetLShema(day, type, part, room, source->Tilldela_shema());
  };
  for (int type = 0; type <= kLastType; ++type)
    for (int part = 1; part <= 2; ++part)
      for (int room = 1; room <= kLastRoom; ++room)
        for (int day = 1; day <= 2; ++day) copyAddress(day, type, part, room);
  // Addresses of the further load kind and of room 0 come last, so that the others keep the
  // numbers they always got.
  for (int type = kFirstType; type <= kLastType; ++type)
    for (int part = 1; part <= 2; ++part)
      for (int room = 0; room <= kLastRoom; ++room) {
        // The first sweep took rooms from 1 upwards for types from 0. This leaves room 0 of all
        // types and every room of the first type.
        if (type != kFirstType && room != 0) continue;
        for (int day = 1; day <= 2; ++day) copyAddress(day, type, part, room);
      }
  target = std::move(copy);
}

void ShemaGrupp::ExactCopy(ShemaGrupp& copy) const {
  if (&copy == this) return;
  copy.Exist = Exist;
  copy.G_Antal = G_Antal;
  copy.lAntal_ = lAntal_;
  copy.assign_ = assign_;
  copy.listMark_ = listMark_;
  copy.groupMark_ = groupMark_;
  // Each schedule copied once, for every place that holds it.
  std::vector<std::pair<const Shema*, std::shared_ptr<Shema>>> made;
  const auto copyOf = [&made](const std::shared_ptr<Shema>& from) -> std::shared_ptr<Shema> {
    if (!from) return nullptr;
    for (const auto& [was, now] : made)
      if (was == from.get()) return now;
    // Copies all fields, including the maxima, minima and unused rows that Tilldela_shema leaves
    // out.
    made.emplace_back(from.get(), std::make_shared<Shema>(*from));
    return made.back().second;
  };
  for (int day = 0; day < 2; ++day)
    for (int n = 0; n < kNumbers; ++n) copy.list_[day][n] = copyOf(list_[day][n]);
  for (int n = 0; n < kNumbers; ++n) copy.group_[n] = copyOf(group_[n]);
}

// ---- Archive ----------------------------------------------------------------------------------

Shema& ShemaGrupp::GShema(int n) {
  // An empty archive slot is filled on first use, so the reference always has a schedule behind
  // it. G_Antal and the marks do not change.
  CheckIndex(n, 0, kLastNumber);
  if (!group_[n]) group_[n] = std::make_shared<Shema>();
  return *group_[n];
}

std::shared_ptr<Shema> ShemaGrupp::GShemaShared(int n) {
  // Called for its effect: it checks the number and fills an empty slot, so the shared pointer is
  // not null.
  GShema(n);
  return group_[n];
}

void ShemaGrupp::SetGShema(int n, std::shared_ptr<Shema> schedule) {
  CheckIndex(n, 0, kLastNumber);
  group_[n] = std::move(schedule);
}

// Resets the counts and the flag; lists, marks, addresses and the archive are left alone.
void ShemaGrupp::InitializeI() {
  Exist = true;
  lAntal_ = {0, 0};
  G_Antal = 0;
}

// Fills archive places 1 and 2 with opposite patterns: "Day" is 1 from 08:00 to 18:00 and 0
// otherwise, "Night" the reverse.
void ShemaGrupp::Initialize() {
  G_Antal = 2;
  Shema s;
  s.Namn = "Day";
  s.Ntal = 2;
  s.MaxEVärde = 1;
  s.MaxEVärdeAuto = 1;
  s.UppEVärde = 0.1f;
  s.UppTVärde = 1;
  static constexpr Single kTimes[4] = {0, 480, 1080, 1440};
  static constexpr Single kDay[4] = {0, 1, 0, 0};
  static constexpr Single kNight[4] = {1, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    s.Mat(i, 0) = kTimes[i];
    s.Mat(i, 1) = kDay[i];
  }
  // The archive gets a copy, so s can be changed into the night pattern without touching the day
  // pattern.
  group_[1] = s.Tilldela_shema();
  s.Namn = "Night";
  for (int i = 0; i < 4; ++i) s.Mat(i, 1) = kNight[i];
  group_[2] = s.Tilldela_shema();
}

// ---- Named lines ------------------------------------------------------------------------------

// Both forms of the named lines file into this working set, taken from the group first; a read
// is put into the group only when every line was read.
struct ShemaGruppFiling {
  using AssignTable = std::array<std::array<std::array<Integer, ShemaGrupp::kRooms>, 2>, ShemaGrupp::kTypes>;

  ShemaGrupp& group;
  int fileNumber;
  Integer direction;
  Integer status = 1;
  bool exist;
  Integer count;   // L_Antal of user day 1; a read sets both days
  Integer count2;  // L_Antal of user day 2 (the older form only)
  Integer groupCount;
  AssignTable assign;
  std::array<Integer, ShemaGrupp::kNumbers> listMark;
  std::array<Integer, ShemaGrupp::kNumbers> groupMark;
  std::vector<Shema> lists;
  std::vector<Shema> archive;

  // The tables come from user day 1, index 0. Starting from the present values means that entries
  // without a line in the file keep their content when a read is put in.
  ShemaGruppFiling(ShemaGrupp& g, int fn, Integer dir)
      : group(g),
        fileNumber(fn),
        direction(dir),
        exist(g.Exist),
        count(g.lAntal_[0]),
        count2(g.lAntal_[1]),
        groupCount(g.G_Antal),
        assign(g.assign_[0]),
        listMark(g.listMark_[0]),
        groupMark(g.groupMark_) {}

  bool Reading() const { return direction == kFileRead; }

  void Line(ValueRef v, const char* type, const std::string& name) {
    if (status == 1) status = FileNamedValue(fileNumber, v, direction, type, name);
  }

  // A count read from the file must fit the tables it bounds.
  void CheckCounts() const {
    if (status == 1 && (count > ShemaGrupp::kLastNumber || groupCount > ShemaGrupp::kLastNumber))
      throw RuntimeError(Err::SubscriptOutOfRange);
  }

  void Schedule(const std::shared_ptr<Shema>& slot, const std::string& description, std::vector<Shema>& into) {
    // Works on a copy in both directions. An empty slot is written as a default schedule, so the
    // number of lines still follows from the count.
    Shema s = slot ? *slot : Shema();
    if (status == 1) status = s.filing(fileNumber, direction, description);
    if (Reading()) into.push_back(std::move(s));
  }

  void Assignments() {
    // The larger count sets the last room filed: counts 3 and 2 give rooms 0 to 3 for each type
    // and part. Writing and reading need the same limit, so both counts must be filed before this.
    const int rooms = std::max(count, groupCount);
    for (int type = 0; type <= ShemaGrupp::kLastType; ++type)
      for (int part = 1; part <= 2; ++part)
        for (int room = 0; room <= rooms && status == 1; ++room)
          Line(assign[type - ShemaGrupp::kFirstType][part - 1][room], "Integer",
               "mvarLShemaI(USERDAY_I," + std::to_string(type) + "," + std::to_string(part) + "," +
                   std::to_string(room) + ")");
  }

  void ListMarks() {
    // A read adds one schedule a pass, so element k of the vector belongs to number k + 1, which
    // Put relies on.
    for (int n = 1; n <= count && status == 1; ++n) {
      Line(listMark[n], "Integer", Numbered("mvarLShemaS(USERDAY_I,", n));
      Schedule(group.list_[0][n], Numbered("mvarLShema(USERDAY_I,", n), lists);
    }
  }

  void Archive() {
    for (int n = 1; n <= groupCount && status == 1; ++n) {
      Line(groupMark[n], "Integer", Numbered("mvarGShemaS(", n));
      Schedule(group.group_[n], Numbered("mvarGShema(", n), archive);
    }
  }

  static void Put(std::array<std::shared_ptr<Shema>, ShemaGrupp::kNumbers>& slots, std::vector<Shema>& read) {
    for (std::size_t k = 0; k < read.size(); ++k) {
      std::shared_ptr<Shema>& slot = slots[k + 1];
      // An existing schedule is overwritten in place, so pointers to it stay valid and show what
      // was read.
      if (slot)
        *slot = std::move(read[k]);
      else
        slot = std::make_shared<Shema>(std::move(read[k]));
    }
  }

  // Puts a complete read into the group.
  void Commit() {
    // Runs after the last line has been read, so an error or a bad status earlier leaves the group
    // untouched. Slots above the counts read keep their schedules.
    group.Exist = exist;
    group.lAntal_ = {count, count2};
    group.G_Antal = groupCount;
    group.assign_[0] = assign;
    group.listMark_[0] = listMark;
    group.groupMark_ = groupMark;
    Put(group.list_[0], lists);
    Put(group.group_, archive);
  }
};

// Writes or reads the header, the flag and the counts, then addresses, marked lists and archive,
// in that fixed order. The user day in the run tables is set to 1 and stays so afterwards, which
// also decides the day RemoveIndex_ works on.
Integer ShemaGrupp::filing(int fileNumber, Integer direction, const std::string& description) {
  runTables().USERDAY_I = 1;
  ShemaGruppFiling f(*this, fileNumber, direction);
  std::string header = description;
  f.Line(header, "String", "ShemaGrupp:");
  f.Line(f.exist, "Boolean", "Exist");
  f.Line(f.count, "Integer", "L_Antal");
  f.Line(f.groupCount, "Integer", "G_Antal");
  // Comes before the loops, because the counts serve as indices in the tables there.
  f.CheckCounts();
  f.count2 = f.Reading() ? f.count : lAntal_[1];
  f.Assignments();
  f.ListMarks();
  f.Archive();
  if (f.Reading() && f.status == 1) f.Commit();
  return f.status;
}

}  // namespace qn7
