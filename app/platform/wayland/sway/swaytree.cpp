/*
 * Turns sway's JSON payloads into plain structs, without keeping any state between calls. Each
 * parser first checks that the text is JSON of the expected outer shape and reports corrupted data
 * if not; below that, many missing or mistyped fields fall back to empty, zero or false. The tree
 * parser descends recursively, handing the current workspace name down to the windows, and shares
 * window() with the window event parser, so both read a window's own fields in the same way.
 */
#include "platform/wayland/sway/swaytree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace orvane::app {

namespace {

// sway's hidden scratchpad is a workspace of this name on an output of its own.
const QString scratchpadWorkspace = QStringLiteral("__i3_scratch");

orvane::Unexpected corrupted(const std::string &what) {
    return orvane::fail({orvane::Error::Kind::dataCorrupted, {}, what});
}

// The text in what carries its own article, since it is set straight into the message: "a tree"
// gives "sway sent a tree that is not a JSON object".
orvane::Result<QJsonObject> object(QByteArrayView json, const char *what) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError)
        return corrupted(std::string("sway sent ") + what +
                         " that is not JSON: " + error.errorString().toStdString() + " at offset " +
                         std::to_string(error.offset));
    if (!doc.isObject())
        return corrupted(std::string("sway sent ") + what + " that is not a JSON object");
    return doc.object();
}

// A view has a shell ("xdg_shell", "xwayland"); split containers, workspaces and outputs have
// none.
bool isView(const QJsonObject &node) {
    return node.value(QLatin1String("shell")).isString();
}

orvane::Result<SwayWindow> window(const QJsonObject &node) {
    const QJsonValue id = node.value(QLatin1String("id"));
    // The cast cuts off a fraction, so an id of 12.5 becomes 12, differs and is refused. The id is
    // the one field a window must have, as commands and lookups go by it.
    if (!id.isDouble() || id.toDouble() != double(qint64(id.toDouble())))
        return corrupted("sway described a window without a numeric id");
    SwayWindow w;
    w.conId = qint64(id.toDouble());
    const double pid = node.value(QLatin1String("pid")).toDouble(0);
    // Kept below 2^31 so that it fits a qint32; a missing, negative or too large pid becomes 0,
    // which stands for unknown.
    w.pid = pid > 0 && pid < 2147483648.0 ? qint32(pid) : 0;
    w.appId = node.value(QLatin1String("app_id")).toString();
    const QJsonObject props = node.value(QLatin1String("window_properties")).toObject();
    w.xClass = props.value(QLatin1String("class")).toString();
    w.xInstance = props.value(QLatin1String("instance")).toString();
    w.windowType = node.value(QLatin1String("window_type")).toString();
    if (w.windowType.isEmpty())
        w.windowType = props.value(QLatin1String("window_type")).toString();
    w.xwayland = node.value(QLatin1String("shell")).toString() == QLatin1String("xwayland");
    // An X window id is 32 bits without a sign, hence the bound of 2^32. Without a usable one
    // xWindow stays 0.
    if (const double x = node.value(QLatin1String("window")).toDouble(0);
        w.xwayland && x > 0 && x < 4294967296.0)
        w.xWindow = quint32(x);
    w.floating = node.value(QLatin1String("type")).toString() == QLatin1String("floating_con");
    w.fullscreen = node.value(QLatin1String("fullscreen_mode")).toInt(0) != 0;
    w.focused = node.value(QLatin1String("focused")).toBool(false);
    return w;
}

// What the recursion shares: the result so far and the current nesting depth. A failed branch
// leaves depth raised, which does not matter because the failure ends the whole walk.
struct Walk {
    SwayTree tree;
    int depth = 0;
};

// Depth-first, children before floating children, as sway lists them.
orvane::Result<void> walk(const QJsonObject &node, const QString &workspace, Walk &out) {
    // The root counts as 1, so the 257th level fails. The limit keeps the recursion from using up
    // the stack.
    if (++out.depth > 256)
        return corrupted("sway sent a tree nested deeper than any desktop is");
    QString here = workspace;
    const QString type = node.value(QLatin1String("type")).toString();
    if (type == QLatin1String("workspace")) {
        // Changes the copy for this subtree; siblings of the workspace still see their parent's
        // value.
        here = node.value(QLatin1String("name")).toString();
        if (node.value(QLatin1String("focused")).toBool(false))
            out.tree.focusedWorkspace = here;
    }
    if (isView(node)) {
        auto w = window(node);
        if (!w)
            return orvane::fail(w.error());
        if (here == scratchpadWorkspace)
            w->inScratchpad = true;
        else
            w->workspace = here;
        // A focused window in the scratchpad is on no named workspace, so the focused workspace is
        // left empty.
        if (w->focused)
            out.tree.focusedWorkspace = here == scratchpadWorkspace ? QString() : here;
        out.tree.windows.push_back(std::move(*w));
    }
    // The workspace settled above goes down to both lists. A list that is absent or null counts as
    // empty; any other value that is not a list fails the whole parse.
    for (const char *key : {"nodes", "floating_nodes"}) {
        const QJsonValue children = node.value(QLatin1String(key));
        if (children.isUndefined() || children.isNull())
            continue;
        if (!children.isArray())
            return corrupted(std::string("sway sent a tree whose \"") + key + "\" is not a list");
        for (const QJsonValue &child : children.toArray()) {
            if (!child.isObject())
                return corrupted(std::string("sway sent a tree with a node that is not an "
                                             "object"));
            if (auto r = walk(child.toObject(), here, out); !r)
                return r;
        }
    }
    --out.depth;
    return {};
}

} // namespace

