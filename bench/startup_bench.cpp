// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up time, memory and CPU of the program against a floor window, under an Xvfb of its own.
//
// Usage: startup_bench [--runs N] [--start-only] [--program PATH] [--floor PATH]
//
// Each run starts the floor window and the program one after the other (the order alternates),
// after one warm-up run of each, and prints the medians with their ratio to the floor:
//  - exec → first window mapped, taken from the X server's MapNotify on the root window;
//  - the longest stall of the program's interface thread from 2 s to 6 s (the start-up tick and
//    the name question): the slowest answer to a _NET_WM_PING sent every 10 ms;
//  - resident memory at 5 s and 25 s;
//  - CPU of all threads (schedstat) at rest after the name is given, with the default tune on,
//    with the music switched off, and with a help window open and the music on again.
// The program's name question is answered and its buttons are clicked with xdotool. Sound goes
// to SDL's dummy driver unless SDL_AUDIODRIVER says otherwise; the dummy driver pulls the
// music through in real time like a sound card.
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <map>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

// main brings up a private X server and a temporary home, and stores both in g_display and g_home,
// which spawn puts into the environment of the processes it starts. X is the link to that server,
// and Runner uses it to turn one launch of a program into one Sample. A run is a single poll loop
// in which X events, timed steps and pings take turns, so nothing in it may block for long.
// printRow then reduces the samples to medians. The globals have to be set and X connected before
// the first run.
extern char** environ;

namespace {

// The monotonic clock is not moved by changes to the system time, so differences between two calls
// are real durations in seconds.
double now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Set by main before the first run and left alone afterwards; spawn reads both.
std::string g_display;
std::string g_home;

// Builds the argument and environment lists before the fork, so the child only has to redirect its
// output and exec. The caller gets the pid at once and is not told whether the exec worked. The
// child has to be reaped, by reapChildren or by waitpid.
pid_t spawn(const std::vector<std::string>& argv, bool quiet = true)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // Prefixes are compared at position 0 only. "XDG_" has no equals sign, so it drops the
        // whole family, XDG_CONFIG_HOME as well as XDG_SESSION_TYPE. The goto leaves the inner
        // loop and jumps past the push_back.
        for (const char* drop : {"DISPLAY=", "HOME=", "XDG_", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="})
            if (entry.rfind(drop, 0) == 0)
                goto skip;
        env.push_back(entry);
    skip:;
    }
    env.push_back("DISPLAY=" + g_display);
    env.push_back("HOME=" + g_home);
    env.push_back("XDG_DATA_HOME=" + g_home + "/.local/share");
    env.push_back("XDG_CONFIG_HOME=" + g_home + "/.config");
    env.push_back("XDG_RUNTIME_DIR=" + g_home);
    env.push_back("QT_QPA_PLATFORM=xcb");
    // A driver chosen by the user was already copied by the loop above; the dummy is added only
    // when there is none.
    if (!getenv("SDL_AUDIODRIVER"))
        env.push_back("SDL_AUDIODRIVER=dummy");

    // These arrays hold pointers into the strings of argv and env, so neither list may change once
    // they are filled. execvpe needs a null pointer at the end of each.
    std::vector<char*> args, envp;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        if (quiet) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
        }
        execvpe(args[0], args.data(), envp.data());
        // Reached only when the exec fails. _exit skips the exit handlers and stdio buffers
        // inherited from the parent, which would otherwise run or be written twice.
        _exit(127);
    }
    return pid;
}

// Sum of the time on a processor of every thread of `pid`, in seconds.
double cpuSeconds(pid_t pid)
{
    // The task directory has one entry per living thread, and the first number in its schedstat is
    // the time spent running, in nanoseconds. A thread that ends before its file is read adds
    // nothing. The result is -1 when the process itself is gone.
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    DIR* d = opendir(dir.c_str());
    if (!d)
        return -1;
    double total = 0;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream in(dir + "/" + e->d_name + "/schedstat");
        unsigned long long ns = 0;
        if (in >> ns)
            total += double(ns) / 1e9;
    }
    closedir(d);
    return total;
}

