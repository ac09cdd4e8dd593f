#pragma once
// The loop of the kinds whose answer is typed again until it is right:
// recitation, glued words and the dialogues.
#include <functional>
#include <string>

#include "shared/answer/TakeAnswer.h"

namespace ombi {

struct Context;

// What the check made of one answer.
enum class Verdict {
  kRight,
  kWrong,
  kAgain,  // taken again with no tone and no charge (the text was reviewed)
};

struct UntilRight {
  // Judges the answer as it stands; may change it (an error mark put in).
  std::function<Verdict(std::string& answer)> check;
  // A wrong answer given without help costs one help press as well.
  bool chargeWrong = false;
};

// Takes the answer in the field, its help charged to the entry being run,
// until the check finds it right; a wrong answer sounds the error tone unless
// help was used for it. False when the student escaped.
bool AnswerUntilRight(Context& ctx, const FieldSpec& field, std::string& answer,
                      const UntilRight& how);

}  // namespace ombi
