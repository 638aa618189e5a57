#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace parlara {

// Opens a folder in the desktop's file manager through `opener` (ShellOpen by default). When
// nothing could open it, says so with the folder's path, so the teacher can go there by hand.
bool OpenFolderOrSay(const QString& folder, QWidget* parent,
                     const std::function<bool(const QString&)>& opener = {});

}  // namespace parlara
