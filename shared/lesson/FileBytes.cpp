#include "shared/lesson/FileBytes.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace ombi {

namespace {

FileOutcome OutcomeOfError(int err) {
  if (err == ENOENT || err == ENOTDIR) return FileOutcome::Missing;
  if (err == ELOOP) return FileOutcome::Link;
  return FileOutcome::Unreadable;
}

// Up to maxBytes of the open file; tooLong when one more byte is there.
bool ReadUpTo(int fd, std::size_t maxBytes, FileContents& r) {
  char buf[16384];
  for (;;) {
    const std::size_t room = maxBytes - r.bytes.size();
    const std::size_t want = room == 0 ? 1 : std::min(room, sizeof buf);
    const ssize_t n = ::read(fd, buf, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r.error = errno;
      return false;
    }
    if (n == 0) return true;
    if (room == 0) {
      r.tooLong = true;
      return true;
    }
    r.bytes.append(buf, static_cast<std::size_t>(n));
  }
}

}  // namespace

FileContents ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes, Links links) {
  FileContents r;
  // The type is looked at before anything is opened: opening a FIFO or a
  // device could block or act on it.
  struct stat st {};
  if (::fstatat(AT_FDCWD, path.c_str(), &st, links == Links::Refuse ? AT_SYMLINK_NOFOLLOW : 0) !=
      0) {
    r.error = errno;
    r.outcome = OutcomeOfError(r.error);
    return r;
  }
  if (S_ISLNK(st.st_mode)) {
    r.outcome = FileOutcome::Link;
    return r;
  }
  if (!S_ISREG(st.st_mode)) {
    r.outcome = FileOutcome::NotRegular;
    return r;
  }
  // The entry may change between the look and the open: the open itself
  // refuses a link and does not wait on a FIFO, and the open file is looked
  // at again.
  int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  if (links == Links::Refuse) flags |= O_NOFOLLOW;
  const int fd = ::open(path.c_str(), flags);
  if (fd < 0) {
    r.error = errno;
    r.outcome = OutcomeOfError(r.error);
    return r;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    r.outcome = FileOutcome::NotRegular;
  } else {
    r.bytes.reserve(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), maxBytes));
    r.outcome = ReadUpTo(fd, maxBytes, r) ? FileOutcome::Read : FileOutcome::Unreadable;
  }
  ::close(fd);
  if (r.outcome != FileOutcome::Read) {
    r.bytes.clear();
    r.tooLong = false;
  }
  return r;
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes) {
  FileContents r = ReadRegularFile(path, maxBytes);
  if (r.outcome != FileOutcome::Read) return std::nullopt;
  return std::move(r.bytes);
}

FileContents ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes) {
  FileContents r = ReadRegularFile(path, maxBytes);
  if (r.outcome == FileOutcome::Read && r.tooLong) {
    r.outcome = FileOutcome::TooLong;
    r.bytes.clear();
    r.bytes.shrink_to_fit();
  }
  return r;
}

namespace {

// A new temporary file beside the file it will replace, locked for as long as
// it is open: a program starting meanwhile sees it in use and leaves it. A
// cleaner may take the file between its creation and the lock; it is then
// gone from the directory, and another is made.
int CreateLockedTemporary(const std::filesystem::path& path, std::string& temp) {
  const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : ".";
  for (int attempt = 0; attempt < 8; ++attempt) {
    temp = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    int r;
    do r = ::flock(fd, LOCK_EX);
    while (r != 0 && errno == EINTR);
    struct stat st {};
    if (r == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
    ::close(fd);
    if (r != 0) {
      ::unlink(temp.c_str());
      return -1;
    }
  }
  return -1;
}

// The six characters mkstemp puts at the end of a temporary name.
bool IsTemporarySuffix(std::string_view s) {
  return s.size() == 6 && std::all_of(s.begin(), s.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
         });
}

// Removes the entry when it is still the file locked through fd (a writer
// may have renamed it into place meanwhile).
bool RemoveIfSame(int dirFd, const std::string& name, int fd) {
  struct stat open {
  }, entry{};
  if (::fstat(fd, &open) != 0 || ::fstatat(dirFd, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
    return false;
  return open.st_dev == entry.st_dev && open.st_ino == entry.st_ino &&
         ::unlinkat(dirFd, name.c_str(), 0) == 0;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  namespace fs = std::filesystem;
  const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::string temp;
  const int fd = CreateLockedTemporary(path, temp);
  if (fd < 0) return false;
  // The new file keeps the old one's permissions (not a link's target's);
  // it is on the disk before it replaces the old one, so that a crash leaves
  // one of the two whole. The lock is held until the rename is done.
  struct stat old {};
  const mode_t mode =
      ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : 0644;
  bool ok = ::fchmod(fd, mode) == 0;
  for (std::size_t done = 0; ok && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  ::close(fd);
  if (!ok) return false;
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool CanWriteBeside(const std::filesystem::path& path) {
  std::string temp;
  const int fd = CreateLockedTemporary(path, temp);
  if (fd < 0) return false;
  ssize_t n;
  do n = ::write(fd, "\n", 1);
  while (n < 0 && errno == EINTR);
  const bool ok = n == 1 && ::fsync(fd) == 0;
  ::unlink(temp.c_str());
  ::close(fd);
  return ok;
}

int RemoveStaleTemporaryFiles(const std::filesystem::path& dir,
                              const std::function<bool(std::string_view)>& owns) {
  namespace fs = std::filesystem;
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return 0;
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // ".NAME.XXXXXX"
    if (name.size() < 9 || name[0] != '.' || name[name.size() - 7] != '.') continue;
    if (!IsTemporarySuffix(std::string_view(name).substr(name.size() - 6))) continue;
    if (!owns(std::string_view(name).substr(1, name.size() - 8))) continue;
    const int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int fd = ::openat(dirFd, name.c_str(), O_RDWR | flags);
    if (fd < 0 && errno == EACCES) fd = ::openat(dirFd, name.c_str(), O_RDONLY | flags);
    if (fd < 0) continue;
    struct stat st {};
    // A free lock: no running program is writing it.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        RemoveIfSame(dirFd, name, fd))
      ++removed;
    ::close(fd);
  }
  ::close(dirFd);
  return removed;
}

}  // namespace ombi
