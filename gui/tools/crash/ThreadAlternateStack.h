#pragma once

#include <cstddef>

// The alternate signal stack of one thread. A crash handler runs on it, so
// that a thread whose own stack has overflowed still writes its dump: the
// signal handlers are process-wide, but each thread needs a stack of its own
// for them.
//
// Every thread the program starts gets one as it begins (Qt's threads, the
// global thread pool's and std::thread alike: thread creation passes through
// here), and loses it when it ends. A thread that already has one keeps it.
class ThreadAlternateStack
{
public:
    static constexpr std::size_t size = 128 * 1024;

    // Gives the calling thread its alternate stack, once per thread.
    static void prepareCurrentThread();

    // Whether the calling thread has an alternate signal stack.
    static bool currentThreadHasOne();

    ThreadAlternateStack(const ThreadAlternateStack &) = delete;
    ThreadAlternateStack &operator=(const ThreadAlternateStack &) = delete;

private:
    ThreadAlternateStack();
    ~ThreadAlternateStack();

    void *m_stack = nullptr;
};
