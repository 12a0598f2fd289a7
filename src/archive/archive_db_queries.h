/*
 * Serves ArchiveQueries from one DbSQLite archive, so the refresh runs against the database in
 * production and against rows of their own in tests.
 */
#pragma once

#include "archive/archive_refresh.h"

class DbSQLite;

// The archive page's rows read from a draw archive.
class ArchiveDbQueries : public ArchiveQueries {
public:
    explicit ArchiveDbQueries(DbSQLite& db) : m_db(db) {}

    std::optional<RecordSet> Estrazioni(qint64 limit) override;
    std::optional<RecordSet> Ritardatari(qint64 limit) override;
    std::optional<RecordSet> Frequenti(qint64 limit) override;
    std::optional<RecordSet> MediaSomme() override;
    std::optional<RecordSet> PariDispari() override;
    std::optional<RecordSet> Distanze() override;
    std::optional<RecordSet> Gruppi11() override;
    std::optional<RecordSet> Gruppi11Tot() override;

private:
    // Held by reference, so the archive must outlive this object and every query made through it.
    DbSQLite& m_db;
};
