#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The drill's and the maker's controls driven as switch access and Orca
drive them: found by role and name on the accessibility bus (AT-SPI, with
libatspi as Orca uses it) and pressed or toggled with DoAction. Each call
must answer at once, before the box its handler opens is closed; the box is
then read and closed over the bus too, and the window must have gone on as
its handler says.

  assistive_actions.py DRILL ASSET_FOLDER MAKER

Runs on the display and session bus of on_virtual_display.sh --accessibility.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# A call that waits for a box to be closed never answers: after this long,
# libatspi gives up on it and the test fails. A guard against a hang, not a
# measure of time.
CALL_LIMIT_MS = 10000
# How long a box or a window may take to come, again only against a hang.
WAIT_LIMIT_S = 60

DRILL_TITLE = "ソラトコ  Ver3.00 R2"
MAKER_TITLE = "ソラトコ 問題用紙"
BOX_ROLES = (Atspi.Role.DIALOG, Atspi.Role.ALERT, Atspi.Role.FILE_CHOOSER)


class Failure(Exception):
    pass


def wait_for(what, find):
    """What find() returns once it is something, polled until it is."""
    deadline = time.monotonic() + WAIT_LIMIT_S
    while True:
        try:
            found = find()
        except GLib.Error:
            found = None  # a window on its way, or going
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure(f"{what}: not seen in {WAIT_LIMIT_S} s")
        time.sleep(0.05)


def children(node):
    # None for a window that went meanwhile.
    return [c for c in (node.get_child_at_index(i) for i in range(node.get_child_count())) if c]


def find(node, role, name):
    """The first control under node with this role and accessible name."""
    if node.get_role() == role and node.get_name() == name:
        return node
    for child in children(node):
        found = find(child, role, name)
        if found:
            return found
    return None


def all_of_role(node, role):
    found = [node] if node.get_role() == role else []
    for child in children(node):
        found += all_of_role(child, role)
    return found


def outline(node, depth=0):
    """The controls under node, one a line, for a failure's message."""
    lines = [f"{'  ' * depth}{node.get_role_name()} {node.get_name()!r}"]
    for child in children(node):
        lines += outline(child, depth + 1)
    return lines


def application(name):
    desktop = Atspi.get_desktop(0)
    return next((a for a in children(desktop) if a.get_name() == name), None)


def boxes(app):
    """The program's dialogs and message boxes on the screen."""
    return [w for w in children(app) if w.get_role() in BOX_ROLES and w.get_state_set().contains(Atspi.StateType.SHOWING)]


def act(control, action):
    """DoAction of the named action; it must answer, and answer true."""
    names = [Atspi.Action.get_action_name(control, i) for i in range(Atspi.Action.get_n_actions(control))]
    if action not in names:
        raise Failure(f"{control.get_name()}: no action {action} among {names}")
    try:
        done = Atspi.Action.do_action(control, names.index(action))
    except GLib.Error as error:
        raise Failure(f"{action} of {control.get_name()!r} did not answer: {error.message}") from None
    if not done:
        raise Failure(f"{action} of {control.get_name()!r} answered false")


def text_of(control):
    return Atspi.Text.get_text(control, 0, -1)


def checked(control):
    return control.get_state_set().contains(Atspi.StateType.CHECKED)


