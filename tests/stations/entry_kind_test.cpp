#include "stations/entry_kind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv::stations {
namespace {

struct EntryCase {
  std::string text;
  EntryKind kind;
};

TEST(ClassifyEntry, TellsCallsGridsLatitudesAndSpecialEntries) {
  const std::vector<EntryCase> cases = {
      {"FN42", EntryKind::kGridSquare},
      {"FN42JM", EntryKind::kGridSquare},
      {"QF56", EntryKind::kGridSquare},
      {"FN-42", EntryKind::kGridSquare},  // only letters and digits make the pattern
      {"FN", EntryKind::kCallSign},       // "LL" is no grid pattern
      {"FN42J", EntryKind::kCallSign},
      {"FN42JM1", EntryKind::kCallSign},
      {"QQ1EME", EntryKind::kCallSign},
      {"QQ1EME/P", EntryKind::kCallSign},  // the slash does not enter the pattern
      {"42.5N", EntryKind::kCallSign},     // a letter makes it a call
      {"42.5", EntryKind::kLatitude},
      {"-33.9", EntryKind::kLatitude},
      {"42 30", EntryKind::kLatitude},
      {"123456789012AB", EntryKind::kLatitude},  // the pattern stops after 12 symbols
      {"/QQ1EME", EntryKind::kSpecial},
      {"?", EntryKind::kSpecial},
      {".5", EntryKind::kSpecial},    // "." counts in the pattern but cannot start an entry
      {"fn42", EntryKind::kSpecial},  // lower case is no letter here
      {"", EntryKind::kSpecial},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ClassifyEntry(c.text), c.kind);
  }
}

}  // namespace
}  // namespace kv::stations
