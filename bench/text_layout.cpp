// The text path as a lesson takes it: lessons of 10, 100 and 400 lines are
// written as lesson files, read by the loader, and turned into the word table
// by the text builder; then
//   - the builder and the layout at full speed on the headless screen, per word;
//   - LECTURE at full speed (the display after Esc, or the editor's) on a real
//     terminal platform over a pseudo-terminal: the CPU time from the builder
//     to the text on the terminal, and the system calls it made.
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/PseudoTerminal.h"
#include "shared/Context.h"
#include "shared/engine/BuildWordTable.h"
#include "shared/engine/LessonLoad.h"
#include "shared/engine/RunReading.h"
#include "shared/engine/ShowWholeText.h"
#include "shared/lesson/LessonWriter.h"
#include "shared/lesson/Startup.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "shared/platform/TerminalPlatform.h"
#include "shared/screen/Windows.h"

namespace {

using namespace ombi;

// A lesson of the given number of lines: titled blocks of French text made
// from a small vocabulary with marks and elisions, then one LECTURE.
LessonText Lesson(int lines) {
  const char* words[] = {"le",    "chat", "dort",    "sur",    "l'",     "arbre",   "et",
                         "qu'",   "il",   "pleut",   "«",      "oui",    "»",       "!",
                         "peut",  "-",    "être",    ",",      "demain", "école",   "été",
                         "c'",    "est",  "la",      "maison", "?",      "jusqu'à", "(",
                         "voilà", ")",    "quelqu'", "un",     "grand",  "jardin",  "."};
  const int n = sizeof(words) / sizeof(words[0]);
  LessonText t;
  const int textLines = lines - 4;  // "*", "&A", "&Z" and the comment follow
  const int perBlock = textLines < 10 ? textLines : textLines / 10;
  unsigned seed = 7;
  int k = 0;
  for (int i = 0; i < textLines; ++i) {
    std::string line;
    if (i % perBlock == 0 && i / perBlock < 10) {
      line = "[Partie " + std::to_string(i / perBlock + 1) + "]";
    } else {
      for (;;) {
        seed = seed * 1103515245u + 12345u;
        const std::string w = Cp(words[(seed >> 16) % n]);
        if (line.size() + w.size() + 1 > 76) break;
        line += w + " ";
      }
    }
    t.SetLine(++k, line);
  }
  for (const char* l : {"*", "&A", "&Z", "fin"}) t.SetLine(++k, l);
  t.lineCount = k;
  return t;
}

int Words(const WordTable& t) {
  int words = 0;
  for (int b = 1; b <= t.blockCount; ++b)
    for (int s = 1; s <= t.blocks[b].sentenceCount; ++s)
      words += t.blocks[b].sentences[s].wordCount;
  return words;
}

double ThreadCpuUs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

// The builder and the layout at full speed, headless: microseconds per word.
void Headless(const std::string& name, int lines) {
  ScriptedPlatform platform{Script()};
  platform.Run([&](Platform& pl) {
    Context ctx(pl);
    RunStartup(ctx);
    LoadLesson(ctx, name);
    constexpr int kPasses = 300;
    double buildUs = 0, showUs = 0;
    for (int pass = 0; pass < kPasses; ++pass) {
      const double t0 = ThreadCpuUs();
      ctx.lesson.lineCursor = 1;
      BuildWordTable(ctx);
      const double t1 = ThreadCpuUs();
      ClearWorkArea(ctx);
      ctx.text.animationOn = false;
      ShowWholeText(ctx, true);
      const double t2 = ThreadCpuUs();
      pl.WaitInput(0);  // the headless platform wants a wait now and then
      buildUs += t1 - t0;
      showUs += t2 - t1;
    }
    const int words = Words(ctx.text.table);
    std::printf("  %3d lines, %4d words: builder %7.3f us/word, layout %7.3f us/word\n", lines,
                words, buildUs / kPasses / words, showUs / kPasses / words);
    return 0;
  });
}

// LECTURE at full speed on a terminal: CPU from the builder to the last byte
// written, and the system calls made.
void OnTerminal(const std::string& name, int lines) {
  const PseudoTerminal pty;
  {
    TerminalOptions o;
    o.inFd = o.outFd = pty.Slave();
    o.colour = TerminalOptions::Colour::Ansi16;
    TerminalPlatform t({}, o);
    Context ctx(t);
    RunStartup(ctx);
    LoadLesson(ctx, name);
    ClearWorkArea(ctx);
    t.Flush();
    constexpr int kRuns = 20;
    double best = 1e18;
    long syscalls = 0;
    for (int run = 0; run < kRuns; ++run) {
      ClearWorkArea(ctx);
      t.Flush();
      const TerminalCounters before = t.Counters();
      const double t0 = ThreadCpuUs();
      ctx.lesson.lineCursor = 1;
      BuildWordTable(ctx);
      ctx.text.animationOn = false;  // Esc was pressed, or the editor shows the text
      ExerciseCounts counts;
      RunReading(ctx, counts, false);
      t.Flush();
      const double us = ThreadCpuUs() - t0;
      if (us < best) best = us;
      const TerminalCounters& after = t.Counters();
      syscalls = (after.flushes - before.flushes) + (after.inputChecks - before.inputChecks) +
                 (after.waits - before.waits);
    }
    std::printf(
        "  LECTURE %3d lines at full speed on a terminal: %6.3f ms CPU (target < 3), "
        "%ld system calls for %d words\n",
        lines, best / 1000, syscalls, Words(ctx.text.table));
  }
}

}  // namespace

int main() {
  char dir[] = "/tmp/ombitextXXXXXX";
  if (!mkdtemp(dir) || chdir(dir) != 0) return 1;
  std::printf("text path on real lessons (loader, text builder, layout)\n");
  for (int lines : {10, 100, 400}) {
    const std::string name = "LECT" + std::to_string(lines);
    WriteLessonFile(name + ".OMD", Lesson(lines), StandardLessonFileSettings());
    Headless(name, lines);
  }
  for (int lines : {10, 100, 400}) OnTerminal("LECT" + std::to_string(lines), lines);
  std::filesystem::remove_all(dir);
  return 0;
}
