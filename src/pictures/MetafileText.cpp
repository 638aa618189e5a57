#include "pictures/MetafileText.h"

#include <iconv.h>

#include <cerrno>

namespace parlara {

namespace {

// Character sets a font names, and the code page its text is written in.
const char* codePageOf(int charset) {
    switch (charset) {
        case 77:
            return "MACINTOSH";
        case 128:
            return "CP932";  // Japanese
        case 129:
            return "CP949";  // Korean
        case 134:
            return "CP936";  // Simplified Chinese
        case 136:
            return "CP950";  // Traditional Chinese
        case 161:
            return "CP1253";  // Greek
        case 162:
            return "CP1254";  // Turkish
        case 163:
            return "CP1258";  // Vietnamese
        case 177:
            return "CP1255";  // Hebrew
        case 178:
            return "CP1256";  // Arabic
        case 186:
            return "CP1257";  // Baltic
        case 204:
            return "CP1251";  // Cyrillic
        case 222:
            return "CP874";  // Thai
        case 238:
            return "CP1250";  // Central European
        default:
            return "CP1252";  // Western, and what the default and unknown sets stand for
    }
}

constexpr int kSymbolCharset = 2;

// The symbol font's letters 0x20 to 0xFF in Unicode (U+FFFD where it has none).
constexpr char16_t kSymbolTable[] = {
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217, 0x002B,
    0x002C, 0x2212, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x2245, 0x0391, 0x0392, 0x03A7,
    0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B,
    0x2234, 0x005D, 0x22A5, 0x005F, 0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3,
    0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0xFFFD,
    0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD,
    0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD,
    0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0x20AC, 0x03D2, 0x2032, 0x2264,
    0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248,
    0x2026, 0x23D0, 0x23AF, 0x21B5, 0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229,
    0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209, 0x2220, 0x2207, 0x00AE, 0x00A9,
    0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2, 0x23A3,
    0x23A7, 0x23A8, 0x23A9, 0x23AA, 0xFFFD, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F,
    0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0xFFFD,
};

QString decodeSymbol(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text += byte < 0x20 ? QChar(byte) : QChar(kSymbolTable[byte - 0x20]);
    }
    return text;
}

// Converts with the C library's converters (every code page above ships with it). A byte that
// does not belong to the code page becomes U+FFFD; the rest of the text still comes through.
QString decodeCodePage(const QByteArray& bytes, const char* codePage) {
    iconv_t cd = ::iconv_open("UTF-8", codePage);
    if (cd == reinterpret_cast<iconv_t>(-1)) return QString::fromLatin1(bytes);
    QByteArray in = bytes;
    QByteArray out(bytes.size() * 4 + 16, '\0');
    char* inPtr = in.data();
    size_t inLeft = size_t(in.size());
    char* outPtr = out.data();
    size_t outLeft = size_t(out.size());
    QByteArray utf8;
    while (inLeft > 0) {
        if (::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1)) break;
        if (errno == E2BIG) break;  // cannot happen: four bytes a byte is room enough
        // An invalid or cut-off sequence: one replacement character, then on past the byte.
        utf8.append(out.constData(), outPtr - out.constData());
        utf8.append("\xEF\xBF\xBD");
        outPtr = out.data();
        outLeft = size_t(out.size());
        ++inPtr;
        --inLeft;
        ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    // Converters that wait for a combining mark (Hebrew, Vietnamese) give their last letter now.
    ::iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    utf8.append(out.constData(), outPtr - out.constData());
    ::iconv_close(cd);
    return QString::fromUtf8(utf8);
}

}  // namespace

QString DecodeMetafileText(const QByteArray& bytes, int charset) {
    if (charset == kSymbolCharset) return decodeSymbol(bytes);
    return decodeCodePage(bytes, codePageOf(charset));
}

Qt::PenCapStyle MetafilePenCap(int style) {
    switch (style & 0x0F00) {
        case 0x0100:
            return Qt::SquareCap;
        case 0x0200:
            return Qt::FlatCap;
        default:
            return Qt::RoundCap;
    }
}

Qt::PenJoinStyle MetafilePenJoin(int style) {
    switch (style & 0xF000) {
        case 0x1000:
            return Qt::BevelJoin;
        case 0x2000:
            return Qt::MiterJoin;
        default:
            return Qt::RoundJoin;
    }
}

}  // namespace parlara
