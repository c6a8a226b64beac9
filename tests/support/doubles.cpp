#include "support/doubles.h"

#include "shell/shell_state.h"
#include "ui/form.h"
#include "ui/navigation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

namespace testing_support
{

FormTest::FormTest()
{
    // Folders that resolve, with no menu entry to copy, unless a test says otherwise.
    folders.desktopPath = QStringLiteral("/nonexistent/Desktop");
    folders.applicationsPath = QStringLiteral("/nonexistent/applications");
    folders.templatesPath = QStringLiteral("/nonexistent/Templates");
    Module1::ResetShell();
}

FormTest::~FormTest()
{
    const QList<ui::Form *> forms = ui::LoadedForms();
    for (qsizetype i = forms.size() - 1; i >= 0; --i)
        ui::Unload(forms[i]);
    settle();
    Module1::ResetShell();
}

void FormTest::settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace testing_support
