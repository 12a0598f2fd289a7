#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

// The rows of the user database as plain records: one field per column, named like the
// column. Records check nothing; whoever fills one is responsible for its meaning.
// Keys are assigned by the database on insert and never sent by an insert.

// One column of a system: five values in ascending order (numbers 1..55, or positions
// 1..N in a matrix) and its running number in its list. Stored as an SS02_COLONNE row:
// ID goes to SS02_NCOL and Num1..Num5 to SS02_NUM1..SS02_NUM5.
struct ClsColonna {
    qint64 Num1 = 0;
    qint64 ID = 0;
    qint64 Num2 = 0;
    qint64 Num3 = 0;
    qint64 Num4 = 0;
    qint64 Num5 = 0;
};

// A column numbered id holding the five values, put in ascending order.
ClsColonna ColonnaOrdinata(qint64 id, std::array<qint64, 5> values);

// The header of a saved system with every setting it was built with.
struct SS01_SISTEMI {
    qint64 SS01_ID = 0;
    std::optional<QDate> SS01_DATA;
    qint64 SS01_SOMMA_MIN_MAX = 0;
    qint64 SS01_PARI_DISP_05 = 0;
    qint64 SS01_PARI_DISP_14 = 0;
    qint64 SS01_PARI_DISP_32 = 0;
    qint64 SS01_PARI_DISP_23 = 0;
    qint64 SS01_PARI_DISP_41 = 0;
    qint64 SS01_PARI_DISP = 0;
    qint64 SS01_SOMMA_MAX_VAL = 0;
    QString SS01_NOME;
    QString SS01_NUMERI;
    qint64 SS01_TOT_NUMERI = 0;
    qint64 SS01_IDX_GARANZIA = -1;
    qint64 SS01_GARANZIA_DEL = 0;
    qint64 SS01_TOT_COLONNE = 0;
    qint64 SS01_GARANZIA_CON = 0;
    qint64 SS01_SOMMA_MIN_VAL = 0;
    qint64 SS01_DISTANZA_MIN = 0;
    qint64 SS01_DISTANZA_MIN_VAL = 0;
    qint64 SS01_DISTANZA_MAX_VAL = 0;
    qint64 SS01_DISTANZA_MAX = 0;
    qint64 SS01_PARI_DISP_50 = 0;
    // In memory only: the builder sets it when any condition is on, to propose the name.
    bool ConCondizioni = false;
    qint64 SS01_Grp_01_11 = 0;
    qint64 SS01_Grp_01_11_MIN = 0;
    qint64 SS01_Grp_23_33_MAX = 0;
    qint64 SS01_GEMELLI_MAX = 0;
    qint64 SS01_Grp_01_11_MAX = 0;
    qint64 SS01_Grp_12_22 = 0;
    qint64 SS01_Grp_12_22_MIN = 0;
    qint64 SS01_Grp_12_22_MAX = 0;
    qint64 SS01_Grp_23_33 = 0;
    qint64 SS01_Grp_45_55 = 0;
    qint64 SS01_Grp_45_55_MIN = 0;
    qint64 SS01_Grp_23_33_MIN = 0;
    qint64 SS01_Grp_34_44 = 0;
    qint64 SS01_Grp_45_55_MAX = 0;
    qint64 SS01_Grp_34_44_MIN = 0;
    qint64 SS01_Grp_34_44_MAX = 0;
    qint64 SS01_GEMELLI = 0;
    qint64 SS01_GEMELLI_MIN = 0;
    qint64 SS01_FISSA1 = 0;
    qint64 SS01_FISSA2 = 0;
    qint64 SS01_FISSA1_NUM = 0;
    qint64 SS01_FISSA2_NUM = 0;
    qint64 SS01_GRUPPO1 = 0;
    qint64 SS01_GRUPPO2 = 0;
    qint64 SS01_GRUPPO3 = 0;
    qint64 SS01_GRUPPO1_MIN = 0;
    qint64 SS01_GRUPPO1_MAX = 0;
    qint64 SS01_GRUPPO2_MIN = 0;
    qint64 SS01_GRUPPO2_MAX = 0;
    qint64 SS01_GRUPPO3_MIN = 0;
    qint64 SS01_GRUPPO3_MAX = 0;
    QString SS01_GRUPPO1_NUMS;
    QString SS01_GRUPPO3_NUMS;
    QString SS01_GRUPPO2_NUMS;
};

