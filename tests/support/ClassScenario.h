#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace parlara::test {

class SmbShare;

// A class on the school's share (support/SmbShare.h), each computer running share_actor: pupils
// record at once with changes of picture, two of them confirm names that differ only by letter
// case at the same moment, a teacher manages the recordings and saves the options meanwhile, one
// pupil's SMB client is killed and another pupil's network link is cut while they record.

// The administration folder a teacher set up on the share: the sample picture sets, an empty
// saved speech folder, and options with keyboard support on; the application folder points at it.
// The picture sets are copied from the built application folder `builtApp`.
void PrepareClassAdminFolder(const SmbShare& share, const QString& applicationFolder,
                             const QString& builtApp);

struct ClassPlan {
    int pupils = 10;                         // on computers 1..pupils; the teacher on the next one
    int seconds = 20;                        // each pupil talks this long
    QString clashA = "Sam", clashB = "sam";  // the names of pupils 1 and 2
};

struct PupilRun {
    int computer = 0;
    QString name;
    QByteArray output;        // what its share_actor said
    QString slice;            // its recording's temporary name
    qint64 longestGapMs = 0;  // the longest moment its window did not answer
    bool clientKilled = false;
    bool linkCut = false;
};

struct ClassRun {
    std::vector<PupilRun> pupils;
    QByteArray managed;  // the teacher's look at the recordings while the pupils record
    QByteArray saved;    // the teacher's saves of the options
    qint64 elapsedMs = 0;
    QString problem;  // what kept the class from running at all
};

// The last pupil's client is killed and the one before's link is cut, a few seconds into the
// recording (both put back afterwards).
ClassRun RunClass(SmbShare& share, const QString& actor, const QString& applicationFolder,
                  const ClassPlan& plan);

// The rest of the first line of `output` that starts with the word.
QString Said(const QByteArray& output, const QByteArray& word);
// The longest time between two of its signs of life ("ALIVE <ms>") after `from` (ms since epoch).
qint64 LongestGap(const QByteArray& output, qint64 from);
// What it said but its signs of life.
QByteArray WithoutSignsOfLife(const QByteArray& output);
// The titles of the messages an actor saw, in order.
QStringList Titles(const QByteArray& output);

}  // namespace parlara::test
