#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

// A program started under measure, the game's binary or a bare one: the preloaded frame stamps
// log every frame it shows, its console goes to a file, and it can be paused while another
// program is measured on the same cores.
class MeasuredProgram
{
public:
    // One frame shown: when (seconds on the steady clock), the process's CPU seconds by then, and
    // the texels uploaded since the frame before.
    struct Frame
    {
        double at;
        double cpu;
        long long texels;
    };

    // name: what its files in the benchmarks' output folder are called. environment: variables
    // set for it on top of this process's own.
    MeasuredProgram(const std::string& name, const std::vector<std::string>& arguments,
                    const std::vector<std::string>& environment = {});
    ~MeasuredProgram();
    MeasuredProgram(const MeasuredProgram&) = delete;
    MeasuredProgram& operator=(const MeasuredProgram&) = delete;

    bool running() const;
    // Waits until the console holds the line count times; false if the program ended first or the
    // time ran out.
    bool waitForLine(const std::string& line, int count, double seconds) const;
    int linesPrinted(const std::string& line) const;
    // Waits until the program has shown a first frame; false as above.
    bool waitForFirstFrame(double seconds) const;
    std::vector<Frame> frames() const;
    // The CPU time of every thread of the program so far, in seconds, read from outside: it counts
    // the frames that show nothing as well as those that do. Zero once it has ended.
    double cpuSeconds() const;
    void pause();
    void resume();
    void end();

    // The steady clock's seconds just before the program was started.
    double startedAt = 0.0;

private:
    pid_t pid = -1;
    // Once the program has ended and been reaped, its id is no longer its own.
    mutable bool exited = false;
    std::string consolePath;
    std::string framesPath;
};

// The steady clock's seconds now, the clock the frame stamps use.
double steadySeconds();
void sleepFor(double seconds);
// The folder where benchmarks write what they measure and see (bench-output/ in the build).
std::string benchOutputFolder();
