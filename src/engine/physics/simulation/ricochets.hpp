#pragma once

#include <vector>

#include "engine/physics/simulation/native.hpp"

namespace engine {

/// Makes bodies of a ricocheting material bounce true where Box2D alone would not: at seams between shapes, at grazing
/// angles, off springy surfaces, and off loose bodies light enough to stop them dead.
class Ricochets {
public:
    void BeginStep() { bounces.clear(); }
    /// Disables the contact if it is only the ghost of a seam.
    void BeforeSolving(b2Contact& contact);
    void AfterSolving(const b2Contact& contact);

private:
    /// A bounce off a dynamic body.
    struct Bounce {
        const b2Contact* contact;
        b2Body* ball;
        b2Vec2 normal;
        float leavingSpeed;
    };

    std::vector<Bounce> bounces;
};

}  // namespace engine
