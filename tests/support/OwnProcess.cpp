/*
 * Runs the current test again in a new process of the same binary, unless the marker variable is
 * set or GoogleTest's counts add up to zero. The child's output is gathered through a pipe, and
 * its exit status and output decide the result, reported as a failure of the calling test. After a
 * child was tried the answer is false, so the caller must return at once.
 */
#include "OwnProcess.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace
{
// Set in the process started for one test.
constexpr const char* alone = "VESSANE_TEST_ALONE";

// The environment of this process, with the test alone and without the shards, which would give
// the new process a part of its one test, maybe none.
std::vector<std::string> environmentAlone()
{
    std::vector<std::string> kept;
    for (char** entry = environ; *entry; ++entry)
    {
        const std::string variable = *entry;
        if (variable.rfind("GTEST_TOTAL_SHARDS=", 0) != 0 && variable.rfind("GTEST_SHARD_INDEX=", 0) != 0 &&
            variable.rfind("GTEST_SHARD_STATUS_FILE=", 0) != 0)
            kept.push_back(variable);
    }
    kept.push_back(std::string(alone) + "=1");
    return kept;
}

// The pointers lead into the given strings, which must stay alive and unchanged while the list is
// used. The closing null marks the end for the spawn call.
std::vector<char*> pointers(std::vector<std::string>& texts)
{
    std::vector<char*> list;
    for (std::string& text : texts)
        list.push_back(text.data());
    list.push_back(nullptr);
    return list;
}
} // namespace

bool inProcessOfItsOwn()
{
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    const bool first =
        tests.successful_test_count() + tests.failed_test_count() + tests.skipped_test_count() == 0;
    // The marker keeps the child from starting a child in its turn.
    if (std::getenv(alone) || first)
        return true;

    const testing::TestInfo& test = *tests.current_test_info();
    std::vector<std::string> arguments = {
        "/proc/self/exe", std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name(),
        "--gtest_also_run_disabled_tests"};
    std::vector<std::string> environment = environmentAlone();
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0)
    {
        ADD_FAILURE() << "no pipe for the test's own process";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    pid_t child = 0;
    // Both temporary pointer lists live until this whole statement ends, long enough for the
    // spawn.
    const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, pointers(arguments).data(),
                                    pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    // The read below meets the end of the output only when no process holds the writing end, this
    // one included.
    close(pipe[1]);
    std::string output;
    std::array<char, 4096> chunk{};
    // The output is drained before waiting for the child: a child blocked on a full pipe would
    // never end. A read interrupted by a signal is tried again.
    for (ssize_t got; spawned == 0 && (got = read(pipe[0], chunk.data(), chunk.size())) != 0;)
    {
        if (got > 0)
            output.append(chunk.data(), static_cast<std::size_t>(got));
        else if (errno != EINTR)
            break;
    }
    close(pipe[0]);
    if (spawned != 0)
    {
        ADD_FAILURE() << "the test's own process did not start";
        return false;
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A filter that matches nothing can also exit with 0, so the line counting one passed test is
    // required too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                output.find("[  PASSED  ] 1 test.") != std::string::npos)
        << "in a process of its own, the test failed:\n"
        << output;
    return false;
}
