// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

/* Every action a child takes in the drill, as the X server sees it: the
 * program is started on the display, real key and button events go to it
 * through XTest, and each action is timed from its event to the first frame
 * that shows its result (the first damage to the window, or to a new window
 * for the count box, or to the window where the count box was for its
 * closing). The answers come from the program itself: the
 * answer it reveals is read back through the clipboard, off the clock.
 *
 * Each round is a quiz of three questions:
 *   count box opens, count accepted, start, reveal, answer wrong,
 *   answer right, reveal, next, reveal at the last question (the end of
 *   the quiz with its score), count option off, change of kind (which
 *   starts a quiz), whole numbers only.
 *
 *   drill_actions [--origin COMMAND] ROUNDS PROGRAM [ARGS...]
 * COMMAND, when given, is run once the window is shown and prints where its
 * client area begins on the screen ("X Y"): under wine the X window also
 * holds the frame that Windows draws.
 * prints a line for each action:
 *   action=<name> n=<n> p50_ms=<ms> p99_ms=<ms> max_ms=<ms> missed=<n>
 *
 *   drill_actions [--origin COMMAND] bare ROUNDS PROGRAM [ARGS...]
 * times the same way, in a bare window with a check box where the drill has
 * its count option (bench/bare_count_box.cpp), the toolkit's own floor: the
 * box opens, a count accepted, and a click that takes the tick off.
 *
 *   drill_actions [--origin COMMAND] quiz PROGRAM [ARGS...]
 * plays one whole quiz of 100 questions instead, each answered right after
 * a look at the answer, with their sounds, and prints the program's peak
 * memory at its end:
 *   questions=100 peak_rss_kb=<kB>
 */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { MIN_SIDE = 100, MIN_DIALOG = 10, RESULT_TIMEOUT_MS = 3000, QUIET_MS = 20, SETTLE_MAX_MS = 1500 };

typedef struct {
    int x, y, width, height;
} Rect;

/* The window's controls, in the window's own coordinates. */
static const Rect kStartButton = {40, 368, 137, 41};
static const Rect kRevealButton = {232, 368, 137, 41};
static const Rect kTypedAnswer = {256, 312, 193, 32};
static const Rect kShownAnswer = {352, 248, 209, 32};
static const Rect kCountOption = {24, 424, 177, 17};
static const Rect kWholeOption = {280, 424, 265, 17};
static const Rect kKindGroup = {24, 8, 553, 145};
static const Rect kPicture = {136, 176, 105, 105};
/* The kinds' buttons inside their group, two columns of six and five: the
 * round mark and the first characters of the label. A radio button takes a
 * click only on its mark and its label, and the short labels end before the
 * middle of the button's 260 pixels, where a click would change nothing. */
static Rect kind_item(int kind)
{
    const Rect item = {kKindGroup.x + (kind < 6 ? 12 : 284), kKindGroup.y + 22 + 20 * (kind % 6), 40, 20};
    return item;
}

enum Action {
    COUNT_BOX_OPENS,
    COUNT_ACCEPTED,
    START,
    REVEAL,
    ANSWER_WRONG,
    ANSWER_RIGHT,
    WRONG_SOUND,
    RIGHT_SOUND,
    NEXT,
    END_OF_QUIZ,
    COUNT_OFF,
    CHANGE_KIND,
    WHOLE_ONLY,
    BARE_COUNT_BOX_OPENS,
    BARE_COUNT_ACCEPTED,
    BARE_CLICK,
    ACTION_COUNT
};
static const char *const kActionNames[ACTION_COUNT] = {
    "count_box_opens", "count_accepted", "start_quiz", "reveal", "answer_wrong", "answer_right",
    "wrong_sound_starts", "right_sound_starts", "next_question", "end_of_quiz", "count_option_off", "change_kind", "whole_numbers_only",
    "bare_window_count_box_opens", "bare_window_count_accepted", "bare_window_click"};

static Display *display;
static int damage_event;
static Window root, program_window, other_window;
/* Where the client area begins in the program's X window. */
static int client_x, client_y;
static Atom clipboard, utf8_string, received;
static Window receiver;
static pid_t child;
static double *times[ACTION_COUNT];
/* The sound server's news of streams, from `pactl subscribe`: when the
 * last stream was made. */
