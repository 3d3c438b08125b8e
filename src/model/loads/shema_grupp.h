#pragma once
// The schedule group of a project: every day schedule of the project and where each applies.
//
// A schedule is addressed by (user day 1..2, type -1..3, part 1..2, room 0..100):
//   type  0 the ventilation fan (a flow-code schedule, at part 1 and room 1), 1 lighting,
//         2 persons, 3 appliances; -1 a further load kind of the schedule editor;
//   part  1 summer, 2 winter (a room type without a seasonal split uses part 1);
//   room  the room type, 1..Ll_Max_rumstyper.
// Each user day has a numbered list of schedules (numbers 1..99 are handed out) and an
// assignment table from address to list number (0 none). Addresses that share a number share
// one schedule object. Beside the lists the group keeps the archive of named group schedules
// 1..G_Antal that the schedule editor offers for copying.
//
// The settings object holds the project's group (ProgramSettings::GS); dialogs work on deep
// copies (tilldela_NyShemagrupp), a side run's case on an exact one (ExactCopy). Indexed members throw RuntimeError 9 outside their bounds and
// change nothing then.
#include <array>
#include <memory>
#include <string>

#include "runtime/types.h"
#include "runtime/variant.h"
#include "model/loads/shema.h"

namespace qn7 {

class ShemaGrupp {
 public:
  static constexpr int kFirstType = -1;
  static constexpr int kLastType = 3;
  static constexpr int kLastRoom = 100;
  static constexpr int kLastNumber = 100;    // array bound of the lists and the archive
  static constexpr int kLastHandedOut = 99;  // list numbers handed out: 1..99
  static constexpr int kWarnAbove = 90;      // numbers above this draw a warning when copying in

  ShemaGrupp();
  ShemaGrupp(ShemaGrupp&&) = default;
  ShemaGrupp& operator=(ShemaGrupp&&) = default;
  // Copies share schedule objects; a deep copy is made by tilldela_NyShemagrupp.
  ShemaGrupp(const ShemaGrupp&) = delete;
  ShemaGrupp& operator=(const ShemaGrupp&) = delete;

  // ---- Public fields, in this order -----------------------------------------------------------
  bool Exist = false;
  Integer G_Antal = 0;

  // ---- Lists and assignments ------------------------------------------------------------------
  Integer& L_Antal(int day);

  // The address's schedule. With no number assigned, the first free number of the day is taken
  // and a new schedule put there; nullptr when a number is assigned but its list slot is empty.
  // When all 99 numbers of the day are taken, RuntimeError 9 with language text 2953 as its text
  // is raised and the group stays as it was.
  Shema* LShema(int day, int type, int part, int room);
  // Puts the schedule object itself (not a copy) at the address's number, taking a free number
  // first when there is none. Not stored when no number is free (text 2953).
  void SetLShema(int day, int type, int part, int room, std::shared_ptr<Shema> schedule);
  // The list number of the address (0 none). Writing stores the number as it is: no list, mark
  // or count changes.
  Integer& ExistShema(int day, int type, int part, int room);
  Integer ExistShema(int day, int type, int part, int room) const;

  // Frees number n of the current user day (USERDAY_I).
  void RemoveIndex_(int n);
  // Empties the whole group when no address has a schedule (the run calls it first of all).
  void CheckShema_All();
  // Empties the whole group: lists, marks, assignments, archive and counts.
  void RemoveShema_All();
  // Frees the address's number and empties its slot; L_Antal stays. An address sharing its
  // number with another only loses its assignment.
  void RemoveShema_(int day, int type, int part, int room);
  // Removes the address's schedule and keeps the numbers in use contiguous: the schedule of the
  // last number moves into the freed one. Shows language text 2954 and changes nothing when no
  // address holds the last number.
  void RemoveShema(int day, int type, int part, int room);

  // A deep copy into `copy`, which is first made a new group: the archive, then the list
  // schedules address by address, each address getting its own schedule and number.
  void tilldela_NyShemagrupp(ShemaGrupp& copy) const;
  // A copy for a calculation of its own (a side run's case) into `copy`: every list, number,
  // mark and archive place as here, each schedule copied whole (its working rows and extremes
  // too), and the places that share a schedule here share one copy there, so that the run writes
  // and reads what it would here.
  void ExactCopy(ShemaGrupp& copy) const;

  // Copies the fields of the full binary record of `source` into the address's schedule, taking a
  // free number first when needed (a warning for every number above 90 the search passes). The
  // object stays the same, so every address sharing the number sees the change.
  void Tilldela_PShema(int day, int type, int part, int room, const Shema& source);

  // A schedule-valued property that keeps nothing: reading gives none.
  Shema* LS() const { return nullptr; }
  void SetLS(std::shared_ptr<Shema>) {}

  // Group schedule n (0..100), created when the place holds none.
  Shema& GShema(int n);
  // The same object as GShema, for a holder that must keep it after the place changes.
  std::shared_ptr<Shema> GShemaShared(int n);
  void SetGShema(int n, std::shared_ptr<Shema> schedule);

  // Members the rest of the program never calls; they do nothing.
  void SetShema(int type, int part, int room) {}
  void EqualLShema(int day, int type, int part, int room) {}

  // Exist true, the three counts 0.
  void InitializeI();
  // The standard archive: "Day" at place 1, "Night" at place 2.
  void Initialize();

  // ---- Stored forms -------------------------------------------------------------------------
  // Named lines of the settings file (direction 1 writes, 2 reads) for user day 1 and the
  // archive; sets USERDAY_I to 1. Returns the last status; a read whose status is not 1 changes
  // nothing. Counts that do not fit the tables raise error 9 and change nothing.
  Integer filing(int fileNumber, Integer direction, const std::string& description);

  // The list slot itself (tests and the stored forms); nullptr when empty.
  const std::shared_ptr<Shema>& ListSlot(int day, int n) const;
  Integer ListMark(int day, int n) const;

 private:
  static constexpr int kTypes = kLastType - kFirstType + 1;
  static constexpr int kRooms = kLastRoom + 1;
  static constexpr int kNumbers = kLastNumber + 1;

  static void CheckIndex(int index, int low, int high);
  static void CheckAddress(int day, int type, int part, int room);
  Integer& Assignment(int day, int type, int part, int room) {
    return assign_[day - 1][type - kFirstType][part - 1][room];
  }
  Integer Assignment(int day, int type, int part, int room) const {
    return assign_[day - 1][type - kFirstType][part - 1][room];
  }
  // How many addresses of the day hold the number.
  int Holders(int day, Integer number) const;
  // Gives the address a free number with a new schedule; 0, changing nothing, when none is free.
  Integer Allocate(int day, int type, int part, int room, bool warnAbove90);

  std::array<Integer, 2> lAntal_{};
  std::array<std::array<std::array<std::array<Integer, kRooms>, 2>, kTypes>, 2> assign_{};
  std::array<std::array<std::shared_ptr<Shema>, kNumbers>, 2> list_;
  std::array<std::array<Integer, kNumbers>, 2> listMark_{};
  std::array<std::shared_ptr<Shema>, kNumbers> group_;
  std::array<Integer, kNumbers> groupMark_{};

  friend struct ShemaGruppFiling;
};

}  // namespace qn7
