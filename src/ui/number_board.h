#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <array>

// What the two boards of the 55 numbers share: the state of each number (0 free, 1 selected,
// -1 disabled), the state operations, the counters and the Action of a click.
class NumberBoard : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 kFree = 0;
    static constexpr qint64 kSelected = 1;
    static constexpr qint64 kDisabled = -1;

    // Entry n is the state of number n; entry 0 belongs to no number. Owners read it directly;
    // a direct write shows at the next repaint.
    std::array<qint64, 56> Numeri{};

    // Counts as of the last GetNumeriStats.
    qint64 TotNumDisabilitati = 0;
    qint64 TotNumNonSelezionati = 0;
    qint64 TotNumSelezionati = 0;

    // Each sets the state of n and repaints, whatever the state was; none raises Action.
    // A number outside 1..55 is ignored with a debug line.
    void SelezionaNumero(qint64 n);
    void DeselezionaNumero(qint64 n);
    void AbilitaNumero(qint64 n);
    void DisabilitaNumero(qint64 n);

    // Counts the states into the counters and returns "selected|free|disabled".
    QString GetNumeriStats();

    // 0 followed by the selected numbers in ascending order.
    QList<qint64> GetNumeriSelezionati() const;

signals:
    // A number handled by a click and its state afterwards.
    void Action(qint64 number, qint64 state);

protected:
    explicit NumberBoard(QWidget* parent);

    // The click on number n: a free number is selected, a selected one freed, a disabled one
    // left alone; Action follows in every case.
    void ToggleByClick(qint64 n);

    void mousePressEvent(QMouseEvent* event) override;

private:
    void SetState(qint64 n, qint64 state, const char* operation);
};
