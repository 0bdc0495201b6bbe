// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets_setup.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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

void install(QCoreApplication &application, const QLocale &locale, const QString &catalogue, const QString &folder)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(locale, catalogue, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void choosePlatformForCommandLine()
{
    if (!hasDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void dropSessionWarnings()
{
    qtHandler = qInstallMessageHandler(messageWithoutSessionWarnings);
}

void prepareWindowEnvironment()
{
    // As the drill window: never scaled by the screen's DPI, but by a
    // QT_SCALE_FACTOR that the user set.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
}

void setUpSheetsApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("soratoko-sheets"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SORATOKO_VERSION));
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;

    // The sheets and the window ask for the Windows gothic face by name;
    // IPAGothic has the same metrics, as for the drill window.
    const QStringList gothic{QStringLiteral("IPAGothic")};
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"), gothic);
    QFont::insertSubstitutions(QStringLiteral("ＭＳゴシック"), gothic);
    QFont windowFont(QStringLiteral("ＭＳ ゴシック"));
    windowFont.setPixelSize(13);
    windowFont.setStyleStrategy(QFont::NoFontMerging);
    QGuiApplication::setFont(windowFont);
}

void installCommandLineTranslators(QCoreApplication &application)
{
    const QLocale locale = QLocale::system();
    install(application, locale, QStringLiteral("soratoko-sheets"), QStringLiteral(":/i18n"));
    install(application, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void installWindowTranslators(QCoreApplication &application)
{
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    install(application, japanese, QStringLiteral("soratoko-sheets"), QStringLiteral(":/i18n"));
    install(application, japanese, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
