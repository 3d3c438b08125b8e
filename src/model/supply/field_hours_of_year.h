#pragma once
// Every hour of a year on a solar unit's plane, as the unit's Right works it out (SetPlaneSun):
// the hour's weather and the sun on the plane, and what the hours were made of.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace qn7 {

// The outdoor-temperature classes -100..100.
constexpr int kFieldHoursClasses = 201;

struct FieldHoursOfYear {
  struct Hour {
    // Left as it is made, not zeroed: the maker writes every hour of the year it sizes.
    Hour() {}
    Hour(float t, float b, float s, std::int16_t c, std::uint8_t p, std::uint8_t m)
        : temperature(t), beam(b), sky(s), outdoorClass(c), part(p), month(m) {}
    // degC; the plane's direct sun through the cover and its sky's and ground's, Wh/m2.
    float temperature, beam, sky;
    std::int16_t outdoorClass;
    std::uint8_t part, month;
  };
  std::vector<Hour> hours;
  // What the hours were made of: the year's hours (known by their owner, which no other year
  // shares even once they are freed, so that the megabytes of a year no run reads any more are
  // not held), and the sun's latitude and longitude, the plane's tilt and direction and the
  // ground.
  std::weak_ptr<const void> year;
  std::array<double, 5> from{};
  bool MadeOf(const std::shared_ptr<const void>& hours) const {
    return !year.owner_before(hours) && !hours.owner_before(year);
  }
  // The smoothed temperatures of heaviness rows 10, 20, 30 and 40 (the climate statistics'
  // columns 2..5) after the year's hours from 0 degC: where each enters the year, as the climate's
  // statistics count its hours (HeavinessRowExtremes::StartFromYearEnd), degC.
  std::array<float, 4> smoothedAtYearEnd{};
  // By day part and class: hours, and the plane's direct and diffuse sun, Wh/m2.
  std::array<double, 2 * kFieldHoursClasses> classHours{}, direct{}, diffuse{};
  // By day part and month: the plane's direct and diffuse sun and the horizontal's, Wh/m2.
  std::array<double, 24> monthDirect{}, monthDiffuse{}, monthHorizon{};
};

}  // namespace qn7
