// wlinput: drives the pointer and the keyboard of a Wayland compositor from the command line:
// through a virtual pointer and a virtual keyboard on a wlroots compositor (sway), through KWin's
// fake input on KWin. A headless compositor has no input devices of its own; scripts/desktops.sh
// uses this to press, drag and type as a player would. KWin lends its fake input only to programs
// whose desktop entry asks for it (X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input).
//
//   wlinput -s WIDTHxHEIGHT COMMAND...
//
// -s gives the size of the output layout; positions are in its coordinates (KWin's fake input takes
// them as they are). Commands run in order:
//   move X Y         put the pointer at X,Y
//   glide X Y [N]    move the pointer to X,Y in N steps (20 unless given), 15 ms apart
//   down | up        press | release the left button
//   click | dclick   click | double-click the left button
//   key COMBO        press and release a key with modifiers: ctrl+n, alt+o, Escape, Return, Down
//   type TEXT        type the text, one key after the other
//   sleep MS         wait
//   hold             keep the pointer and the keyboard until ended by a signal. A seat whose
//                    last pointer goes away tells its clients so, and toolkits close their open
//                    menus then; a holder started first keeps the seat's devices for the others.
#define _GNU_SOURCE
#include <linux/input-event-codes.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include "fake-input-client-protocol.h"
#include "virtual-keyboard-client-protocol.h"
#include "virtual-pointer-client-protocol.h"

enum { KeyReleased = 0, KeyPressed = 1 };
enum { KeymapFormatXkbV1 = 1 };

static struct wl_seat* seat;
static struct zwlr_virtual_pointer_manager_v1* pointerManager;
static struct zwp_virtual_keyboard_manager_v1* keyboardManager;
static struct wl_display* display;
static struct zwlr_virtual_pointer_v1* pointer;
static struct zwp_virtual_keyboard_v1* keyboard;
static struct org_kde_kwin_fake_input* fakeInput;  // KWin's: used where there are no virtual devices
enum { FakeInputKeysSince = 4 };
static struct xkb_keymap* keymap;
static struct xkb_state* xkbState;
static uint32_t extentW, extentH;
static int pointerX, pointerY;

static void Fail(const char* what) {
    fprintf(stderr, "wlinput: %s\n", what);
    exit(1);
}

static uint32_t NowMs(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (uint32_t)(ts.tv_sec * 1000 + ts.tv_nsec / 1000000);
}

static void SleepMs(int ms) {
    struct timespec ts = {ms / 1000, (long)(ms % 1000) * 1000000L};
    nanosleep(&ts, NULL);
}

static void Global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                   uint32_t version) {
    (void)data;
    if (strcmp(interface, wl_seat_interface.name) == 0 && !seat) {
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    } else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        pointerManager =
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    } else if (strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
        keyboardManager =
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1);
    } else if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 &&
               version >= FakeInputKeysSince) {
        fakeInput = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface,
                                     FakeInputKeysSince);
    }
}

static void GlobalRemove(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registryListener = {Global, GlobalRemove};

// Sends what is queued and gives the compositor and the client under the pointer a moment.
static void Settle(int ms) {
    if (wl_display_roundtrip(display) < 0) Fail("lost the connection to the compositor");
    if (ms > 0) SleepMs(ms);
}

static void MoveTo(int x, int y) {
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    if (fakeInput) {
        org_kde_kwin_fake_input_pointer_motion_absolute(fakeInput, wl_fixed_from_int(x),
                                                        wl_fixed_from_int(y));
    } else {
        zwlr_virtual_pointer_v1_motion_absolute(pointer, NowMs(), (uint32_t)x, (uint32_t)y,
                                                extentW, extentH);
        zwlr_virtual_pointer_v1_frame(pointer);
    }
    pointerX = x;
    pointerY = y;
}

static void Button(uint32_t state) {
    if (fakeInput) {
        org_kde_kwin_fake_input_button(fakeInput, BTN_LEFT, state);
        return;
    }
    zwlr_virtual_pointer_v1_button(pointer, NowMs(), BTN_LEFT, state);
    zwlr_virtual_pointer_v1_frame(pointer);
}

static void SetUpKeyboard(void) {
    struct xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (!context) Fail("cannot make an xkb context");
    struct xkb_rule_names names = {"evdev", "pc105", "us", "", ""};
    keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap) Fail("cannot compile the us keymap");
    xkbState = xkb_state_new(keymap);
    // KWin's fake keys go through KWin's own keymap and modifiers: this one only finds the keys.
    if (fakeInput) return;
    char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    size_t size = strlen(text) + 1;
    int fd = memfd_create("wlinput-keymap", MFD_CLOEXEC);
    if (fd < 0) Fail("cannot make the keymap's file");
    size_t written = 0;
    while (written < size) {
        ssize_t n = write(fd, text + written, size - written);
        if (n <= 0) Fail("cannot write the keymap");
        written += (size_t)n;
    }
    free(text);
    keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(keyboardManager, seat);
    zwp_virtual_keyboard_v1_keymap(keyboard, KeymapFormatXkbV1, fd, (uint32_t)size);
    // The compositor hands the new keymap to the focused client, with a leave and an enter; keys
    // sent at once can arrive before the client has taken it (XWayland compiles it anew first).
    Settle(500);
    close(fd);
}

