#pragma once

#include <QDialog>
#include <QHash>
#include <QString>
#include <functional>

class CustButton;
class ArchiveGrid;
class QLabel;
class QPainter;
class QPushButton;

// What every statistics window shares: a fixed size, a movable modal frame with a close
// box only, the palette's background, a title and a description in the system font, the
// yellow "Guida" button at the top right that opens the window's help page, the blue
// "Chiudi" button, and the hidden cancel button "pushChiudi" outside the window's area
// that pushes "Chiudi", so that Escape and the close box close the window also while
// "Chiudi" is disabled. Closing cancels the window's archive searches: no result reaches
// a closed window.
class StatsWindow : public QDialog {
    Q_OBJECT
public:
    // Closes the window; the searches still running are interrupted and their results dropped.
    void done(int result) override;
    // Escape and the close box press the hidden cancel button.
    void reject() override;

    QLabel* lblTitle = nullptr;
    QLabel* lblDescr = nullptr;
    CustButton* cmdGuida = nullptr;
    CustButton* cmdClose = nullptr;
    QPushButton* pushChiudi = nullptr;

protected:
    // The window of that title and content size, with its help page's path.
    StatsWindow(const QString& title, const QSize& size, const QString& helpPath, QWidget* parent);

    // The title label, the description and the "Guida" and "Chiudi" buttons in their places.
    // The title label shows the window's title unless it is given a text of its own.
    void PlaceFrame(const QRect& title, const QRect& descr, const QString& description, const QRect& guida,
                    const QRect& close, const QString& titleText = {});

    // A blue drawn button in the window's place.
    CustButton* AddButton(const QString& name, const QString& caption, const QRect& place);
    // A label in the system font of that size, in the designed text colour 0xFFFEFE.
    QLabel* AddLabel(const QString& name, const QString& text, const QRect& place, int textSize);
    // A list grid of rows 25 high in "Open Sans" of that size (0: the default size).
    ArchiveGrid* AddGrid(const QString& name, const QRect& place, int textSize);
    // A canvas that `paint` draws whole at every paint event.
    QWidget* AddCanvas(const QString& name, const QRect& place, std::function<void(QPainter&)> paint);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_helpPath;
    QHash<QObject*, std::function<void(QPainter&)>> m_canvasPainters;
};
