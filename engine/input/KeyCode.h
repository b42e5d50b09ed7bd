#pragma once

#include <string>

namespace engine {

/// Keys as the game sees them. The desktop host turns both Escape and Backspace
/// into `Back` (the phone's back key); `Escape` and `Backspace` are never
/// delivered by it.
enum class KeyCode {
    Unknown,
    Back,
    Menu,
    Escape,
    Backspace,
    Enter,
    Space,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
};

/// The key for a desktop key name as SDL spells it ("Escape", "Space", "A", "Left"),
/// ignoring letter case; Escape and Backspace give `Back`, unknown names `Unknown`.
KeyCode keyCodeFromName(const std::string& name);

}  // namespace engine
