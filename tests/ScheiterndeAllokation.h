#pragma once

// Replaces the global operator new of a test executable so that the n-th allocation after a
// given moment fails with std::bad_alloc. Include it in exactly one file of an executable;
// an executable that includes it tests nothing else, as every allocation goes through it.

#include <atomic>
#include <cstdlib>
#include <new>

// Allocations still allowed before one fails; below 0, none fails.
inline std::atomic<long> erlaubteAllokationen{-1};

void *operator new(std::size_t groesse)
{
    if (erlaubteAllokationen.load() >= 0 && erlaubteAllokationen.fetch_sub(1) == 0)
        throw std::bad_alloc();
    if (void *p = std::malloc(groesse > 0 ? groesse : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}
