#pragma once

#include <QtGlobal>
#include <array>

// Counting combinations of the 55 numbers.
namespace Combinazioni {

// C(n, k) for n in 0..55 and k in 0..5; 0 when k > n.
constexpr std::array<std::array<qint64, 6>, 56> kBinomiali = [] {
    std::array<std::array<qint64, 6>, 56> c{};
    for (size_t n = 0; n < c.size(); ++n) {
        c[n][0] = 1;
        for (size_t k = 1; k < c[n].size(); ++k)
            c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
    }
    return c;
}();

// C(n, k); 0 outside n in 0..55 and k in 0..5, or when k > n.
constexpr qint64 Binomiale(qint64 n, qint64 k)
{
    if (n < 0 || n > 55 || k < 0 || k > 5)
        return 0;
    return kBinomiali[static_cast<size_t>(n)][static_cast<size_t>(k)];
}

// Puts five values in ascending order.
template <typename T>
constexpr void Ordina5(std::array<T, 5>& v)
{
    // Without branches: the numbers come in random order, and a guessed branch costs more.
    auto scambia = [&v](size_t a, size_t b) {
        const T minore = v[b] < v[a] ? v[b] : v[a];
        const T maggiore = v[b] < v[a] ? v[a] : v[b];
        v[a] = minore;
        v[b] = maggiore;
    };
    // An optimal sorting network for five values: nine comparisons.
    scambia(0, 1);
    scambia(3, 4);
    scambia(2, 4);
    scambia(2, 3);
    scambia(0, 3);
    scambia(0, 2);
    scambia(1, 4);
    scambia(1, 3);
    scambia(1, 2);
}

}  // namespace Combinazioni
