/*
 * Keeps a picture of the windows the window manager lists, grouped into apps by process id, and
 * turns hide, show and activate calls into X requests. Events only mark what is stale: note() sets
 * dirty marks, applyChanges() rereads the properties behind them and queues news, and readEvents()
 * announces that news once the picture is consistent. Queries about apps answer from this picture,
 * which changes when the window manager has acted, not when a request is sent. hide() and unhide()
 * share minimisedByUs, so that windows the user minimised stay as they are. Once the connection
 * breaks, the picture is emptied and requests are ignored.
 */
#include "platform/x11/workspace_x11.h"

#include "platform/apps/installedapps.h"
#include "platform/log/applog.h"
#include "platform/wayland/hiddenwindowrecord.h"
#include "platform/x11/xcbreply.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <xcb/res.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace orvane::app {

namespace {

using xcb::Reply;

constexpr quint32 wmStateNormal = 1;
// Serves both ways: compared with the value read from WM_STATE, and sent as the data of
// WM_CHANGE_STATE.
constexpr quint32 wmStateIconic = 3;
// _NET_ACTIVE_WINDOW source indication: a pager acts for the user, so the window manager obeys.
constexpr quint32 sourcePager = 2;
// An iconify request not answered within this time is sent again when asked.
constexpr double iconifyPatience = 0.2;

// Seconds on a clock that never jumps, so setting the wall clock cannot stretch or shorten the
// wait for an iconify answer.
double steadyNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

struct X11Workspace::Atoms {
    xcb_atom_t clientList, activeWindow, supportingWmCheck, wmState, wmChangeState, wmPid,
        windowType, wmStateNet, skipTaskbar, gtkApplicationId, kdeDesktopFile, wmIcon, utf8String;
    // The window types of the EWMH, in the order the standard lists them; only normal and dialog
    // windows belong to what a user sees as the app.
    xcb_atom_t typeNormal, typeDialog;
    // A window whose first recognised type is one of these does not count as an ordinary app
    // window.
    std::vector<xcb_atom_t> otherTypes;

    explicit Atoms(xcb_connection_t *c) {
        // The result is taken apart by position: the first 15 names fill the members in the order
        // of the loop below, the other 12 become otherTypes. A new name must go to the same place
        // in both lists, or every later atom shifts.
        const std::vector<xcb_atom_t> got =
            xcb::internAtoms(c, {"_NET_CLIENT_LIST",
                                 "_NET_ACTIVE_WINDOW",
                                 "_NET_SUPPORTING_WM_CHECK",
                                 "WM_STATE",
                                 "WM_CHANGE_STATE",
                                 "_NET_WM_PID",
                                 "_NET_WM_WINDOW_TYPE",
                                 "_NET_WM_STATE",
                                 "_NET_WM_STATE_SKIP_TASKBAR",
                                 "_GTK_APPLICATION_ID",
                                 "_KDE_NET_WM_DESKTOP_FILE",
                                 "_NET_WM_ICON",
                                 "UTF8_STRING",
                                 "_NET_WM_WINDOW_TYPE_NORMAL",
                                 "_NET_WM_WINDOW_TYPE_DIALOG",
                                 "_NET_WM_WINDOW_TYPE_DESKTOP",
                                 "_NET_WM_WINDOW_TYPE_DOCK",
                                 "_NET_WM_WINDOW_TYPE_TOOLBAR",
                                 "_NET_WM_WINDOW_TYPE_MENU",
                                 "_NET_WM_WINDOW_TYPE_UTILITY",
                                 "_NET_WM_WINDOW_TYPE_SPLASH",
                                 "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU",
                                 "_NET_WM_WINDOW_TYPE_POPUP_MENU",
                                 "_NET_WM_WINDOW_TYPE_TOOLTIP",
                                 "_NET_WM_WINDOW_TYPE_NOTIFICATION",
                                 "_NET_WM_WINDOW_TYPE_COMBO",
                                 "_NET_WM_WINDOW_TYPE_DND"});
        size_t i = 0;
        for (xcb_atom_t *a :
             {&clientList, &activeWindow, &supportingWmCheck, &wmState, &wmChangeState, &wmPid,
              &windowType, &wmStateNet, &skipTaskbar, &gtkApplicationId, &kdeDesktopFile, &wmIcon,
              &utf8String, &typeNormal, &typeDialog})
            *a = got[i++];
        otherTypes.assign(got.begin() + std::ptrdiff_t(i), got.end());
    }
};

namespace {

// Blocks until the server has answered this cookie. cardinals() and bytes() accept a null reply,
// so their callers need no check of their own.
Reply<xcb_get_property_reply_t> fetch(xcb_connection_t *c, xcb_get_property_cookie_t cookie) {
    return xcb::reply(xcb_get_property_reply, c, cookie);
}

// Only sends the request; the wait is in fetch(), so many can be under way at once. The length
// counts units of four bytes: the default of 64 reads at most 256 bytes and a longer value is cut
// off. Any type is accepted, since the readers check the format instead.
xcb_get_property_cookie_t askProperty(xcb_connection_t *c, xcb_window_t w, xcb_atom_t atom,
                                      quint32 longs = 64) {
    return xcb_get_property(c, 0, w, atom, XCB_ATOM_ANY, 0, longs);
}

// An absent property, a failed request and a value of another format all give an empty list, which
// callers treat as "not set". The reply's length is in bytes, so 12 bytes make 3 values.
std::vector<quint32> cardinals(const xcb_get_property_reply_t *r) {
    if (!r || r->format != 32)
        return {};
    const auto *data = static_cast<const quint32 *>(xcb_get_property_value(r));
    const int n = xcb_get_property_value_length(r) / 4;
    return std::vector<quint32>(data, data + std::max(n, 0));
}

// NUL bytes inside the value are kept, because WM_CLASS uses them to separate its two strings.
QByteArray bytes(const xcb_get_property_reply_t *r) {
    if (!r || r->format != 8)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(r)),
                      xcb_get_property_value_length(r));
}

