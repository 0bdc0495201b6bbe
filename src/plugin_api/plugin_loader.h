// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

// Finds a plugin of the program: among those linked in (where Qt is linked
// statically, as on Windows), else as a file loaded on first use, looked
// for in SORATOKO_MODULE_DIR when set (the tests point it at their build),
// next to the executable, then in the installed ../lib/soratoko. The plugin
// stays loaded for the life of the process. The instance must implement the
// interface of `iid`; otherwise null, and `reason` says what the loader said
// of each place it looked.
QObject *findPlugin(const QString &fileName, const char *iid, QString *reason);

// The same, as the interface itself.
template <typename Interface>
Interface *findPlugin(const QString &fileName, QString *reason)
{
    return qobject_cast<Interface *>(findPlugin(fileName, qobject_interface_iid<Interface *>(), reason));
}
