#pragma once

#include <atomic>

// Mix-in of a screen that loads its resources on a thread of its own.
class ALoader
{
public:
    // A screen left before the loading screen dropped its finished loader takes its entry along.
    virtual ~ALoader();

    // Registers this loader with the loading screen; done before its task starts.
    void addLoader();
    // The task's very last step: everything it wrote is visible once this reads false.
    void finishLoading() { loading.store(false, std::memory_order_release); }
    bool isLoading() const { return loading.load(std::memory_order_acquire); }

    std::atomic<bool> loading{false};
};
