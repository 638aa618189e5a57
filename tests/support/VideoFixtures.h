#pragma once

#include <QColor>
#include <QImage>
#include <QJsonObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

// Small recordings to make videos of, and FFmpeg's own tools (package ffmpeg) to read the videos
// back.

namespace parlara::test {

// A plain picture of one colour; a ".wmf" name gets a metafile filled with the colour.
void writePlainPicture(const QString& path, const QColor& colour, QSize size);

// A recording folder "<name>.story" in `parent` with a 440 Hz tone "<name>.wav" of that length
// in the sox format given, the pictures named, and the timing line (none when empty optional).
QString makeRecording(const QString& parent, const QString& name, double seconds,
                      const QStringList& soxFormat = {"-r", "16000", "-c", "1", "-e", "ima-adpcm"},
                      const std::optional<QByteArray>& timingLine = QByteArray(" \r\n"));

// What ffprobe says of the file: {"streams": [...], "format": {...}}; empty when it failed.
QJsonObject probeVideo(const QString& path);
// The codec names of the streams, in order ("h264", "aac").
QStringList streamCodecs(const QJsonObject& probe);
double probedSeconds(const QJsonObject& probe);
// The decoded frame shown at that time.
QImage frameAt(const QString& video, double seconds);
// The sound track decoded to a 16 kHz mono WAV file.
bool decodeSound(const QString& video, const QString& wav);
// Whether two colours are alike (video coding moves them a little).
bool alike(const QColor& a, const QColor& b, int tolerance = 24);
// The top-level boxes of an MP4 file, in order ("ftyp", "moov", "mdat"...).
QStringList mp4Boxes(const QString& path);

}  // namespace parlara::test
