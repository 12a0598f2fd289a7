#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The codes of an algorithm's rules as the editor offers them: AL02_COMANDO is the row of the
// command popup (BoardTools::Comando) and AL02_TIPO the row of the typology popup
// (AlgorithmRunner::Tipologia), so the order of the captions below is the stored format and
// never changes.

namespace RegoleAlgoritmo {

// The bounds of a rule's range: ranks, draws back from the latest, or numbers.
constexpr qint64 kNumeroMin = 1;
constexpr qint64 kNumeroMax = 55;

// The range of a new rule.
constexpr qint64 kDalNuovaRegola = 1;
constexpr qint64 kAlNuovaRegola = 30;

// The captions of the command and typology popups, in code order.
const QStringList& Comandi();
const QStringList& Tipologie();

// The caption of a stored code; empty for a code outside its popup.
QString Comando(qint64 code);
QString Tipologia(qint64 code);

// False for the typologies of a fixed list (Gemelli, Decadi): they have no range to show.
bool ConIntervallo(qint64 tipo);

// A range text brought within kNumeroMin..kNumeroMax: its leading numeric value cut towards
// zero (0 when it does not begin with one), then 1 when below and 55 when above
// ("07" gives 7, "5x" 5, "99" 55; ".9", "-5", "ab" and "" give 1).
qint64 CheckNumero(const QString& text);

}  // namespace RegoleAlgoritmo
