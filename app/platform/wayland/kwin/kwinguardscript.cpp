/*
 * Holds the JavaScript that runs inside KWin and fills in where its calls go. The script connects
 * its handlers, reports the native windows already open in one hello, then starts a chain of Next
 * calls that runs beside the event reports. Replies to both kinds of call go through perform,
 * which looks each id up in watched, so a command for a window that has closed does nothing. The
 * same map keeps a window from being connected and announced twice.
 */
#include "platform/wayland/kwin/kwinguardscript.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace orvane::app {

namespace {

// KWin 5.27 names windows "clients" (clientList, clientAdded, activeClient); KWin 6 names them
// "windows". X11 windows carry their X window id: those are left to Orvane's X11 side, which
// sees them through XWayland.
constexpr const char *script = R"js(
var orvane = @TARGET@;
var six = typeof workspace.windowList === "function";
var watched = {};

function allWindows() { return six ? workspace.windowList() : workspace.clientList(); }
function activeWindow() { return six ? workspace.activeWindow : workspace.activeClient; }
function isNative(w) { return !!w && !w.windowId && !w.deleted; }
function idOf(w) { return String(w.internalId); }
function activeId() { var w = activeWindow(); return isNative(w) ? idOf(w) : ""; }

function describe(w) {
    return {
        id: idOf(w),
        pid: w.pid > 0 ? w.pid : 0,
        resourceClass: String(w.resourceClass || ""),
        resourceName: String(w.resourceName || ""),
        desktopFileName: String(w.desktopFileName || ""),
        normal: !!w.normalWindow,
        dialog: !!w.dialog,
        skipTaskbar: !!w.skipTaskbar,
        special: !!w.specialWindow,
        minimized: !!w.minimized
    };
}

function perform(reply) {
    var commands;
    try { commands = JSON.parse(reply)["do"]; } catch (e) { return; }
    if (!Array.isArray(commands)) return;
    for (var i = 0; i < commands.length; i++) {
        var c = commands[i];
        var w = watched[c[1]];
        if (!w) continue;
        if (c[0] === "minimize") {
            w.minimized = true;
        } else if (c[0] === "unminimize") {
            w.minimized = false;
        } else if (c[0] === "activate") {
            w.minimized = false;
            if (six) workspace.activeWindow = w; else workspace.activeClient = w;
        }
    }
}

function call(method, message, then) {
    callDBus(orvane[0], orvane[1], orvane[2], method, JSON.stringify(message), function (reply) {
        perform(reply);
        if (then) then();
    });
}

function report(kind, w) {
    call("Report", { kind: kind, window: describe(w), active: activeId() });
}

function watch(w) {
    if (!isNative(w) || watched[idOf(w)]) return false;
    var id = idOf(w);
    watched[id] = w;
    var changed = function () { if (watched[id] === w) report("changed", w); };
    ["minimizedChanged", "desktopFileNameChanged", "skipTaskbarChanged", "windowClassChanged"]
        .forEach(function (name) { if (w[name]) w[name].connect(changed); });
    return true;
}

(six ? workspace.windowAdded : workspace.clientAdded).connect(function (w) {
    if (watch(w)) report("added", w);
});
(six ? workspace.windowRemoved : workspace.clientRemoved).connect(function (w) {
    var id = idOf(w);
    if (!watched[id]) return;
    delete watched[id];
    call("Report", { kind: "removed", id: id, active: activeId() });
});
(six ? workspace.windowActivated : workspace.clientActivated).connect(function (w) {
    if (isNative(w)) watch(w);
    call("Report", { kind: "activated", window: isNative(w) ? describe(w) : null, active: activeId() });
});

var known = [];
allWindows().forEach(function (w) { if (watch(w)) known.push(describe(w)); });
call("Report", { kind: "hello", windows: known, active: activeId() });

// Orvane answers Next when it has something to do on its own, and with nothing well before the
// call would time out; each answer asks again.
function next() { call("Next", {}, next); }
next();
)js";

} // namespace

// The text belongs to one bus connection: the service name is written into it, so a program that
// connects anew must build and load a new text. The script body is shared by KWin 5 and 6, which
// it tells apart itself when it runs.
QString kwinGuardScript(const QString &service) {
    // The script reads these three by position, as orvane[0] to orvane[2], and hands them to
    // callDBus in that order, so the order here must stay service, path, interface.
    const QByteArray target =
        QJsonDocument(QJsonArray{service, kwinguard::objectPath(), kwinguard::interfaceName()})
            .toJson(QJsonDocument::Compact);
    // The compact JSON array is also a valid JavaScript array literal, with its quotes and escapes
    // already in place. For a service :1.42 the first line becomes var orvane =
    // [":1.42","/org/orvane/KWinGuard","org.orvane.KWinGuard1"]; and no further quoting is needed.
    QString text = QString::fromUtf8(script);
    text.replace(QStringLiteral("@TARGET@"), QString::fromUtf8(target));
    return text;
}

} // namespace orvane::app
