#include "shared/classroom/BestScores.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "shared/Context.h"
#include "shared/answer/TakeAnswer.h"
#include "shared/classroom/FileNotices.h"
#include "shared/classroom/StudentState.h"
#include "shared/lesson/FileBytes.h"
#include "shared/lesson/FileLock.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Menu.h"
#include "shared/screen/WaitEvent.h"
#include "shared/screen/Windows.h"
#include "shared/text/TrimBlanks.h"

namespace ombi {

namespace {

constexpr std::size_t kLessonWidth = 8;
constexpr int kMessageRow = 24, kMessageCol = 7;

std::string PadTo(std::string_view s, std::size_t width) {
  std::string r(s.substr(0, width));
  r.resize(width, ' ');
  return r;
}

std::string TotalText(int total) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%5d", total);
  return std::string(buf).substr(0, 5);
}

// A line of the file and where it starts.
struct FileLine {
  std::size_t offset = 0;
  std::size_t end = 0;      // past the line's end (CR LF, lone CR or LF)
  std::string text;         // up to the CR (or a lone LF)
  bool wellFormed = false;  // 251 characters followed by CR LF
};

std::vector<FileLine> SplitLines(const std::string& content) {
  std::vector<FileLine> lines;
  std::size_t pos = 0;
  while (pos < content.size()) {
    FileLine line;
    line.offset = pos;
    std::size_t end = pos;
    while (end < content.size() && content[end] != '\r' && content[end] != '\n') ++end;
    line.text = content.substr(pos, end - pos);
    const bool crlf = end + 1 < content.size() && content[end] == '\r' && content[end + 1] == '\n';
    line.wellFormed = crlf && line.text.size() == kScoreLineText;
    if (crlf)
      pos = end + 2;
    else
      pos = std::min(end + 1, content.size());
    line.end = pos;
    lines.push_back(std::move(line));
  }
  return lines;
}

// The line as the layout wants it: 251 characters, missing ones blank, the
// end mark in place.
std::string Normalised(std::string_view text) {
  return PadTo(text, kLessonWidth + kScoreEntries * kScoreEntryWidth) + "  #";
}

// The first entry with the lowest total: the one a newcomer takes.
int LowestEntry(std::string_view line) {
  int lowest = 1;
  for (int k = 2; k <= kScoreEntries; ++k)
    if (ReadScoreEntry(line, k).total < ReadScoreEntry(line, lowest).total) lowest = k;
  return lowest;
}

int OwnEntry(std::string_view line, std::string_view name) {
  const std::string padded = PadTo(name, 8);
  for (int k = 1; k <= kScoreEntries; ++k)
    if (ReadScoreEntry(line, k).name == padded) return k;
  return 0;
}

void WriteEntryAt(std::string& line, int k, std::string_view name, std::string_view cls, int total,
                  std::string_view date) {
  ScoreEntry e;
  e.name = PadTo(name, 8);
  e.cls = PadTo(cls, 3);
  e.date = PadTo(date, 8);
  e.totalText = TotalText(total);
  e.total = total;
  WriteScoreEntry(line, k, e);
}

std::string PlaceRow(std::string_view name, std::string_view cls, std::string_view total,
                     std::string_view date) {
  return " " + PadTo(name, 8) + "   " + PadTo(cls, 3) + std::string(10, ' ') + PadTo(total, 5) +
         std::string(10, ' ') + PadTo(date, 8) + " ";
}

}  // namespace

bool ScoreEntry::Empty() const { return TrimBlanks(name).empty() && total == 0; }

std::string ScoreDate(const Date& date) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%2d.%2d.%02d", date.day % 100, date.month % 100, date.year % 100);
  return buf;
}

int ScoreTotal(std::string_view text) {
  const std::string t = TrimBlanks(text);
  if (t.empty() || t.size() > 9) return 0;
  int v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return 0;
    v = v * 10 + (c - '0');
  }
  return v;
}

std::string NewScoreLine(std::string_view lesson) {
  return PadTo(lesson, kLessonWidth) + std::string(kScoreEntries * kScoreEntryWidth, ' ') + "  #";
}

ScoreEntry ReadScoreEntry(std::string_view line, int k) {
  const std::string l = Normalised(line);
  const std::size_t at = kLessonWidth + (k - 1) * kScoreEntryWidth;
  ScoreEntry e;
  e.name = l.substr(at, 8);
  e.cls = l.substr(at + 8, 3);
  e.date = l.substr(at + 11, 8);
  e.totalText = l.substr(at + 19, 5);
  e.total = ScoreTotal(e.totalText);
  return e;
}

