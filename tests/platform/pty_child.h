#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace kv::platform {

// A child process on a pseudo-terminal of its own, and the parent's end of it: what the
// child writes collects in Output(), what the parent writes the child reads as typed.
class PtyChild {
 public:
  // Starts `body` in the child with TERM set to `term` (unset when null); the child's exit
  // code is what `body` returns.
  explicit PtyChild(const std::function<int()>& body, int columns = 80, int rows = 25,
                    const char* term = "xterm-256color");
  ~PtyChild();
  PtyChild(const PtyChild&) = delete;
  PtyChild& operator=(const PtyChild&) = delete;

  pid_t Pid() const { return pid_; }
  void Write(std::string_view bytes) const;
  // Changes the terminal's size; the child gets SIGWINCH.
  void Resize(int columns, int rows) const;
  // The terminal's modes as the child left them.
  termios Mode() const;

  // Reads until `text` appears at or after `from` in the output; false after `timeout`.
  bool WaitFor(std::string_view text, std::size_t from = 0,
               std::chrono::milliseconds timeout = std::chrono::seconds(5));
  // Reads whatever comes for `duration`.
  void Collect(std::chrono::milliseconds duration);
  const std::string& Output() const { return output_; }

  // Waits for the child to end, reading its output meanwhile, and returns its wait status;
  // -1 when it had to be killed after `timeout`.
  int Finish(std::chrono::milliseconds timeout = std::chrono::seconds(5));

 private:
  void ReadFor(std::chrono::milliseconds timeout, const std::function<bool()>& done);

  int master_ = -1;
  pid_t pid_ = -1;
  bool finished_ = false;
  std::string output_;
};

}  // namespace kv::platform
