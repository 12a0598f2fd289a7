#pragma once

#include "stats/w_stats_cronomia.h"

class DbSQLite;

// "Cronomia Frequenze": the numbers coloured by how often they were drawn, each with its count.
class wStatsCronomiaFreq : public wStatsCronomia {
    Q_OBJECT
public:
    wStatsCronomiaFreq(DbSQLite& db, QWidget* parent = nullptr);

protected:
    ColourTable::Classifica SettaColori() override;
    qint64 TextSizeValore() const override { return 10; }

private:
    DbSQLite& m_db;
};
