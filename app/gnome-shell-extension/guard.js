// The guard's side inside GNOME Shell: it lists the windows with the apps they belong to,
// reports which one has the focus, and minimises and shows again what Orvane asks, on the
// session bus. It answers Orvane alone (the owner of org.orvane.Orvane), does nothing while
// Orvane is not running, and shows again every window it minimised for Orvane when Orvane's
// name goes away, after a quit or a crash alike.
//
// This file is the part both extension formats share; Orvane writes it into extension.js
// between the imports and the entry points of the format the running shell loads.

const GUARD_BUS_NAME = 'org.orvane.ShellGuard';
const GUARD_PATH = '/org/orvane/ShellGuard';
const GUARD_INTERFACE = 'org.orvane.ShellGuard1';
const ORVANE_BUS_NAME = 'org.orvane.Orvane';
const GUARD_VERSION = 1;

const GUARD_XML = `<node>
  <interface name="${GUARD_INTERFACE}">
    <method name="Windows">
      <arg type="aa{sv}" direction="out" name="windows"/>
      <arg type="t" direction="out" name="focus"/>
    </method>
    <method name="Minimize"><arg type="at" direction="in" name="ids"/></method>
    <method name="Unminimize"><arg type="at" direction="in" name="ids"/></method>
    <method name="Activate"><arg type="t" direction="in" name="id"/></method>
    <method name="SetBreak">
      <arg type="b" direction="in" name="shown"/>
      <arg type="b" direction="in" name="strict"/>
    </method>
    <signal name="WindowChanged"><arg type="a{sv}" name="window"/></signal>
    <signal name="WindowClosed"><arg type="t" name="id"/></signal>
    <signal name="Focused"><arg type="t" name="id"/></signal>
    <property name="Version" type="u" access="read"/>
  </interface>
</node>`;

// Only these become Orvane's business; menus, tooltips and the like come and go with them.
const GUARD_WINDOW_TYPES = [
    Meta.WindowType.NORMAL, Meta.WindowType.DIALOG, Meta.WindowType.MODAL_DIALOG,
    Meta.WindowType.UTILITY, Meta.WindowType.SPLASHSCREEN,
];

