#pragma once

namespace lumaris::bench {

/// Prints what the engine's costliest nodes take on their own.
void timeKernels();

} // namespace lumaris::bench
