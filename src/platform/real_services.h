#pragma once
// The real Linux implementations of the platform services.

#include "platform/services.h"

namespace platform
{

class QtPrinter : public Printer
{
  public:
    // With an output file the image goes into that PDF file instead of the
    // default printer.
    explicit QtPrinter(QString pdfFile = {}) : pdfFile_(std::move(pdfFile)) {}
    bool print(const QImage &image, const QString &jobName) override;

  private:
    QString pdfFile_;
};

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
