// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real Linux implementations of the platform services.

#include "platform/services.h"

#include <future>
#include <memory>

namespace platform
{

// Moves the program from the folder it was started in to one no other user
// can write ("/"). The program itself opens nothing by a relative name, but
// what it starts does (GStreamer's plugin scanner, when the camera or the
// sound input is first used, reads the folder it starts in). The folder left
// is kept as the one the file dialogs open in.
void leaveStartingFolder();
// The folder the program was started in (the file dialogs open there).
QString startingFolder();

// Starts reading the system's font configuration on another core; called
// before the application object is made, whose connection to the display
// leaves time for it. The first text the program lays out needs it: wait
// for the answer (when the future is valid: no thread could be started
// otherwise) before asking Qt about fonts from another thread.
std::shared_future<void> readFontConfigurationAhead();

// Whether the bytes are a desktop entry that starts this program: an
// application entry whose command is chipforge. Only such a file is copied
// to the desktop.
bool isProgramDesktopEntry(const QByteArray &bytes);

// The default printer of the system, through the media module (loaded on
// the first print: Qt's printing support costs the program's start nothing).
class SystemPrinter : public Printer
{
  public:
    bool print(const QImage &image, const QString &jobName) override;

  private:
    std::unique_ptr<Printer> printer_;
};

// A printer that keeps the image it is given, for a PDF file.
class ImageKeeper : public Printer
{
  public:
    bool print(const QImage &image, const QString &jobName) override;
    const QImage &image() const { return image_; }
    const QString &jobName() const { return jobName_; }

  private:
    QImage image_;
    QString jobName_;
};

// A one-page A4 PDF document of the image, laid out as the printer lays it
// out; empty if it cannot be made.
QByteArray pdfOfImage(const QImage &image, const QString &title);

class QtMessageBoxes : public MessageBoxes
{
  public:
    void inform(QWidget *parent, const QString &title, const QString &text) override;
};

class XdgFolders : public Folders
{
  public:
    QString desktop() override;
    QString applications() override;
    QStringList applicationsFolders() override;
    QString templates() override;
    bool copyFile(const QString &from, const QString &to) override;
};

// Shows the HTML pages of the help/ folder beside the program in a viewer window.
class HelpViewer : public Help
{
  public:
    void show(QWidget *parent, const QString &page) override;
};

class QtFileDialogs : public FileDialogs
{
  public:
    QString openFileName(QWidget *parent, const QString &caption, const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &filter) override;
};

} // namespace platform
