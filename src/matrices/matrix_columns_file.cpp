#include "matrices/matrix_columns_file.h"

#include <QStringConverter>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The largest magnitude of a position read; larger numbers are no position at all.
constexpr qint64 kPosizioneMassima = 999999999999999999;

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

bool cifra(QChar c) { return c >= u'0' && c <= u'9'; }

// A field's whole-number value, when the whole field is a decimal number: an optional
// sign, digits, and a point with the fraction, at least one digit in all. The value is the
// digits before the point, with the sign.
std::optional<qint64> valore(QStringView campo)
{
    const QStringView trimmed = campo.trimmed();
    qsizetype at = 0;
    const bool negativo = at < trimmed.size() && trimmed[at] == u'-';
    if (at < trimmed.size() && (trimmed[at] == u'-' || trimmed[at] == u'+'))
        ++at;
    qint64 value = 0;
    qsizetype cifre = 0;
    for (; at < trimmed.size() && cifra(trimmed[at]); ++at, ++cifre) {
        if (value > kPosizioneMassima / 10)
            return std::nullopt;
        value = value * 10 + (trimmed[at].unicode() - u'0');
    }
    if (at < trimmed.size() && trimmed[at] == u'.') {
        for (++at; at < trimmed.size() && cifra(trimmed[at]); ++at)
            ++cifre;
    }
    if (cifre == 0 || at != trimmed.size())
        return std::nullopt;
    return negativo ? -value : value;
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

ColonneDaFile LeggiColonneDaFile(QByteArrayView contenuto, qint64 massimo)
{
    const QString text = testo(contenuto);
    ColonneDaFile result;
    // A line of a column holds at least nine characters and its line end: room made once
    // spares the copies of a list that grows to millions.
    result.colonne.reserve(static_cast<size_t>(std::min(contenuto.size() / 10 + 1, massimo)));
    for (qsizetype inizio = 0; inizio < text.size();) {
        // A line ends at CR LF, LF or CR.
        qsizetype fine = inizio;
        while (fine < text.size() && text[fine] != u'\r' && text[fine] != u'\n')
            ++fine;
        const QStringView trimmed = QStringView(text).mid(inizio, fine - inizio).trimmed();
        const bool crlf = fine + 1 < text.size() && text[fine] == u'\r' && text[fine + 1] == u'\n';
        inizio = fine + (crlf ? 2 : 1);
        if (trimmed.isEmpty())
            continue;
        const std::optional<std::array<qint64, 5>> posizioni = colonna(trimmed);
        if (!posizioni) {
            ++result.righeScartate;
            continue;
        }
        if (static_cast<qint64>(result.colonne.size()) == massimo) {
            result.troppe = true;
            break;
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
