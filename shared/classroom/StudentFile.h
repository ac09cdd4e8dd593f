#pragma once
// The student's name and results file: asking the name, reading and writing
// NAME.ELV in the current directory.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace ombi {

struct Context;
class Platform;
struct StudentState;

inline constexpr char kStudentExtension[] = "ELV";

// The name rule: 1 to 8 characters of code page 850, without a blank at
// either end. Refused: what could name another directory, a drive, a device
// or several files ("/", "\\", ":", ".", "*", "?") and control bytes; blanks
// inside, apostrophes, "+" and every letter are a name's.
bool IsSafeStudentName(std::string_view cp850Name);

// "NAME.ELV" as a UTF-8 file name.
std::string StudentFileName(std::string_view cp850Name);

// Student program: asks "Eleve : " until a name that keeps the rule is typed
// (a refused name rings the bell and is asked again); the name in upper case,
// cut to 8. Viewer mode: picks among the ELV files; empty when cancelled.
void SelectStudent(Context& ctx, const StudentState& st, std::string& name);

// The lock file of a student's results, ".NAME.ELV.lock": the student
// program holds it (TryLockedFile) while a pupil works under that name.
std::filesystem::path StudentLockFile(std::string_view cp850Name);

// Tries a write where the student's results file will be written: false when
// the classroom is read-only or its disk full.
bool CanWriteStudentFile(std::string_view cp850Name);

// Reads NAME.ELV into st.record (and the name into st.name, fileFound as
// found). Not found: every record free and
// found false. A file that exists but is too short, too long (more than 1920
// bytes: never read further) or unreadable counts as not found; outside viewer mode it is first
// renamed NAME.ELV.bak (another number when that exists) and the student is told once.
void ReadStudentFile(Context& ctx, StudentState& st, std::string_view name, bool& found);

// Writes st.record as NAME.ELV through a temporary file, flushed to
// disk and renamed over the old one. On failure: "Erreur en écriture ...", a
// key, and the results stay in memory. Never writes in viewer mode. True when
// written.
bool WriteStudentFile(Context& ctx, const StudentState& st, std::string_view name);

// Installs the hang-up handler: on SIGHUP or SIGTERM, a lesson open with changed
// results is written (silently) before the program ends.
void ArmResultsSaveOnHangup(Platform& platform, const StudentState& st);

}  // namespace ombi
