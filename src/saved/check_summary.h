#pragma once

#include "saved/system_check.h"

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;

// What the check's summary panel shows.
struct RiepilogoVerifica {
    QString concorso;
    QString anno;
    QStringList numeri;
    QStringList extra;
    qint64 numeriVincenti = 0;
    qint64 extraVincenti = 0;
    Vincite vincite;
};

// One text of the summary panel: where it starts, its baseline, and how far it may run.
struct TestoRiepilogo {
    int x = 0;
    int y = 0;
    int spazio = 0;
    QString testo;
};

// Lays the summary's texts out in a panel of that size: the title, the drawn and extra
// numbers, the hits and the winnings, on their designed baselines. The texts of the right
// half start at 350 as designed while the left ones leave them room, nearer to the left when
// the panel is too narrow for that; when even then a line does not fit, every text gets a
// smaller size (`font` receives the one used, 20 pixels as designed). A text that fits no
// room at the smallest size is cut with an ellipsis.
std::vector<TestoRiepilogo> ImpaginaRiepilogo(QFont& font, const QSize& size, const RiepilogoVerifica& riepilogo);

// Paints the summary panel: a framed box, the draw, its numbers, the hits among the played
// numbers and the winnings.
void PaintRiepilogoVerifica(QPainter& g, const QSize& size, const RiepilogoVerifica& riepilogo);
