#pragma once
// An exclusive lock held on a separate lock file, so that it stays valid
// while the file it guards is replaced by a rename.
#include <filesystem>

namespace ombi {

class LockedFile {
 public:
  // Opens (creating it when missing) the lock file at path and waits for an
  // exclusive lock on it. A link or anything but a regular file is refused.
  explicit LockedFile(const std::filesystem::path& path);
  ~LockedFile();  // closing releases the lock
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;

  bool Held() const { return fd_ >= 0; }
  bool RefusedLink() const { return link_; }

 private:
  int fd_ = -1;
  bool link_ = false;
};

// The lock file that guards path: ".NAME.lock" beside it.
std::filesystem::path LockFileFor(const std::filesystem::path& path);

}  // namespace ombi

namespace ombi {

// An exclusive lock taken at once or not at all, on a lock file that exists
// while the lock is held: released, the file goes; a holder killed leaves the
// file with a free lock, which the next taker takes over.
class TryLockedFile {
 public:
  explicit TryLockedFile(const std::filesystem::path& path);
  ~TryLockedFile();  // removes the lock file, then releases the lock
  TryLockedFile(const TryLockedFile&) = delete;
  TryLockedFile& operator=(const TryLockedFile&) = delete;

  bool Held() const { return fd_ >= 0; }
  // Another program holds the lock (false when the lock file cannot be made).
  bool Busy() const { return busy_; }

 private:
  std::filesystem::path path_;
  int fd_ = -1;
  bool busy_ = false;
};

}  // namespace ombi
