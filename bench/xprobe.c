/* Two small X probes for the bench.
 *   xprobe map CMD...   starts CMD and prints the milliseconds until it maps its first window of
 *                       at least 100 x 100 pixels, then "pid N"; CMD keeps running.
 *   xprobe key KEYSYM   presses and releases KEYSYM through XTest and prints the wall-clock time
 *                       (seconds since the epoch) at which the press left for the server.
 *   xprobe close WINDOW asks the window to close as a window manager's close button does
 *                       (WM_DELETE_WINDOW) and prints the monotonic time at which it was sent. */
#include <X11/Xlib.h>
#include <fcntl.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double now_mono(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

int main(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    Display *d = XOpenDisplay(NULL);
    if (!d)
        return 3;
    if (strcmp(argv[1], "key") == 0) {
        KeyCode code = XKeysymToKeycode(d, XStringToKeysym(argv[2]));
        XSync(d, False);
        struct timespec ts;
        clock_gettime(CLOCK_REALTIME, &ts);
        XTestFakeKeyEvent(d, code, True, 0);
        XFlush(d);
        XTestFakeKeyEvent(d, code, False, 0);
        XSync(d, False);
        printf("%ld.%09ld\n", (long)ts.tv_sec, ts.tv_nsec);
        return 0;
    }
    if (strcmp(argv[1], "close") == 0) {
        Window w = (Window)strtoul(argv[2], NULL, 0);
        XEvent e;
        memset(&e, 0, sizeof e);
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = (long)XInternAtom(d, "WM_DELETE_WINDOW", False);
        e.xclient.data.l[1] = CurrentTime;
        XSync(d, False);
        double sent = now_mono();
        XSendEvent(d, w, False, NoEventMask, &e);
        XSync(d, False);
        printf("%.6f\n", sent);
        return 0;
    }
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    double start = now_mono();
    pid_t pid = fork();
    if (pid == 0) {
        /* The caller reads this probe's output to its end: the program must not hold it open. */
        int null = open("/dev/null", O_RDWR);
        dup2(null, 1);
        dup2(null, 2);
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type != MapNotify)
            continue;
        XWindowAttributes a;
        if (XGetWindowAttributes(d, e.xmap.window, &a) && a.width >= 100 && a.height >= 100)
            break;
    }
    printf("%.3f\npid %d\n", (now_mono() - start) * 1000.0, (int)pid);
    fflush(stdout);
    return 0;
}
