// Letters to complete: the fields are taken in passes; an answer counts only
// once an Enter has confirmed it.
#include "shared/answer/TakeLetterFields.h"

#include <algorithm>

#include "shared/Context.h"
#include "shared/answer/TakeAnswer.h"
#include "shared/screen/Windows.h"
#include "shared/text/LetterMasks.h"

namespace ombi {
namespace {

constexpr int kEmptyToneHz = 200, kEmptyToneMs = 100;

// The answer is the working copy that TakeAnswer edits; confirmed changes only on Enter. A field
// typed correctly but not yet confirmed therefore still counts as open.
struct LetterField {
  std::string expected, answer, confirmed;
  FieldPlace place;
  bool Done() const { return confirmed == expected; }
};

// Every field from its confirmed copy: role 3 done, 4 with letters typed, else 0.
void ShowConfirmed(Context& ctx, const std::vector<LetterField>& fields) {
  for (const LetterField& f : fields) {
    SetColourRole(ctx, f.Done()                       ? kRoleBright
                       : HasTypedLetters(f.confirmed) ? kRoleAlert
                                                      : kRoleNormal);
    std::string shown = f.confirmed;
    std::replace(shown.begin(), shown.end(), ' ', '_');
    ctx.Scr().GotoXY(f.place.col, f.place.row);
    ctx.Scr().Write(shown);
  }
  SetColourRole(ctx, kRoleNormal);
}

// The last field that holds the clicked cell, or -1.
int ClickedField(const std::vector<LetterField>& fields, int col, int row) {
  // Three expected letters from column 10 cover columns 10 to 12; a field with an empty expected
  // text covers no cell.
  int found = -1;
  for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
    const LetterField& f = fields[i];
    const int last = f.place.col + static_cast<int>(f.expected.size()) - 1;
    if (f.place.row == row && col >= f.place.col && col <= last) found = i;
  }
  return found;
}

// The nearest earlier field not done, searching round from the end; f if none.
int EarlierOpenField(const std::vector<LetterField>& fields, int f) {
  // With five fields and f = 2 the order is 1, 0, 4, 3. Field f itself is not tested.
  for (int i = f - 1; i >= 0; --i)
    if (!fields[i].Done()) return i;
  for (int i = static_cast<int>(fields.size()) - 1; i > f; --i)
    if (!fields[i].Done()) return i;
  return f;
}

}  // namespace

bool TakeLetterFields(Context& ctx, const LetterFieldSet& set, uint16_t& helpCounter) {
  const int count = std::clamp(std::min({set.fieldCount, static_cast<int>(set.expected.size()),
                                         static_cast<int>(set.places.size())}),
                               0, kLetterFieldsMax);
  std::vector<LetterField> fields(count);
  for (int i = 0; i < count; ++i) {
    LetterField& f = fields[i];
    f.expected = set.expected[i];
    f.answer = MaskLetters(f.expected);
    f.place = set.places[i];
  }
  for (;;) {
    bool allDone = true;  // every field was already done during this pass
    int f = 0;
    while (f < count) {
      AnswerResult a;  // a field already done is passed as if by no key
      LetterField& field = fields[f];
      if (!field.Done()) {
        allDone = false;
        ctx.Scr().GotoXY(field.place.col, field.place.row);
        a = TakeAnswer(ctx,
                       {.col = field.place.col,
                        .row = field.place.row,
                        .maxLength = static_cast<int>(field.expected.size()),
                        .fill = '_',
                        .mode = set.mode,
                        .fieldRole = kRoleInverse,
                        .exitRole = kRoleHighlight,
                        .fixed = true,
                        .helpKind = HelpKind::kLetterAtCursor,
                        .blockNumber = set.blockNumber,
                        .expected = field.expected},
                       field.answer, helpCounter);
        if (a.escaped) return false;
        if (field.answer.empty()) {
          ctx.platform.Tone(kEmptyToneHz);
          ctx.platform.Delay(kEmptyToneMs);
          ctx.platform.NoTone();
        }
      }
      if (a.confirmed) {
        for (LetterField& g : fields) g.confirmed = g.answer;
        ShowConfirmed(ctx, fields);
        continue;  // field f is taken again
      }
      if (a.clickButtons >= 1) {
        const int clicked = ClickedField(fields, a.lastClickCol, a.lastClickRow);
        if (clicked >= 0) f = clicked;
        continue;
      }
      if (a.leftField) {
        f = EarlierOpenField(fields, f);
        continue;
      }
      ++f;
    }
    if (allDone) return true;
  }
}

}  // namespace ombi