class Program:
    """A program started for the test on the bus, and ended after it."""

    def __init__(self, command, folder, name, title):
        self.name, self.title = name, title
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.process = subprocess.Popen(command, cwd=folder, env=environment, stdin=subprocess.DEVNULL)
        self.app = wait_for(f"{name} on the accessibility bus",
                            lambda: self.running() and application(name))
        self.window = wait_for(f"the window {title}", lambda: find(self.app, Atspi.Role.FILLER, title)
                               or find(self.app, Atspi.Role.FRAME, title))

    def running(self):
        if self.process.poll() is not None:
            raise Failure(f"{self.name} ended with {self.process.returncode}")
        return True

    def control(self, role, name):
        return wait_for(f"{name} in {self.title}", lambda: find(self.window, role, name))

    def box_after(self, control, action, title, text=None):
        """The action, which answers; then the box it opens, by its title."""
        act(control, action)

        def the_box():
            self.running()
            return next((b for b in boxes(self.app) if b.get_name() == title), None)
        box = wait_for(f"the box {title!r} after {action} of {control.get_name()!r}", the_box)
        if text is not None and not find(box, Atspi.Role.LABEL, text):
            raise Failure(f"the box {title!r} does not say {text!r}")
        return box

    def close(self, box, button):
        pressed = find(box, Atspi.Role.PUSH_BUTTON, button)
        if not pressed:
            raise Failure(f"no button {button!r} in the box:\n" + "\n".join(outline(box)))
        act(pressed, "Press")
        wait_for(f"{box.get_name()} closed", lambda: not boxes(self.app))

    def end(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait()


def expect(what, actual, wanted):
    if actual != wanted:
        raise Failure(f"{what}: {actual!r}, not {wanted!r}")
    print(f"  {what}: {actual!r}")


def drill_cases(drill, assets):
    role = Atspi.Role
    field = lambda name: drill.control(role.TEXT, name)  # noqa: E731
    print_button = drill.control(role.PUSH_BUTTON, "印刷")

    # 印刷 before a count is asked: the information box; its OK starts a quiz.
    box = drill.box_after(print_button, "Press", "情報")
    drill.close(box, "OK")
    wait_for("the quiz after 情報", lambda: text_of(field("問目")) == "1")
    expect("印刷, then OK: question", text_of(field("問目")), "1")

    # 何問やるかを決める: the count box, where 25 is typed and taken.
    count = drill.control(role.CHECK_BOX, "何問やるかを決める")
    box = drill.box_after(count, "Toggle", "問題数を決めます")
    Atspi.EditableText.set_text_contents(wait_for("the count box's field", lambda: all_of_role(box, role.TEXT))[0], "25")
    drill.close(box, "OK")
    wait_for("the count taken", lambda: text_of(field("問中")) == "25")
    expect("何問やるかを決める, then 25: questions", text_of(field("問中")), "25")
    expect("何問やるかを決める ticked", checked(count), True)

    # With a count, 印刷 asks first; No starts the quiz afresh, which puts
    # back the reveal button that showed the answer.
    act(drill.control(role.PUSH_BUTTON, "せいかいを見る"), "Press")
    drill.control(role.PUSH_BUTTON, "次をやる")
    box = drill.box_after(print_button, "Press", "警告", "このボタンは\u3000問題を印刷するボタンです。\r\n\n印刷を開始しますか？")
    drill.close(box, "いいえ(N)")
    expect("印刷, then No: the reveal button", drill.control(role.PUSH_BUTTON, "せいかいを見る").get_name(), "せいかいを見る")

    # せいすうだけのもんだいにする opens no box; its tick follows the call.
    whole = drill.control(role.CHECK_BOX, "せいすうだけのもんだいにする")
    act(whole, "Toggle")
    wait_for("the tick of せいすうだけのもんだいにする", lambda: checked(whole))
    expect("せいすうだけのもんだいにする ticked", checked(whole), True)

    # Without the mascot's picture every start and reveal ends in the error box.
    mascot = os.path.join(assets, "mascot.bmp")
    os.rename(mascot, mascot + ".away")
    error = "ファイル mascot.bmp は開けません."
    box = drill.box_after(drill.control(role.PUSH_BUTTON, "スタート"), "Press", "ソラトコ", error)
    drill.close(box, "OK")
    reveal = drill.control(role.PUSH_BUTTON, "答を見る")
    expect("スタート, then OK: the reveal button", reveal.get_name(), "答を見る")

    box = drill.box_after(reveal, "Press", "ソラトコ", error)
    drill.close(box, "OK")
    expect("答を見る, then OK: the reveal button", drill.control(role.PUSH_BUTTON, "次をやる").get_name(), "次をやる")
    if not text_of(field("正解は→")).strip():
        raise Failure("答を見る showed no answer")

    kind = drill.control(role.RADIO_BUTTON, "ｍ←→ｋｍ")
    box = drill.box_after(kind, "Toggle", "ソラトコ", error)
    drill.close(box, "OK")
    expect("ｍ←→ｋｍ, then OK: chosen", checked(kind), True)
    expect("ｍ←→ｋｍ, then OK: the reveal button", drill.control(role.PUSH_BUTTON, "答を見る").get_name(), "答を見る")
    os.rename(mascot + ".away", mascot)


def maker_cases(maker):
    role = Atspi.Role
    # PDFに保存 opens the save dialog, which キャンセル closes.
    box = maker.box_after(maker.control(role.PUSH_BUTTON, "PDFに保存"), "Press", "PDFに保存")
    maker.close(box, "キャンセル")
    print("  PDFに保存, then キャンセル: the save dialog came and went")
    # A refused seed: 印刷 opens the refusal box instead of the print dialog.
    Atspi.EditableText.set_text_contents(maker.control(role.TEXT, "シード"), "-1")
    box = maker.box_after(maker.control(role.PUSH_BUTTON, "印刷"), "Press", MAKER_TITLE,
                          "シードは 0〜4294967295 の整数にしてください。")
    maker.close(box, "OK")
    print("  シード -1, then 印刷: the refusal box came and went")


def main():
    drill_program, asset_folder, maker_program = (os.path.abspath(a) for a in sys.argv[1:4])
    Atspi.set_timeout(CALL_LIMIT_MS, CALL_LIMIT_MS)
    scratch = tempfile.mkdtemp(prefix="soratoko-assistive.")
    programs = []
    try:
        assets = os.path.join(scratch, "assets")
        shutil.copytree(asset_folder, assets)
        print("drill:")
        programs.append(Program([drill_program], assets, "soratoko", DRILL_TITLE))
        drill_cases(programs[-1], assets)
        print("maker:")
        programs.append(Program([maker_program], scratch, "soratoko-sheets", MAKER_TITLE))
        maker_cases(programs[-1])
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    finally:
        for program in programs:
            program.end()
        shutil.rmtree(scratch, ignore_errors=True)
    print("every action answered at once, and its box came after it")
    return 0


if __name__ == "__main__":
    sys.exit(main())
