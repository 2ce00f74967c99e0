// Starts one program on the X display and measures it: milliseconds from exec to the mapping of
// its first top-level window and the CPU time its main thread had used by then, then, a settle
// time later, its resident memory and the CPU time it has used. Prints one line
// "map_ms=... main_cpu_ms=... rss_kib=... cpu_ms=..." and ends the program.
//
//   vesk_startup_probe SETTLE_MS PROGRAM [ARGS...]
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kMapTimeoutMs = 30000;
constexpr int kStopGraceMs = 2000;
constexpr int kStopPollMs = 10;

long ResidentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

// User plus system CPU time in milliseconds, from /proc/PID/stat fields 14 and 15.
long CpuMs(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');  // the command name may hold blanks
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) user = std::atol(field.c_str());
        if (i == 15) system = std::atol(field.c_str());
    }
    return (user + system) * 1000 / sysconf(_SC_CLK_TCK);
}

// Time the main thread has spent on a CPU, in milliseconds, from /proc/PID/schedstat (in
// nanoseconds: unlike the clock ticks of /proc/PID/stat, fine enough for a start-up, and less
// moved than the wall time by other programs on the machine).
double MainThreadCpuMs(pid_t pid) {
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    double nanoseconds = -1;
    schedstat >> nanoseconds;
    return nanoseconds / 1e6;
}

// Waits for a MapNotify of a top-level window that is not a popup; false on time-out.
bool WaitForMap(xcb_connection_t* x, pid_t child) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(kMapTimeoutMs);
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const bool mapped =
                (event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
            std::free(event);
            if (mapped) return true;
        }
        if (xcb_connection_has_error(x) || waitpid(child, nullptr, WNOHANG) == child) return false;
        poll(&fd, 1, 100);
    }
    return false;
}

void Stop(pid_t child) {
    kill(child, SIGTERM);
    for (int waited = 0; waited < kStopGraceMs; waited += kStopPollMs) {
        if (waitpid(child, nullptr, WNOHANG) == child) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(kStopPollMs));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SETTLE_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so the server has the event mask before the program can map anything.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    if (!WaitForMap(x, child)) {
        std::fprintf(stderr, "%s mapped no window\n", argv[2]);
        Stop(child);
        return 1;
    }
    const auto mapped = Clock::now();
    const double mainCpu = MainThreadCpuMs(child);
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long rss = ResidentKib(child);
    const long cpu = CpuMs(child);
    Stop(child);
    xcb_disconnect(x);
    std::printf("map_ms=%.1f main_cpu_ms=%.1f rss_kib=%ld cpu_ms=%ld\n",
                std::chrono::duration<double, std::milli>(mapped - start).count(), mainCpu, rss,
                cpu);
    return 0;
}