// One column of a saved system.
struct SS02_COLONNE {
    qint64 SS02_ID = -1;
    qint64 SS02_ID_SS01 = -1;
    qint64 SS02_NUM1 = 0;
    qint64 SS02_NUM2 = 0;
    qint64 SS02_NUM3 = 0;
    qint64 SS02_NUM4 = 0;
    qint64 SS02_NUM5 = 0;
    qint64 SS02_NCOL = 0;
};

// The header of a matrix system: a template of columns over positions 1..SS03_TOT_NUMERI.
struct SS03_SISTEMI_MATRICE {
    qint64 SS03_ID = 0;
    QString SS03_NOME;
    qint64 SS03_TOT_NUMERI = 0;
    qint64 SS03_GARANZIA_DEL = 0;
    // In memory only; nothing stores it.
    bool ConCondizioni = false;
    qint64 SS03_GARANZIA_CON = 0;
    qint64 SS03_TOT_COLONNE = 0;
};

// One column of a matrix system, as five positions, with its ordering position.
struct SS04_MATRICE {
    qint64 SS04_ID = -1;
    qint64 SS04_ID_SS03 = -1;
    qint64 SS04_NUM1 = 0;
    qint64 SS04_NUM2 = 0;
    qint64 SS04_NUM3 = 0;
    qint64 SS04_NUM4 = 0;
    qint64 SS04_NUM5 = 0;
    double SS04_POS = 0.0;
};

// The header of an algorithm.
struct AL01_ALGORITMI {
    qint64 AL01_ID = 0;
    std::optional<QDate> AL01_DATA;
    QString AL01_NOME;
    QString AL01_DESCR;
};

// One rule of an algorithm. AL02_COMANDO and AL02_TIPO hold the row indexes of the
// editor's command and typology popups.
struct AL02_REGOLE {
    qint64 AL02_ID = 0;
    qint64 AL02_AL = 0;
    qint64 AL02_TIPO = 0;
    qint64 AL02_DAL = 0;
    qint64 AL02_COMANDO = 0;
    double AL02_POS = 0.0;
    qint64 AL02_ID_AL01 = 0;
};

// The printer calibration of the play slips (the row with key 1); lengths in millimetres.
struct IM01_IMP_STAMPANTE {
    qint64 IM01_ID = 0;
    double IM01_ZOOMY = 0.0;
    double IM01_SCHED_LARGHEZZA = 0.0;
    double IM01_MARC_INI_Y = 0.0;
    double IM01_MARC_INI_X = 0.0;
    double IM01_SCHED_ALTEZZA = 0.0;
    double IM01_OFFSET_LEFT = 0.0;
    double IM01_OFFSET_TOP = 0.0;
    double IM01_COL_LARGHEZZA = 0.0;
    double IM01_COL_ALTEZZA = 0.0;
    double IM01_COL_INI_Y = 0.0;
    double IM01_COL_INI_X = 0.0;
    double IM01_COL_DIST_Y = 0.0;
    double IM01_MARC_LARGHEZZA = 0.0;
    double IM01_MARC_DIST_X = 0.0;
    double IM01_MARC_DIST_Y = 0.0;
    double IM01_MARC_ALTEZZA = 0.0;
    double IM01_ZOOMX = 0.0;
    double IM01_EXTRA_Y = 0.0;
    double IM01_EXTRA_X = 0.0;
};
