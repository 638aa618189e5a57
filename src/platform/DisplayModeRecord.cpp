/*
 * Turns a display mode record into lines of text and back, keeps it in a file named for the
 * computer and the X server, and tells whether the recorded process still runs.
 * DisplayModeRecordText() and ParseDisplayModeRecord() must agree on the keys and on the number of
 * words after each, as the parser gives back a record only when all its fields pass their checks.
 * When no runtime folder is known the path is empty, and both file functions take an empty path as
 * a failure.
 */
#include "platform/DisplayModeRecord.h"

#include <signal.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>

#include "platform/ComputerName.h"

namespace parlara::platform {

namespace {

// The parser compares the first line with this exactly, so a changed header makes records already
// on disk unreadable.
const QByteArray kHeader = "parlara display mode 1";
constexpr qint64 kMaxRecordBytes = 4096;

bool toNumber(const QByteArray& text, quint64* out) {
    bool ok = false;
    *out = text.toULongLong(&ok);
    return ok;
}

bool toInt(const QByteArray& text, int* out, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high) return false;
    *out = value;
    return true;
}

}  // namespace

QByteArray DisplayModeRecordText(const DisplayModeRecord& r) {
    QByteArrayList outputs;
    for (quint64 id : r.outputs) outputs << QByteArray::number(id);
    QByteArray text = kHeader + "\n";
    text += "pid " + QByteArray::number(r.pid) + "\n";
    text += "crtc " + QByteArray::number(r.crtc) + "\n";
    text += "mode " + QByteArray::number(r.mode) + "\n";
    text += "switched " + QByteArray::number(r.switchedTo) + "\n";
    text += "rotation " + QByteArray::number(r.rotation) + "\n";
    text += "position " + QByteArray::number(r.x) + " " + QByteArray::number(r.y) + "\n";
    // Without outputs this line holds one empty word after the key, which the parser refuses: only
    // a record with at least one output can be read back.
    text += "outputs " + outputs.join(' ') + "\n";
    text += "screen " + QByteArray::number(r.screenWidth) + " " +
            QByteArray::number(r.screenHeight) + "\n";
    return text;
}

std::optional<DisplayModeRecord> ParseDisplayModeRecord(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || lines.takeFirst() != kHeader) return std::nullopt;
    QHash<QByteArray, QList<QByteArray>> fields;
    for (const QByteArray& line : lines) {
        // The text ends in a newline, so the split leaves an empty last piece.
        if (line.isEmpty()) continue;
        QList<QByteArray> words = line.split(' ');
        const QByteArray key = words.takeFirst();
        // A repeated key spoils the record; an unknown one is stored and never looked at.
        if (fields.contains(key)) return std::nullopt;
        fields.insert(key, words);
    }
    // A missing key or a wrong number of words gives an empty array, which toNumber() then fails
    // to parse.
    const auto one = [&](const char* key) {
        const QList<QByteArray> words = fields.value(key);
        return words.size() == 1 ? words[0] : QByteArray();
    };
    DisplayModeRecord r;
    quint64 pid = 0;
    // The upper bound keeps the number within a signed 32-bit pid_t, so the cast before kill()
    // does not change it.
    if (!toNumber(one("pid"), &pid) || pid == 0 || pid > 0x7fffffff) return std::nullopt;
    r.pid = qint64(pid);
    if (!toNumber(one("crtc"), &r.crtc) || !toNumber(one("mode"), &r.mode) ||
        !toNumber(one("switched"), &r.switchedTo) || r.crtc == 0 || r.mode == 0 ||
        r.switchedTo == 0) {
        return std::nullopt;
    }
    if (!toInt(one("rotation"), &r.rotation, 1, 63)) return std::nullopt;
    const QList<QByteArray> position = fields.value("position");
    const QList<QByteArray> screen = fields.value("screen");
    if (position.size() != 2 || !toInt(position[0], &r.x, 0, 32767) ||
        !toInt(position[1], &r.y, 0, 32767)) {
        return std::nullopt;
    }
    if (screen.size() != 2 || !toInt(screen[0], &r.screenWidth, 1, 32767) ||
        !toInt(screen[1], &r.screenHeight, 1, 32767)) {
        return std::nullopt;
    }
    const QList<QByteArray> outputs = fields.value("outputs");
    if (outputs.isEmpty()) return std::nullopt;
    for (const QByteArray& word : outputs) {
        quint64 id = 0;
        if (!toNumber(word, &id) || id == 0) return std::nullopt;
        r.outputs.push_back(id);
    }
    return r;
}