orvane::Result<SwayTree> parseSwayTree(QByteArrayView json) {
    auto root = object(json, "a tree");
    if (!root)
        return orvane::fail(root.error());
    if (root->value(QLatin1String("type")).toString() != QLatin1String("root"))
        return corrupted("sway sent a tree without its root node");
    Walk out;
    if (auto r = walk(*root, {}, out); !r)
        return orvane::fail(r.error());
    return std::move(out.tree);
}

orvane::Result<SwayWindowEvent> parseSwayWindowEvent(QByteArrayView json) {
    auto root = object(json, "a window event");
    if (!root)
        return orvane::fail(root.error());
    const QJsonValue change = root->value(QLatin1String("change"));
    const QJsonValue container = root->value(QLatin1String("container"));
    if (!change.isString() || !container.isObject())
        return corrupted("sway sent a window event without its change or container");
    auto w = window(container.toObject());
    if (!w)
        return orvane::fail(w.error());
    // The workspace and inScratchpad fields keep their defaults here, since window() does not fill
    // them; walk() does that for a tree.
    return SwayWindowEvent{change.toString(), std::move(*w)};
}

orvane::Result<SwayWorkspaceEvent> parseSwayWorkspaceEvent(QByteArrayView json) {
    auto root = object(json, "a workspace event");
    if (!root)
        return orvane::fail(root.error());
    const QJsonValue change = root->value(QLatin1String("change"));
    if (!change.isString())
        return corrupted("sway sent a workspace event without its change");
    // The current workspace may be missing or null; toObject() then gives an empty object and both
    // names come out empty. In a valid JSON object, only a missing change is an error.
    const QJsonObject current = root->value(QLatin1String("current")).toObject();
    return SwayWorkspaceEvent{change.toString(), current.value(QLatin1String("name")).toString(),
                              current.value(QLatin1String("output")).toString()};
}

orvane::Result<std::vector<SwayCommandOutcome>> parseSwayCommandReply(QByteArrayView json) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return corrupted("sway answered a command with something other than a JSON list");
    std::vector<SwayCommandOutcome> out;
    // Outcomes keep the order of the list, by which the caller pairs them with its commands. An
    // entry that is not an object reads as a failure without a reason.
    for (const QJsonValue &v : doc.array()) {
        const QJsonObject o = v.toObject();
        out.push_back({o.value(QLatin1String("success")).toBool(false),
                       o.value(QLatin1String("error")).toString()});
    }
    return out;
}

orvane::Result<std::vector<SwayOutput>> parseSwayOutputs(QByteArrayView json) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return corrupted("sway sent outputs that are not a JSON list");
    std::vector<SwayOutput> out;
    for (const QJsonValue &v : doc.array()) {
        const QJsonObject o = v.toObject();
        const QJsonObject rect = o.value(QLatin1String("rect")).toObject();
        // toInt() gives 0 for a missing or non-integer number, so an output without a rect comes
        // out as 0 by 0 at the origin.
        out.push_back(
            {o.value(QLatin1String("name")).toString(), rect.value(QLatin1String("x")).toInt(),
             rect.value(QLatin1String("y")).toInt(), rect.value(QLatin1String("width")).toInt(),
             rect.value(QLatin1String("height")).toInt(),
             o.value(QLatin1String("active")).toBool(false)});
    }
    return out;
}

orvane::Result<QString> parseSwayFocusedOutput(QByteArrayView json) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return corrupted("sway sent workspaces that are not a JSON list");
    for (const QJsonValue &v : doc.array())
        if (v.toObject().value(QLatin1String("focused")).toBool(false))
            return v.toObject().value(QLatin1String("output")).toString();
    return QString();
}

orvane::Result<bool> parseSwaySubscribeReply(QByteArrayView json) {
    auto root = object(json, "a subscribe reply");
    if (!root)
        return orvane::fail(root.error());
    // A reply without a boolean success counts as a refusal.
    return root->value(QLatin1String("success")).toBool(false);
}

std::optional<QString> swayQuoted(const QString &text) {
    // For example, web 1 becomes "web 1", while a name such as 5" gives none, and the caller has
    // to do without it.
    if (text.contains(QLatin1Char('"')))
        return std::nullopt;
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace orvane::app
