#pragma once

#include <QList>
#include <QString>

namespace parlara {

// A recording kept on this computer because its recordings folder could not be reached goes back
// there at a later start, once that folder answers: copied whole, checked, named, and only then
// removed here.

// Notes, beside the kept recordings, the recordings folder that a kept recording belongs to.
void MarkForReturn(const QString& keptFolder, const QString& recordingsFolder);
// Where that note is kept.
QString ReturnMarkOf(const QString& keptFolder);

struct ReturnedRecording {
    QString kept;  // its folder on this computer (gone once returned)
    QString name;  // its name in the recordings folder
    bool returned = false;
    QString why;  // what went wrong, if anything
};

// Puts one kept recording back into the recordings folder: its files are copied into a hidden
// folder there and each is read back and compared; it then takes its name with the usual claim
// (a name taken, also in another letter case, gives "<name> (2)", ...), is checked once more,
// and only then goes from this computer.
ReturnedRecording ReturnKeptRecording(const QString& keptFolder, const QString& recordingsFolder);

// Every kept recording marked for `recordingsFolder` that has its sound, put back.
QList<ReturnedRecording> ReturnKeptRecordings(const QString& recordingsFolder);

// At start-up, away from the window's thread: the kept recordings are put back, then what was put
// back and what is still kept are listed once in the errors window.
void ReturnKeptRecordingsThenList();

}  // namespace parlara
