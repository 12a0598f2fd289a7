/*
 * Holds the state of each of the 55 numbers for both boards and changes it. Every change goes
 * through SetState, which rejects numbers outside 1..55 and then repaints. ToggleByClick builds on
 * the select and free operations and then raises Action. GetNumeriStats recounts its counters from
 * Numeri at every call.
 */
#include "ui/number_board.h"

#include "common/debug_log.h"

#include <QMouseEvent>

NumberBoard::NumberBoard(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void NumberBoard::SetState(qint64 n, qint64 state, const char* operation)
{
    // The check keeps the index inside the 56-entry array and keeps entry 0 from ever being
    // written.
    if (n < 1 || n > 55) {
        DebugLog::Write(QStringLiteral("%1.%2 - number out of range: %3")
                            .arg(QLatin1String(metaObject()->className()), QLatin1String(operation))
                            .arg(n));
        return;
    }
    Numeri[n] = state;
    update();
}

void NumberBoard::SelezionaNumero(qint64 n)
{
    SetState(n, kSelected, "SelezionaNumero");
}

void NumberBoard::DeselezionaNumero(qint64 n)
{
    SetState(n, kFree, "DeselezionaNumero");
}

void NumberBoard::AbilitaNumero(qint64 n)
{
    SetState(n, kFree, "AbilitaNumero");
}

void NumberBoard::DisabilitaNumero(qint64 n)
{
    SetState(n, kDisabled, "DisabilitaNumero");
}

QString NumberBoard::GetNumeriStats()
{
    // The counters are reset first so that each call counts from scratch. A state other than the
    // three constants is counted nowhere.
    TotNumDisabilitati = 0;
    TotNumSelezionati = 0;
    TotNumNonSelezionati = 0;
    for (qint64 n = 1; n <= 55; ++n) {
        if (Numeri[n] == kFree)
            ++TotNumNonSelezionati;
        else if (Numeri[n] == kSelected)
            ++TotNumSelezionati;
        else if (Numeri[n] == kDisabled)
            ++TotNumDisabilitati;
    }
    return QStringLiteral("%1|%2|%3").arg(TotNumSelezionati).arg(TotNumNonSelezionati).arg(TotNumDisabilitati);
}

QList<qint64> NumberBoard::GetNumeriSelezionati() const
{
    // The leading 0 puts the i-th selected number at index i. For example, with 3 and 17 selected
    // the result is {0, 3, 17}.
    QList<qint64> selected{0};
    for (qint64 n = 1; n <= 55; ++n) {
        if (Numeri[n] == kSelected)
            selected.append(n);
    }
    return selected;
}

void NumberBoard::ToggleByClick(qint64 n)
{
    // Numeri[n] is read without a range check. The callers pass numbers from NumberAt or from the
    // 11 x 5 grid, and both lie in 1..55.
    if (Numeri[n] == kFree)
        SelezionaNumero(n);
    else if (Numeri[n] == kSelected)
        DeselezionaNumero(n);
    // Action carries the state after the click, so a disabled number reports -1, unchanged.
    emit Action(n, Numeri[n]);
}

void NumberBoard::mousePressEvent(QMouseEvent* event)
{
    // Accepting the left press keeps the following release on this board, where the subclasses
    // handle the click. Presses of other buttons go on to the parent.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
}
