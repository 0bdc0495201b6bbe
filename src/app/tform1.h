// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "print_device.h"
#include "sound_player.h"
#include "ui_form1.h"

#include <QScrollArea>
#include <QTimer>
#include <memory>

class QButtonGroup;
class QKeyEvent;

// The main window. Its controls come from the Designer form under their
// designer names; its handlers move values between them and the drill.
class TForm1 : public QScrollArea, public Ui::TForm1 {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Handlers, named after the control and the event.
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Edit2KeyDown(int key, Qt::KeyboardModifiers shift);
    void Edit2KeyUp(int key, Qt::KeyboardModifiers shift);
    void CheckBox1Click();
    void CheckBox2Click();
    void BitBtn1Click();

    // Feedback steps run inside the handlers.
    void RestingPicture();
    void ReturnRestingPicture();
    void RightAnswerFeedback();
    void WrongAnswerFeedback();
    void PlaySound(const char *fileName);

    // Plays the feedback sounds; never shown.
    SoundPlayer *MediaPlayer1 = nullptr;

    // What the window offers the handlers and the question generator.
    int selectedKind() const;
    void loadPicture(const char *fileName);
    void setMessageColour(const QColor &colour);

    // Windows' key code of Enter, which the answer box's handlers go by.
    static constexpr int kEnterKey = 13;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectHandlers();
    void runHandlerOf(void (TForm1::*handler)());
    void applyOuterSize();
    void prepareDevices();
    PrintDevice &printDevice();
    void answerBoxKey(const QKeyEvent *keyEvent);
    bool kindItemKey(int kind, const QKeyEvent *keyEvent);
    void CheckAnswer();
    void EndQuiz();
    void ComputeRate();

    QButtonGroup *kindGroup_ = nullptr;
    bool outerSizeApplied_ = false;
    int frameAttempts_ = 0;
    bool devicesScheduled_ = false;
    // A member, not a single shot: it must not fire into a window being destroyed.
    QTimer devicesTimer_;

    // The printer in use for worksheets and the print button's setup dialog
    // for it, from the print module, at the first print or right after the
    // first frame.
    std::unique_ptr<PrintDevice> printer_;
};

// The one main window, reachable program-wide; set when it is created.
extern TForm1 *Form1;