var OrvaneGuard = class OrvaneGuard {
    enable() {
        this._orvane = null;          // Orvane's unique name on the bus while it runs
        this._windows = new Map();    // Meta.Window -> its signal ids, once announced
        this._minimised = new Set();  // ids of the windows minimised at Orvane's request
        this._displaySignals = [];
        this._trackerSignal = 0;
        this._keyFilter = 0;
        this._orvanePid = 0;
        this._break = null;           // {strict} while Orvane's break covers are up

        this._impl = Gio.DBusExportedObject.wrapJSObject(GUARD_XML, this);
        this._impl.export(Gio.DBus.session, GUARD_PATH);
        this._nameId = Gio.bus_own_name_on_connection(Gio.DBus.session, GUARD_BUS_NAME,
            Gio.BusNameOwnerFlags.NONE, null, null);
        this._watchId = Gio.bus_watch_name_on_connection(Gio.DBus.session, ORVANE_BUS_NAME,
            Gio.BusNameWatcherFlags.NONE,
            (_connection, _name, owner) => this._orvaneAppeared(owner),
            () => this._orvaneGone());
    }

    disable() {
        Gio.bus_unwatch_name(this._watchId);
        this._orvaneGone();
        Gio.bus_unown_name(this._nameId);
        this._impl.unexport();
        this._impl = null;
    }

    get Version() {
        return GUARD_VERSION;
    }

    // --- Orvane comes and goes -------------------------------------------------------------

    _orvaneAppeared(owner) {
        if (this._orvane === owner)
            return;
        this._orvaneGone(); // a new process owns the name: what the last one hid comes back
        this._orvane = owner;
        Gio.DBus.session.call('org.freedesktop.DBus', '/org/freedesktop/DBus',
            'org.freedesktop.DBus', 'GetConnectionUnixProcessID', new GLib.Variant('(s)', [owner]),
            null, Gio.DBusCallFlags.NONE, -1, null, (connection, result) => {
                try {
                    const [pid] = connection.call_finish(result).deep_unpack();
                    if (this._orvane === owner)
                        this._orvanePid = pid;
                } catch (e) {
                    logError(e, 'Orvane guard: cannot tell which process Orvane is');
                }
            });
        const display = global.display;
        this._displaySignals = [
            display.connect('window-created', (_d, win) => {
                this._announce(win);
                // A cover shows a moment after Orvane said the break is up, or when a monitor
                // comes during the break: it gets the focus then.
                if (win.get_pid() === this._orvanePid) {
                    win.connect('shown', () => this._focusCover());
                    win.connect('notify::fullscreen', () => this._focusCover());
                }
            }),
            display.connect('notify::focus-window', () => {
                this._focusChanged();
                if (this._break && this._break.strict)
                    this._focusCover();
            }),
        ];
        this._trackerSignal = Shell.WindowTracker.get_default().connect(
            'tracked-windows-changed', () => this._windows.forEach((_s, win) => this._send(win)));
        for (const actor of global.get_window_actors())
            this._track(actor.meta_window);
    }

    _orvaneGone() {
        this._setBreak(false, false);
        this._orvanePid = 0;
        for (const id of this._minimised) {
            const win = this._byId(id);
            if (win && win.minimized)
                win.unminimize();
        }
        this._minimised.clear();
        for (const [win, ids] of this._windows)
            ids.forEach(id => win.disconnect(id));
        this._windows.clear();
        this._displaySignals.forEach(id => global.display.disconnect(id));
        this._displaySignals = [];
        if (this._trackerSignal)
            Shell.WindowTracker.get_default().disconnect(this._trackerSignal);
        this._trackerSignal = 0;
        this._orvane = null;
    }

    // --- What Orvane learns ----------------------------------------------------------------

    _track(win) {
        if (!win || this._windows.has(win) || !GUARD_WINDOW_TYPES.includes(win.get_window_type()))
            return false;
        const changed = () => this._send(win);
        this._windows.set(win, [
            win.connect('notify::minimized', () => {
                if (!win.minimized)
                    this._minimised.delete(win.get_id());
                changed();
            }),
            win.connect('notify::wm-class', changed),
            win.connect('notify::gtk-application-id', changed),
            win.connect('notify::skip-taskbar', changed),
            win.connect('notify::window-type', changed),
            win.connect('unmanaged', () => this._forget(win)),
        ]);
        return true;
    }

    _announce(win) {
        if (this._track(win))
            this._send(win);
    }

    _forget(win) {
        const ids = this._windows.get(win);
        if (!ids)
            return;
        ids.forEach(id => win.disconnect(id));
        this._windows.delete(win);
        this._minimised.delete(win.get_id());
        this._emit('WindowClosed', new GLib.Variant('(t)', [win.get_id()]));
    }

    _focusChanged() {
        const win = global.display.focus_window;
        if (win)
            this._announce(win);
        this._emit('Focused', new GLib.Variant('(t)', [win ? win.get_id() : 0]));
    }

    _describe(win) {
        const app = Shell.WindowTracker.get_default().get_window_app(win);
        const appId = app ? app.get_id() || '' : '';
        const type = win.get_window_type();
        const text = value => new GLib.Variant('s', value || '');
        return {
            'id': new GLib.Variant('t', win.get_id()),
            'pid': new GLib.Variant('i', win.get_pid()),
            // Only an entry the shell matched counts; windows it could not match get an id
            // of the form "window:N".
            'desktop-id': text(appId.endsWith('.desktop') ? appId : ''),
            'wm-class': text(win.get_wm_class()),
            'wm-class-instance': text(win.get_wm_class_instance()),
            'gtk-application-id': text(win.get_gtk_application_id()),
            'sandboxed-app-id': text(win.get_sandboxed_app_id()),
            'regular': new GLib.Variant('b', (type === Meta.WindowType.NORMAL ||
                type === Meta.WindowType.DIALOG || type === Meta.WindowType.MODAL_DIALOG) &&
                !win.is_skip_taskbar()),
            'minimized': new GLib.Variant('b', win.minimized),
            'x11': new GLib.Variant('b',
                win.get_client_type() === Meta.WindowClientType.X11),
        };
    }

    _send(win) {
        this._emit('WindowChanged', new GLib.Variant('(a{sv})', [this._describe(win)]));
    }

    // Sent to Orvane alone: what runs on the desktop is nobody else's business.
    _emit(name, parameters) {
        if (!this._orvane)
            return;
        try {
            Gio.DBus.session.emit_signal(this._orvane, GUARD_PATH, GUARD_INTERFACE, name,
                parameters);
        } catch (e) {
            logError(e, 'Orvane guard: cannot reach Orvane');
        }
    }

    _byId(id) {
        for (const win of this._windows.keys())
            if (win.get_id() === id)
                return win;
        return null;
    }

    // --- What Orvane asks ------------------------------------------------------------------

    _fromOrvane(invocation) {
        if (this._orvane && invocation.get_sender() === this._orvane)
            return true;
        invocation.return_dbus_error('org.orvane.ShellGuard.Error.AccessDenied',
            'Only Orvane may ask this');
        return false;
    }

    WindowsAsync(_parameters, invocation) {
        if (!this._fromOrvane(invocation))
            return;
        const focus = global.display.focus_window;
        if (focus)
            this._track(focus);
        const list = [...this._windows.keys()].map(win => this._describe(win));
        invocation.return_value(new GLib.Variant('(aa{sv}t)', [list, focus ? focus.get_id() : 0]));
    }

    MinimizeAsync([ids], invocation) {
        if (!this._fromOrvane(invocation))
            return;
        for (const id of ids) {
            const win = this._byId(id);
            if (!win || !win.can_minimize())
                continue;
            // Orvane asks only for windows it saw shown. One already minimised was so a moment
            // ago, most often by Orvane's own X11 request for an XWayland window, which only
            // the shell can show again: it is remembered as Orvane's all the same.
            this._minimised.add(id);
            if (!win.minimized)
                win.minimize();
        }
        invocation.return_value(null);
    }

    UnminimizeAsync([ids], invocation) {
        if (!this._fromOrvane(invocation))
            return;
        for (const id of ids) {
            const win = this._byId(id);
            // Only what was minimised for Orvane: the user's own minimised windows stay so.
            if (win && this._minimised.delete(id) && win.minimized)
                win.unminimize();
        }
        invocation.return_value(null);
    }

    ActivateAsync([id], invocation) {
        if (!this._fromOrvane(invocation))
            return;
        const win = this._byId(id);
        if (win)
            Main.activateWindow(win, global.display.get_current_time_roundtrip());
        invocation.return_value(null);
    }

    // While Orvane's break covers are up they get the keyboard: mutter keeps a newly mapped
    // X11 window from taking the focus from the app in front. In a strict break the focus is
    // kept on them, and the shell's own shortcuts (the window switcher, the overview,
    // workspaces), which come before any X11 grab, are turned off. Ending the break, or Orvane
    // going away, gives all of it back.
    SetBreakAsync([shown, strict], invocation) {
        if (!this._fromOrvane(invocation))
            return;
        this._setBreak(shown, strict);
        invocation.return_value(null);
    }

    _setBreak(shown, strict) {
        this._break = shown ? {strict} : null;
        this._holdKeys(shown && strict);
        if (shown)
            this._focusCover();
    }

    _covers() {
        return global.get_window_actors().map(a => a.meta_window).filter(win =>
            win.get_pid() === this._orvanePid && win.is_fullscreen() && !win.minimized);
    }

    _focusCover() {
        const focus = global.display.focus_window;
        if (!this._break || !this._orvanePid || (focus && focus.get_pid() === this._orvanePid))
            return;
        const covers = this._covers();
        const primary = covers.find(win => win.get_monitor() === global.display.get_primary_monitor());
        const cover = primary || covers[0];
        if (cover)
            Main.activateWindow(cover, global.display.get_current_time_roundtrip());
    }

    _holdKeys(hold) {
        if (hold && !this._keyFilter) {
            // The shell's own filter runs first and lets a shortcut through by answering false;
            // this one then stops it.
            this._keyFilter = global.window_manager.connect('filter-keybinding', () => true);
            if (Main.overview.visible)
                Main.overview.hide();
        } else if (!hold && this._keyFilter) {
            global.window_manager.disconnect(this._keyFilter);
            this._keyFilter = 0;
        }
    }
};
