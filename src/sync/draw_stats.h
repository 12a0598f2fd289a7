#pragma once

#include <QtGlobal>
#include <array>

// The per-draw statistics of five numbers (ascending), as stored beside each draw.
struct DrawStats {
    std::array<qint64, 5> ranges{};  // how many lie in 1-11, 12-22, 23-33, 34-44, 45-55
    qint64 pari = 0;
    qint64 dispari = 0;
    qint64 consecutivi = 0;          // gaps of exactly 1
    qint64 somma = 0;
    qint64 distMin = 0;              // smallest gap
    qint64 distMax = 0;              // largest gap
    qint64 distMed = 0;              // midpoint of the smallest and largest gap, fraction dropped

    bool operator==(const DrawStats&) const = default;
};

DrawStats ComputeDrawStats(const std::array<qint64, 5>& numbers);
