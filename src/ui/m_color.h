#pragma once

#include <QColor>

// The program's palette: fixed colours shared by every window and page.
namespace mColor {

inline QColor WindowBackground() { return QColor(QRgb(0x7AB1C7)); }
inline QColor WindowTopBarBack() { return QColor(QRgb(0xA4CAD9)); }
inline QColor WindowBorder() { return QColor(QRgb(0x4A95B0)); }
inline QColor WindowTopBarText() { return QColor(QRgb(0x333333)); }
inline QColor TextBoxText() { return QColor(QRgb(0x333333)); }
inline QColor WindowBackText() { return QColor(QRgb(0xFEFEFE)); }
inline QColor TextBoxBack() { return QColor(QRgb(0xFEFEFE)); }
inline QColor WindowMidBarBack() { return QColor(QRgb(0x4E95AA)); }

}  // namespace mColor
