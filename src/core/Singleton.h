#pragma once

#include <atomic>
#include <mutex>

// Base of every manager: one instance, made on the heap on first use, from any thread, and never
// destroyed.
template <class T> class Singleton
{
public:
    static T* getInstance()
    {
        T* held = instance().load(std::memory_order_acquire);
        if (held)
            return held;
        const std::lock_guard<std::mutex> lock(making());
        held = instance().load(std::memory_order_relaxed);
        if (!held)
        {
            held = new T();
            instance().store(held, std::memory_order_release);
        }
        return held;
    }

    // Ends the instance, and the next use makes a new one, as a fresh process would: a test starts
    // each case where no earlier case left anything. Nothing may use the old one any more, and no
    // other thread may use the manager meanwhile.
    static void renew() { delete instance().exchange(nullptr, std::memory_order_acq_rel); }

    virtual ~Singleton() = default;

protected:
    Singleton() = default;

private:
    static std::atomic<T*>& instance()
    {
        static std::atomic<T*> held = nullptr;
        return held;
    }
    static std::mutex& making()
    {
        static std::mutex mutex;
        return mutex;
    }
};
