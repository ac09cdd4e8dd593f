/*
 * Fills the viewer's context from a student's results file and from a lesson file.
 * ReadStudentForViewer puts a file into the context's student state, FindLessonRecord searches
 * that state for a lesson, and OpenLessonForViewer pairs a lesson's exercises with a record of it.
 * A record number therefore means something only for the file read last, and has to be looked up
 * again after another read.
 */
#include "viewer/ViewerRecords.h"

#include "shared/classroom/FileNotices.h"
#include "shared/classroom/LessonChoice.h"
#include "shared/classroom/StudentFile.h"
#include "shared/classroom/StudentRecords.h"
#include "shared/engine/LessonLoad.h"
#include "shared/lesson/FileBytes.h"
#include "shared/lesson/LessonFileFormat.h"
#include "shared/lesson/LessonFileName.h"
#include "shared/lesson/LessonParse.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Windows.h"
#include "viewer/ViewerContext.h"

namespace ombi {
namespace {

// A results file's record bytes, or nothing when it is missing, cannot be
// read or is longer than a results file (damaged).
std::optional<std::string> ReadRecordBytes(const std::optional<std::filesystem::path>& path) {
  if (!path) return std::nullopt;
  FileContents file = ReadBoundedFile(*path, kStudentRecordSize);
  if (file.outcome != FileOutcome::Read) return std::nullopt;
  return std::move(file.bytes);
}

// The complete lesson records at the start of a short file.
bool DecodeShortFile(std::string_view bytes, StudentRecord& record) {
  // The division drops an incomplete record at the end: two and a half records give 2.
  const std::size_t whole = bytes.size() / kLessonRecordSize;
  if (whole == 0) return false;
  // Cleared first, or the records past the short file's end would still hold the previous
  // student's lessons.
  record.Clear();
  for (std::size_t k = 0; k < whole && k < static_cast<std::size_t>(kLessonRecords); ++k)
    record.lessons[k] =
        DecodeLessonRecord(reinterpret_cast<const uint8_t*>(bytes.data() + k * kLessonRecordSize));
  return true;
}

}  // namespace

int FindLessonRecord(const ViewerContext& ctx, std::string_view lesson) {
  const std::string key(lesson.substr(0, 8));
  // An empty key would match a record whose lesson name is empty.
  if (key.empty()) return 0;
  for (int k = kLessonRecords; k >= 1; --k)
    if (RecordLesson(ctx.student.record.Lesson(k)) == key) return k;
  return 0;
}

bool ReadStudentForViewer(ViewerContext& ctx, std::string_view name) {
  StudentState& st = ctx.student;
  // Copied before the read, which works on this same state; both copies go back when neither way
  // of reading succeeds.
  const StudentRecord before = st.record;
  const std::string nameBefore = st.name;
  bool found = false;
  ReadStudentFile(ctx, st, name, found);
  if (found) return true;
  const auto bytes = IsSafeStudentName(name)
                         ? ReadRecordBytes(FindLessonFile(".", name, kStudentExtension))
                         : std::nullopt;
  if (bytes && DecodeShortFile(*bytes, st.record)) {
    st.fileFound = true;
    return true;
  }
  // The file in memory stays the one shown.
  st.record = before;
  st.name = nameBefore;
  return false;
}

void OpenLessonForViewer(ViewerContext& ctx, std::string_view lesson, int k) {
  const auto path = FindLessonFile(".", lesson, ctx.settings.lessonFile.extension);
  const FileContents file = path ? ReadRegularFile(*path, kMaxLessonFileBytes) : FileContents{};
  if (file.outcome != FileOutcome::Read) {
    NoteLessonNotRead(ctx, file.outcome, lesson);
    // Without this the exchange below would work on the exercises of the lesson opened before.
    ctx.lesson.exercises.count = 0;
  } else if (ReadSignatureLine(file.bytes).text != ctx.settings.lessonFile.signature) {
    // Another program's file: shown as a lesson without exercises.
    ShowNote(ctx, Cp("Fichier incorrect"));
    ctx.lesson.exercises.count = 0;
  } else {
    LoadLesson(ctx, lesson);
  }
  ExchangeResults(ctx.lesson.exercises, ctx.student.record, k);
}

}  // namespace ombi
