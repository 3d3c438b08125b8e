#pragma once
// The direct sun on a surface of any tilt and direction in one clock hour of an hourly year,
// from the hour's direct radiation on the horizontal. The hourly years hold the mean of clock
// hour h:00-h:59 of standard time (UTC+1), so the surface's direct radiation is the horizontal
// one times the hour's mean of cos(incidence) over its mean of sin(altitude), the sun taken at
// the solar time of several moments of the hour. Directions: azimuth from south, west positive,
// as the hour angle (a collector's compass angle as it stands); tilt from the horizontal.
#include <array>
#include <memory>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

// A surface's normal and the shares of sky and ground it sees.
struct PlaneNormal {
  PlaneNormal(double tiltDeg, double azimuthDeg);
  double south = 0, west = 0, up = 1;
  double skyView = 1, groundView = 0;
};

// What the sun's path of one day depends on. SunOfDayAt fills every field; a caller may set the
// latitude's and declination's by hand.
struct SunOfDay {
  double sinLat = 0, cosLat = 1, sinDecl = 0, cosDecl = 1;
  double solarOffsetHours = 0;  // solar time minus clock time
  // The cosine and sine of the hour angle at the first moment BeamSharesOnPlane takes in each
  // clock hour: the hour angle steps by 15 degrees an hour, so the day's one pair gives them all
  // by rotation, without a cosine and a sine for every moment. Left unset but by SunOfDayAt,
  // which writes them all: a first run's year of days would zero them only to write them again.
  std::array<double, 24> cosHourAngle, sinHourAngle;
};

// Declination from the day of the year 1..365.
SunOfDay SunOfDayAt(double latitudeDeg, double longitudeDeg, Integer julianDay);
// The same day at another latitude (the sines and cosines of the latitude given).
SunOfDay SunOfDayAt(double sinLat, double cosLat, double longitudeDeg, Integer julianDay);

// The share of the direct radiation a cover glass passes at the incidence RelAng x 90 degrees
// (a negative RelAng is taken as 0 and so set), for the number of panes and category of glass.
Single GlazingAngleFactor(Single& RelAng, Single number_of_pane, Single categori);

// The direct radiation on the plane behind a cover glass in clock hour h, from the horizontal
// direct radiation Ib, W/m2, is BeamFromShares(Ib, BeamSharesOnPlane(sun, plane, h)): each moment's
// share weighed by the glass's angle loss. The shares are what the sun's path in the hour gives,
// whatever the radiation: the sum over the hour's moments of sin(altitude) (`up`) and of
// cos(incidence) times the glass's angle factor (`on`), so a table of them serves every year of
// radiation on the same plane and site.
struct HourBeamShares {
  double up = 0.0, on = 0.0;
};
HourBeamShares BeamSharesOnPlane(const SunOfDay& sun, const PlaneNormal& plane, int h);
// The same for every hour of one day on one plane, what the hours share worked out once.
class PlaneSunOfDay {
 public:
  PlaneSunOfDay(const SunOfDay& sun, const PlaneNormal& plane);
  HourBeamShares At(int h) const;
  // The direct radiation on the plane behind the cover in every clock hour of the day from the
  // horizontal's Ib, W/m2: BeamFromShares(Ib[h], At(h)), and 0 without direct sun.
  void Beams(const double (&Ib)[24], double (&beam)[24]) const;

 private:
  struct Moments;
  Moments MomentsOfDay() const;
  static HourBeamShares SharesAt(const Moments& day, int h);
  const SunOfDay& sun_;
  double up0_, upC_, on0_, onC_, onS_;
  // The moments' step of the hour angle and the cover's table, read once a day.
  double cosStep_, sinStep_;
  const void* cover_;
};
double BeamFromShares(double Ib, HourBeamShares shares);
// The glass's share GlazingAngleFactor(incidence / 90, 0, 1) at the incidence whose cosine is
// cosIncidence, 0 from 85 degrees on, read from a fine table of it (within 2e-6 of the formula,
// whose own terms are rounded to 7 digits): the formula's two powers and the incidence's arc
// cosine for every moment of the sun were most of the cost of a plane's year.
double CoverShareAtCosine(double cosIncidence);

// The shares of every hour of a year on one plane, laid out as their maker lays them out.
using PlaneSharesYear = std::vector<HourBeamShares>;
// Everything a year of shares is made of (the site, the calendar, the plane) and, first, which
// maker laid it out; entries compare by their bits.
using PlaneSharesKey = std::array<double, 6>;
// The shares hang on the site, the calendar and the plane alone, yet they are most of a run with
// solar cells or collectors: every run of a project, and every case of an analysis of it on any
// worker, would work out the same ones. The last few planes' years are kept, shared by all
// threads and never changed once kept (a year already kept under a key stays).
//
// A year of shares for one maker's pass over its hours: those kept under `key`, or, when none
// are, a table of `hours` entries that At fills as the pass asks for every hour and Keep then
// keeps (a pass that stops half way keeps nothing).
class PlaneSharesOfYear {
 public:
  PlaneSharesOfYear(const PlaneSharesKey& key, std::size_t hours);
  // The shares of clock hour h of the sun's day at `hour` of the table.
  HourBeamShares At(std::size_t hour, const SunOfDay& sun, const PlaneNormal& plane, int h) {
    if (made_) return (*made_)[hour] = BeamSharesOnPlane(sun, plane, h);
    return (*kept_)[hour];
  }
  void Keep();

 private:
  PlaneSharesKey key_;
  std::shared_ptr<const PlaneSharesYear> kept_;
  std::shared_ptr<PlaneSharesYear> made_;
};

}  // namespace qn7
