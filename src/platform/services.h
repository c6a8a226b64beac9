#pragma once
// Operating-system services behind small interfaces. Forms reach them only
// through services(); tests put their doubles in place with ScopedService.

#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

namespace platform
{

// Prints an image of a form on the default printer.
class Printer
{
  public:
    virtual ~Printer() = default;
    // Returns false when nothing could be printed (no printer, the job refused).
    virtual bool print(const QImage &image, const QString &jobName) = 0;
};

// Modal message boxes with an OK button.
class MessageBoxes
{
  public:
    virtual ~MessageBoxes() = default;
    virtual void inform(QWidget *parent, const QString &title, const QString &text) = 0;
};

// The user's folders. An empty text means the folder cannot be resolved.
class Folders
{
  public:
    virtual ~Folders() = default;
    virtual QString desktop() = 0;
    virtual QString applications() = 0; // where the program's menu entry lives
    virtual QString templates() = 0;
    // Copies a file over another, never writing through a link or into a folder
    // that stands at the target. Returns false on any failure.
    virtual bool copyFile(const QString &from, const QString &to) = 0;
};

// The program's help.
class Help
{
  public:
    virtual ~Help() = default;
    virtual void show(QWidget *parent, const QString &page) = 0;
};

// Open and save file dialogs. An empty result means the user cancelled.
class FileDialogs
{
  public:
    virtual ~FileDialogs() = default;
    virtual QString openFileName(QWidget *parent, const QString &caption,
                                 const QString &filter) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &caption,
                                 const QString &filter) = 0;
};

struct Services {
    Printer *printer = nullptr;
    MessageBoxes *messages = nullptr;
    Folders *folders = nullptr;
    Help *help = nullptr;
    FileDialogs *fileDialogs = nullptr;
};

// The services in use: the real ones unless a test has put doubles in place.
Services &services();

// Puts one service in place for the life of the object, then restores the old one.
template <typename T> class ScopedService
{
  public:
    ScopedService(T *Services::*slot, T *replacement) : slot_(slot), old_(services().*slot)
    {
        services().*slot_ = replacement;
    }
    ~ScopedService() { services().*slot_ = old_; }
    ScopedService(const ScopedService &) = delete;
    ScopedService &operator=(const ScopedService &) = delete;

  private:
    T *Services::*slot_;
    T *old_;
};

// The folder the program runs from (tests may point it elsewhere).
QString programFolder();
void setProgramFolder(const QString &folder); // empty: back to the executable's folder

// Where a data or settings file of the program lives: the program's folder
// when it can be written, else the per-user data folder.
QString dataFilePath(const QString &fileName);

} // namespace platform
