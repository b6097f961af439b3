/*
 * Starts a program as a child process with an adjusted environment and follows it from outside,
 * through its console file and its frame log. The waits poll these files, reading them whole each
 * time, and give up once the child has ended or the time is out. The methods share the process id
 * and the exited flag: signals and CPU readings ask running() first, which reaps an ended child,
 * so that an id the system may have given to another process is not used. Destruction kills a
 * child that still runs.
 */
#include "MeasuredProgram.h"

#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace
{
std::string readFile(const std::string& path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Polls until the condition holds, the program ends or the time runs out.
template <class Condition> bool waitUntil(const MeasuredProgram& program, double seconds, Condition condition)
{
    const double deadline = steadySeconds() + seconds;
    while (!condition())
    {
        // The condition is tested once more here, as the program may have written the awaited line
        // between the last test and its end.
        if (!program.running() || steadySeconds() > deadline)
            return condition();
        sleepFor(0.02);
    }
    return true;
}
} // namespace

double steadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void sleepFor(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::string benchOutputFolder()
{
    // The folder sits beside the one that holds the binary: /build/bench/program gives
    // /build/bench-output, whatever the working directory.
    const std::filesystem::path folder =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "bench-output";
    std::filesystem::create_directories(folder);
    return folder.string();
}

MeasuredProgram::MeasuredProgram(const std::string& name, const std::vector<std::string>& arguments,
                                 const std::vector<std::string>& environment)
    : consolePath(benchOutputFolder() + "/" + name + ".console")
    , framesPath(benchOutputFolder() + "/" + name + ".frames")
{
    // A log left by an earlier run would satisfy waitForFirstFrame at once. The console files need
    // no such step, as O_TRUNC empties them.
    std::filesystem::remove(framesPath);
    std::vector<std::string> variables;
    // The inherited XDG_DATA_HOME is left out so that it does not stand in the list ahead of the
    // one added below.
    for (char** variable = environ; *variable; ++variable)
        if (std::string_view(*variable).rfind("XDG_DATA_HOME=", 0) != 0)
            variables.emplace_back(*variable);
    variables.push_back("LD_PRELOAD=" VESSANE_SWAP_STAMPS);
    variables.push_back("VESSANE_SWAP_LOG=" + framesPath);
    // No game kept by an earlier run is continued: JOUER starts the film every time.
    const std::filesystem::path saved = benchOutputFolder() + "/data-" + name;
    std::filesystem::remove_all(saved);
    variables.push_back("XDG_DATA_HOME=" + saved.string());
    variables.insert(variables.end(), environment.begin(), environment.end());

    // argv and envp point into the strings of arguments and variables, so neither list may change
    // from here until the spawn. Both end with a null pointer, which marks their length.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& variable : variables)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, consolePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (consolePath + ".err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    startedAt = steadySeconds();
    // posix_spawn does not search PATH, so the first argument must be a path to the binary. After
    // a failure pid stays -1: running() is false and no signal is sent.
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&files);
}

MeasuredProgram::~MeasuredProgram()
{
    end();
}

bool MeasuredProgram::running() const
{
    // WNOHANG makes this a question, not a wait. An ended child can be reaped once, so the answer
    // is kept in exited. A paused program still counts as running, since stops are not reported
    // without WUNTRACED.
    if (pid > 0 && !exited && waitpid(pid, nullptr, WNOHANG) == pid)
        exited = true;
    return pid > 0 && !exited;
}

int MeasuredProgram::linesPrinted(const std::string& line) const
{
    std::istringstream console(readFile(consolePath));
    int count = 0;
    // The whole line must match, without its newline: "ready" does not count "ready now".
    for (std::string printed; std::getline(console, printed);)
        count += printed == line;
    return count;
}

bool MeasuredProgram::waitForLine(const std::string& line, int count, double seconds) const
{
    return waitUntil(*this, seconds, [&] { return linesPrinted(line) >= count; });
}

bool MeasuredProgram::waitForFirstFrame(double seconds) const
{
    return waitUntil(*this, seconds, [&] { return !frames().empty(); });
}

std::vector<MeasuredProgram::Frame> MeasuredProgram::frames() const
{
    std::istringstream log(readFile(framesPath));
    std::vector<Frame> frames;
    long long at = 0, cpu = 0, texels = 0;
    // The log holds nanoseconds: 2500000000 becomes 2.5 seconds. A last entry that lacks a field
    // ends the loop and is left out.
    while (log >> at >> cpu >> texels)
        frames.push_back({static_cast<double>(at) * 1e-9, static_cast<double>(cpu) * 1e-9, texels});
    return frames;
}

double MeasuredProgram::cpuSeconds() const
{
    clockid_t clock{};
    timespec cpu{};
    if (!running() || clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &cpu) != 0)
        return 0.0;
    return static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) * 1e-9;
}

void MeasuredProgram::pause()
{
    if (running())
        kill(pid, SIGSTOP);
}

void MeasuredProgram::resume()
{
    if (running())
        kill(pid, SIGCONT);
}

void MeasuredProgram::end()
{
    if (running())
    {
        // SIGKILL also ends a program that is paused, so the blocking wait after it returns and
        // reaps the child.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    // Set in every case, so that a second call, such as the destructor's after an explicit end(),
    // does nothing more.
    exited = true;
}
