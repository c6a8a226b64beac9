#pragma once
// The start-up step that puts the program's menu entry on the desktop.

#include <QString>

class QWidget;

namespace Module1
{

enum SpecialFolder { DesktopFolder = 16, StartMenuFolder = 11, TemplatesFolder = 21 };

// The full path of one of the user's folders ending with "/", or "" when it
// cannot be resolved.
QString SpecialFolderPath(int folderId);

// The name of the menu entry in the applications folder and on the desktop.
inline constexpr const char *kDesktopEntry = "chipforge.desktop";

// Copies the menu entry from the user's applications folder to the desktop,
// replacing a file of that name silently (a link or a folder standing there
// is left alone). When a folder cannot be resolved, says so and copies nothing.
void CopyShortcutToDesktop(QWidget *parent);

} // namespace Module1
