#pragma once

#include "common/debug_log.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What every harness shares: a broken promise of the code under test ends the run the way a
// crash does, so libFuzzer keeps the input that caused it.
namespace Fuzz {

inline void Require(bool holds, const char* promise)
{
    if (!holds) {
        std::fprintf(stderr, "Promise broken: %s\n", promise);
        std::abort();
    }
}

// The input as the program receives outside text: UTF-8 bytes, decoded.
inline QString Text(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Debug lines cost time here and are read by nobody.
inline void SilenceDebugLog()
{
    DebugLog::SetSink([](const QString&) {});
}

// A folder for the files the harnesses write at every input, removed at exit: in memory where
// the system offers a folder there.
inline QString ScratchFile(const QString& name)
{
    static const QString base =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    static QTemporaryDir folder(base + QStringLiteral("/quintaroll-fuzz-XXXXXX"));
    return folder.filePath(name);
}

}  // namespace Fuzz
