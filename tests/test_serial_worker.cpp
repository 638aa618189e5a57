// The worker that the windows hand their writes on a network share to: waiting for it keeps the
// caller's thread answering, and a job stuck on a share that does not answer is given up on.
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <thread>

#include "core/SerialWorker.h"

using namespace parlara;

class TestSerialWorker : public QObject {
    Q_OBJECT

    // The longest time between two ticks of a 20 ms timer of this thread while `wait` runs.
    static qint64 longestPause(const std::function<void()>& wait) {
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0, longest = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longest = std::max(longest, clock.elapsed() - last);
            last = clock.elapsed();
        });
        tick.start(20);
        wait();
        return std::max(longest, clock.elapsed() - last);
    }

  private slots:
    // Jobs that end: every one has run when the wait returns true, the thread answering.
    void drainsWithTheThreadAnswering() {
        SerialWorker worker;
        std::atomic<int> ran{0};
        for (int i = 0; i < 5; ++i) {
            worker.post([&ran] {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                ++ran;
            });
        }
        bool drained = false;
        const qint64 pause = longestPause([&] { drained = worker.drainLive(3000); });
        QVERIFY(drained);
        QCOMPARE(ran.load(), 5);
        QVERIFY2(pause < 200, qPrintable(QString::number(pause)));
    }

    // A job that never ends (a share that does not answer): false once it has run for longer
    // than the patience, or at once when the caller gives up; the thread answers meanwhile.
    void givesUpOnAStuckJob_data() {
        QTest::addColumn<bool>("callerGivesUp");
        QTest::newRow("after its patience") << false;
        QTest::newRow("when the caller gives up") << true;
    }
    void givesUpOnAStuckJob() {
        QFETCH(bool, callerGivesUp);
        auto release = std::make_shared<std::atomic<bool>>(false);
        {
            SerialWorker worker;
            worker.post([release] {
                while (!*release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            });
            QElapsedTimer clock;
            clock.start();
            bool drained = true;
            const qint64 pause = longestPause([&] {
                drained =
                    worker.drainLive(1000, [&] { return callerGivesUp && clock.elapsed() > 300; });
            });
            QVERIFY(!drained);
            const qint64 waited = clock.elapsed();
            QVERIFY2(callerGivesUp ? waited < 900 : waited >= 1000 && waited < 2000,
                     qPrintable(QString::number(waited)));
            QVERIFY2(pause < 200, qPrintable(QString::number(pause)));
        }  // the stuck worker is let go, not waited for
        *release = true;
    }
};

QTEST_MAIN(TestSerialWorker)
#include "test_serial_worker.moc"