// Resident memory of `pid` in MiB.
double residentMiB(pid_t pid)
{
    // The line reads like "VmRSS:   51200 kB": atof skips the blanks after the six characters of
    // the label and stops at the unit, so this gives 51200 / 1024 = 50 MiB. Without such a line
    // the result is -1.
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return -1;
}

// Connection to the X server that sees the windows of all programs on it through the root window.
// connect has to succeed before the other methods are used, as they need the connection and the
// atoms.
struct X {
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t pidAtom = 0, nameAtom = 0, protocols = 0, ping = 0;

    xcb_atom_t atom(const char* name)
    {
        // The 0 for only-if-exists makes the server create a missing atom, so the order in which
        // programs start does not matter. Replies belong to the caller and are freed here.
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : 0;
        free(r);
        return a;
    }

    bool connect(const std::string& display)
    {
        // xcb_connect returns an object even on failure, so the error has to be asked for
        // separately.
        c = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(c))
            return false;
        root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        // Map notifications of the root's children; the answers to pings come as structure events.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
        pidAtom = atom("_NET_WM_PID");
        nameAtom = atom("_NET_WM_NAME");
        protocols = atom("WM_PROTOCOLS");
        ping = atom("_NET_WM_PING");
        xcb_flush(c);
        return true;
    }

    // Waits for the server's reply. Gives -1 when the window has no _NET_WM_PID of exactly one
    // 32-bit value, or has already gone, so it then matches no running program.
    long windowPid(xcb_window_t w)
    {
        auto* r = xcb_get_property_reply(
            c, xcb_get_property(c, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        long pid = -1;
        if (r && xcb_get_property_value_length(r) == 4)
            pid = *static_cast<uint32_t*>(xcb_get_property_value(r));
        free(r);
        return pid;
    }

    // The length 256 counts 32-bit units, so up to 1024 bytes of the title are read. The value has
    // no terminating null, hence the explicit length.
    std::string windowName(xcb_window_t w)
    {
        auto* r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, nameAtom, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                                         nullptr);
        std::string name;
        if (r)
            name.assign(static_cast<const char*>(xcb_get_property_value(r)),
                        size_t(xcb_get_property_value_length(r)));
        free(r);
        return name;
    }

    // A client that supports the protocol sends the same message back to the root window. The
    // stamp is a plain counter here, not a server time; it comes back unchanged and tells which
    // ping was answered. The flush sends the ping now instead of leaving it in the buffer, which
    // would lengthen the measured time.
    void sendPing(xcb_window_t w, uint32_t stamp)
    {
        xcb_client_message_event_t ev{};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = w;
        ev.type = protocols;
        ev.data.data32[0] = ping;
        ev.data.data32[1] = stamp;
        ev.data.data32[2] = w;
        xcb_send_event(c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
        xcb_flush(c);
    }
};

// NAN means not measured, and median leaves such values out. A start-only run fills neither rss25
// nor the CPU fields, and the floor window never gets cpuMusicOff or cpuHelp. CPU is in percent of
// one core, summed over threads, so it can pass 100.
struct Sample {
    double mapSeconds = NAN, stallSeconds = NAN, stallAt = NAN, rss5 = NAN, rss25 = NAN;
    double cpuRest = NAN, cpuMusicOff = NAN, cpuHelp = NAN;
};

// One timed action of a run, in seconds after exec.
struct Step {
    double at;
    std::function<void()> run;
};

// Runs one program at a time over a shared X connection; the members hold the state of the current
// run.
class Runner {
public:
    Runner(X& x) : m_x(x) {}

    Sample run(const std::string& program, bool isGame, bool startOnly)
    {
        Sample s;
        m_windows.clear();
        m_pings.clear();
        m_nameAnswered = false;
        // Taken before the spawn, so the fork and the exec count in the time to the first window.
        const double t0 = now();
        m_pid = spawn({program});
        auto at = [&](double t) { return t0 + t; };
        std::vector<Step> steps;
        // Shared by cpuStart and cpuEnd, so the measured periods must not overlap: 8 to 18 s, 31
        // to 41 s and 43 to 53 s. As an example, 0.15 s of processor time in 10 s gives 1.5 %.
        double cpuFrom = 0;
        auto cpuStart = [&] { cpuFrom = cpuSeconds(m_pid); };
        auto cpuEnd = [&](double& out, double seconds) {
            out = (cpuSeconds(m_pid) - cpuFrom) / seconds * 100.0;
        };
        steps.push_back({5.0, [&] { s.rss5 = residentMiB(m_pid); }});
        // A start-only run ends shortly after the last ping at 6 s, which leaves 0.2 s for late
        // answers.
        double end = 6.2;
        if (!startOnly) {
            steps.push_back({8.0, cpuStart});
            steps.push_back({18.0, [&] { cpuEnd(s.cpuRest, 10.0); }});
            steps.push_back({25.0, [&] { s.rss25 = residentMiB(m_pid); }});
            end = 25.1;
            if (isGame) {
                // Toolbar pictures, the game fitted to 1272x916 (factor 1.555, 22 px down): music
                // switch, help.
                steps.push_back({25.5, [] { spawn({"xdotool", "mousemove", "144", "838", "click", "1"}); }});
                // The click at 25.5 s has 5.5 s to take effect before measuring starts.
                steps.push_back({31.0, cpuStart});
                steps.push_back({41.0, [&] { cpuEnd(s.cpuMusicOff, 10.0); }});
                // A second click on the same spot turns the music on again before the help window
                // opens.
                steps.push_back({41.2, [] { spawn({"xdotool", "mousemove", "144", "838", "click", "1"}); }});
                steps.push_back({41.8, [] { spawn({"xdotool", "mousemove", "293", "838", "click", "1"}); }});
                steps.push_back({43.0, cpuStart});
                steps.push_back({53.0, [&] { cpuEnd(s.cpuHelp, 10.0); }});
                end = 53.1;
            }
        }
        // The loop looks only at steps[next], so the list has to be in order of time.
        std::sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
        size_t next = 0;
        double nextPing = at(2.0);
        uint32_t stamp = 0;
        while (now() < at(end)) {
            // Sleeps until the next step or ping, whichever comes first, but an X event ends the
            // wait early so that its time is taken close to its arrival. A moment already past
            // gives a timeout of 0.
            const double wake = std::min(next < steps.size() ? at(steps[next].at) : at(end), nextPing);
            pollfd p{xcb_get_file_descriptor(m_x.c), POLLIN, 0};
            poll(&p, 1, std::max(0, int((wake - now()) * 1000)));
            handleEvents(t0, s);
            if (next < steps.size() && now() >= at(steps[next].at))
                steps[next++].run();
            if (now() >= nextPing && now() < at(6.0)) {
                // The window mapped last is the one pinged. The send time can be stored after
                // sending, because answers are only read in handleEvents. Adding 10 ms to the
                // planned time, not to now, keeps the rate after a delay.
                if (!m_windows.empty())
                    m_x.sendPing(m_windows.back(), ++stamp), m_pings[stamp] = now();
                nextPing += 0.010;
            } else if (now() >= at(6.0)) {
                // Past the end of the run, so pings no longer shorten the wait.
                nextPing = at(end) + 1;
            }
            reapChildren();
        }
        // Pings still unanswered count with their age.
        double stall = m_worstPing;
        // A ping sent at 5.2 s without an answer counts as 0.8 s. stallAt is not changed here: it
        // belongs to the slowest answered ping.
        for (const auto& [stampOf, sent] : m_pings)
            stall = std::max(stall, at(6.0) - sent);
        s.stallSeconds = stall;
        m_worstPing = 0;
        // Waiting for the killed process keeps it from taking processor time in the next run.
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        if (isGame && !startOnly && !m_nameAnswered)
            fprintf(stderr, "warning: the name question was not seen\n");
        return s;
    }

private:
    // Empties the event queue without blocking.
    void handleEvents(double t0, Sample& s)
    {
        while (xcb_generic_event_t* ev = xcb_poll_for_event(m_x.c)) {
            const double t = now();
            // The top bit marks events sent by another client. Ping answers carry it, so without
            // the mask they would not match XCB_CLIENT_MESSAGE.
            switch (ev->response_type & 0x7f) {
            case XCB_MAP_NOTIFY: {
                const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(ev);
                if (m_x.windowPid(e->window) != m_pid)
                    break;
                if (std::isnan(s.mapSeconds))
                    s.mapSeconds = t - t0;
                m_windows.push_back(e->window);
                // The question is known by its window title and answered once per run. The shell
                // does the waiting and typing in the background, so the pings go on meanwhile.
                if (!m_nameAnswered && m_x.windowName(e->window).find("JE NAAM IS") != std::string::npos) {
                    m_nameAnswered = true;
                    spawn({"sh", "-c", "sleep 0.3; xdotool type --delay 30 Robin; xdotool key Return"});
                }
                break;
            }
            case XCB_UNMAP_NOTIFY:
            case XCB_DESTROY_NOTIFY: {
                const xcb_window_t w = (ev->response_type & 0x7f) == XCB_UNMAP_NOTIFY
                                           ? reinterpret_cast<xcb_unmap_notify_event_t*>(ev)->window
                                           : reinterpret_cast<xcb_destroy_notify_event_t*>(ev)->window;
                // The window mapped before it, if any, is pinged from now on. A destroy after an
                // unmap finds nothing left to remove.
                m_windows.erase(std::remove(m_windows.begin(), m_windows.end(), w), m_windows.end());
                break;
            }
            case XCB_CLIENT_MESSAGE: {
                const auto* e = reinterpret_cast<xcb_client_message_event_t*>(ev);
                if (e->window == m_x.root && e->type == m_x.protocols && e->data.data32[0] == m_x.ping) {
                    auto it = m_pings.find(e->data.data32[1]);
                    if (it != m_pings.end()) {
                        // A ping sent at 2.50 s and answered at 2.56 s is a stall of 0.06 s at
                        // 2.50 s. Answered pings are erased, so what remains in m_pings at the end
                        // is unanswered.
                        if (t - it->second > m_worstPing) {
                            m_worstPing = t - it->second;
                            s.stallAt = it->second - t0;
                        }
                        m_pings.erase(it);
                    }
                }
                break;
            }
            default:
                break;
            }
            free(ev);
        }
    }

    static void reapChildren()
    {
        // WNOHANG gives 0 while children are still running and -1 when there are none; both end
        // the loop.
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
    }

    X& m_x;
    pid_t m_pid = 0;
    std::vector<xcb_window_t> m_windows;
    std::map<uint32_t, double> m_pings;
    double m_worstPing = 0;
    bool m_nameAnswered = false;
};

// NAN goes first, since it has no place in a sort order. For example 3, 1, NAN, 2, 4 becomes 1, 2,
// 3, 4 and gives 2.5.
double median(std::vector<double> v)
{
    v.erase(std::remove_if(v.begin(), v.end(), [](double d) { return std::isnan(d); }), v.end());
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The floor has a field of its own because the music-off and help rows are compared with its
// cpuRest. The goal is only printed, not tested.
void printRow(const char* what, const char* unit, double scale, const std::vector<Sample>& game,
              const std::vector<Sample>& floor, double Sample::*field, double Sample::*floorField,
              const char* goal)
{
    std::vector<double> g, f;
    for (const Sample& s : game)
        g.push_back(s.*field * scale);
    for (const Sample& s : floor)
        f.push_back(s.*floorField * scale);
    const double mg = median(g), mf = median(f);
    std::printf("%-44s %9.2f %-4s %9.2f %-4s %6.2fx   %s\n", what, mg, unit, mf, unit, mg / mf, goal);
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 5;
    bool startOnly = false;
    std::string program = WAGONELLA_PROGRAM, floorWindow = FLOOR_WINDOW;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option without its value falls through to the usage text. A number that cannot be
        // read becomes 0 and is raised to 1.
        if (a == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--start-only")
            startOnly = true;
        else if (a == "--program" && i + 1 < argc)
            program = argv[++i];
        else if (a == "--floor" && i + 1 < argc)
            floorWindow = argv[++i];
        else {
            std::fprintf(stderr, "usage: %s [--runs N] [--start-only] [--program PATH] [--floor PATH]\n", argv[0]);
            return 2;
        }
    }
    if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0) {
        std::fprintf(stderr, "needs Xvfb and xdotool\n");
        return 77;
    }

    // mkdtemp writes the final name into this array, so it cannot be a string constant. All runs
    // share the directory, so what a program saves there is found by the next run.
    char home[] = "/tmp/startup_bench.XXXXXX";
    if (!mkdtemp(home))
        return 1;
    g_home = home;

    // Xvfb picks a free display number and writes it to this pipe once it is ready, so no number
    // has to be guessed.
    int fds[2];
    if (pipe(fds) != 0)
        return 1;
    const pid_t xvfb = fork();
    if (xvfb == 0) {
        close(fds[0]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        const std::string fd = std::to_string(fds[1]);
        // The screen size belongs to the click positions in Runner::run; change them together.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1272x916x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // With the parent's copy of the write end closed, an Xvfb that dies gives end of file at once
    // instead of a wait of 10 s.
    close(fds[1]);
    char buf[32] = {};
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, 10000) <= 0 || read(fds[0], buf, sizeof buf - 1) <= 0) {
        std::fprintf(stderr, "Xvfb did not start\n");
        kill(xvfb, SIGTERM);
        return 1;
    }
    g_display = ":" + std::to_string(std::atoi(buf));
    X x;
    if (!x.connect(g_display)) {
        std::fprintf(stderr, "cannot connect to Xvfb\n");
        kill(xvfb, SIGTERM);
        return 1;
    }

    Runner runner(x);
    std::vector<Sample> game, floor;
    std::fprintf(stderr, "warm-up\n");
    // Start-only, and the samples are dropped.
    runner.run(floorWindow, false, true);
    runner.run(program, true, true);
    for (int r = 0; r < runs; ++r) {
        std::fprintf(stderr, "run %d of %d\n", r + 1, runs);
        // Alternate the order, so a slow drift of the machine's load weighs on both alike.
        if (r % 2 == 0) {
            floor.push_back(runner.run(floorWindow, false, startOnly));
            game.push_back(runner.run(program, true, startOnly));
        } else {
            game.push_back(runner.run(program, true, startOnly));
            floor.push_back(runner.run(floorWindow, false, startOnly));
        }
        const Sample& g = game.back();
        std::fprintf(stderr,
                     "  map %.0f/%.0f ms, stall %.0f ms at %.2f s, rss %.1f/%.1f MiB, cpu on %.2f off %.2f help %.2f %%; "
                     "floor map %.0f ms rss %.1f cpu %.2f %%\n",
                     g.mapSeconds * 1000, floor.back().mapSeconds * 1000, g.stallSeconds * 1000, g.stallAt, g.rss5, g.rss25,
                     g.cpuRest, g.cpuMusicOff, g.cpuHelp, floor.back().mapSeconds * 1000, floor.back().rss25,
                     floor.back().cpuRest);
    }

    std::printf("medians of %d runs          %22s %14s %8s   goal\n", runs, "program", "floor", "ratio");
    printRow("exec -> first window mapped", "ms", 1000, game, floor, &Sample::mapSeconds, &Sample::mapSeconds,
             "<= 1.15x");
    printRow("longest interface stall, 2-6 s", "ms", 1000, game, floor, &Sample::stallSeconds,
             &Sample::stallSeconds, "<= 50 ms");
    printRow("resident memory at 5 s", "MiB", 1, game, floor, &Sample::rss5, &Sample::rss5, "");
    if (!startOnly) {
        printRow("resident memory at 25 s, music playing", "MiB", 1, game, floor, &Sample::rss25, &Sample::rss25,
                 "<= 60 MiB");
        printRow("CPU at rest, music off", "%", 1, game, floor, &Sample::cpuMusicOff, &Sample::cpuRest,
                 "<= 0.2 %");
        printRow("CPU at rest, music on", "%", 1, game, floor, &Sample::cpuRest, &Sample::cpuRest,
                 "<= 1.5 %");
        printRow("CPU help window open, music on", "%", 1, game, floor, &Sample::cpuHelp, &Sample::cpuRest,
                 "<= 2 %");
    }

    // SIGTERM lets Xvfb remove its lock file and socket.
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    std::system(("rm -rf " + g_home).c_str());
    return 0;
}
