#include "instruments/tacho_settings.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

namespace instruments {

namespace {
// The line is a few bytes long; anything much bigger is not a settings file.
constexpr qint64 kMaxFileBytes = 64 * 1024;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A field of one to six digits with blanks around it.
std::optional<int> wholeNumber(QByteArray field)
{
    while (!field.isEmpty() && isBlank(field.front()))
        field.remove(0, 1);
    while (!field.isEmpty() && isBlank(field.back()))
        field.chop(1);
    if (field.isEmpty() || field.size() > 6)
        return std::nullopt;
    int value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}
} // namespace

std::optional<TachoSettings> ParseTachoSettings(const QByteArray &content)
{
    QByteArray text = content;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    qsizetype end = text.indexOf('\n');
    if (end < 0)
        end = text.size();
    // Nothing but line ends and blanks may follow the line.
    for (qsizetype i = end; i < text.size(); ++i)
        if (!isBlank(text[i]) && text[i] != '\r' && text[i] != '\n')
            return std::nullopt;
    QByteArray line = text.left(end);
    if (line.endsWith('\r'))
        line.chop(1);

    const QList<QByteArray> fields = line.split(',');
    if (fields.size() != 4)
        return std::nullopt;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<int> v = wholeNumber(fields[i]);
        if (!v)
            return std::nullopt;
        values[i] = *v;
    }
    TachoSettings s;
    s.leftTens = values[0];
    s.rightTens = values[1];
    s.leftUnits = values[2];
    s.rightUnits = values[3];
    if (s.leftTens > TachoSettings::kTensMax || s.rightTens > TachoSettings::kTensMax ||
        s.leftUnits > TachoSettings::kUnitsMax || s.rightUnits > TachoSettings::kUnitsMax)
        return std::nullopt;
    return s;
}

QByteArray TachoSettingsLine(const TachoSettings &s)
{
    return QByteArray::number(s.leftTens) + ',' + QByteArray::number(s.rightTens) + ',' +
           QByteArray::number(s.leftUnits) + ',' + QByteArray::number(s.rightUnits) + "\r\n";
}

std::optional<TachoSettings> ReadTachoSettings(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxFileBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.read(kMaxFileBytes + 1);
    if (content.size() > kMaxFileBytes)
        return std::nullopt;
    return ParseTachoSettings(content);
}

bool WriteTachoSettings(const QString &path, const TachoSettings &settings)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(TachoSettingsLine(settings));
    return file.commit();
}

} // namespace instruments
