// The tests' own view of the shell, apart from Orvane's extension: it tells what a person
// would see (which windows are minimised, which has the focus, where each is) and does what a
// person would do (bring a window to the front from the dash, minimise one).
'use strict';

const {Clutter, Gio, GLib, Meta} = imports.gi;
const Main = imports.ui.main;

const XML = `<node>
  <interface name="org.orvane.test.ShellEyes">
    <method name="Windows"><arg type="aa{sv}" direction="out" name="windows"/></method>
    <method name="Monitors"><arg type="a(iiii)" direction="out" name="monitors"/></method>
    <method name="Activate"><arg type="t" direction="in" name="id"/></method>
    <method name="Minimize"><arg type="t" direction="in" name="id"/></method>
    <method name="Switch"><arg type="b" direction="out" name="moved"/></method>
    <method name="PressKeys"><arg type="as" direction="in" name="keys"/></method>
    <method name="State"><arg type="a{sv}" direction="out" name="state"/></method>
  </interface>
</node>`;

class Eyes {
    enable() {
        // How often each window was minimised, so a test sees a quick show-and-hide too.
        this._minimised = new Map();
        // When each window last took the focus, was last shown again and was last minimised
        // (microseconds of the
        // shell's monotonic clock), for the benchmark.
        this._minimisedAt = new Map();
        this._shownAt = new Map();
        this._focusedAt = new Map();
        this._focus = global.display.connect('notify::focus-window', () => {
            if (global.display.focus_window)
                this._focusedAt.set(global.display.focus_window, GLib.get_monotonic_time());
        });
        this._created = global.display.connect('window-created', (_d, win) => this._watch(win));
        this._all().forEach(win => this._watch(win));
        // Every shortcut the shell itself lets through, in order, whatever a later filter (as
        // Orvane's) makes of it: once one is counted here, the shell has dealt with it.
        this._bindings = [];
        this._filter = global.window_manager.connect('filter-keybinding', (_wm, binding) => {
            this._bindings.push(binding.get_name());
            return false;
        });
        // How often the overview began to open: one the cover closes again at once may be
        // shown for less time than a test takes to look.
        this._overviewShowings = 0;
        this._showing = Main.overview.connect('showing', () => this._overviewShowings++);
        // The session starts in the overview, as at a login; a person leaves it first.
        if (Main.layoutManager._startingUp)
            this._started = Main.layoutManager.connect('startup-complete', () => Main.overview.hide());
        else
            Main.overview.hide();
        this._impl = Gio.DBusExportedObject.wrapJSObject(XML, this);
        this._impl.export(Gio.DBus.session, '/org/orvane/test/ShellEyes');
        this._name = Gio.bus_own_name_on_connection(Gio.DBus.session, 'org.orvane.test.ShellEyes',
            Gio.BusNameOwnerFlags.NONE, null, null);
    }

    disable() {
        global.display.disconnect(this._created);
        global.display.disconnect(this._focus);
        global.window_manager.disconnect(this._filter);
        Main.overview.disconnect(this._showing);
        Gio.bus_unown_name(this._name);
        this._impl.unexport();
    }

    _watch(win) {
        if (this._minimised.has(win))
            return;
        this._minimised.set(win, 0);
        win.connect('notify::minimized', () => {
            if (win.minimized) {
                this._minimised.set(win, this._minimised.get(win) + 1);
                this._minimisedAt.set(win, GLib.get_monotonic_time());
            } else {
                this._shownAt.set(win, GLib.get_monotonic_time());
            }
        });
        win.connect('unmanaged', () => this._minimised.delete(win));
    }

    _all() {
        return global.get_window_actors().map(a => a.meta_window);
    }

    Windows() {
        const focus = global.display.focus_window;
        return this._all().map(win => {
            const r = win.get_frame_rect();
            return {
                'id': new GLib.Variant('t', win.get_id()),
                'pid': new GLib.Variant('i', win.get_pid()),
                'wm-class': new GLib.Variant('s', win.get_wm_class() || ''),
                'title': new GLib.Variant('s', win.get_title() || ''),
                'minimized': new GLib.Variant('b', win.minimized),
                'times-minimized': new GLib.Variant('i', this._minimised.get(win) || 0),
                'minimized-at': new GLib.Variant('x', this._minimisedAt.get(win) || 0),
                'focused-at': new GLib.Variant('x', this._focusedAt.get(win) || 0),
                'shown-at': new GLib.Variant('x', this._shownAt.get(win) || 0),
                'focused': new GLib.Variant('b', win === focus),
                'x11': new GLib.Variant('b', win.get_client_type() === Meta.WindowClientType.X11),
                'above': new GLib.Variant('b', win.is_above()),
                'fullscreen': new GLib.Variant('b', win.is_fullscreen()),
                'monitor': new GLib.Variant('i', win.get_monitor()),
                'rect': new GLib.Variant('(iiii)', [r.x, r.y, r.width, r.height]),
                // The order on screen: higher is nearer the user.
                'stacking': new GLib.Variant('i', global.display.sort_windows_by_stacking(
                    this._all()).indexOf(win)),
            };
        });
    }

    Monitors() {
        const out = [];
        for (let i = 0; i < global.display.get_n_monitors(); i++) {
            const r = global.display.get_monitor_geometry(i);
            out.push([r.x, r.y, r.width, r.height]);
        }
        return out;
    }

    Activate(id) {
        const win = this._all().find(w => w.get_id() === id);
        if (win)
            Main.activateWindow(win, global.display.get_current_time_roundtrip());
    }

    Minimize(id) {
        const win = this._all().find(w => w.get_id() === id);
        if (win)
            win.minimize();
    }

    // What the window switcher (Alt+Tab) does when the user lets go on the next window: the
    // focus moves to the most recent other window. True when it moved.
    Switch() {
        const before = global.display.focus_window;
        const list = global.display.get_tab_list(Meta.TabList.NORMAL, null);
        const next = list.find(w => w !== before);
        if (!next)
            return false;
        Main.activateWindow(next, global.display.get_current_time_roundtrip());
        return global.display.focus_window !== before;
    }
}

// Keys as a person presses them together: each down in order, then up in reverse, through a
// virtual keyboard of the shell's own seat, so the shell's key bindings see them.
Eyes.prototype.PressKeys = function (names) {
    if (!this._keyboard) {
        const seat = Clutter.get_default_backend().get_default_seat();
        this._keyboard = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
    }
    const keys = names.map(n => Clutter[`KEY_${n}`]);
    for (const k of keys)
        this._keyboard.notify_keyval(GLib.get_monotonic_time(), k, Clutter.KeyState.PRESSED);
    for (const k of keys.reverse())
        this._keyboard.notify_keyval(GLib.get_monotonic_time(), k, Clutter.KeyState.RELEASED);
};

Eyes.prototype.State = function () {
    const focus = global.display.focus_window;
    return {
        'overview': new GLib.Variant('b', Main.overview.visible),
        'focus-pid': new GLib.Variant('i', focus ? focus.get_pid() : 0),
        'modal': new GLib.Variant('b', Main.modalCount > 0),
        'shortcuts': new GLib.Variant('as', this._bindings),
        'overview-showings': new GLib.Variant('i', this._overviewShowings),
    };
};

function init() {
    return new Eyes();
}
