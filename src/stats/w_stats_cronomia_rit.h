#pragma once

#include "stats/w_stats_cronomia.h"

class DbSQLite;

// "Cronomia Ritardi": the numbers coloured by how long they have been absent, each with the
// date it last came out.
class wStatsCronomiaRit : public wStatsCronomia {
    Q_OBJECT
public:
    wStatsCronomiaRit(DbSQLite& db, QWidget* parent = nullptr);

protected:
    ColourTable::Classifica SettaColori() override;
    qint64 TextSizeValore() const override { return 8; }

private:
    DbSQLite& m_db;
};
