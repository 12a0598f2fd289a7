#pragma once

#include <QImage>

// The pictures shown beside the program, painted at `scale` times their size.

// The top bar's logo, 190 x 38: the mark and the product's name.
QImage DrawTopBarLogo(int scale);
// The About window's logo, 128 x 128: the mark.
QImage DrawAboutLogo(int scale);
// The review button's picture, 110 x 50: five stars over "Recensisci".
QImage DrawReviewPicture(int scale);
// The five-column play slip of the printer calibration page, 300 x 616: five panels, each
// with its 10 x 6 grid of boxes from (28, 86) at a pitch of 15.2 across and 10.5 down, one
// panel every 73 pixels, and an Extra box beyond each panel's right edge.
QImage DrawPlaySlip(int scale);
