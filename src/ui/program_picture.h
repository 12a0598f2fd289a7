#pragma once

#include <QPixmap>
#include <QString>

// A PNG picture of the program from `folder` (ending in '/'): "name@3x.png" or "name@2x.png"
// up to `largestScale`, else "name.png". `wantedScale` 0 picks the variant that suits the
// display's pixel density; a print asks for the largest. A null pixmap when no file can be read.
QPixmap LoadProgramPicture(const QString& folder, const QString& name, int largestScale, int wantedScale = 0);

// The folder that holds the program's executable and the pictures beside it, ending in '/'.
QString ProgramFolder();

// The picture of the five-column play slip, 300 x 616, read from beside the program at the
// first call and again at every call until it has been read.
QPixmap ImgSchedina();

// The product logo as a printed page draws it: its sharpest variant, 190 x 38 in the page's
// units; read like ImgSchedina.
QPixmap ImgQuintaroll();
