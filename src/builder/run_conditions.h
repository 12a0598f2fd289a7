#pragma once

#include <QList>
#include <QtGlobal>

#include <array>

// The conditions of one generation run, read from the builder panel on the user-interface
// thread when the conditioned stage starts. The filter reads only this copy, so editing the
// panel during a run changes nothing in it. Every bound is inclusive.
struct RunConditions {
    // One number range (1..11, 12..22, 23..33, 34..44, 45..55) or the twins: how many of a
    // column's numbers may lie in it.
    struct CountRange {
        bool on = false;
        qint64 min = 0;
        qint64 max = 0;
        bool operator==(const CountRange&) const = default;
    };
    // A user group of numbers and how many of them a column may hold.
    struct NumberGroup {
        bool on = false;
        qint64 min = 0;
        qint64 max = 1;
        QList<qint64> numbers;
        bool operator==(const NumberGroup&) const = default;
    };

    bool bUsaFissa1 = false;
    qint64 iFissaNum1 = 0;
    bool bUsaFissa2 = false;
    qint64 iFissaNum2 = 0;
    std::array<NumberGroup, 3> gruppi;  // bGrpNum1..3 with GrpNum1Min/Max, GrpNums1 ..
    bool bUsaSomme = false;
    qint64 iSommaMin = 0;
    qint64 iSommaMax = 0;
    bool bUsaPariDispari = false;
    // Entry e allows the columns with e even numbers: bUsaPariDisp05 .. bUsaPariDisp50.
    std::array<bool, 6> bUsaPariDisp{};
    bool bUsaDistMin = false;
    qint64 iDistanzaMin = 0;
    bool bUsaDistMax = false;
    qint64 iDistanzaMax = 0;
    // bGrp01_11 .. bGrp45_55 with their least and largest counts.
    std::array<CountRange, 5> decine;
    CountRange gemelli;  // bGemelli, iGemelliMin, iGemelliMax

    bool operator==(const RunConditions&) const = default;
};
