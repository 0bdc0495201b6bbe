// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

/* Starts a program on the X display and reports, observed from outside, when
 * its first top-level window first shows content (the first damage to a
 * mapped window at least MIN_SIDE pixels on each side), and the program's
 * peak resident memory. The program is ended LINGER_MS after that frame.
 *
 *   first_frame LINGER_MS PROGRAM [ARGS...]
 * prints: first_frame_ms=<ms> peak_rss_kb=<kB>
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { MIN_SIDE = 100, TIMEOUT_MS = 20000 };

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: first_frame LINGER_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    const int linger_ms = atoi(argv[1]);
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "first_frame: no X display\n");
        return 2;
    }
    int damage_event, damage_error;
    if (!XDamageQueryExtension(display, &damage_event, &damage_error)) {
        fprintf(stderr, "first_frame: the X server has no DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double started = now_ms();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    double first_frame = -1;
    const int fd = ConnectionNumber(display);
    while (first_frame < 0 && now_ms() - started < TIMEOUT_MS) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            /* Watch every new top-level window from its creation on: the
             * program may draw as soon as it is mapped. */
            if (event.type == CreateNotify && event.xcreatewindow.parent == root
                && event.xcreatewindow.width >= MIN_SIDE && event.xcreatewindow.height >= MIN_SIDE) {
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == damage_event + XDamageNotify) {
                first_frame = now_ms() - started;
                break;
            }
        }
        if (first_frame < 0) {
            struct pollfd wait_for = {fd, POLLIN, 0};
            poll(&wait_for, 1, 50);
        }
        if (waitpid(child, NULL, WNOHANG) == child) {
            fprintf(stderr, "first_frame: the program ended before it drew\n");
            return 1;
        }
    }
    if (first_frame < 0) {
        fprintf(stderr, "first_frame: no frame within %d ms\n", TIMEOUT_MS);
        kill(child, SIGKILL);
        return 1;
    }
    usleep((useconds_t)linger_ms * 1000);
    kill(child, SIGTERM);
    int status;
    struct rusage usage;
    wait4(child, &status, 0, &usage);
    printf("first_frame_ms=%.1f peak_rss_kb=%ld\n", first_frame, usage.ru_maxrss);
    XCloseDisplay(display);
    return 0;
}