void WriteScoreEntry(std::string& line, int k, const ScoreEntry& e) {
  line = Normalised(line);
  const std::string text =
      PadTo(e.name, 8) + PadTo(e.cls, 3) + PadTo(e.date, 8) + PadTo(e.totalText, 5);
  line.replace(kLessonWidth + (k - 1) * kScoreEntryWidth, kScoreEntryWidth, text);
}

std::string ScoreLineLesson(std::string_view line) { return std::string(line.substr(0, 8)); }

int LessonTotal(const StudentState& st, const ExerciseList& list) {
  const int k = st.currentRecord;
  if (k < 1 || k > kLessonRecords) return 0;
  return static_cast<int>(ListTotal(st.record.Lesson(k), list));
}

CommitResult CommitBestScore(const std::string& path, std::string_view lesson,
                             std::string_view name, std::string_view cls, int total,
                             std::string_view date, bool newcomer, std::string* lineAfter) {
  const std::string key = PadTo(lesson, kLessonWidth);
  if (lineAfter) *lineAfter = NewScoreLine(lesson);
  // The lock is on a file of its own: it stays valid while the new table
  // replaces the old one, and every change is read, made and written under it.
  const LockedFile lock(LockFileFor(path));
  if (!lock.Held()) return lock.RefusedLink() ? CommitResult::Refused : CommitResult::Failed;
  const FileContents file = ReadBoundedFile(path, kMaxScoreFileBytes);
  if (file.outcome == FileOutcome::Link) return CommitResult::Refused;
  if (file.outcome == FileOutcome::TooLong) return CommitResult::Damaged;
  if (file.outcome != FileOutcome::Read && file.outcome != FileOutcome::Missing)
    return CommitResult::Failed;
  const std::string& content = file.bytes;
  const std::vector<FileLine> lines = SplitLines(content);
  const FileLine* found = nullptr;
  for (const FileLine& l : lines)
    if (PadTo(l.text, kLessonWidth) == key) {
      found = &l;
      break;
    }
  // A new lesson's line must leave the file within its bound.
  if (!found && content.size() + kScoreLineSize + 2 > kMaxScoreFileBytes)
    return CommitResult::Failed;
  std::string line = found ? Normalised(found->text) : NewScoreLine(lesson);
  if (lineAfter) *lineAfter = line;

  bool changed = false;
  if (const int own = OwnEntry(line, name)) {
    const ScoreEntry e = ReadScoreEntry(line, own);
    if (e.total < total) {
      WriteEntryAt(line, own, name, e.cls, total, date);
      changed = true;
    }
  } else if (newcomer) {
    const int slot = LowestEntry(line);
    if (total > ReadScoreEntry(line, slot).total) {
      WriteEntryAt(line, slot, name, cls, total, date);
      changed = true;
    }
  }
  if (!changed) return CommitResult::Unchanged;

  // The whole file is replaced at once: a kill or a full disk leaves the old
  // table or the new one. The other lines stay byte for byte; the changed one
  // takes its proper form, and a new one goes at the end, while the file has
  // room for it.
  std::string all;
  if (found) {
    all = content.substr(0, found->offset) + line + "\r\n" + content.substr(found->end);
  } else {
    all = content;
    if (!all.empty() && all.back() != '\n') all += "\r\n";
    all += line + "\r\n";
  }
  if (all.size() > kMaxScoreFileBytes || !WriteFileAtomically(path, all))
    return CommitResult::Failed;
  if (lineAfter) *lineAfter = line;
  return CommitResult::Changed;
}

