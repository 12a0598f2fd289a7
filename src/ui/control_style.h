#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QSizeF>
#include <QString>
#include <QtGlobal>

// Fonts and text measures of the drawn controls.
namespace ControlStyle {

// The face named "System" is the application's default font. Text sizes are the layout's
// own units: the controls were laid out with one point to a pixel, so a size of 14 is 14
// pixels on every screen (a size of 0 keeps the application font's size).
QFont Font(const QString& face, qint64 textSize, bool bold, bool underline = false);

// Width of the text on one line, and height of the text wrapped to `wrapWidth`.
QSizeF TextExtent(const QFont& font, const QString& text, qreal wrapWidth);

// The text size, at most `textSize`, at which the text wrapped to the box's width stands
// within its height (a box lower than two lines holds one line): where the platform's face
// is wider than the one a layout was drawn with, a text that would not fit is set smaller
// (down to 9) rather than cut.
qint64 FittingTextSize(const QString& face, qint64 textSize, bool bold, const QString& text, const QSizeF& box);

// The font, its pixel size lowered a pixel at a time (down to 6) until the text on one line
// is no wider than `width`: a value or a date painted in a fixed room stays whole inside it.
// A text that fits keeps the font as it is.
QFont FittingWidthFont(QFont font, const QString& text, qreal width);

// The width of a text on one line whatever digits it holds, each digit taken as the widest
// one: the room a number needs whatever its value, at the font of `metrics`.
int DigitsWidth(const QFontMetrics& metrics, QString text);

// Registers the bundled Open Sans files found in `fontsFolder` (by default the Fonts folder
// of the resources folder beside the program). Returns how many files were registered.
int RegisterOpenSans(const QString& fontsFolder = QString());

}  // namespace ControlStyle
