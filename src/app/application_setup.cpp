// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application_setup.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>

void prepareQtEnvironment()
{
    // The screen's DPI never scales the window, nor do these, which bring
    // the screen's scaling back on their own ...
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
    // ... but a QT_SCALE_FACTOR that the user set does: it is how a user of
    // a high-density screen asks every Qt program to draw itself larger.
}

void setUpApplication(QApplication &application)
{
    // The pictures are built into the window's static library, which the
    // linker would otherwise leave out.
    Q_INIT_RESOURCE(soratoko);
    QApplication::setApplicationName(QStringLiteral("soratoko"));
    QApplication::setApplicationVersion(QStringLiteral("3.0.0.0"));

    // The window asks for the Windows gothic face by name; IPAGothic has the
    // same metrics, and without this Qt would fall back to a Latin face.
    const QStringList gothic{QStringLiteral("IPAGothic")};
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"), gothic);
    QFont::insertSubstitutions(QStringLiteral("ＭＳゴシック"), gothic);
    QFont::insertSubstitutions(QStringLiteral("MS Gothic"), gothic);

    // Pixel sizes, not points: the screen's DPI must not change the window.
    QFont windowFont(QStringLiteral("ＭＳ ゴシック"));
    windowFont.setPixelSize(13);
    // IPAGothic has every character the program shows; without merging Qt
    // skips its search for fallback faces, which cost a sixth of start-up.
    windowFont.setStyleStrategy(QFont::NoFontMerging);
    QApplication::setFont(windowFont);

    // Standard buttons of message and input boxes in Japanese.
    // Qt's own folder, or, where Qt is linked in (Windows), the folder the
    // program's installer puts them in.
    const QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                              QApplication::applicationDirPath() + QStringLiteral("/translations")};
    for (const char *catalogue : {"qtbase_ja", "qtmultimedia_ja"}) {
        auto *translator = new QTranslator(&application);
        const bool loaded = std::any_of(folders.begin(), folders.end(), [&](const QString &folder) {
            return translator->load(QString::fromLatin1(catalogue), folder);
        });
        if (loaded)
            QApplication::installTranslator(translator);
        else
            delete translator;
    }
}
