#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "stations/dialog_settings.h"
#include "stations/directory.h"
#include "stations/directory_entry.h"
#include "stations/grid_square.h"

namespace kv::stations {

// What the operator settled on in a station dialog. The dialogs turn it into the
// station's fix; a graphics prompt gives the same outcomes.
struct StationEntryOutcome {
  enum class Kind {
    kQuit,       // Esc
    kSpecial,    // an entry starting with anything but a letter, a digit or "-"
    kDirectory,  // a call found in the directory
    kPosition,   // a grid square, or a latitude and a longitude
  };
  Kind kind = Kind::kQuit;
  std::string entry;         // as typed, at most 12 characters
  DirectoryEntry directory;  // kDirectory
  std::string grid;          // kPosition: typed, or worked out from the position
  LatLon degrees;            // kPosition
};

// One text at a screen position.
struct PlacedText {
  int column = 1;
  int row = 1;
  std::string_view text;
};

// Where a station's text-mode prompt stands and what it says.
struct StationPromptLayout {
  std::string_view helpTopic;
  // Before each prompt: the dialog's own preparation of the screen.
  void (*prepare)(platform::Machine& pc) = nullptr;
  // The prompt rows (4, 6, 7 and 8) are blanked over this span first.
  int clearColumn = 1;
  int clearWidth = 1;
  std::array<PlacedText, 2> prompt;
  int markerColumn = 1;  // the entry follows the marker on row 8
  int searchingColumn = 1;
  std::array<PlacedText, 3> cannotOpen;
  bool cannotOpenWaitsForAnyKey = false;  // the key is left for the next prompt
  // Not found: `lead`, the call and " is" at the column on row 6, then two rows.
  int notFoundColumn = 1;
  std::string_view notFoundLead;
  std::array<PlacedText, 2> notFound;
  std::array<PlacedText, 3> longitudePrompt;
  PlacedText longitudeEntry;        // where the longitude is typed (no text)
  std::size_t longitudeLength = 1;  // the characters that fit there inside the box
};

// Prompts until the operator gives a usable entry or Esc. A call not in the directory,
// a directory that cannot be opened and a position that is not a number bring the
// prompt back; the prompt rows are blank when this returns.
StationEntryOutcome RunStationPrompt(platform::Machine& pc, StationDirectory& directory,
                                     const StationPromptLayout& layout,
                                     const DialogSettings& settings);

}  // namespace kv::stations
