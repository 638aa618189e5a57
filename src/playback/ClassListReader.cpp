#include "playback/ClassListReader.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "core/RecordingFolder.h"

namespace parlara {

namespace {
// The first rows are looked for often, so they show at once; later ones in fewer, larger batches
// (each batch makes the window sort and show its rows again).
constexpr int kFirstPollMs = 10;
constexpr int kLaterPollMs = 250;
}  // namespace

struct ClassListReader::State {
    std::atomic<bool> stop{false};
    std::mutex lock;
    QList<ClassRow> rows;  // read and not yet handed over
    bool done = false;
};

ClassListReader::ClassListReader(QObject* parent) : QObject(parent) {
    connect(&poll_, &QTimer::timeout, this, &ClassListReader::handOver);
}

ClassListReader::~ClassListReader() {
    letGo();
}

void ClassListReader::letGo() {
    if (state_) state_->stop = true;
    state_.reset();
    poll_.stop();
}

void ClassListReader::start(const QString& savedSpeechFolder) {
    letGo();
    state_ = std::make_shared<State>();
    batches_ = 0;
    // The thread keeps the state alive for as long as it runs; the reader may be gone by then.
    std::thread([state = state_, savedSpeechFolder] {
        std::optional<QDateTime> shareNow;
        for (const QString& folder : ListRecordings(savedSpeechFolder)) {
            if (state->stop) return;
            ClassRow row = ReadClassRow(folder, &shareNow);
            const std::lock_guard<std::mutex> lock(state->lock);
            state->rows.append(std::move(row));
        }
        const std::lock_guard<std::mutex> lock(state->lock);
        state->done = true;
    }).detach();
    poll_.start(kFirstPollMs);
}

void ClassListReader::handOver() {
    const std::shared_ptr<State> state = state_;
    if (!state) return;
    QList<ClassRow> rows;
    bool done = false;
    {
        const std::lock_guard<std::mutex> lock(state->lock);
        rows.swap(state->rows);
        done = state->done;
    }
    if (!rows.isEmpty()) {
        if (++batches_ == 1) poll_.setInterval(kLaterPollMs);
        emit rowsRead(rows);
    }
    // A reader started again meanwhile (from a slot) reads on.
    if (done && state_ == state) {
        state_.reset();
        poll_.stop();
        emit finished();
    }
}

}  // namespace parlara