static int sound_news = -1;
static pid_t news_reader;
static double last_stream_ms = -1;
static int counts[ACTION_COUNT], missed[ACTION_COUNT];

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void stop(const char *why)
{
    fprintf(stderr, "drill_actions: %s\n", why);
    if (child > 0)
        kill(child, SIGKILL);
    if (news_reader > 0)
        kill(news_reader, SIGTERM);
    exit(1);
}

static void read_sound_news(void)
{
    static char line[512];
    static size_t used;
    char buffer[512];
    const ssize_t got = read(sound_news, buffer, sizeof buffer);
    if (got <= 0) {
        sound_news = -1;
        return;
    }
    for (ssize_t i = 0; i < got; ++i) {
        if (buffer[i] != '\n') {
            if (used + 1 < sizeof line)
                line[used++] = buffer[i];
            continue;
        }
        line[used] = 0;
        used = 0;
        if (strstr(line, "'new' on sink-input"))
            last_stream_ms = now_ms();
    }
}

/* Sleeps until the X server or the sound server has news, or for at most
 * timeout_ms. */
static void wait_for_news(int timeout_ms)
{
    struct pollfd ready[2] = {{ConnectionNumber(display), POLLIN, 0}, {sound_news, POLLIN, 0}};
    if (poll(ready, sound_news >= 0 ? 2 : 1, timeout_ms) > 0 && sound_news >= 0 && (ready[1].revents & (POLLIN | POLLHUP)))
        read_sound_news();
}

static int overlaps(const XRectangle *area, const Rect *control)
{
    const Rect rect = {control->x + client_x, control->y + client_y, control->width, control->height};
    return area->x < rect.x + rect.width && rect.x < area->x + area->width && area->y < rect.y + rect.height
           && rect.y < area->y + area->height;
}

/* What a damage report counts for: the program's window, outside the typed
 * answer's box, whose caret blinks; its picture; the program's window where
 * a box that is closing was; or any other window (the count box). */
enum Damage { NO_DAMAGE, MAIN_DAMAGE, PICTURE_DAMAGE, UNCOVERED_DAMAGE, OTHER_DAMAGE };

/* While a box closes: where it was, in the window's own coordinates as the
 * controls are. A box that closes shows in the frame that draws the window
 * where the box was; any earlier frame of the window may be one it still
 * owed from when the box opened (under wine that comes up to 40 ms late). */
static int box_closing;
static Rect closing_box;

static enum Damage handle(XEvent *event)
{
    /* Qt makes a dialog's window small and sizes it before it is shown. */
    if (event->type == CreateNotify && event->xcreatewindow.parent == root && event->xcreatewindow.width >= MIN_DIALOG
        && event->xcreatewindow.height >= MIN_DIALOG) {
        XDamageCreate(display, event->xcreatewindow.window, XDamageReportRawRectangles);
        return NO_DAMAGE;
    }
    if (event->type != damage_event + XDamageNotify)
        return NO_DAMAGE;
    const XDamageNotifyEvent *damage = (const XDamageNotifyEvent *)event;
    if (!program_window) {
        Window unused;
        int x, y;
        unsigned int width = 0, height = 0, border, depth;
        XGetGeometry(display, damage->drawable, &unused, &x, &y, &width, &height, &border, &depth);
        if (width < MIN_SIDE || height < MIN_SIDE)
            return NO_DAMAGE;
        program_window = damage->drawable;
        return MAIN_DAMAGE;
    }
    if (damage->drawable == program_window) {
        if (overlaps(&damage->area, &kTypedAnswer) && damage->area.width <= kTypedAnswer.width
            && damage->area.height <= kTypedAnswer.height)
            return NO_DAMAGE;
        if (box_closing && overlaps(&damage->area, &closing_box))
            return UNCOVERED_DAMAGE;
        return overlaps(&damage->area, &kPicture) ? PICTURE_DAMAGE : MAIN_DAMAGE;
    }
    other_window = damage->drawable;
    return OTHER_DAMAGE;
}

/* Waits up to timeout_ms for damage of the wanted kind; returns when it
 * came, or a negative number. */
