#pragma once

#include <string>

#include "platform/headless/fake_clock.h"
#include "platform/headless/memory_printer.h"
#include "platform/headless/recording_speaker.h"
#include "platform/headless/script_frontend.h"
#include "platform/machine.h"

namespace kv::platform::headless {

// The characters of `length` cells of a screen from a column (1-based), as a test reads
// what was shown.
std::string ScreenText(const TextScreen& screen, int column, int row, int length);

// A whole scripted PC for tests: fixed clock, key script, recorded tones and printout.
struct HeadlessMachine {
  explicit HeadlessMachine(const DateTime& start = {}) : clock(start) {}

  FakeClock clock;
  ScriptFrontend script{clock};
  RecordingSpeaker speaker{clock};
  MemoryPrinter printer;
  Machine pc{script, clock, speaker, printer};

  // The characters of a screen row (1-based), or of `length` cells from a column.
  std::string Row(int row) const { return Text(1, row, kScreenColumns); }
  std::string Text(int column, int row, int length) const;
  std::uint8_t CharAt(int column, int row) const { return pc.screen.Char(column, row); }
  std::uint8_t AttrAt(int column, int row) const { return pc.screen.Attr(column, row); }
  // The same of the screen as last shown: what the operator saw while the program waited
  // for its last key.
  std::string Shown(int column, int row, int length) const;
  // True when `text` stands anywhere on the screen.
  bool ScreenContains(const std::string& text) const;
  // True when `text` stood anywhere on a screen presented so far.
  bool EverShowed(const std::string& text) const;
};

}  // namespace kv::platform::headless
