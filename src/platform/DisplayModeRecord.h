#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace parlara::platform {

// The mode to put back, kept in a small file while the display is switched: a program that was
// killed (or lost power) cannot restore it itself, so its next start does.
struct DisplayModeRecord {
    qint64 pid = 0;          // the program that switched
    quint64 crtc = 0;        // the switched CRTC
    quint64 mode = 0;        // the mode to put back
    quint64 switchedTo = 0;  // the mode the switch set
    int rotation = 1;
    int x = 0, y = 0;
    std::vector<quint64> outputs;
    int screenWidth = 0, screenHeight = 0;

    bool operator==(const DisplayModeRecord&) const = default;
};

QByteArray DisplayModeRecordText(const DisplayModeRecord& record);
// The record in the text; nothing when the text is not one whole record.
std::optional<DisplayModeRecord> ParseDisplayModeRecord(const QByteArray& text);

// The record's file for an X display (":0", ":0.0" and "host:0" name the same screen's server
// differently; the file is named for what DisplayString says, without the screen number), in
// the user's runtime folder, which ends with the session.
QString DisplayModeRecordPath(const QByteArray& displayName);
// Writes the whole record or nothing.
bool WriteDisplayModeRecord(const QString& path, const DisplayModeRecord& record);
// The record in the file; nothing when there is no file or it holds no whole record.
std::optional<DisplayModeRecord> ReadDisplayModeRecord(const QString& path);
// Whether the process runs a Parlara program (this one, or another copy by its executable's
// name): a process number given again to another program does not count.
bool ParlaraProcessRuns(qint64 pid);
// Whether the program that switched still runs (this one included): the record is then its own.
// A process that now has the recorded number but runs another program does not count.
bool RecordOwnerRuns(const DisplayModeRecord& record);

}  // namespace parlara::platform
