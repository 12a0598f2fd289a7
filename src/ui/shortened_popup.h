#pragma once

#include <QComboBox>

// A popup menu for captions longer than its box: closed, it shows the chosen caption cut
// with "…" to the box's width, the whole caption in its tooltip; open, its list is as wide
// as its longest caption, whatever the box's width.
class PopupAccorciato : public QComboBox
{
    Q_OBJECT
public:
    explicit PopupAccorciato(QWidget* parent = nullptr);

    // The room of the closed box's caption.
    QRect SpazioTesto() const;
    // The chosen caption as the closed box shows it.
    QString TestoMostrato() const;

    void showPopup() override;

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The tooltip holds the whole caption while the box shows it cut.
    void aggiornaSuggerimento();
};
