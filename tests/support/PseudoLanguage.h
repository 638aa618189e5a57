#pragma once

#include <QString>
#include <QTranslator>

namespace parlara::test {

// The pseudo-language: every text about 40 % longer, its letters accented, with a mark at each
// end, so that a window shows at once a text that does not go through the translation (no marks)
// and one that does not fit (the longer text overflows). Placeholders (%1, %L1, %n) and line
// breaks stay as they are.
inline constexpr QChar kPseudoStart = QChar(0x27E6);  // ⟦
inline constexpr QChar kPseudoEnd = QChar(0x27E7);    // ⟧
QString Pseudo(const QString& source);

// Translates every text of every context (Qt's own too) into the pseudo-language.
class PseudoTranslator : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
};

}  // namespace parlara::test
