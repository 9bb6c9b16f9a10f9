/*
 * Writes and reads the conversion profile text. FormatProfile puts the date format and the eight
 * field numbers on one blank-separated line, and ReadProfile reads them back in the same order,
 * then checks them against the database's field count.
 */
#include "tools/logconv/conversion_profile.h"

#include "platform/text_reader.h"
#include "screen/text_helpers.h"

namespace kv::logconv {

std::string FormatProfile(const ConversionProfile& profile) {
  std::string text = screen::IntToText(profile.dateFormat);
  for (int field : profile.fields) text += " " + screen::IntToText(field);
  return text;
}

ProfileRead ReadProfile(std::string_view text, int fieldCount, const std::string& fileName) {
  ProfileRead read;
  try {
    platform::TextReader in(text);
    read.profile.dateFormat = in.ReadInteger();
    // Exactly eight numbers are read after the date format, one per log field in profile order.
    for (int& field : read.profile.fields) field = in.ReadInteger();
  } catch (const platform::ReadError&) {
    // Any number that cannot be read ends here, before the range checks below run.
    read.problem = fileName + " holds something other than field numbers";
    return read;
  }
  if (read.profile.dateFormat < 1 || read.profile.dateFormat > 6) {
    read.problem = fileName + " has no date format from 1 to 6";
    return read;
  }
  for (int field : read.profile.fields) {
    // Zero means not transferred; with fieldCount 10, values 0 to 10 pass and 11 is reported,
    // naming the first bad field.
    if (field < 0 || field > fieldCount) {
      read.problem = fileName + " names field " + screen::IntToText(field) + "; the database has " +
                     screen::IntToText(fieldCount);
      return read;
    }
  }
  return read;
}

}  // namespace kv::logconv
