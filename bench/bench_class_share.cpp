// A class of thirty on the school's share: thirty pupils and a teacher, each a computer of its
// own on a Samba server of the benchmark's own (support/SmbShare.h), each running share_actor (the
// program's own start, windows and files). All record at once with changes of picture, two
// confirm names that differ only by case at the same moment, the teacher manages the recordings
// and saves the options, one pupil's client is killed and another's link is cut
// (support/ClassScenario.h). Prints what arrived, what was kept on its computer, the longest
// moment a window did not answer and how long the class took. Run as root, with a sound server
// whose default source can be fed (the private one of scripts/test.sh, or a desktop's).
//   bench_class_share [PUPILS=30] [SECONDS=60]
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "Children.h"
#include "recording/KeptRecordings.h"
#include "support/ClassScenario.h"
#include "support/SmbShare.h"
#include "support/SoundFixtures.h"

using namespace parlara;

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const int pupils = argc > 1 ? std::max(4, std::atoi(argv[1])) : 30;
    const int seconds = argc > 2 ? std::max(10, std::atoi(argv[2])) : 60;
    const double loadBefore = bench::LoadAverage();
    test::SmbShare share(pupils + 1);
    if (!share.running()) {
        std::printf("no share: %s%s\n", qPrintable(share.unavailable()),
                    qPrintable(share.problem()));
        return 1;
    }
    test::MicFeeder mic;
    if (!mic.tone(330)) {
        std::printf("no microphone to feed (start the sound server of scripts/test.sh)\n");
        return 1;
    }
    const QString app = share.scratch("app");
    test::PrepareClassAdminFolder(share, app, PARLARA_APP_DIR);
    test::ClassPlan plan;
    plan.pupils = pupils;
    plan.seconds = seconds;
    const test::ClassRun run = test::RunClass(share, PARLARA_SHARE_ACTOR, app, plan);
    if (!run.problem.isEmpty()) {
        std::printf("the class did not run: %s\n", qPrintable(run.problem));
        return 1;
    }
    const QString saved = share.serverFolder() + "/admin/parlara saved speech";
    int arrived = 0, kept = 0, asked = 0, expectedArrivals = 0;
    qint64 longest = 0;
    for (const test::PupilRun& pupil : run.pupils) {
        longest = std::max(longest, pupil.longestGapMs);
        if (pupil.clientKilled || pupil.linkCut) {
            const QString name = KeptName(pupil.slice);
            const QString folder = share.scratch(QString("computer-%1/data").arg(pupil.computer)) +
                                   "/parlara/kept recordings/" + name + ".story";
            kept += test::soundInfo(folder + "/" + name + ".wav").lengthMs() > 2000;
            continue;
        }
        ++expectedArrivals;
        const bool wasAsked =
            test::Titles(pupil.output).contains("Do you want to replace a recording?");
        asked += wasAsked;
        const QString name = pupil.name + (wasAsked ? " too" : "");
        const double recorded = test::Said(pupil.output, "POSITION").toDouble();
        const test::SoundInfo info =
            test::soundInfo(saved + "/" + name + ".story/" + name + ".wav");
        arrived += info.ok && qAbs(info.lengthMs() - recorded) < 300 &&
                   QFileInfo::exists(saved + "/" + name + ".story/picture01.gif");
    }
    std::printf("pupils %d, %d s each, the class took %.1f s\n", pupils, seconds,
                run.elapsedMs / 1000.0);
    std::printf("recordings arrived whole on the share: %d of %d (target all): %s\n", arrived,
                expectedArrivals, arrived == expectedArrivals ? "met" : "MISSED");
    std::printf("kept whole on their computer (client killed, link cut): %d of 2 (target 2): %s\n",
                kept, kept == 2 ? "met" : "MISSED");
    std::printf("names differing only by case asked once: %d (target 1): %s\n", asked,
                asked == 1 ? "met" : "MISSED");
    std::printf("longest moment a window did not answer: %lld ms (target under 1000 ms): %s\n",
                static_cast<long long>(longest), longest < 1000 ? "met" : "MISSED");
    std::printf("load average %.2f before, %.2f after\n", loadBefore, bench::LoadAverage());
    return 0;
}
