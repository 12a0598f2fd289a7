#pragma once

#include "stats/stats_window.h"
#include "stats/colour_table.h"

class QPainter;
class RectangleShape;

// What the two colour tables share: the band across the window with the table of the 55
// numbers on it, each cell coloured by its number's rank and showing the number and a value
// under it. The numbers are ranked once, when the window opens; the table paints from that.
class wStatsCronomia : public StatsWindow {
    Q_OBJECT
public:
    static constexpr QSize kSize{600, 440};

    QColor ColorBorder{QRgb(0xCCCCCC)};
    QColor ColorTextNum{QRgb(0x222222)};
    QHash<QString, qint64> dicPos;
    QHash<QString, QString> dicNumeri;

    RectangleShape* rctFascia = nullptr;
    QWidget* picNumeri = nullptr;

    // The font of a cell's value: the canvas's at the table's size, smaller where the text
    // would be wider than its room.
    QFont FontValore(const QString& value) const;

protected:
    // The window with its titles and help page; the subclass's constructor then runs Event_Open.
    wStatsCronomia(const QString& title, const QString& tableTitle, const QString& description, const QString& helpPath,
                   QWidget* parent);

    // Colours of the labels and the band, then the ranking.
    void Event_Open();
    // The ranking of the window's table.
    virtual ColourTable::Classifica SettaColori() = 0;
    // The text size of the value under each number.
    virtual qint64 TextSizeValore() const = 0;

private:
    void picNumeri_Paint(QPainter& g);
};
