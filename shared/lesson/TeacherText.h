#pragma once
// The lines of a text file a teacher wrote (a ".LAC" word list, a lesson text
// without the signature): UTF-8 today, code page 850 from older classrooms.
#include <string>
#include <string_view>
#include <vector>

namespace ombi {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct TeacherText {
  bool text = true;                // false: control characters, not a text file
  bool utf8 = false;               // read as UTF-8 (else as code page 850)
  std::vector<std::string> lines;  // code page 850, at most 78 characters each
  int unplaceable = 0;             // UTF-8 characters code page 850 cannot hold, now '?'
  int firstUnplaceableLine = 0;    // the file's line of the first of them
};

// Well-formed UTF-8 (a byte-order mark skipped) is read as UTF-8: typographic
// quotes, dashes, the ellipsis, special blanks and the ligature oe are folded
// to what code page 850 has, any other character it lacks becomes '?' and is
// counted. Anything else is read as code page 850. Lines end at LF, CR LF or
// CR; a tab is a blank; an end-of-file character (26) at the end is dropped;
// a line longer than 78 characters is wrapped as the lesson loader wraps it;
// empty lines at the end are dropped. Any other control character makes the
// file no text.
TeacherText DecodeTeacherText(std::string_view bytes);

// A file without the lesson signature as the body the editor imports: a
// UTF-8 text (or one with a byte-order mark) as its code-page-850 lines
// (DecodeTeacherText) with CR LF; anything else, as it is.
std::string ImportedLessonBody(std::string_view bytes);

}  // namespace ombi
