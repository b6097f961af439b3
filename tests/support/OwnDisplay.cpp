/*
 * Starts Xvfb on a free display, learns the display number through a pipe, connects to it and then
 * names it in DISPLAY. Each step that fails writes its reason in failure and returns, leaving
 * DISPLAY unset by this code. The connection is opened before DISPLAY changes.
 */
#include "OwnDisplay.h"

#include <X11/Xlib.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

extern char** environ;

namespace
{
// How long the server may take to say which display it took: only a server that never starts
// waits so long.
constexpr int startingMilliseconds = 30000;
} // namespace

OwnDisplay::OwnDisplay()
    : connection(nullptr, XCloseDisplay)
{
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0)
    {
        failure = std::strerror(errno);
        return;
    }
    // -displayfd: the server takes a free display and writes its number on the pipe once it runs;
    // -terminate: it ends when its last client leaves.
    std::string descriptor = std::to_string(pipe[1]);
    // The argument list takes writable char pointers, so the texts are named strings that must
    // outlive the spawn call.
    std::string program = "Xvfb";
    std::string displayfd = "-displayfd";
    std::string screen = "-screen";
    std::string number = "0";
    std::string size = "1920x1080x24";
    std::string terminate = "-terminate";
    std::string nolisten = "-nolisten";
    std::string tcp = "tcp";
    char* arguments[] = {program.data(), displayfd.data(), descriptor.data(), screen.data(), number.data(),
                         size.data(),    terminate.data(), nolisten.data(),   tcp.data(),    nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The server needs only the writing end, which it inherits under the same number that the
    // -displayfd argument gives.
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t server = 0;
    const int spawned = posix_spawnp(&server, "Xvfb", &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy left open, a server that died early would never bring the end of the pipe,
    // and the loop below would wait out its whole time limit.
    close(pipe[1]);
    if (spawned != 0)
    {
        failure = std::string("Xvfb cannot start (") + std::strerror(spawned) + ")";
        close(pipe[0]);
        return;
    }
    std::string display;
    pollfd waiting{pipe[0], POLLIN, 0};
    // The number may come in pieces, so reading goes on to the line feed; the time limit starts
    // again at each wait. The text "99" and a line feed gives ":99".
    while (display.find('\n') == std::string::npos && poll(&waiting, 1, startingMilliseconds) > 0)
    {
        char chunk[32];
        const ssize_t got = read(pipe[0], chunk, sizeof chunk);
        if (got <= 0)
            break;
        display.append(chunk, static_cast<std::size_t>(got));
    }
    close(pipe[0]);
    if (display.find('\n') == std::string::npos)
    {
        failure = "Xvfb did not start";
        return;
    }
    display = ":" + display.substr(0, display.find('\n'));
    connection.reset(XOpenDisplay(display.c_str()));
    if (!connection)
    {
        failure = "Xvfb took no connection";
        return;
    }
    setenv("DISPLAY", display.c_str(), 1);
}
