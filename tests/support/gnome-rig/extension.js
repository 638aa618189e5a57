// Loaded only into the tests' own headless GNOME Shell (tests/support/gnome_wayland.sh): answers
// org.parlara.Rig.Eval(code) on the Shell's private session bus with the result as JSON. A
// native Wayland client cannot learn where the compositor put its windows nor move the
// pointer, so the tests ask here.
const { Clutter, Gio, GLib, Shell } = imports.gi;
const Main = imports.ui.main;

const Iface = `<node><interface name="org.parlara.Rig">
  <method name="Eval"><arg type="s" direction="in"/><arg type="s" direction="out"/></method>
</interface></node>`;

let pointer = null;
let keyboard = null;

function now() {
    return GLib.get_monotonic_time();
}

// The helpers the tests' code calls.
function move(x, y) {
    pointer.notify_absolute_motion(now(), x, y);
    return true;
}
function button(down) {
    pointer.notify_button(now(), Clutter.BUTTON_PRIMARY,
        down ? Clutter.ButtonState.PRESSED : Clutter.ButtonState.RELEASED);
    return true;
}
function key(sym) {
    keyboard.notify_keyval(now(), sym, Clutter.KeyState.PRESSED);
    keyboard.notify_keyval(now(), sym, Clutter.KeyState.RELEASED);
    return true;
}
function windows() {
    return global.get_window_actors().map(a => a.meta_window).map(w => {
        const r = w.get_frame_rect();
        const t = w.get_transient_for();
        return {
            title: w.get_title(), x: r.x, y: r.y, width: r.width, height: r.height,
            transientFor: t ? t.get_title() : null, focus: w.has_focus(),
            minimized: w.minimized, hidden: w.is_hidden(), pid: w.get_pid(),
        };
    });
}
function work() {
    const a = Main.layoutManager.getWorkAreaForMonitor(Main.layoutManager.primaryIndex);
    return { x: a.x, y: a.y, width: a.width, height: a.height };
}
function shot(path) {
    const file = Gio.File.new_for_path(`${path}.part`);
    const stream = file.replace(null, false, Gio.FileCreateFlags.NONE, null);
    new Shell.Screenshot().screenshot(false, stream, (o, res) => {
        o.screenshot_finish(res);
        stream.close(null);
        file.move(Gio.File.new_for_path(path), Gio.FileCopyFlags.OVERWRITE, null, null);
    });
    return true;
}

class Rig {
    enable() {
        const seat = Clutter.get_default_backend().get_default_seat();
        pointer = seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
        keyboard = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
        this._impl = Gio.DBusExportedObject.wrapJSObject(Iface, this);
        this._impl.export(Gio.DBus.session, '/org/parlara/Rig');
        this._name = Gio.DBus.session.own_name('org.parlara.Rig', 0, null, null);
    }
    disable() {
        this._impl.unexport();
        Gio.DBus.session.unown_name(this._name);
    }
    Eval(code) {
        try {
            const result = eval(code);
            return result === undefined ? 'null' : JSON.stringify(result);
        } catch (e) {
            return JSON.stringify({ error: `${e}` });
        }
    }
}

function init() {
    return new Rig();
}