static double wait_for(enum Damage wanted, double timeout_ms)
{
    const double until = now_ms() + timeout_ms;
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            const enum Damage damage = handle(&event);
            /* A frame that shows the picture, or where a box was, shows
             * the window too. */
            if (damage == wanted
                || (wanted == MAIN_DAMAGE && (damage == PICTURE_DAMAGE || damage == UNCOVERED_DAMAGE)))
                return now_ms();
        }
        const double left = until - now_ms();
        if (left <= 0)
            return -1;
        wait_for_news(left < 5 ? 1 : (int)left);
        if (waitpid(child, NULL, WNOHANG) == child)
            stop("the program ended");
    }
}

/* Lets the program finish what it draws: until nothing new is drawn for a
 * while. */
static void settle(void)
{
    const double until = now_ms() + SETTLE_MAX_MS;
    double quiet_since = now_ms();
    XSync(display, False);
    while (now_ms() - quiet_since < QUIET_MS && now_ms() < until) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (handle(&event) != NO_DAMAGE)
                quiet_since = now_ms();
        }
        wait_for_news(5);
    }
}

static void record(enum Action action, double started, double shown)
{
    if (shown < 0)
        ++missed[action];
    else
        times[action][counts[action]++] = shown - started;
}

static void move_to(Rect rect)
{
    int x, y;
    Window unused;
    XTranslateCoordinates(display, program_window, root, client_x + rect.x + rect.width / 2,
                          client_y + rect.y + rect.height / 2, &x, &y, &unused);
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XFlush(display);
}

/* A click on a control: the press is let settle, the release is timed, as a
 * button acts on its release. */
static void click(Rect rect, enum Action action, enum Damage result)
{
    move_to(rect);
    settle();
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    settle();
    const double started = now_ms();
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    if (action < ACTION_COUNT)
        record(action, started, wait_for(result, RESULT_TIMEOUT_MS));
    settle();
}

