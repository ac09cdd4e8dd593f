#include "shared/lesson/Startup.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "shared/Context.h"
#include "shared/lesson/LessonFileFormat.h"
#include "shared/platform/Cp850.h"

namespace ombi {
namespace {

// Sizes of the working areas, as the usage screen reports them.
constexpr long kLessonTextBytes = 400L * 78;
constexpr long kWordRowsBytes = 42861;
constexpr long kTextBlockBytes = 2061;
constexpr long kPairBytes = 2 * kTextBlockBytes + 1;

void WriteLine(Context& ctx, const std::string& line) {
  ctx.Scr().Write(line);
  ctx.Scr().Write("\r\n");
}

[[noreturn]] void StopWithText(Context& ctx, const std::vector<std::string>& lines) {
  TextScreen& s = ctx.Scr();
  s.Window(1, 1, kScreenCols, kScreenRows);
  s.SetAttr(0x07);  // the screen's colours at start, whatever was drawn since
  s.ClrScr();
  for (const auto& l : lines) WriteLine(ctx, l);
  // The cursor keeps the shape it had at start; it only has to be visible.
  if (s.Shape().Hidden()) s.SetShape(ctx.screen.savedShape);
  ctx.platform.KeepScreenOnExit();
  ctx.platform.Exit(0);
  std::abort();  // Exit never returns
}

std::string UpperArg(const std::string& a) {
  std::string u = a.substr(0, 255);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

}  // namespace

std::vector<std::string> UsageSyntaxLines() {
  return {"SYNTAXE > ombi [S | C | H | M | V]", "   S : mode silencieux",
          "   C : mode clavier seulement",      Cp("   H : écran Hercules"),
          Cp("   M : écran monochrome"),        "   V : voix (textes lus)",
          "mode prof : lancer par DUDAVIVU"};
}

void ShowMemoryMessage(Context& ctx, long freeBytes) {
  StopWithText(ctx, {Cp("Mémoire insuffisante (") + std::to_string(freeBytes) + " octets libres)",
                     std::string(40, '_'), ""});
}

LessonFileSettings StandardLessonFileSettings() {
  LessonFileSettings s;
  s.extension = "OMD";
  s.signature = kLessonSignature;
  s.scrambleStart = kScrambleStart;
  return s;
}

std::array<int, 7> ColourValues(DisplayMode mode) {
  switch (mode) {
    case DisplayMode::Hercules:
      return {0, 1, 7, 7, 7, 15, 31};
    case DisplayMode::Monochrome:
      return {0, 1, 7, 7, 1, 3, 31};
    default:
      return {1, 3, 7, 7, 3, 15, 20};
  }
}

void ReadOptions(const std::vector<std::string>& args, Settings& st) {
  st.argTable.clear();
  for (const auto& a : args) st.argTable.push_back(UpperArg(a));

  st.mode = DisplayMode::Colour;
  st.silentMode = false;
  st.keyboardOnly = false;
  st.voice = false;
  // Only the first ten arguments are options; any beyond them is not one,
  // so they stay in the table and bring the usage screen.
  const size_t n = std::min<size_t>(st.argTable.size(), kMaxArguments);
  for (size_t i = 0; i < n; ++i) {
    std::string& a = st.argTable[i];
    if (a == "H") {
      st.mode = DisplayMode::Hercules;
      a.clear();
    } else if (a == "M") {
      st.mode = DisplayMode::Monochrome;
      a.clear();
    } else if (a == "S") {
      st.silentMode = true;
      a.clear();
    } else if (a == "C") {
      st.keyboardOnly = true;
      a.clear();
    } else if (a == "V") {
      st.voice = true;
      a.clear();
    }
  }
  st.colours = ColourValues(st.mode);
}

void RunStartup(Context& ctx) {
  Settings& st = ctx.settings;
  long free = ctx.platform.FreeMemory();
  if (free < kMinFreeMemory) ShowMemoryMessage(ctx, free);

  // The check above does not cover all the fixed areas: when they do not fit,
  // the same message, rather than a usage screen with a negative figure.
  constexpr long kFixedBytes = kLessonTextBytes + 2 * kWordRowsBytes + 2 * kTextBlockBytes;
  if (free < kFixedBytes) ShowMemoryMessage(ctx, free);
  free -= kFixedBytes;
  st.blockCapacity = 0;
  while (st.blockCapacity < kMaxBlockCapacity && free >= kPairBytes) {
    free -= 2 * kTextBlockBytes;
    ++st.blockCapacity;
  }
  st.freeBytes = free;

  const bool usage = std::any_of(st.argTable.begin(), st.argTable.end(),
                                 [](const std::string& a) { return !a.empty(); });
  if (usage) {
    std::vector<std::string> lines{
        std::to_string(st.blockCapacity) + Cp(" répliques (") + std::to_string(kTextBlockBytes) +
            "/" + std::to_string(kWordRowsBytes) + ")",
        std::to_string(free) + " octets restants", std::string(40, '_'), ""};
    const auto syntax = UsageSyntaxLines();
    lines.insert(lines.end(), syntax.begin(), syntax.end());
    StopWithText(ctx, lines);
  }

  st.lessonFile = StandardLessonFileSettings();
}

}  // namespace ombi
