#pragma once

#include <QPixmap>
#include <QString>

// A PNG picture of the program from `folder` (ending in '/'), in the variant that suits the
// display's pixel density: "name@3x.png" or "name@2x.png" up to `largestScale`, else "name.png".
// A null pixmap when no file can be read.
QPixmap LoadProgramPicture(const QString& folder, const QString& name, int largestScale);
