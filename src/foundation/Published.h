#pragma once
// Sets a published field of an observable object and announces it, only when the value really
// changes (setters compare before they emit). True when it changed.

#include <utility>

template <class Owner, class T, class Value>
bool publishChange(Owner& owner, T& field, Value&& value, void (Owner::*changed)()) {
    if (field == value) {
        return false;
    }
    field = std::forward<Value>(value);
    (owner.*changed)();
    return true;
}
