#pragma once

// The temporary file of the replacement being written, where the interrupt handler of
// interrupted_write.h finds it. One file is written at a time.

#include <string>

#include <signal.h>

namespace corvane {

// Holds SIGINT and SIGTERM back while it lives: a temporary file is made, renamed or removed and
// its record changed as one step, so that an interrupt never misses a file nor removes a name
// that is no longer ours.
class InterruptsHeld {
 public:
  InterruptsHeld();
  ~InterruptsHeld();
  InterruptsHeld(InterruptsHeld const&) = delete;
  InterruptsHeld& operator=(InterruptsHeld const&) = delete;

 private:
  sigset_t previous_;
};

// Records the file `name`, just made, in the open folder `folder`, which stays open until the
// file is forgotten. Called with interrupts held.
void recordTemporaryFile(int folder, std::string const& name);
// Called with interrupts held, once the recorded file is renamed or removed.
void forgetTemporaryFile();

}  // namespace corvane
