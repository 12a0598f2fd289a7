/*
 * Measures resident-memory growth from Linux /proc/self/status. The constructor trims the heap,
 * resets the peak counter and records the starting VmRSS, and each later figure is that field
 * minus the start.
 */
#include "memory_growth.h"

#include <QByteArray>
#include <QFile>
#include <malloc.h>

namespace {

// A figure of /proc/self/status given in kB ("VmRSS:", "VmHWM:"), in megabytes, or none.
std::optional<double> statoMB(const QByteArray& campo)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray& riga : status.readAll().split('\n')) {
        if (riga.startsWith(campo))
            return riga.mid(campo.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return std::nullopt;
}

std::optional<double> sopra(const std::optional<double>& valore, const std::optional<double>& inizio)
{
    if (!valore || !inizio)
        return std::nullopt;
    return *valore - *inizio;
}

}  // namespace

CrescitaMemoria::CrescitaMemoria()
{
    malloc_trim(0);
    QFile azzera(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 resets VmHWM to the current resident size. If that write fails, PiccoMB gives
    // none, because the peak could predate the object.
    m_piccoAzzerato = azzera.open(QIODevice::WriteOnly) && azzera.write("5") == 1 && azzera.flush();
    m_inizio = statoMB("VmRSS:");
}

std::optional<double> CrescitaMemoria::ResidenteMB() const { return sopra(statoMB("VmRSS:"), m_inizio); }

std::optional<double> CrescitaMemoria::PiccoMB() const
{
    if (!m_piccoAzzerato)
        return std::nullopt;
    return sopra(statoMB("VmHWM:"), m_inizio);
}
