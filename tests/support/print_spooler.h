// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>
#include <QMap>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// The private CUPS server that CTest starts for the print tests (see
// tests/services/): queues that turn every job into a PDF in one folder,
// keeping each job's document as received. Pointing CUPS_SERVER at it must
// come before the process first talks to CUPS.
//
// The texts of a sheet are read from the document received: on its way to
// the printed PDF, Ghostscript turns a few glyphs into a font that no longer
// says which characters they are.
class PrintSpooler {
public:
    struct Job {
        int id = 0;
        QString queue;
        QString title;
        QString pdf;  // what the PDF printer made of it; empty until the job has completed
        QString sent; // the document as the spooler received it from the program
    };
    struct Word {
        QString text;
        QRectF box; // in PDF points, y downwards from the top of the page
    };

    PrintSpooler();
    // Empty when the spooler can be used; otherwise what is wrong.
    QString problem() const { return problem_; }

    // Back to one queue "PDF", enabled, accepting jobs and the default printer,
    // with no PDFs; only jobs submitted afterwards count.
    bool reset();
    // A further cups-pdf queue writing to the same folder.
    bool addQueue(const QString &name);
    // Runs one of CUPS's administration commands (lpadmin, cupsdisable, ...).
    bool admin(const QString &command, const QStringList &arguments);

    // Jobs submitted since the last reset, in order.
    QList<Job> jobs() const;
    // Waits until every job since the last reset has completed with its PDF.
    bool waitUntilPrinted() const;
    QList<Job> printedJobs() const;
    QStringList pdfFiles() const;
    // Attributes of a job as the spooler holds them, by name, each value as
    // IPP's text form ("A4", "3"); a name the job lacks is left out.
    static QMap<QString, QString> jobAttributes(int id, const QStringList &names);

    // The lines of text on a PDF's only page, blanks between words collapsed.
    static QStringList pdfLines(const QString &pdf);
    static int pdfPages(const QString &pdf);
    static QSizeF pdfPageSize(const QString &pdf);
    static QList<Word> pdfWords(const QString &pdf);
    // The first page rendered in grey at the given dots per inch.
    static QImage pdfImage(const QString &pdf, int dpi);

private:
    QString root_;
    QString problem_;
    int lastJobBeforeReset_ = 0;
};
