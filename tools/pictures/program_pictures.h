#pragma once

#include <QImage>

// The pictures shown beside the program, painted at `scale` times their size.

// The top bar's logo, 190 x 38: the mark and the product's name.
QImage DrawTopBarLogo(int scale);
// The About window's logo, 128 x 128: the mark.
QImage DrawAboutLogo(int scale);
// The review button's picture, 110 x 50: five stars over "Recensisci".
QImage DrawReviewPicture(int scale);
