#pragma once

/// The skeletal animation of each of the nine pets (every one has a "run" movement).
struct PetLook {
    int petId;
    const char* animationFile;
    const char* armatureName;

    /// The look of a pet id 140001..140009, or null for any other id.
    static const PetLook* find(int petId);
};
