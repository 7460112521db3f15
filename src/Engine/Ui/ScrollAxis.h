#pragma once

namespace ui {

/// The motion of a scroll view along one axis: following the finger, coasting, and springing back from
/// beyond an end. Offsets are canvas units from the start of the content.
class ScrollAxis {
public:
    /// Tells it where the content stands now, how much of it does not fit, and how long the window is.
    void Measure(float offset, float overflow, float window);

    void Grab();
    /// `pulled` is the finger's whole way since `Grab`.
    void Drag(float pulled);
    void Release() { _held = false; }
    void Stop() { _velocity = 0; }
    /// Moves on by a frame: measures the finger's speed while held, coasts or springs back otherwise.
    void Advance(float seconds);

    float Offset() const { return _offset; }

private:
    float Excess(float offset) const;

    float _offset = 0;
    float _overflow = 0;
    float _window = 0;
    float _velocity = 0;
    float _grabbedAt = 0;
    float _lastOffset = 0;
    bool _held = false;
};

}  // namespace ui
