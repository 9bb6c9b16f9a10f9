#pragma once

#include <string>
#include <string_view>

namespace kv::logconv {

// The work file of the conversions, and the name the old log keeps when the converted log
// takes its place.
inline constexpr const char* kWorkFile = "KVCVTLOG.TMP";
inline constexpr const char* kOldLogFile = "KVLOG.OLD";

// Writes converted data to the work file and then renames it to `newName`. When the new
// name is the converted file's own, that file becomes "KVLOG.OLD" first. Nothing is ever
// replaced: a work file that cannot be written, an existing "KVLOG.OLD" or an existing
// new name end the program through its error exit, saying what happened, with the
// operator's file as it was and no work file left.
void InstallConverted(std::string_view data, const std::string& newName,
                      const std::string& oldName);

// Adds records to the end of a database file by writing the whole new file as the work
// file and putting it in place in one step, so that a failure (a full disk) leaves the
// database as it was; the error exit then says so.
void AppendRecords(const std::string& database, std::string_view existing,
                   std::string_view records);

}  // namespace kv::logconv
