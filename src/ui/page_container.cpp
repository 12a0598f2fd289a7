/*
 * Gives a page a filled background, kept in the palette's Window role, and a virtual opening that
 * ends by raising Open.
 */
#include "ui/page_container.h"

#include <QPalette>

PageContainer::PageContainer(QWidget* parent) : QWidget(parent)
{
    // Without auto-fill the Window colour set below would not be painted behind the page.
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    SetBackgroundColor(QColor(0x99, 0x99, 0x99));
}

QColor PageContainer::BackgroundColor() const { return palette().color(QPalette::Window); }

void PageContainer::SetBackgroundColor(const QColor& color)
{
    // The palette is copied and changed in one role, so every other role keeps its colour.
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
}

void PageContainer::OpenPage() { emit Open(); }
