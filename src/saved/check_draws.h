#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class DbSQLite;

// The draws that the check of a saved system can be run against.
namespace CheckDraws {

// The years of the year popup: the current year down to 2018, newest first.
QStringList Anni(const QDate& today);

// One draw of the draw popup: "DD/MM/YYYY - HH:MM:SS" and its numbers as plain decimal texts.
struct Concorso {
    QString testo;
    std::array<QString, 5> numeri;
    std::array<QString, 5> extra;
};

// The draws of the year, newest first (the later draw of a day first); none when the year
// holds no draw or the query failed.
std::optional<std::vector<Concorso>> ConcorsiAnno(DbSQLite& archive, qint64 anno);

}  // namespace CheckDraws
