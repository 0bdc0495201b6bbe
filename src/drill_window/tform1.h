// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/quiz_face.h"
#include "core/quiz_session.h"
#include "drill_window/sound_player.h"
#include "plugin_api/print_device.h"
#include "ui_form1.h"

#include <QScrollArea>
#include <QTimer>
#include <memory>

class QButtonGroup;
class QInputDialog;
class QKeyEvent;

// The main window: a face of the quiz session. Its controls come from the
// Designer form under their designer names; its handlers pass on what the
// user did and show what the session says, and the rules are the session's.
class TForm1 : public QScrollArea, public Ui::TForm1, private QuizFace {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Handlers, named after the control and the event. Each runs as one
    // handler: a step that fails ends it and is told in the error box.
    Outcome FormCreate();
    Outcome Button1Click();
    Outcome Button2Click();
    Outcome Button3Click();
    Outcome Edit2KeyDown(int key, Qt::KeyboardModifiers shift);
    Outcome Edit2KeyUp(int key, Qt::KeyboardModifiers shift);
    Outcome CheckBox1Click();
    Outcome CheckBox2Click();
    Outcome BitBtn1Click();

    // Plays the feedback sounds; never shown.
    SoundPlayer *MediaPlayer1 = nullptr;

    QuizSession &session() { return session_; }
    int selectedKind() const;
    void setMessageColour(const QColor &colour);

    // Windows' key code of Enter, which the answer box's handlers go by.
    static constexpr int kEnterKey = 13;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the session shows and plays, on this window's controls.
    void showText(QuizField field, const std::string &text) override;
    void setMessageColour(MessageColour colour) override;
    void focusTypedAnswer() override;
    Outcome showPicture(Picture picture) override;
    Outcome playSound(Sound sound) override;
    std::optional<std::string> askCount(const std::string &caption, const std::string &prompt,
                                        const std::string &text) override;

    void connectHandlers();
    void runHandlerOf(Outcome (TForm1::*handler)());
    void applyOuterSize();
    void prepareDevices();
    QInputDialog &countBox();
    PrintDevice &printDevice();
    void prepareSetupDialog();
    void answerBoxKey(const QKeyEvent *keyEvent);
    bool kindItemKey(int kind, const QKeyEvent *keyEvent);

    QuizSession session_;
    QButtonGroup *kindGroup_ = nullptr;
    bool outerSizeApplied_ = false;
    int frameAttempts_ = 0;
    bool devicesScheduled_ = false;
    // A member, not a single shot: it must not fire into a window being destroyed.
    QTimer devicesTimer_;

    // The printer in use for worksheets and the print button's setup dialog
    // for it, from the print plugin, at the first print or right after the
    // first frame.
    std::unique_ptr<PrintDevice> printer_;
    // The count box, made with the devices or at its first use.
    QInputDialog *countBox_ = nullptr;
};

// The one main window, reachable program-wide; set when it is created.
extern TForm1 *Form1;
