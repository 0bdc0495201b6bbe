// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "asset_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QStringList kAssetFiles{"mascot.bmp", "maru1.bmp", "batu1.bmp", "maru1.wav", "batu1.wav"};
}

AssetFolder::AssetFolder() : previous_(QDir::currentPath())
{
    for (const QString &name : kAssetFiles)
        restore(name);
    QDir::setCurrent(folder_.path());
}

AssetFolder::~AssetFolder()
{
    QDir::setCurrent(previous_);
}

QString AssetFolder::path(const QString &fileName) const
{
    return folder_.filePath(fileName);
}

void AssetFolder::remove(const QString &fileName) const
{
    // A link goes itself, never what it leads to.
    const QFileInfo file(path(fileName));
    if (file.isDir() && !file.isSymLink())
        QDir(file.filePath()).removeRecursively();
    else
        QFile::remove(file.filePath());
}

void AssetFolder::write(const QString &fileName, const QByteArray &bytes) const
{
    QFile file(path(fileName));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

void AssetFolder::writeSized(const QString &fileName, const QByteArray &start, qint64 size) const
{
    QFile file(path(fileName));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(start) == start.size())
        file.resize(size);
}

void AssetFolder::makeFolder(const QString &fileName) const
{
    QDir(folder_.path()).mkdir(fileName);
}

void AssetFolder::restore(const QString &fileName) const
{
    remove(fileName);
    QFile::copy(QStringLiteral(SORATOKO_ASSETS_DIR "/") + fileName, path(fileName));
    QFile(path(fileName)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}
