// Orvane's app guard for GNOME Shell 43 and 44 (the format before ES modules).
'use strict';

const {Gio, GLib, Meta, Shell} = imports.gi;
const Main = imports.ui.main;

// @guard@

function init() {
    return new OrvaneGuard();
}