// Ends at the first NUL, so a terminator stored with the property does not become part of an id
// that is compared later.
QString utf8(const xcb_get_property_reply_t *r) {
    QByteArray b = bytes(r);
    if (const qsizetype nul = b.indexOf('\0'); nul >= 0)
        b.truncate(nul);
    return QString::fromUtf8(b);
}

} // namespace

// At the top of each turn `at` stands on a width. For 2, 1, A, B, 1, 1, C the first image takes
// four values and moves `at` to 4, the second has exactly the one pixel it needs and moves it to
// 7, which ends the loop.
std::vector<QImage> netWmIconImages(const std::vector<quint32> &data) {
    std::vector<QImage> images;
    size_t at = 0;
    while (at + 2 <= data.size()) {
        const quint64 width = data[at], height = data[at + 1];
        // The loop condition guarantees two values from `at` on, so the subtraction cannot go
        // below zero. The products are 64 bits wide and the sides limited to 1024, so they cannot
        // overflow either.
        if (width == 0 || height == 0 || width > 1024 || height > 1024 ||
            width * height > data.size() - at - 2)
            break; // a broken or cut-off entry ends the list
        QImage image(int(width), int(height), QImage::Format_ARGB32);
        // Row by row through scanLine(), since QImage decides where each line starts. An ARGB32
        // pixel is one 32-bit value, the same layout as the property's.
        for (quint64 y = 0; y < height; ++y)
            std::copy_n(data.begin() + qsizetype(at + 2 + y * width), width,
                        reinterpret_cast<quint32 *>(image.scanLine(int(y))));
        images.push_back(std::move(image));
        at += 2 + width * height;
    }
    return images;
}

orvane::Result<std::unique_ptr<X11Workspace>>
X11Workspace::open(const QByteArray &display, std::shared_ptr<DesktopEntryIndex> index,
                   AppLog &log) {
    int screen = 0;
    xcb_connection_t *c = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screen);
    // xcb_connect() hands back a connection object even when it fails, so the error must be asked
    // for and the object still released.
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        const QString why = display.isEmpty() ? QStringLiteral("cannot connect to the X display")
                                              : QStringLiteral("cannot connect to the X display %1")
                                                    .arg(QString::fromLocal8Bit(display));
        return orvane::fail({orvane::Error::Kind::serviceFailed, {}, why.toStdString()});
    }
    // The constructor and the reading code use the index without a check, so a missing one is
    // replaced by an own one here.
    if (!index)
        index = std::make_shared<DesktopEntryIndex>();
    return std::unique_ptr<X11Workspace>(new X11Workspace(c, screen, std::move(index), log));
}

