#include "core/NameOrder.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace parlara {

namespace {

QCollator languageCollator() {
    // The bare C locale has no alphabet of its own (it would put capitals before small letters
    // and accented letters last): English stands in for it.
    const QLocale language =
        QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    QCollator collator{language};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// Names the alphabet holds equal ("Lucas", "lucas") still come in one fixed order.
int compare(const QCollator& collator, const QString& a, const QString& b) {
    if (const int byLanguage = collator.compare(a, b)) return byLanguage;
    return QString::compare(a, b, Qt::CaseSensitive);
}

}  // namespace

void SortInLanguageOrder(QStringList& names) {
    SortInLanguageOrder(names, [](const QString& name) { return name; });
}

void SortInLanguageOrder(QStringList& entries,
                         const std::function<QString(const QString&)>& nameOf) {
    const QCollator collator = languageCollator();
    std::stable_sort(entries.begin(), entries.end(), [&](const QString& a, const QString& b) {
        return compare(collator, nameOf(a), nameOf(b)) < 0;
    });
}

std::function<int(const QString& a, const QString& b)> LanguageOrder() {
    return [collator = languageCollator()](const QString& a, const QString& b) {
        return compare(collator, a, b);
    };
}

}  // namespace parlara