static void key(KeySym symbol, unsigned int modifier)
{
    const KeyCode code = XKeysymToKeycode(display, symbol);
    const KeyCode held = modifier ? XKeysymToKeycode(display, modifier) : 0;
    if (held)
        XTestFakeKeyEvent(display, held, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    if (held)
        XTestFakeKeyEvent(display, held, False, CurrentTime);
    XFlush(display);
}

static void type(const char *text)
{
    for (const char *c = text; *c; ++c) {
        char name[2] = {*c, 0};
        key(*c == '.' ? XK_period : *c == '-' ? XK_minus : XStringToKeysym(name), 0);
    }
}

/* Notes where the box that Return is to close is. */
static void note_closing_box(void)
{
    Window unused;
    int box_x, box_y, window_x, window_y;
    unsigned int width, height, border, depth;
    if (!other_window
        || !XGetGeometry(display, other_window, &unused, &box_x, &box_y, &width, &height, &border, &depth))
        stop("no box to close");
    XTranslateCoordinates(display, program_window, root, 0, 0, &window_x, &window_y, &unused);
    closing_box.x = box_x - window_x - client_x;
    closing_box.y = box_y - window_y - client_y;
    closing_box.width = (int)width;
    closing_box.height = (int)height;
    box_closing = 1;
}

/* Return, timed from its press, as the answer box acts on the press; and,
 * for an answer, until the sound server has the sound's stream. */
static void timed_return(enum Action action, enum Damage result, enum Action sound)
{
    settle();
    if (result == UNCOVERED_DAMAGE)
        note_closing_box();
    const KeyCode code = XKeysymToKeycode(display, XK_Return);
    const double started = now_ms();
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XFlush(display);
    record(action, started, wait_for(result, RESULT_TIMEOUT_MS));
    box_closing = 0;
    if (sound < ACTION_COUNT && sound_news >= 0) {
        const double until = started + RESULT_TIMEOUT_MS;
        while (last_stream_ms < started && now_ms() < until && sound_news >= 0)
            wait_for_news(5);
        record(sound, started, last_stream_ms >= started ? last_stream_ms : -1);
    }
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
    settle();
}

/* Asks the clipboard's owner for its text; empty when there is none yet. */
static void clipboard_text(char *answer, size_t size)
{
    answer[0] = 0;
    XConvertSelection(display, clipboard, utf8_string, received, receiver, CurrentTime);
    XFlush(display);
    const double until = now_ms() + RESULT_TIMEOUT_MS;
    while (now_ms() < until) {
        XEvent event;
        /* Only the answer is taken from the queue; damage waits there. */
        if (!XCheckTypedWindowEvent(display, receiver, SelectionNotify, &event)) {
            wait_for_news(5);
            continue;
        }
        Atom type;
        int format;
        unsigned long length, after;
        unsigned char *data = NULL;
        if (event.xselection.property != None
            && XGetWindowProperty(display, receiver, received, 0, 256, True, AnyPropertyType, &type, &format, &length,
                                  &after, &data)
                   == Success
            && data) {
            /* The number, without a unit or blanks. */
            size_t used = 0;
            for (unsigned long i = 0; i < length && used + 1 < size; ++i) {
                if ((data[i] >= '0' && data[i] <= '9') || data[i] == '.' || data[i] == '-')
                    answer[used++] = (char)data[i];
            }
            answer[used] = 0;
        }
        if (data)
            XFree(data);
        return;
    }
}

/* The revealed answer, copied from its box through the clipboard; the
 * program takes the clipboard a moment after the keys, so it is asked again
 * until it has. */
static void shown_answer(char *answer, size_t size)
{
    click(kShownAnswer, ACTION_COUNT, NO_DAMAGE);
    /* The last answer copied is not this one. */
    XSetSelectionOwner(display, clipboard, None, CurrentTime);
    for (int attempt = 0; attempt < 20; ++attempt) {
        key(XK_a, XK_Control_L);
        key(XK_c, XK_Control_L);
        settle();
        clipboard_text(answer, size);
        if (answer[0])
            return;
    }
    stop("the revealed answer could not be read");
}

static void round_of_actions(int round)
{
    char answer[64], wrong[80];
    /* A quiz of three questions, asked for in the count box. */
    click(kCountOption, COUNT_BOX_OPENS, OTHER_DAMAGE);
    key(XK_a, XK_Control_L);
    type("3");
    timed_return(COUNT_ACCEPTED, UNCOVERED_DAMAGE, ACTION_COUNT);
    click(kStartButton, START, MAIN_DAMAGE);

    click(kRevealButton, REVEAL, MAIN_DAMAGE);
    shown_answer(answer, sizeof answer);
    click(kTypedAnswer, ACTION_COUNT, NO_DAMAGE);
    snprintf(wrong, sizeof wrong, "%s9", answer);
    key(XK_a, XK_Control_L);
    type(wrong);
    timed_return(ANSWER_WRONG, PICTURE_DAMAGE, WRONG_SOUND);
    key(XK_a, XK_Control_L);
    type(answer);
    timed_return(ANSWER_RIGHT, PICTURE_DAMAGE, RIGHT_SOUND);

    click(kRevealButton, REVEAL, MAIN_DAMAGE);
    click(kRevealButton, NEXT, MAIN_DAMAGE);
    /* At the last question the answer ends the quiz and shows the score. */
    click(kRevealButton, END_OF_QUIZ, MAIN_DAMAGE);

    click(kCountOption, COUNT_OFF, MAIN_DAMAGE);
    /* Another kind each round: a move of the selection starts a quiz. */
    click(kind_item(1 + round % 10), CHANGE_KIND, MAIN_DAMAGE);
    click(kWholeOption, WHOLE_ONLY, MAIN_DAMAGE);
}

/* The same box and clicks in the bare window. */
static void round_of_bare_actions(void)
{
    click(kCountOption, BARE_COUNT_BOX_OPENS, OTHER_DAMAGE);
    key(XK_a, XK_Control_L);
    type("3");
    timed_return(BARE_COUNT_ACCEPTED, UNCOVERED_DAMAGE, ACTION_COUNT);
    click(kCountOption, BARE_CLICK, MAIN_DAMAGE);
}

/* A quiz of 100 questions, as long as a quiz is. */
static void whole_quiz(void)
{
    char answer[64];
    click(kStartButton, START, MAIN_DAMAGE);
    for (int question = 0; question < 100; ++question) {
        /* A look at the answer would end the quiz at the last question. */
        if (question == 99) {
            click(kRevealButton, END_OF_QUIZ, MAIN_DAMAGE);
            break;
        }
        click(kRevealButton, REVEAL, MAIN_DAMAGE);
        shown_answer(answer, sizeof answer);
        click(kTypedAnswer, ACTION_COUNT, NO_DAMAGE);
        key(XK_a, XK_Control_L);
        type(answer);
        timed_return(ANSWER_RIGHT, PICTURE_DAMAGE, RIGHT_SOUND);
    }
    /* The last sound plays out. */
    wait_for(NO_DAMAGE, 1000);
}

/* The program's peak resident memory so far, from the kernel. */
static long peak_rss_kb(void)
{
    char path[64], line[256];
    long kb = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)child);
    FILE *status = fopen(path, "r");
    if (!status)
        return -1;
    while (fgets(line, sizeof line, status))
        if (sscanf(line, "VmHWM: %ld kB", &kb) == 1)
            break;
    fclose(status);
    return kb;
}

