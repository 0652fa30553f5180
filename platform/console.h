#pragma once
// The terminal the batch interpreter runs in.

namespace platform {

// Waits for one key, not a whole line: the terminal leaves line mode for the one read.
void waitForKey();

} // namespace platform
