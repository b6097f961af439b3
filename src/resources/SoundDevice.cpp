#include "resources/SoundDevice.h"

#include <SFML/System/Err.hpp>

#include <AL/alc.h>

#include <cerrno>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Asked in a child process: OpenAL reads which outputs it may use only once, when a process
// first calls it, so this process must not have called it yet when the answer comes.
bool soundDeviceOpens()
{
    const pid_t child = fork();
    if (child < 0)
        return true;
    if (child == 0)
        _exit(alcOpenDevice(nullptr) ? 0 : 1);
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
    {
        if (errno != EINTR)
            return true;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
} // namespace

void chooseSoundOutput()
{
    if (soundDeviceOpens())
        return;
    setenv("ALSOFT_DRIVERS", "null", 1);
    sf::err() << "No sound device opens: the game plays without sound" << std::endl;
}
