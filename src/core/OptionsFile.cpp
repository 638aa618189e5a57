/*
 * Converts the options file and the pointer file between bytes and values. The format has no field
 * names: a value is known only by its line number, so the order of reads in ParseOptions and of
 * entries in SerializeOptions must stay the same. LineReader hands out the lines one by one and
 * holds the first failure; after it, the remaining reads do nothing, which lets ParseOptions call
 * them in a row without checking each.
 */
#include "core/OptionsFile.h"

#include <QCoreApplication>
#include <QList>
#include <limits>
#include <utility>

namespace parlara {

namespace {

// These reach the caller in ReadError::number. None may be 0, which means no failure.
constexpr int kTypeMismatch = 13;
constexpr int kOverflow = 6;
constexpr int kPastEnd = 62;

QString quoted(const QString& text) {
    return '"' + text + '"';
}
QString yesNo(bool value) {
    return value ? "#TRUE#" : "#FALSE#";
}

// Reads the lines one after another, remembering the first failure.
class LineReader {
  public:
    // Accepts LF as well as CR LF. An empty file gives no lines at all, so the first read fails
    // with kPastEnd.
    explicit LineReader(const QByteArray& file) {
        QString text = QString::fromUtf8(file);
        lines_ = text.split('\n');
        // A final line end leaves one empty piece that is not a line.
        if (!lines_.isEmpty() && lines_.last().isEmpty()) lines_.removeLast();
        for (QString& l : lines_) {
            if (l.endsWith('\r')) l.chop(1);
        }
    }

    ReadError error;

    void text(QString& field) {
        QString line;
        if (!next(line)) return;
        QString t = line.trimmed();
        if (t.startsWith('"')) {
            // To the last quote of the line, so a quote inside a path (legal here) is kept.
            const qsizetype close = t.lastIndexOf('"');
            // The line "a"b" gives a"b, and text after the last quote is dropped. When the opening
            // quote is the only one, close is 0 and the rest of the line is taken. Spaces inside
            // the quotes survive, as only the outside was trimmed.
            field = close <= 0 ? t.mid(1) : t.mid(1, close - 1);
        } else {
            field = t;
        }
    }

    void yesNo(bool& field) {
        QString line;
        if (!next(line)) return;
        QString t = line.trimmed().toUpper();
        if (t == "#TRUE#") {
            field = true;
        } else if (t == "#FALSE#") {
            field = false;
        } else {
            // A plain number is accepted too: 0 is no, anything else, such as -1 or 1, is yes.
            bool ok = false;
            long long n = t.toLongLong(&ok);
            if (!ok)
                return fail(kTypeMismatch,
                            QCoreApplication::translate("OptionsFile", "Type mismatch"));
            field = n != 0;
        }
    }

    template <class Int>
    void number(Int& field) {
        QString line;
        if (!next(line)) return;
        bool ok = false;
        long long n = line.trimmed().toLongLong(&ok);
        if (!ok)
            return fail(kTypeMismatch, QCoreApplication::translate("OptionsFile", "Type mismatch"));
        // The field's own type sets the range: 70000 for a qint16 is an overflow, and the field
        // keeps its old value.
        if (n < std::numeric_limits<Int>::min() || n > std::numeric_limits<Int>::max()) {
            return fail(kOverflow, QCoreApplication::translate("OptionsFile", "Overflow"));
        }
        field = static_cast<Int>(n);
    }

  private:
    bool next(QString& line) {
        // Makes the first failure final: later reads return here, leave their fields alone and
        // cannot replace the error.
        if (error.number != 0) return false;
        if (index_ >= lines_.size()) {
            fail(kPastEnd, QCoreApplication::translate("OptionsFile", "Input past end of file"));
            return false;
        }
        line = lines_[index_++];
        return true;
    }
    void fail(int number, const QString& description) {
        error = {number, description, static_cast<int>(index_)};
    }

