# SPDX-License-Identifier: GPL-3.0-or-later
# Waiting on the game through the accessibility bus, for the scripts that play it there.
import sys
import time

from gi.repository import GLib


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def pump(seconds=0.0):
    """Delivers the bus's events to the listeners, for `seconds` or once."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, probe, timeout=10.0):
    """What `probe` finds, once it finds something; fails after `timeout` seconds."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump()
        try:
            found = probe()
        except Exception:  # the tree changes under the probe while the game moves
            found = None
        if found:
            return found
        time.sleep(0.05)
    fail("timed out waiting for " + what)
