// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for a printed sheet: the toolkit alone, writing one page with
// QPdfWriter on which the given texts stand one a line, in the sheets' face
// and size, again and again. Each page is a PDF file of its own, as each
// sheet of a print run is a job of its own.
//
//   bare_page TEXT_FILE PAGES OUT_FOLDER
// prints: pages=<n> page_ms=<median ms a page> min_ms=<ms>
#include "sheet_render/painter_canvas.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: bare_page TEXT_FILE PAGES OUT_FOLDER\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bare_page: cannot read %s\n", argv[1]);
        return 2;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const int pages = std::atoi(argv[2]);
    const QDir folder(QString::fromLocal8Bit(argv[3]));
    constexpr int kDotsPerInch = 600;

    std::vector<double> times;
    QElapsedTimer clock;
    for (int page = 0; page < pages; ++page) {
        clock.start();
        QPdfWriter writer(folder.filePath(QStringLiteral("bare-%1.pdf").arg(page)));
        writer.setResolution(kDotsPerInch);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        painter.setFont(sheetFont(12, kDotsPerInch));
        const int step = writer.height() / std::max<int>(static_cast<int>(lines.size()) + 1, 12);
        int y = step;
        for (const QString &line : lines) {
            painter.drawText(step, y, line);
            y += step;
        }
        painter.end();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("pages=%d page_ms=%.3f min_ms=%.3f\n", pages, times[times.size() / 2], times.front());
    return 0;
}
