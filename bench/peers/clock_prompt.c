/* The idle benchmark's peer: the least a curses program does to show what
   ombi's name prompt shows (a header with a clock, a framed screen, a prompt)
   and to keep the clock right while it waits. It waits for a key until the
   wall clock's next second, redraws the clock and lets curses send what
   changed. Ends with Enter or Esc. */
#include <curses.h>
#include <locale.h>
#include <time.h>

static int MsToNextSecond(void) {
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  return (int)((1000000000L - ts.tv_nsec + 999999) / 1000000);
}

static void ShowClock(void) {
  time_t now = time(NULL);
  struct tm t;
  char text[16];
  localtime_r(&now, &t);
  strftime(text, sizeof text, "%H:%M:%S", &t);
  attron(A_REVERSE);
  mvaddstr(0, 71, text);
  attroff(A_REVERSE);
}

int main(void) {
  setlocale(LC_ALL, "");
  initscr();
  raw();
  noecho();
  keypad(stdscr, TRUE);
  curs_set(1);
  if (has_colors()) {
    start_color();
    init_pair(1, COLOR_WHITE, COLOR_BLUE);
    bkgd(COLOR_PAIR(1));
  }
  erase();
  attron(A_REVERSE);
  mvhline(0, 0, ' ', 80);
  mvaddstr(0, 1, "OMBI");
  attroff(A_REVERSE);
  mvhline(1, 0, ACS_HLINE, 80);
  mvhline(21, 0, ACS_HLINE, 80);
  mvaddstr(10, 20, "Nom de l'\xc3\xa9l\xc3\xa8ve :");
  for (;;) {
    ShowClock();
    move(10, 38);
    refresh();
    timeout(MsToNextSecond());
    const int c = getch();
    if (c == '\n' || c == '\r' || c == 27) break;
  }
  endwin();
  return 0;
}
