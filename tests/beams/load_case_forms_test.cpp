#include "beams/Beams.h"
#include "beams/LoadCaseForms.h"
#include "beams/Loading.h"
#include "support/doubles.h"
#include "ui/navigation.h"

#include <QTest>

using testing_support::FormTest;

class Shots : public FormTest
{
};

TEST_F(Shots, DISABLED_Grab)
{
    ui::Show(QStringLiteral("StartUp"));
    auto *b = static_cast<Beams *>(ui::Show(QStringLiteral("Beams")));
    b->grab().save(QStringLiteral("/tmp/x/beams.png"));
    b->Select->click();
    auto *l = ui::Find(QStringLiteral("Loading"));
    l->grab().save(QStringLiteral("/tmp/x/loading.png"));
    for (const char *n : {"FormA4", "FormA7", "FormB4", "FormB6", "FormB8"}) {
        auto *f = static_cast<LoadCaseForm *>(ui::Show(QString::fromLatin1(n)));
        f->Calculate->click();
        f->grab().save(QStringLiteral("/tmp/x/%1.png").arg(QString::fromLatin1(n)));
    }
}
