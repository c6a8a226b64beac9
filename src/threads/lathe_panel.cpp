#include "threads/lathe_panel.h"

#include "platform/services.h"
#include "shell/numbers.h"
#include "ui/dialogs.h"
#include "ui/form.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace
{

const QString Filter = QStringLiteral("Lathe details (*.det)");

// Sizes that start with wheels, and how many.
constexpr std::pair<int, const char *> DefaultWheels[] = {
    {0, "2"},  {4, "2"},  {9, "1"},  {17, "1"}, {19, "1"}, {23, "1"},
    {27, "1"}, {36, "1"}, {41, "1"}, {43, "1"}, {44, "1"}, {52, "1"}};

// The results box shows CR LF as one line break.
QString Lines(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

QString LatheDetailsPanel::calculatingText()
{
    return QStringLiteral("Calculating.....A maximum of 20 solutions will be shown.");
}

void LatheDetailsPanel::buildLatheDetails(ui::Form *form, int x, int y)
{
    form_ = form;
    worker_ = new Module1::ChangewheelWorker(form);

    Frame1 = form->addFrame(QStringLiteral("Frame1"), QStringLiteral("Lathe Details"), x, y, 10920,
                            2190);
    Label1 = form->addLabel(
        QStringLiteral("Label1"),
        QStringLiteral("How many of each size (Number of teeth) of changewheel do you have?"), 120,
        240, 7800, 240, Frame1);
    // Three rows of 18, 18 and 17 sizes: the tooth count above its box.
    for (int i = 0; i < 53; ++i) {
        const int col = i % 18, row = i / 18;
        const int bx = 120 + col * 455, by = 510 + row * 555;
        const auto n = static_cast<std::size_t>(i);
        Label11[n] =
            form->addLabel(QStringLiteral("Label11(%1)").arg(i),
                           QString::number(Module1::ChangewheelTeeth[n]), bx, by, 420, 225, Frame1);
        Label11[n]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Text9[n] = form->addTextBox(QStringLiteral("Text9(%1)").arg(i), QStringLiteral("0"), bx,
                                    by + 225, 420, 285, Frame1);
        Text9[n]->setAlignment(Qt::AlignCenter);
    }

    Frame3 = form->addFrame(QStringLiteral("Frame3"), QStringLiteral("Driver"), 8400, 150, 1140,
                            1110, Frame1);
    Check1 = form->addCheck(QStringLiteral("Check1"), QStringLiteral("Fixed"), 120, 270, 960, 270,
                            Frame3);
    Label12 = form->addLabel(QStringLiteral("Label12"), QStringLiteral("Teeth #"), 120, 660, 540,
                             240, Frame3);
    Text16 = form->addTextBox(QStringLiteral("Text16"), QStringLiteral("25"), 660, 615, 420, 285,
                              Frame3);

    Frame2 = form->addFrame(QStringLiteral("Frame2"), QStringLiteral("Leadscrew"), 9660, 150, 1140,
                            1110, Frame1);
    Option1 = form->addOption(QStringLiteral("Option1"), QStringLiteral("TPI"), 120, 240, 960, 255,
                              Frame2);
    Option2 = form->addOption(QStringLiteral("Option2"), QStringLiteral("mm pitch"), 120, 495, 1000,
                              255, Frame2);
    Text10 =
        form->addTextBox(QStringLiteral("Text10"), QStringLiteral("8"), 120, 780, 600, 285, Frame2);

    Label2 = form->addLabel(QStringLiteral("Label2"),
                            QStringLiteral("Save your lathe details and reload them next time"),
                            8400, 1275, 2400, 405, Frame1);
    Label2->setWordWrap(true);
    Command3 = form->addButton(QStringLiteral("Command3"), QStringLiteral("&Save Details"), 8400,
                               1680, 1140, 450, Frame1);
    Command4 = form->addButton(QStringLiteral("Command4"), QStringLiteral("&Reload Details"), 9660,
                               1680, 1140, 450, Frame1);
    QObject::connect(Command3, &QPushButton::clicked, form, [this] { saveDetails(); });
    QObject::connect(Command4, &QPushButton::clicked, form, [this] { reloadDetails(); });
}

void LatheDetailsPanel::setLatheDefaults()
{
    for (QLineEdit *t : Text9)
        t->setText(QStringLiteral("0"));
    for (const auto &[index, count] : DefaultWheels)
        Text9[static_cast<std::size_t>(index)]->setText(QString::fromLatin1(count));
    Option1->setChecked(true);
    Check1->setChecked(true);
    Text16->setText(QStringLiteral("25"));
    Text10->setText(QStringLiteral("8"));
}

void LatheDetailsPanel::showLatheDetails()
{
    Text11->setVisible(false);
    Frame1->setVisible(true);
}

Module1::LatheDetails LatheDetailsPanel::latheDetails() const
{
    Module1::LatheDetails d;
    for (std::size_t i = 0; i < Text9.size(); ++i)
        d.Quantities[i] = Text9[i]->text();
    d.Leadscrew = Text10->text();
    d.Tpi = Option1->isChecked();
    d.MmPitch = Option2->isChecked();
    d.FixedDriver = Check1->isChecked();
    d.DriverTeeth = Text16->text();
    return d;
}

void LatheDetailsPanel::applyLatheDetails(const Module1::LatheDetails &d)
{
    for (std::size_t i = 0; i < Text9.size(); ++i)
        Text9[i]->setText(d.Quantities[i]);
    Text10->setText(d.Leadscrew);
    if (d.MmPitch)
        Option2->setChecked(true);
    else
        Option1->setChecked(true);
    Check1->setChecked(d.FixedDriver);
    Text16->setText(d.DriverTeeth);
}

void LatheDetailsPanel::findChangewheels(double targetInch, double tolerancePercent,
                                         const QString &undefinedTarget)
{
    Module1::ChangewheelQuery q;
    q.DriverFixed = Check1->isChecked();
    if (q.DriverFixed) {
        q.FixedDriverTeeth = Module1::ReadFixedDriverTeeth(Module1::Val(Text16->text()));
        if (q.FixedDriverTeeth <= 0) {
            ui::MsgBox(
                form_,
                QStringLiteral("The fixed driver's teeth must be a whole number from 1 to 32767. "
                               "No search was made."));
            return;
        }
    }
    q.LeadscrewPitchInch =
        Module1::ReadLeadscrewPitchInch(Module1::Val(Text10->text()), Option1->isChecked());
    if (!std::isfinite(q.LeadscrewPitchInch) || q.LeadscrewPitchInch <= 0) {
        ui::MsgBox(form_, QStringLiteral(
                              "The leadscrew figure reads as 0 (or is too small to use): type its "
                              "threads per inch or its pitch in mm. No search was made."));
        return;
    }
    if (!std::isfinite(targetInch) || targetInch <= 0) {
        ui::MsgBox(form_, undefinedTarget);
        return;
    }
    QStringList quantities;
    for (QLineEdit *t : Text9)
        quantities << t->text();
    q.GearSet = Module1::BuildGearSetFromTexts(quantities);
    q.TargetInch = targetInch;
    q.TolerancePercent = tolerancePercent;

    Text11->setPlainText(calculatingText());
    Text11->setVisible(true);
    Frame1->setVisible(false);
    Command5->setVisible(false);
    worker_->start(
        q, [this](const Module1::ChangewheelResult &r) { searchEnded(r); },
        platform::services().changewheelSearch);
}

void LatheDetailsPanel::searchEnded(const Module1::ChangewheelResult &result)
{
    Text11->setPlainText(Lines(Module1::ChangewheelsText(result)));
    Command5->setVisible(true);
}

void LatheDetailsPanel::stopSearch(bool showFound)
{
    const auto found = worker_ ? worker_->stop() : std::nullopt;
    if (found && showFound)
        searchEnded(*found);
    else if (found)
        Command5->setVisible(true);
}

void LatheDetailsPanel::saveDetails()
{
    auto *dialogs = platform::services().fileDialogs;
    if (!dialogs)
        return;
    const Module1::LatheDetails details = latheDetails();
    if (!Module1::LatheDetailsFitAFile(details)) {
        ui::MsgBox(form_, QStringLiteral("A box of the lathe details holds far more text than a "
                                         "number: shorten it before saving. Nothing was saved."));
        return;
    }
    QString path = dialogs->saveFileName(form_, QStringLiteral("Save Lathe Details"), Filter);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".det");
    if (!Module1::SaveLatheDetailsFile(path, details)) {
        ui::MsgBox(form_, QStringLiteral("The lathe details could not be saved to\n%1").arg(path));
        return;
    }
    form_->setWindowTitle(QFileInfo(path).absoluteFilePath());
}

void LatheDetailsPanel::reloadDetails()
{
    auto *dialogs = platform::services().fileDialogs;
    if (!dialogs)
        return;
    const QString path =
        dialogs->openFileName(form_, QStringLiteral("Reload Lathe Details"), Filter);
    if (path.isEmpty())
        return;
    const auto details = Module1::LoadLatheDetailsFile(path);
    if (!details) {
        ui::MsgBox(form_, QStringLiteral(
                              "This is not a lathe details file that can be read, so nothing has "
                              "been changed:\n%1")
                              .arg(path));
        return;
    }
    applyLatheDetails(*details);
    form_->setWindowTitle(QFileInfo(path).absoluteFilePath());
}
