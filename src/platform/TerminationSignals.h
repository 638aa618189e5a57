#pragma once

#include <functional>

namespace parlara::platform {

// Runs `handler` on the user-interface thread when the program is asked to end by SIGTERM or
// SIGHUP (a logout, a shutdown, `kill`), so that it can close its windows as a normal end does.
// Installed once; later signals while the handler runs are ignored.
void OnTerminationSignals(std::function<void()> handler);

}  // namespace parlara::platform
