// A library preloaded into a program under measure (LD_PRELOAD), the game's binary or a bare one
// alike: each time the program shows a frame (glXSwapBuffers) it appends one line to the file
// named by VESSANE_SWAP_LOG, "<steady ns> <process CPU ns> <texels uploaded since the last
// frame>". Nothing in the measured program knows of it. The steady clock is CLOCK_MONOTONIC, the
// clock of the benchmark that reads the file; the CPU time is that of all the process's threads.
// The texels count what glTexImage2D and glTexSubImage2D sent, so that a frame that brought a new
// film picture to the screen can be told from one that showed the same picture again.
#include <GL/glx.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace
{
std::atomic<long long> uploaded{0};

long long nanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Opened at the first frame; -1 when no log was asked for.
int logFile()
{
    static const int file = []
    {
        const char* path = std::getenv("VESSANE_SWAP_LOG");
        return path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    return file;
}

template <class Function> Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
} // namespace

extern "C"
{
    void glXSwapBuffers(Display* display, GLXDrawable drawable)
    {
        using Swap = void (*)(Display*, GLXDrawable);
        static const Swap swap = next<Swap>("glXSwapBuffers");
        swap(display, drawable);
        // Taken once the frame is handed over: one write a frame, a few microseconds, and a line that
        // a program killed at any moment has already written whole.
        char line[96];
        const int length = std::snprintf(line, sizeof line, "%lld %lld %lld\n", nanoseconds(CLOCK_MONOTONIC),
                                         nanoseconds(CLOCK_PROCESS_CPUTIME_ID), uploaded.exchange(0));
        if (logFile() >= 0 && length > 0)
            (void)!write(logFile(), line, static_cast<size_t>(length));
    }

    void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                      GLint border, GLenum format, GLenum type, const void* pixels)
    {
        using Upload = void (*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
        static const Upload upload = next<Upload>("glTexImage2D");
        if (pixels)
            uploaded += static_cast<long long>(width) * height;
        upload(target, level, internalFormat, width, height, border, format, type, pixels);
    }

    void glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height,
                         GLenum format, GLenum type, const void* pixels)
    {
        using Upload = void (*)(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*);
        static const Upload upload = next<Upload>("glTexSubImage2D");
        uploaded += static_cast<long long>(width) * height;
        upload(target, level, x, y, width, height, format, type, pixels);
    }
}
