/*
 * Draws a collector as chords of a unit circle, from above and from the side, and picks the
 * compass names of its front and back. Both drawing functions normalise the caller's angle in
 * place, then clear and scale the picture before any line, since the coordinates are in that
 * scale.
 */
#include "model/supply/collector_views.h"

#include <cmath>

#include "common/trig_geometry.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

struct Point {
  double x;
  double y;
};
Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(double k, Point a) { return {k * a.x, k * a.y}; }

Point OnCircle(double degrees) { return {CosDeg(degrees), SinDeg(degrees)}; }

void Line(Canvas& picture, Point a, Point b, Long colour) { picture.Line(a.x, a.y, b.x, b.y, colour); }

// Adding a turn no longer changes an angle this far out: bring it near first.
void Normalise(Single& angle) {
  // fmod keeps the sign, so the loops must follow it. They turn -30 into 330 and 720 into 360, not
  // 0.
  if (std::abs(angle) > 1.0e6f) angle = std::fmod(angle, 360.0f);
  while (angle < 0.0f) angle += 360.0f;
  while (angle > 360.0f) angle -= 360.0f;
}

void PrepareSurface(Canvas& picture, double top, double bottom) {
  picture.Cls();
  picture.Scale(-2, top, 2, bottom);
  picture.SetDrawWidth(4);
}

// Compass names by 45-degree sector, from south through west; a numbered text or a fixed one.
struct SectorNames {
  Integer frontText;
  const char* front;
  Integer backText;
  const char* back;
};
constexpr SectorNames kSectors[8] = {
    {620, nullptr, 617, nullptr},          // south
    {7346, nullptr, 7349, nullptr},        // south-west
    {619, nullptr, 618, nullptr},          // west
    {7347, nullptr, 7348, nullptr},        // north-west
    {617, nullptr, 620, nullptr},          // north
    {0, "NordOst", 0, "SydVäst"},          // north-east
    {0, "Öster", 0, "Väster"},             // east
    {0, "SydOst", 0, "NordVäst"},          // south-east
};

}  // namespace

void DrawCollectorDirection(Canvas& picture, Single& direction, std::string& frontName, std::string& backName) {
  Normalise(direction);
  const double a = direction;
  PrepareSurface(picture, -2, 2);
  // The y axis points down here, so south is at the bottom: direction 0 gives a level line with
  // the face below it.
  Line(picture, OnCircle(a), OnCircle(a + 180), kColourBlack);
  Line(picture, OnCircle(a + 40), OnCircle(a + 140), kColourBlack);
  Line(picture, OnCircle(a + 4), OnCircle(a + 40), kCollectorFaceColour);
  Line(picture, OnCircle(a + 176), OnCircle(a + 140), kCollectorFaceColour);
  // The hatching of the face between the two light lines.
  const Point M = 0.5 * (OnCircle(a + 40) - OnCircle(a - 40));
  const Point N = 0.5 * (OnCircle(a + 4) - OnCircle(a - 4));
  Line(picture, M, N, kCollectorFaceColour);
  const Point D1 = 0.2 * (OnCircle(a + 4) - N);
  const Point D2 = 0.2 * (OnCircle(a + 40) - M);
  // D1 and D2 are fifths of half a chord; a fifth step would nearly repeat the side lines already
  // drawn.
  for (int j = 1; j <= 4; ++j) {
    Line(picture, j * D1, M + j * D2, kCollectorFaceColour);
    Line(picture, -j * D1, M - j * D2, kCollectorFaceColour);
  }

  // Sectors are centred on their compass points: 90 gives 112.5 / 45, cut to 2, west. From 337.5
  // the division would reach 8, past the table.
  const int sector = a >= 337.5 ? 0 : static_cast<int>((a + 22.5) / 45.0);
  const SectorNames& names = kSectors[sector];
  const Language& texts = popt().Language();
  frontName = names.front != nullptr ? names.front : texts.Strings(names.frontText);
  backName = names.back != nullptr ? names.back : texts.Strings(names.backText);
}

void DrawCollectorTilt(Canvas& picture, Single& tilt) {
  Normalise(tilt);
  const double t = tilt;
  PrepareSurface(picture, 2, -2);
  Line(picture, OnCircle(t), OnCircle(t + 180), kColourBlack);
  // Chords at 4, 16, 28 and 40 degrees stay parallel to the plane and shorten outwards; at tilt 0
  // they lie above it.
  for (int k = 0; k < 4; ++k)
    Line(picture, OnCircle(t + 4 + 12 * k), OnCircle(t + 176 - 12 * k), kCollectorFaceColour);
}

}  // namespace qn7