// The key that gives the keysym, and whether Shift is needed for it.
static int FindKey(xkb_keysym_t sym, xkb_keycode_t* code, int* shifted) {
    xkb_keycode_t min = xkb_keymap_min_keycode(keymap), max = xkb_keymap_max_keycode(keymap);
    for (int level = 0; level < 2; ++level) {
        for (xkb_keycode_t k = min; k <= max; ++k) {
            const xkb_keysym_t* syms;
            int n = xkb_keymap_key_get_syms_by_level(keymap, k, 0, (xkb_level_index_t)level, &syms);
            for (int i = 0; i < n; ++i) {
                if (syms[i] == sym) {
                    *code = k;
                    *shifted = level;
                    return 1;
                }
            }
        }
    }
    return 0;
}

static void Key(xkb_keycode_t code, int pressed) {
    if (fakeInput) {
        org_kde_kwin_fake_input_keyboard_key(fakeInput, code - 8,
                                             pressed ? KeyPressed : KeyReleased);
        Settle(15);
        return;
    }
    zwp_virtual_keyboard_v1_key(keyboard, NowMs(), code - 8, pressed ? KeyPressed : KeyReleased);
    xkb_state_update_key(xkbState, code, pressed ? XKB_KEY_DOWN : XKB_KEY_UP);
    zwp_virtual_keyboard_v1_modifiers(
        keyboard, xkb_state_serialize_mods(xkbState, XKB_STATE_MODS_DEPRESSED),
        xkb_state_serialize_mods(xkbState, XKB_STATE_MODS_LATCHED),
        xkb_state_serialize_mods(xkbState, XKB_STATE_MODS_LOCKED),
        xkb_state_serialize_layout(xkbState, XKB_STATE_LAYOUT_EFFECTIVE));
    Settle(15);
}

static xkb_keycode_t KeyFor(const char* keysymName) {
    xkb_keysym_t sym = xkb_keysym_from_name(keysymName, XKB_KEYSYM_CASE_INSENSITIVE);
    if (strlen(keysymName) == 1) sym = xkb_keysym_from_name(keysymName, XKB_KEYSYM_NO_FLAGS);
    xkb_keycode_t code;
    int shifted;
    if (sym == XKB_KEY_NoSymbol || !FindKey(sym, &code, &shifted)) {
        fprintf(stderr, "wlinput: no key for '%s'\n", keysymName);
        exit(2);
    }
    return code;
}

// ctrl+n, alt+o, shift+Tab, Escape: modifiers down in order, the key, then all up in reverse.
static void KeyCombo(const char* combo) {
    char copy[128];
    snprintf(copy, sizeof copy, "%s", combo);
    xkb_keycode_t held[8];
    int count = 0;
    for (char* part = strtok(copy, "+"); part && count < 8; part = strtok(NULL, "+")) {
        const char* name = part;
        if (strcasecmp(part, "ctrl") == 0) name = "Control_L";
        if (strcasecmp(part, "alt") == 0) name = "Alt_L";
        if (strcasecmp(part, "shift") == 0) name = "Shift_L";
        held[count++] = KeyFor(name);
    }
    for (int i = 0; i < count; ++i) Key(held[i], 1);
    for (int i = count - 1; i >= 0; --i) Key(held[i], 0);
}

