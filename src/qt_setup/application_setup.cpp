// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_setup/application_setup.h"

#include "soratoko_version.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

constexpr int kWindowFontPixels = 13;

} // namespace

void prepareWindowEnvironment()
{
    // The screen's DPI never scales the window, nor do these, which bring
    // the screen's scaling back on their own ...
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
    // ... but a QT_SCALE_FACTOR that the user set does: it is how a user of
    // a high-density screen asks every Qt program to draw itself larger.
}

void nameApplication(const QString &name)
{
    // Where QSettings keeps a program's choices: ~/.config/Soratoko/ on Linux,
    // HKCU\Software\Soratoko on Windows; the domain is the AppStream id's.
    QCoreApplication::setOrganizationName(QStringLiteral("Soratoko"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("soratoko.jp"));
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(QStringLiteral(SORATOKO_VERSION));
}

void useGothicFaces()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    // The windows and the sheets ask for the Windows gothic face by name;
    // IPAGothic has the same metrics, and without this Qt would fall back to
    // a Latin face.
    const QStringList gothic{QStringLiteral("IPAGothic")};
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"), gothic);
    QFont::insertSubstitutions(QStringLiteral("ＭＳゴシック"), gothic);
    QFont::insertSubstitutions(QStringLiteral("MS Gothic"), gothic);

    // Pixel sizes, not points: the screen's DPI must not change the window.
    QFont windowFont(QStringLiteral("ＭＳ ゴシック"));
    windowFont.setPixelSize(kWindowFontPixels);
    // IPAGothic has every character the programs show; without merging Qt
    // skips its search for fallback faces, which cost a sixth of start-up.
    windowFont.setStyleStrategy(QFont::NoFontMerging);
    QGuiApplication::setFont(windowFont);
}

void installTranslators(QCoreApplication &application, const QLocale &locale, const QStringList &catalogues)
{
    const QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                              QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                              QStringLiteral(":/i18n")};
    for (const QString &catalogue : catalogues) {
        auto *translator = new QTranslator(&application);
        bool loaded = false;
        for (const QString &folder : folders) {
            if ((loaded = translator->load(locale, catalogue, QStringLiteral("_"), folder)))
                break;
        }
        if (loaded)
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}
