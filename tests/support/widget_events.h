#pragma once

#include <QApplication>
#include <QColor>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

// Mouse events delivered to a widget as the window system would, and a widget rendered into
// an image over a known background, for GUI tests.
namespace WidgetEvents {

inline bool Press(QWidget* widget, QPointF at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, modifiers);
    return QApplication::sendEvent(widget, &event);
}

inline bool Release(QWidget* widget, QPointF at, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button, Qt::NoButton, modifiers);
    return QApplication::sendEvent(widget, &event);
}

inline void Click(QWidget* widget, QPointF at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    Press(widget, at, Qt::LeftButton, modifiers);
    Release(widget, at, Qt::LeftButton, modifiers);
}

inline void Enter(QWidget* widget, QPointF at = QPointF(1, 1))
{
    QEnterEvent event(at, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

inline void Leave(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

// The widget painted over a magenta background (what shows where it paints nothing).
inline QImage Render(QWidget* widget, const QColor& background = QColor(255, 0, 255))
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(background);
    widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

inline QRgb Pixel(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

}  // namespace WidgetEvents
