/*
 * Turns the stored command and typology codes of an algorithm's rules into popup captions, and
 * brings range texts within kNumeroMin..kNumeroMax. Each caption list is a function-local static
 * that is built once and returned by reference, so the popups and every lookup share the same
 * list.
 */
#include "algorithms/algorithm_rules.h"

#include "builder/algorithm_runner.h"
#include "common/numeric_text.h"

namespace RegoleAlgoritmo {

const QStringList& Comandi()
{
    static const QStringList captions = {QStringLiteral("Seleziona"), QStringLiteral("Deseleziona"),
                                         QStringLiteral("Disabilita"), QStringLiteral("Inverti selezione")};
    return captions;
}

const QStringList& Tipologie()
{
    static const QStringList captions = {QStringLiteral("Numeri più ritardatari"),
                                         QStringLiteral("Numeri più frequenti"),
                                         QStringLiteral("Ultime estrazioni"),
                                         QStringLiteral("Gemelli"),
                                         QStringLiteral("Numeri esatti"),
                                         QStringLiteral("Da pos. ritar. ultime estrazioni"),
                                         QStringLiteral("Da pos. freq. ultime estrazioni"),
                                         QStringLiteral("Decadi")};
    return captions;
}

QString Comando(qint64 code)
{
    // A code outside 0..size-1 never reaches at() and gives an empty caption. For example, command
    // code 4 or -1 gives "", and typology code 7 gives the last caption.
    return code >= 0 && code < Comandi().size() ? Comandi().at(code) : QString();
}

QString Tipologia(qint64 code)
{
    return code >= 0 && code < Tipologie().size() ? Tipologie().at(code) : QString();
}

bool ConIntervallo(qint64 tipo)
{
    // Every other code counts as having a range, including codes outside the popup such as -1.
    return tipo != qint64(AlgorithmRunner::Tipologia::Gemelli) && tipo != qint64(AlgorithmRunner::Tipologia::Decadi);
}

qint64 CheckNumero(const QString& text)
{
    return qBound(kNumeroMin, TruncatedValue(text), kNumeroMax);
}

}  // namespace RegoleAlgoritmo
