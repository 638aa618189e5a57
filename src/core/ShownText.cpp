/*
 * Walks a string one code point at a time, writes each invisible one as its number in angle
 * brackets and copies the rest. The list version does this per entry before joining with line
 * breaks, so a break inside an entry cannot pass for a new entry.
 */
#include "core/ShownText.h"

namespace parlara {

namespace {
bool invisible(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Other_Control:        // C0, DEL, C1: line breaks, escape sequences
        case QChar::Other_Format:         // direction marks and overrides, zero-width, BOM
        case QChar::Separator_Line:       // U+2028
        case QChar::Separator_Paragraph:  // U+2029
        case QChar::Other_Surrogate:      // a half pair
            return true;
        default:
            return false;
    }
}
}  // namespace

QString ShownText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        qsizetype units = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            units = 2;
        }
        if (invisible(c)) {
            // Padded to at least four digits and not cut: a tab becomes <U+0009>, while U+E0001
            // keeps all five.
            out += "<U+" + QString::number(uint(c), 16).toUpper().rightJustified(4, '0') + '>';
        } else {
            out += text.mid(i, units);
        }
        i += units - 1;
    }
    return out;
}

QString ShownLines(const QStringList& texts) {
    QStringList shown;
    for (const QString& t : texts) shown << ShownText(t);
    return shown.join('\n');
}

}  // namespace parlara
