#include "tools/LessonProblems.h"

#include "shared/Context.h"
#include "shared/engine/BuildWordTable.h"
#include "shared/engine/ExerciseKinds.h"
#include "shared/engine/MainTextEnd.h"
#include "shared/lesson/NumberLine.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"

namespace ombi {

namespace {

// The number line and the flag lines of an exercise, by the rule the list
// builder reads them with.
void CollectParameterProblems(const LessonText& text, const ExerciseKind& kind,
                              const ExerciseEntry& e, std::vector<LessonProblem>& problems) {
  // Only these three layouts have a number line; for the others the line after the directive must
  // not be judged as one.
  if (kind.lines != KindLines::Digit && kind.lines != KindLines::DigitFlags &&
      kind.lines != KindLines::Number)
    return;
  const int numberLine = e.firstLine + 1;
  if (!ParseNumberLine(text.Line(numberLine)))
    problems.push_back(
        {numberLine,
         (kind.lines == KindLines::Number ? "the erase advance" : "the minimum length") +
             std::string(" must be a number from 0 to ") + std::to_string(kMaxParameterNumber) +
             " on this line; the programs read 0"});
  for (std::size_t k = 0; k < e.flags.size(); ++k)
    if (!IsKnownFlag(e.flags[k]))
      problems.push_back(
          {numberLine + 1 + static_cast<int>(k), "the flag must be O or N on this line"});
}

}  // namespace

void CollectExerciseProblems(const LessonText& text, const ExerciseList& list,
                             const ExerciseListChanges& changes,
                             std::vector<LessonProblem>& problems) {
  if (changes.errorAt != 0) {
    // The letter is the second character, held in code page 850, and is converted because the
    // message is UTF-8.
    const std::string& d = text.Line(changes.errorAt);
    problems.push_back({changes.errorAt,
                        d.size() < 2
                            ? std::string("directive without a letter; the exercise list ends here")
                            : "unknown directive letter '" + Cp850ToUtf8(d.substr(1, 1)) +
                                  "'; the exercise list ends here"});
  }
  if (changes.tooManyAt != 0)
    problems.push_back({changes.tooManyAt,
                        "more than 18 exercises; this directive and everything after it are "
                        "ignored"});
  for (int n = 1; n <= list.count; ++n) {
    const ExerciseEntry& e = list.Entry(n);
    // A code without a known kind gives null, and neither check below is made for it.
    const ExerciseKind* k = FindKindOfCode(e.code);
    if (k && k->lines == KindLines::CodeDigit && !FindVariant(e.code))
      problems.push_back(
          {e.firstLine + 1, "the U exercise needs the digit 1, 2 or 3 on this line"});
    if (k) CollectParameterProblems(text, *k, e, problems);
  }
  if (const auto p = MissingStarLine(text, list)) problems.push_back(*p);
}

std::optional<LessonProblem> MissingStarLine(const LessonText& text, const ExerciseList& list) {
  if (MainTextStarLine(text, list) != 0) return std::nullopt;
  const int firstDirective = ExerciseFirstLine(text, list, 1);
  // A directive line past the end of the text is brought back to the last line: 13 in a text of 12
  // lines gives 12.
  const int at = firstDirective <= text.lineCount ? firstDirective : text.lineCount;
  // Without exercises the end directive is all there is: no directive to speak of.
  if (list.count == 0) return LessonProblem{at, "no \"*\" line ends the main text"};
  return LessonProblem{at, "no \"*\" line ends the main text before the first directive"};
}

void CollectTextBuilderProblems(const LessonText& text, const ExerciseList&,
                                std::vector<LessonProblem>& problems) {
  // The builder works on a program context; a headless one stands in here.
  ScriptedPlatform platform{Script()};
  Context ctx(platform);
  ctx.lesson.lesson = text;
  ctx.lesson.lineCursor = 1;
  const BuildReport r = FillWordTable(ctx);
  // The report has one line for each limit, so a limit is told at most once, however often the
  // text passes it.
  if (r.tooManyBlocksLine != 0)
    problems.push_back(
        {r.tooManyBlocksLine, "more than " + std::to_string(BlockCapacity(ctx)) +
                                  " titled blocks: the programs stop at this title with the "
                                  "memory message"});
  if (r.tooManyTokensLine != 0)
    problems.push_back({r.tooManyTokensLine,
                        "more than 255 distinct words and marks: from here on new ones show "
                        "as \"***\""});
  if (r.longSentenceLine != 0)
    problems.push_back({r.longSentenceLine,
                        "a sentence of more than 100 words: each later word replaces the "
                        "100th"});
  if (r.longBlockLine != 0)
    problems.push_back(
        {r.longBlockLine, "a block of more than 20 sentences: the 20th takes all the rest"});
}

}  // namespace ombi
