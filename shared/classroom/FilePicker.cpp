#include "shared/classroom/FilePicker.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "shared/Context.h"
#include "shared/lesson/LessonFileName.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/KeyCodes.h"
#include "shared/screen/Clock.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/WaitEvent.h"
#include "shared/screen/Windows.h"
#include "shared/text/NameOrder.h"

namespace ombi {

namespace fs = std::filesystem;

namespace {

constexpr int kColumnStep = 11;  // work-area columns between two name columns
constexpr std::size_t kNameWidth = 8;

bool SameAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto up = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; };
    if (up(a[i]) != up(b[i])) return false;
  }
  return true;
}

std::string Padded(const std::string& name) {
  std::string s = name.substr(0, kNameWidth);
  s.resize(kNameWidth, ' ');
  return s;
}

int PageFirst(int n) { return (n - 1) / kPickerPage * kPickerPage + 1; }

// Name n at its place on the page shown.
void DrawName(Context& ctx, const std::vector<std::string>& names, int n, int role) {
  const int j = n - PageFirst(n);
  const int col = j / kPickerRows, row = j % kPickerRows;
  SetColourRole(ctx, role);
  WriteAt(ctx, 1 + col * kColumnStep, row + 1, Padded(names[n - 1]));
  SetColourRole(ctx, kRoleNormal);
}

void DrawPage(Context& ctx, const std::vector<std::string>& names, int n) {
  ClearWorkArea(ctx);
  const int first = PageFirst(n);
  const int last = std::min<int>(first + kPickerPage - 1, static_cast<int>(names.size()));
  for (int m = first; m <= last; ++m) {
    const int j = m - first;
    const int col = j / kPickerRows;
    std::string text = Padded(names[m - 1]);
    if (col < kPickerColumns - 1) text += " |";
    WriteAt(ctx, 1 + col * kColumnStep, j % kPickerRows + 1, text);
  }
}

}  // namespace

std::vector<std::string> ListFiles(std::string_view extension, const std::string& dir,
                                   std::vector<std::string>* leftOut) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc)) continue;
    const std::string file = it->path().filename().string();
    const std::size_t dot = file.find('.');
    if (dot == std::string::npos || dot == 0) continue;
    if (!SameAsciiCase(std::string_view(file).substr(dot + 1), extension)) continue;
    // A file of the extension whose name could not be opened again from the
    // list is left out.
    const auto cp = PickerName(file, extension);
    if (!cp) {
      if (leftOut) leftOut->push_back(file);
      continue;
    }
    names.push_back(*cp);
    if (static_cast<int>(names.size()) >= kMaxListedFiles) break;
  }
  return names;
}

void SortNames(std::vector<std::string>& names) {
  std::stable_sort(names.begin(), names.end(), NameOrderLess);
}

namespace {

// The name a moving key takes the selection to; selected itself for any
// other key.
int KeyTarget(int key, int selected, int count) {
  switch (key) {
    case key::kDown:
      return selected + 1;
    case key::kUp:
      return selected - 1;
    case key::kRight:
      return selected + kPickerRows;
    case key::kLeft:
      return selected - kPickerRows;
    case key::kPgDn:
      return selected + kPickerPage;
    case key::kPgUp:
      return selected - kPickerPage;
    case key::kHome:
      return PageFirst(selected);
    case key::kEnd:
      return PageFirst(selected) + kPickerPage - 1;
    case key::kCtrlHome:
      return 1;
    case key::kCtrlEnd:
      return count;
    default:
      return selected;
  }
}

// The name under a click at the window's cell (col, row), numbered from 0:
// its number, 0 when the click is off the name area (the frame and the
// bottom rows would otherwise reach names by wrapping); onName is false when
// the click is past the last name, which then takes the nearest.
struct ClickedName {
  int target = 0;
  bool onName = false;
};

ClickedName ClickTarget(int col, int row, int selected, int count) {
  if (col < 0 || row < 0 || row >= kPickerRows || col >= kPickerColumns * kColumnStep) return {};
  int steps = col / kColumnStep, down = row;
  int target = PageFirst(selected);
  while (steps > 0 && target + kPickerRows <= count) target += kPickerRows, --steps;
  while (down > 0 && target + 1 <= count) ++target, --down;
  return {.target = target, .onName = steps == 0 && down == 0};
}

}  // namespace

void PickName(Context& ctx, const std::vector<std::string>& names, std::string& name) {
  name.clear();
  const int count = static_cast<int>(names.size());
  if (count == 0) return;
  int selected = 1;
  DrawPage(ctx, names, selected);
  DrawName(ctx, names, selected, kRoleInverse);
  for (;;) {
    DropWaitingKeys(ctx);
    const InputEvent e = WaitEvent(ctx, {.clockMode = kClockTimeOfDay});
    int target = selected;
    if (e.IsKey()) {
      if (e.key == key::kEnter) name = names[selected - 1];
      if (e.key == key::kEnter || e.key == key::kEsc) return;
      target = KeyTarget(e.key, selected, count);
    } else {
      WaitMouseReleased(ctx);
      const ClickedName click = ClickTarget(e.col - 1, e.row - 1, selected, count);
      if (click.target == 0) continue;
      // A click on the selected name chooses it.
      if (click.onName && click.target == selected) {
        name = names[selected - 1];
        return;
      }
      target = click.target;
    }
    target = std::clamp(target, 1, count);
    if (target == selected) continue;
    DrawName(ctx, names, selected, kRoleNormal);
    if (PageFirst(target) != PageFirst(selected)) DrawPage(ctx, names, target);
    selected = target;
    DrawName(ctx, names, selected, kRoleInverse);
  }
}

void PickFile(Context& ctx, std::string_view extension, std::string& name) {
  std::vector<std::string> names = ListFiles(extension);
  if (names.empty()) FatalError(ctx, "Pas de fichier sur ce disque ...");
  SortNames(names);
  PickName(ctx, names, name);
  SetColourRole(ctx, kRoleNormal);
}

}  // namespace ombi
