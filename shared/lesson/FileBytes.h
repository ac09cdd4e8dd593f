#pragma once
// Whole-file reads and safe writes of the system's files.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ombi {

// How a read of a classroom file went.
enum class FileOutcome {
  Read,        // the bytes are there
  Missing,     // no entry of that name
  Link,        // a symbolic link: never followed
  NotRegular,  // a directory, a FIFO, a device...: never opened for reading
  Unreadable,  // no permission, or an error while reading
  TooLong,     // longer than its format allows (ReadBoundedFile): damaged
};

struct FileContents {
  FileOutcome outcome = FileOutcome::Missing;
  std::string bytes;     // with Read: at most maxBytes of them
  bool tooLong = false;  // with Read: the file holds more than maxBytes
  int error = 0;         // with Unreadable: the system's error number
};

enum class Links { Refuse, Follow };

// Reads a regular file, at most maxBytes of it (the most its reader can
// use: no file is ever read whole on trust). A symbolic link is refused (or,
// with Links::Follow, its target read, for a path a user named), and
// anything but a regular file is never opened for reading, so a FIFO cannot
// block the program.
FileContents ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                             Links links = Links::Refuse);

// The file's bytes (at most maxBytes), or nothing when ReadRegularFile does
// not read it.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes);

// A file whose format has a greatest size (a results file, the best scores):
// as ReadRegularFile, but a file longer than maxBytes is TooLong and comes
// without its bytes, so that nothing is ever rewritten from a cut read.
FileContents ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes);

// Writes bytes to a temporary file beside path (".NAME.XXXXXX", locked while
// it is written), flushes it to the disk and renames it over path (keeping
// the old file's permissions), so that a crash or a full disk leaves the old
// file whole. A link at path is replaced, never written through. False on
// failure, when the old file is untouched and the temporary file removed.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Tries a write where WriteFileAtomically would write path: a temporary
// file beside it, one byte written and flushed to the disk, then removed.
// False when the directory is read-only or the disk full.
bool CanWriteBeside(const std::filesystem::path& path);

// Removes from dir the temporary files that WriteFileAtomically left when its
// program was killed: ".NAME.XXXXXX" with owns(NAME) true, regular, and
// whose lock is free (no running program writes it). The count removed.
int RemoveStaleTemporaryFiles(const std::filesystem::path& dir,
                              const std::function<bool(std::string_view)>& owns);

}  // namespace ombi
