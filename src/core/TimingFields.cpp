// The timing file's fields and their times: pure functions, also run by the fuzz targets.
#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "core/RecordingFolder.h"
#include "core/ShownText.h"

namespace parlara {

namespace {
constexpr int kTypeMismatch = 13;
constexpr int kOverflow = 6;

void setError(FsError* error, FsError value) {
    if (error) *error = std::move(value);
}
}  // namespace

// Rounds by the current floating-point mode, which by default takes halves to the even neighbour:
// 2.5 gives 2 and 3.5 gives 4. The value must fit 64 bits, which TimingFieldTime sees to for its
// callers.
qint64 RoundHalfEven(double value) {
    return static_cast<qint64>(std::nearbyint(value));
}

// Only the first line counts. Two spaces in a row make an empty field, which becomes "0", so "a
// 3" gives a, 0, 3. Empty contents give a single "0", so the list is never empty.
QStringList ParseTimingFields(const QByteArray& contents) {
    const qsizetype end = contents.indexOf('\n');
    QByteArray line = end < 0 ? contents : contents.left(end);
    while (line.endsWith('\r')) line.chop(1);
    QStringList fields = QString::fromUtf8(line).split(' ');
    for (QString& field : fields) {
        if (field.isEmpty()) field = "0";
    }
    return fields;
}

double TimingFieldTime(const QString& field, FsError* error) {
    // Recordings made under other number settings use the other separator.
    static const QRegularExpression leading(QStringLiteral("^\\s*([0-9]*(?:[.,][0-9]*)?)"));
    const QString number = leading.match(field).captured(1).replace(',', '.');
    // Each part of the pattern is optional, so it also matches nothing at all: "abc", "-3" and a
    // lone comma end here. Text after the number is ignored, so "3,5x" reads as 3.5.
    if (!std::any_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); })) {
        setError(error,
                 {kTypeMismatch, QCoreApplication::translate("TimingFields", "Type mismatch")});
        return 0;
    }
    bool ok = false;
    const double seconds = number.toDouble(&ok);
    // Rounding a value beyond the 64-bit range is undefined: no sound lasts more than a day.
    if (!ok || !std::isfinite(seconds) || seconds < 0 || seconds > kLongestTimingSeconds) {
        setError(error, {kOverflow, QCoreApplication::translate("TimingFields", "Overflow")});
        return 0;
    }
    return seconds;
}

// A field that cannot be read gives 0, the same as a true zero; only `error` tells them apart.
qint64 TimingFieldSeconds(const QString& field, FsError* error) {
    return RoundHalfEven(TimingFieldTime(field, error));
}

QString TimingDamage(const QStringList& fields) {
    double previous = 0;
    // The first and last fields are not checked as times.
    for (qsizetype j = 1; j + 1 < fields.size(); ++j) {
        FsError error;
        const double time = TimingFieldTime(fields[j], &error);
        if (error.number != 0) {
            return QCoreApplication::translate(
                       "TimingFile", "The timing file is damaged: \"%1\" is not a time (%2).")
                .arg(ShownText(fields[j]), error.description);
        }
        // Equal neighbours pass; only a step back is damage, as in 4 followed by 3.
        if (j > 1 && time < previous) {
            return QCoreApplication::translate(
                       "TimingFile",
                       "The timing file is damaged: \"%1\" comes after \"%2\" but is earlier.")
                .arg(ShownText(fields[j]), ShownText(fields[j - 1]));
        }
        previous = time;
    }
    return {};
}

}  // namespace parlara
