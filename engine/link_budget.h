#pragma once

#include <optional>

#include "engine/link_data_set.h"
#include "engine/real.h"

namespace kv::engine {

// A figure is absent where the input leaves it undefined: every SNR needs a transmit power,
// a receiving bandwidth and system temperature above zero and a band of at least 1 MHz;
// the ERP needs a power of zero or more; any figure that overflows is absent too. Such
// input must not stop the calculator, and no NaN or infinity may reach the screen.
using LinkFigure = std::optional<Real>;

struct LinkStationFigures {
  LinkFigure erpWatts;    // a whole number of watts
  LinkFigure systemTemp;  // K
  LinkFigure echoSnr;     // dB, at perigee
};

// SNR of one direction at the three Moon distances the calculator shows.
struct PathSnr {
  LinkFigure perigee;
  LinkFigure middle;
  LinkFigure apogee;
};

struct LinkFigures {
  LinkStationFigures a;
  LinkStationFigures b;
  PathSnr aToB;
  PathSnr bToA;
};

// Path term G = 8.72 ln(F0/band) - L0 from the band table. A band equal to a range's
// lower bound (100, 200, 400, 1000, 2000 MHz) belongs to that range; bands from 1 to
// 49 MHz use the 50 MHz row, which scales the path loss with frequency like every row.
LinkFigure PathTerm(int bandMhz);

LinkFigures ComputeLink(const LinkDataSet& dataSet);

}  // namespace kv::engine
