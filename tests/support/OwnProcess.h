#pragma once

// Whether the running test goes on in this process. A test that needs what only a fresh process
// has (a sound device not opened yet, a narrator never turned on) begins with
//     if (!inProcessOfItsOwn()) return;
// In a process where other tests ran first, this runs the test again alone in a new process of
// the same binary, takes its result as the test's own, and answers false; in a process where it is
// the first test, true.
bool inProcessOfItsOwn();
