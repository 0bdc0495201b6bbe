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
    // A file that starts with these bytes and is empty (zeros) up to its
    // size; the file system keeps the empty part as a hole, so a file of
    // gigabytes costs nothing to make.
    void writeSized(const QString &fileName, const QByteArray &start, qint64 size) const;
    void makeFolder(const QString &fileName) const;
    void restore(const QString &fileName) const;

private:
    QTemporaryDir folder_;
    QString previous_;
};
