// A clipboard manager of the smallest kind, for the desktop test, in plain
// xcb: it owns the CLIPBOARD_MANAGER selection of the X display in DISPLAY
// and, when a program asks it to SAVE_TARGETS (Qt's X11 platform does when
// it ends owning the clipboard), reads every target the CLIPBOARD offers, takes the
// CLIPBOARD over and answers for it from then on, as a desktop's clipboard
// manager does.
//
//   clipboard_keeper
//
// Writes "ready" on a line of its standard output once it owns
// CLIPBOARD_MANAGER, and "saved" with the targets' names once it has taken a
// clipboard over; runs until it is ended. Large data that an owner hands
// over in pieces (INCR) is not kept.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* connection = nullptr;
xcb_window_t window = XCB_WINDOW_NONE;

xcb_atom_t atomNamed(const char* name)
{
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
            xcb_intern_atom(connection, false, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::string nameOf(xcb_atom_t atom)
{
    const Owned<xcb_get_atom_name_reply_t> reply(
        xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr),
        &std::free);
    if (!reply)
        return "?";
    return {xcb_get_atom_name_name(reply.get()),
        static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get()))};
}

struct Kept {
    xcb_atom_t target;
    xcb_atom_t type;
    uint8_t format;
    std::vector<uint8_t> bytes;
};

// The property's contents, deleted from the window as they are read; an
// empty type where there is none.
Kept takeProperty(xcb_atom_t target, xcb_atom_t property)
{
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
            xcb_get_property(connection, true, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                UINT32_MAX / 4),
            nullptr),
        &std::free);
    Kept kept{target, XCB_ATOM_NONE, 8, {}};
    if (!reply)
        return kept;
    kept.type = reply->type;
    kept.format = reply->format;
    const auto* value = static_cast<const uint8_t*>(xcb_get_property_value(reply.get()));
    kept.bytes.assign(value, value + xcb_get_property_value_length(reply.get()));
    return kept;
}

void answer(const xcb_selection_request_event_t& request, xcb_atom_t property)
{
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    xcb_send_event(connection, false, request.requestor, XCB_EVENT_MASK_NO_EVENT,
        reinterpret_cast<const char*>(&notify));
    xcb_flush(connection);
}

void putAtoms(const xcb_selection_request_event_t& request, const std::vector<xcb_atom_t>& atoms)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
        XCB_ATOM_ATOM, 32, static_cast<uint32_t>(atoms.size()), atoms.data());
}

} // namespace

int main()
{
    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("clipboard_keeper: no X display\n", stderr);
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    window = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    const xcb_atom_t clipboardManager = atomNamed("CLIPBOARD_MANAGER");
    const xcb_atom_t clipboard = atomNamed("CLIPBOARD");
    const xcb_atom_t targets = atomNamed("TARGETS");
    const xcb_atom_t saveTargets = atomNamed("SAVE_TARGETS");
    const xcb_atom_t incr = atomNamed("INCR");
    const xcb_atom_t fetched = atomNamed("CLIPBOARD_KEEPER_DATA");
    // Targets that are ways of asking, not data.
    const std::vector<xcb_atom_t> notData{targets, saveTargets, atomNamed("MULTIPLE"),
        atomNamed("TIMESTAMP"), atomNamed("DELETE"), atomNamed("INSERT_SELECTION"),
        atomNamed("INSERT_PROPERTY")};

    xcb_set_selection_owner(connection, window, clipboardManager, XCB_CURRENT_TIME);
    const Owned<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, clipboardManager), nullptr),
        &std::free);
    if (!owner || owner->owner != window) {
        std::fputs("clipboard_keeper: another clipboard manager runs\n", stderr);
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);

    std::vector<Kept> kept; // what the CLIPBOARD held, once taken over
    bool owning = false;
    // The program's request being served, and the targets still to fetch.
    xcb_selection_request_event_t saving{};
    bool busy = false;
    std::vector<xcb_atom_t> toFetch;
    std::vector<Kept> fetching;

    auto fetchNext = [&] {
        if (!toFetch.empty()) {
            xcb_convert_selection(
                connection, window, clipboard, toFetch.back(), fetched, saving.time);
            xcb_flush(connection);
            return;
        }
        kept = std::move(fetching);
        fetching.clear();
        xcb_set_selection_owner(connection, window, clipboard, saving.time);
        owning = true;
        std::string names;
        for (const Kept& each : kept)
            names += ' ' + nameOf(each.target);
        std::printf("saved%s\n", names.c_str());
        std::fflush(stdout);
        answer(saving, saving.property);
        busy = false;
    };

    while (xcb_generic_event_t* raw = xcb_wait_for_event(connection)) {
        const Owned<xcb_generic_event_t> event(raw, &std::free);
        switch (event->response_type & ~0x80) {
        case XCB_SELECTION_REQUEST: {
            const auto& request = *reinterpret_cast<xcb_selection_request_event_t*>(raw);
            if (request.selection == clipboardManager) {
                if (request.target == targets) {
                    putAtoms(request, {targets, saveTargets});
                    answer(request, request.property);
                } else if (request.target == saveTargets && !busy) {
                    // The whole clipboard, whatever the request's property lists.
                    saving = request;
                    busy = true;
                    fetching.clear();
                    toFetch.clear();
                    xcb_convert_selection(
                        connection, window, clipboard, targets, fetched, request.time);
                    xcb_flush(connection);
                } else {
                    answer(request, XCB_ATOM_NONE);
                }
            } else if (request.selection == clipboard && owning) {
                if (request.target == targets) {
                    std::vector<xcb_atom_t> offered{targets};
                    for (const Kept& each : kept)
                        offered.push_back(each.target);
                    putAtoms(request, offered);
                    answer(request, request.property);
                    break;
                }
                xcb_atom_t property = XCB_ATOM_NONE;
                for (const Kept& each : kept)
                    if (each.target == request.target) {
                        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor,
                            request.property, each.type, each.format,
                            static_cast<uint32_t>(each.bytes.size() / (each.format / 8)),
                            each.bytes.data());
                        property = request.property;
                    }
                answer(request, property);
            } else {
                answer(request, XCB_ATOM_NONE);
            }
            break;
        }
        case XCB_SELECTION_NOTIFY: {
            const auto& notify = *reinterpret_cast<xcb_selection_notify_event_t*>(raw);
            if (!busy || notify.requestor != window || notify.selection != clipboard)
                break;
            Kept got = notify.property == XCB_ATOM_NONE ? Kept{notify.target, XCB_ATOM_NONE, 8, {}}
                                                        : takeProperty(notify.target, fetched);
            if (notify.target == targets) {
                const auto* atoms = reinterpret_cast<const xcb_atom_t*>(got.bytes.data());
                for (std::size_t i = 0; i < got.bytes.size() / sizeof(xcb_atom_t); ++i) {
                    bool data = true;
                    for (const xcb_atom_t asking : notData)
                        data = data && atoms[i] != asking;
                    if (data)
                        toFetch.push_back(atoms[i]);
                }
            } else {
                toFetch.pop_back();
                if (got.type != XCB_ATOM_NONE && got.type != incr)
                    fetching.push_back(std::move(got));
            }
            fetchNext();
            break;
        }
        case XCB_SELECTION_CLEAR: {
            const auto& clear = *reinterpret_cast<xcb_selection_clear_event_t*>(raw);
            if (clear.selection == clipboard) {
                owning = false;
                kept.clear();
            }
            break;
        }
        default:
            break;
        }
    }
    return 0;
}
