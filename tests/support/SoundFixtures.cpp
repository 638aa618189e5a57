/*
 * Gives sound tests their means to play, capture, route and measure audio. Outside programs such
 * as pactl, pacat, sox and parecord work on a sound server that has sinks named "speakers" and
 * "micsink", and the functions further down judge the result. A recording usually goes through
 * readMono() into a list of samples, and from there to the measures of level, pitch, gaps or
 * likeness, which keep no state. Waits made with runFor() keep Qt's event loop going, which timers
 * such as the one in StuckSpeakers need.
 */
#include "support/SoundFixtures.h"

#include <sndfile.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <optional>

#include "platform/PulseVolume.h"

namespace parlara::test {

QString pulseProblem() {
    platform::PulseVolume server;
    if (server.connect()) return QString();
    return server.lastError();
}

// Empty on a timeout or when the program cannot be started. The exit code is not looked at, so
// what a failing program printed is still returned.
QString runTool(const QString& program, const QStringList& args, int timeoutMs) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

namespace {

// pactl's output, trimmed; nothing when it failed.
std::optional<QString> pactl(const QStringList& args) {
    // An empty string and nullopt differ: commands such as move-sink-input succeed without
    // printing anything.
    QProcess p;
    p.start("pactl", args);
    if (!p.waitForFinished(5000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

}  // namespace

namespace {

// The first column of pactl's short listing for rows whose second column is `second`.
QStringList idsWhere(const QString& listing, const QString& second) {
    // Serves two listings: for sinks the second column is the name, for sink-inputs it is the
    // index of the sink they play on. The row "12<tab>1<tab>..." gives "12" when asked for "1".
    QStringList ids;
    for (const QString& line : listing.split('\n')) {
        const QStringList f = line.split('\t');
        if (f.size() > 1 && f.at(1) == second) ids << f.at(0);
    }
    return ids;
}

}  // namespace

// Keeps the index of the speakers and not the name, because the sink-inputs listing refers to
// sinks by index.
StuckSpeakers::StuckSpeakers() {
    speakers_ =
        idsWhere(pactl({"list", "short", "sinks"}).value_or(QString()), "speakers").value(0);
    // PipeWire (sound_server.sh names its graph's process) resumes a suspended sink as soon as a
    // sound reaches it: there the whole graph is stopped once a sound has started.
    QFile graph(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/../pipewire.pid");
    if (graph.open(QIODevice::ReadOnly)) {
        // A value above 0 also tells takeSounds() to stop the graph instead of moving sounds.
        graph_ = graph.readAll().trimmed().toInt();
        ok_ = !speakers_.isEmpty() && graph_ > 0;
    } else {
        // load-module prints the new module's index, which the destructor needs to unload it.
        module_ = pactl({"load-module", "module-null-sink", "sink_name=stuck"}).value_or(QString());
        ok_ = !speakers_.isEmpty() && !module_.isEmpty() && pactl({"suspend-sink", "stuck", "1"});
    }
    // Sounds are found by polling, so this works only while the event loop runs.
    QObject::connect(&mover_, &QTimer::timeout, [this] { takeSounds(); });
    mover_.start(20);
}

StuckSpeakers::~StuckSpeakers() {
    // No tick may act during the teardown. The graph is then continued, as it would otherwise stay
    // frozen after this object is gone.
    mover_.stop();
    if (stopped_) ::kill(graph_, SIGCONT);
    // Sounds on the stuck sink go back to the default sink when it is unloaded.
    if (!module_.isEmpty() && !pactl({"unload-module", module_})) qWarning("stuck sink left");
}

void StuckSpeakers::takeSounds() {
    if (stopped_) return;
    const QString inputs = pactl({"list", "short", "sink-inputs"}).value_or(QString());
    for (const QString& input : idsWhere(inputs, speakers_)) {
        if (graph_ > 0) {
            // Once the sound had a moment to start: a stream the graph never took would fail
            // to open instead.
            if (!seen_.isValid()) seen_.start();
            // The clock starts at the first tick that sees a sound and is not restarted for later
            // ones. If the signal fails, stopped_ stays false and the next tick tries again.
            if (seen_.elapsed() >= 300) stopped_ = ::kill(graph_, SIGSTOP) == 0;
            return;
        }
        // Once moved, the sound is listed under the other sink, so the next tick passes it over.
        pactl({"move-sink-input", input, "stuck"});
    }
}

// sox writes raw samples straight into pacat. Raw data has no header, so rate, channels and sample
// format must be the same in both commands. The 2.5 s wait at the end counts against `seconds`: of
// a 10 s tone about 7.5 s remain on return.
bool MicFeeder::tone(double hz, double seconds, double amplitude) {
    stop();
    source_ = std::make_unique<QProcess>();
    sink_ = std::make_unique<QProcess>();
    // Has to be set before either process starts.
    source_->setStandardOutputProcess(sink_.get());
    sink_->start("pacat", {"--playback", "--device=micsink", "--format=s16le", "--rate=44100",
                           "--channels=2", "--latency-msec=50"});
    source_->start("sox", {"-q", "-n", "-r", "44100", "-c", "2", "-b", "16", "-e", "signed", "-t",
                           "raw", "-", "synth", QString::number(seconds), "sine",
                           QString::number(hz), "vol", QString::number(amplitude)});
    const bool ok = source_->waitForStarted(3000) && sink_->waitForStarted(3000);
    // 50 ms: under load 20 ms let the feed run dry now and then, which the microphone hears as
    // silence. An idle null sink first renders up to two seconds ahead and then pauses for as long;
    // only after that does the microphone deliver in real time.
    runFor(2500);
    return ok && running();
}

bool MicFeeder::file(const QString& path) {
    stop();
    sink_ = std::make_unique<QProcess>();
    sink_->start("paplay", {"--device=micsink", "--latency-msec=20", path});
    return sink_->waitForStarted(3000);
}

// Judged by the player alone: the generator may have finished while the player still has sound to
// deliver.
bool MicFeeder::running() const {
    return sink_ && sink_->state() == QProcess::Running;
}

// May be called at any time, also twice: null or finished processes are skipped, and both pointers
// are null afterwards.
void MicFeeder::stop() {
    for (auto* p : {source_.get(), sink_.get()}) {
        if (p && p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(3000);
        }
    }
    source_.reset();
    sink_.reset();
}

bool SpeakerMonitor::start() {
    process_ = std::make_unique<QProcess>();
    process_->start("parecord",
                    {"--device=speakers.monitor", "--latency-msec=20", "--file-format=wav", path_});
    const bool ok = process_->waitForStarted(3000);
    // Gives parecord time to connect, and lets an early exit, for instance for a missing device,
    // show in the state check below.
    runFor(300);
    return ok && process_->state() == QProcess::Running;
}

void SpeakerMonitor::stop() {
    if (process_ && process_->state() != QProcess::NotRunning) {
        process_->terminate();  // parecord finishes the file's header on SIGTERM
        if (!process_->waitForFinished(3000)) {
            process_->kill();
            process_->waitForFinished(1000);
        }
    }
    process_.reset();
}

SoundInfo soundInfo(const QString& path) {
    SoundInfo s;
    // libsndfile wants this zeroed before a file is opened for reading.
    SF_INFO info{};
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!f) return s;
    s.ok = true;
    s.frames = info.frames;
    s.rate = info.samplerate;
    s.channels = info.channels;
    s.format = info.format;
    sf_close(f);
    return s;
}

// Takes the first channel only, not a mix. A negative `toMs` means up to the end, and an end past
// the file is cut back: 500 to 1500 ms at 44100 Hz are frames 22050 to 66150. `rate` is left
// untouched when the file cannot be opened.
QVector<float> readMono(const QString& path, double fromMs, double toMs, int* rate) {
    QVector<float> out;
    SF_INFO info{};
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!f) return out;
    if (rate) *rate = info.samplerate;
    const sf_count_t from = static_cast<sf_count_t>(fromMs * info.samplerate / 1000);
    sf_count_t to = toMs < 0 ? info.frames : static_cast<sf_count_t>(toMs * info.samplerate / 1000);
    to = std::min<sf_count_t>(to, info.frames);
    if (from < to && sf_seek(f, from, SEEK_SET) >= 0) {
        QVector<float> all((to - from) * info.channels);
        const sf_count_t got = sf_readf_float(f, all.data(), to - from);
        // Fewer frames than asked for may have been read; the result holds just those.
        out.resize(got);
        for (sf_count_t i = 0; i < got; ++i) out[i] = all[i * info.channels];
    }
    sf_close(f);
    return out;
}

double rms(const QVector<float>& samples) {
    if (samples.isEmpty()) return 0;
    double sum = 0;
    for (float v : samples) sum += double(v) * v;
    return std::sqrt(sum / samples.size());
}

// Counts sign changes, two per period: 880 within one second give 440 Hz. This suits a clean tone,
// as noise around zero adds crossings.
double pitchHz(const QVector<float>& samples, int rate) {
    if (samples.size() < 2 || rate <= 0) return 0;
    int crossings = 0;
    for (int i = 1; i < samples.size(); ++i) {
        if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
    }
    return crossings / 2.0 / (double(samples.size()) / rate);
}

// One RMS value per whole window; a rest shorter than a window is dropped. At 44100 Hz 10 ms are
// 441 samples, so 1000 samples give two values. The minimum of 1 keeps the loop advancing.
QVector<double> envelope(const QVector<float>& samples, int rate, int windowMs) {
    QVector<double> out;
    const int n = std::max(1, rate * windowMs / 1000);
    for (int i = 0; i + n <= samples.size(); i += n) out.append(rms(samples.mid(i, n)));
    return out;
}

// Measures each 10 ms window against the recording's own median, so overall loudness does not
// matter. With a median of 0.2, a window at 0.05 lies at about -12 dB. Neighbouring windows below
// the limit count as one dip, and the floor of 1e-9 keeps silence out of the logarithm and the
// division.
LevelDips levelDips(const QVector<float>& samples, int rate, double belowDb) {
    LevelDips dips;
    const QVector<double> levels = envelope(samples, rate, 10);
    if (levels.isEmpty()) return dips;
    QVector<double> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    const double median = std::max(sorted[sorted.size() / 2], 1e-9);
    bool inDip = false;
    for (double level : levels) {
        const double db = 20 * std::log10(std::max(level, 1e-9) / median);
        if (db < belowDb && !inDip) ++dips.count;
        inDip = db < belowDb;
        dips.deepestDb = std::min(dips.deepestDb, db);
    }
    // There are 100 windows to a second: 250 levels are 2.5 s.
    dips.seconds = levels.size() / 100.0;
    return dips;
}

// Finds the longest run of samples below `level` (441 of them at 44100 Hz are 10 ms) and the
// largest jump between neighbours, which is how a click shows.
Breaks breaks(const QVector<float>& samples, int rate, double level) {
    Breaks b;
    int quiet = 0;
    for (int i = 0; i < samples.size(); ++i) {
        quiet = std::fabs(samples[i]) < level ? quiet + 1 : 0;
        b.longestQuietMs = std::max(b.longestQuietMs, quiet * 1000.0 / rate);
        if (i > 0)
            b.largestStep = std::max(b.largestStep, double(std::fabs(samples[i] - samples[i - 1])));
    }
    return b;
}

// -1 when no sample exceeds `level`.
double firstSoundMs(const QVector<float>& samples, int rate, double level) {
    for (int i = 0; i < samples.size(); ++i) {
        if (std::fabs(samples[i]) > level) return i * 1000.0 / rate;
    }
    return -1;
}

double lastSoundMs(const QVector<float>& samples, int rate, double level) {
    for (int i = samples.size() - 1; i >= 0; --i) {
        if (std::fabs(samples[i]) > level) return i * 1000.0 / rate;
    }
    return -1;
}

// Slides `b` along `a` and keeps the best match. Shifts count envelope windows: with 10 ms
// windows, 20 means 200 ms either way. Dividing by both energies makes loudness irrelevant. Where
// `b` has no value it counts as 0 while `a` keeps its energy, so a small overlap scores low. The
// result stays -1 when either is silent.
double envelopeCorrelation(const QVector<double>& a, const QVector<double>& b, int maxShift) {
    double best = -1;
    for (int shift = -maxShift; shift <= maxShift; ++shift) {
        double ab = 0, aa = 0, bb = 0;
        for (int i = 0; i < a.size(); ++i) {
            const int j = i + shift;
            const double x = a[i], y = (j >= 0 && j < b.size()) ? b[j] : 0;
            ab += x * y;
            aa += x * x;
            bb += y * y;
        }
        if (aa > 0 && bb > 0) best = std::max(best, ab / std::sqrt(aa * bb));
    }
    return best;
}

bool makeSound(const QString& path, const QStringList& formatArgs, const QStringList& synth) {
    QProcess p;
    // sox applies format options to the file that follows them, so they must stand before the
    // path; the effect comes after it.
    p.start("sox", QStringList{"-q", "-n"} + formatArgs + QStringList{path, "synth"} + synth);
    return p.waitForFinished(20000) && p.exitCode() == 0 && QFile::exists(path);
}

bool makeSpeech(const QString& path, const QString& words) {
    QProcess p;
    p.start("espeak-ng", {"-w", path, words});
    return p.waitForFinished(20000) && p.exitCode() == 0 && QFile::exists(path);
}

// Slots may run during the wait, so a caller must expect its objects to change. The short sleep
// keeps the loop from occupying a whole core.
void runFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
}

}  // namespace parlara::test
