/*
 * Reads the generate command's options as name/value pairs, then checks the picked numbers, the
 * guarantee and the seed. It runs one seeded generation and writes the reduced columns as
 * semicolon-separated lines. Every argument error goes through errore, which also prints the usage
 * and gives status 2. A failed write gives 1.
 */
#include "generate_command.h"

#include "builder/generation_run.h"
#include "generation_runs.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

int errore(const QString& testo)
{
    std::fprintf(stderr, "generate: %s\n", qPrintable(testo));
    std::fprintf(stderr, "usage: quintaroll-bench generate --numbers 1,2,...,N --guarantee G --seed S --out FILE\n");
    return 2;
}

}  // namespace

int ComandoGenera(const QStringList& argomenti)
{
    QString numeriTesto, garanziaTesto, semeTesto, uscita;
    // Arguments are taken two at a time. A repeated option keeps its last value.
    for (qsizetype i = 0; i < argomenti.size(); i += 2) {
        const QString nome = argomenti[i];
        // A final name with nothing after it has no value, for example "--out" alone at the end.
        if (i + 1 >= argomenti.size())
            return errore(QStringLiteral("%1 needs a value").arg(nome));
        const QString valore = argomenti[i + 1];
        if (nome == QLatin1String("--numbers"))
            numeriTesto = valore;
        else if (nome == QLatin1String("--guarantee"))
            garanziaTesto = valore;
        else if (nome == QLatin1String("--seed"))
            semeTesto = valore;
        else if (nome == QLatin1String("--out"))
            uscita = valore;
        else
            return errore(QStringLiteral("unknown option %1").arg(nome));
    }
    if (numeriTesto.isEmpty() || garanziaTesto.isEmpty() || semeTesto.isEmpty() || uscita.isEmpty())
        return errore(QStringLiteral("every option is needed"));

    QList<qint64> numeri;
    for (const QString& parte : numeriTesto.split(QLatin1Char(','))) {
        bool ok = false;
        const qint64 n = parte.trimmed().toLongLong(&ok);
        // Duplicates are refused here, so after the sort below the numbers are strictly ascending,
        // as the generation input expects.
        if (!ok || n < 1 || n > 55 || numeri.contains(n))
            return errore(QStringLiteral("the numbers must be different numbers of 1..55: %1").arg(parte));
        numeri.append(n);
    }
    if (numeri.size() < 5)
        return errore(QStringLiteral("at least five numbers are needed"));
    std::sort(numeri.begin(), numeri.end());
    bool ok = false;
    // The guarantee becomes the run's reduction index at the Esegui call: 5 gives 0 (integral), 4
    // gives 1, 3 gives 2, 2 gives 3.
    const qint64 garanzia = garanziaTesto.toLongLong(&ok);
    if (!ok || garanzia < 2 || garanzia > 5)
        return errore(QStringLiteral("the guarantee is one of 5, 4, 3, 2"));
    const quint64 seme = semeTesto.toULongLong(&ok);
    if (!ok)
        return errore(QStringLiteral("the seed is a whole number"));

    ElaborazioneSistema run;
    run.SetFonteCasuale(FonteCasualeConSeme(seme));
    run.Esegui(DatiSenzaCondizioni(numeri, 5 - garanzia));
    const ColonneCompatte& ridotte = run.Stato().Ridotte;

    // QSaveFile writes to a temporary file and replaces FILE only at commit, so a failed write
    // leaves any earlier FILE as it was.
    QSaveFile file(uscita);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "generate: cannot write %s: %s\n", qPrintable(uscita), qPrintable(file.errorString()));
        return 1;
    }
    // A line holds five numbers of up to three digits (a byte's widest value), each with its
    // separator.
    constexpr qint64 kRigaMassima = 5 * 4;
    // Sized for the widest case: 3 columns take at most 60 bytes. The buffer is cut to the bytes
    // written once the loop ends.
    QByteArray righe(ridotte.size() * kRigaMassima, Qt::Uninitialized);
    char* fine = righe.data();
    for (qint64 i = 0; i < ridotte.size(); ++i) {
        const quint8* v = ridotte.Numeri(i);
        for (int j = 0; j < 5; ++j) {
            // to_chars writes a quint8 as 1 to 3 digits, so each number with its separator fits
            // the 4 bytes it was given.
            fine = std::to_chars(fine, righe.data() + righe.size(), v[j]).ptr;
            *fine++ = j < 4 ? ';' : '\n';
        }
    }
    righe.truncate(fine - righe.data());
    if (file.write(righe) != righe.size() || !file.commit()) {
        std::fprintf(stderr, "generate: cannot write %s: %s\n", qPrintable(uscita), qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
