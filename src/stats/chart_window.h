#pragma once

#include <QDialog>
#include <QString>

class CustButton;
class QLabel;
class QPushButton;

// The frame of the chart and colour-table windows: a fixed size, a movable modal frame with
// a close box only, the palette's background, a title and a description in the system font,
// the yellow "Guida" button that opens the window's help page, the blue "Chiudi" button, and
// the hidden cancel button "pushChiudi" outside the window's area that pushes "Chiudi", so
// that Escape and the close box close the window as "Chiudi" does.
class ChartWindow : public QDialog {
    Q_OBJECT
public:
    // Escape and the close box press the hidden cancel button.
    void reject() override;

    QLabel* lblTitle = nullptr;
    QLabel* lblDescr = nullptr;
    CustButton* cmdGuida = nullptr;
    CustButton* cmdClose = nullptr;
    QPushButton* pushChiudi = nullptr;

protected:
    // The window of that title and content size, with its help page's path.
    ChartWindow(const QString& title, const QSize& size, const QString& helpPath, QWidget* parent);

    // The title label, the description and the "Guida" and "Chiudi" buttons in their places.
    void PlaceFrame(const QString& titleText, const QRect& title, const QString& description, const QRect& descr,
                    const QRect& guida, const QRect& close);

    // A blue drawn button in the window's place.
    CustButton* AddButton(const QString& name, const QString& caption, const QRect& place);
    // A label in the system font of that size, in the designed text colour 0xFFFEFE.
    QLabel* AddLabel(const QString& name, const QString& text, const QRect& place, int textSize);
    // A canvas whose paint events reach the window's eventFilter.
    QWidget* AddCanvas(const QString& name, const QRect& place);

private:
    QString m_helpPath;
};
