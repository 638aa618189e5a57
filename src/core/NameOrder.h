#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace parlara {

// Lists that pupils read (recordings, picture sets) follow the desktop language's alphabet with
// letter case ignored: "Daniel", "Élodie", "Félix"; "Lucas" before "Lucas B".
void SortInLanguageOrder(QStringList& names);
// Sorts entries (paths, say) by the name each stands for.
void SortInLanguageOrder(QStringList& entries,
                         const std::function<QString(const QString&)>& nameOf);

// That order as a comparison: below 0, 0 or above 0 as `a` comes before, with or after `b`.
std::function<int(const QString& a, const QString& b)> LanguageOrder();

}  // namespace parlara
