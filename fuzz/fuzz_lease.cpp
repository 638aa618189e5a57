// The lease file of a recording in progress: whatever it holds (written by another computer, cut
// short, damaged), reading it and deciding whether its writer still runs never fails, and a lease
// that names no program of this computer is never taken for a dead one.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "sound/Recovery.h"

namespace {
QTemporaryDir* folder = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static QTemporaryDir dir;
    folder = &dir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace parlara;
    const QByteArray contents(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const LeaseHolder holder = ReadLease(contents);
    if (holder.machine != ThisProgram().machine) FUZZ_CHECK(!KnownDeadHere(holder));
    if (contents.size() > 4096) return 0;  // no lease: too large to read
    // The same through the file beside a stream, as a start reads it.
    const QString stream = folder->filePath("capture-AbC123.wav");
    QFile lease(LeaseFileOf(stream));
    if (!lease.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    lease.write(contents);
    lease.close();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const bool live = StreamMayBeLive(stream, now);
    // Renewed just now: only a dead program of this computer makes it stale.
    FUZZ_CHECK(live == !KnownDeadHere(holder));
    FUZZ_CHECK(!StreamMayBeLive(stream, now.addSecs(kLeaseStaleSeconds + 5)));
    return 0;
}
