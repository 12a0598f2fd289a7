#pragma once

#include <QImage>

// The program icon, 128 by 128: a blue rounded square with "Q5" in white, drawn as
// strokes so that it looks the same whatever fonts the machine has.
QImage DrawSeedIcon();
