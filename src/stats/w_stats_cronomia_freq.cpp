/*
 * Colours the table of the 55 numbers by how often each was drawn, with the ranking taken from the
 * archive through ColourTable::PerFrequenza.
 */
#include "stats/w_stats_cronomia_freq.h"

wStatsCronomiaFreq::wStatsCronomiaFreq(DbSQLite& db, QWidget* parent)
    : wStatsCronomia(QStringLiteral("Cronomia Frequenze"), QStringLiteral("Tavola Cromatica Frequenze"),
                     QString::fromUtf8("La Tavola Cromatica Frequenze è una rappresentazione grafica a colori della "
                                       "frequenza dei 55 numeri. Il riquadro sottostante visualizza tutti i 55 numeri "
                                       "in riquadri colorati. I valori dei colori vanno dal verde (i più frequenti) al "
                                       "rosso (i meno frequenti)."),
                     QStringLiteral("/cronomia-frequenze/"), parent),
      m_db(db)
{
    // Run here and not in the base constructor, because only once this object is complete can a
    // virtual call reach its SettaColori override instead of the pure one.
    Event_Open();
}

ColourTable::Classifica wStatsCronomiaFreq::SettaColori() { return ColourTable::PerFrequenza(m_db); }
