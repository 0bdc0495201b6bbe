// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A sheet as the web page's SVG: texts as XML character data with every
// blank kept, each character at the place that the sheet font's widths give
// it, and the page as large as its paper's whole CSS pixels.
#include "sheet_svg/svg_canvas.h"

#include <QTest>

namespace {

// An A4 page at 600 dpi, as the maker's web page lays it out.
SvgCanvas::Page a4Page()
{
    SvgCanvas::Page page;
    page.width = 4724;
    page.height = 6780;
    page.left = 118;
    page.top = 118;
    page.paperWidth = 4960;
    page.paperHeight = 7016;
    page.fontPixels = 133;
    page.dotsPerInch = 600;
    page.fontAscent = 0.88;
    page.fontFamily = "IPAGothic";
    return page;
}

// The page's texts alone: what stands between its <g> and </g>.
QString textsOf(const SvgCanvas &canvas)
{
    const QString svg = QString::fromStdString(canvas.svg());
    const int from = svg.indexOf("\">", svg.indexOf("<g ")) + 2;
    return svg.mid(from, svg.lastIndexOf("</g>") - from);
}

} // namespace

class SvgCanvasTest : public QObject {
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void textSizes();
    void lines();
    void page_data();
    void page();
};

void SvgCanvasTest::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("element");
    // At (100, 200): the baseline is 200 + 0.88 * 133 = 317.04; half-width
    // characters advance 66.5, the others 133.
    QTest::newRow("a word") << "ab" << "<text x=\"100 166.5\" y=\"317\" xml:space=\"preserve\">ab</text>";
    QTest::newRow("leading blanks kept")
        << "   5 mm" << "<text x=\"100 166.5 233 299.5 366 432.5 499\" y=\"317\" xml:space=\"preserve\">   5 mm</text>";
    QTest::newRow("blanks inside and at the end kept")
        << "a  b " << "<text x=\"100 166.5 233 299.5 366\" y=\"317\" xml:space=\"preserve\">a  b </text>";
    QTest::newRow("markup escaped") << "<&>\"" << "<text x=\"100 166.5 233 299.5\" y=\"317\" xml:space=\"preserve\">&lt;&amp;&gt;&quot;</text>";
    QTest::newRow("an apostrophe as it is") << "a'b" << "<text x=\"100 166.5 233\" y=\"317\" xml:space=\"preserve\">a'b</text>";
    QTest::newRow("full-width characters a whole em")
        << "こたえ\u3000セット" << "<text x=\"100 233 366 499 632 765 898\" y=\"317\" xml:space=\"preserve\">こたえ\u3000セット</text>";
    QTest::newRow("half-width katakana half an em") << "ﾘｯﾄﾙ" << "<text x=\"100 166.5 233 299.5\" y=\"317\" xml:space=\"preserve\">ﾘｯﾄﾙ</text>";
    QTest::newRow("nothing") << "" << "<text x=\"100\" y=\"317\" xml:space=\"preserve\"></text>";
}

void SvgCanvasTest::texts()
{
    QFETCH(QString, text);
    QFETCH(QString, element);
    SvgCanvas canvas(a4Page());
    canvas.textOut(100, 200, text.toStdString());
    QCOMPARE(textsOf(canvas), element);
}

// A size other than the page's first stands on the text itself, and places
// and baseline follow it.
void SvgCanvasTest::textSizes()
{
    SvgCanvas canvas(a4Page());
    canvas.setTextPoints(10);
    canvas.textOut(0, 0, "1 2");
    canvas.setTextPoints(16);
    canvas.textOut(-10, 50, "x");
    QCOMPARE(textsOf(canvas), QString("<text x=\"0 41.5 83\" y=\"73\" font-size=\"83\" xml:space=\"preserve\">1 2</text>"
                                      "<text x=\"-10\" y=\"167\" xml:space=\"preserve\">x</text>"));
}

void SvgCanvasTest::lines()
{
    SvgCanvas canvas(a4Page());
    canvas.moveTo(10, 20);
    canvas.lineTo(30, 20);
    canvas.lineTo(30, 40);
    canvas.moveTo(0, 0);
    canvas.lineTo(-5, 7);
    QVERIFY2(canvas.svg().find("<path d=\"M10 20L30 20M30 20L30 40M0 0L-5 7\" fill=\"none\" stroke=\"#000\" "
                               "stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"/>") != std::string::npos,
             canvas.svg().c_str());
}

void SvgCanvasTest::page_data()
{
    QTest::addColumn<int>("paperWidth");
    QTest::addColumn<int>("paperHeight");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("closing");
    // 4960 device pixels at 600 dpi are 793.6 CSS pixels: the page is 793,
    // and its view box as wide as those 793 in device pixels.
    QTest::newRow("A4") << 4960 << 7016 << "IPAGothic"
                        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"793px\" height=\"1122px\" "
                           "viewBox=\"-118 -118 4956.25 7012.5\"><path d=\"\""
                        << "<g font-family=\"IPAGothic\" font-size=\"133\"></g></svg>";
    QTest::newRow("Letter, whole CSS pixels") << 5100 << 6600 << "IPAGothic"
                                              << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"816px\" height=\"1056px\" "
                                                 "viewBox=\"-118 -118 5100 6600\"><path d=\"\""
                                              << "<g font-family=\"IPAGothic\" font-size=\"133\"></g></svg>";
    QTest::newRow("a family with markup") << 4960 << 7016 << "A&B \"Gothic\""
                                          << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"793px\" height=\"1122px\" "
                                             "viewBox=\"-118 -118 4956.25 7012.5\"><path d=\"\""
                                          << "<g font-family=\"A&amp;B &quot;Gothic&quot;\" font-size=\"133\"></g></svg>";
}

void SvgCanvasTest::page()
{
    QFETCH(int, paperWidth);
    QFETCH(int, paperHeight);
    QFETCH(QString, family);
    QFETCH(QString, opening);
    QFETCH(QString, closing);
    SvgCanvas::Page page = a4Page();
    page.paperWidth = paperWidth;
    page.paperHeight = paperHeight;
    page.fontFamily = family.toStdString();
    const QString svg = QString::fromStdString(SvgCanvas(page).svg());
    QVERIFY2(svg.startsWith(opening), qPrintable(svg));
    QVERIFY2(svg.endsWith(closing), qPrintable(svg));
}

QTEST_APPLESS_MAIN(SvgCanvasTest)
#include "test_svg_canvas.moc"
