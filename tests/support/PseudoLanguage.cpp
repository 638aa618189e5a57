/*
 * Builds the pseudo-language text: a start mark, the source with its letters accented and its
 * placeholders untouched, padding, and an end mark. PseudoTranslator passes every source text
 * through Pseudo() and ignores the context and the count.
 */
#include "support/PseudoLanguage.h"

#include <cmath>

namespace parlara::test {

namespace {

QChar accented(QChar c) {
    // The two strings are matched by position, so they must stay equally long; other characters
    // pass unchanged.
    static const QString plain = QStringLiteral("aeiouycnAEIOUYCNsz");
    static const QString marked = QString::fromUtf8("áéíóúýçñÅÉÎÖÜÝÇÑšž");
    const qsizetype at = plain.indexOf(c);
    return at < 0 ? c : marked[at];
}

}  // namespace

QString Pseudo(const QString& source) {
    if (source.isEmpty()) return source;
    QString out;
    out += kPseudoStart;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == '%') {
            // A placeholder passes whole: %1, %L1, %n.
            qsizetype end = i + 1;
            if (end < source.size() && source[end] == 'L') ++end;
            while (end < source.size() && (source[end].isDigit() || source[end] == 'n')) ++end;
            out += source.mid(i, end - i);
            // The loop's own ++i then lands on the first character after the placeholder.
            i = end - 1;
            continue;
        }
        out += accented(c);
    }
    // About 40 % longer, as German or Polish often are.
    const int extra = int(std::ceil(source.size() * 0.4));
    // "Save" has 4 characters, so 1.6 rounds up to 2 and the result is ⟦Sávéxé⟧.
    for (int i = 0; i < extra; ++i) out += (i % 2 == 0) ? QChar('x') : QChar(0x00E9);
    out += kPseudoEnd;
    return out;
}

QString PseudoTranslator::translate(const char* context, const char* sourceText,
                                    const char* disambiguation, int n) const {
    Q_UNUSED(context);
    Q_UNUSED(disambiguation);
    Q_UNUSED(n);
    return Pseudo(QString::fromUtf8(sourceText));
}

}  // namespace parlara::test
