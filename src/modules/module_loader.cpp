// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

namespace {

QStringList moduleFolders()
{
    QStringList folders;
    const QString fromEnvironment = qEnvironmentVariable("SORATOKO_MODULE_DIR");
    if (!fromEnvironment.isEmpty())
        folders << fromEnvironment;
    // Without an application object there is no executable's folder to go by.
    if (QCoreApplication::instance()) {
        const QString programFolder = QCoreApplication::applicationDirPath();
        folders << programFolder << QDir(programFolder).filePath(QStringLiteral("../lib/soratoko"));
    }
    return folders;
}

} // namespace

QFunctionPointer resolveModuleFunction(const QString &module, const char *function)
{
    for (const QString &folder : moduleFolders()) {
        QLibrary library(QDir(folder).filePath(module));
        if (!library.load())
            continue;
        if (const QFunctionPointer found = library.resolve(function))
            return found;
        library.unload();
    }
    return nullptr;
}
