/*
 * Runs the current gtest test again in a new process and returns its exit status and printed
 * output. The child is this same executable, filtered to that one test, with an environment
 * variable set so the test body can tell it is the second run. The call blocks until the child
 * ends, then reads back the file that took its output.
 */
#include "FreshProcess.h"

#include "Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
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
    // Parameterised names hold slashes, which would read as folders: "A/B.C/d" becomes "A_B.C_d".
    std::replace(fileName.begin(), fileName.end(), '/', '_');
    const std::string outputFile = testOutputFolder() + "/fresh-" + fileName + ".txt";

    std::vector<std::string> arguments = {"/proc/self/exe", "--gtest_filter=" + name};
    std::vector<std::string> variables;
    // The "=" keeps variables whose names merely start the same.
    const std::string prefix = variable + "=";
    for (char** entry = environ; *entry; ++entry)
        if (std::strncmp(*entry, prefix.c_str(), prefix.size()) != 0)
            variables.emplace_back(*entry);
    variables.push_back(prefix + value);
    const auto pointers = [](std::vector<std::string>& texts)
    {
        std::vector<char*> list;
        for (std::string& text : texts)
            list.push_back(text.data());
        // Both arrays must end in null; their pointers borrow from the strings, which must stay
        // unchanged until the spawn.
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
    // Comes after stdout is opened, so stderr joins it in the file.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    FreshRun run;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data()) == 0)
    {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
        {
        }
        // A child killed by a signal has no exit code and gives -1.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&files);
    std::ifstream in(outputFile, std::ios::binary);
    run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}
