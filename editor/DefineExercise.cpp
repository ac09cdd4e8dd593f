#include "editor/DefineExercise.h"

#include <optional>
#include <string_view>

#include "editor/AskYesNo.h"
#include "editor/CatalogueScreen.h"
#include "editor/EditLineRange.h"
#include "editor/EditorContext.h"
#include "editor/ShiftLines.h"
#include "editor/TakeTwoDigits.h"
#include "editor/WordListImport.h"
#include "shared/answer/TakeAnswer.h"
#include "shared/classroom/FileNotices.h"
#include "shared/engine/ExerciseCatalogue.h"
#include "shared/engine/ExerciseKinds.h"
#include "shared/engine/MainTextEnd.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

const std::string kNoTitle(kTitleWidth, ' ');

// The code as the dialog compares codes: at most two characters, and the
// titled free exercise W is the free exercise X.
ExerciseCode DialogCode(const ExerciseCode& code) {
  ExerciseCode c = code.substr(0, 2);
  while (!c.empty() && c.back() == ' ') c.pop_back();
  if (!c.empty() && c[0] == 'W') c[0] = 'X';
  return c;
}

char LetterOf(const ExerciseCode& code) { return code.empty() ? ' ' : code[0]; }

// The teacher types the content lines of these kinds.
bool HasContent(char letter) {
  const ExerciseKind* k = FindKind(letter);
  return k && k->content;
}

// Their first parameter line is a minimum word length; 0 means word lists
// given in the content.
bool IsLengthKind(char letter) {
  const ExerciseKind* k = FindKind(letter);
  return k && (k->lines == KindLines::Digit || k->lines == KindLines::DigitFlags);
}

bool HasNumberLine(char letter) {
  const ExerciseKind* k = FindKind(letter);
  return k && k->lines == KindLines::Number;
}

bool HasCodeDigit(char letter) {
  const ExerciseKind* k = FindKind(letter);
  return k && k->lines == KindLines::CodeDigit;
}

int CatalogueNumberOf(const ExerciseCode& code) {
  const KindVariant* v = FindVariant(code);
  return v && v->catalogue > 0 ? v->catalogue : -1;
}

// The catalogue number, typed or clicked; false when the dialog ends there.
bool AskCatalogueNumber(EditorContext& ctx, int& choice) {
  for (;;) {
    ShowMessage(ctx, Cp("Exercice n° : "));
    InputEvent click;
    const TwoDigitsEnd end = TakeTwoDigits(ctx, choice, &click);
    if (end == TwoDigitsEnd::Cancelled) return false;
    if (end == TwoDigitsEnd::Clicked) {
      WaitMouseReleased(ctx);
      const int n = CatalogueClick(click.screenCol, click.screenRow);
      if (n < 0) continue;  // a place of the catalogue without an entry
      choice = n;
    }
    return choice >= 1 && choice <= kCatalogueSize;
  }
}

// Enter alone keeps the proposal; Escape keeps what was typed so far.
std::string AskTitle(EditorContext& ctx, std::string title) {
  ShowMessage(ctx, "Titre (ou [ENT] ) : ");
  TextScreen& scr = ctx.Scr();
  title.resize(kTitleWidth, ' ');
  // Typing overwrites the proposal; a title is words, so blanks are taken.
  TakeAnswer(ctx,
             {.col = scr.WhereX(),
              .row = scr.WhereY(),
              .maxLength = static_cast<int>(kTitleWidth),
              .fieldRole = kRoleInverse,
              .exitRole = kRoleHighlight,
              .fixed = true,
              .blankInFixed = true},
             title);
  title.resize(kTitleWidth, ' ');
  return title;
}

// A parameter number, negative ones made 0; false when cancelled.
bool AskParameter(EditorContext& ctx, std::string_view prompt, int& number) {
  ShowMessage(ctx, Cp(prompt));
  if (TakeTwoDigits(ctx, number) == TwoDigitsEnd::Cancelled) return false;
  WaitMouseReleased(ctx);
  if (number < 0) number = 0;
  return true;
}

