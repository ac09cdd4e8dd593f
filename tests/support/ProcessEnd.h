#pragma once
// The end of processes the test did not start itself (a tmux pane's), read
// from /proc: such a process cannot be waited for, and once its parent is
// gone nobody may reap it, so a zombie has ended all the same.
#include <sys/types.h>

#include <functional>
#include <vector>

namespace ombi {
namespace support {

// True once the process has ended: gone, or a zombie.
bool ProcessEnded(pid_t pid);

// The processes of a session that have not ended (a pane's shell leads one).
std::vector<pid_t> LiveProcessesOfSession(pid_t sid);
// The processes of a process group that have not ended.
std::vector<pid_t> LiveProcessesOfGroup(pid_t pgid);

// Polls until done() holds or ms have passed; gives done()'s last answer.
bool WaitUntil(const std::function<bool()>& done, int ms);

}  // namespace support
}  // namespace ombi