X11Workspace::X11Workspace(xcb_connection_t *connection, int screen,
                           std::shared_ptr<DesktopEntryIndex> entries, AppLog &appLog)
    : conn(connection), index(std::move(entries)), log(appLog) {
    // Steps to the screen the display name selected: number 0 stays on the first root, number 1
    // moves on once.
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn));
    for (int i = 0; i < screen && it.rem; ++i)
        xcb_screen_next(&it);
    root = it.data->root;
    atoms = std::make_unique<Atoms>(conn);
    const xcb_query_extension_reply_t *res = xcb_get_extension_data(conn, &xcb_res_id);
    xres = res && res->present;

    // Selected before the first read, so a change made during that read still arrives as an event.
    // The mask belongs to this connection alone and leaves what other clients, Qt's own connection
    // included, have selected on the same window.
    const quint32 mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(conn, root, XCB_CW_EVENT_MASK, &mask);
    // Marks everything stale so that the first picture is built by the same path as later updates.
    listDirty = activeDirty = true;
    applyChanges();
    pending.clear(); // what was there before we came is no news

    notifier =
        std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(conn), QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, [this] { readEvents(); });
    xcb_flush(conn);
    // The replies awaited above may have brought events into xcb's queue already, and the notifier
    // would stay silent about those until new bytes arrive.
    readEvents();
}

// The notifier goes first, as it must not watch a descriptor that xcb_disconnect() has closed.
X11Workspace::~X11Workspace() {
    notifier.reset();
    xcb_disconnect(conn);
}

// Asks the server on each call instead of using the picture, so it also notices a manager that
// started or died meanwhile.
bool X11Workspace::hasWindowManager() const {
    if (broken)
        return false;
    const auto rootCheck =
        cardinals(fetch(conn, askProperty(conn, root, atoms->supportingWmCheck)).get());
    if (rootCheck.empty() || rootCheck[0] == XCB_WINDOW_NONE)
        return false;
    // The check window names itself while its manager lives; a stale one from a manager that
    // died names nothing (or is gone).
    const auto self =
        cardinals(fetch(conn, askProperty(conn, rootCheck[0], atoms->supportingWmCheck)).get());
    readLater();
    return !self.empty() && self[0] == rootCheck[0];
}

// Events that came in while a reply was awaited sit in xcb's queue where the socket notifier
// cannot see them.
void X11Workspace::readLater() const {
    // Queued rather than called directly, so a const query does not announce news in the middle of
    // its caller's work. With this object as the context, Qt drops the call if the object is
    // destroyed first.
    QMetaObject::invokeMethod(
        const_cast<X11Workspace *>(this),
        [this] { const_cast<X11Workspace *>(this)->readEvents(); }, Qt::QueuedConnection);
}

void X11Workspace::sync() {
    if (broken)
        return;
    // The server handles a connection's requests in order, so this reply proves that everything
    // sent before it was processed and that the events it caused at the server are already here.
    // The focus itself is of no interest.
    xcb::reply(xcb_get_input_focus_reply, conn, xcb_get_input_focus(conn));
    readEvents();
}

// Repeats drain, update and announce until a pass finds no event. News is sent only after the
// whole queue was noted and reread, so a listener that queries an app sees the state after the
// burst and not one from its middle.
void X11Workspace::readEvents() {
    if (broken)
        return;
    for (;;) {
        bool any = false;
        while (xcb::Event event{xcb_poll_for_event(conn)}) {
            any = true;
            note(event.get());
        }
        // xcb_poll_for_event() returns null both for an empty queue and for a dead connection;
        // only this check tells them apart.
        if (xcb_connection_has_error(conn)) {
            lostConnection();
            return;
        }
        if (!any)
            break;
        // Reading properties may queue further events; the loop takes them before the
        // socket notifier, which only sees unread bytes, would.
        applyChanges();
        // Taken out of the member before it is announced, so news queued by a call a listener
        // makes back into this object goes to a fresh batch and not into the one being walked.
        NewsBatch toSend;
        toSend.swap(pending);
        // On false it leaves at once, before any member is used again.
        if (!announce(toSend, [this] { return !broken; }))
            return;
        xcb_flush(conn);
    }
}

// Afterwards the queries find no windows and report no apps, and the requests return early. The
// record file is left as last written, so it still names the windows that were hidden.
void X11Workspace::lostConnection() {
    broken = true;
    notifier.reset();
    clients.clear();
    order.clear();
    minimisedByUs.clear();
    lastActiveWindow.clear();
    activeWindow = 0;
    log.error(LogArea::blocking,
              QStringLiteral("Lost the X connection: other apps are no longer hidden"));
}

