#pragma once

#include <string>

// What a test run again in a process of its own did.
struct FreshRun
{
    // The process's exit status, or -1 when it did not end normally.
    int status = -1;
    // What it printed, on both consoles.
    std::string output;
};

// Runs the test that calls it again, alone, in a fresh process of the same binary, with one more
// variable in its environment: whatever the first process built, the second starts with none of
// it, as a game started anew does. The caller tells the two apart by the variable.
FreshRun runThisTestAgain(const std::string& variable, const std::string& value);

// Whether the running test goes on in this process. A test that needs what only a fresh process
// has (a sound device not opened yet, a narrator never turned on) begins with
//     if (!inProcessOfItsOwn()) return;
// In a process where other tests ran first, this runs the test again alone in a new process of
// the same binary, takes its result as the test's own, and answers false; in a process where it is
// the first test, true.
bool inProcessOfItsOwn();
