// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill window as Qt draws it, for the web page to be held against:
// every named control of the client area with its place and size there, the
// pixel size and weight of the face it was given as resolved, and the colour
// its text is drawn in, as JSON on standard output.
//   window_rendering
#include "asset_folder.h"
#include "drill_window/drill_setup.h"
#include "drill_window/tform1.h"
#include "qt_setup/application_setup.h"

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>

namespace {

// The role a control's own text is drawn with.
QPalette::ColorRole textRole(const QWidget *control)
{
    if (qobject_cast<const QLineEdit *>(control))
        return QPalette::Text;
    if (qobject_cast<const QPushButton *>(control))
        return QPalette::ButtonText;
    return QPalette::WindowText;
}

bool hasText(const QWidget *control)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return !button->text().isEmpty();
    return qobject_cast<const QLineEdit *>(control) || qobject_cast<const QLabel *>(control) ||
           qobject_cast<const QGroupBox *>(control);
}

QJsonObject rendering(const QWidget *control, const QWidget *client)
{
    const QPoint place = control->mapTo(client, QPoint(0, 0));
    QJsonObject entry{{QStringLiteral("name"), control->objectName()},
                      {QStringLiteral("x"), place.x()},
                      {QStringLiteral("y"), place.y()},
                      {QStringLiteral("width"), control->width()},
                      {QStringLiteral("height"), control->height()}};
    if (hasText(control)) {
        // The face as matched, but its weight as asked: IPAGothic has no
        // bold, which Qt then draws emboldened.
        entry.insert(QStringLiteral("fontPixels"), QFontInfo(control->font()).pixelSize());
        entry.insert(QStringLiteral("bold"), control->font().bold());
        entry.insert(QStringLiteral("colour"), control->palette().color(QPalette::Active, textRole(control)).name());
    }
    return entry;
}

} // namespace

int main(int argc, char *argv[])
{
    prepareWindowEnvironment();
    QApplication application(argc, argv);
    setUpApplication(application);
    const AssetFolder assets;

    TForm1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QWidget *client = window.ClientArea;
    QJsonArray controls;
    for (QWidget *control : client->findChildren<QWidget *>()) {
        // Qt's own parts of a control have no name of ours.
        if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        control->ensurePolished();
        controls.append(rendering(control, client));
    }
    const QJsonObject form{{QStringLiteral("controls"), controls}};
    std::fputs(QJsonDocument(form).toJson(QJsonDocument::Indented).constData(), stdout);
    return 0;
}
