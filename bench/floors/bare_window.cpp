// The floor of the start-up benchmark: a bare Qt window of the introduction's size, nothing
// else. It closes its window and ends when asked to end (SIGTERM), as Parlara does, so that its
// end costs what a window's own closing costs.
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

namespace {
int wakeFds[2] = {-1, -1};
void onTerm(int) {
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(wakeFds[1], &c, 1);
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    window.resize(520, 520);
    window.show();

    ::socketpair(AF_UNIX, SOCK_STREAM, 0, wakeFds);
    QSocketNotifier notifier(wakeFds[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
        char c;
        [[maybe_unused]] const auto n = ::read(wakeFds[0], &c, 1);
        window.close();
    });
    struct sigaction action {};
    action.sa_handler = onTerm;
    sigaction(SIGTERM, &action, nullptr);
    return application.exec();
}