static void TypeText(const char* text) {
    for (const char* c = text; *c; ++c) {
        xkb_keysym_t sym = xkb_utf32_to_keysym((uint32_t)(unsigned char)*c);
        xkb_keycode_t code;
        int shifted;
        if (!FindKey(sym, &code, &shifted)) {
            fprintf(stderr, "wlinput: no key types '%c'\n", *c);
            exit(2);
        }
        xkb_keycode_t shift = KeyFor("Shift_L");
        if (shifted) Key(shift, 1);
        Key(code, 1);
        Key(code, 0);
        if (shifted) Key(shift, 0);
    }
}

static int Number(const char* text) {
    char* end;
    long value = strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0') {
        fprintf(stderr, "wlinput: not a number: %s\n", text);
        exit(2);
    }
    return (int)value;
}

int main(int argc, char** argv) {
    if (argc < 4 || strcmp(argv[1], "-s") != 0 ||
        sscanf(argv[2], "%ux%u", &extentW, &extentH) != 2) {
        fprintf(stderr, "usage: wlinput -s WIDTHxHEIGHT COMMAND...\n");
        return 2;
    }
    display = wl_display_connect(NULL);
    if (!display) Fail("cannot connect to the Wayland display");
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, NULL);
    wl_display_roundtrip(display);
    if (seat && pointerManager && keyboardManager) {
        if (fakeInput) org_kde_kwin_fake_input_destroy(fakeInput);
        fakeInput = NULL;
        pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(pointerManager, seat);
    } else if (fakeInput) {
        org_kde_kwin_fake_input_authenticate(fakeInput, "wlinput",
                                             "drives the game as a player would, for its tests");
    } else {
        Fail("the compositor offers neither a seat with a virtual pointer and keyboard nor "
             "KWin's fake input (for KWin, a desktop entry must ask for it)");
    }
    SetUpKeyboard();

    for (int i = 3; i < argc; ++i) {
        const char* command = argv[i];
        int left = argc - i - 1;
        if (strcmp(command, "move") == 0 && left >= 2) {
            MoveTo(Number(argv[i + 1]), Number(argv[i + 2]));
            i += 2;
            Settle(30);
        } else if (strcmp(command, "glide") == 0 && left >= 2) {
            int x = Number(argv[i + 1]), y = Number(argv[i + 2]);
            i += 2;
            int steps = 20;
            if (i + 1 < argc && argv[i + 1][0] >= '0' && argv[i + 1][0] <= '9')
                steps = Number(argv[++i]);
            int x0 = pointerX, y0 = pointerY;
            for (int s = 1; s <= steps; ++s) {
                MoveTo(x0 + (x - x0) * s / steps, y0 + (y - y0) * s / steps);
                Settle(15);
            }
        } else if (strcmp(command, "down") == 0) {
            Button(WL_POINTER_BUTTON_STATE_PRESSED);
            Settle(50);
        } else if (strcmp(command, "up") == 0) {
            Button(WL_POINTER_BUTTON_STATE_RELEASED);
            Settle(50);
        } else if (strcmp(command, "click") == 0 || strcmp(command, "dclick") == 0) {
            int times = command[0] == 'd' ? 2 : 1;
            for (int t = 0; t < times; ++t) {
                Button(WL_POINTER_BUTTON_STATE_PRESSED);
                Settle(20);
                Button(WL_POINTER_BUTTON_STATE_RELEASED);
                Settle(20);
            }
            Settle(50);
        } else if (strcmp(command, "key") == 0 && left >= 1) {
            KeyCombo(argv[++i]);
            Settle(30);
        } else if (strcmp(command, "type") == 0 && left >= 1) {
            TypeText(argv[++i]);
        } else if (strcmp(command, "hold") == 0) {
            while (wl_display_dispatch(display) >= 0) {
            }
            return 0;
        } else if (strcmp(command, "sleep") == 0 && left >= 1) {
            Settle(Number(argv[++i]));
        } else {
            fprintf(stderr, "wlinput: unknown or incomplete command: %s\n", command);
            return 2;
        }
    }
    if (fakeInput) {
        org_kde_kwin_fake_input_destroy(fakeInput);
    } else {
        zwp_virtual_keyboard_v1_destroy(keyboard);
        zwlr_virtual_pointer_v1_destroy(pointer);
    }
    Settle(0);
    wl_display_disconnect(display);
    return 0;
}
