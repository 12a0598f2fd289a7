#include "matrices/matrix_columns_file.h"

#include <QRegularExpression>
#include <QStringConverter>
#include <QStringDecoder>

#include <array>
#include <cmath>
#include <optional>

namespace {

// The largest magnitude of a position that a 64-bit integer keeps exactly as a double.
constexpr double kPosizioneMassima = 9007199254740992.0;

QString testo(QByteArrayView contenuto)
{
    const std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(contenuto);
    // The decoder drops the byte-order mark it reads.
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    return decoder.decode(contenuto);
}

QChar separatore(QStringView riga)
{
    for (const QChar candidato : {QChar(u','), QChar(u';'), QChar(u'-'), QChar(u' ')}) {
        if (riga.contains(candidato))
            return candidato;
    }
    return QChar();
}

// A field's whole-number value, when the whole field is a decimal number.
std::optional<qint64> valore(QStringView campo)
{
    static const QRegularExpression numero(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    const QStringView trimmed = campo.trimmed();
    if (!numero.match(trimmed).hasMatch())
        return std::nullopt;
    const double value = std::trunc(trimmed.toDouble());
    if (!(std::fabs(value) <= kPosizioneMassima))
        return std::nullopt;
    return static_cast<qint64>(value);
}

std::optional<std::array<qint64, 5>> colonna(QStringView riga)
{
    const QChar sep = separatore(riga);
    if (sep.isNull())
        return std::nullopt;
    std::array<qint64, 5> posizioni{};
    size_t letti = 0;
    for (const QStringView campo : riga.tokenize(sep)) {
        if (letti == posizioni.size())
            break;
        const std::optional<qint64> value = valore(campo);
        if (!value)
            return std::nullopt;
        posizioni[letti++] = *value;
    }
    if (letti < posizioni.size())
        return std::nullopt;
    return posizioni;
}

}  // namespace

ColonneDaFile LeggiColonneDaFile(QByteArrayView contenuto)
{
    static const QRegularExpression fineRiga(QStringLiteral("\\r\\n|\\n|\\r"));
    const QString text = testo(contenuto);
    ColonneDaFile result;
    for (const QStringView riga : QStringView(text).split(fineRiga)) {
        const QStringView trimmed = riga.trimmed();
        if (trimmed.isEmpty())
            continue;
        const std::optional<std::array<qint64, 5>> posizioni = colonna(trimmed);
        if (!posizioni) {
            ++result.righeScartate;
            continue;
        }
        ClsColonna letta;
        letta.ID = static_cast<qint64>(result.colonne.size()) + 1;
        letta.Num1 = (*posizioni)[0];
        letta.Num2 = (*posizioni)[1];
        letta.Num3 = (*posizioni)[2];
        letta.Num4 = (*posizioni)[3];
        letta.Num5 = (*posizioni)[4];
        result.colonne.push_back(letta);
    }
    return result;
}
