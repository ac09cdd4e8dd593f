#include "shared/classroom/StudentFile.h"

#include <optional>
#include <vector>

#include "shared/Context.h"
#include "shared/answer/TakeAnswer.h"
#include "shared/classroom/FileNotices.h"
#include "shared/classroom/FilePicker.h"
#include "shared/classroom/StudentState.h"
#include "shared/lesson/FileBytes.h"
#include "shared/lesson/FileLock.h"
#include "shared/lesson/LessonFileName.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Windows.h"
#include "shared/text/CaseKeys.h"
#include "shared/text/TrimBlanks.h"

namespace ombi {

namespace fs = std::filesystem;

namespace {

constexpr int kMessageRow = 24, kMessageCol = 7;

// What would make the name reach another directory, a drive, a device or
// several files: separators, the drive colon, dots, wildcards and control
// bytes. Every other character of the code page is a name's.
bool IsNameChar(uint8_t c) {
  if (c < 32 || c == 127) return false;
  switch (c) {
    case '/':
    case '\\':
    case ':':
    case '.':
    case '*':
    case '?':
      return false;
    default:
      return true;
  }
}

// The blank and the no-break space (255): not at either end of a name, where
// they would not show.
bool IsBlank(uint8_t c) { return c == ' ' || c == 255; }

// The student's file on disk: the exact name, else one that differs in case
// only (a file copied from elsewhere), so that it is read and replaced rather
// than doubled.
std::optional<fs::path> FindStudentFile(std::string_view name) {
  if (!IsSafeStudentName(name)) return std::nullopt;
  return FindLessonFile(".", name, kStudentExtension);
}

fs::path StudentFilePath(std::string_view name) {
  if (auto found = FindStudentFile(name)) return *found;
  return fs::path(".") / StudentFileName(name);
}

// Moves an unreadable file out of the way: NAME.ELV.bak, or NAME.ELV.2.bak ...
std::optional<fs::path> SetAside(const fs::path& path) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    fs::path bak = path;
    bak += n == 1 ? std::string(".bak") : "." + std::to_string(n) + ".bak";
    if (fs::exists(fs::symlink_status(bak, ec))) continue;
    fs::rename(path, bak, ec);
    if (ec) return std::nullopt;
    return bak;
  }
  return std::nullopt;
}

// The student program keeps an unreadable file aside before the student's
// results replace it: a link (never followed), a file it cannot read or one
// longer than a results file. A
// directory or a FIFO is left where it is and never replaced.
void SetAsideUnreadable(Context& ctx, StudentState& st, const fs::path& path, FileOutcome outcome) {
  const std::string file = path.filename().string();
  const std::string what = outcome == FileOutcome::Link      ? LinkRefusedText(file)
                           : outcome == FileOutcome::TooLong ? DamagedFileText(file)
                                                             : Cp("Fichier élève illisible");
  if (outcome != FileOutcome::NotRegular) {
    if (const auto bak = SetAside(path)) {
      ShowAndWaitKey(ctx, what + Cp(", gardé sous ") + Cp(bak->filename().string()));
      return;
    }
  }
  st.protectOldFile = true;
  ShowAndWaitKey(ctx, what + Cp(" : il ne sera pas remplacé"));
}

bool WriteRecordQuietly(const StudentState& st, std::string_view name) {
  if (st.viewerMode || st.protectOldFile || !IsSafeStudentName(name)) return false;
  return WriteFileAtomically(StudentFilePath(name), EncodeStudentRecord(st.record));
}

}  // namespace

bool IsSafeStudentName(std::string_view name) {
  if (name.empty() || name.size() > kStudentNameWidth) return false;
  if (IsBlank(name.front()) || IsBlank(name.back())) return false;
  for (char c : name)
    if (!IsNameChar(static_cast<uint8_t>(c))) return false;
  return true;
}

std::string StudentFileName(std::string_view name) {
  return Cp850ToUtf8(name.substr(0, kStudentNameWidth)) + "." + kStudentExtension;
}

fs::path StudentLockFile(std::string_view name) {
  return LockFileFor(fs::path(".") / StudentFileName(name));
}

bool CanWriteStudentFile(std::string_view name) {
  return IsSafeStudentName(name) && CanWriteBeside(StudentFilePath(name));
}

void SelectStudent(Context& ctx, const StudentState& st, std::string& name) {
  if (st.viewerMode) {
    ShowMessage(ctx, Cp("Sélectionner l'élève"));
    PickFile(ctx, kStudentExtension, name);
    return;
  }
  const std::string prompt = "Eleve : ";
  for (;;) {
    ShowMessage(ctx, prompt);
    std::string typed;
    TakeAnswer(ctx,
               {.col = kMessageCol + static_cast<int>(prompt.size()),
                .row = kMessageRow,
                .maxLength = static_cast<int>(kStudentNameWidth),
                .fieldRole = kRoleInverse,
                .exitRole = kRoleInverse},
               typed);
    typed = TrimBlanks(typed);
    if (typed.empty()) continue;
    typed = UpperWord(typed).substr(0, kStudentNameWidth);
    if (IsSafeStudentName(typed)) {
      name = typed;
      return;
    }
    ctx.platform.Bell();
  }
}

void ReadStudentFile(Context& ctx, StudentState& st, std::string_view name, bool& found) {
  st.record.Clear();
  st.protectOldFile = false;
  st.name = std::string(name.substr(0, kStudentNameWidth));
  found = false;
  if (const auto path = FindStudentFile(name)) {
    const FileContents file = ReadBoundedFile(*path, kStudentRecordSize);
    if (file.outcome == FileOutcome::Read && DecodeStudentRecord(file.bytes, st.record)) {
      found = true;
    } else {
      st.record.Clear();
      if (st.viewerMode) {
        // The viewer leaves the file as it is.
        if (file.outcome == FileOutcome::Link)
          ShowNote(ctx, LinkRefusedText(path->filename().string()));
        else if (file.outcome == FileOutcome::TooLong)
          ShowNote(ctx, DamagedFileText(path->filename().string()));
      } else {
        SetAsideUnreadable(ctx, st, *path, file.outcome);
      }
    }
  }
  st.fileFound = found;
}

bool WriteStudentFile(Context& ctx, const StudentState& st, std::string_view name) {
  if (st.viewerMode) return false;
  if (WriteRecordQuietly(st, name)) return true;
  ShowAndWaitKey(ctx, Cp("Erreur en écriture ..."));
  return false;
}

void ArmResultsSaveOnHangup(Platform& platform, const StudentState& st) {
  platform.SetHangupHandler([&st] {
    if (st.resultsChanged && !st.name.empty()) WriteRecordQuietly(st, st.name);
  });
}

}  // namespace ombi
