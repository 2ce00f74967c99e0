// Loses memory and ends as the game ends: the leak check, then _exit. In a sanitizer build the
// check must report the lost blocks (the test expects the report).
#include <unistd.h>

#include <cstdlib>

#include "platform/leak_check.h"

namespace {

// Allocated in a frame of its own, so no pointer to the block is left where the check looks.
[[gnu::noinline]] void LoseABlock() {
    void* volatile block = std::malloc(64);
    (void)block;
}

}  // namespace

int main() {
    for (int i = 0; i < 8; ++i) LoseABlock();
    vesk::CheckForLeaksAtTheEnd();
    _exit(0);
}
