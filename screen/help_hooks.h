#pragma once

#include <functional>
#include <string_view>

namespace kv::screen {

// Shift+F1 (topic help) and Alt+H (key help page) of a screen. The program fills them in;
// a screen whose hooks are empty reads and ignores those keys. Each hook saves and restores
// whatever it covers, so the screen carries on where it was.
struct HelpHooks {
  std::function<void(std::string_view topic)> topic;
  std::function<void(int page)> keyPage;

  void ShowTopic(std::string_view name) const {
    if (topic) topic(name);
  }
  void ShowKeyPage(int page) const {
    if (keyPage) keyPage(page);
  }
};

}  // namespace kv::screen
