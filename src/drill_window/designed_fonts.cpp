// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill_window/designed_fonts.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QWidget>

namespace {

const char *const kPixelsProperty = "fontPixels";
const char *const kBoldProperty = "fontBold";

} // namespace

void applyDesignedFonts(QWidget &form)
{
    for (QWidget *control : form.findChildren<QWidget *>()) {
        const QVariant pixels = control->property(kPixelsProperty);
        if (!pixels.isValid())
            continue;
        const bool bold = control->property(kBoldProperty).toBool();
        if (qobject_cast<QGroupBox *>(control)) {
            // The kind group keeps its face in a style sheet of its own: the
            // style-sheet style places a group's title as the window was
            // designed. Its items take the same face.
            const QString selector = QLatin1Char('#') + control->objectName();
            control->setStyleSheet(QStringLiteral("%1, %1 QRadioButton { font: %2%3px \"ＭＳ ゴシック\"; }")
                                       .arg(selector, bold ? QStringLiteral("bold ") : QString())
                                       .arg(pixels.toInt()));
            continue;
        }
        // The application's face, which names the gothic face and keeps to it.
        QFont font = QApplication::font();
        font.setPixelSize(pixels.toInt());
        font.setBold(bold);
        control->setFont(font);
    }
}
