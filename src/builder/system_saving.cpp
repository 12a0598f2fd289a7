/*
 * Turns the builder's settings into a saved system. IntestazioneSistema copies the board and every
 * condition into an SS01_SISTEMI header, NomeSistemaProposto builds a name from that header's
 * totals, and SalvaColonneSistema hands the header and the columns to the user store. Because the
 * name reads the header and the save writes its key back into it, the header has to be built
 * first. Ticked boxes are stored as 0 or 1 through flag, and number lists are stored as joined
 * text through unisci.
 */
#include "builder/system_saving.h"

#include "db/user_store.h"

#include <QStringList>

namespace {

// Joins the numbers as decimal text with the separator. With saltaZeri every 0 is dropped, so the
// board's list {0, 3, 17} gives "3,17". An empty list gives an empty text.
QString unisci(const QList<qint64>& numeri, QLatin1Char separatore, bool saltaZeri)
{
    QStringList testi;
    for (const qint64 n : numeri) {
        if (!(saltaZeri && n == 0))
            testi.append(QString::number(n));
    }
    return testi.join(separatore);
}

qint64 flag(bool acceso) { return acceso ? 1 : 0; }

}  // namespace

SS01_SISTEMI IntestazioneSistema(const ImpostazioniSistema& impostazioni, qint64 totColonne, const QDate& data)
{
    const RunConditions& c = impostazioni.Condizioni;
    SS01_SISTEMI r;
    r.SS01_DATA = data;
    r.SS01_TOT_NUMERI = impostazioni.TotNumSelezionati;
    r.SS01_NUMERI = unisci(impostazioni.NumeriSelezionati, QLatin1Char(','), true);
    r.SS01_IDX_GARANZIA = impostazioni.IdxGaranzia;
    // Only indices 0..3 fill the guarantee: index 0 gives 5 of 5 and index 3 gives 2 of 5. For -1
    // (none) or any other index, both fields keep SS01_SISTEMI's defaults.
    if (impostazioni.IdxGaranzia >= 0 && impostazioni.IdxGaranzia <= 3) {
        r.SS01_GARANZIA_DEL = 5 - impostazioni.IdxGaranzia;
        r.SS01_GARANZIA_CON = 5;
    }
    r.SS01_TOT_COLONNE = totColonne;

    r.SS01_SOMMA_MIN_MAX = flag(c.bUsaSomme);
    r.SS01_SOMMA_MIN_VAL = c.iSommaMin;
    r.SS01_SOMMA_MAX_VAL = c.iSommaMax;
    r.SS01_PARI_DISP = flag(c.bUsaPariDispari);
    r.SS01_PARI_DISP_05 = flag(c.bUsaPariDisp[0]);
    r.SS01_PARI_DISP_14 = flag(c.bUsaPariDisp[1]);
    r.SS01_PARI_DISP_23 = flag(c.bUsaPariDisp[2]);
    r.SS01_PARI_DISP_32 = flag(c.bUsaPariDisp[3]);
    r.SS01_PARI_DISP_41 = flag(c.bUsaPariDisp[4]);
    r.SS01_PARI_DISP_50 = flag(c.bUsaPariDisp[5]);
    r.SS01_DISTANZA_MIN = flag(c.bUsaDistMin);
    r.SS01_DISTANZA_MIN_VAL = c.iDistanzaMin;
    r.SS01_DISTANZA_MAX = flag(c.bUsaDistMax);
    r.SS01_DISTANZA_MAX_VAL = c.iDistanzaMax;

    // Pointers into r let one loop fill the five (flag, min, max) triples for 1..11 up to 45..55,
    // so this order must match the order of c.decine.
    const std::array<std::array<qint64*, 3>, 5> decine = {{
        {&r.SS01_Grp_01_11, &r.SS01_Grp_01_11_MIN, &r.SS01_Grp_01_11_MAX},
        {&r.SS01_Grp_12_22, &r.SS01_Grp_12_22_MIN, &r.SS01_Grp_12_22_MAX},
        {&r.SS01_Grp_23_33, &r.SS01_Grp_23_33_MIN, &r.SS01_Grp_23_33_MAX},
        {&r.SS01_Grp_34_44, &r.SS01_Grp_34_44_MIN, &r.SS01_Grp_34_44_MAX},
        {&r.SS01_Grp_45_55, &r.SS01_Grp_45_55_MIN, &r.SS01_Grp_45_55_MAX},
    }};
    for (size_t d = 0; d < decine.size(); ++d) {
        *decine[d][0] = flag(c.decine[d].on);
        *decine[d][1] = c.decine[d].min;
        *decine[d][2] = c.decine[d].max;
    }
    r.SS01_GEMELLI = flag(c.gemelli.on);
    r.SS01_GEMELLI_MIN = c.gemelli.min;
    r.SS01_GEMELLI_MAX = c.gemelli.max;
    r.SS01_FISSA1 = flag(c.bUsaFissa1);
    r.SS01_FISSA1_NUM = c.iFissaNum1;
    r.SS01_FISSA2 = flag(c.bUsaFissa2);
    r.SS01_FISSA2_NUM = c.iFissaNum2;

    const std::array<std::array<qint64*, 3>, 3> gruppi = {{
        {&r.SS01_GRUPPO1, &r.SS01_GRUPPO1_MIN, &r.SS01_GRUPPO1_MAX},
        {&r.SS01_GRUPPO2, &r.SS01_GRUPPO2_MIN, &r.SS01_GRUPPO2_MAX},
        {&r.SS01_GRUPPO3, &r.SS01_GRUPPO3_MIN, &r.SS01_GRUPPO3_MAX},
    }};
    // Each group's numbers are joined with '-' and zeros are kept, so {4, 9, 20} gives "4-9-20".
    const std::array<QString*, 3> numeriGruppi = {&r.SS01_GRUPPO1_NUMS, &r.SS01_GRUPPO2_NUMS, &r.SS01_GRUPPO3_NUMS};
    bool gruppoAcceso = false;
    for (size_t g = 0; g < gruppi.size(); ++g) {
        *gruppi[g][0] = flag(c.gruppi[g].on);
        *gruppi[g][1] = c.gruppi[g].min;
        *gruppi[g][2] = c.gruppi[g].max;
        *numeriGruppi[g] = unisci(c.gruppi[g].numbers, QLatin1Char('-'), false);
        // Remembers whether any group is ticked, for ConCondizioni below.
        gruppoAcceso = gruppoAcceso || c.gruppi[g].on;
    }

    bool decinaAccesa = false;
    for (const RunConditions::CountRange& decina : c.decine)
        decinaAccesa = decinaAccesa || decina.on;
    // Any one ticked box is enough. The six even/odd sub-choices in bUsaPariDisp do not count on
    // their own; only bUsaPariDispari does.
    r.ConCondizioni = c.bUsaSomme || c.bUsaPariDispari || c.bUsaDistMin || c.bUsaDistMax || decinaAccesa
                      || c.gemelli.on || c.bUsaFissa1 || c.bUsaFissa2 || gruppoAcceso;
    return r;
}

