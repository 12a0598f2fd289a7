#pragma once

#include "db/records.h"
#include "db/user_store.h"
#include "support/temp_folder.h"
#include "../db/user_store_fixture.h"

#include <QDate>
#include <QString>
#include <array>
#include <vector>

// A saved system as the builder saves it: its header with the played numbers and the date,
// and its columns numbered 1, 2, 3 ... unless they carry their own numbers. Gives its key.
qint64 SaveSystem(const QString& nome, const QDate& data, const QString& numeri, const std::vector<ClsColonna>& colonne);

// A new draw archive with mDB::DB() connected to it for the life of the fixture.
class DrawArchive {
public:
    DrawArchive();
    ~DrawArchive();
    DrawArchive(const DrawArchive&) = delete;
    DrawArchive& operator=(const DrawArchive&) = delete;

    // Stores one draw: date 'YYYY-MM-DD', time as stored.
    void Add(const QString& date, const QString& time, std::array<qint64, 5> numbers, std::array<qint64, 5> extras);

private:
    TempFolder m_folder;
    qint64 m_counter = 0;
};
