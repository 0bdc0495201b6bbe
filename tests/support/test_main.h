// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill_window/drill_setup.h"
#include "qt_setup/application_setup.h"

#include <QApplication>
#include <QTest>

// Sets Qt up exactly as the program's entry does, then runs the test class.
#define SORATOKO_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        prepareWindowEnvironment();                                                                    \
        QApplication application(argc, argv);                                                      \
        setUpApplication(application);                                                             \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
