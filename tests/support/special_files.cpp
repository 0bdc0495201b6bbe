// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "special_files.h"

#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

// Makes the named pipe or symbolic link a test needs, first removing what stands at the path,
// since mkfifo and symlink fail on an existing name.
bool makeNamedPipe(const QString &path)
{
    QFile::remove(path);
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool makeLink(const QString &path, const QString &target)
{
    QFile::remove(path);
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0;
}
