#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

#include "playback/ClassList.h"

namespace parlara {

// Reads the rows of a saved speech folder on a thread of its own, so that a window never waits
// on a slow or stuck network share, and hands them over in batches on its owner's thread: the
// first as soon as one row is read, then every few tenths of a second.
class ClassListReader : public QObject {
    Q_OBJECT
  public:
    explicit ClassListReader(QObject* parent = nullptr);
    // Tells a running read to stop and lets it go without waiting: it only reads, ends by
    // itself after the file it is reading (or with the program), and hands nothing over.
    ~ClassListReader() override;

    // Begins reading the folder; a read still running is let go first.
    void start(const QString& savedSpeechFolder);
    bool reading() const { return state_ != nullptr; }

  signals:
    // Rows read since the last batch, in the language's order of their names.
    void rowsRead(const QList<parlara::ClassRow>& rows);
    // Every row of the folder has been handed over.
    void finished();

  private:
    struct State;
    void handOver();
    void letGo();

    std::shared_ptr<State> state_;
    QTimer poll_;
    int batches_ = 0;
};

}  // namespace parlara
