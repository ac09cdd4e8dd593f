/*
 * Runs the editor on the terminal, unless an information option on the command line supplies the
 * exit code first.
 */
#include "editor/EditorProgram.h"
#include "shared/lesson/InfoOptions.h"
#include "shared/platform/TerminalPlatform.h"
#include "shared/speech/Synthesiser.h"

int main(int argc, char** argv) {
  if (const auto code = ombi::AnswerInfoOption("ombiedit", argc, argv)) return *code;
  return ombi::RunOnTerminal(argc, argv, ombi::RunEditorProgram, ombi::MakeSpeakerVoice);
}