// Does no reading itself, so a burst of changes to one property costs a single read later. The
// mask removes the top bit, which marks events sent by another client, so that those are handled
// too.
void X11Workspace::note(const xcb_generic_event_t *event) {
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return; // errors for windows that went away meanwhile, among others
    const auto *e = reinterpret_cast<const xcb_property_notify_event_t *>(event);
    if (e->window == root) {
        if (e->atom == atoms->clientList)
            listDirty = true;
        else if (e->atom == atoms->activeWindow) {
            activeDirty = true;
            activeChangedAt = e->time;
        }
        return;
    }
    // Windows that left the list may still send events; they have no entry any more and are passed
    // over.
    const auto client = clients.find(e->window);
    if (client == clients.end())
        return;
    // The time and the fact of a change exist only in the event. The property read later holds
    // just its last value, so both are stored here for readWindowState() and makeApp().
    if (e->atom == atoms->wmState) {
        stateDirty.insert(e->window);
        client->second.stateChangedAt = e->time;
        if (client->second.iconifySentAt)
            client->second.stateChangedSinceIconify = true;
    } else if (e->atom == atoms->windowType || e->atom == atoms->wmStateNet)
        kindDirty.insert(e->window);
    else if (e->atom == XCB_ATOM_WM_CLASS || e->atom == atoms->gtkApplicationId ||
             e->atom == atoms->kdeDesktopFile)
        identityDirty.insert(e->window);
}

// The order matters: the client list comes first, so that gone windows are dropped and new ones
// known before the others are looked up, and the active window last, so that a window which
// appeared and took the focus in one burst is found among the clients.
void X11Workspace::applyChanges() {
    if (listDirty) {
        listDirty = false;
        updateClientList();
    }
    std::vector<Client *> redo;
    for (quint32 w : identityDirty)
        if (auto it = clients.find(w); it != clients.end())
            redo.push_back(&it->second);
    // One read covers kind and identity together, so a window marked for both is left out here and
    // read once.
    for (quint32 w : kindDirty)
        if (auto it = clients.find(w); it != clients.end() && !identityDirty.contains(w))
            redo.push_back(&it->second);
    identityDirty.clear();
    kindDirty.clear();
    if (!redo.empty())
        readClientDetails(redo);
    for (quint32 w : stateDirty)
        if (auto it = clients.find(w); it != clients.end())
            readWindowState(it->second);
    stateDirty.clear();
    if (activeDirty) {
        activeDirty = false;
        readActiveWindow();
    }
}

// Compares the new list with the known clients: with A and B known and B and C listed, A is
// forgotten, B keeps its state and C is read from the server.
void X11Workspace::updateClientList() {
    const auto list =
        cardinals(fetch(conn, askProperty(conn, root, atoms->clientList, 1 << 16)).get());
    std::set<quint32> now(list.begin(), list.end());

    for (auto it = clients.begin(); it != clients.end();) {
        if (now.contains(it->first)) {
            ++it;
            continue;
        }
        // X window ids can be given out again. A gone window left in these two maps could make
        // unhide() map, or activate() raise, a window that has nothing to do with the app.
        const qint32 pid = it->second.pid;
        if (auto m = minimisedByUs.find(pid); m != minimisedByUs.end()) {
            m->second.erase(it->first);
            if (m->second.empty())
                minimisedByUs.erase(m);
        }
        if (auto l = lastActiveWindow.find(pid);
            l != lastActiveWindow.end() && l->second == it->first)
            lastActiveWindow.erase(l);
        it = clients.erase(it);
    }

    // Taken after the gone windows are removed and before new ones are added, so it holds the
    // processes that already had a window. It decides between "launched" and "unhidden" below.
    std::set<qint32> knownPids;
    for (const auto &[w, c] : clients)
        knownPids.insert(c.pid);

    std::vector<Client *> fresh;
    for (quint32 w : list) {
        if (clients.contains(w))
            continue;
        // Listen before reading, so no change falls between the two.
        const quint32 mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(conn, w, XCB_CW_EVENT_MASK, &mask);
        // References into an unordered_map survive later insertions, so the pointers gathered in
        // `fresh` stay valid while the loop adds more clients.
        Client &c = clients[w];
        c.window = w;
        fresh.push_back(&c);
    }
    // Stored before the early return, since the window manager may reorder its list without any
    // window being new.
    order = list;
    if (fresh.empty())
        return;

    index->reloadIfChanged(); // a new window may belong to an app installed meanwhile
    readClientDetails(fresh);
    for (Client *c : fresh) {
        // A new client starts as not iconic and without a request, so this read queues no news of
        // its own; the news comes from the lines below. Two new windows of an unknown process 50
        // give "launched" for the first and "unhidden" for the second.
        readWindowState(*c);
        if (c->pid > 0) {
            pending.emplace_back(knownPids.contains(c->pid) ? unhidden : launched, c->pid);
            knownPids.insert(c->pid);
        }
    }
}

