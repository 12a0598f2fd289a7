#pragma once

#include <QColor>
#include <QSize>
#include <QWidget>

// A page of the main window's page panel. It paints its own background and raises Open at
// the end of its own opening, which the main window runs once after building its pages.
class PageContainer : public QWidget {
    Q_OBJECT
public:
    // The size at which a page is designed; anchored controls keep their distances to its edges.
    static constexpr QSize kDesignSize{1260, 719};

    explicit PageContainer(QWidget* parent = nullptr);

    QColor BackgroundColor() const;
    void SetBackgroundColor(const QColor& color);

    // The page's own opening; ends by raising Open.
    virtual void OpenPage();

signals:
    void Open();
};
