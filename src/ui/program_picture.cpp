/*
 * Finds a program picture beside the executable, preferring the variant for the wanted scale and
 * falling back to smaller ones. The two named pictures are kept in function-local statics, so they
 * are read from disk only until the first successful read.
 */
#include "ui/program_picture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cmath>

namespace {

// A picture that is read again at every call until it has been read once.
QPixmap heldPicture(QPixmap& held, const char* name, int largestScale, int wantedScale)
{
    // A null pixmap means either not yet read or read without success, so a failed read is tried
    // again at the next call.
    if (held.isNull())
        held = LoadProgramPicture(ProgramFolder(), QLatin1String(name), largestScale, wantedScale);
    return held;
}

}  // namespace

QPixmap LoadProgramPicture(const QString& folder, const QString& name, int largestScale, int wantedScale)
{
    // The device ratio is rounded up, so a ratio of 1.25 asks for the @2x variant.
    const int wanted = wantedScale > 0 ? wantedScale : static_cast<int>(std::ceil(qGuiApp->devicePixelRatio()));
    // The search starts at the wanted scale, clamped to 1..largestScale, and goes down. With
    // wanted 3 and largest 2 it tries "@2x" and then the plain name.
    for (int scale = qBound(1, wanted, largestScale); scale >= 1; --scale) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        QPixmap picture(folder + name + suffix + QStringLiteral(".png"));
        if (!picture.isNull()) {
            // With the ratio set, the pixmap's logical size is its pixel size divided by the
            // scale.
            picture.setDevicePixelRatio(scale);
            return picture;
        }
    }
    return QPixmap();
}

QString ProgramFolder() { return QCoreApplication::applicationDirPath() + QLatin1Char('/'); }

QPixmap ImgSchedina()
{
    static QPixmap picture;
    return heldPicture(picture, "ImgSchedina", 2, 0);
}

QPixmap ImgQuintaroll()
{
    static QPixmap picture;
    // A fixed scale of 3 takes the sharpest variant whatever the display's density.
    return heldPicture(picture, "ImgQuintaroll", 3, 3);
}