// The content of the exercise whose lines are first to end - 1, after its
// directive and heads parameter lines: up to the line before its closing "*".
std::vector<std::string> ContentLines(const LessonText& text, int first, int end, int heads) {
  const int from = first + 1 + heads;
  int last = end - 1;
  while (last >= from && !text.Line(last).starts_with('*')) --last;
  if (last < from) last = end;  // no closing "*": every line is content
  std::vector<std::string> lines;
  for (int i = from; i < last; ++i) lines.push_back(text.Line(i));
  return lines;
}

void NoRoom(EditorContext& ctx) {
  ShowAndWaitKey(ctx, Cp("Mémoire insuffisante : opération abandonnée"));
}

// What the dialog settled: the kind, the title, the parameter line's number
// and the content lines kept from the old exercise.
struct ExerciseDraft {
  ExerciseCode code;
  std::string title;
  int parameter = -1;
  bool presets = false;  // a minimum length of 0: the word lists are content
  std::vector<std::string> content;
};

// The kind, from the catalogue; nothing when the dialog ends there or when
// the kind of an exercise with content would change.
std::optional<ExerciseCode> AskKind(EditorContext& ctx, const ExerciseCode& oldCode) {
  int choice = CatalogueNumberOf(oldCode);
  ClearWorkArea(ctx);
  DrawCatalogue(ctx, choice);
  if (!AskCatalogueNumber(ctx, choice)) return std::nullopt;
  EnterWorkArea(ctx);
  DrawCatalogue(ctx, choice);
  const ExerciseCode code(FindCatalogueEntry(choice).variant->code);
  const char oldLetter = LetterOf(oldCode);
  if (HasContent(oldLetter) && oldLetter != code[0]) {
    ShowAndWaitKey(ctx, "Impossible de changer le type ; supprimer au besoin cet exercice");
    return std::nullopt;
  }
  return code;
}

// The built-in title stays the kind's own: a changed kind gets its own
// built-in title, and a free exercise stays untitled (a titled one reads
// back as the titled form W).
std::string ProposedTitle(const ExerciseList& list, int m, bool isNew,
                          const ExerciseCode& oldCode) {
  if (isNew) return kNoTitle;
  const std::string& title = list.Entry(m).title;
  return title == BuiltInTitle(oldCode) ? kNoTitle : title;
}

// The old exercise's number, as the list read it, when its kind has the
// same kind of line as the new one; -1 otherwise.
int ProposedParameter(const ExerciseList& list, int m, bool isNew, char oldLetter, char letter) {
  if (isNew) return -1;
  const bool sameLine = (IsLengthKind(letter) && IsLengthKind(oldLetter)) ||
                        (HasNumberLine(letter) && HasNumberLine(oldLetter));
  return sameLine ? list.Entry(m).parameter : -1;
}

// The number of the kind's parameter line, parameter holding the proposal;
// false when cancelled.
bool AskParameterLine(EditorContext& ctx, const ExerciseCode& code, int& parameter) {
  const char letter = code[0];
  if (IsLengthKind(letter))
    return AskParameter(ctx, "Mots de (nombre de lettres) et plus : ", parameter);
  if (HasNumberLine(letter)) return AskParameter(ctx, FindKind(letter)->numberPrompt, parameter);
  if (HasCodeDigit(letter)) parameter = code[1] - '0';
  return true;
}

