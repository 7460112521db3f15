#pragma once

namespace hero {

/// A window that a popup of its own can close.
class IView {
public:
    virtual ~IView() = default;

    virtual void Close() = 0;
};

}  // namespace hero
