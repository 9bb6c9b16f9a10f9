/*
 * Computes the SNR calculator's figures from one data set. A band-dependent path term is shared by
 * all four SNRs; each SNR adds one station's transmit side and the other station's receive gain,
 * then subtracts the receiver's noise power. Per-station ERP, system temperature and echo SNR come
 * alongside. Every figure passes through Defined, so undefined or overflowing inputs come out as
 * absent values rather than non-finite numbers.
 */
#include "engine/link_budget.h"

#include <array>
#include <cmath>

namespace kv::engine {

namespace {

struct BandRange {
  int lowestMhz;  // the range holds bands from here up to the next range's bound
  Real referenceMhz;
  Real referenceLossDb;
};

constexpr std::array<BandRange, 6> kBandTable{{
    {1, 50, 242.0L},
    {100, 144, 251.5L},
    {200, 220, 255.0L},
    {400, 432, 261.0L},
    {1000, 1296, 270.5L},
    {2000, 2304, 276.0L},
}};

constexpr Real kBoltzmann = 1.38e-23L;
constexpr Real kReferenceTemp = 290;
constexpr Real kMiddleOffsetDb = 1.0L;
constexpr Real kApogeeOffsetDb = 2.0L;

LinkFigure Defined(Real x) {
  return std::isfinite(x) ? LinkFigure(x) : std::nullopt;
}

Real Decibels(Real x) {
  // Gives 10*log10(x): Decibels(100) is 20.
  return std::log(x) * 0.434294482L * 10;
}

Real FromDecibels(Real db) {
  return std::exp(db / 10 * std::log(10.0L));
}

Real SystemTemp(const LinkStation& s, Real skyTemp) {
  // Noise figure and line loss are converted to ratios; with both at 0 dB the ratios are 1, and
  // the system temperature is just the sky temperature.
  const Real noiseTemp = (FromDecibels(s.noiseFigure) - 1) * kReferenceTemp;
  const Real lineLoss = FromDecibels(s.rxLineLoss);
  return skyTemp + (lineLoss - 1) * kReferenceTemp + lineLoss * noiseTemp;
}

// Noise power in dBW; needs a positive system temperature and bandwidth.
LinkFigure NoisePower(const LinkStation& s, Real skyTemp) {
  const Real systemTemp = SystemTemp(s, skyTemp);
  if (systemTemp <= 0 || s.bandwidth <= 0) return std::nullopt;
  return Defined(Decibels(systemTemp * kBoltzmann * s.bandwidth));
}

LinkFigure TransmitSide(const LinkStation& s) {
  if (s.outputPower <= 0) return std::nullopt;
  return Defined(Decibels(s.outputPower) - s.txLineLoss + s.antennaGain);
}

LinkFigure Snr(const LinkStation& from, const LinkStation& to, Real skyTemp,
               const LinkFigure& pathTerm) {
  const LinkFigure transmit = TransmitSide(from);
  const LinkFigure noise = NoisePower(to, skyTemp);
  if (!pathTerm || !transmit || !noise) return std::nullopt;
  return Defined(*transmit + *pathTerm + to.antennaGain - *noise);
}

LinkFigure Erp(const LinkStation& s) {
  if (s.outputPower < 0) return std::nullopt;
  // Zero power is allowed and yields 0 W; the result is cut to whole watts.
  return Defined(std::trunc(s.outputPower * FromDecibels(s.antennaGain - s.txLineLoss)));
}

PathSnr AtDistances(const LinkFigure& perigee) {
  if (!perigee) return {};
  // Middle and apogee are the perigee SNR lowered by 1 and 2 dB.
  return {perigee, *perigee - kMiddleOffsetDb, *perigee - kApogeeOffsetDb};
}

LinkStationFigures StationFigures(const LinkStation& s, Real skyTemp, const LinkFigure& path) {
  return {
      Erp(s),
      Defined(SystemTemp(s, skyTemp)),
      Snr(s, s, skyTemp, path),
  };
}

}  // namespace

LinkFigure PathTerm(int bandMhz) {
  if (bandMhz < kBandTable.front().lowestMhz) return std::nullopt;
  const BandRange* range = &kBandTable.front();
  for (const BandRange& r : kBandTable) {
    // The table is ascending, so the last row whose bound the band reaches wins. Example: 150 MHz
    // picks the 100 row and gives 8.72*ln(144/150) - 251.5, about -251.86.
    if (bandMhz >= r.lowestMhz) range = &r;
  }
  return 8.72L * std::log(range->referenceMhz / bandMhz) - range->referenceLossDb;
}

LinkFigures ComputeLink(const LinkDataSet& d) {
  const LinkFigure path = PathTerm(d.band);
  // A station's echo SNR uses it as both transmitter and receiver; aToB transmits from a and
  // receives at b, and bToA the reverse.
  return {
      StationFigures(d.a, d.skyTemp, path),
      StationFigures(d.b, d.skyTemp, path),
      AtDistances(Snr(d.a, d.b, d.skyTemp, path)),
      AtDistances(Snr(d.b, d.a, d.skyTemp, path)),
  };
}

}  // namespace kv::engine
