#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""WebKit's own printing of a page, to a PDF file.

    webkit_print.py URL PDF WIDTH HEIGHT SCRIPT

Opens URL in a web view of WebKitGTK (the engine of iPad's Safari) on the
display in DISPLAY, with no stored data of an earlier run, and once the page
says it is ready (document.body.dataset.ready), runs SCRIPT in it. When the
page then asks to print (window.print()), WebKit prints it, as a print
dialog would, on GTK's printer "Print to File" into PDF, on paper of WIDTH x
HEIGHT points without margins. Exits 0 once the file is written, 1 with the
reason on failure or when nothing is printed within two minutes.
"""

import sys

import gi

gi.require_version('Gtk', '3.0')
gi.require_version('WebKit2', '4.1')
from gi.repository import GLib, Gtk, WebKit2  # noqa: E402

TIMEOUT_SECONDS = 120


def main():
    url, pdf, width, height, script = sys.argv[1:6]
    outcome = {'failure': None}

    def end(failure=None):
        outcome['failure'] = outcome['failure'] or failure
        Gtk.main_quit()
        return False

    def run(code, then):
        def finished(view, result):
            try:
                then(view.evaluate_javascript_finish(result).to_string())
            except GLib.Error as error:
                end(f'the page\'s script failed: {error.message}')
        view.evaluate_javascript(code, -1, None, None, None, finished)

    def when_ready(_answer=None):
        run('String(document.body.dataset.ready === "true")',
            lambda ready: run(script, lambda _: None) if ready == 'true'
            else GLib.timeout_add(50, when_ready))
        return False

    def printing(_view, operation):
        settings = Gtk.PrintSettings()
        settings.set_printer('Print to File')
        settings.set(Gtk.PRINT_SETTINGS_OUTPUT_FILE_FORMAT, 'pdf')
        settings.set(Gtk.PRINT_SETTINGS_OUTPUT_URI, GLib.filename_to_uri(pdf, None))
        setup = Gtk.PageSetup()
        setup.set_paper_size(Gtk.PaperSize.new_custom('sheet', 'sheet', float(width), float(height), Gtk.Unit.POINTS))
        for margin in (setup.set_top_margin, setup.set_bottom_margin, setup.set_left_margin, setup.set_right_margin):
            margin(0, Gtk.Unit.POINTS)
        operation.set_print_settings(settings)
        operation.set_page_setup(setup)
        # A failed print is finished too, after it has said why.
        operation.connect('failed', lambda _operation, error: outcome.update(failure=f'printing failed: {error.message}'))
        operation.connect('finished', lambda _operation: end())
        operation.print_()
        return True

    window = Gtk.Window()
    view = WebKit2.WebView.new_with_context(WebKit2.WebContext.new_ephemeral())
    window.add(view)
    window.set_default_size(1280, 900)
    view.connect('print', printing)
    view.connect('load-changed', lambda _view, event: event == WebKit2.LoadEvent.FINISHED and when_ready())
    view.connect('load-failed', lambda _view, _event, uri, error: end(f'{uri}: {error.message}'))
    window.show_all()
    view.load_uri(url)
    GLib.timeout_add_seconds(TIMEOUT_SECONDS, lambda: end(f'nothing was printed within {TIMEOUT_SECONDS} seconds'))
    Gtk.main()
    if outcome['failure']:
        print(f'webkit_print.py: {outcome["failure"]}', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
