#include "ThreadAlternateStack.h"

#include <cerrno>
#include <csignal>
#include <new>

#include <dlfcn.h>
#include <pthread.h>
#include <sys/mman.h>

ThreadAlternateStack::ThreadAlternateStack()
{
    if (currentThreadHasOne())
        return;
    void *stack = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (stack == MAP_FAILED)
        return;
    stack_t alternate = {};
    alternate.ss_sp = stack;
    alternate.ss_size = size;
    if (sigaltstack(&alternate, nullptr) != 0) {
        munmap(stack, size);
        return;
    }
    m_stack = stack;
}

ThreadAlternateStack::~ThreadAlternateStack()
{
    if (!m_stack)
        return;
    stack_t off = {};
    off.ss_flags = SS_DISABLE;
    sigaltstack(&off, nullptr);
    munmap(m_stack, size);
}

void ThreadAlternateStack::prepareCurrentThread()
{
    // Made on the thread's first call, released when the thread ends.
    thread_local ThreadAlternateStack stack;
    (void)stack;
}

bool ThreadAlternateStack::currentThreadHasOne()
{
    stack_t current = {};
    return sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE);
}

namespace {
struct ThreadStart
{
    void *(*routine)(void *);
    void *argument;
};

void *startWithAlternateStack(void *start)
{
    const ThreadStart what = *static_cast<ThreadStart *>(start);
    delete static_cast<ThreadStart *>(start);
    ThreadAlternateStack::prepareCurrentThread();
    return what.routine(what.argument);
}
} // namespace

// Thread creation of the whole process passes through here (a definition in
// the program takes precedence over the C library's), so that no thread
// starts without its alternate stack. The C library's own function does the
// work.
extern "C" int pthread_create(pthread_t *__restrict thread, const pthread_attr_t *__restrict attributes,
    void *(*routine)(void *), void *__restrict argument) noexcept
{
    using Create = int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *);
    static const Create create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    if (!create)
        return EAGAIN;
    auto *start = new (std::nothrow) ThreadStart { routine, argument };
    if (!start)
        return create(thread, attributes, routine, argument);
    const int result = create(thread, attributes, startWithAlternateStack, start);
    if (result != 0)
        delete start;
    return result;
}
