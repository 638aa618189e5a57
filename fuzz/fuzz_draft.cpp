// The typing draft reader: whatever lies in the drafts' folder under a draft's name is read only
// as a regular file within the bound, and comes back as text (or as nothing).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "playback/TypingDrafts.h"

namespace {
QTemporaryDir* dataHome = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    // The user's data folder of this run: the drafts go below it.
    static QTemporaryDir home;
    dataHome = &home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString recording = "/school/parlara saved speech/Ann.story";
    const QString path = parlara::drafts::PathFor(recording);
    FUZZ_CHECK(path.startsWith(dataHome->path() + "/"));
    QDir().mkpath(parlara::drafts::Folder());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    const std::optional<QString> text = parlara::drafts::Load(recording);
    FUZZ_CHECK(text.has_value() == (size > 0));
    if (text) FUZZ_CHECK(!text->isEmpty() && text->size() <= qsizetype(size));
    // Kept again and read back: the same text.
    if (text) {
        FUZZ_CHECK(parlara::drafts::Keep(recording, *text));
        const std::optional<QString> again = parlara::drafts::Load(recording);
        FUZZ_CHECK(again && *again == *text);
    }
    parlara::drafts::Clear(recording);
    FUZZ_CHECK(!QFile::exists(path));
    return 0;
}
