"""A StatusNotifier watcher and host of the smallest kind, on the session bus it is started on: it
takes the first item that registers and prints that item's Title, Menu path and menu labels as one
JSON line, then ends. Run with the system's python3, which has GObject introspection."""
import json

from gi.repository import Gio, GLib

WATCHER = """<node><interface name="org.kde.StatusNotifierWatcher">
<method name="RegisterStatusNotifierItem"><arg type="s" direction="in"/></method>
<method name="RegisterStatusNotifierHost"><arg type="s" direction="in"/></method>
<property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
<property name="RegisteredStatusNotifierItems" type="as" access="read"/>
<property name="ProtocolVersion" type="i" access="read"/>
</interface></node>"""

items = []
loop = GLib.MainLoop()


def labels(layout):
    _id, props, children = layout
    found = [props["label"]] if "label" in props else []
    for child in children:
        found += labels(child)
    return found


def report(conn):
    sender, service = items[0]
    name, path = (sender, service) if service.startswith("/") else (service, "/StatusNotifierItem")

    def prop(key):
        return conn.call_sync(name, path, "org.freedesktop.DBus.Properties", "Get",
                              GLib.Variant("(ss)", ("org.kde.StatusNotifierItem", key)), None, 0, 5000,
                              None).unpack()[0]
    out = {"title": prop("Title"), "menu": prop("Menu")}
    if out["menu"] != "/NO_DBUSMENU":
        layout = conn.call_sync(name, out["menu"], "com.canonical.dbusmenu", "GetLayout",
                                GLib.Variant("(iias)", (0, -1, [])), None, 0, 5000, None).unpack()[1]
        out["labels"] = labels(layout)
    print(json.dumps(out, ensure_ascii=False), flush=True)
    loop.quit()
    return False


def call(conn, sender, path, iface, method, params, invocation):
    if method == "RegisterStatusNotifierItem" and not items:
        items.append((sender, params.unpack()[0]))
        # The item exports its properties right after it registers.
        GLib.idle_add(report, conn)
    invocation.return_value(None)


def get(conn, sender, path, iface, key):
    return {"IsStatusNotifierHostRegistered": GLib.Variant("b", True),
            "RegisteredStatusNotifierItems": GLib.Variant("as", [i[1] for i in items]),
            "ProtocolVersion": GLib.Variant("i", 0)}[key]


def acquired(conn, name):
    conn.register_object("/StatusNotifierWatcher", Gio.DBusNodeInfo.new_for_xml(WATCHER).interfaces[0],
                         call, get, None)
    print("ready", flush=True)


Gio.bus_own_name(Gio.BusType.SESSION, "org.kde.StatusNotifierWatcher", 0, None, acquired, None)
loop.run()
