#include "electronics/Capacitor.h"
#include "support/doubles.h"
#include "support/user.h"
#include "ui/navigation.h"

#include <QListWidget>
#include <QPainter>
#include <QScrollBar>

using namespace testing_support;

class Shots : public FormTest
{
};

TEST_F(Shots, EveryType)
{
    ui::Show(QStringLiteral("StartUp"));
    auto *f = static_cast<Capacitor *>(ui::Show(QStringLiteral("Capacitor")));
    f->grab().save(QStringLiteral("/tmp/capw/form.png"));
    for (int last = 0; last < 2; ++last) {
        QImage grid(5 * 470, 3 * 400, QImage::Format_RGB32);
        grid.fill(Qt::white);
        QPainter p(&grid);
        for (int i = 0; i < 15; ++i) {
            clickRow(f->List1, i);
            f->VScroll1->setValue(last ? f->List2->count() - 1 : 0);
            QImage im = f->grab().toImage().copy(0, 150, 470, 400);
            p.drawImage((i % 5) * 470, (i / 5) * 400, im);
            p.drawRect((i % 5) * 470, (i / 5) * 400, 469, 399);
        }
        grid.save(QStringLiteral("/tmp/capw/grid%1.png").arg(last));
    }
}
