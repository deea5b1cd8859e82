#pragma once
// A template for a temporary folder kept in memory where the machine allows: every document and
// settings write is flushed to its disk, and on a shared disk a figure would be the wait for the
// flushes rather than the work measured.

#include <QDir>
#include <QFileInfo>
#include <QString>

inline QString memoryFolder()
{
    return QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/orvandel-bench-XXXXXX")
                                                              : QDir::tempPath() + QStringLiteral("/orvandel-bench-XXXXXX");
}
