#pragma once

#include "db/records.h"
#include "db/user_store.h"

#include <QList>
#include <QVariantMap>
#include <gtest/gtest.h>

// Stores an algorithm named `nome` with its rules, at positions 1, 2, .. in list order, into
// the user database, and gives the entry the builder's algorithm popup carries for it.
inline QVariantMap VoceAlgoritmo(const QString& nome, QList<AL02_REGOLE> regole)
{
    AL01_ALGORITMI algoritmo;
    algoritmo.AL01_NOME = nome;
    EXPECT_TRUE(userDB::Insert_AL01(algoritmo, &algoritmo.AL01_ID));
    for (qsizetype i = 0; i < regole.size(); ++i) {
        regole[i].AL02_ID_AL01 = algoritmo.AL01_ID;
        regole[i].AL02_POS = static_cast<double>(i + 1);
        EXPECT_TRUE(userDB::Insert_AL02(regole[i]));
    }
    return {{QStringLiteral("AL01_ID"), algoritmo.AL01_ID},
            {QStringLiteral("AL01_DATA"), QVariant()},
            {QStringLiteral("AL01_NOME"), nome},
            {QStringLiteral("AL01_DESCR"), QString()}};
}
