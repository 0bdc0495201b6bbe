// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "print_spooler.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cups/cups.h>
#include <vector>

namespace {

constexpr int kPrintDeadlineMs = 60000;
constexpr int kPollMs = 20;

QByteArray output(const QString &program, const QStringList &arguments, bool *ok = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(30000);
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (ok && !*ok)
        qWarning("%s %s: %s", qPrintable(program), qPrintable(arguments.join(' ')),
                 process.readAllStandardError().constData());
    return process.readAllStandardOutput();
}

} // namespace

PrintSpooler::PrintSpooler()
{
    const QString handle = qEnvironmentVariable("SORATOKO_PRINT_SPOOLER");
    QFile rootFile(handle + "/root");
    if (handle.isEmpty() || !rootFile.open(QIODevice::ReadOnly)) {
        problem_ = "no private print spooler: run the print tests through CTest, which starts one";
        return;
    }
    root_ = QString::fromLocal8Bit(rootFile.readAll()).trimmed();
    qputenv("CUPS_SERVER", QFile::encodeName(root_ + "/cups.sock"));
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
}

bool PrintSpooler::reset()
{
    // Jobs held by a stopped queue would otherwise print into the next test.
    if (!admin("cancel", {"-a"}))
        return false;
    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    QStringList others;
    for (int index = 0; index < count; ++index) {
        if (QString::fromUtf8(dests[index].name) != QLatin1String("PDF"))
            others << QString::fromUtf8(dests[index].name);
    }
    cupsFreeDests(count, dests);
    for (const QString &queue : others) {
        if (!admin("lpadmin", {"-x", queue}))
            return false;
    }
    if (!addQueue("PDF") || !admin("cupsenable", {"PDF"}) || !admin("cupsaccept", {"PDF"})
        || !admin("lpadmin", {"-d", "PDF"}))
        return false;
    lastJobBeforeReset_ = 0;
    for (const Job &job : jobs())
        lastJobBeforeReset_ = std::max(lastJobBeforeReset_, job.id);
    for (const QString &pdf : pdfFiles())
        QFile::remove(pdf);
    return true;
}

bool PrintSpooler::addQueue(const QString &name)
{
    // pdftocairo keeps the texts readable in the PDFs.
    return admin("lpadmin", {"-p", name, "-E", "-v", "cups-pdf:/", "-P", "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd",
                             "-o", "pdftops-renderer-default=pdftocairo", "-o", "PDFVer=1.4", "-o", "TitlePref=1"});
}

bool PrintSpooler::admin(const QString &command, const QStringList &arguments)
{
    bool ok = false;
    output(command, arguments, &ok);
    return ok;
}

QList<PrintSpooler::Job> PrintSpooler::jobs() const
{
    QList<Job> result;
    cups_job_t *cupsJobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &cupsJobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    for (int index = 0; index < count; ++index) {
        const cups_job_t &job = cupsJobs[index];
        if (job.id <= lastJobBeforeReset_)
            continue;
        Job entry{job.id, QString::fromUtf8(job.dest), QString::fromUtf8(job.title), {},
                  root_ + QStringLiteral("/spool/d%1-001").arg(job.id, 5, 10, QLatin1Char('0'))};
        if (job.state == IPP_JSTATE_COMPLETED) {
            const QStringList named = QDir(root_ + "/out").entryList({QStringLiteral("*job_%1.pdf").arg(job.id)});
            if (!named.isEmpty())
                entry.pdf = root_ + "/out/" + named.first();
        }
        result << entry;
    }
    cupsFreeJobs(count, cupsJobs);
    std::sort(result.begin(), result.end(), [](const Job &a, const Job &b) { return a.id < b.id; });
    return result;
}

bool PrintSpooler::waitUntilPrinted() const
{
    for (int waited = 0; waited < kPrintDeadlineMs; waited += kPollMs) {
        const QList<Job> all = jobs();
        if (std::all_of(all.begin(), all.end(), [](const Job &job) { return !job.pdf.isEmpty(); }))
            return true;
        QThread::msleep(kPollMs);
    }
    return false;
}

QList<PrintSpooler::Job> PrintSpooler::printedJobs() const
{
    if (!waitUntilPrinted())
        return {};
    return jobs();
}

QStringList PrintSpooler::pdfFiles() const
{
    QStringList files;
    for (const QString &name : QDir(root_ + "/out").entryList({"*.pdf"}, QDir::Files))
        files << root_ + "/out/" + name;
    return files;
}

QMap<QString, QString> PrintSpooler::jobAttributes(int id, const QStringList &names)
{
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(id);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    QList<QByteArray> wanted;
    std::vector<const char *> pointers;
    for (const QString &name : names)
        wanted << name.toUtf8();
    for (const QByteArray &name : wanted)
        pointers.push_back(name.constData());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", static_cast<int>(pointers.size()),
                  nullptr, pointers.data());
    QMap<QString, QString> attributes;
    ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    for (ipp_attribute_t *attribute = ippFirstAttribute(response); attribute; attribute = ippNextAttribute(response)) {
        if (ippGetGroupTag(attribute) != IPP_TAG_JOB || !ippGetName(attribute))
            continue;
        char value[1024];
        ippAttributeString(attribute, value, sizeof value);
        attributes.insert(QString::fromUtf8(ippGetName(attribute)), QString::fromUtf8(value));
    }
    ippDelete(response);
    return attributes;
}

QStringList PrintSpooler::pdfLines(const QString &pdf)
{
    QStringList lines;
    const QString text = QString::fromUtf8(output("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"}));
    for (const QString &line : text.split('\n')) {
        const QString words = line.simplified();
        if (!words.isEmpty())
            lines << words;
    }
    return lines;
}

int PrintSpooler::pdfPages(const QString &pdf)
{
    const QString info = QString::fromUtf8(output("pdfinfo", {pdf}));
    const auto match = QRegularExpression("^Pages:\\s+(\\d+)", QRegularExpression::MultilineOption).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QSizeF PrintSpooler::pdfPageSize(const QString &pdf)
{
    const QString info = QString::fromUtf8(output("pdfinfo", {pdf}));
    const auto match = QRegularExpression("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts", QRegularExpression::MultilineOption).match(info);
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

QList<PrintSpooler::Word> PrintSpooler::pdfWords(const QString &pdf)
{
    QList<Word> words;
    const QString html = QString::fromUtf8(output("pdftotext", {"-bbox", "-enc", "UTF-8", pdf, "-"}));
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        words << Word{match.captured(5), QRectF(topLeft, bottomRight)};
    }
    return words;
}

QImage PrintSpooler::pdfImage(const QString &pdf, int dpi)
{
    QTemporaryDir folder;
    const QString prefix = folder.filePath("page");
    bool ok = false;
    output("pdftoppm", {"-gray", "-thinlinemode", "solid", "-r", QString::number(dpi), "-f", "1", "-l", "1", "-singlefile", pdf, prefix}, &ok);
    return ok ? QImage(prefix + ".pgm") : QImage();
}
