#include "app/program_picture.h"

#include <QGuiApplication>
#include <cmath>

QPixmap LoadProgramPicture(const QString& folder, const QString& name, int largestScale)
{
    const int wanted = static_cast<int>(std::ceil(qGuiApp->devicePixelRatio()));
    for (int scale = qBound(1, wanted, largestScale); scale >= 1; --scale) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        QPixmap picture(folder + name + suffix + QStringLiteral(".png"));
        if (!picture.isNull()) {
            picture.setDevicePixelRatio(scale);
            return picture;
        }
    }
    return QPixmap();
}
