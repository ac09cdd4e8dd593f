#include "shared/lesson/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace ombi {

LockedFile::LockedFile(const std::filesystem::path& path) {
  // Every user of a shared classroom may lock it: read and write for all,
  // as far as the umask lets.
  const int flags = O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  int fd = ::open(path.c_str(), O_RDWR | flags, 0666);
  if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_RDONLY | flags, 0666);
  if (fd < 0) {
    link_ = errno == ELOOP;
    return;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return;
  }
  int r;
  do r = ::flock(fd, LOCK_EX);
  while (r != 0 && errno == EINTR);
  if (r != 0) {
    ::close(fd);
    return;
  }
  fd_ = fd;
}

LockedFile::~LockedFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::filesystem::path LockFileFor(const std::filesystem::path& path) {
  const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : ".";
  return dir / ("." + path.filename().string() + ".lock");
}

}  // namespace ombi

namespace ombi {

TryLockedFile::TryLockedFile(const std::filesystem::path& path) : path_(path) {
  // A holder may remove the file between our open and our lock: the lock is
  // ours only when the name still leads to the file locked.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const int fd = ::open(path.c_str(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd < 0) return;
    int r;
    do r = ::flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
      busy_ = errno == EWOULDBLOCK;
      ::close(fd);
      return;
    }
    struct stat open {
    }, entry{};
    if (::fstat(fd, &open) == 0 && S_ISREG(open.st_mode) && ::lstat(path.c_str(), &entry) == 0 &&
        open.st_dev == entry.st_dev && open.st_ino == entry.st_ino) {
      fd_ = fd;
      return;
    }
    ::close(fd);
  }
}

TryLockedFile::~TryLockedFile() {
  if (fd_ < 0) return;
  ::unlink(path_.c_str());
  ::close(fd_);
}

}  // namespace ombi
