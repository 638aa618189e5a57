/*
 * Turns the folders of a class's recordings into plain rows, then sorts, filters and words those
 * rows without going back to the disk. ReadClassList hands every folder to ReadClassRow along with
 * one shared clock reading, which hasLiveLease fills in when it first meets a lease. What could
 * not be read keeps an unknown mark (an invalid date, a length of -1, an empty picture set), and
 * the sorting, the filters and the cell texts all rely on those same marks.
 */
#include "playback/ClassList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

#include "core/Files.h"
#include "core/NameOrder.h"
#include "core/RecordingFolder.h"
#include "playback/ClassMarks.h"
#include "sound/Recovery.h"
#include "sound/SoundFileReader.h"

namespace parlara {

namespace {

// Far above a lesson's typing; a larger file is counted up to here.
constexpr qint64 kTypingReadLimit = 4 << 20;

// Gives -1 for an empty path, a file that does not open or a rate not above 0, which would break
// the division. Multiplying before dividing keeps the milliseconds: 66150 frames at 44100 a second
// give 1500.
qint64 soundLengthMs(const QString& sound) {
    if (sound.isEmpty()) return -1;
    SoundFileReader reader;
    if (!reader.openFile(sound) || reader.sampleRate() <= 0) return -1;
    return reader.frames() * 1000 / reader.sampleRate();
}

bool hasLiveLease(const QString& folder, std::optional<QDateTime>* shareNow) {
    const QStringList streams = QDir(folder).entryList({kStreamFilePattern}, QDir::Files);
    for (const QString& name : streams) {
        const QString stream = JoinPath(folder, name);
        if (!QFileInfo::exists(LeaseFileOf(stream))) continue;
        // The clock is asked of the folder that holds the recording, so one reading serves the
        // recordings beside it too. Each new pass must begin with an empty value, or an old
        // reading would be taken for the present time.
        if (!shareNow->has_value()) *shareNow = ShareClockNow(QFileInfo(folder).path());
        if (StreamMayBeLive(stream, **shareNow)) return true;
    }
    return false;
}

// Rounds to the nearest second before splitting: 59500 ms become 60 seconds and read 1:00, 59499
// ms read 0:59. Minutes are not carried into hours, so an hour reads 60:00. A length of -1 must be
// caught before, or it would read 0:00.
QString lengthText(qint64 ms) {
    const qint64 seconds = (ms + 500) / 1000;
    return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

// The language's short time, its seconds left out (the bare C locale shows them).
QString withoutSeconds(const QLocale& locale) {
    // Takes out the s letters with the separator before them: h:mm:ss AP becomes h:mm AP.
    static const QRegularExpression seconds("[:.]s+");
    return locale.timeFormat(QLocale::ShortFormat).remove(seconds);
}

QString yesNo(bool value) {
    return value ? QCoreApplication::translate("ClassList", "Yes")
                 : QCoreApplication::translate("ClassList", "No");
}

// Below 0, 0 or above 0; a value that is unknown comes after every known one.
template <typename T>
int compareKnown(bool knownA, const T& a, bool knownB, const T& b) {
    if (knownA != knownB) return knownA ? -1 : 1;
    // Two unknown values count as equal, so the caller's next rule decides between them. For bool
    // values false comes before true: No sorts before Yes when ascending.
    if (!knownA || a == b) return 0;
    return a < b ? -1 : 1;
}

}  // namespace

int CountWords(const QString& text) {
    // Split at every space there is, the non-breaking ones of French typing too.
    int count = 0;
    bool inWord = false, hasLetter = false;
    // The added space ends the last word; without it "the cat" would count as 1. A run counts only
    // if it holds a letter or digit, so "Well - it's 3 o'clock" gives 4, the lone dash being left
    // out.
    for (const QChar c : text + ' ') {
        if (c.isSpace()) {
            if (inWord && hasLetter) ++count;
            inWord = hasLetter = false;
        } else {
            inWord = true;
            hasLetter = hasLetter || c.isLetterOrNumber();
        }
    }
    return count;
}

ClassRow ReadClassRow(const QString& recordingFolder, std::optional<QDateTime>* shareNow) {
    ClassRow row;
    row.folder = recordingFolder;
    row.name = RecordingName(recordingFolder);
    row.beingRecorded = hasLiveLease(recordingFolder, shareNow);
    row.pictureSet = ReadPictureSetNote(recordingFolder).value_or(QString());
    row.pictures = int(RecordingPictures(recordingFolder).size());
    // While the recording is being made its length stays -1 and its date invalid, so the row sorts
    // as unknown in both columns and drops out when a day is chosen.
    if (!row.beingRecorded) {
        const QString sound = RecordingSoundFile(recordingFolder);
        row.lengthMs = soundLengthMs(sound);
        row.made = QFileInfo(sound.isEmpty() ? recordingFolder : sound).lastModified();
    }
    if (const auto typing = ReadRecordingNote(recordingFolder, kTypingFileName, kTypingReadLimit)) {
        row.words = CountWords(QString::fromUtf8(*typing));
        row.typedOut = row.words > 0;
    }
    const QDir dir(recordingFolder);
    row.heard = RecordingHeard(recordingFolder);
    row.answered = QFileInfo(dir.filePath(kAnswerSoundName)).isFile() ||
                   QFileInfo(dir.filePath(kAnswerNoteName)).isFile();
    return row;
}

bool RecordingBeingMade(const QString& recordingFolder) {
    // Starts with no clock reading, so each call judges the lease by the present time.
    std::optional<QDateTime> shareNow;
    return hasLiveLease(recordingFolder, &shareNow);
}

QList<ClassRow> ReadClassList(const QString& savedSpeechFolder) {
    QList<ClassRow> rows;
    std::optional<QDateTime> shareNow;
    for (const QString& folder : ListRecordings(savedSpeechFolder)) {
        rows.append(ReadClassRow(folder, &shareNow));
    }
    return rows;
}

void SortClassRows(QList<ClassRow>& rows, ClassColumn column, bool ascending) {
    const auto order = LanguageOrder();
    auto byColumn = [&](const ClassRow& a, const ClassRow& b) -> int {
        switch (column) {
            case ClassColumn::Name:
                return order(a.name, b.name);
            case ClassColumn::Made:
                return compareKnown(a.made.isValid(), a.made, b.made.isValid(), b.made);
            case ClassColumn::Length:
                return compareKnown(a.lengthMs >= 0, a.lengthMs, b.lengthMs >= 0, b.lengthMs);
            case ClassColumn::PictureSet:
                if (a.pictureSet.isEmpty() != b.pictureSet.isEmpty())
                    return a.pictureSet.isEmpty() ? 1 : -1;
                return order(a.pictureSet, b.pictureSet);
            case ClassColumn::Pictures:
                return compareKnown(true, a.pictures, true, b.pictures);
            case ClassColumn::Typed:
                return compareKnown(true, a.words, true, b.words);
            case ClassColumn::Heard:
                return compareKnown(true, a.heard, true, b.heard);
            case ClassColumn::Answered:
                return compareKnown(true, a.answered, true, b.answered);
        }
        return 0;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const ClassRow& a, const ClassRow& b) {
        int c = byColumn(a, b);
        // Only the column's result is turned round. Rows alike in it still run by name in the
        // usual direction, while unknown values, last when ascending, come first when descending.
        if (!ascending) c = -c;
        if (c == 0) c = order(a.name, b.name);
        if (c == 0) c = QString::compare(a.folder, b.folder);
        // Must be false for two equal rows, as std::stable_sort requires. The folder settles rows
        // of the same name, so their order does not depend on how they were read.
        return c < 0;
    });
}

// A row must pass every filter that is set, and the kept rows stay in the order they came in. A
// search text of blanks alone filters nothing.
QList<ClassRow> FilterClassRows(const QList<ClassRow>& rows, const ClassFilter& filter) {
    QList<ClassRow> kept;
    const QString find = filter.find.trimmed();
    for (const ClassRow& row : rows) {
        if (filter.pictureSet && row.pictureSet != *filter.pictureSet) continue;
        if (filter.day && row.made.date() != *filter.day) continue;
        if (!find.isEmpty() && !row.name.contains(find, Qt::CaseInsensitive)) continue;
        kept.append(row);
    }
    return kept;
}

QStringList ClassPictureSets(const QList<ClassRow>& rows) {
    QStringList sets;
    bool unknown = false;
    for (const ClassRow& row : rows) {
        if (row.pictureSet.isEmpty()) {
            unknown = true;
        } else if (!sets.contains(row.pictureSet)) {
            sets << row.pictureSet;
        }
    }
    SortInLanguageOrder(sets);
    // Added after the sorting so that it stays at the end; FilterClassRows takes this empty text
    // as the choice of unknown sets.
    if (unknown) sets << QString();
    return sets;
}

QList<QDate> ClassDays(const QList<ClassRow>& rows) {
    QList<QDate> days;
    for (const ClassRow& row : rows) {
        if (row.made.isValid() && !days.contains(row.made.date())) days << row.made.date();
    }
    std::sort(days.begin(), days.end(), std::greater<>());
    return days;
}

QStringList ClassRowTexts(const ClassRow& row) {
    const QLocale locale;
    // Day and minute: the seconds only crowd the column.
    const QString made = row.made.isValid()
                             ? locale.toString(row.made.date(), QLocale::ShortFormat) + ' ' +
                                   locale.toString(row.made.time(), withoutSeconds(locale))
                             : QCoreApplication::translate("ClassList", "unknown");
    QString length = row.lengthMs >= 0 ? lengthText(row.lengthMs)
                                       : QCoreApplication::translate("ClassList", "no sound");
    if (row.beingRecorded) length = QCoreApplication::translate("ClassList", "being recorded");
    const QString set = row.pictureSet.isEmpty()
                            ? QCoreApplication::translate("ClassList", "unknown")
                            : row.pictureSet;
    //: In the column "Typed out": the recording was typed out, in so many words.
    const QString typed = row.typedOut ? QCoreApplication::translate("ClassList", "Yes (%n words)",
                                                                     nullptr, row.words)
                                       : QCoreApplication::translate("ClassList", "No");
    // The texts stand in the order of ClassColumn, because a cell is found by its column's number
    // (Answered is 7, the last). A new column needs the same place in the enum, here and in
    // ClassColumnHeadings.
    return {row.name,
            row.beingRecorded ? QCoreApplication::translate("ClassList", "being recorded") : made,
            length,
            set,
            QString::number(row.pictures),
            typed,
            yesNo(row.heard),
            yesNo(row.answered)};
}

QStringList ClassColumnHeadings() {
    // Column headings of the teacher's list of the class's recordings.
    return {QCoreApplication::translate("ClassList", "Pupil"),
            //: Column heading: the day and time the recording was made.
            QCoreApplication::translate("ClassList", "Made"),
            //: Column heading: how long the recording is.
            QCoreApplication::translate("ClassList", "Length"),
            //: Column heading: the recording's picture set (a narrow column: keep it short).
            QCoreApplication::translate("ClassList", "Picture set"),
            //: Column heading: how many pictures the recording has.
            QCoreApplication::translate("ClassList", "Pictures"),
            //: Column heading: whether the recording was typed out.
            QCoreApplication::translate("ClassList", "Typed out"),
            //: Column heading: whether the teacher ticked the recording as heard.
            QCoreApplication::translate("ClassList", "Heard"),
            //: Column heading: whether the teacher answered the recording.
            QCoreApplication::translate("ClassList", "Answered")};
}

}  // namespace parlara
