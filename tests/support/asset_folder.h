// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTemporaryDir>

// A scratch working folder with copies of the program's five asset files;
// the program reads them by bare names from here while the fixture lives.
class AssetFolder {
public:
    AssetFolder();
    ~AssetFolder();
    AssetFolder(const AssetFolder &) = delete;
    AssetFolder &operator=(const AssetFolder &) = delete;

    QString path(const QString &fileName) const;
    void remove(const QString &fileName) const;
    void write(const QString &fileName, const QByteArray &bytes) const;
    void restore(const QString &fileName) const;

private:
    QTemporaryDir folder_;
    QString previous_;
};
