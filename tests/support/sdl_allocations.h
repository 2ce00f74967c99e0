#pragma once
// SDL's allocations passed through functions that keep the largest one asked for, to show that
// no clip makes SDL allocate much. Install before SDL allocates anything.
#include <SDL.h>

#include <atomic>
#include <cstdlib>

namespace vesk::testing {

inline std::atomic<size_t> largestSdlAllocation{0};

inline void NoteSdlAllocation(size_t size) {
    size_t seen = largestSdlAllocation.load();
    while (size > seen && !largestSdlAllocation.compare_exchange_weak(seen, size)) {
    }
}

inline bool CountSdlAllocations() {
    return SDL_SetMemoryFunctions(
               [](size_t size) {
                   NoteSdlAllocation(size);
                   return std::malloc(size);
               },
               [](size_t count, size_t size) {
                   NoteSdlAllocation(count * size);
                   return std::calloc(count, size);
               },
               [](void* block, size_t size) {
                   NoteSdlAllocation(size);
                   return std::realloc(block, size);
               },
               std::free) == 0;
}

}  // namespace vesk::testing
