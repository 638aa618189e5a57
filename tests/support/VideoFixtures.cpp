/*
 * Makes pictures and recordings as raw material for videos, then reads finished videos back for
 * checking. The reading side hands most of the work to ffprobe and ffmpeg as child processes:
 * probeVideo gives a JSON object from which the codec and duration helpers pick their values, and
 * frameAt gives an image whose colours can be compared with alike. mp4Boxes uses no tool and walks
 * the file's bytes itself.
 */
#include "support/VideoFixtures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QtEndian>

#include "support/MetafileBuilder.h"
#include "support/SoundFixtures.h"
#include "support/TestEnv.h"

namespace parlara::test {

namespace {

// Waits up to 60 seconds for the program. A failure is logged with its error output and gives
// empty bytes, which the callers turn into an empty object or a null image.
QByteArray run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning() << program << args << p.readAllStandardError();
        return {};
    }
    return p.readAllStandardOutput();
}

}  // namespace

void writePlainPicture(const QString& path, const QColor& colour, QSize size) {
    if (path.endsWith(".wmf", Qt::CaseInsensitive)) {
        MetafileBuilder m({0, 0, size.width(), size.height()});
        m.pen(Qt::black, 1, 5).select(0).brush(colour).select(1);
        m.rectangle({0, 0, size.width(), size.height()});
        writeFile(path, m.bytes());
        return;
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!path.endsWith(".gif", Qt::CaseInsensitive)) {
        image.save(path);
        return;
    }
    // Qt reads GIF but does not write it.
    QByteArray png;
    // The picture goes to the converter as PNG bytes through its standard input, so no temporary
    // file is needed.
    QBuffer buffer(&png);
    image.save(&buffer, "PNG");
    QProcess convert;
    convert.start("convert", {"png:-", "gif:" + path});
    convert.write(png);
    // Closing the channel marks the end of the input; without it the converter would keep waiting
    // for more.
    convert.closeWriteChannel();
    if (!convert.waitForFinished(20000) || convert.exitCode() != 0) qWarning() << "no GIF" << path;
}

QString makeRecording(const QString& parent, const QString& name, double seconds,
                      const QStringList& soxFormat, const std::optional<QByteArray>& timingLine) {
    const QString folder = parent + "/" + name + ".story";
    QDir().mkpath(folder);
    makeSound(folder + "/" + name + ".wav", soxFormat,
              {QString::number(seconds), "sine", "440", "vol", "0.5"});
    // Empty bytes still make an empty timing file; just a missing optional leaves it out.
    if (timingLine) writeFile(folder + "/timing", *timingLine);
    return folder;
}

QJsonObject probeVideo(const QString& path) {
    const QByteArray out =
        run("ffprobe", {"-v", "error", "-show_entries",
                        "stream=codec_type,codec_name,profile,width,height,pix_fmt,sample_rate:"
                        "format=duration",
                        "-of", "json", path});
    return QJsonDocument::fromJson(out).object();
}

QStringList streamCodecs(const QJsonObject& probe) {
    QStringList codecs;
    for (const QJsonValue& s : probe["streams"].toArray()) {
        codecs << s.toObject()["codec_name"].toString();
    }
    return codecs;
}

double probedSeconds(const QJsonObject& probe) {
    // ffprobe writes the duration as a JSON string, so it is read as text first. A missing one
    // gives 0.
    return probe["format"].toObject()["duration"].toString().toDouble();
}

QImage frameAt(const QString& video, double seconds) {
    const QByteArray png =
        run("ffmpeg", {"-v", "error", "-ss", QString::number(seconds), "-i", video, "-frames:v",
                       "1", "-f", "image2pipe", "-c:v", "png", "-"});
    return QImage::fromData(png, "PNG");
}

bool decodeSound(const QString& video, const QString& wav) {
    QProcess p;
    p.start("ffmpeg", {"-v", "error", "-y", "-i", video, "-vn", "-ac", "1", "-ar", "16000", wav});
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

bool alike(const QColor& a, const QColor& b, int tolerance) {
    // The limit holds for each channel by itself and is inclusive: with 24, a red of 200 matches
    // 224 but not 225.
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

QStringList mp4Boxes(const QString& path) {
    QFile file(path);
    QStringList boxes;
    if (!file.open(QIODevice::ReadOnly)) return boxes;
    while (!file.atEnd()) {
        // A box starts with its size in four big-endian bytes and its type in four more.
        const QByteArray head = file.read(8);
        if (head.size() < 8) break;
        quint64 size = qFromBigEndian<quint32>(head.constData());
        boxes << QString::fromLatin1(head.mid(4, 4));
        quint64 headSize = 8;
        // Size 1 means that the real size follows as 64 bits, which makes the header 16 bytes
        // long.
        if (size == 1) {
            size = qFromBigEndian<quint64>(file.read(8).constData());
            headSize = 16;
        }
        if (size == 0) break;  // runs to the end
        // The size counts the header too: for a box of 32 bytes with 8 already read, the next one
        // is 24 further on. A size below the header's would step backwards, so the walk ends
        // there.
        if (size < headSize || !file.seek(file.pos() + qint64(size - headSize))) break;
    }
    return boxes;
}

}  // namespace parlara::test
