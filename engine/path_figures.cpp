/*
 * Gathers one instant's path figures: Doppler texts from the Moon's semi-diameter now and half a
 * day later, sky figures, polarization figures between the stations, and the Sun-near-Moon tests.
 * Figures that need station 2 are filled only when it is active.
 */
#include "engine/path_figures.h"

#include "engine/doppler.h"
#include "engine/moon.h"
#include "engine/sun_near_moon.h"

namespace kv::engine {

namespace {

DopplerEnd EndOf(const StationMoonView& station) {
  return {station.position.latitude, station.moon.stationHourAngle};
}

Real PolarizationAngleOf(const StationMoonView& station) {
  return PolarizationAngle(station.position.latitude, station.moon.azimuth, station.moon.elevation);
}

}  // namespace

PolarizationFigures ComputePolarizationFigures(const StationMoonView& station1,
                                               const StationMoonView& station2,
                                               Sense previousSense) {
  PolarizationFigures f;
  f.angle1 = PolarizationAngleOf(station1);
  f.angle2 = PolarizationAngleOf(station2);
  f.offset = ComputeSpatialOffset(f.angle1, f.angle2, previousSense);
  f.maxNr = ComputeMaxNR(f.offset.degrees);
  return f;
}

PathFigures ComputePathFigures(const PathInputs& in, Sense previousSense) {
  PathFigures f;
  const Real semiDiameterNow = MoonSemiDiameter(in.moon.distanceKm);
  // The later semi-diameter comes from a fresh distance at instant + 0.5 day, the second point of
  // the Doppler range term.
  const Real semiDiameterLater = MoonSemiDiameter(MoonDistanceKm(in.instant + 0.5L));
  const DopplerEnd own = EndOf(in.station1);
  // Echo Doppler passes station 1 as both path ends.
  f.echoDopplerText =
      DopplerText(in.bandMhz, own, own, semiDiameterNow, semiDiameterLater, in.moon.declination);
  f.sky = SkyAndPathFigures(in.moon.rightAscension, in.moon.distanceKm);
  // Set before the station-2 branch so that, with station 2 inactive, the previous sense carries
  // over; the branch replaces the whole polarization block.
  f.polarization.offset.sense = previousSense;
  if (in.station2) {
    f.mutualDopplerText = DopplerText(in.bandMhz, EndOf(*in.station2), own, semiDiameterNow,
                                      semiDiameterLater, in.moon.declination);
    f.polarization = ComputePolarizationFigures(in.station1, *in.station2, previousSense);
  }
  // These tests use only right ascensions and run whether or not station 2 is active.
  f.sunNearMoon = SunNearMoon(in.moon.rightAscension, in.sunRightAscension);
  f.moonOppositeSun = MoonOppositeSun(in.moon.rightAscension, in.sunRightAscension);
  return f;
}

}  // namespace kv::engine
