#pragma once

#include "archive/archive_refresh.h"

#include <QStringList>

// Rows handed to the archive page's refresh by the test; every query it asks is logged.
struct FakeArchiveQueries : ArchiveQueries {
    std::optional<RecordSet> estrazioni, ritardatari, frequenti, mediaSomme, pariDispari, distanze, gruppi11,
        gruppi11Tot;
    QStringList asked;

    std::optional<RecordSet> Estrazioni(qint64 limit) override
    {
        asked << QStringLiteral("Estrazioni(%1)").arg(limit);
        return estrazioni;
    }
    std::optional<RecordSet> Ritardatari(qint64 limit) override
    {
        asked << QStringLiteral("Ritardatari(%1)").arg(limit);
        return ritardatari;
    }
    std::optional<RecordSet> Frequenti(qint64 limit) override
    {
        asked << QStringLiteral("Frequenti(%1)").arg(limit);
        return frequenti;
    }
    std::optional<RecordSet> MediaSomme() override { return log(QStringLiteral("MediaSomme"), mediaSomme); }
    std::optional<RecordSet> PariDispari() override { return log(QStringLiteral("PariDispari"), pariDispari); }
    std::optional<RecordSet> Distanze() override { return log(QStringLiteral("Distanze"), distanze); }
    std::optional<RecordSet> Gruppi11() override { return log(QStringLiteral("Gruppi11"), gruppi11); }
    std::optional<RecordSet> Gruppi11Tot() override { return log(QStringLiteral("Gruppi11Tot"), gruppi11Tot); }

private:
    std::optional<RecordSet> log(const QString& name, const std::optional<RecordSet>& rows)
    {
        asked << name;
        return rows;
    }
};

// Record sets as the archive's queries give them.
namespace FakeRows {

// One draw row: year, date, time, five numbers, five extra numbers; statistics all set
// from `stat` unless it is negative (then the draw has no statistics row).
std::vector<QVariant> Draw(int year, const QString& date, const QString& time, std::vector<int> numbers,
                           std::vector<int> extras, int stat = 1);
RecordSet Draws(std::vector<std::vector<QVariant>> rows);
RecordSet TipoValore(const QString& tipoColumn, std::vector<std::pair<QString, QVariant>> rows);
// Ranking rows: number and last date and time (delay) or count (frequency).
RecordSet Ritardatari(std::vector<std::tuple<int, QVariant, QVariant>> rows);
RecordSet Frequenti(std::vector<std::pair<int, int>> rows);
RecordSet Gruppi11(std::vector<std::vector<int>> rows);
RecordSet Gruppi11Tot(std::vector<int> totals);
// A fake holding a small complete archive: every query gives rows.
FakeArchiveQueries FullArchive();

}  // namespace FakeRows
