#include "shell/shortcut.h"

#include "platform/services.h"
#include "ui/dialogs.h"

namespace Module1
{

QString SpecialFolderPath(int folderId)
{
    platform::Folders *folders = platform::services().folders;
    if (!folders)
        return QString();
    QString path;
    switch (folderId) {
    case DesktopFolder:
        path = folders->desktop();
        break;
    case StartMenuFolder:
        path = folders->applications();
        break;
    case TemplatesFolder:
        path = folders->templates();
        break;
    default:
        return QString();
    }
    if (path.isEmpty())
        return QString();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

void CopyShortcutToDesktop(QWidget *parent)
{
    const QString desktop = SpecialFolderPath(DesktopFolder);
    const QString startMenu = SpecialFolderPath(StartMenuFolder);
    // The templates folder only tells whether the user's folders can be found at all.
    QString templates = SpecialFolderPath(TemplatesFolder);
    templates.chop(qMin<qsizetype>(9, templates.size()));
    if (desktop.isEmpty() || startMenu.isEmpty() || templates.isEmpty()) {
        ui::MsgBox(
            parent,
            QStringLiteral("Error retrieving folder paths.\nUnable to copy shortcut to desktop."));
        return;
    }
    const QString entry = QString::fromLatin1(kDesktopEntry);
    // Any failure of the copy is silent.
    platform::services().folders->copyFile(startMenu + entry, desktop + entry);
}

} // namespace Module1