QString DisplayModeRecordPath(const QByteArray& displayName) {
    QString name = QString::fromLocal8Bit(displayName);
    // ":0.0" is screen 0 of the server ":0": one server, one record. (Plain loops: this runs at
    // every start, and a regular expression costs its engine's loading first.)
    const qsizetype dot = name.lastIndexOf('.');
    const auto digit = [](QChar c) { return c >= '0' && c <= '9'; };
    // ":0.1" is cut to ":0", but "pc.lan:0" keeps its dot, since "lan:0" is not all digits.
    if (dot >= 0 && dot + 1 < name.size() &&
        std::all_of(name.begin() + dot + 1, name.end(), digit)) {
        name.truncate(dot);
    }
    for (QChar& c : name) {
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || digit(c) ||
                          c == '_' || c == '.' || c == '-';
        // ":0" becomes "_0"; a "/" is replaced too, so the display name cannot add a folder to the
        // path.
        if (!kept) c = '_';
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) return {};
    // A runtime folder shared by computers (a home on the school's share without one of its own)
    // must never give one computer's record to another.
    return folder + "/parlara-display-mode-" + ComputerName() + "-" + name;
}

bool WriteDisplayModeRecord(const QString& path, const DisplayModeRecord& record) {
    if (path.isEmpty()) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray text = DisplayModeRecordText(record);
    // commit() puts the finished temporary file in place of the old record. Returning without it,
    // as after a short write, drops the temporary file and leaves the old record as it was.
    return file.write(text) == text.size() && file.commit();
}

std::optional<DisplayModeRecord> ReadDisplayModeRecord(const QString& path) {
    // Checked before opening, because opening a named pipe for reading would wait for a writer.
    if (path.isEmpty() || !QFileInfo(path).isFile()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // One byte past the limit is asked for, so that a file of exactly 4096 bytes passes and a
    // longer one is noticed without reading it whole.
    const QByteArray text = file.read(kMaxRecordBytes + 1);
    if (text.size() > kMaxRecordBytes) return std::nullopt;
    return ParseDisplayModeRecord(text);
}

namespace {

// The program a process runs, by its executable's name ("parlara"); empty when it cannot be seen.
QString executableName(qint64 pid) {
    QString target = QFile::symLinkTarget(QString("/proc/%1/exe").arg(pid));
    // A program replaced on disk (an update) while it runs.
    if (target.endsWith(" (deleted)")) target.chop(10);
    return QFileInfo(target).fileName();
}

}  // namespace

bool ParlaraProcessRuns(qint64 pid) {
    // Signal 0 sends nothing and only asks whether the process exists; EPERM means it does, under
    // another account. Numbers of 0 and below are kept out because kill() takes them for groups of
    // processes.
    if (pid <= 0 || (::kill(pid_t(pid), 0) != 0 && errno != EPERM)) return false;
    // The number may have been given to another program since (a browser).
    const QString name = executableName(pid);
    // The second comparison lets a copy running under another file name recognise its own kind.
    return !name.isEmpty() && (name == "parlara" || name == executableName(qint64(::getpid())));
}

bool RecordOwnerRuns(const DisplayModeRecord& record) {
    return ParlaraProcessRuns(record.pid);
}

}  // namespace parlara::platform
