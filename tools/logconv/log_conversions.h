#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/logconv/conversion_profile.h"
#include "tools/logconv/pcf_header.h"

namespace kv::logconv {

// A version 1 log in the version 2 layout: every line its first 79 characters, padded to
// 79, ended by CR LF.
std::string ConvertVersion1(std::string_view log);

// A log as a raw PC-File+ data file: every line (up to 80 characters) ended by a carriage
// return alone.
std::string RawPcfData(std::string_view log);

// The log's lines as PC-File+ records for a database of these fields: each field's text
// is the last log field mapped to it (the date in the profile's format), padded and cut
// to the field's length; each record ends with a carriage return alone.
std::string PcfRecords(std::string_view log, const std::vector<PcfField>& fields,
                       const ConversionProfile& profile);

}  // namespace kv::logconv
