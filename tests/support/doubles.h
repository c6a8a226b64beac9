#pragma once
// Test doubles of the platform services, and a fixture that puts them in place.

#include "platform/services.h"

#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace testing_support
{

class FakePrinter : public platform::Printer
{
  public:
    bool fail = false;
    QList<QImage> printed;
    bool print(const QImage &image, const QString &) override
    {
        if (fail)
            return false;
        printed.append(image);
        return true;
    }
};

// Records every message box and answers it with OK at once.
class FakeMessages : public platform::MessageBoxes
{
  public:
    struct Box {
        QString title, text;
    };
    QList<Box> boxes;
    void inform(QWidget *, const QString &title, const QString &text) override
    {
        boxes.append({title, text});
    }
};

class FakeFolders : public platform::Folders
{
  public:
    QString desktopPath, applicationsPath, templatesPath;
    bool copyFails = false;
    QList<QPair<QString, QString>> copies;
    QString desktop() override { return desktopPath; }
    QString applications() override { return applicationsPath; }
    QString templates() override { return templatesPath; }
    bool copyFile(const QString &from, const QString &to) override
    {
        copies.append({from, to});
        return !copyFails;
    }
};

class FakeHelp : public platform::Help
{
  public:
    QStringList pages;
    void show(QWidget *, const QString &page) override { pages.append(page); }
};

class FakeFileDialogs : public platform::FileDialogs
{
  public:
    QString answer; // empty: the user cancels
    QStringList asked;
    QString openFileName(QWidget *, const QString &caption, const QString &) override
    {
        asked.append(caption);
        return answer;
    }
    QString saveFileName(QWidget *, const QString &caption, const QString &) override
    {
        asked.append(caption);
        return answer;
    }
};

// Puts every double in place for a test and unloads every form afterwards.
class FormTest : public ::testing::Test
{
  protected:
    FormTest();
    ~FormTest() override;

    FakePrinter printer;
    FakeMessages messages;
    FakeFolders folders;
    FakeHelp help;
    FakeFileDialogs fileDialogs;

    // Lets queued events (deferred deletes, single-shot timers) run.
    static void settle();

  private:
    platform::ScopedService<platform::Printer> printerSlot_{&platform::Services::printer, &printer};
    platform::ScopedService<platform::MessageBoxes> messagesSlot_{&platform::Services::messages,
                                                                  &messages};
    platform::ScopedService<platform::Folders> foldersSlot_{&platform::Services::folders, &folders};
    platform::ScopedService<platform::Help> helpSlot_{&platform::Services::help, &help};
    platform::ScopedService<platform::FileDialogs> dialogsSlot_{&platform::Services::fileDialogs,
                                                                &fileDialogs};
};

} // namespace testing_support
