/*
 * Turns a matrix's columns into concrete numbers and builds the header a development is saved
 * under. SviluppaMatrice compares the count of numbers with the matrix total, then checks each
 * column in order. It stops at the first invalid column with a message that names it.
 * IntestazioneSviluppo fills an SS01_SISTEMI from a finished development.
 */
#include "matrices/matrix_development.h"

#include "matrices/matrix_columns.h"

#include <QStringList>

namespace {

const QString kCorreggi = QStringLiteral("Correggere la colonna prima di sviluppare il sistema.");

QString spiegazionePosizione(qint64 colonna, const PosizioneNonValida& errore, qint64 totNumeri)
{
    const QString nome = QStringLiteral("La colonna ") + QString::number(colonna) + QStringLiteral("°");
    const QString motivo =
        errore.motivo == PosizioneNonValida::Motivo::Ripetuta
            ? nome + QStringLiteral(" usa più volte la posizione ") + QString::number(errore.posizione) +
                  QStringLiteral(".")
            : nome + QStringLiteral(" usa la posizione ") + QString::number(errore.posizione) +
                  QStringLiteral(", fuori dalle posizioni da 1 a ") + QString::number(totNumeri) + QStringLiteral(".");
    return motivo + QStringLiteral("\n\n") + kCorreggi;
}

}  // namespace

EsitoSviluppo SviluppaMatrice(double totNumeri, const QList<qint64>& numeri, const ColonneMatrice& colonne)
{
    const qint64 count = numeri.size();
    if (totNumeri != static_cast<double>(count))
        return {std::nullopt, QStringLiteral("Il totale numeri selezionati non corrisponde al totale numeri del "
                                             "sistema.\n\nSelezionare un totale di numeri uguale al sistema.")};

    SviluppoMatrice sviluppo;
    sviluppo.numeri = numeri;
    // Room for every column is made up front; a refusal further on drops it together with the
    // partial development.
    sviluppo.colonne.Reserve(colonne.size());
    for (qint64 i = 0; i < colonne.size(); ++i) {
        const PosizioniColonna posizioni = colonne.Posizioni(i);
        // The check comes first, so numeri[posizioni[k] - 1] below is only read for positions
        // within 1..count.
        if (const std::optional<PosizioneNonValida> errore = ControllaPosizioni(posizioni, count))
            return {std::nullopt, spiegazionePosizione(i + 1, *errore, count)};
        ColonneCompatte::Valori valori{};
        for (size_t k = 0; k < valori.size(); ++k)
            valori[k] = static_cast<quint8>(numeri[posizioni[k] - 1]);
        sviluppo.colonne.Append(valori);
    }
    return {std::move(sviluppo), QString()};
}

SS01_SISTEMI IntestazioneSviluppo(const SviluppoMatrice& sviluppo, qint64 garanziaDel, qint64 garanziaCon,
                                  const QString& nome, const QDate& data)
{
    SS01_SISTEMI rec;
    rec.SS01_DATA = data;
    rec.SS01_NOME = nome;
    rec.SS01_TOT_NUMERI = sviluppo.numeri.size();
    QStringList numeri;
    for (const qint64 numero : sviluppo.numeri)
        numeri.append(QString::number(numero));
    rec.SS01_NUMERI = numeri.join(u',');
    // garanziaDel 3 with garanziaCon 4 writes index 2, then 3 and 4. With garanziaCon 2 the count
    // becomes 0. Outside 2..5 the three fields keep the record's defaults.
    if (garanziaDel >= 2 && garanziaDel <= 5) {
        rec.SS01_IDX_GARANZIA = 5 - garanziaDel;
        rec.SS01_GARANZIA_DEL = garanziaDel;
        rec.SS01_GARANZIA_CON = garanziaCon >= garanziaDel && garanziaCon <= 5 ? garanziaCon : 0;
    }
    rec.SS01_TOT_COLONNE = sviluppo.colonne.size();
    rec.ConCondizioni = false;

    // Every condition off, with the bounds the builder proposes.
    rec.SS01_SOMMA_MIN_VAL = 100;
    rec.SS01_SOMMA_MAX_VAL = 200;
    rec.SS01_PARI_DISP_23 = 1;
    rec.SS01_PARI_DISP_32 = 1;
    rec.SS01_DISTANZA_MIN_VAL = 5;
    rec.SS01_DISTANZA_MAX_VAL = 15;
    // Every minimum in this list is set to 1, and the matching maximum in the next list to 2,
    // paired by position in the two lists.
    for (qint64* minimo : {&rec.SS01_Grp_01_11_MIN, &rec.SS01_Grp_12_22_MIN, &rec.SS01_Grp_23_33_MIN,
                           &rec.SS01_Grp_34_44_MIN, &rec.SS01_Grp_45_55_MIN, &rec.SS01_GEMELLI_MIN,
                           &rec.SS01_GRUPPO1_MIN, &rec.SS01_GRUPPO2_MIN, &rec.SS01_GRUPPO3_MIN})
        *minimo = 1;
    for (qint64* massimo : {&rec.SS01_Grp_01_11_MAX, &rec.SS01_Grp_12_22_MAX, &rec.SS01_Grp_23_33_MAX,
                            &rec.SS01_Grp_34_44_MAX, &rec.SS01_Grp_45_55_MAX, &rec.SS01_GEMELLI_MAX,
                            &rec.SS01_GRUPPO1_MAX, &rec.SS01_GRUPPO2_MAX, &rec.SS01_GRUPPO3_MAX})
        *massimo = 2;
    return rec;
}
