// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets/sheets_setup.h"

#include "qt_setup/application_setup.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>

namespace {

QtMessageHandler qtHandler = nullptr;

void messageWithoutSessionWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (qtHandler)
        qtHandler(type, context, message);
    else
        std::fputs(qPrintable(qFormatLogMessage(type, context, message) + QLatin1Char('\n')), stderr);
}

const QStringList kCatalogues{QStringLiteral("soratoko-sheets"), QStringLiteral("qtbase")};

} // namespace

void dropSessionWarnings()
{
    qtHandler = qInstallMessageHandler(messageWithoutSessionWarnings);
}

void setUpSheetsApplication()
{
    nameApplication(QStringLiteral("soratoko-sheets"));
    useGothicFaces();
}

void installCommandLineTranslators(QCoreApplication &application)
{
    installTranslators(application, QLocale::system(), kCatalogues);
}

void installWindowTranslators(QCoreApplication &application)
{
    installTranslators(application, QLocale(QLocale::Japanese, QLocale::Japan), kCatalogues);
}