static int by_value(const void *a, const void *b)
{
    const double x = *(const double *)a, y = *(const double *)b;
    return (x > y) - (x < y);
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: drill_actions [--origin COMMAND] [bare] ROUNDS PROGRAM [ARGS...]\n");
        return 2;
    }
    const char *origin_command = NULL;
    if (argc >= 5 && strcmp(argv[1], "--origin") == 0) {
        origin_command = argv[2];
        argv += 2;
        argc -= 2;
    }
    const int bare = argc >= 4 && strcmp(argv[1], "bare") == 0;
    if (bare) {
        ++argv;
        --argc;
    }
    const int quiz = strcmp(argv[1], "quiz") == 0;
    const int rounds = quiz ? 1 : atoi(argv[1]);
    display = XOpenDisplay(NULL);
    if (!display)
        stop("no X display");
    int damage_error, xtest_event, xtest_error, major, minor;
    if (!XDamageQueryExtension(display, &damage_event, &damage_error))
        stop("the X server has no DAMAGE extension");
    if (!XTestQueryExtension(display, &xtest_event, &xtest_error, &major, &minor))
        stop("the X server has no XTEST extension");
    root = DefaultRootWindow(display);
    receiver = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    clipboard = XInternAtom(display, "CLIPBOARD", False);
    utf8_string = XInternAtom(display, "UTF8_STRING", False);
    received = XInternAtom(display, "DRILL_ACTIONS_ANSWER", False);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    for (int action = 0; action < ACTION_COUNT; ++action)
        times[action] = calloc((size_t)rounds * 2 + 100, sizeof(double));

    /* With a sound server named, its news of streams is followed. */
    if (getenv("PULSE_SERVER")) {
        int pipe_ends[2];
        if (pipe(pipe_ends) == 0) {
            news_reader = fork();
            if (news_reader == 0) {
                dup2(pipe_ends[1], 1);
                close(pipe_ends[0]);
                execlp("stdbuf", "stdbuf", "-oL", "pactl", "subscribe", (char *)NULL);
                _exit(127);
            }
            close(pipe_ends[1]);
            sound_news = pipe_ends[0];
        }
    }
    child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    if (wait_for(MAIN_DAMAGE, 20000) < 0)
        stop("the program showed no window");
    settle();
    if (origin_command) {
        FILE *origin = popen(origin_command, "r");
        int screen_x, screen_y, window_x, window_y;
        Window unused;
        if (!origin || fscanf(origin, "%d %d", &screen_x, &screen_y) != 2)
            stop("the origin command told no client origin");
        pclose(origin);
        XTranslateCoordinates(display, program_window, root, 0, 0, &window_x, &window_y, &unused);
        client_x = screen_x - window_x;
        client_y = screen_y - window_y;
        settle();
    }
    if (quiz) {
        whole_quiz();
        printf("questions=100 peak_rss_kb=%ld\n", peak_rss_kb());
    } else {
        for (int round = 0; round < rounds; ++round) {
            if (bare)
                round_of_bare_actions();
            else
                round_of_actions(round);
        }
    }

    for (int action = 0; action < ACTION_COUNT && !quiz; ++action) {
        const int n = counts[action];
        if (n == 0 && missed[action] == 0)
            continue;
        qsort(times[action], (size_t)n, sizeof(double), by_value);
        const double p50 = n ? times[action][(n - 1) / 2] : 0, p99 = n ? times[action][(int)(0.99 * (n - 1))] : 0,
                     max = n ? times[action][n - 1] : 0;
        printf("action=%s n=%d p50_ms=%.2f p99_ms=%.2f max_ms=%.2f missed=%d\n", kActionNames[action], n, p50, p99,
               max, missed[action]);
    }
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    if (news_reader > 0) {
        kill(news_reader, SIGTERM);
        waitpid(news_reader, NULL, 0);
    }
    XCloseDisplay(display);
    return 0;
}