// Writes the draft's head and content lines in place of exercise m's lines
// (none for a new one); the line of its first content line, nothing when
// the lesson has no room.
std::optional<int> PlaceExercise(LessonText& text, const ExerciseList& list, int m, bool isNew,
                                 const ExerciseDraft& d) {
  int f = ExerciseFirstLine(text, list, m);
  int g = isNew ? f : ExerciseFirstLine(text, list, m + 1);
  // A text packed or imported without its "*" line gets it before the first
  // exercise added, or the programs would read the exercises as text.
  if (isNew && MainTextStarLine(text, list) == 0) {
    const int star = ExerciseFirstLine(text, list, 1);
    if (!ShiftLines(text, star, 1)) return std::nullopt;
    text.SetLine(star, "*");
    ++f;
    ++g;
  }
  const std::vector<std::string> head = ExerciseHeadLines(d.code, d.title, d.parameter);
  const int heads = static_cast<int>(head.size()), count = static_cast<int>(d.content.size());
  ShiftLines(text, f, f - g);
  if (!ShiftLines(text, f, heads + count)) return std::nullopt;
  for (int i = 0; i < heads; ++i) text.SetLine(f + i, head[i]);
  const int first = f + heads;
  for (int i = 0; i < count; ++i) text.SetLine(first + i, d.content[i]);
  return first;
}

// The teacher edits the content lines from first on, then the "*" line
// closes them; false when the lesson has no room for it.
bool EditContent(EditorContext& ctx, const ExerciseDraft& d, int first) {
  LessonText& text = ctx.lesson.lesson;
  int last = first + static_cast<int>(d.content.size()) - 1;
  if (d.presets && d.content.empty() && AskYesNo(ctx, Cp("Liste préprogrammée")))
    ImportWordList(ctx, last);
  ShowMessage(ctx, "[F2] pour revoir le texte                       [ECHAP] pour terminer");
  EditLineRange(ctx, first, last, kMaxLessonLines, true);
  // The parts of a free exercise carry its title, so that they stay one
  // entry of the list.
  if (d.code == "X")
    for (int i = first; i <= last; ++i)
      if (text.Line(i).starts_with("&X")) text.SetLine(i, "&X" + d.title);
  if (!ShiftLines(text, last + 1, 1)) return false;
  text.SetLine(last + 1, "*");
  return true;
}

}  // namespace

std::vector<std::string> ExerciseHeadLines(const ExerciseCode& code, const std::string& title,
                                           int parameter) {
  std::string directive = "&" + code.substr(0, 1) + title.substr(0, kTitleWidth);
  directive.resize(2 + kTitleWidth, ' ');
  std::vector<std::string> lines{directive};
  for (std::string& l : ParameterLines(code, parameter)) lines.push_back(std::move(l));
  return lines;
}

bool DefineExercise(EditorContext& ctx, const ExerciseCode& oldCodeIn, int m) {
  LessonText& text = ctx.lesson.lesson;
  const ExerciseList& list = ctx.lesson.exercises;
  const bool isNew = m > list.count;
  const ExerciseCode oldCode = DialogCode(oldCodeIn);
  const char oldLetter = LetterOf(oldCode);

  const std::optional<ExerciseCode> code = AskKind(ctx, oldCode);
  if (!code) return false;
  const char letter = (*code)[0];
  ExerciseDraft d;
  d.code = *code;
  d.title = AskTitle(ctx, ProposedTitle(list, m, isNew, oldCodeIn));
  d.parameter = ProposedParameter(list, m, isNew, oldLetter, letter);
  const bool hadPresets = IsLengthKind(letter) && d.parameter == 0;
  if (!AskParameterLine(ctx, d.code, d.parameter)) return false;
  d.presets = IsLengthKind(letter) && d.parameter == 0;
  const bool withContent = HasContent(letter) || d.presets;
  if (withContent && !isNew && (HasContent(oldLetter) || hadPresets)) {
    const int heads = static_cast<int>(ParameterLines(oldCode, 0).size());
    d.content = ContentLines(text, ExerciseFirstLine(text, list, m),
                             ExerciseFirstLine(text, list, m + 1), heads);
  }

  // From here the lines are written; a lesson without room for them gets
  // back its old text whole.
  const LessonText before = text;
  const std::optional<int> first = PlaceExercise(text, list, m, isNew, d);
  if (first) {
    ctx.editor.modified = true;
    if (!withContent || EditContent(ctx, d, *first)) return true;
  }
  text = before;
  NoRoom(ctx);
  return false;
}

}  // namespace ombi
