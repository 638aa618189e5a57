#pragma once

#include <QString>
#include <functional>

namespace parlara::test {

// Runs `body` where file permissions apply: as root (who ignores them) in a forked child that has
// dropped to the "nobody" user, otherwise in this process. Returns body's result, or -1 when the
// child could not run. Folders the body must write to need to be writable by that user.
int runUnprivileged(const std::function<int()>& body);

// Makes a folder read-only for whoever runs the body above.
void makeReadOnly(const QString& folder);
// Gives everyone access to a folder (so the unprivileged child can use it).
void openToAll(const QString& folder);

}  // namespace parlara::test
