// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plugin_api/plugin_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStaticPlugin>
#include <QStringList>

namespace {

QStringList pluginFolders()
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

QObject *findPlugin(const QString &fileName, const char *iid, QString *reason)
{
    const QString wanted = QString::fromLatin1(iid);
    for (const QStaticPlugin &linkedIn : QPluginLoader::staticPlugins()) {
        if (linkedIn.metaData().value(QStringLiteral("IID")).toString() == wanted)
            return linkedIn.instance();
    }
    QStringList said;
    for (const QString &folder : pluginFolders()) {
        QPluginLoader loader(QDir(folder).filePath(fileName));
        QObject *instance = loader.instance();
        if (instance && loader.metaData().value(QStringLiteral("IID")).toString() == wanted)
            return instance;
        said << (instance ? QStringLiteral("%1: not %2").arg(loader.fileName(), wanted) : loader.errorString());
    }
    if (reason)
        *reason = said.join(QLatin1Char('\n'));
    return nullptr;
}
