#pragma once

#include <atomic>
#include <thread>

// The pointer moved round a circle on the screen while it lives, as a hand moves a mouse: a step
// every 8 ms, as a mouse reports 125 times a second, through a display connection of its own.
class MovingPointer
{
public:
    MovingPointer();
    ~MovingPointer();
    MovingPointer(const MovingPointer&) = delete;
    MovingPointer& operator=(const MovingPointer&) = delete;

private:
    void move() const;

    std::atomic<bool> moving{true};
    std::thread mover;
};
