// Orvane's app guard for GNOME Shell 45 and later (an ES module).
import Gio from 'gi://Gio';
import GLib from 'gi://GLib';
import Meta from 'gi://Meta';
import Shell from 'gi://Shell';

import * as Main from 'resource:///org/gnome/shell/ui/main.js';
import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';

// @guard@

export default class OrvaneGuardExtension extends Extension {
    enable() {
        this._guard = new OrvaneGuard();
        this._guard.enable();
    }

    disable() {
        this._guard.disable();
        this._guard = null;
    }
}
