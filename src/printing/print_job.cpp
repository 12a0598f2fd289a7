/*
 * Runs one print job on a QPrinter. Pagina is called for each page in order, agrees only to pages
 * in the chosen range and opens the painter on the first page it agrees to. Concluso tells the
 * drawing loop when to stop, and Fallita and Termina collect and report a failure. Termina comes
 * last; the destructor only closes a painter left open.
 */
#include "printing/print_job.h"

#include "common/debug_log.h"
#include "ui/m_funz.h"

#include <QDir>
#include <QPrinter>

namespace mStampa {

LavoroDiStampa::LavoroDiStampa(QPrinter& printer, const QString& titolo) : m_printer(printer), m_titolo(titolo)
{
    // An empty range means all pages.
    if (printer.printRange() == QPrinter::PageRange)
        m_range = printer.pageRanges();
}

LavoroDiStampa::~LavoroDiStampa()
{
    if (m_g.isActive())
        m_g.end();
}

qint64 LavoroDiStampa::Scelte(qint64 total) const
{
    if (m_range.isEmpty())
        return total;
    qint64 scelte = 0;
    for (const QPageRanges::Range& range : m_range.toRangeList())
        scelte += std::max<qint64>(0, std::min<qint64>(range.to, total) - range.from + 1);
    return scelte;
}

bool LavoroDiStampa::Pagina(qint64 n)
{
    // Recorded even when refused, so Concluso and Termina know the last page asked for.
    m_pagina = n;
    // QPageRanges checks an int page, so a larger number counts as outside every range.
    if (m_fallita || (!m_range.isEmpty() && (n > INT_MAX || !m_range.contains(static_cast<int>(n)))))
        return false;
    if (m_stampate == 0) {
        if (!m_g.begin(&m_printer)) {
            DebugLog::Write(QStringLiteral("mStampa.LavoroDiStampa - stampa non avviata: ") + m_titolo);
            m_fallita = true;
            return false;
        }
        // Scaling by resolution over 72 makes painter units points: at 1200 dpi one unit is about
        // 16.7 device pixels.
        const qreal scale = m_printer.resolution() / 72.0;
        m_g.scale(scale, scale);
    } else {
        m_printer.newPage();
    }
    ++m_stampate;
    return true;
}

void LavoroDiStampa::Fallita(const QString& motivo)
{
    m_fallita = true;
    m_motivo = motivo;
}

// True once a page past the last chosen one has been asked for, so loops stop without walking the
// rest.
bool LavoroDiStampa::Concluso() const { return m_fallita || (!m_range.isEmpty() && m_pagina > m_range.lastPage()); }

void LavoroDiStampa::Termina()
{
    // A painter that cannot end marks the job failed.
    if (m_g.isActive() && !m_g.end())
        m_fallita = true;
    if (m_fallita) {
        const QString file = m_printer.outputFormat() == QPrinter::PdfFormat ? m_printer.outputFileName() : QString();
        mFunz::ShowDialog(m_titolo, QStringLiteral("Stampa non riuscita"),
                          !m_motivo.isEmpty() ? m_motivo
                          : file.isEmpty()    ? QStringLiteral("La stampante non ha accettato la stampa.")
                                         : QStringLiteral("Non è stato possibile scrivere il file ")
                                               + QDir::toNativeSeparators(file) + QLatin1Char('.'),
                          false);
    } else if (m_stampate == 0) {
        // Nothing was drawn: the message gives the range and the last page asked for as the
        // print's length, so range 5-6 on a 3-page print says 3 pages.
        mFunz::ShowDialog(m_titolo, QStringLiteral("Nessuna pagina da stampare"),
                          QStringLiteral("Le pagine scelte (") + m_range.toString()
                              + QStringLiteral(") non ci sono: la stampa ha ")
                              + (m_pagina == 1 ? QStringLiteral("una pagina sola.")
                                               : QString::number(m_pagina) + QStringLiteral(" pagine.")),
                          false);
    }
}

}  // namespace mStampa
