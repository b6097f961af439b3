/*
 * Runs the current test again in a child process and brings its result back. The child gets a
 * filter naming that one test, a copied environment with one variable added, and a file for its
 * output, which is read once the child has ended. The added variable also stops the child from
 * starting a child of its own.
 */
#include "FreshProcess.h"

#include "Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

FreshRun runThisTestAgain(const std::string& variable, const std::string& value)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    std::string fileName = name;
    // A parameterised test has slashes in its name, which would read as folders in a path.
    std::replace(fileName.begin(), fileName.end(), '/', '_');
    const std::string outputFile = testOutputFolder() + "/fresh-" + fileName + ".txt";

    std::vector<std::string> arguments = {"/proc/self/exe", "--gtest_filter=" + name};
    // The environment, without the shards this process may be one of, which would give the new
    // process a share of its one test, maybe none.
    std::vector<std::string> variables;
    // The equals sign keeps variables whose names merely begin the same way. An old value is
    // dropped, so the new one is the only one.
    const std::string prefix = variable + "=";
    const auto kept = [&](const char* entry)
    {
        for (const char* dropped :
             {prefix.c_str(), "GTEST_TOTAL_SHARDS=", "GTEST_SHARD_INDEX=", "GTEST_SHARD_STATUS_FILE="})
            if (std::strncmp(entry, dropped, std::strlen(dropped)) == 0)
                return false;
        return true;
    };
    for (char** entry = environ; *entry; ++entry)
        if (kept(*entry))
            variables.emplace_back(*entry);
    variables.push_back(prefix + value);
    // The pointers lead into the strings themselves, so both vectors must stay unchanged until the
    // spawn. The null ends the list, as argv and envp require.
    const auto pointers = [](std::vector<std::string>& texts)
    {
        std::vector<char*> list;
        for (std::string& text : texts)
            list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(variables);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Must come after the output file is opened, since it copies that descriptor.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    FreshRun run;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data()) == 0)
    {
        int status = 0;
        // A signal can interrupt the wait, which then starts again.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
        {
        }
        // A child killed by a signal has no exit status.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&files);
    std::ifstream in(outputFile, std::ios::binary);
    run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

bool inProcessOfItsOwn()
{
    const char* const alone = "VESSANE_TEST_ALONE";
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    const bool first =
        tests.successful_test_count() + tests.failed_test_count() + tests.skipped_test_count() == 0;
    if (std::getenv(alone) || first)
        return true;
    const FreshRun run = runThisTestAgain(alone, "1");
    // The exit status alone is not enough: a skipped test also ends with 0, but is not counted as
    // passed.
    EXPECT_TRUE(run.status == 0 && run.output.find("[  PASSED  ] 1 test.") != std::string::npos)
        << "in a process of its own, the test failed:\n"
        << run.output;
    return false;
}
