/*
 * Drives the graphics screen from the figures of each tracking pass. GraphicsPass sets the timing.
 * The map curves are redrawn when the displayed instant moves more than kSlowRefreshDays from the
 * last curve refresh. The seconds digit is redrawn on each new units digit. The info line and
 * panels are redrawn at each new ten-second mark, or whenever session.flags.graphicsRedrawRequest
 * is set. The rest of the shell sets that request after keys, dialogs and text screens. While the
 * message lines are in use, the data area is left alone. EnterGraphics and LeaveGraphics keep the
 * text screen in the first save buffer.
 */
#include "shell/graphics_console.h"

#include <cmath>
#include <optional>

#include "engine/real_to_text.h"
#include "engine/station_geometry.h"
#include "engine/sun_and_stars.h"
#include "graphics/graphics_panels.h"
#include "graphics/map_screen.h"
#include "graphics/world_map.h"
#include "platform/graphics/png_file.h"
#include "platform/key_codes.h"
#include "screen/text_helpers.h"
#include "screen/window_state.h"
#include "skeds/sequence_tick.h"

namespace kv::shell {

namespace pg = platform::graphics;
using engine::Real;
using engine::RealToText;
using graphics::DataMode;

namespace {
// Radians times this gives degrees.
constexpr Real kDegrees = 57.29577951L;
// 5 / 1440 of a day.
constexpr Real kSlowRefreshDays = 0.0034722L;  // five minutes

// Pads to two digits for 0-99: 7 gives "07", 42 stays "42".
std::string TwoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

// The map takes degrees as doubles, longitude first.
graphics::MapPlace PlaceOf(const stations::StationFix& fix) {
  return {static_cast<double>(fix.radians.longitude * kDegrees),
          static_cast<double>(fix.radians.latitude * kDegrees)};
}

graphics::MapStations StationsOf(const Session& session) {
  graphics::MapStations s;
  s.station1 = PlaceOf(session.station1);
  if (session.station2.active) s.station2 = PlaceOf(session.station2.fix);
  return s;
}

// "+00.215 KHz" -> "+0.215": the number before " KHz", without the zero after the sign.
std::string ShortDoppler(const std::string& text) {
  // Without "KHz", find gives npos, and the whole text, less its spaces, is kept.
  std::string number = screen::RemoveSpaces(text.substr(0, text.find("KHz")));
  // The digit test keeps a lone leading zero: "+0.2" stays as it is, while "+00.215" becomes
  // "+0.215".
  if (number.size() > 2 && (number[0] == '+' || number[0] == '-') && number[1] == '0' &&
      std::isdigit(static_cast<unsigned char>(number[2]))) {
    number.erase(1, 1);
  }
  return number;
}

// Text without a point comes back whole.
std::string CutAtPoint(const std::string& text) {
  return text.substr(0, text.find('.'));
}

std::string RightAscension(Real ra) {
  // A full turn, 2π, is 24 hours. For example, 1.5 rad gives 5.7296 h, and both parts truncate, so
  // it shows 05:43.
  const Real hours = ra / 6.283185307179586L * 24;
  const int h = static_cast<int>(hours);
  const int m = static_cast<int>((hours - h) * 60);
  return TwoDigits(h) + ":" + TwoDigits(m);
}

graphics::InfoLineView InfoLineOf(const Session& session, const PassFigures& f) {
  const engine::UtcClock& t = session.utc;
  graphics::InfoLineView v;
  v.date = std::string(f.dayName) + ", " + std::string(f.monthName) + " " + TwoDigits(t.day) +
           ", " + std::to_string(t.year);
  v.time = TwoDigits(t.hour) + ":" + TwoDigits(t.minute) + ":" + TwoDigits(t.second);
  v.live = session.liveClock;
  const std::string side(skeds::SideText(session.sequenceState.side));
  v.sequence = std::to_string(session.config.band) + " MHz  " +
               RealToText(skeds::SequenceLengthMinutes(session.sequence), 0, 1) + " min " + side;
  // The side text decides the east flag by containing "EAST".
  v.east = side.find("EAST") != std::string::npos;
  return v;
}

std::array<std::string, 9> GridValues(const Session& session, const PassFigures& f) {
  const engine::SkyAndPath& sky = f.path.sky;
  // Sky temperature, noise and degradation follow the band: 432 uses the 432 figures, any other
  // band the 144 ones.
  const bool band432 = session.config.band == 432;
  return {RealToText(f.moon.greenwichHourAngle * kDegrees, 0, 1),
          RealToText(f.moon.declination * kDegrees, 0, 1),
          RightAscension(f.moon.rightAscension),
          RealToText(f.moon.distanceKm, 6, 0),
          RealToText(f.semiDiameter, 0, 1),
          RealToText(sky.pathLossOverPerigee, 0, 1),
          RealToText(band432 ? sky.skyTemp432 : sky.skyTemp144, 0, 1),
          RealToText(band432 ? sky.skyNoise432 : sky.skyNoise144, 0, 1),
          RealToText(band432 ? sky.degradation432 : sky.degradation144, 0, 1)};
}

void ShowStation1(pg::GraphicsDriver& g, const Session& session, const PassFigures& f) {
  graphics::StationPanelView v;
  v.call = session.station1.call;
  v.grid = session.station1.grid;
  v.azimuth = RealToText(f.station1Moon.azimuth * kDegrees, 7, 2);
  v.elevation = RealToText(f.station1Moon.elevation * kDegrees, 7, 2);
  // A minus sign in the formatted elevation means the Moon is below station 1's horizon, so no
  // echo Doppler is shown.
  v.doppler =
      v.elevation.find('-') != std::string::npos ? "N/A" : ShortDoppler(f.path.echoDopplerText);
  graphics::ShowStationPanel(g, session.graphicsDisplay, 1, &v);
}

void ShowStation2(pg::GraphicsDriver& g, const Session& session, const PassFigures& f) {
  // Without a second station, or without its Moon figures, the panel is drawn empty.
  if (!session.station2.active || !f.station2Moon) {
    graphics::ShowStationPanel(g, session.graphicsDisplay, 2, nullptr);
    return;
  }
  graphics::StationPanelView v;
  v.call = session.station2.fix.call;
  v.grid = session.station2.fix.grid;
  v.azimuth = RealToText(f.station2Moon->azimuth * kDegrees, 7, 1);
  v.elevation = RealToText(f.station2Moon->elevation * kDegrees, 7, 1);
  // Mutual Doppler needs the Moon up at both stations.
  const bool down = v.elevation.find('-') != std::string::npos || f.station1Moon.elevation < 0;
  v.doppler = down ? "N/A" : ShortDoppler(f.path.mutualDopplerText);
  graphics::ShowStationPanel(g, session.graphicsDisplay, 2, &v);
}

void ShowTarget(pg::GraphicsDriver& g, const Session& session, const PassFigures& f) {
  std::optional<engine::EquatorialPosition> target;
  std::string label;
  if (session.target.Sun()) {
    target = f.sun;
    label = "SUN";
  } else if (const std::optional<int> index = engine::FindStar(session.target.starName)) {
    target = engine::StarAt(*index).position;
    const std::string name(engine::StarAt(*index).name);
    // The star "Cas" is labelled CASS; other names are shown in uppercase.
    label = name == "Cas" ? "CASS" : screen::UpperCase(name);
  }
  // In the terrestrial display, or with neither the Sun nor a known star as target, the target
  // panel is emptied.
  if (!target || session.flags.terrestrialDisplay) {
    graphics::ShowTargetPanel(g, session.graphicsDisplay, nullptr);
    return;
  }
  const engine::StationPosition& s1 = session.station1.radians;
  // The cold-sky reference is located for station 1 like the target, but shown only as whole
  // degrees azimuth/elevation.
  const engine::LocalCoordinates cold =
      engine::LocateForStation1(engine::StarAt(engine::kColdSkyStar).position, f.siderealHours, s1);
  const engine::LocalCoordinates body = engine::LocateForStation1(*target, f.siderealHours, s1);
  graphics::TargetPanelView v;
  v.label = label;
  v.azimuth = RealToText(body.azimuth * kDegrees, 2, 1);
  v.elevation = RealToText(body.elevation * kDegrees, 2, 1);
  v.coldSky = CutAtPoint(RealToText(cold.azimuth * kDegrees, 2, 1)) + "/" +
              CutAtPoint(RealToText(cold.elevation * kDegrees, 2, 1));
  graphics::ShowTargetPanel(g, session.graphicsDisplay, &v);
}

void ShowDataLine(pg::GraphicsDriver& g, const Session& session, const PassFigures& f) {
  const graphics::GraphicsDisplay& d = session.graphicsDisplay;
  // The data line is left alone while the message lines are in use, or without a second station.
  if (d.messageAreaInUse || !session.station2.active || !f.station2Moon) return;
  if (d.dataMode == DataMode::kPolarization) {
    if (f.station1Moon.elevation > 0 && f.station2Moon->elevation > 0) {
      const Real maxNr = f.path.polarization.maxNr;
      // Color by MaxNR: below 3 dB gives 2, 3 up to below 6 gives 14, anything else gives 12. For
      // example, 4.5 dB gives 14.
      const int color = maxNr < 3 ? 2 : maxNr < 6 ? 14 : 12;
      graphics::ShowPolarityLine(g, d, "Ofs =             MaxNR =",
                                 RealToText(f.path.polarization.offset.degrees, 0, 1) + " Deg",
                                 RealToText(maxNr, 0, 1) + " dB", color);
    } else {
      graphics::ClearPolarityLine(g, d);
    }
  } else if (d.dataMode == DataMode::kHeading) {
    const engine::StationPosition& s1 = session.station1.radians;
    const engine::StationPosition& s2 = session.station2.fix.radians;
    graphics::ShowPolarityLine(g, d, "Hdg =             Dist. =",
                               RealToText(engine::GreatCircleBearing(s1, s2), 0, 0) + " Deg",
                               RealToText(engine::GreatCircleMiles(s1, s2), 0, 0) + " Mi", 7);
  }
}

void ShowBigClock(pg::GraphicsDriver& g, const Session& session, const PassFigures& f) {
  const engine::UtcClock& t = session.utc;
  // Dropping the last character shows one of the two decimals RealToText gave, without padding.
  auto cut = [](std::string text) { return screen::RemoveSpaces(text.substr(0, text.size() - 1)); };
  graphics::ShowBigClock(g, session.graphicsDisplay,
                         TwoDigits(t.hour) + TwoDigits(t.minute) + ":" + TwoDigits(t.second),
                         cut(RealToText(f.station1Moon.azimuth * kDegrees, 7, 2)),
                         cut(RealToText(f.station1Moon.elevation * kDegrees, 7, 2)));
}

// A data refresh: the info line and every panel.
void RefreshPanels(pg::GraphicsDriver& g, Session& session, const PassFigures& f) {
  graphics::GraphicsDisplay& d = session.graphicsDisplay;
  // A notice, such as the Alt+P result, stays until the next panel refresh, which blanks it.
  if (d.noticeShown) {
    d.noticeShown = false;
    graphics::ShowMessageLines(g, d, {"", "", "", ""});
  }
  graphics::ShowInfoLine(g, d, InfoLineOf(session, f));
  ShowStation1(g, session, f);
  ShowStation2(g, session, f);
  ShowTarget(g, session, f);
  // The info line and the three panels are always drawn. The data area is drawn only when the
  // message lines are free.
  if (d.messageAreaInUse) return;
  if (d.dataMode == DataMode::kBigClock) {
    ShowBigClock(g, session, f);
    return;
  }
  graphics::ShowDataGrid(g, d, GridValues(session, f));
  ShowDataLine(g, session, f);
}

Real SunGreenwichHourAngle(const PassFigures& f) {
  // The Sun's hour angle is the sidereal angle minus its right ascension, wrapped into [0, 2π).
  // For example, sidereal 6 h gives π/2; with RA π the result is -π/2, which becomes 3π/2.
  Real gha = f.siderealHours / 24 * 6.283185307179586L - f.sun.rightAscension;
  while (gha < 0) gha += 6.283185307179586L;
  while (gha >= 6.283185307179586L) gha -= 6.283185307179586L;
  return gha;
}

void RefreshCurves(pg::GraphicsDriver& g, Session& session, const PassFigures& f) {
  graphics::GraphicsDisplay& d = session.graphicsDisplay;
  // The viewport is set first, so the curves are drawn inside the map.
  graphics::SetMapViewport(g, d.layout);
  graphics::UpdateRegion(g, d.projection, d.moon, graphics::CurveBody::kMoon,
                         static_cast<double>(f.moon.greenwichHourAngle),
                         static_cast<double>(f.moon.declination));
  // The Sun curve is kept only while the Sun is the target; otherwise it is erased.
  if (session.target.Sun()) {
    graphics::UpdateRegion(g, d.projection, d.sun, graphics::CurveBody::kSun,
                           static_cast<double>(SunGreenwichHourAngle(f)),
                           static_cast<double>(f.sun.declination));
  } else {
    graphics::EraseRegion(g, d.projection, d.sun, graphics::CurveBody::kSun);
  }
}

void NextDataMode(pg::GraphicsDriver& g, Session& session, DataMode mode) {
  graphics::GraphicsDisplay& d = session.graphicsDisplay;
  // The new mode is stored even while the message lines are in use. The area and labels are
  // redrawn only when they are free, and the values follow through the redraw request.
  d.dataMode = mode;
  if (!d.messageAreaInUse) {
    graphics::ClearDataArea(g, d);
    if (mode != DataMode::kBigClock) graphics::DrawGridLabels(g, d);
  }
  graphics::DrawKeyPanel(g, d);
  session.flags.graphicsRedrawRequest = true;
}

void WritePicture(platform::Machine& pc, Session& session) {
  graphics::GraphicsDisplay& d = session.graphicsDisplay;
  // Writes whatever the graphics screen shows now. noticeShown makes the next panel refresh blank
  // the result message.
  const bool ok = pg::WritePng(kPictureFile, pc.graphics);
  graphics::ShowMessageLines(pc.graphics, d,
                             {"",
                              ok ? std::string("  The map is saved as ") + kPictureFile + "."
                                 : std::string("  ") + kPictureFile + " could not be written!",
                              "", ""});
  d.noticeShown = true;
}
}  // namespace

void EnterGraphics(platform::Machine& pc, Session& session) {
  // The text screen is saved before the mode changes; LeaveGraphics restores it from the same
  // buffer.
  screen::SaveScreen(pc, session.screenSaveBuffers[0]);
  const graphics::WorldMap map = graphics::ReadWorldMap();
  graphics::EnterGraphicsMode(pc, session.graphicsDisplay, map, StationsOf(session), session.fFlag,
                              false);
  graphics::DrawGridLabels(pc.graphics, session.graphicsDisplay);
  session.flags.graphicsMode = true;
  session.flags.graphicsRedrawRequest = true;
  // Zero is far from any real instant, so the first pass draws the curves at once.
  session.lastSlowRefresh = 0;
}

void LeaveGraphics(platform::Machine& pc, Session& session) {
  graphics::LeaveGraphicsMode(pc);
  screen::HideCursor(pc);
  screen::RestoreScreen(pc, session.screenSaveBuffers[0]);
  session.flags.graphicsMode = false;
}

void GraphicsPass(platform::Machine& pc, Session& session, const PassFigures& f) {
  pg::GraphicsDriver& g = pc.graphics;
  graphics::GraphicsDisplay& d = session.graphicsDisplay;
  // fabs makes a step back in time redraw the curves as well.
  if (std::fabs(static_cast<double>(f.instant - session.lastSlowRefresh)) > kSlowRefreshDays) {
    session.lastSlowRefresh = f.instant;
    RefreshCurves(g, session, f);
  }
  const std::string seconds = TwoDigits(session.utc.second);
  bool refresh = session.flags.graphicsRedrawRequest;
  if (!refresh) {
    // On seconds not ending in 0, only a changed units digit is drawn, and the pass stops there.
    // At a zero, the panels refresh once per new tens digit. For example, a refresh at :30 lets
    // :40 refresh, but not a second pass within :40.
    if (seconds[1] != '0') {
      if (seconds[1] != d.lastSecondsDigit) {
        graphics::ShowSecondsDigit(g, d, seconds[1], session.liveClock);
        d.lastSecondsDigit = seconds[1];
      }
      return;
    }
    refresh = seconds[0] != d.refreshTensDigit;
  }
  if (!refresh) return;
  // The request is cleared only here, when the refresh really happens. Both digits are recorded,
  // so the same second is not drawn again.
  session.flags.graphicsRedrawRequest = false;
  d.refreshTensDigit = seconds[0];
  d.lastSecondsDigit = seconds[1];
  RefreshPanels(g, session, f);
}

bool DispatchGraphicsKey(platform::Machine& pc, Session& session, std::uint8_t scanCode) {
  namespace scan = platform::scan;
  const DataMode mode = session.graphicsDisplay.dataMode;
  switch (scanCode) {
    case scan::kF6:
      // F6 cycles polarization, then heading, then big clock; any other mode goes back to
      // polarization.
      NextDataMode(pc.graphics, session,
                   mode == DataMode::kPolarization ? DataMode::kHeading
                   : mode == DataMode::kHeading    ? DataMode::kBigClock
                                                   : DataMode::kPolarization);
      return true;
    case scan::kAltT:
      // In graphics mode Alt+T shows the heading data instead of toggling the terrestrial box.
      NextDataMode(pc.graphics, session, DataMode::kHeading);
      return true;
    case scan::kAltP:
      WritePicture(pc, session);
      return true;
    default:
      return false;
  }
}

void WithTextScreen(platform::Machine& pc, Session& session, const std::function<void()>& screen) {
  // The text screen may have changed the stations, so the markers are checked and the panels
  // redrawn afterwards.
  graphics::WithTextScreen(pc, session.graphicsSave, session.flags.graphicsMode, screen);
  if (session.flags.graphicsMode) {
    MoveGraphicsMarkers(pc, session);
    session.flags.graphicsRedrawRequest = true;
  }
}

std::function<void(const std::array<std::string, 4>&)> MessageLinesHook(platform::Machine& pc,
                                                                        Session& session) {
  // Callers get an empty function in text mode and can test it.
  if (!session.flags.graphicsMode) return {};
  return [&pc, &session](const std::array<std::string, 4>& lines) {
    graphics::ShowMessageLines(pc.graphics, session.graphicsDisplay, lines);
    // Once the lines leave the message area free, a redraw brings the data area back.
    if (!session.graphicsDisplay.messageAreaInUse) session.flags.graphicsRedrawRequest = true;
  };
}

skeds::GraphicsSequenceAlert GraphicsSequenceAlert(platform::Machine& pc) {
  // The side is ignored; every sequence change flashes the same alert.
  return [&pc](skeds::SequenceSide) { graphics::FlashAlert(pc); };
}

void MoveGraphicsMarkers(platform::Machine& pc, Session& session) {
  const graphics::MapStations s = StationsOf(session);
  graphics::GraphicsDisplay& d = session.graphicsDisplay;
  auto differs = [](const std::optional<graphics::MapPlace>& a,
                    const std::optional<graphics::MapPlace>& b) {
    // Two places differ when only one exists, or when both exist with another longitude or
    // latitude, compared exactly.
    return a.has_value() != b.has_value() || (a && (a->lon != b->lon || a->lat != b->lat));
  };
  // Only a marker whose station changed is moved.
  if (differs(d.station1Marker, s.station1)) {
    graphics::MoveStationMarker(pc.graphics, d, 1, s.station1);
  }
  if (differs(d.station2Marker, s.station2)) {
    graphics::MoveStationMarker(pc.graphics, d, 2, s.station2);
  }
}

}  // namespace kv::shell
