/*
 * Answers an information option and exits with its code; otherwise runs the student program on the
 * terminal.
 */
#include "shared/lesson/InfoOptions.h"
#include "shared/platform/TerminalPlatform.h"
#include "shared/speech/Synthesiser.h"
#include "student/StudentProgram.h"

int main(int argc, char** argv) {
  if (const auto code = ombi::AnswerInfoOption("ombi", argc, argv)) return *code;
  return ombi::RunOnTerminal(argc, argv, ombi::RunStudentProgram, ombi::MakeSpeakerVoice);
}
