#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

namespace parlara::test {

// An Xorg server with the dummy video driver, whose output offers the listed modes (e.g.
// {"1024x768", "800x600"}; the first is the starting mode) and the standard modes the driver
// adds; {"1024x768"} alone offers no 800x600. Xvfb has no mode list; this one
// does, and RandR switches it. Started on a free display by the constructor, stopped by the
// destructor; it needs no Qt event loop, so it can start before the application object.
class XorgDummy {
  public:
    // With `endsWithLastClient` the server ends by itself once its last client has gone, for
    // the server the test program's own Qt connection lives on until the process exits.
    explicit XorgDummy(const QStringList& modes, bool endsWithLastClient = false);
    ~XorgDummy();
    XorgDummy(const XorgDummy&) = delete;
    XorgDummy& operator=(const XorgDummy&) = delete;

    bool running() const { return pid_ > 0 && !display_.isEmpty(); }
    // ":N"
    QByteArray display() const { return display_; }
    // Why it did not start (with the end of its log).
    QString problem() const { return problem_; }

  private:
    QTemporaryDir dir_;
    pid_t pid_ = -1;
    bool endsWithLastClient_ = false;
    QByteArray display_;
    QString problem_;
};

}  // namespace parlara::test
