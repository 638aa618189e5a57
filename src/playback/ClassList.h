#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace parlara {

// The teacher's list of a class's recordings, one row per recording of the saved speech folder,
// as plain data: read, sorted and filtered here, shown by the window.

// A teacher's tick "heard", and the written half of an answer, kept in the recording folder.
inline constexpr const char* kHeardFileName = "heard.txt";
inline constexpr const char* kAnswerNoteName = "answer.txt";

struct ClassRow {
    QString folder;              // the recording's folder
    QString name;                // the pupil's name for it
    QDateTime made;              // when it was finished (its sound's time); invalid when unknown
    qint64 lengthMs = -1;        // the sound's length; -1 when there is none to read
    QString pictureSet;          // empty: unknown (recordings older than the set's note)
    int pictures = 0;            // pictures kept in it
    int words = 0;               // words of its typing
    bool typedOut = false;       // it has a typing with words in it
    bool heard = false;          // the teacher ticked it as heard
    bool answered = false;       // the teacher answered it (spoken or written)
    bool beingRecorded = false;  // a pupil is still making it (its lease is live)
};

// The row of one recording folder. `shareNow` is the share's clock, asked for only when a lease
// must be judged (and then kept for the next rows).
ClassRow ReadClassRow(const QString& recordingFolder, std::optional<QDateTime>* shareNow);
// Whether a pupil is still making the recording (its lease is live): it is neither played nor
// marked then.
bool RecordingBeingMade(const QString& recordingFolder);
// Every recording of the saved speech folder, in the language's order of their names.
QList<ClassRow> ReadClassList(const QString& savedSpeechFolder);

// The words of a typing: runs of letters, digits and the marks inside words, split at spaces.
int CountWords(const QString& text);

enum class ClassColumn { Name, Made, Length, PictureSet, Pictures, Typed, Heard, Answered };
inline constexpr int kClassColumns = 8;

// Sorted by the column (names in the language's order; unknown values last when ascending),
// rows alike in it by name, then by folder.
void SortClassRows(QList<ClassRow>& rows, ClassColumn column, bool ascending = true);

struct ClassFilter {
    std::optional<QString> pictureSet;  // "" keeps the rows whose set is unknown
    std::optional<QDate> day;
    QString find;  // part of the name, letter case ignored
};
QList<ClassRow> FilterClassRows(const QList<ClassRow>& rows, const ClassFilter& filter);

// The picture sets and the days the rows hold, for the filters: sets in the language's order
// (unknown, "", last when any row has it), days the newest first.
QStringList ClassPictureSets(const QList<ClassRow>& rows);
QList<QDate> ClassDays(const QList<ClassRow>& rows);

// The texts of a row's cells, in column order, as the teacher reads them.
QStringList ClassRowTexts(const ClassRow& row);
// The columns' headings.
QStringList ClassColumnHeadings();

}  // namespace parlara
