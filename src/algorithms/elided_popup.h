#pragma once

#include <QComboBox>
#include <QString>

// A popup menu whose closed box shows the chosen caption cut with "…" where it is wider
// than the box, and the whole caption as the box's tooltip then; the open list shows every
// caption whole.
class ElidedPopup : public QComboBox {
    Q_OBJECT
public:
    explicit ElidedPopup(QWidget* parent = nullptr);

    // The room the closed box has for its caption.
    QRect CaptionRoom() const;
    // The chosen caption as the closed box shows it.
    QString ShownCaption() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateToolTip();
};
