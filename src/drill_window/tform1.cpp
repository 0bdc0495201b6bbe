// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill_window/tform1.h"

#include "core/drill_state.h"
#include "core/kinds.h"
#include "drill_window/designed_fonts.h"
#include "drill_window/error_box.h"
#include "drill_window/deferred_click_accessible.h"
#include "drill_window/qt_text.h"
#include "drill_window/steady_colours.h"
#include "drill_window/tool_tip_style.h"
#include "drill_window/whole_window_place.h"
#include "program_error/program_error.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>

TForm1 *Form1 = nullptr;

namespace {

constexpr QPoint kDesignedPlace(9, 16);
constexpr QSize kOuterSize(604, 489);
constexpr int kBlankPictureSize = 81;
constexpr int kHintDurationMs = 2500;
constexpr int kFrameAttempts = 25;
// After the first paint the frame still has to reach the display server.
constexpr int kDevicesDelay = 50;

} // namespace

TForm1::TForm1(QWidget *parent) : QScrollArea(parent), session_(drill(), *this)
{
    if (!Form1)
        Form1 = this;
    // Before the first accessible interface of a control is made.
    clickAfterAssistiveActions();
    setupUi(this);
    applyDesignedFonts(*this);
    new SteadyColours(*this);
    // Only the controls take the focus, never the scrolling frame around them.
    setFocusPolicy(Qt::NoFocus);
    move(kDesignedPlace);
    resize(kOuterSize);

    MediaPlayer1 = new SoundPlayer(this);
    MediaPlayer1->setObjectName(QStringLiteral("MediaPlayer1"));

    kindGroup_ = new QButtonGroup(this);
    const auto items = RadioGroup1->findChildren<QRadioButton *>();
    for (int kind = 0; kind < items.size(); ++kind) {
        auto *item = RadioGroup1->findChild<QRadioButton *>(QStringLiteral("KindItem%1").arg(kind));
        item->setText(qtText(questionKind(kind).label));
        kindGroup_->addButton(item, kind);
        item->installEventFilter(this);
    }

    auto *hintStyle = new ToolTipStyle; // over the application's style, which it does not own
    hintStyle->setParent(this);
    BitBtn1->setStyle(hintStyle);
    BitBtn1->setToolTipDuration(kHintDurationMs);

    connectHandlers();
    runHandlerOf(&TForm1::FormCreate);
}

TForm1::~TForm1()
{
    // Qt's PulseAudio sink runs the event loop as it ends, where a timer of
    // the window may come due: the sound is closed while the window is
    // still whole, not with its children once it is half gone.
    devicesTimer_.stop();
    delete MediaPlayer1;
    MediaPlayer1 = nullptr;
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::connectHandlers()
{
    connect(Button1, &QPushButton::clicked, this, [this] { runHandlerOf(&TForm1::Button1Click); });
    connect(Button2, &QPushButton::clicked, this, [this] { runHandlerOf(&TForm1::Button2Click); });
    connect(Button3, &QPushButton::clicked, this, [this] { runHandlerOf(&TForm1::Button3Click); });
    // An assistive tool clicks them too, after its call (see deferred_click_accessible.h).
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { runHandlerOf(&TForm1::CheckBox1Click); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { runHandlerOf(&TForm1::CheckBox2Click); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { runHandlerOf(&TForm1::BitBtn1Click); });
    Edit2->installEventFilter(this);
    // Its first paint tells when the first frame is out.
    ClientArea->installEventFilter(this);
    devicesTimer_.setSingleShot(true);
    connect(&devicesTimer_, &QTimer::timeout, this, &TForm1::prepareDevices);
    // Only a move of the selection to another item starts a quiz.
    connect(kindGroup_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            runHandlerOf(&TForm1::Button1Click);
    });
}

void TForm1::runHandlerOf(Outcome (TForm1::*handler)())
{
    runHandler(this, [this, handler] { return (this->*handler)(); });
}

Outcome TForm1::FormCreate()
{
    // The picture box is prepared before the resting picture is loaded.
    QImage blank(kBlankPictureSize, kBlankPictureSize, QImage::Format_RGB32);
    blank.fill(Qt::white);
    Image1->setPicture(blank);
    return session_.create();
}

Outcome TForm1::Button1Click()
{
    return session_.start(selectedKind());
}

Outcome TForm1::Button2Click()
{
    close();
    return {};
}

int TForm1::selectedKind() const
{
    return kindGroup_->checkedId();
}

void TForm1::setMessageColour(const QColor &colour)
{
    QPalette palette = Edit6->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Text, colour);
    Edit6->setPalette(palette);
}

void TForm1::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    if (!outerSizeApplied_)
        QTimer::singleShot(0, this, &TForm1::applyOuterSize);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // The plugins load right after the first frame, which they would only
    // delay, and before the first answer or print, which they would.
    if (watched == ClientArea && event->type() == QEvent::Paint && !devicesScheduled_) {
        devicesScheduled_ = true;
        devicesTimer_.start(kDevicesDelay);
    }
    if (watched == Edit2 && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        answerBoxKey(static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::KeyPress && kindGroup_->id(qobject_cast<QAbstractButton *>(watched)) >= 0)
        return kindItemKey(kindGroup_->id(static_cast<QAbstractButton *>(watched)), static_cast<QKeyEvent *>(event));
    // Nothing is taken away: every key goes on to the answer box.
    return QScrollArea::eventFilter(watched, event);
}

// The arrow keys go through the kinds in their order, round from the last
// to the first, as in a Windows radio group; Qt would go by screen position
// and leave the focus on the item after its quiz had moved it to the answer box.
bool TForm1::kindItemKey(int kind, const QKeyEvent *keyEvent)
{
    int step = 0;
    switch (keyEvent->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    default:
        return false;
    }
    const int kinds = static_cast<int>(kindGroup_->buttons().size());
    QAbstractButton *next = kindGroup_->button((kind + step + kinds) % kinds);
    // Focus first: the quiz that the new choice starts then gives it to the answer box.
    next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    next->click();
    return true;
}

// Loads the sound and print plugins ahead of their first use, quietly: a
// missing plugin is told when it is used. The count box is made here too.
void TForm1::prepareDevices()
{
    countBox();
    MediaPlayer1->prepare();
    try {
        printDevice();
    } catch (const ProgramError &) {
    }
}

// The designed size includes the frame, whose width a window manager may
// tell only once the window is mapped.
void TForm1::applyOuterSize()
{
    if (!placeWholeWindow(this, kDesignedPlace, kOuterSize, frameAttempts_ >= kFrameAttempts)) {
        ++frameAttempts_;
        QTimer::singleShot(20, this, &TForm1::applyOuterSize);
        return;
    }
    outerSizeApplied_ = true;
}
