// The tests' own view of the shell, apart from Orvane's extension: it tells what a person
// would see (which windows are minimised, which has the focus, where each is) and does what a
// person would do (bring a window to the front from the dash, minimise one).
'use strict';

const {Gio, GLib, Meta} = imports.gi;
const Main = imports.ui.main;

const XML = `<node>
  <interface name="org.orvane.test.ShellEyes">
    <method name="Windows"><arg type="aa{sv}" direction="out" name="windows"/></method>
    <method name="Monitors"><arg type="a(iiii)" direction="out" name="monitors"/></method>
    <method name="Activate"><arg type="t" direction="in" name="id"/></method>
    <method name="Minimize"><arg type="t" direction="in" name="id"/></method>
    <method name="Switch"><arg type="b" direction="out" name="moved"/></method>
  </interface>
</node>`;

class Eyes {
    enable() {
        // How often each window was minimised, so a test sees a quick show-and-hide too.
        this._minimised = new Map();
        this._created = global.display.connect('window-created', (_d, win) => this._watch(win));
        this._all().forEach(win => this._watch(win));
        this._impl = Gio.DBusExportedObject.wrapJSObject(XML, this);
        this._impl.export(Gio.DBus.session, '/org/orvane/test/ShellEyes');
        this._name = Gio.bus_own_name_on_connection(Gio.DBus.session, 'org.orvane.test.ShellEyes',
            Gio.BusNameOwnerFlags.NONE, null, null);
    }

    disable() {
        global.display.disconnect(this._created);
        Gio.bus_unown_name(this._name);
        this._impl.unexport();
    }

    _watch(win) {
        if (this._minimised.has(win))
            return;
        this._minimised.set(win, 0);
        win.connect('notify::minimized', () => {
            if (win.minimized)
                this._minimised.set(win, this._minimised.get(win) + 1);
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
            Main.activateWindow(win, global.get_current_time());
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
        Main.activateWindow(next, global.get_current_time());
        return global.display.focus_window !== before;
    }
}

function init() {
    return new Eyes();
}
