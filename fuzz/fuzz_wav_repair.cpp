// The sound header repair after a crash: whatever the stream file holds, a repair either refuses
// it or leaves a header whose sizes agree with the file, and a second repair changes nothing.
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "FuzzInput.h"
#include "sound/Recovery.h"

namespace {

quint32 le32(const QByteArray& b, qsizetype at) {
    quint32 v = 0;
    std::memcpy(&v, b.constData() + at, 4);
    return v;
}

QByteArray contentsOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) std::abort();
    return f.readAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryFile input(data, size);
    QString why;
    if (!parlara::RepairWavHeader(input.path(), &why)) {
        FUZZ_CHECK(!why.isEmpty());
        return 0;
    }
    const QByteArray repaired = contentsOf(input.path());
    FUZZ_CHECK(repaired.size() <= qsizetype(size));
    FUZZ_CHECK(le32(repaired, 4) == quint32(repaired.size() - 8));
    const qsizetype data_ = repaired.indexOf("data", 12);
    FUZZ_CHECK(data_ >= 12);
    FUZZ_CHECK(parlara::RepairWavHeader(input.path()));
    FUZZ_CHECK(contentsOf(input.path()) == repaired);
    return 0;
}
