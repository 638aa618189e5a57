#include "sound/Recovery.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/RecordingFolder.h"

namespace parlara {

namespace {

constexpr qint64 kRiffHeader = 12;

quint32 le32(const QByteArray& b, qint64 at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 le16(const QByteArray& b, qint64 at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}

bool put32(QFile& f, qint64 at, quint32 value) {
    uchar bytes[4];
    qToLittleEndian(value, bytes);
    return f.seek(at) && f.write(reinterpret_cast<const char*>(bytes), 4) == 4;
}

}  // namespace

int LockStreamFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return -1;
    // An open-file-description lock: it stays while this handle is open, whatever other handles
    // to the file the sound writer opens and closes, and is seen by other computers over NFS.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void ReleaseStreamLock(int handle) {
    if (handle >= 0) ::close(handle);
}

bool RepairWavHeader(const QString& path, QString* why) {
    auto refuse = [why](const QString& reason) {
        if (why) *why = reason;
        return false;
    };
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)) return refuse(f.errorString());
    const qint64 size = f.size();
    const QByteArray head = f.read(std::min<qint64>(size, 4096));
    if (head.size() < kRiffHeader + 8 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") {
        return refuse("not a WAV file");
    }
    qint64 at = kRiffHeader, factAt = -1, dataAt = -1;
    int blockAlign = 0, samplesPerBlock = 0;
    while (at + 8 <= head.size()) {
        const QByteArray id = head.mid(at, 4);
        const quint32 length = le32(head, at + 4);
        if (id == "data") {
            dataAt = at;
            break;  // its size is what is being repaired
        }
        if (id == "fmt " && at + 8 + 16 <= head.size()) {
            blockAlign = le16(head, at + 8 + 12);
            if (le16(head, at + 8) == 0x0011 && length >= 20 && at + 8 + 20 <= head.size()) {
                samplesPerBlock = le16(head, at + 8 + 18);  // IMA ADPCM
            }
        } else if (id == "fact" && length >= 4) {
            factAt = at;
        }
        at += 8 + length + (length & 1);
    }
    if (dataAt < 0 || blockAlign <= 0) return refuse("no sound data in the file");
    const qint64 dataStart = dataAt + 8;
    const qint64 dataBytes = std::max<qint64>(0, size - dataStart) / blockAlign * blockAlign;
    if (dataBytes > 0xFFFFFFFFLL - dataStart) return refuse("the file is too large");
    if (dataStart + dataBytes < size && !f.resize(dataStart + dataBytes)) {
        return refuse(f.errorString());
    }
    bool ok = put32(f, 4, static_cast<quint32>(dataStart + dataBytes - 8)) &&
              put32(f, dataAt + 4, static_cast<quint32>(dataBytes));
    if (factAt >= 0) {
        const qint64 frames =
            samplesPerBlock > 0 ? dataBytes / blockAlign * samplesPerBlock : dataBytes / blockAlign;
        ok = put32(f, factAt + 8, static_cast<quint32>(frames)) && ok;
    }
    ok = f.flush() && ok;
    if (!ok) return refuse(f.errorString());
    return true;
}

QStringList RecoverUnfinishedRecordings(const QString& savedSpeechFolder) {
    QStringList kept;
    for (const QString& folder : ListRecordings(savedSpeechFolder)) {
        const QStringList streams =
            QDir(folder).entryList({kStreamFilePattern}, QDir::Files, QDir::Name);
        bool found = false;
        for (const QString& name : streams) {
            const QString stream = JoinPath(folder, name);
            // A live program holds its stream: a recording in progress is left alone.
            const int lock = LockStreamFile(stream);
            if (lock < 0) continue;
            if (RepairWavHeader(stream)) {
                // Named after the folder; a name already taken gets a number.
                const QString base = JoinPath(folder, RecordingName(folder));
                for (int n = 1; n < 100; ++n) {
                    const QString sound =
                        n == 1 ? base + ".wav" : QString("%1 (%2).wav").arg(base).arg(n);
                    if (RenameNoReplace(stream, sound)) break;
                }
                found = true;
            }
            ReleaseStreamLock(lock);
        }
        if (!found) continue;
        if (!QFileInfo::exists(JoinPath(folder, kTimingFileName))) {
            WriteTimingFile(folder, NewTimingList());
        }
        kept << RecordingName(folder);
    }
    return kept;
}

QString RecoveryMessage(const QStringList& names) {
    QStringList lines;
    for (const QString& name : names) {
        lines << "Parlara found a recording that was not finished and kept it as \"" + name + "\".";
    }
    return lines.join('\n');
}

void KeepUnfinishedRecordings() {
    const QStringList kept = RecoverUnfinishedRecordings(opts().SavedSpeechFolder);
    if (kept.isEmpty()) return;
    dialogs().messageBox(nullptr, kRecoveryTitle, RecoveryMessage(kept), MsgIcon::Information,
                         MsgButtons::Ok);
}

}  // namespace parlara
