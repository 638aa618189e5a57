// The accent keys file ("parlara.keys"): it reads as a choice or with a problem for the teacher,
// a choice written back reads the same, and its keys come each once.
#include <QSet>
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "core/AccentKeySets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace parlara;
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const KeyChoiceRead read = ParseAccentKeysFile(file);
    if (!read.problem.isEmpty()) {
        FUZZ_CHECK(read.choice.isEmpty());
        return 0;
    }
    FUZZ_CHECK(OrderedChoice(read.choice) == read.choice);
    const KeyChoiceRead again = ParseAccentKeysFile(SerializeAccentKeysFile(read.choice));
    FUZZ_CHECK(again.problem.isEmpty() && again.choice == read.choice);
    const QString keys = AccentKeysFor(read.choice);
    FUZZ_CHECK(!keys.isEmpty());
    FUZZ_CHECK(QSet<QChar>(keys.begin(), keys.end()).size() == keys.size());
    return 0;
}
