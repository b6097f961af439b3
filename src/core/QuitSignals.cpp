#include "core/QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace
{
// Written by the handler alone, read by the frame loop.
volatile std::sig_atomic_t quitAsked = 0;

void askToQuit(int)
{
    quitAsked = 1;
}
} // namespace

void QuitSignals::install()
{
    struct sigaction action
    {
    };
    action.sa_handler = askToQuit;
    sigemptyset(&action.sa_mask);
    // The handler goes with the first signal: the second one has its usual effect.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT})
        sigaction(signal, &action, nullptr);
}

bool QuitSignals::received()
{
    return quitAsked != 0;
}
