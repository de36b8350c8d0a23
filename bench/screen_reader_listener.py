"""A screen reader's side of the accessibility bus, for the key-edit benchmark.

Usage: screen_reader_listener.py   (on the session bus of the environment;
                                    prints "ready" once it listens, then runs
                                    until it is ended)

It asks the registry for what Orca 43's default script asks for (the same
event types, and every key pressed and released, under every modifier mask,
synchronously, the legacy way Orca uses for Qt programs), so that the
toolkit's bridge sends a program the same signals and the same key round
trips as it does with Orca attached. For every event it reads back what
Orca's event manager reads of every event, the source's state set and role;
for the events that Orca speaks (focus, a notification shown, a state of the
focused object, a name or description changed) also the source's name and
description, which Orca's speech is made of. Keys are never consumed.

What it does not do is Orca's own work (speech generation, its caches, its
timing): each program answers the same calls for the same events in every
run, which is what makes the figure repeatable.
"""

import pyatspi

# Orca 43's default script: scripts/default.py, getListeners().
EVENTS = [
    "focus:",
    "document:reload",
    "document:load-complete",
    "document:load-stopped",
    "mouse:button",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:text-caret-moved",
    "object:text-changed:delete",
    "object:text-changed:insert",
    "object:active-descendant-changed",
    "object:children-changed:add",
    "object:children-changed:remove",
    "object:state-changed:active",
    "object:state-changed:busy",
    "object:state-changed:focused",
    "object:state-changed:showing",
    "object:state-changed:checked",
    "object:state-changed:pressed",
    "object:state-changed:indeterminate",
    "object:state-changed:expanded",
    "object:state-changed:selected",
    "object:state-changed:sensitive",
    "object:text-attributes-changed",
    "object:text-selection-changed",
    "object:selection-changed",
    "object:property-change:accessible-value",
    "object:value-changed",
    "object:column-reordered",
    "object:row-reordered",
    "window:activate",
    "window:deactivate",
    "window:create",
    "window:destroy",
]

# The events whose source's name and description are spoken.
SPOKEN = (
    "focus:",
    "object:state-changed:focused",
    "object:state-changed:showing",
    "object:state-changed:checked",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:active-descendant-changed",
)


def spoken(event):
    if event.type.startswith("object:state-changed:"):
        return event.type.startswith(SPOKEN) and event.detail1 == 1
    return event.type.startswith(SPOKEN)


def on_event(event):
    try:
        source = event.source
        source.getState()
        source.getRole()
        if spoken(event):
            _ = source.name
            _ = source.description
    except Exception:  # a source gone meanwhile, as Orca meets them too
        pass


def on_key(event):
    return False


pyatspi.Registry.registerEventListener(on_event, *EVENTS)
pyatspi.Registry.registerKeystrokeListener(
    on_key, mask=list(range(256)), kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT)
)
print("ready", flush=True)
pyatspi.Registry.start(gil=False)  # as Orca starts it
