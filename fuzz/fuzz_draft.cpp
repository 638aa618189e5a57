// The typing draft reader: whatever lies in the drafts' folder under a draft's name (a file of
// any bytes, a link, a FIFO, a folder, a file beyond the bound, the folder itself a link) is
// read only as a regular file of the program's own folder within the bound, comes back as text
// (or as nothing), and is never written through.
//
// The first byte chooses what lies there: the text alone reaches only Qt's UTF-8 decoder, which
// is not instrumented, so a target that always wrote a plain file stayed at one coverage for
// good. (Its memory grew meanwhile only by AddressSanitizer's quarantine of freed blocks, which
// stops at its 256 MB: no leak.)
#include <sys/stat.h>
#include <unistd.h>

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

enum Place { Plain, LinkToFile, Fifo, Folder, TooLarge, FolderIsLink, kPlaces };

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    // The user's data folder of this run: the drafts go below it.
    static QTemporaryDir home;
    dataHome = &home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace parlara;
    if (size == 0) return 0;
    const Place place = Place(data[0] % kPlaces);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString recording = "/school/parlara saved speech/Ann.story";
    const QString path = drafts::PathFor(recording);
    FUZZ_CHECK(path.startsWith(dataHome->path() + "/"));
    const QString folder = drafts::Folder();
    const QString outside = dataHome->filePath("outside");
    QDir(folder).removeRecursively();
    QFile::remove(folder);
    QDir(outside).removeRecursively();
    QDir().mkpath(outside);
    const QString outsideFile = outside + "/" + QFileInfo(path).fileName();
    write(outsideFile, bytes);
    if (place == FolderIsLink) {
        QDir().mkpath(QFileInfo(folder).path());
        if (!QFile::link(outside, folder)) std::abort();
    } else {
        QDir().mkpath(folder);
    }
    switch (place) {
        case Plain:
            write(path, bytes);
            break;
        case LinkToFile:
            if (!QFile::link(outsideFile, path)) std::abort();
            break;
        case Fifo:
            if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0) std::abort();
            break;
        case Folder:
            QDir().mkpath(path);
            break;
        case TooLarge:
            write(path, bytes);
            if (!QFile::resize(path, drafts::kLargestDraftBytes + 1)) std::abort();  // sparse
            break;
        case FolderIsLink:
        case kPlaces:
            break;
    }

    const std::optional<QString> text = drafts::Load(recording);
    if (place != Plain) {
        FUZZ_CHECK(!text);
        // Kept: never through a link, never into the file outside.
        drafts::Keep(recording, "typed");
        QFile kept(outsideFile);
        FUZZ_CHECK(kept.open(QIODevice::ReadOnly) && kept.readAll() == bytes);
        return 0;
    }
    FUZZ_CHECK(text.has_value() == !bytes.isEmpty());
    if (text) FUZZ_CHECK(!text->isEmpty() && text->size() <= bytes.size());
    // Kept again and read back: the same text.
    if (text) {
        FUZZ_CHECK(drafts::Keep(recording, *text));
        const std::optional<QString> again = drafts::Load(recording);
        FUZZ_CHECK(again && *again == *text);
    }
    drafts::Clear(recording);
    FUZZ_CHECK(!QFile::exists(path));
    return 0;
}
