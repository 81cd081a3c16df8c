// A record that gives kinds of input event an icon each.
#pragma once

#include "engine/render/sprite.h"

// Pairs kinds of input event with sprites, and finds the pair for a kind by a linear search in
// stored order. The record is filled through `Describe`. `GetIcon` hands back a pointer into
// `database`, so the result holds only until that vector changes or the record is gone.
NAMED_ENUM(EventType, MouseDown, MouseUp, MouseMove, MouseDrag, KeyDown, KeyUp, ScrollWheel, Repaint, Layout,
           DragUpdated, DragPerformed, DragExited, Ignore, Used, ValidateCommand, ExecuteCommand,
           ContextClick, MouseEnteredWindow, MouseLeftWindow, TouchDown, TouchUp, TouchMove, TouchEnter,
           TouchLeave, TouchStationary);

struct EventTypeIcon {
    static void Describe(Fields<EventTypeIcon>& fields) {
        fields.Optional("Icon", &EventTypeIcon::Icon);
        fields.Required("Type", &EventTypeIcon::Type);
    }

    SpritePtr Icon;
    EventType Type{};
};

struct IconEventTypeDatabase {
    static void Describe(Fields<IconEventTypeDatabase>& fields) {
        fields.Optional("database", &IconEventTypeDatabase::database);
    }

    /// The first entry of that kind, or null.
    const EventTypeIcon* GetIcon(EventType type) const {
        const auto entry = std::ranges::find(database, type, &EventTypeIcon::Type);
        return entry == database.end() ? nullptr : &*entry;
    }

    std::vector<EventTypeIcon> database;
};
