#pragma once

namespace platform {

enum class HapticPattern { Warning, Failure, MediumImpact, HeavyImpact };

/// The device's vibration motor.
class Haptics {
public:
    virtual ~Haptics() = default;

    virtual void Play(HapticPattern pattern) = 0;
    virtual void Vibrate() = 0;
};

}  // namespace platform
