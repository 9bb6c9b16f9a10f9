#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/real.h"

namespace kv::engine {

inline constexpr int kDataSetCount = 5;
inline constexpr std::size_t kDataSetBytes = 80;
inline constexpr const char* kLinkFileName = "KV_LNK.DAT";

// One station's equipment. Values stored in a data set are 6-byte reals: a typed value
// goes through RoundToSixByteReal before it is kept, as the file would keep it.
struct LinkStation {
  Real antennaGain = 0;  // dBi
  Real outputPower = 0;  // W
  Real txLineLoss = 0;   // dB
  Real rxLineLoss = 0;   // dB
  Real noiseFigure = 0;  // dB
  Real bandwidth = 0;    // Hz
};

// A data set of the SNR calculator; all zero is the empty set.
struct LinkDataSet {
  std::int16_t band = 0;  // MHz, shared by both stations
  LinkStation a;
  LinkStation b;
  Real skyTemp = 0;  // K, shared
};

using DataSetRecord = std::array<std::uint8_t, kDataSetBytes>;

DataSetRecord EncodeDataSet(const LinkDataSet& dataSet);
LinkDataSet DecodeDataSet(const DataSetRecord& record);

enum class LinkFileStatus {
  kOk,
  kCannotOpen,    // reading: the file is missing or unreadable
  kBadSetNumber,  // outside 1..kDataSetCount
  kIoError,       // opened, but reading, writing or closing failed
};

struct DataSetRead {
  LinkFileStatus status = LinkFileStatus::kOk;
  LinkDataSet dataSet;  // the empty set unless status is kOk
};

// Data set n is record n - 1. A set beyond the end of the file (or the missing part of a
// short last record) reads as empty.
DataSetRead ReadDataSet(int setNumber, const std::string& path = kLinkFileName);

// Creates the file when it does not exist; a file too short for the set is padded with
// empty sets first.
LinkFileStatus WriteDataSet(int setNumber, const LinkDataSet& dataSet,
                            const std::string& path = kLinkFileName);

}  // namespace kv::engine
