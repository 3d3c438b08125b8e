#pragma once
// A day schedule: how one quantity (lighting, appliances, persons, the fan's speed, a heating
// unit's time control) varies over a day, as a step function of switch points. Row i of Mat is
// point i: column 0 its clock time in minutes after midnight, column 1 the level that holds until
// the next point. Row 0 is the start of the day (time 0) and row Ntal + 1 its end (time 1440).
//
// The calculation uses a schedule through its two part-of-day averages: the day part from 08:00
// to 18:00 (600 minutes) and the night part, the other 840 minutes.
//
// A fan schedule (Vag true) holds flow codes as levels: 1 full speed (VagHel), 0.5 half speed
// (VagHalv), 0 the hygienic flow (VagHygDag by day, VagHygNatt by night); any other level gives
// no flow.
//
// Indexed accessors check their indices and throw RuntimeError 9 outside the bounds, writing
// nothing.
#include <array>
#include <memory>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class Canvas;

class Shema {
 public:
  static constexpr int kFirstRow = -2;
  static constexpr int kLastRow = 100;
  // The largest point count whose end row still fits.
  static constexpr Integer kMaxNtal = kLastRow - 1;
  // Part-of-day windows, minutes.
  static constexpr int kDayStart = 480;
  static constexpr int kDayEnd = 1080;
  static constexpr int kDayLength = 600;
  static constexpr int kNightLength = 840;
  static constexpr int kDayMinutes = 1440;

  Shema();

  // ---- Public fields, in this order -----------------------------------------------------------
  Integer Ntal = 0;  // switch points inside the day; rows 0..Ntal+1 are in use
  std::string Namn = "-";
  bool OneStep = false;  // editor flags, only copied and stored
  bool TwoStep = false;
  Single UppTVärde = 5;  // time resolution of the editor, minutes
  Single MinTVärde = 0;
  Single MaxTVärde = 1440;
  Single UppEVärde = 0.5f;  // level resolution of the editor
  Single VagHygDag = 0;
  Single VagHygNatt = 0;
  Single VagHel = 0;
  Single VagHalv = 0;
  bool Vag = false;
  Single MinEVärde = 0;
  Single MaxEVärde = 10;  // top of the level axis
  Integer MaxEVärdeAuto = 0;  // 1: SetMax derives MaxEVärde from the levels
  bool Satt = false;
  Single ScaleVärde = 0;  // 1, 2 or 5: leading digit of the top SetMax chose; picks the grid

  // ---- Indexed state ----------------------------------------------------------------------
  Single& Mat(int i, int j);  // i -2..100, j 0..1
  Single Mat(int i, int j) const;
  Single& Avg(int k);  // 1 day, 2 night
  Single Avg(int k) const;
  Single& max(int k);  // 0 whole day, 1 day, 2 night
  Single& min(int k);
  bool Exist() const { return exist_; }
  // Every field and every row alike.
  bool operator==(const Shema&) const = default;
  void SetExist(bool value) { exist_ = value; }

  // ---- Averages and scale -----------------------------------------------------------------
  // Time-weighted averages of the day and night parts, with their maxima and minima.
  void CalcAver();
  // The averages of a fan schedule: the flow each flow code stands for; max and min untouched.
  void CalcAverFan();
  // With MaxEVärdeAuto 1: the top of the level axis becomes the smallest 1, 2, 5 or 10 times a
  // power of ten not below the largest level, and ScaleVärde its leading digit.
  void SetMax();

  // ---- Copies -----------------------------------------------------------------------------
  // A new schedule holding this one's points, averages, names and settings; maxima, minima,
  // ScaleVärde and rows beyond the end row keep their creation values.
  std::shared_ptr<Shema> Tilldela_shema() const;
  // The fields of the full binary record, from the source into this schedule.
  void CopyOf(const Shema& source);
  // The standard time control of a heating unit: on from 08:00 to 18:00.
  void New_DayTimeControlPattern(const std::string& name);

  // ---- Stored forms -----------------------------------------------------------------------
  // The full binary record (project files, templates). ShemaGet reads into a copy and takes it
  // only when the record is whole: a point count outside 0..99 raises error 9 and a record cut
  // short by the end of the file error 62, both leaving the schedule as it was. File errors
  // reach the caller.
  void ShemaPut(int fileNumber) const;
  void ShemaGet(int fileNumber);
  // The checked record of climate-control system files: 233 values, each followed by the check
  // word. False at the first value that fails; a failed read changes nothing.
  bool SaveLoad_Shemagrupp(int fileNumber, bool save);
  // Named lines of the settings file; direction 1 writes, 2 reads. Returns the last status; a
  // read whose status is not 1 changes nothing. A point count outside 0..99 read from the file
  // raises error 9 and changes nothing.
  Integer filing(int fileNumber, Integer direction, const std::string& description);

  // ---- Diagram ----------------------------------------------------------------------------
  // The 24-hour diagram on the picture: bands, grid, the filled area and the step curve; mode 1
  // paints a yellow highlight first. Refreshes the scale and the averages. `number` is passed on
  // and has no effect.
  void DrawShema(Integer number, Canvas& picture, Integer mode);
  void draw_axlar(Integer number, Canvas& picture);
  void draw_kurva(Integer mode, Canvas& picture);

 private:
  static constexpr int kRows = kLastRow - kFirstRow + 1;
  static void CheckIndex(int index, int low, int high);

  // Full binary record without the checks of ShemaGet.
  void ReadFullRecord(int fileNumber);
  Integer FileLines(int fileNumber, Integer direction, const std::string& description);
  // Flow of a fan-schedule segment with code c; `hygienic` is the flow of code 0.
  Single FanFlow(Single code, Single hygienic) const;

  std::array<std::array<Single, 2>, kRows> mat_{};
  std::array<Single, 2> avg_{};  // 1..2
  std::array<Single, 3> max_{};  // 0..2
  std::array<Single, 3> min_{};  // 0..2
  bool exist_ = true;
};

}  // namespace qn7
