/*
 * Reduces the compilers' two ways of announcing AddressSanitizer to one macro, which decides
 * whether the function calls LeakSanitizer or is empty.
 */
#include "platform/leak_check.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VESK_LEAK_CHECK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VESK_LEAK_CHECK 1
#endif

#ifdef VESK_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace vesk {

void CheckForLeaksAtTheEnd() {
#ifdef VESK_LEAK_CHECK
    __lsan_do_leak_check();
#endif
}

}  // namespace vesk
