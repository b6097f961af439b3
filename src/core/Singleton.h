#pragma once

// Base of every manager: one instance, made on the heap on first use and never destroyed.
// The function-local static makes the first call safe from any thread.
template <class T> class Singleton
{
public:
    static T* getInstance()
    {
        static T* const instance = new T();
        return instance;
    }

    virtual ~Singleton() = default;

protected:
    Singleton() = default;
};
