#include "matrici_page_fixture.h"

#include "archive/archive_grid.h"
#include "db/user_store.h"

#include <QLineEdit>

#include <gtest/gtest.h>

MatriciPage::MatriciPage()
{
    page.OpenPage();
    page.ParentWindow = &host;
}

qint64 MatriciPage::Matrice(const QString& nome, qint64 totNumeri, qint64 garanziaDel)
{
    SS03_SISTEMI_MATRICE rec;
    rec.SS03_NOME = nome;
    rec.SS03_TOT_NUMERI = totNumeri;
    rec.SS03_GARANZIA_DEL = garanziaDel;
    rec.SS03_GARANZIA_CON = garanziaDel;
    rec.SS03_TOT_COLONNE = 3;
    qint64 key = -1;
    EXPECT_TRUE(userDB::Insert_SS03(rec, &key));
    return key;
}

qint64 MatriciPage::Colonna(qint64 idMatrice, double pos, std::array<qint64, 5> posizioni)
{
    SS04_MATRICE rec;
    rec.SS04_ID_SS03 = idMatrice;
    rec.SS04_POS = pos;
    rec.SS04_NUM1 = posizioni[0];
    rec.SS04_NUM2 = posizioni[1];
    rec.SS04_NUM3 = posizioni[2];
    rec.SS04_NUM4 = posizioni[3];
    rec.SS04_NUM5 = posizioni[4];
    qint64 key = -1;
    EXPECT_TRUE(userDB::Insert_SS04(rec, &key));
    return key;
}

QStringList MatriciPage::Cells(const ArchiveGrid& grid, int column)
{
    QStringList cells;
    for (int row = 0; row < grid.RowCount(); ++row)
        cells.append(grid.CellText(row, column));
    return cells;
}

std::vector<std::array<qint64, 5>> MatriciPage::Stored(qint64 idMatrice) const
{
    std::vector<std::array<qint64, 5>> list;
    std::optional<RecordSet> rs = userDB::GetRs_SS04(idMatrice, 0);
    for (; rs && !rs->AfterLastRow(); rs->MoveNext())
        list.push_back({rs->IntegerValue(QStringLiteral("SS04_NUM1")), rs->IntegerValue(QStringLiteral("SS04_NUM2")),
                        rs->IntegerValue(QStringLiteral("SS04_NUM3")), rs->IntegerValue(QStringLiteral("SS04_NUM4")),
                        rs->IntegerValue(QStringLiteral("SS04_NUM5"))});
    return list;
}

std::vector<double> MatriciPage::Positions(qint64 idMatrice) const
{
    std::vector<double> list;
    std::optional<RecordSet> rs = userDB::GetRs_SS04(idMatrice, 0);
    for (; rs && !rs->AfterLastRow(); rs->MoveNext())
        list.push_back(rs->DoubleValue(QStringLiteral("SS04_POS")));
    return list;
}

QStringList MatriciPage::Fields() const
{
    QStringList texts;
    for (const QLineEdit* field : {page.txtNum1, page.txtNum2, page.txtNum3, page.txtNum4, page.txtNum5})
        texts.append(field->text());
    return texts;
}