    QStringList lines_;
    qsizetype index_ = 0;
};

}  // namespace

ReadError ParseOptions(const QByteArray& file, Options& o, const QString* documentsFolder) {
    LineReader r(file);
    // These are read through 16-bit locals, so a value outside -32768 to 32767 is an overflow.
    // They start with the present options and are copied back at the end.
    qint16 thumbs = o.NumberOfThumbs, reserved7 = o.Reserved7, stage = o.TimePerStage,
           toEnd = o.TimeToEnd, quality = o.RecordQuality, size = o.TypeFontSize;
    r.text(o.PictureSetsFolder);
    r.yesNo(o.Reserved2);
    r.number(thumbs);
    r.text(o.SymbolsFolder);
    r.text(o.EndingsFolder);
    r.yesNo(o.MovingWindows);
    r.number(reserved7);
    r.number(stage);
    r.number(toEnd);
    r.yesNo(o.Reserved10);
    r.number(quality);
    r.yesNo(o.UseSequence);
    r.yesNo(o.UseVerbalPrompts);
    r.yesNo(o.PauseAvailable);
    r.text(o.TypeFontName);
    r.number(size);
    r.number(o.TypeFontColour);
    r.number(o.TypeBackColour);
    r.yesNo(o.CanEndEarly);
    r.text(o.SavedSpeechFolder);
    r.yesNo(o.UseMyDocuments);
    if (r.error.number == 0 && o.UseMyDocuments && documentsFolder) {
        o.SavedSpeechFolder = *documentsFolder;
    }
    r.yesNo(o.UseManualLocation);
    r.yesNo(o.KbdSupport);
    r.yesNo(o.ShowBackground);
    r.yesNo(o.ChangeRes);
    r.text(o.Password);
    r.yesNo(o.UsePassword);
    // The 16-bit fields take their values only as far as reading got.
    int line = r.error.number ? r.error.line : 28;
    if (line > 3) o.NumberOfThumbs = thumbs;
    if (line > 7) o.Reserved7 = reserved7;
    if (line > 8) o.TimePerStage = stage;
    if (line > 9) o.TimeToEnd = toEnd;
    if (line > 11) o.RecordQuality = quality;
    if (line > 16) o.TypeFontSize = size;
    return r.error;
}

QString UnstorableOptionsText(const Options& o) {
    // The names are only marked for translation here and translated when a message needs one. A
    // new text option written by SerializeOptions belongs in this list too.
    const std::pair<const QString*, const char*> texts[] = {
        {&o.PictureSetsFolder, QT_TRANSLATE_NOOP("OptionsFile", "picture sets folder")},
        {&o.SymbolsFolder, QT_TRANSLATE_NOOP("OptionsFile", "symbols folder")},
        {&o.EndingsFolder, QT_TRANSLATE_NOOP("OptionsFile", "endings folder")},
        {&o.TypeFontName, QT_TRANSLATE_NOOP("OptionsFile", "font name")},
        {&o.SavedSpeechFolder, QT_TRANSLATE_NOOP("OptionsFile", "saved speech folder")},
        {&o.Password, QT_TRANSLATE_NOOP("OptionsFile", "password")},
    };
    for (const auto& [text, name] : texts) {
        // A line break inside a text would push every later value onto the wrong line. The first
        // such text found is the one named.
        if (text->contains('\n') || text->contains('\r')) {
            return QCoreApplication::translate(
                       "OptionsFile",
                       "The %1 holds a line break, which the options file cannot keep")
                .arg(QCoreApplication::translate("OptionsFile", name));
        }
    }
    return {};
}

QByteArray SerializeOptions(const Options& o) {
    const QStringList lines = {
        quoted(o.PictureSetsFolder),
        yesNo(o.Reserved2),
        QString::number(o.NumberOfThumbs),
        quoted(o.SymbolsFolder),
        quoted(o.EndingsFolder),
        yesNo(o.MovingWindows),
        QString::number(o.Reserved7),
        QString::number(o.TimePerStage),
        QString::number(o.TimeToEnd),
        yesNo(o.Reserved10),
        QString::number(o.RecordQuality),
        yesNo(o.UseSequence),
        yesNo(o.UseVerbalPrompts),
        yesNo(o.PauseAvailable),
        quoted(o.TypeFontName),
        QString::number(o.TypeFontSize),
        QString::number(o.TypeFontColour),
        QString::number(o.TypeBackColour),
        yesNo(o.CanEndEarly),
        quoted(o.SavedSpeechFolder),
        yesNo(o.UseMyDocuments),
        yesNo(o.UseManualLocation),
        yesNo(o.KbdSupport),
        yesNo(o.ShowBackground),
        yesNo(o.ChangeRes),
        quoted(o.Password),
        yesNo(o.UsePassword),
        yesNo(o.UseVerbalPrompts),
        yesNo(o.UseVerbalPrompts),
    };
    QByteArray out;
    for (const QString& l : lines) out += l.toUtf8() + "\r\n";
    return out;
}

QString ParsePointerFile(const QByteArray& file) {
    LineReader r(file);
    QString value;
    // The reader's error is not passed on: an empty file leaves `value` empty, just as a line
    // holding only "" does.
    r.text(value);
    return value;
}

QByteArray SerializePointerFile(const QString& adminFolder) {
    // The quotes keep spaces at either end of the folder's name, which reading would otherwise
    // trim.
    return quoted(adminFolder).toUtf8() + "\r\n";
}

}  // namespace parlara