namespace {

// The table of the line, place by place, in the work area. With offerPlace
// and the student not in the line, the student who beats a place types the
// class there and is written into the newcomer's slot (cls gets the class).
// True when the student entered the table so.
bool ShowPlaces(Context& ctx, std::string& line, std::string_view name, int total,
                std::string_view today, bool offerPlace, std::string& cls) {
  bool placed = !offerPlace || OwnEntry(line, name) != 0;
  bool entered = false;
  const int newcomerSlot = LowestEntry(line);
  ClearWorkArea(ctx);
  WriteAt(ctx, 31, 2, "MEILLEURS SCORES :");
  DrawFrame(ctx, {.left = 15, .top = 5, .width = 51, .height = 12}, FrameStyle::Raised);
  bool shown[kScoreEntries + 1] = {};
  for (int r = 1; r <= kScoreEntries; ++r) {
    int place = 0;
    for (int k = 1; k <= kScoreEntries; ++k) {
      if (shown[k]) continue;
      const int t = ReadScoreEntry(line, k).total;
      if (t > 0 && (place == 0 || t > ReadScoreEntry(line, place).total)) place = k;
    }
    if (!placed && (place == 0 || total > ReadScoreEntry(line, place).total)) {
      ShowMessage(ctx, "Bravo ! Votre classe : ");
      TakeAnswer(ctx,
                 {.col = kMessageCol + 23,
                  .row = kMessageRow,
                  .maxLength = 3,
                  .fieldRole = kRoleInverse,
                  .exitRole = kRoleInverse},
                 cls);
      EnterWorkArea(ctx);
      cls = PadTo(cls, 3);
      WriteEntryAt(line, newcomerSlot, name, cls, total, today);
      placed = entered = true;
      place = newcomerSlot;
    }
    if (place == 0) continue;
    const ScoreEntry e = ReadScoreEntry(line, place);
    SetColourRole(ctx, e.name == PadTo(name, 8) ? kRoleHighlight : kRoleNormal);
    WriteAt(ctx, 16, r + 5, PlaceRow(e.name, e.cls, e.totalText, e.date));
    shown[place] = true;
  }
  SetColourRole(ctx, kRoleNormal);
  return entered;
}

// The student's own line under the table: a total the table did not take.
void ShowOwnTotal(Context& ctx, std::string_view name, int total, std::string_view today) {
  SetColourRole(ctx, kRoleHighlight);
  WriteAt(ctx, 16, 18, PlaceRow(name, "", TotalText(total), today));
  SetColourRole(ctx, kRoleNormal);
}

}  // namespace

bool UpdateBestScores(Context& ctx, const StudentState& st) {
  if (st.viewerMode) return true;
  const int total = LessonTotal(st, ctx.lesson.exercises);
  if (total <= 0) return true;
  const std::string today = ScoreDate(ctx.platform.Today());
  const std::string& name = st.name;
  const std::string& lesson = st.lessonName;

  // The read and the raise of the student's own entry happen under one lock;
  // a newcomer's entry is written under a second one after the class is
  // typed, so that nobody waits on a student who is still typing.
  std::string line;
  CommitResult result =
      CommitBestScore(kScoreFileName, lesson, name, "", total, today, false, &line);
  switch (result) {
    case CommitResult::Refused: {
      const bool scoresLinked = std::filesystem::is_symlink(kScoreFileName);
      ShowAndWaitKey(
          ctx, LinkRefusedText(scoresLinked ? std::string(kScoreFileName)
                                            : LockFileFor(kScoreFileName).filename().string()));
      EnterWorkArea(ctx);
      return false;
    }
    case CommitResult::Damaged:
      ShowAndWaitKey(ctx, DamagedFileText(kScoreFileName));
      EnterWorkArea(ctx);
      return false;
    case CommitResult::Failed:
      // Nothing could be kept: no place is offered.
      ShowAndWaitKey(ctx, Cp("Erreur en écriture ..."));
      EnterWorkArea(ctx);
      return false;
    case CommitResult::Unchanged:
    case CommitResult::Changed:
      break;
  }
  const std::string before = line;
  std::string cls;
  const bool entered = ShowPlaces(ctx, line, name, total, today, true, cls);
  bool kept = true;
  if (entered) {
    result = CommitBestScore(kScoreFileName, lesson, name, cls, total, today, true);
    if (result != CommitResult::Changed && result != CommitResult::Unchanged) {
      // The place was not kept: the table as the file holds it, and the total
      // under it.
      ShowAndWaitKey(ctx, result == CommitResult::Damaged ? DamagedFileText(kScoreFileName)
                                                          : Cp("Erreur en écriture ..."));
      EnterWorkArea(ctx);
      line = before;
      ShowPlaces(ctx, line, name, total, today, false, cls);
      kept = false;
    }
  }
  if (!kept || (!entered && result == CommitResult::Unchanged))
    ShowOwnTotal(ctx, name, total, today);
  EnterWorkArea(ctx);
  WaitAndClear(ctx);
  return kept;
}

}  // namespace ombi
