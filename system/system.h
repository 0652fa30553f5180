#pragma once
// Start at log-on and the clean-ups.
namespace sys {
} // namespace sys