// Process id, kind and identity of each window, all asked at once and then read.
void X11Workspace::readClientDetails(std::vector<Client *> &list) {
    // The cookies of one window's requests. All windows are asked before the first answer is
    // awaited, so a long list costs little more waiting than a single window.
    struct Asked {
        xcb_get_property_cookie_t pid, type, state, wmClass, gtk, kde;
        std::optional<xcb_res_query_client_ids_cookie_t> res;
    };
    std::vector<Asked> asked;
    asked.reserve(list.size());
    for (Client *c : list) {
        Asked a{askProperty(conn, c->window, atoms->wmPid),
                askProperty(conn, c->window, atoms->windowType),
                askProperty(conn, c->window, atoms->wmStateNet),
                askProperty(conn, c->window, XCB_ATOM_WM_CLASS, 256),
                askProperty(conn, c->window, atoms->gtkApplicationId, 256),
                askProperty(conn, c->window, atoms->kdeDesktopFile, 256),
                std::nullopt};
        if (xres) {
            xcb_res_client_id_spec_t spec{c->window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
            a.res = xcb_res_query_client_ids(conn, 1, &spec);
        }
        asked.push_back(a);
    }

    for (size_t i = 0; i < list.size(); ++i) {
        Client &c = *list[i];
        const Asked &a = asked[i];

        // X-Resource has the server name the process behind the connection, while _NET_WM_PID is
        // only what the client wrote and may count on another machine. `local` remembers that the
        // first source answered, which decides whether /proc may be consulted below.
        qint32 pid = 0;
        bool local = false;
        if (a.res) {
            const auto r = xcb::reply(xcb_res_query_client_ids_reply, conn, *a.res);
            if (r)
                for (auto it = xcb_res_query_client_ids_ids_iterator(r.get()); it.rem;
                     xcb_res_client_id_value_next(&it))
                    if ((it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) &&
                        xcb_res_client_id_value_value_length(it.data) >= 1) {
                        pid = qint32(*xcb_res_client_id_value_value(it.data));
                        local = pid > 0;
                    }
        }
        // The reply is collected even when the process id is already known, as an unclaimed one
        // would stay stored in the connection.
        if (const auto wmPid = cardinals(fetch(conn, a.pid).get()); pid <= 0 && !wmPid.empty())
            pid = qint32(wmPid[0]);
        // If neither source answers, the process id from an earlier read stays, and a new client
        // keeps 0, which the rest of the code treats as belonging to no app.
        if (pid > 0)
            c.pid = pid;

        // The first type this workspace knows decides; no type at all means an ordinary window.
        bool appWindow = true;
        // Types not known here are skipped: an unknown type followed by normal gives an ordinary
        // window, while utility followed by normal does not, because utility is met first.
        for (quint32 t : cardinals(fetch(conn, a.type).get())) {
            if (t == atoms->typeNormal || t == atoms->typeDialog)
                break;
            if (std::find(atoms->otherTypes.begin(), atoms->otherTypes.end(), t) !=
                atoms->otherTypes.end()) {
                appWindow = false;
                break;
            }
        }
        const auto states = cardinals(fetch(conn, a.state).get());
        // Overrules the type: even a normal window stops counting as an app window while it asks
        // to be left out of the taskbar.
        if (std::find(states.begin(), states.end(), atoms->skipTaskbar) != states.end())
            appWindow = false;
        c.appWindow = appWindow;

        WindowHints hints;
        // The value holds the instance and then the class, each ended by a NUL: "xterm\0XTerm\0"
        // splits into "xterm", "XTerm" and an empty rest that is not used.
        const QByteArray wmClass = bytes(fetch(conn, a.wmClass).get());
        const QList<QByteArray> parts = wmClass.split('\0');
        if (!parts.isEmpty())
            hints.wmClassInstance = QString::fromLocal8Bit(parts.value(0));
        if (parts.size() > 1)
            hints.wmClassClass = QString::fromLocal8Bit(parts.value(1));
        hints.gtkApplicationId = utf8(fetch(conn, a.gtk).get());
        hints.kdeDesktopFile = utf8(fetch(conn, a.kde).get());
        if (local) {
            // Here c.pid is the id the server gave, as `local` is set only together with a
            // positive one. A process that has ended meanwhile just leaves the Flatpak id empty.
            QFile cgroup(QStringLiteral("/proc/%1/cgroup").arg(c.pid));
            if (cgroup.open(QIODevice::ReadOnly))
                hints.flatpakId = flatpakIdFromCgroup(QString::fromUtf8(cgroup.read(1 << 16)));
        }
        c.identity = resolveAppIdentity(hints, *index);
    }
}

// Turns the current WM_STATE into news by comparing it with what was known. A missing or withdrawn
// state counts as not iconic, yet does not answer a pending request; only iconic or normal does.
void X11Workspace::readWindowState(Client &c) {
    const auto state = cardinals(fetch(conn, askProperty(conn, c.window, atoms->wmState, 2)).get());
    const bool iconic = !state.empty() && state[0] == wmStateIconic;
    const bool normal = !state.empty() && state[0] == wmStateNormal;
    const bool wasIconic = c.iconic;
    // Iconified at our request and shown again, both before we came to read: the changes
    // arrive together and the value alone would hide the round trip.
    const bool shownAgain = normal && c.iconifySentAt && c.stateChangedSinceIconify;
    c.iconic = iconic;
    // Set only when a request of ours was pending, so a window the user minimised has no such
    // time. While the window stays iconic, later reads keep the first answer's time.
    if (!iconic)
        c.iconifiedAt.reset();
    else if (c.iconifySentAt)
        c.iconifiedAt = c.stateChangedAt;
    if (iconic || normal) {
        c.iconifySentAt.reset(); // answered, one way or the other
        c.stateChangedSinceIconify = false;
    }
    if (((wasIconic && !iconic) || shownAgain) && c.pid > 0)
        pending.emplace_back(unhidden, c.pid);
}

// Focus on no window, or on one outside the client list, is remembered but makes no news and
// leaves each app's last active window as it was.
void X11Workspace::readActiveWindow() {
    const auto v = cardinals(fetch(conn, askProperty(conn, root, atoms->activeWindow, 1)).get());
    const quint32 w = v.empty() ? 0 : v[0];
    if (w == activeWindow)
        return;
    activeWindow = w;
    const auto it = clients.find(w);
    if (it == clients.end() || it->second.pid <= 0)
        return;
    lastActiveWindow[it->second.pid] = w;
    pending.emplace_back(activated, it->second.pid);
}

// Walks `order` because the map has none; callers rely on the first entry being the first in the
// window manager's list. The pointers hold only until that client is removed.
std::vector<const X11Workspace::Client *> X11Workspace::clientsOf(qint32 pid) const {
    std::vector<const Client *> out;
    for (quint32 w : order)
        if (const auto it = clients.find(w); it != clients.end() && it->second.pid == pid)
            out.push_back(&it->second);
    return out;
}

// Put together anew on each call, so it always matches the clients as last read. A process without
// a listed window is no app and gives nullopt.
std::optional<WorkspaceApp> X11Workspace::makeApp(qint32 pid) const {
    const std::vector<const Client *> windows = clientsOf(pid);
    if (pid <= 0 || windows.empty())
        return std::nullopt;
    WorkspaceApp app;
    app.pid = pid;
    // The identity of the app's first ordinary window, else of its first window.
    const Client *named = windows.front();
    for (const Client *c : windows)
        if (c->appWindow) {
            named = c;
            break;
        }
    app.appId = named->identity.appId;
    app.name = named->identity.name;
    for (const Client *c : windows) {
        // Windows of one process may carry different ids. With "a" on the naming window and "b" on
        // another, the app is "a" with the alias "b", so a lookup by either can match.
        for (const QString &id : QStringList{c->identity.appId} + c->identity.aliases)
            if (!id.isEmpty() && id != app.appId && !app.aliases.contains(id))
                app.aliases << id;
    }
    bool allIconic = true;
    for (const Client *c : windows)
        if (c->appWindow) {
            app.regular = true;
            allIconic = allIconic && c->iconic;
        }
    // allIconic is still true when there was no ordinary window to look at, so an app that has
    // only panels or tooltips must be kept from counting as hidden.
    app.hidden = app.regular && allIconic;
    if (const auto it = clients.find(activeWindow); it != clients.end()) {
        const Client &front = it->second;
        app.active = front.pid == pid;
        // A request the window manager left unanswered for long is no longer on its way: it
        // may never hide that window. Server times wrap after 49 days; the difference still
        // orders two close ones.
        const bool hiding =
            front.iconifySentAt && steadyNow() - *front.iconifySentAt < iconifyPatience;
        // The active window property may still name a window that is being or has been iconified.
        // Active since 1000 and iconified at 1500 gives -500, so the activation is older than the
        // hiding; activated again at 2000 gives 500 and counts as new. Across the wrap, 4294967290
        // against 10 gives -16 and is still the older one.
        app.activeBeforeHidden =
            app.active &&
            (hiding ||
             (front.iconifiedAt && static_cast<qint32>(activeChangedAt - *front.iconifiedAt) <= 0));
    }
    return app;
}

// Each app stands where its first window stands in the list; further windows of the same process
// fail the insert into `seen` and are passed over.
std::vector<WorkspaceApp> X11Workspace::runningApps() const {
    std::vector<WorkspaceApp> apps;
    std::set<qint32> seen;
    for (quint32 w : order) {
        const auto it = clients.find(w);
        if (it == clients.end() || it->second.pid <= 0 || !seen.insert(it->second.pid).second)
            continue;
        if (std::optional<WorkspaceApp> app = makeApp(it->second.pid))
            apps.push_back(std::move(*app));
    }
    return apps;
}

std::optional<WorkspaceApp> X11Workspace::app(qint32 pid) const {
    return makeApp(pid);
}

std::optional<WorkspaceApp> X11Workspace::frontmost() const {
    const auto it = clients.find(activeWindow);
    if (it == clients.end())
        return std::nullopt;
    return makeApp(it->second.pid);
}

// Callers flush after their last request, so hiding an app with many windows takes one flush.
void X11Workspace::sendToRoot(quint32 window, quint32 type, std::initializer_list<quint32> data) {
    xcb::askWindowManager(conn, root, window, type, data);
}

// Leaves `iconic` alone: the window counts as hidden only when the window manager has changed
// WM_STATE and that was read.
void X11Workspace::hide(qint32 pid) {
    if (broken || pid <= 0 || pid == ownPid())
        return;
    const double now = steadyNow();
    bool sent = false;
    for (quint32 w : order) {
        auto it = clients.find(w);
        if (it == clients.end() || it->second.pid != pid || !it->second.appWindow ||
            it->second.iconic)
            continue;
        Client &c = it->second;
        // With a request sent at 10.0, a call at 10.1 sends nothing and one at 10.3 asks again, in
        // case the first was ignored.
        if (c.iconifySentAt && now - *c.iconifySentAt < iconifyPatience)
            continue;
        sendToRoot(w, atoms->wmChangeState, {wmStateIconic});
        c.iconifySentAt = now;
        // Changes seen before this request must not be taken for its answer, so the mark starts
        // over with each one sent.
        c.stateChangedSinceIconify = false;
        // Noted when sent and not when answered, so an unhide() that follows at once still finds
        // the window.
        minimisedByUs[pid].insert(w);
        sent = true;
    }
    if (sent) {
        xcb_flush(conn);
        saveRecord();
    }
}

// Maps the windows in this app's minimisedByUs entry and then drops the entry, so a second call
// does nothing until hide() has sent new requests.
void X11Workspace::unhide(qint32 pid) {
    if (broken || pid <= 0 || pid == ownPid())
        return;
    const auto m = minimisedByUs.find(pid);
    if (m == minimisedByUs.end())
        return;
    for (quint32 w : m->second)
        if (auto it = clients.find(w); it != clients.end()) {
            // A map request takes an iconic window back to normal (ICCCM 4.1.4).
            xcb_map_window(conn, w);
            // Without this, makeApp() would go on treating the window as about to hide, and a
            // hide() right after would be held back by the patience of the old request.
            it->second.iconifySentAt.reset();
            it->second.stateChangedSinceIconify = false;
        }
    minimisedByUs.erase(m);
    xcb_flush(conn);
    saveRecord();
}

// Prefers the window last seen active, even if it is iconic now. Otherwise the first ordinary
// window that is not iconic wins, else the first ordinary one: with A iconic and B and C shown, it
// is B.
std::optional<quint32> X11Workspace::windowToActivate(qint32 pid) const {
    if (const auto l = lastActiveWindow.find(pid); l != lastActiveWindow.end())
        if (const auto it = clients.find(l->second); it != clients.end() && it->second.appWindow)
            return l->second;
    const Client *best = nullptr;
    for (const Client *c : clientsOf(pid))
        if (c->appWindow && (!best || (best->iconic && !c->iconic)))
            best = c;
    if (!best)
        return std::nullopt;
    return best->window;
}

void X11Workspace::activate(qint32 pid) {
    if (broken || pid <= 0 || pid == ownPid())
        return;
    const std::optional<quint32> w = windowToActivate(pid);
    if (!w)
        return;
    // The last value names the window that was active when last read, or 0 for none. activeWindow
    // changes only when the window manager's answer comes back as a property change.
    sendToRoot(*w, atoms->activeWindow, {sourcePager, XCB_CURRENT_TIME, activeWindow});
    xcb_flush(conn);
}

QIcon X11Workspace::icon(qint32 pid) const {
    const std::vector<const Client *> windows = clientsOf(pid);
    if (windows.empty())
        return {};
    if (QIcon themed = desktopIcon(windows.front()->identity.icon); !themed.isNull())
        return themed;
    // QPixmap needs a QGuiApplication, so under a plain QCoreApplication the window's own images
    // are not even fetched.
    if (broken || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};

    // _NET_WM_ICON: width, height, then width × height ARGB pixels, one image after another.
    constexpr quint32 maxLongs = 2 + 256 * 256 * 4;
    const auto data = cardinals(
        fetch(conn, askProperty(conn, windows.front()->window, atoms->wmIcon, maxLongs)).get());
    QIcon result;
    for (const QImage &image : netWmIconImages(data))
        result.addPixmap(QPixmap::fromImage(image));
    readLater();
    return result;
}

// --- The record of iconified windows (XWayland) ----------------------------------------------

void X11Workspace::saveRecord() {
    // No path means no record was asked for, so hide() and unhide() can call this without
    // checking.
    if (recordPath.isEmpty())
        return;
    // Written whole each time from minimisedByUs, leaving out windows that have closed. JSON
    // numbers are doubles, which hold any 32-bit window id exactly.
    QJsonArray windows;
    for (const auto &[pid, ids] : minimisedByUs)
        for (quint32 w : ids)
            if (clients.contains(w))
                windows.append(QJsonObject{{QStringLiteral("window"), double(w)},
                                           {QStringLiteral("pid"), pid}});
    const bool empty = windows.isEmpty();
    auto written = writeHiddenRecord(recordPath,
                                     QJsonObject{{QStringLiteral("display"), displayName},
                                                 {QStringLiteral("serverPid"), double(serverPid)},
                                                 {QStringLiteral("windows"), windows}},
                                     empty);
    // Logs the first failure only; recordFailed keeps repeats quiet until a write succeeds again.
    if (!written && !recordFailed)
        log.error(LogArea::blocking,
                  QString::fromStdString(written.error().message) +
                      QStringLiteral(": should Orvane stop unexpectedly, X11 windows it hid stay "
                                     "minimised"));
    recordFailed = !written;
}

// Sets the path and this server's identity first, as saveRecord() writes them, then reads what an
// earlier run left, and only at the end replaces it. The clients must already be known, which the
// constructor has seen to.
void X11Workspace::keepHiddenRecord(const QString &path) {
    if (path.isEmpty() || broken)
        return;
    recordPath = path;
    displayName = qEnvironmentVariable("DISPLAY");
    ucred peer{};
    socklen_t length = sizeof peer;
    // Gives the process at the other end of the local socket, the X server. If that fails,
    // serverPid stays 0 and no old entry is acted upon.
    if (getsockopt(xcb_get_file_descriptor(conn), SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0)
        serverPid = peer.pid;

    struct Left {
        quint32 window;
        qint32 pid;
    };
    std::vector<Left> left;
    bool sameServer = false;
    auto read = readHiddenRecord(path, [&](const QJsonObject &top) {
        const QJsonValue pid = top.value(QLatin1String("serverPid"));
        if (!top.value(QLatin1String("display")).isString() || !pid.isDouble() ||
            !top.value(QLatin1String("windows")).isArray())
            return false;
        for (const QJsonValue &v : top.value(QLatin1String("windows")).toArray()) {
            const QJsonObject o = v.toObject();
            const double w = o.value(QLatin1String("window")).toDouble(-1);
            const double p = o.value(QLatin1String("pid")).toDouble(-1);
            // A missing or non-numeric field reads as -1 and is refused. Converting back and forth
            // catches fractions: 5.5 becomes 5, which differs.
            if (w <= 0 || w > 4294967295.0 || w != double(quint32(w)) || p <= 0 || p > 2147483647.0)
                return false;
            left.push_back({quint32(w), qint32(p)});
        }
        // Set only after all entries passed. Window ids mean something only within one server's
        // life, so the same display name with another server process does not count.
        sameServer = top.value(QLatin1String("display")).toString() == displayName &&
                     qint64(pid.toDouble()) == serverPid && serverPid != 0;
        return true;
    });
    if (!read) {
        log.error(LogArea::blocking, QString::fromStdString(read.error().message));
        return;
    }
    if (!*read)
        return;
    QStringList names;
    if (sameServer) {
        for (const Left &l : left) {
            const auto it = clients.find(l.window);
            // Closed, reused by another process, or shown again by the user: not ours.
            if (it == clients.end() || it->second.pid != l.pid || !it->second.iconic)
                continue;
            // Not entered in minimisedByUs, since this run did not hide it; the change of WM_STATE
            // then comes in as for any other window.
            xcb_map_window(conn, l.window);
            names << (it->second.identity.appId.isEmpty()
                          ? QStringLiteral("window %1").arg(l.window)
                          : it->second.identity.appId);
        }
        xcb_flush(conn);
    }
    if (!names.isEmpty())
        log.info(LogArea::blocking,
                 QStringLiteral("Showing again the X11 windows Orvane hid before it last "
                                "stopped: ") +
                     names.join(QStringLiteral(", ")));
    saveRecord(); // nothing is hidden by this run yet: the record goes
}

} // namespace orvane::app
