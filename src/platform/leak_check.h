#pragma once
// The program ends through _exit, which skips the leak check a normal exit runs in a build with
// AddressSanitizer. There this runs the check at the end (a leak found ends the program with the
// sanitizer's report and status); in any other build it does nothing.
namespace vesk {

void CheckForLeaksAtTheEnd();

}  // namespace vesk
