#include "platform/terminal/terminfo_profile.h"

#include <term.h>
#include <unistd.h>

#include <array>

#include "platform/terminal/pc_keyboard.h"

namespace kv::platform {
namespace {

struct KeyCapability {
  const char* name;
  NamedKey key;
  unsigned modifiers;
};

using enum NamedKey;
constexpr std::array<KeyCapability, 24> kKeyCapabilities = {{
    {"kf1", kF1, 0},       {"kf2", kF2, 0},       {"kf3", kF3, 0},        {"kf4", kF4, 0},
    {"kf5", kF5, 0},       {"kf6", kF6, 0},       {"kf7", kF7, 0},        {"kf8", kF8, 0},
    {"kf9", kF9, 0},       {"kf10", kF10, 0},     {"kf11", kF11, 0},      {"kf12", kF12, 0},
    {"kcuu1", kUp, 0},     {"kcud1", kDown, 0},   {"kcub1", kLeft, 0},    {"kcuf1", kRight, 0},
    {"khome", kHome, 0},   {"kend", kEnd, 0},     {"kpp", kPageUp, 0},    {"knp", kPageDown, 0},
    {"kich1", kInsert, 0}, {"kdch1", kDelete, 0}, {"kcbt", kTab, kShift}, {"kb2", kCenter, 0},
}};

// setupterm's error for a hardcopy terminal; generic types ("unknown") and types without an
// entry both give 0.
constexpr int kHardcopy = 1;

// tigetstr's answer, or nothing when the entry lacks the capability.
const char* StringCapability(const char* name) {
  char* value = tigetstr(const_cast<char*>(name));
  if (value == nullptr || value == reinterpret_cast<char*>(-1) || value[0] == '\0') return nullptr;
  return value;
}

}  // namespace

TerminfoProfile LoadTerminfoProfile(const std::string& terminalType) {
  TerminfoProfile profile;
  TERMINAL* previous = cur_term;
  int error = 0;
  // The descriptor only serves a size query; errors come back in `error`, unprinted.
  if (terminalType.empty() ||
      setupterm(terminalType.c_str(), STDOUT_FILENO, &error) != 0) {  // 0 is OK
    set_curterm(previous);
    profile.known = error == kHardcopy;  // a printing terminal: known, and no screen
    return profile;
  }
  TERMINAL* loaded = cur_term;
  profile.known = true;
  for (const KeyCapability& cap : kKeyCapabilities) {
    if (const char* value = StringCapability(cap.name)) {
      profile.keys.emplace_back(value, PcKey(cap.key, cap.modifiers));
    }
  }
  int colours = tigetnum(const_cast<char*>("colors"));
  if (colours > 0) profile.colours = colours;
  profile.cursorStyle = StringCapability("Ss") != nullptr;
  profile.cursorAddressing = StringCapability("cup") != nullptr &&
                             tigetflag(const_cast<char*>("gn")) <= 0 &&
                             tigetflag(const_cast<char*>("hc")) <= 0;
  profile.mouse = StringCapability("kmous") != nullptr;
  set_curterm(previous);
  del_curterm(loaded);
  return profile;
}

}  // namespace kv::platform
