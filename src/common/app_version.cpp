#include "common/app_version.h"

namespace App {

QString Title() { return QStringLiteral("Quintaroll"); }

QString VersioneMaxjMin()
{
    const QString minor = QStringLiteral("00") + QString::number(kMinorVersion);
    return QString::number(kMajorVersion) + QLatin1Char('.') + minor.right(2);
}

QDate DATACOMPILAZIONE() { return QDate(2024, 4, 19); }

QString kYes(const QString& /*language*/) { return QStringLiteral("Yes"); }

int VersionNumber(const QString& version)
{
    QString text = version;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0)
        text.remove(point, 1);
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? static_cast<int>(value) : 0;
}

}  // namespace App