QString NomeSistemaProposto(const SS01_SISTEMI& intestazione)
{
    // Reads the totals and GARANZIA_DEL straight from the header. With no guarantee chosen, the G
    // part shows whatever that field held before IntestazioneSistema.
    QString nome = QString::number(intestazione.SS01_TOT_NUMERI) + QStringLiteral("N - G")
                   + QString::number(intestazione.SS01_GARANZIA_DEL) + QStringLiteral(" - C")
                   + QString::number(intestazione.SS01_TOT_COLONNE);
    if (intestazione.ConCondizioni)
        nome += QStringLiteral(" - Condizionato");
    return nome;
}

bool SalvaColonneSistema(SS01_SISTEMI& intestazione, const ColonneCompatte& colonne)
{
    // indice walks the columns as the store pulls them one at a time through the lambda. The
    // lambda returns false once all colonne.size() have been given, so no second list of every
    // column is built here.
    qint64 indice = 0;
    // The store writes the new key here. It is copied into the header only on success, so a failed
    // save leaves SS01_ID unchanged.
    qint64 chiave = -1;
    const bool salvato = userDB::Insert_SS01_SS02(
        intestazione,
        [&](ClsColonna& prossima) {
            if (indice >= colonne.size())
                return false;
            prossima = colonne.At(indice++);
            return true;
        },
        &chiave);
    if (salvato)
        intestazione.SS01_ID = chiave;
    return salvato;
}
