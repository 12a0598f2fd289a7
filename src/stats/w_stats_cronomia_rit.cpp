/*
 * Colours the table of the 55 numbers by how long each has been absent, with the ranking taken
 * from the archive through ColourTable::PerRitardo.
 */
#include "stats/w_stats_cronomia_rit.h"

wStatsCronomiaRit::wStatsCronomiaRit(DbSQLite& db, QWidget* parent)
    : wStatsCronomia(QStringLiteral("Cronomia Ritardi"), QStringLiteral("Tavola Cromatica Ritardi"),
                     QString::fromUtf8("La Tavola Cromatica Ritardi è una rappresentazione grafica a colori dei ritardi "
                                       "dei 55 numeri. Il riquadro sottostante visualizza tutti i 55 numeri in riquadri "
                                       "colorati. I valori dei colori vanno dal verde (i più ritardatari) al rosso (i "
                                       "meno ritardatari)."),
                     QStringLiteral("/cronomia-ritardi/"), parent),
      m_db(db)
{
    // Called only after the base is built, so that a virtual call reaches this class's SettaColori
    // rather than the pure one.
    Event_Open();
}

ColourTable::Classifica wStatsCronomiaRit::SettaColori() { return ColourTable::PerRitardo(m_db); }
